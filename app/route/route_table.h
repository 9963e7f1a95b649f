#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

/// One entry of the route table: its path (segments starting with ":" bind
/// one segment), the page it opens (a QML file of the Norvia module, built
/// anew each time with the fixed properties) and whether the guard stands in
/// front of it.
struct RouteEntry {
  QString path;
  QString screen;
  QString file;
  QVariantMap properties;
  bool guarded = true;
};

/// The route table, in order.
[[nodiscard]] QList<RouteEntry> getPageRoute();
