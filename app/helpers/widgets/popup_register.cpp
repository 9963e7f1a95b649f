#include "popup_register.h"

#include <QLoggingCategory>

#include <algorithm>

// What opens and closes over the page (off unless asked for with
// QT_LOGGING_RULES="app.popups.debug=true"): each pop-up's type and name.
Q_LOGGING_CATEGORY(lcPopups, "app.popups", QtWarningMsg)

PopupRegister::PopupRegister(QObject* parent) : QObject(parent) {}

PopupRegister* PopupRegister::instance() {
  static PopupRegister* popups = [] {
    auto* created = new PopupRegister;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return popups;
}

PopupRegister* PopupRegister::create(QQmlEngine*, QJSEngine*) { return instance(); }

void PopupRegister::opened(QObject* popup, QQuickItem* opener) {
  if (popup == nullptr) return;
  prune();
  if (isOpen(popup)) return;
  FocusPlace place = FocusReturn::placeOf(opener);
  place.clicked = FocusReturn::instance()->pointerLast();
  // Opened over a page that has gone by the time it closes (it opened a
  // route): that page's focus is not given back.
  if (place.page == nullptr) place.page = FocusReturn::instance()->currentPage();
  m_open.append({popup, popup, place});
  FocusReturn::instance()->popupOpened();
  qCDebug(lcPopups) << "opened" << popup->metaObject()->className() << popup->objectName() << "open:" << m_open.size();
  // One destroyed while open (with its page) leaves at once.
  connect(popup, &QObject::destroyed, this, &PopupRegister::popupDestroyed, Qt::UniqueConnection);
  emit changed();
}

void PopupRegister::closed(QObject* popup) {
  prune();
  const auto it = std::find_if(m_open.begin(), m_open.end(), [popup](const Entry& entry) { return entry.popup == popup; });
  if (it == m_open.end()) return;
  const FocusPlace opener = it->opener;
  m_open.erase(it);
  qCDebug(lcPopups) << "closed" << popup->metaObject()->className() << popup->objectName() << "open:" << m_open.size();
  disconnect(popup, &QObject::destroyed, this, &PopupRegister::popupDestroyed);
  emit changed();
  FocusReturn::instance()->restore(opener);
}

bool PopupRegister::closeTop() {
  prune();
  if (m_open.isEmpty()) return false;
  QMetaObject::invokeMethod(m_open.constLast().popup.data(), "close");
  return true;
}

bool PopupRegister::isOpen(const QObject* popup) const {
  return std::any_of(m_open.cbegin(), m_open.cend(), [popup](const Entry& entry) { return entry.popup == popup; });
}

QObject* PopupRegister::top() const {
  for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
    if (it->popup != nullptr) return it->popup;
  }
  return nullptr;
}

void PopupRegister::popupDestroyed(QObject* popup) {
  m_open.removeIf([popup](const Entry& entry) { return entry.key == popup; });
  prune();
  emit changed();
}

void PopupRegister::prune() {
  m_open.removeIf([](const Entry& entry) { return entry.popup == nullptr; });
}

void PopupRegister::resetForTesting() {
  m_open.clear();
  emit changed();
}
