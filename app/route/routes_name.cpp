/*
 * Gives C++ and QML one shared object of route paths, and fills path patterns with values.
 */
#include "routes_name.h"

#include <QJSEngine>
#include <QUrl>

RoutesName::RoutesName(QObject* parent) : QObject(parent) {}

RoutesName* RoutesName::instance() {
  static RoutesName* names = [] {
    auto* created = new RoutesName;
    // The static pointer keeps using this object, so the QML engine must not garbage-collect it.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return names;
}

RoutesName* RoutesName::create(QQmlEngine*, QJSEngine*) { return instance(); }

QStringList RoutesName::all() {
#define NORVIA_ROUTE_PATH(name, path) QStringLiteral(path),
  return {NORVIA_ROUTE_NAMES(NORVIA_ROUTE_PATH)};
#undef NORVIA_ROUTE_PATH
}

QString RoutesName::withParameters(const QString& pattern, const QVariantMap& values) {
  // Empty parts are kept, so the leading "/" survives the join.
  QStringList segments = pattern.split(QLatin1Char('/'));
  for (QString& segment : segments) {
    if (!segment.startsWith(QLatin1Char(':'))) continue;
    const QString key = segment.mid(1);
    if (!values.contains(key)) continue;
    // "a/b" becomes "a%2Fb", still one segment, which NavigationService::match decodes.
    segment = QString::fromLatin1(QUrl::toPercentEncoding(values.value(key).toString()));
  }
  return segments.join(QLatin1Char('/'));
}
