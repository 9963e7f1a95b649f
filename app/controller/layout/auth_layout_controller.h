#pragma once

#include "controller/my_controller.h"

#include <QTimer>

/// The sign-in layout's controller: it turns a slide position every five
/// seconds. No view shows the slides, so each turn only redraws the layout.
class AuthLayoutController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Number of slide pages.
  Q_PROPERTY(int pageCount READ pageCount CONSTANT)
  /// Slide position, 0 to pageCount - 1.
  Q_PROPERTY(int currentPage READ currentPage NOTIFY updated)
  /// Whether the slide timer runs.
  Q_PROPERTY(bool sliding READ sliding NOTIFY updated)

 public:
  static constexpr int slideIntervalMs = 5000;

  Q_INVOKABLE explicit AuthLayoutController(QObject* parent = nullptr);

  [[nodiscard]] int pageCount() const { return m_pageCount; }
  [[nodiscard]] int currentPage() const { return m_currentPage; }
  [[nodiscard]] bool sliding() const { return m_timer.isActive(); }
  [[nodiscard]] int slideInterval() const { return m_timer.interval(); }

  /// Starts the slide timer, then follows theme changes.
  void onInit() override;
  /// Stops the slide timer: a removed layout has nothing left to turn.
  void onClose() override;

  /// One tick of the timer: the next slide position (wrapping), then a redraw.
  void nextPage();

 private:
  QTimer m_timer;
  int m_pageCount = 3;
  int m_currentPage = 0;
};
