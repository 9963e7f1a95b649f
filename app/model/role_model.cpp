#include "role_model.h"

#include "helpers/services/json_decoder.h"

#include <QJsonArray>

RoleModel RoleModel::fromJson(const QJsonObject& json) {
  RoleModel role;
  role.id = static_cast<int>(JsonField::requiredInteger(json, QStringLiteral("id")));
  role.name = JsonField::requiredText(json, QStringLiteral("name"));
  role.description = JsonField::text(json, QStringLiteral("description"));
  const QJsonArray permissions = JsonField::list(json, QStringLiteral("permissions"));
  role.permissions.reserve(permissions.size());
  for (const QJsonValue& item : permissions) {
    role.permissions.append(PermissionModel::fromJson(JsonField::requiredObject(item, QStringLiteral("permissions"))));
  }
  role.createdAt = JsonField::text(json, QStringLiteral("created_at"));
  return role;
}

QList<int> RoleModel::permissionIds() const {
  QList<int> ids;
  ids.reserve(permissions.size());
  for (const PermissionModel& permission : permissions) ids.append(permission.id);
  return ids;
}
