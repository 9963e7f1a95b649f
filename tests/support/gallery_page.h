#pragma once

#include <QString>
#include <memory>

#include "support/test_environment.h"
#include "support/view_harness.h"

class QQuickItem;

/// A page of the gallery in the real root view: a fresh environment and
/// store, the session taken as signed in (the gallery's pages ask the gateway
/// nothing), and the page's route shown. The warnings the page prints stay
/// with the harness, which fails the test on any left when it closes.
class GalleryPage {
 public:
  GalleryPage() = default;
  ~GalleryPage();
  GalleryPage(const GalleryPage&) = delete;
  GalleryPage& operator=(const GalleryPage&) = delete;

  /// Closes any earlier window, then shows the route in a new one of this
  /// size: start() and show(). False when the window or the route never shows.
  [[nodiscard]] bool open(const QString& route, int width = 1280, int height = 1400);
  /// Closes any earlier window and opens a new one of this size, signed in,
  /// with no gallery page yet. False when the window never shows.
  [[nodiscard]] bool start(int width = 1280, int height = 1400);
  /// Shows a route in the window. False when it never shows.
  [[nodiscard]] bool show(const QString& route);
  /// Closes the window and the environment, in that order.
  void close();

  /// The root view; null before open() and after close().
  [[nodiscard]] ViewHarness* view() const { return m_view.get(); }
  /// The page shown on top.
  [[nodiscard]] QQuickItem* page() const { return m_view ? m_view->currentPage() : nullptr; }

  /// Scrolls the page so that the item's top shows this far below the
  /// window's top (or the page is scrolled as far as it goes).
  void scrollTo(const QQuickItem* item, qreal above = 80) const;
  /// Scrolls the page so the item shows, then clicks it; false (and no
  /// click) when it is not shown.
  bool clickInPage(QQuickItem* item) const;

 private:
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<ViewHarness> m_view;
};
