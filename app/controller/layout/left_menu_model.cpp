#include "left_menu_model.h"

#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/permission_utils.h"

namespace {
using Kind = LeftMenuEntry::Kind;
using Rule = LeftMenuEntry::Rule;

LeftMenuEntry item(const char* key, int glyph, const char* route, Rule rule = Rule::Always,
                   QStringList required = {}) {
  return {Kind::Item, QString::fromLatin1(key), glyph, QString::fromLatin1(route), {}, rule, std::move(required)};
}

LeftMenuEntry group(const char* key, int glyph, QList<LeftMenuLink> links, Rule rule = Rule::Always,
                    QStringList required = {}) {
  return {Kind::Group, QString::fromLatin1(key), glyph, {}, std::move(links), rule, std::move(required)};
}

LeftMenuLink entryLink(const char* key, const char* route) { return {QString::fromLatin1(key), QString::fromLatin1(route)}; }
}  // namespace

LeftMenuModel::LeftMenuModel(QObject* parent) : QAbstractListModel(parent) { rebuild(); }

const QList<LeftMenuEntry>& LeftMenuModel::allEntries() {
  static const QList<LeftMenuEntry> entries{
      {Kind::Label, QStringLiteral("main"), 0, {}, {}, Rule::Always, {}},
      item("dashboard", 57792, "/dashboard"),
      group("business", 57611, {entryLink("roles", "/business/roles"), entryLink("users", "/business/users")},
            Rule::BusinessGroup, {QStringLiteral("roles.view"), QStringLiteral("users.view")}),
      group("learning", 57611,
            {entryLink("study_tools", "/education"), entryLink("daily_tutor", "/courses"), entryLink("exam", "/exam")}),
      group("person_ai_assistant", 58827,
            {entryLink("todolist", "/todolist"), entryLink("expenses", "/expenses"), entryLink("recipes", "/recipes"),
             entryLink("outfits", "/outfits")}),
      item("projects", 58828, "/projects", Rule::Permitted, {QStringLiteral("projects.view")}),
      item("image_categories", 58140, "/image-categories", Rule::Permitted, {QStringLiteral("image_categories.view")}),
      group("images", 58140, {entryLink("model_images", "/images"), entryLink("generate", "/generated-images")},
            Rule::Permitted, {QStringLiteral("images.view")}),
      group("models", 57611,
            {entryLink("text", "/models/text"), entryLink("image", "/models/image"), entryLink("tabular", "/models/tabular")},
            Rule::Permitted, {QStringLiteral("models.view")}),
      group("predictions", 58827,
            {entryLink("text", "/predictions/text"), entryLink("image", "/predictions/image"),
             entryLink("tabular", "/predictions/tabular")},
            Rule::Permitted, {QStringLiteral("predictions.view")}),
      group("data_studio", 57521, {entryLink("datasets", "/data-analytics")}),
      item("task_apps", 58567, "/task/applications"),
      item("weather", 57490, "/weather"),
      item("my_servers", 58600, "/processors", Rule::Permitted, {QStringLiteral("processors.view")}),
      item("cameras_cctv", 58824, "/cameras/predictions"),
      item("links", 57608, "/links"),
      item("request_service", 57918, "/request-service"),
      item("notifications", 58732, "/notifications"),
      item("profile", 57758, "/pages/profile"),
      item("faqs", 58732, "/pages/faqs"),
      item("suggest_update", 57504, "/suggest-update"),
      item("contact_us", 57504, "/contact"),
  };
  return entries;
}

bool LeftMenuModel::isVisible(const LeftMenuEntry& entry, const QString& accountType, const QStringList& permissions) {
  switch (entry.rule) {
    case Rule::Always:
      return true;
    case Rule::Permitted:
      return Utils::checkPermission(permissions, entry.required, accountType);
    case Rule::BusinessGroup:
      // The permission check compares the type in lower case; the group itself
      // is only for the type exactly as the gateway writes it.
      return Utils::checkPermission(permissions, entry.required, accountType) &&
             accountType == QLatin1String("business");
  }
  return false;
}

void LeftMenuModel::rebuild() {
  beginResetModel();
  m_rows.clear();
  for (const LeftMenuEntry& entry : allEntries()) {
    if (isVisible(entry, m_accountType, m_permissions)) m_rows.append(entry);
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
  if (!m_rows.isEmpty()) emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1), {LinksRole, ActiveRole});
  emit currentRouteChanged();
}

void LeftMenuModel::load() {
  if (!LocalStorage::isInitialized()) return;
  const std::optional<QString> accountType = LocalStorage::getAccountType();
  const std::optional<QStringList> permissions = LocalStorage::getPermissions();
  if (accountType) m_accountType = *accountType;
  if (permissions) m_permissions = *permissions;
  rebuild();
}

bool LeftMenuModel::isActive(const LeftMenuEntry& entry) const {
  if (m_currentRoute.isEmpty()) return false;
  if (entry.kind == Kind::Item) return entry.route == m_currentRoute;
  for (const LeftMenuLink& link : entry.links) {
    if (link.route == m_currentRoute) return true;
  }
  return false;
}

int LeftMenuModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant LeftMenuModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_rows.size()) return {};
  const LeftMenuEntry& entry = m_rows.at(index.row());
  switch (role) {
    case KindRole:
      return entry.kind == Kind::Label ? QStringLiteral("label")
             : entry.kind == Kind::Group ? QStringLiteral("group")
                                         : QStringLiteral("item");
    case Qt::DisplayRole:
    case LabelKeyRole:
      return entry.labelKey;
    case GlyphRole:
      return entry.glyph;
    case RouteRole:
      return entry.route;
    case LinksRole: {
      QVariantList links;
      for (const LeftMenuLink& link : entry.links) {
        links.append(QVariantMap{{QStringLiteral("labelKey"), link.labelKey},
                                 {QStringLiteral("route"), link.route},
                                 {QStringLiteral("active"), link.route == m_currentRoute}});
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
