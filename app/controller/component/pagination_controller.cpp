/*
 * Steps the marked page within 1 to pageCount, through onSelectPage so that each move calls
 * update().
 */
#include "pagination_controller.h"

void PaginationController::onSelectPage(int page) {
  m_currentPage = page;
  update();
}

void PaginationController::previousPage() {
  if (m_currentPage > 1) onSelectPage(m_currentPage - 1);
}

void PaginationController::nextPage() {
  if (m_currentPage < pageCount) onSelectPage(m_currentPage + 1);
}
