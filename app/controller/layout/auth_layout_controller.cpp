/*
 * Advances a wrapping slide position on a repeating timer that runs between onInit and onClose.
 */
#include "auth_layout_controller.h"

AuthLayoutController::AuthLayoutController(QObject* parent) : MyController(parent) {
  m_timer.setInterval(slideIntervalMs);
  connect(&m_timer, &QTimer::timeout, this, &AuthLayoutController::nextPage);
}

void AuthLayoutController::onInit() {
  m_timer.start();
  MyController::onInit();
}

void AuthLayoutController::onClose() {
  m_timer.stop();
  MyController::onClose();
}

void AuthLayoutController::nextPage() {
  // With three pages: 0 becomes 1, 1 becomes 2, and 2 exceeds 1, so it wraps to 0.
  m_currentPage = m_currentPage > m_pageCount - 2 ? 0 : m_currentPage + 1;
  update();
}
