#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

/// Keeps the second click of a double click from doing what the first one
/// already did, or reaching what it opened or closed. A click that opens a
/// page or anything over it (a dialog, a picker, a drop-down list, a menu,
/// the panel: PopupRegister), or closes one, changes what lies under the
/// pointer; one that sends a request (Predict, a save, an upload, a deletion)
/// has done its work, however fast the answer came back. The second press, a
/// few tenths of a second later at the same spot, was meant for the control
/// the user saw: it would press whatever now stands there (a day of the
/// calendar that has just opened, "PDF" in the text that came back, a row of
/// the page behind), or press the control again (a second prediction, the
/// picture's "Please pick at least one image" over the result). Such a press,
/// its double-click event and its release are dropped; a press that is no
/// double click, or one after which nothing opened, closed or was sent,
/// passes. What counts as a double click is the platform's own interval and
/// distance.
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
  /// Something opened or closed, or a request went out, since that press.
  bool m_changed = false;
  /// The button of a press dropped, until its release.
  Qt::MouseButton m_dropping = Qt::NoButton;
};
