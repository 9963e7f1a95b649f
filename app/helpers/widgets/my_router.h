#pragma once

#include "my_exception.h"

#include <QCoroTask>
#include <QList>
#include <QString>

/// A route of the kit's own router: its path and the application route that
/// shows it.
struct MyRoute {
  QString name;
  QString target;
};

/// The kit router's route list, separate from the application's route table:
/// the dashboard, where the breadcrumb root leads.
class MyRoutes {
 public:
  [[nodiscard]] static QList<MyRoute>& routes();
};

/// The kit's router, used by breadcrumb links.
class MyRouter {
 public:
  /// Opens the route's page as a top-level page (the section shown closes,
  /// as from the left menu); fails with
  /// RouteException ("'<name>' Route is not implemented") for a route that is
  /// not in the kit's list.
  static QCoro::Task<> pushReplacementNamed(QString routeName);
  /// The kit route for a name (its query ignored), or none.
  [[nodiscard]] static const MyRoute* getSecuredRouteFromRouteName(const QString& routeName);
};
