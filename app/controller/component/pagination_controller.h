#pragma once

#include "controller/my_controller.h"

/// The gallery's pagination page: the page marked in its live bar.
class PaginationController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The page the live bar marks, 1 to 5 (its arrows keep it there).
  Q_PROPERTY(int currentPage READ currentPage NOTIFY updated)

 public:
  Q_INVOKABLE explicit PaginationController(QObject* parent = nullptr) : MyController(parent) {}

  [[nodiscard]] int currentPage() const { return m_currentPage; }

  /// Marks this page; the bar's callers keep it within 1 to 5.
  Q_INVOKABLE void onSelectPage(int page);
  /// The previous page; nothing on the first.
  Q_INVOKABLE void previousPage();
  /// The next page; nothing on the last.
  Q_INVOKABLE void nextPage();

  static constexpr int pageCount = 5;

 private:
  int m_currentPage = 2;
};
