/*
 * Keeps one selected tab per set, in an array indexed by the set's enum value.
 */
#include "tab_bar_controller.h"

#include "dummy_texts.h"

TabBarController::TabBarController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}

int TabBarController::tabIndex(int set) const {
  if (set < DefaultTabs || set > Custom2) return 0;
  return m_index[set];
}

void TabBarController::onTabChanged(int set, int index) {
  // Set 7 or tab 3 is dropped here, before it can index past the seven entries.
  if (set < DefaultTabs || set > Custom2 || index < 0 || index > 2) return;
  if (m_index[set] == index) return;
  m_index[set] = index;
  update();
}
