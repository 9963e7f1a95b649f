/*
 * Holds the open or closed flags of the collapse samples; each handler flips its flags first and
 * then calls update() once, so both panels of a joint toggle change before the same refresh.
 */
#include "collapse_controller.h"

#include "dummy_texts.h"

CollapseController::CollapseController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}

void CollapseController::onCollapse() {
  m_collapseOpen = !m_collapseOpen;
  update();
}

void CollapseController::onCollapseHorizontal() {
  m_horizontalCollapsed = !m_horizontalCollapsed;
  update();
}

void CollapseController::togglePanel1() {
  m_panel1Open = !m_panel1Open;
  update();
}

void CollapseController::togglePanel2() {
  m_panel2Open = !m_panel2Open;
  update();
}

void CollapseController::toggleAllPanels() {
  m_panel1Open = !m_panel1Open;
  m_panel2Open = !m_panel2Open;
  update();
}
