/*
 * Answers questions about route names by matching them against the navigation table, through one
 * shared object that C++ and QML both receive.
 */
#include "layout_routes.h"

#include "route/navigation_service.h"

LayoutRoutes::LayoutRoutes(QObject* parent) : QObject(parent) {}

LayoutRoutes* LayoutRoutes::instance() {
  static LayoutRoutes* routes = [] {
    auto* created = new LayoutRoutes;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return routes;
}

LayoutRoutes* LayoutRoutes::create(QQmlEngine*, QJSEngine*) { return instance(); }

bool LayoutRoutes::isSignInRoute(const QString& name) {
  const std::optional<NavigationService::Match> match = NavigationService::match(name);
  // A name that matches no route gives false, so false does not imply a guarded page.
  return match && !match->entry->guarded;
}

bool LayoutRoutes::isKnownRoute(const QString& name) { return NavigationService::match(name).has_value(); }
