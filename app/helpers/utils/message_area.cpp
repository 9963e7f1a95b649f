/*
 * Keeps at most one snack bar and one banner, and describes each as a map for the interface.
 * Showing one replaces its predecessor, gives it a new id, records the current owner from
 * MessageHub and emits a change signal. A snack bar also runs out by timer, while a banner stays
 * until it is hidden or its owning page closes without a successor.
 */
#include "message_area.h"

#include "message_hub.h"

MessageArea::MessageArea(QObject* parent) : QObject(parent) {
  m_snackBarTimer.setSingleShot(true);
  connect(&m_snackBarTimer, &QTimer::timeout, this, &MessageArea::hideCurrentSnackBar);
}

MessageArea* MessageArea::instance() {
  static MessageArea* area = [] {
    auto* created = new MessageArea;
    // The static pointer outlives any engine's use of the object, so the QML engine must not
    // delete it.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return area;
}

MessageArea* MessageArea::create(QQmlEngine*, QJSEngine*) { return instance(); }

int MessageArea::showSnackBar(const SnackBar& snackBar) {
  m_snackBar = snackBar;
  // Both kinds draw on one counter: after 4, a snack bar gets 5 and the next banner 6.
  m_snackBarId = ++m_nextId;
  m_snackBarOwner = MessageHub::instance()->currentOwner();
  // Starting again cancels the previous countdown, so an older bar's timeout can't hide this one;
  // a negative duration counts as 0.
  m_snackBarTimer.start(std::max(0, snackBar.durationMs));
  emit snackBarChanged();
  return m_snackBarId;
}

void MessageArea::hideCurrentSnackBar() {
  m_snackBarTimer.stop();
  if (!m_snackBar) return;
  m_snackBar.reset();
  emit snackBarChanged();
}

void MessageArea::hideSnackBar(int id) {
  // The id of a bar already replaced no longer matches, so a late call leaves the newer one up.
  if (m_snackBar && id == m_snackBarId) hideCurrentSnackBar();
}

QVariantMap MessageArea::snackBar() const {
  if (!m_snackBar) return {{QStringLiteral("visible"), false}};
  return {{QStringLiteral("visible"), true},
          {QStringLiteral("id"), m_snackBarId},
          {QStringLiteral("message"), m_snackBar->message},
          {QStringLiteral("color"), m_snackBar->color},
          {QStringLiteral("textColor"), m_snackBar->textColor},
          {QStringLiteral("floating"), m_snackBar->floating},
          {QStringLiteral("width"), m_snackBar->floating ? kFloatingWidth : 0},
          {QStringLiteral("okAction"), m_snackBar->okAction},
          {QStringLiteral("closeIcon"), m_snackBar->closeIcon},
          {QStringLiteral("duration"), m_snackBar->durationMs}};
}

int MessageArea::showBanner(const Banner& banner) {
  m_banner = banner;
  m_bannerId = ++m_nextId;
  m_bannerOwner = MessageHub::instance()->currentOwner();
  emit bannerChanged();
  return m_bannerId;
}

void MessageArea::hideCurrentBanner() {
  if (!m_banner) return;
  m_banner.reset();
  emit bannerChanged();
}

void MessageArea::hideBanner(int id) {
  if (m_banner && id == m_bannerId) hideCurrentBanner();
}

QVariantMap MessageArea::banner() const {
  if (!m_banner) return {{QStringLiteral("visible"), false}};
  return {{QStringLiteral("visible"), true},
          {QStringLiteral("id"), m_bannerId},
          {QStringLiteral("message"), m_banner->message},
          {QStringLiteral("color"), m_banner->color},
          {QStringLiteral("textColor"), m_banner->textColor},
          {QStringLiteral("leadingIcon"), m_banner->leadingIcon},
          {QStringLiteral("dismissAction"), m_banner->dismissAction}};
}

void MessageArea::pageClosed(int routeId, int successor) {
  // Route 0 means no page here, so messages owned by 0 aren't tied to a page closing.
  if (routeId == 0) return;
  if (m_snackBar && m_snackBarOwner == routeId) {
    if (successor != 0) m_snackBarOwner = successor;
    else hideCurrentSnackBar();
  }
  if (m_banner && m_bannerOwner == routeId) {
    if (successor != 0) m_bannerOwner = successor;
    else hideCurrentBanner();
  }
}

void MessageArea::resetForTesting() {
  hideCurrentSnackBar();
  hideCurrentBanner();
}
