/*
 * Drops the second press of a double click when something changed since the first. Signals from
 * navigation, the pop-up register and the HTTP client set one flag; the event filter uses and
 * clears it at each press in the watched window, comparing that press with the one before. A
 * dropped press takes its double-click event and its release with it, so the items below never see
 * part of a click.
 */
#include "second_click_guard.h"

#include "helpers/services/http_client.h"
#include "helpers/widgets/popup_register.h"
#include "route/navigation_service.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

SecondClickGuard::SecondClickGuard(QObject* parent) : QObject(parent) {
  // A page opened or closed, a pop-up (dialog, picker, drop-down list, menu,
  // panel) opened or closed, or a request went out.
  connect(NavigationService::instance(), &NavigationService::currentRouteChanged, this, [this] { m_changed = true; });
  connect(PopupRegister::instance(), &PopupRegister::changed, this, [this] { m_changed = true; });
  HttpClient::watchSends(this, [this] { m_changed = true; });
}

SecondClickGuard* SecondClickGuard::instance() {
  static SecondClickGuard* guard = [] {
    auto* created = new SecondClickGuard;
    // C++ keeps ownership: an engine that collected the object would leave the static pointer
    // dangling.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return guard;
}

SecondClickGuard* SecondClickGuard::create(QQmlEngine*, QJSEngine*) { return instance(); }

void SecondClickGuard::setWindow(QQuickWindow* window) {
  if (m_window == window) return;
  m_window = window;
  m_watched = window;
  // Watched among the application's filters, which come before any other:
  // a filter on the window itself sees no press.
  if (m_window && QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
  // Forgets the press made in the former window. No press carries NoButton, so the first one in
  // the new window passes.
  m_button = Qt::NoButton;
  m_dropping = Qt::NoButton;
  emit windowChanged();
}

bool SecondClickGuard::eventFilter(QObject* watched, QEvent* event) {
  // With no window set, or once it is destroyed, the installed filter lets every event through.
  if (m_watched == nullptr || watched != m_watched) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* press = static_cast<QMouseEvent*>(event);
      const QStyleHints* hints = QGuiApplication::styleHints();
      const quint64 at = press->timestamp();
      // The order check comes first because the times are unsigned: an earlier timestamp would
      // wrap to a huge difference. With an interval of 400 ms, presses at 1000 and 1250 are a
      // pair; at 1000 and 1400 they are not.
      const bool second = m_changed && press->button() == m_button && at >= m_pressedAt &&
                          at - m_pressedAt < quint64(hints->mouseDoubleClickInterval()) &&
                          (press->globalPosition() - m_pressedWhere).manhattanLength() <= hints->mouseDoubleClickDistance();
      m_button = press->button();
      m_pressedAt = at;
      m_pressedWhere = press->globalPosition();
      // Cleared by dropped presses too, so a quick third press passes unless something changed
      // again.
      m_changed = false;
      if (!second) return false;
      m_dropping = press->button();
      return true;
    }
    case QEvent::MouseButtonDblClick:
      // Keeps m_dropping set, as the release is still to come.
      return m_dropping != Qt::NoButton && static_cast<QMouseEvent*>(event)->button() == m_dropping;
    case QEvent::MouseButtonRelease:
      if (m_dropping == Qt::NoButton || static_cast<QMouseEvent*>(event)->button() != m_dropping) return false;
      m_dropping = Qt::NoButton;
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}
