#include "popup_register.h"

#include <QLoggingCategory>
#include <QMetaMethod>

#include <algorithm>

// What opens and closes over the page (off unless asked for with
// QT_LOGGING_RULES="app.popups.debug=true"): each pop-up's type and name.
Q_LOGGING_CATEGORY(lcPopups, "app.popups", QtWarningMsg)

namespace {
/// The pop-up whose item stands in the overlay: the toolkit's pop-up item is
/// its child, and holds the pop-up's content item. None for the other items
/// there (a modal pop-up's shade).
QObject* popupOf(QQuickItem* item) {
  QObject* owner = item->parent();
  if (owner == nullptr) return nullptr;
  const QVariant content = owner->property("contentItem");
  auto* contentItem = content.value<QQuickItem*>();
  return contentItem != nullptr && contentItem->parentItem() == item ? owner : nullptr;
}

/// A tooltip shows by itself, on hover or with the focus: it is not opened
/// over the page, and no press, key or Back is about it. Told by what only a
/// tooltip has: the time before it shows and the time it stays.
bool isToolTip(const QObject* popup) {
  const QMetaObject* meta = popup->metaObject();
  return meta->indexOfProperty("delay") >= 0 && meta->indexOfProperty("timeout") >= 0;
}
}  // namespace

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

void PopupRegister::setOverlay(QQuickItem* overlay) {
  if (m_overlay == overlay) return;
  if (m_overlay) disconnect(m_overlay, nullptr, this, nullptr);
  m_overlay = overlay;
  m_open.clear();
  if (m_overlay) {
    connect(m_overlay, &QQuickItem::childrenChanged, this, &PopupRegister::followOverlay);
    followOverlay();
  }
  emit overlayChanged();
  emit changed();
}

void PopupRegister::followOverlay() {
  const QList<QQuickItem*> shown = m_overlay ? m_overlay->childItems() : QList<QQuickItem*>();
  // Those gone first: a pop-up that closes as another opens leaves before it comes.
  for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
    const Entry entry = m_open.at(i);
    if (entry.popup != nullptr && entry.item != nullptr && shown.contains(entry.item.data())) continue;
    m_open.removeAt(i);
    closed(entry);
  }
  for (QQuickItem* item : shown) {
    QObject* popup = popupOf(item);
    if (popup == nullptr || isToolTip(popup) || isOpen(popup)) continue;
    opened(popup, item);
  }
}

void PopupRegister::opened(QObject* popup, QQuickItem* item) {
  // Entered as it is put in the overlay, before it takes the focus: the
  // control with the focus, or the one clicked, opened it. (The item is in
  // no window yet: the overlay's is the one.)
  FocusPlace place = FocusReturn::placeOf(FocusReturn::instance()->opener(m_overlay));
  place.clicked = FocusReturn::instance()->pointerLast();
  // Opened over a page that has gone by the time it closes (it opened a
  // route): that page's focus is not given back.
  if (place.page == nullptr) {
    place.page = FocusReturn::instance()->currentPage();
    place.paged = place.page != nullptr;
  }
  m_open.append({popup, popup, item, place});
  FocusReturn::instance()->popupOpened();
  qCDebug(lcPopups) << "opened" << popup->metaObject()->className() << popup->objectName() << "open:" << m_open.size();
  // One destroyed while open (with its page) leaves at once.
  connect(popup, &QObject::destroyed, this, &PopupRegister::popupDestroyed, Qt::UniqueConnection);
  const int closing = popup->metaObject()->indexOfSignal("aboutToHide()");
  if (closing >= 0) {
    connect(popup, popup->metaObject()->method(closing), this,
            metaObject()->method(metaObject()->indexOfSlot("popupClosing()")), Qt::UniqueConnection);
  }
  const int showing = popup->metaObject()->indexOfSignal("aboutToShow()");
  if (showing >= 0) {
    connect(popup, popup->metaObject()->method(showing), this,
            metaObject()->method(metaObject()->indexOfSlot("popupShowing()")), Qt::UniqueConnection);
  }
  emit changed();
  emit shownOrHidden();
}

void PopupRegister::popupShowing() {
  for (Entry& entry : m_open) {
    if (entry.popup != sender()) continue;
    entry.closing = false;
    blockAgain(entry);
  }
}

