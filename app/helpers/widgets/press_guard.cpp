#include "press_guard.h"

#include "helpers/services/http_client.h"
#include "helpers/widgets/popup_register.h"
#include "route/navigation_service.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QStyleHints>

namespace {
/// The keys that press the control with the focus.
bool pressesControl(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

/// Whether the focused item takes this key as text typed, not as a press:
/// a space in a text field, a new line in a text area.
bool typesKey(const QObject* item, int key) {
  if (item == nullptr || item->property("readOnly").toBool()) return false;
  if (item->inherits("QQuickTextEdit")) return key != Qt::Key_Select;
  return item->inherits("QQuickTextInput") && key == Qt::Key_Space;
}

/// Whether the item lies in a toolkit menu (Menu) that is open.
bool inMenu(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (at->inherits("QQuickPopupItem")) return at->parent() != nullptr && at->parent()->inherits("QQuickMenu");
  }
  return false;
}

/// The turns of the event loop a press's handling lasts: the turn that runs
/// what it queued, and the one after, which runs what that queued in turn
/// (a function called later from a handler).
constexpr int kHandlingTurns = 2;
}  // namespace

PressGuard::PressGuard(QObject* parent) : QObject(parent) {
  m_clock.start();
  // A page opened or closed, a pop-up (dialog, picker, drop-down list, menu,
  // panel) opened or closed.
  connect(NavigationService::instance(), &NavigationService::currentRouteChanged, this, [this] { m_changed = true; });
  connect(PopupRegister::instance(), &PopupRegister::shownOrHidden, this, [this] { m_changed = true; });
  // A request went out while a press was handled.
  HttpClient::watchSends(this, [this] {
    if (m_handlingTurns > 0) m_changed = true;
  });
}

PressGuard* PressGuard::instance() {
  static PressGuard* guard = [] {
    auto* created = new PressGuard;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return guard;
}

PressGuard* PressGuard::create(QQmlEngine*, QJSEngine*) { return instance(); }

void PressGuard::stepped() { instance()->m_changed = true; }

void PressGuard::setWindow(QQuickWindow* window) {
  if (m_window == window) return;
  m_window = window;
  m_watched = window;
  // Watched among the application's filters, which come before any other:
  // a filter on the window itself sees no press.
  static bool filtering = false;
  if (m_window && !filtering && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
    filtering = true;
  }
  m_kind = Kind::None;
  m_dropping = Qt::NoButton;
  forgetKeys();
  emit windowChanged();
}

void PressGuard::handling() {
  const bool turning = m_handlingTurns > 0;
  m_handlingTurns = kHandlingTurns;
  if (!turning) QMetaObject::invokeMethod(this, &PressGuard::handlingTurn, Qt::QueuedConnection);
}

void PressGuard::handlingTurn() {
  // Each turn queues the next behind what the handling queued meanwhile.
  if (--m_handlingTurns > 0) QMetaObject::invokeMethod(this, &PressGuard::handlingTurn, Qt::QueuedConnection);
}

bool PressGuard::mousePressed(const QMouseEvent* press) {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const quint64 at = press->timestamp();
  const bool again = m_kind == Kind::Mouse && m_changed && press->button() == m_button && at >= m_lastAt &&
                     at - m_lastAt < quint64(hints->mouseDoubleClickInterval()) &&
                     (press->globalPosition() - m_where).manhattanLength() <= hints->mouseDoubleClickDistance();
  m_lastAt = at;
  if (again) {
    m_dropping = press->button();
    return true;
  }
  // A press of its own goes where it lands, through a pop-up that is closing.
  PopupRegister::instance()->passOverClosing();
  m_kind = Kind::Mouse;
  m_button = press->button();
  m_where = press->globalPosition();
  m_changed = false;
  handling();
  return false;
}

bool PressGuard::keyPressed(const QKeyEvent* key) {
  // Alt alone closes a toolkit menu, as a desktop's menus do; but it is also
  // the first half of Back (Alt+Left), which then found the menu closing and
  // closed the page as well. A menu closes by Back, Escape or a press
  // outside it: one Back, one thing.
  if (key->key() == Qt::Key_Alt && m_window != nullptr && inMenu(m_window->activeFocusItem())) return true;
  if (!pressesControl(key->key())) {
    // Typing, moving, a shortcut: the presses before it are done with.
    m_kind = Kind::None;
    handling();
    return false;
  }
  const quint64 at = key->timestamp() != 0 ? key->timestamp() : quint64(m_clock.elapsed());
  KeyState& state = m_keys[key->key()];
  QObject* focus = m_window != nullptr ? m_window->activeFocusItem() : nullptr;
  const bool held = key->isAutoRepeat() || state.down || (key->timestamp() != 0 && key->timestamp() == state.releasedAt);
  state.down = true;
  if (held) {
    // The text field the key went down in types it again.
    if (state.focus != nullptr && state.focus == focus && typesKey(focus, key->key())) {
      handling();
      return false;
    }
    m_lastAt = at;
    m_droppingKey = key->key();
    return true;
  }
  const bool again = m_kind == Kind::Key && m_changed && key->key() == m_key && key->modifiers() == m_modifiers &&
                     at >= m_lastAt && at - m_lastAt < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  m_lastAt = at;
  if (again) {
    m_droppingKey = key->key();
    return true;
  }
  state.focus = focus;
  m_kind = Kind::Key;
  m_key = key->key();
  m_modifiers = key->modifiers();
  m_changed = false;
  m_droppingKey = 0;
  handling();
  return false;
}

bool PressGuard::keyReleased(const QKeyEvent* key) {
  if (!pressesControl(key->key())) return false;
  // A release the toolkit knows to be followed by the key's repeat leaves
  // the key down.
  if (!key->isAutoRepeat()) {
    KeyState& state = m_keys[key->key()];
    state.down = false;
    state.releasedAt = key->timestamp();
  }
  // The release of a key dropped, or of the key whose press changed
  // something: what it opened does not get it.
  const bool drop = key->key() == m_droppingKey || (m_kind == Kind::Key && key->key() == m_key && m_changed);
  if (!key->isAutoRepeat()) m_droppingKey = 0;
  if (drop) return true;
  handling();
  return false;
}

void PressGuard::forgetKeys() {
  m_keys.clear();
  m_droppingKey = 0;
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event) {
  if (m_watched == nullptr || watched != m_watched) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return mousePressed(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      return m_dropping != Qt::NoButton && static_cast<QMouseEvent*>(event)->button() == m_dropping;
    case QEvent::MouseButtonRelease:
      if (m_dropping == Qt::NoButton || static_cast<QMouseEvent*>(event)->button() != m_dropping) {
        handling();
        return false;
      }
      m_dropping = Qt::NoButton;
      return true;
    case QEvent::KeyPress:
      return keyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return keyReleased(static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
    case QEvent::Hide:
      forgetKeys();
      return QObject::eventFilter(watched, event);
    default:
      return QObject::eventFilter(watched, event);
  }
}
