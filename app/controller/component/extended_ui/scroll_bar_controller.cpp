/*
 * Keeps a page's filler texts and its scroll position.
 */
#include "scroll_bar_controller.h"

#include "controller/component/dummy_texts.h"

ScrollBarController::ScrollBarController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}

void ScrollBarController::setScrollPosition(qreal position) {
  // qFuzzyCompare does not work against zero, so both sides are shifted by 1.
  if (qFuzzyCompare(m_scrollPosition + 1, position + 1)) return;
  m_scrollPosition = position;
  emit scrollPositionChanged();
}
