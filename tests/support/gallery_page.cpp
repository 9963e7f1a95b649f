/*
 * Shows application pages by route in a view with a fresh test environment and a logged-in state,
 * and scrolls and clicks in them. start() must succeed before show(); open() does both.
 */
#include "support/gallery_page.h"

#include "route/auth_state.h"
#include "route/navigation_service.h"

#include <QQuickItem>

#include <algorithm>

GalleryPage::~GalleryPage() { close(); }

bool GalleryPage::open(const QString& route, int width, int height) { return start(width, height) && show(route); }

bool GalleryPage::start(int width, int height) {
  close();
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_view = std::make_unique<ViewHarness>();
  if (!m_view->start(width, height)) return false;
  AuthState::setLoggedIn(true);
  return true;
}

bool GalleryPage::show(const QString& route) {
  if (!m_view) return false;
  NavigationService::instance()->offAllNamed(route);
  (void)m_view->waitForFrame();
  return NavigationService::instance()->currentPath() == route && page() != nullptr;
}

// The view goes before the environment it was started in, the reverse of start().
void GalleryPage::close() {
  m_view.reset();
  m_env.reset();
}

void GalleryPage::scrollTo(const QQuickItem* item, qreal above) const {
  QQuickItem* shown = page();
  if (shown == nullptr || item == nullptr) return;
  // Measured in the content's coordinates, so the result does not depend on the present scroll
  // position.
  const QPointF inContent = item->mapToItem(shown->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
  // Within the places the page can rest at, margins included, as a user's
  // scrolling leaves it.
  const qreal originY = shown->property("originY").toReal();
  const qreal minY = originY - shown->property("topMargin").toReal();
  // Content shorter than the page would put the maximum below the minimum, which std::clamp does
  // not allow.
  const qreal maxY = std::max(minY, originY + shown->property("contentHeight").toReal() +
                                        shown->property("bottomMargin").toReal() - shown->height());
  shown->setProperty("contentY", std::clamp(inContent.y() - above, minY, maxY));
  (void)m_view->waitForFrame();
}

bool GalleryPage::clickInPage(QQuickItem* item) const {
  if (item == nullptr || page() == nullptr) return false;
  // Brings the item into reach first, since the click goes to its place in the view.
  scrollTo(item);
  return m_view->click(item);
}
