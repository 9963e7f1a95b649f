#include "role_model.h"

#include "helpers/services/json_decoder.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// A role's keys up to its permissions, in the order fromJson reads them.
RoleModel roleHead(const QJsonObject& json) {
  RoleModel role;
  role.id = static_cast<int>(JsonField::requiredInteger(json, QStringLiteral("id")));
  role.name = JsonField::requiredText(json, QStringLiteral("name"));
  role.description = JsonField::text(json, QStringLiteral("description"));
  return role;
}

/// Each permission read whole: one incomplete permission fails the role.
QList<PermissionModel> rolePermissions(const QJsonArray& permissions) {
  QList<PermissionModel> read;
  read.reserve(permissions.size());
  for (const QJsonValue& item : permissions) {
    read.append(PermissionModel::fromJson(JsonField::requiredObject(item, QStringLiteral("permissions"))));
  }
  return read;
}

/// The keys after its permissions.
void roleTail(RoleModel& role, const QJsonObject& json) {
  role.createdAt = JsonField::text(json, QStringLiteral("created_at"));
}

/// At most this many sets of permissions are kept while a list is read: a
/// list whose every role grants a set of its own is read role by role.
constexpr qsizetype kSharedSets = 64;

}  // namespace

RoleModel RoleModel::fromJson(const QJsonObject& json) {
  RoleModel role = roleHead(json);
  role.permissions = rolePermissions(JsonField::list(json, QStringLiteral("permissions")));
  roleTail(role, json);
  return role;
}

RoleModel RoleModel::Reader::operator()(const ListReader::Element& element) const {
  const std::optional<std::pair<qsizetype, qsizetype>> member = element.member("permissions");
  if (member && element.text().at(member->first) == '[') {
    const QByteArrayView written = element.text().sliced(member->first, member->second - member->first);
    const QByteArray key = QByteArray::fromRawData(written.data(), written.size());
    std::optional<QList<PermissionModel>> known;
    {
      const QMutexLocker locked(&m_shared->lock);
      const auto found = m_shared->permissions.constFind(key);
      if (found != m_shared->permissions.cend()) known = *found;
    }
    const QJsonDocument list = known ? QJsonDocument() : QJsonDocument::fromJson(key);
    if (known || list.isArray()) {
      // Read in fromJson's order, so that a role wrong in two places fails
      // as fromJson says.
      const QJsonObject rest = element.objectWithEmptyList(*member);
      RoleModel role = roleHead(rest);
      if (!known) {
        known = rolePermissions(list.array());
        const QMutexLocker locked(&m_shared->lock);
        if (m_shared->permissions.size() < kSharedSets) {
          m_shared->permissions.insert(QByteArray(written.data(), written.size()), *known);
        }
      }
      role.permissions = *known;
      roleTail(role, rest);
      return role;
    }
  }
  // Anything else (no permissions, permissions that are no list) is read whole.
  return fromJson(element.object());
}

QList<int> RoleModel::permissionIds() const {
  QList<int> ids;
  ids.reserve(permissions.size());
  for (const PermissionModel& permission : permissions) ids.append(permission.id);
  return ids;
}
