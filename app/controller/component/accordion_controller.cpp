/*
 * Holds one row of open flags per accordion; a write that changes nothing stays silent, so
 * expandedChanged marks real changes.
 */
#include "accordion_controller.h"

#include "dummy_texts.h"

AccordionController::AccordionController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}

void AccordionController::setExpanded(int section, int panel, bool open) {
  // AlwaysOpen is the last Section, so valid sections run 0 to 3, matching the rows of m_expanded.
  if (section < 0 || section > AlwaysOpen || panel < 0 || panel > 2) return;
  if (m_expanded[section][panel] == open) return;
  m_expanded[section][panel] = open;
  emit expandedChanged();
}

bool AccordionController::isExpanded(int section, int panel) const {
  if (section < 0 || section > AlwaysOpen || panel < 0 || panel > 2) return false;
  return m_expanded[section][panel];
}

QVariantList AccordionController::flags(Section section) const {
  return {m_expanded[section][0], m_expanded[section][1], m_expanded[section][2]};
}
