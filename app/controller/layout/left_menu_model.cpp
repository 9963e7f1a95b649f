/*
 * Builds the left menu from the route table and shows the part that the account type and
 * permissions allow. The full list is built once and shared; each model filters a copy of it into
 * its own rows whenever the account type or the permissions change. The current route never
 * changes which rows exist, only their active marks, so it refreshes data without a reset. Views
 * read the filtered rows through data().
 */
#include "left_menu_model.h"

#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_icons.h"
#include "helpers/utils/permission_utils.h"
#include "route/navigation_service.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
using Kind = LeftMenuEntry::Kind;

// A name missing from the icon map gives 0.
int glyphOf(const QString& name) { return AppIcons::outline().value(name).toInt(); }

/// The menu's rows from the route descriptors: the section label, then the
/// items and groups by their order, each group's entries by theirs.
QList<LeftMenuEntry> buildEntries() {
  struct Placed {
    int order;
    LeftMenuEntry entry;
  };
  QList<Placed> rows;
  QHash<QString, qsizetype> groupRow;
  for (const MenuGroup& group : getMenuGroups()) {
    LeftMenuEntry entry;
    entry.kind = Kind::Group;
    entry.labelKey = group.labelKey;
    entry.glyphName = group.glyph;
    entry.glyph = glyphOf(group.glyph);
    // Remembers the group's position so links can be attached later; it stays valid because rows
    // are only appended until the final sort.
    groupRow.insert(group.key, rows.size());
    rows.append({group.order, entry});
  }
  QHash<QString, QList<std::pair<int, LeftMenuLink>>> links;
  for (const RouteEntry& route : NavigationService::table()) {
    if (!route.menu) continue;
    const MenuPlacement& place = *route.menu;
    if (place.group.isEmpty()) {
      LeftMenuEntry entry;
      entry.kind = Kind::Item;
      entry.labelKey = place.labelKey;
      entry.glyphName = place.glyph;
      entry.glyph = glyphOf(place.glyph);
      entry.route = route.path;
      entry.required = route.permissions;
      entry.businessOnly = route.businessOnly;
      rows.append({place.order, entry});
    } else {
      // Links are collected apart from the rows, since they still need sorting by their own order
      // within the group.
      links[place.group].append({place.order, LeftMenuLink{place.labelKey, route.path, route.permissions, route.businessOnly}});
    }
  }
  for (auto it = links.begin(); it != links.end(); ++it) {
    std::stable_sort(it->begin(), it->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links naming a group that has no descriptor are left out of the menu.
    if (!groupRow.contains(it.key())) continue;
    for (const auto& link : *it) rows[groupRow.value(it.key())].entry.links.append(link.second);
  }
  // Must come after the links are attached, as sorting makes the positions in groupRow stale.
  // Being stable, it keeps insertion order on ties: a group and an item both of order 2 show the
  // group first.
  std::stable_sort(rows.begin(), rows.end(), [](const Placed& a, const Placed& b) { return a.order < b.order; });

  QList<LeftMenuEntry> entries;
  LeftMenuEntry label;
  label.kind = Kind::Label;
  label.labelKey = u"main"_s;
  entries.append(label);
  for (const Placed& row : rows) {
    // A group that no route placed a link in would open onto nothing.
    if (row.entry.kind == Kind::Group && row.entry.links.isEmpty()) continue;
    entries.append(row.entry);
  }
  return entries;
}
}  // namespace

LeftMenuModel::LeftMenuModel(QObject* parent) : QAbstractListModel(parent) { rebuild(); }

const QList<LeftMenuEntry>& LeftMenuModel::allEntries() {
  // Built on the first call and kept for the life of the program, so the route table is read for
  // the menu only once.
  static const QList<LeftMenuEntry> entries = buildEntries();
  return entries;
}

void LeftMenuModel::rebuild() {
  beginResetModel();
  m_rows.clear();
  // Each entry is taken by value because the group branch removes links from it; the shared list
  // must stay complete for later rebuilds and other models.
  for (LeftMenuEntry entry : allEntries()) {
    if (entry.kind == Kind::Item && !Utils::routeAllowed(entry.required, entry.businessOnly, m_accountType, m_permissions)) {
      continue;
    }
    if (entry.kind == Kind::Group) {
      entry.links.removeIf([this](const LeftMenuLink& link) {
        return !Utils::routeAllowed(link.required, link.businessOnly, m_accountType, m_permissions);
      });
      // A group disappears once its last link is refused. Label rows pass through unfiltered, so
      // the section label shows even when nothing else does.
      if (entry.links.isEmpty()) continue;
    }
    m_rows.append(entry);
  }
  endResetModel();
  emit filterChanged();
}

void LeftMenuModel::setAccountType(const QString& accountType) {
  if (accountType == m_accountType) return;
  m_accountType = accountType;
  rebuild();
}

void LeftMenuModel::setPermissions(const QStringList& permissions) {
  if (permissions == m_permissions) return;
  m_permissions = permissions;
  rebuild();
}

void LeftMenuModel::setCurrentRoute(const QString& route) {
  if (route == m_currentRoute) return;
  m_currentRoute = route;
  // Only these two roles depend on the route, so views keep their delegates and reread just the
  // active marks. The emptiness check avoids a last index of -1.
  if (!m_rows.isEmpty()) emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1), {LinksRole, ActiveRole});
  emit currentRouteChanged();
}

void LeftMenuModel::load() {
  if (!LocalStorage::isInitialized()) return;
  const std::optional<QString> accountType = LocalStorage::getAccountType();
  const std::optional<QStringList> permissions = LocalStorage::getPermissions();
  // A value absent from storage leaves the current one in place. Both fields are set directly
  // rather than through their setters, so the rows are reset once instead of twice.
  if (accountType) m_accountType = *accountType;
  if (permissions) m_permissions = *permissions;
  rebuild();
}

bool LeftMenuModel::isActive(const LeftMenuEntry& entry) const {
  // Without this, an entry whose route is empty would match an empty current route and count as
  // active.
  if (m_currentRoute.isEmpty()) return false;
  if (entry.kind == Kind::Item) return entry.route == m_currentRoute;
  // A group is active when one of its visible links is the current route; a label has no links, so
  // it is never active.
  return std::any_of(entry.links.cbegin(), entry.links.cend(),
                     [this](const LeftMenuLink& link) { return link.route == m_currentRoute; });
}

int LeftMenuModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant LeftMenuModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const LeftMenuEntry& entry = m_rows.at(index.row());
  switch (role) {
    case KindRole:
      return entry.kind == Kind::Label ? LabelEntry : entry.kind == Kind::Group ? GroupEntry : ItemEntry;
    case Qt::DisplayRole:
    case LabelKeyRole:
      return entry.labelKey;
    case GlyphRole:
      return entry.glyph;
    case RouteRole:
      return entry.route;
    // The maps are made afresh on each read, with the active mark taken from the current route at
    // that moment; this is why a route change must announce this role.
    case LinksRole: {
      QVariantList links;
      for (const LeftMenuLink& link : entry.links) {
        links.append(QVariantMap{{u"labelKey"_s, link.labelKey},
                                 {u"route"_s, link.route},
                                 {u"active"_s, link.route == m_currentRoute}});
      }
      return links;
    }
    case ActiveRole:
      return isActive(entry);
    default:
      return {};
  }
}

QHash<int, QByteArray> LeftMenuModel::roleNames() const {
  return {{KindRole, "kind"},   {LabelKeyRole, "labelKey"}, {GlyphRole, "glyph"},
          {RouteRole, "route"}, {LinksRole, "links"},       {ActiveRole, "active"}};
}
