#include "permission_model.h"

#include "helpers/services/json_decoder.h"

PermissionModel PermissionModel::fromJson(const QJsonObject& json) {
  PermissionModel permission;
  permission.id = static_cast<int>(JsonField::requiredInteger(json, QStringLiteral("id")));
  permission.name = JsonField::requiredText(json, QStringLiteral("name"));
  // Read for their types only: the pages show none of them.
  (void)JsonField::textOrNone(json, QStringLiteral("description"));
  (void)JsonField::requiredText(json, QStringLiteral("code"));
  (void)JsonField::requiredText(json, QStringLiteral("created_at"));
  return permission;
}