void PopupRegister::blockAgain(Entry& entry) {
  if (!entry.passedOver) return;
  entry.passedOver = false;
  // Once the toolkit is done with what it is doing to the pop-up (taking its
  // item out of the overlay, showing it): its shade is made anew.
  QMetaObject::invokeMethod(
      instance(), [popup = entry.popup, item = entry.item, enabled = entry.wasEnabled, modal = entry.wasModal] {
        if (item != nullptr && item->containmentMask() == instance()->m_noRoom) item->setContainmentMask(nullptr);
        if (popup == nullptr) return;
        if (enabled) popup->setProperty("enabled", true);
        if (modal) popup->setProperty("modal", true);
      },
      Qt::QueuedConnection);
}

void PopupRegister::passOverClosing() {
  for (Entry& entry : m_open) {
    if (!entry.closing || entry.passedOver || entry.popup == nullptr) continue;
    entry.passedOver = true;
    // What it shows takes no press, and its shade (which follows its being
    // modal) goes, with its hold on the rest of the window.
    entry.wasEnabled = entry.popup->property("enabled").toBool();
    entry.wasModal = entry.popup->property("modal").toBool();
    if (entry.wasEnabled) entry.popup->setProperty("enabled", false);
    if (entry.wasModal) entry.popup->setProperty("modal", false);
    // Nor does the box it still draws: the overlay keeps every press that
    // lands in a pop-up's box from what lies under it.
    if (entry.item != nullptr && entry.item->containmentMask() == nullptr) {
      if (m_noRoom == nullptr) m_noRoom = new QQuickItem;
      entry.item->setContainmentMask(m_noRoom);
    }
  }
}

void PopupRegister::popupClosing() {
  QObject* popup = sender();
  for (Entry& entry : m_open) {
    if (entry.popup != popup || entry.closing) continue;
    entry.closing = true;
    emit changed();
    emit shownOrHidden();
    return;
  }
}

void PopupRegister::closed(const Entry& entry) {
  Entry gone = entry;
  blockAgain(gone);
  // A press went through it while it closed: the focus is where that press
  // put it, not back on the opener.
  const bool pressedThrough = entry.passedOver;
  qCDebug(lcPopups) << "closed" << (entry.popup ? entry.popup->metaObject()->className() : "(gone)")
                    << (entry.popup ? entry.popup->objectName() : QString()) << "open:" << m_open.size();
  if (entry.popup) disconnect(entry.popup, nullptr, this, nullptr);
  emit changed();
  // The toolkit puts the focus somewhere of its own once the pop-up's item
  // has left the overlay: the opener gets it back after that.
  if (pressedThrough) return;
  const FocusPlace opener = entry.opener;
  QMetaObject::invokeMethod(
      this, [opener] { FocusReturn::instance()->restore(opener); }, Qt::QueuedConnection);
}

bool PopupRegister::closeTop() {
  for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
    if (it->popup == nullptr || it->closing) continue;
    QMetaObject::invokeMethod(it->popup.data(), "close");
    return true;
  }
  return false;
}

void PopupRegister::closeAll() {
  const QList<Entry> open = m_open;
  for (auto it = open.crbegin(); it != open.crend(); ++it) {
    if (it->popup != nullptr && !it->closing) QMetaObject::invokeMethod(it->popup.data(), "close");
  }
}

bool PopupRegister::isOpen(const QObject* popup) const {
  return std::any_of(m_open.cbegin(), m_open.cend(), [popup](const Entry& entry) { return entry.popup == popup; });
}

bool PopupRegister::isClosing(const QObject* popup) const {
  return std::any_of(m_open.cbegin(), m_open.cend(),
                     [popup](const Entry& entry) { return entry.popup == popup && entry.closing; });
}

QObject* PopupRegister::top() const {
  for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
    if (it->popup != nullptr) return it->popup;
  }
  return nullptr;
}

QQuickItem* PopupRegister::topItem() const {
  for (auto it = m_open.crbegin(); it != m_open.crend(); ++it) {
    if (it->popup != nullptr) return it->item;
  }
  return nullptr;
}

QQuickItem* PopupRegister::popupItemAround(const QQuickItem* item) const {
  if (m_overlay == nullptr) return nullptr;
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (at->parentItem() == m_overlay) return const_cast<QQuickItem*>(at);
  }
  return nullptr;
}

void PopupRegister::popupDestroyed(QObject* popup) {
  for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
    if (m_open.at(i).key != popup) continue;
    const Entry entry = m_open.takeAt(i);
    closed(entry);
  }
}

void PopupRegister::resetForTesting() {
  m_open.clear();
  emit changed();
}
