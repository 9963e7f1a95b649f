#pragma once

#include <QElapsedTimer>
#include <QHash>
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
/// A key that presses a control (Return, Enter, Space) held down presses once:
/// every press of it until it is let go is its repeat, and is dropped with its
/// release, whatever the first press did and however late that one's request
/// leaves. A repeat is known by the key's own state, not only by the toolkit's
/// auto-repeat flag (which it sets only when it happens to see the next press
/// already queued): a second press with no release between, or a press that
/// comes at the very time of the key's last release (the pair a held key
/// repeats with where the system sends one). Only the text field that had the
/// focus when the key went down, and still has it, takes the repeats of a key
/// it types (spaces, and new lines in a text area).
///
/// Once a press has changed something, every further press of the same
/// button at that spot within the platform's double-click interval (and
/// distance) of the last one dropped is dropped too, with its double-click
/// event and its release: a triple or quadruple click does what one click
/// did. The same holds for a key pressed again within the interval after one
/// that changed something, and the release of the key that changed it is
/// dropped: a key that opens a dialog is not delivered to the dialog too. Any
/// other press or key starts afresh: a press elsewhere, another key, or the
/// first press after the interval is always delivered.
///
/// A press delivered goes through a pop-up that is closing to what lies under
/// it (PopupRegister::passOverClosing). Alt pressed alone, the first half of
/// Back, does not reach a toolkit menu, which would close on it and leave
/// Back to close the page as well.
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
  /// Every key is let go: the window lost the keyboard, so the releases of
  /// the keys held may go elsewhere.
  void forgetKeys();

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
  /// A key that presses a control, as its presses and releases came.
  struct KeyState {
    /// Pressed and not let go.
    bool down = false;
    /// The time of its last release (0: none, or one that carried no time).
    quint64 releasedAt = 0;
    /// What had the focus when its press was delivered.
    QPointer<QObject> focus;
  };
  QHash<int, KeyState> m_keys;
  /// The handling of a press: how many turns of the event loop are left.
  int m_handlingTurns = 0;
  /// The clock of key events that carry no time.
  QElapsedTimer m_clock;
};
