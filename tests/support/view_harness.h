#pragma once

#include <QList>
#include <QObject>
#include <Qt>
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
  /// The first item with this objectName anywhere in the window: the frames,
  /// the pages and the pop-ups (which live in the window's overlay).
  [[nodiscard]] QQuickItem* find(const QString& objectName) const;
  /// The same, inside the page shown on top only.
  [[nodiscard]] QQuickItem* findInPage(const QString& objectName) const;
  /// Whether an item is there to be seen: visible and of some width.
  [[nodiscard]] static bool shown(const QQuickItem* item);
  /// The text an item shows (a MyText, a field, a label); empty for none.
  [[nodiscard]] static QString textOf(const QQuickItem* item);

  /// Clicks the middle of a shown item; false (and no click) when it is not shown.
  bool click(QQuickItem* item);
  bool click(const QString& objectName) { return click(find(objectName)); }
  /// Types the text into the item that has the focus.
  void typeText(const QString& text);
  /// Clicks a field, checks that it took the focus, and types into it.
  bool typeInto(const QString& objectName, const QString& text);
  /// Presses a key (with modifiers) in the window.
  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  /// Pop-ups (dialogs, menus) of this objectName, open or not.
  [[nodiscard]] QList<QObject*> popups(const QString& objectName) const;
  /// Whether such a pop-up is open, its opening transition done.
  [[nodiscard]] bool popupOpen(const QString& objectName) const;
  /// Whether every such pop-up is closed, its closing transition done: until
  /// then its modal shade still takes the clicks.
  [[nodiscard]] bool popupGone(const QString& objectName) const;
  /// Waits for such a pop-up to open; false when it did not within the time.
  bool waitForPopup(const QString& objectName, int timeoutMs = 3000) const;
  /// Processes events for a moment so bindings and deferred deletes settle.
  static void settle(int milliseconds = 30);

  /// QML warnings and errors seen since start (or the last clear).
  [[nodiscard]] static QStringList messages();
  static void clearMessages();

 private:
  std::unique_ptr<QQuickWindow> m_window;
  RootView* m_root = nullptr;
};
