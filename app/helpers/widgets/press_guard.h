#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

/// Keeps a press or a key repeated by a hand from doing what the first one
/// already did, or from reaching what it opened or closed. A press that opens
/// a page or anything over it (a dialog, a picker, a drop-down list, a menu,
/// the panel: PopupRegister), or closes one, changes what lies under the
/// pointer and under the keys; one that sends its request (Predict, a save, an
/// upload, a deletion) or moves a step (an exam's next question, a wizard's
/// next page) has done its work, however fast the answer came back. A second
/// press a few tenths of a second later at the same spot was meant for the
/// control the user saw: it would press whatever now stands there (a day of
/// the calendar that has just opened, the dialog's Save), or press the control
/// again (a second prediction, a question passed over).
///
/// So once a press has changed something, every further press of the same
/// button at that spot within the platform's double-click interval (and
/// distance) of the last one dropped is dropped too, with its double-click
/// event and its release: a triple or quadruple click does what one click
/// did. The same holds for the keys that press a control (Return, Enter,
/// Space): a repeat of the key within the interval, or the key held down
/// (auto-repeat), after one that changed something is dropped, and so is the
/// release of the key that changed it: a key that opens a dialog is not
/// delivered to the dialog too. Any other press or key starts afresh.
///
/// What a press changed is its own: the requests sent while its events are
/// handled (not a picture or a map tile the window loads meanwhile, see
/// HttpClient::BackgroundSends), a pop-up opened or closed and a page changed
/// since it, and a step moved (stepped()).
class PressGuard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The window whose presses and keys it watches (the application's window).
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

 public:
  [[nodiscard]] static PressGuard* instance();
  static PressGuard* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] QQuickWindow* window() const { return m_window; }
  void setWindow(QQuickWindow* window);

  /// A step moved: an exam's question, a wizard's page. A controller says so
  /// where it moves one.
  static void stepped();

 signals:
  void windowChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit PressGuard(QObject* parent = nullptr);

  /// The events of a press (or key) that passed are being handled: the
  /// requests sent meanwhile are its own. It ends once the event loop has
  /// run what the handling queued (a function called later).
  void handling();
  void handlingTurn();
  bool mousePressed(const QMouseEvent* press);
  bool keyPressed(const QKeyEvent* key);
  bool keyReleased(const QKeyEvent* key);

  QPointer<QQuickWindow> m_window;
  /// The same window as an object, which is what the filter compares with:
  /// it also sees the events the window sends while it is being destroyed,
  /// when it is no QQuickWindow any more.
  QPointer<QObject> m_watched;

  /// What the last press that passed was: a button, a key, or neither yet.
  enum class Kind { None, Mouse, Key };
  Kind m_kind = Kind::None;
  /// Something opened, closed, changed its page or step, or a request of
  /// the press went out, since that press.
  bool m_changed = false;
  /// Its button and place, or its key and modifiers.
  Qt::MouseButton m_button = Qt::NoButton;
  QPointF m_where;
  int m_key = 0;
  Qt::KeyboardModifiers m_modifiers;
  /// When the last press of the sequence came: the one that passed, or the
  /// last one dropped after it.
  quint64 m_lastAt = 0;
  /// The button of a press dropped, until its release; the key whose release
  /// is dropped.
  Qt::MouseButton m_dropping = Qt::NoButton;
  int m_droppingKey = 0;
  /// The handling of a press: how many turns of the event loop are left.
  int m_handlingTurns = 0;
  /// The clock of key events that carry no time.
  QElapsedTimer m_clock;
};
