#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

/// What frames a route's page: the main layout (left menu and top bar), the
/// sign-in layout (the background picture and the card), or none (the page
/// takes the whole window).
namespace PageFrame {
Q_NAMESPACE
QML_ELEMENT
enum Kind { Main, SignIn, Whole };
Q_ENUM_NS(Kind)
}  // namespace PageFrame

/// Where a route stands in the left menu: its title, its glyph (an AppIcons
/// outline name), the group it belongs to (empty: a row of its own) and its
/// place among its siblings.
struct MenuPlacement {
  QString labelKey;
  QString glyph;
  QString group;
  int order = 0;
};

/// A group of the left menu: its title, its glyph and its place among the
/// rows; its entries are the routes placed in it. A business-only group shows
/// to business accounts alone.
struct MenuGroup {
  QString key;
  QString labelKey;
  QString glyph;
  int order = 0;
};

/// One route: its path (segments starting with ":" bind one segment), the page
/// it opens (a QML file of the Norvia module, built anew each time with the
/// fixed properties), whether the sign-in guard stands in front of it, the
/// view permissions of which one opens it for a business account, whether it is
/// for business accounts alone, the frame of its page and its menu entry.
struct RouteEntry {
  QString path;
  QString screen;
  QString file;
  QVariantMap properties;
  bool guarded = true;
  PageFrame::Kind frame = PageFrame::Main;
  QStringList permissions;
  bool businessOnly = false;
  std::optional<MenuPlacement> menu;
};

/// The route table, in order: the one list every route fact is derived from
/// (the navigator's table, the guard's permission rule and the left menu).
[[nodiscard]] QList<RouteEntry> getPageRoute();

/// The groups of the left menu.
[[nodiscard]] QList<MenuGroup> getMenuGroups();
