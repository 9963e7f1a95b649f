#include "user_model.h"

#include "helpers/services/json_decoder.h"

UserModel UserModel::fromJson(const QJsonObject& json) {
  UserModel user;
  user.id = static_cast<int>(JsonField::requiredInteger(json, QStringLiteral("id")));
  user.name = JsonField::requiredText(json, QStringLiteral("name"));
  user.email = JsonField::requiredText(json, QStringLiteral("email"));
  user.roleName = JsonField::text(json, QStringLiteral("role_name"));
  (void)JsonField::textOrNone(json, QStringLiteral("phone"));
  user.dateJoined = JsonField::text(json, QStringLiteral("date_joined"));
  if (const std::optional<qint64> roleId = JsonField::integerOrNone(json, QStringLiteral("role_id"))) {
    user.roleId = static_cast<int>(*roleId);
  }
  return user;
}
