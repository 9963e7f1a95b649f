/*
 * Turns a page's breadcrumb items into the maps a view draws, and follows a tapped link. build()
 * reads each map into a MyBreadcrumbItem, withRoot() puts the shared root in front, and
 * toVariant() writes maps again with the computed "link" added. The root is read at each build, so
 * changing it affects only trails built afterwards.
 */
#include "my_breadcrumb.h"

#include "my_router.h"

#include "helpers/utils/async.h"
#include "route/routes_name.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBreadcrumb, "app.breadcrumb")

MyBreadcrumbItem MyBreadcrumbItem::fromVariant(const QVariant& value) {
  // A missing key reads as an empty string or false, so a map holding only a name becomes a step
  // without a link.
  const QVariantMap map = value.toMap();
  return {map.value(QStringLiteral("name")).toString(), map.value(QStringLiteral("route")).toString(),
          map.value(QStringLiteral("active")).toBool()};
}

QVariantMap MyBreadcrumbItem::toVariant() const {
  return {{QStringLiteral("name"), name},
          {QStringLiteral("route"), route},
          {QStringLiteral("active"), active},
          {QStringLiteral("link"), isLink()}};
}

std::optional<MyBreadcrumbItem>& MyBreadcrumb::rootItem() {
  // Set from the start: every trail of the application begins with it.
  static std::optional<MyBreadcrumbItem> root = defaultRootItem();
  return root;
}

MyBreadcrumbItem MyBreadcrumb::defaultRootItem() { return {QStringLiteral("norvia"), RoutesName::dashboard(), false}; }

QList<MyBreadcrumbItem> MyBreadcrumb::withRoot(const QList<MyBreadcrumbItem>& children) {
  QList<MyBreadcrumbItem> trail;
  trail.reserve(children.size() + 1);
  if (rootItem()) trail.append(*rootItem());
  trail.append(children);
  return trail;
}

BreadcrumbTrail::BreadcrumbTrail(QObject* parent) : QObject(parent) {}

BreadcrumbTrail* BreadcrumbTrail::instance() {
  static BreadcrumbTrail* trail = [] {
    auto* created = new BreadcrumbTrail;
    // QML gets this object through create(); without C++ ownership an engine could delete it and
    // leave the static pointer dangling.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return trail;
}

BreadcrumbTrail* BreadcrumbTrail::create(QQmlEngine*, QJSEngine*) { return instance(); }

QVariantList BreadcrumbTrail::build(const QVariantList& items) const {
  QList<MyBreadcrumbItem> children;
  children.reserve(items.size());
  for (const QVariant& item : items) children.append(MyBreadcrumbItem::fromVariant(item));
  QVariantList trail;
  for (const MyBreadcrumbItem& item : MyBreadcrumb::withRoot(children)) trail.append(item.toVariant());
  return trail;
}

void BreadcrumbTrail::open(const QString& route) const {
  // The caller gets no result: a failed navigation arrives in this handler and ends as a debug log
  // line.
  fireAndForget(MyRouter::pushReplacementNamed(route), [](const std::exception& error) {
    qCDebug(lcBreadcrumb) << "breadcrumb link not followed:" << error.what();
  });
}
