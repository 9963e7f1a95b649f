#include "user_model.h"

#include "helpers/services/json_decoder.h"

#include <QJsonValue>

UserModel UserModel::fromJson(const QJsonObject& json) {
  UserModel user;
  user.id = static_cast<int>(JsonField::requiredInteger(json, QStringLiteral("id")));
  user.name = JsonField::requiredText(json, QStringLiteral("name"));
  user.email = JsonField::requiredText(json, QStringLiteral("email"));
  user.roleName = JsonField::text(json, QStringLiteral("role_name"));
  (void)JsonField::textOrNone(json, QStringLiteral("phone"));
  user.dateJoined = JsonField::text(json, QStringLiteral("date_joined"));
  // The role's id is a help for the edit dialog, not part of the record: one
  // that is not a whole number is passed over (the name still tells the role)
  // rather than failing the whole list.
  const QJsonValue roleId = json.value(QStringLiteral("role_id"));
  if (roleId.isDouble() && roleId.toDouble() == static_cast<double>(roleId.toInteger())) {
    user.roleId = static_cast<int>(roleId.toInteger());
  }
  return user;
}
