#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QQuickItem;
class QQuickWindow;
class RootView;

/// The real root view in an offscreen window, with every QML warning and error
/// collected. Tests open routes through NavigationService and find items by
/// objectName.
class ViewHarness {
 public:
  ViewHarness();
  ~ViewHarness();

  /// Builds the root view (as start-up step 5 does) into a window of this size.
  bool start(int width = 1280, int height = 800);
  [[nodiscard]] QQuickWindow* window() const { return m_window.get(); }
  [[nodiscard]] QQuickItem* root() const;
  /// The page shown on top of the stack.
  [[nodiscard]] QQuickItem* currentPage() const;
  /// The first item with this objectName under the window's content.
  [[nodiscard]] QQuickItem* find(const QString& objectName) const;
  /// Processes events for a moment so bindings and deferred deletes settle.
  static void settle(int milliseconds = 30);

  /// QML warnings and errors seen since start (or the last clear).
  [[nodiscard]] static QStringList messages();
  static void clearMessages();

 private:
  std::unique_ptr<QQuickWindow> m_window;
  RootView* m_root = nullptr;
};
