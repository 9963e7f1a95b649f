#include "my_router.h"

#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QUrl>

QList<MyRoute>& MyRoutes::routes() {
  // The breadcrumb root's destination, the one route a trail links to.
  static QList<MyRoute> list{{RoutesName::dashboard(), RoutesName::dashboard()}};
  return list;
}

const MyRoute* MyRouter::getSecuredRouteFromRouteName(const QString& routeName) {
  const QString path = QUrl(routeName).path();
  for (const MyRoute& route : MyRoutes::routes()) {
    if (route.name == path) return &route;
  }
  return nullptr;
}

QCoro::Task<> MyRouter::pushReplacementNamed(QString routeName) {
  const MyRoute* route = getSecuredRouteFromRouteName(routeName);
  if (route == nullptr) {
    throw RouteException(QLatin1Char('\'') + routeName + QStringLiteral("' Route is not implemented"));
  }
  // A trail's link is a top-level road, as the left menu and the logo are:
  // the pages above the signed-in root close with their controllers, so
  // Back from where it leads finds nothing of the section left.
  NavigationService::instance()->toTopLevel(route->target);
  co_return;
}
