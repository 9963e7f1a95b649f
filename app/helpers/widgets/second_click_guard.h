#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

/// Keeps the second click of a double click from reaching what the first one
/// opened or closed. A click that opens a dialog, a page or the next dialog
/// (a generated text after its request) changes what lies under the pointer;
/// the second press, a few tenths of a second later at the same spot, was
/// meant for the button the user saw, and would press whatever now stands
/// there ("PDF" in the text that has just opened, a row of the page behind).
/// Such a press, its double-click event and its release are dropped; a press
/// that is no double click, or one over a view that did not change, passes.
/// What counts as a double click is the platform's own interval and distance.
class SecondClickGuard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The window whose mouse presses it watches (the application's window).
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

 public:
  [[nodiscard]] static SecondClickGuard* instance();
  static SecondClickGuard* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] QQuickWindow* window() const { return m_window; }
  void setWindow(QQuickWindow* window);

 signals:
  void windowChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit SecondClickGuard(QObject* parent = nullptr);

  QPointer<QQuickWindow> m_window;
  /// The same window as an object, which is what the filter compares with:
  /// it also sees the events the window sends while it is being destroyed,
  /// when it is no QQuickWindow any more.
  QPointer<QObject> m_watched;
  /// The last press: its button, time and place.
  Qt::MouseButton m_button = Qt::NoButton;
  quint64 m_pressedAt = 0;
  QPointF m_pressedWhere;
  /// A page or dialog opened or closed since that press.
  bool m_changed = false;
  /// The button of a press dropped, until its release.
  Qt::MouseButton m_dropping = Qt::NoButton;
};
