/*
 * Converts the stored user to and from JSON under the same five keys, so a written user can be
 * read back.
 */
#include "user.h"

#include "helpers/services/json_decoder.h"

User User::fromJson(const QJsonObject& json) {
  User user;
  user.name = JsonField::text(json, QStringLiteral("name"));
  user.email = JsonField::text(json, QStringLiteral("email"));
  user.accountType = JsonField::text(json, QStringLiteral("account_type"));
  user.phone = JsonField::textOrNone(json, QStringLiteral("phone"));
  user.businessId = JsonField::text(json, QStringLiteral("business_id"));
  return user;
}

QJsonObject User::toJson() const {
  // A missing phone is written as null, not as an empty text, which keeps "none" apart from "".
  return {
      {QStringLiteral("name"), name},
      {QStringLiteral("email"), email},
      {QStringLiteral("account_type"), accountType},
      {QStringLiteral("phone"), phone ? QJsonValue(*phone) : QJsonValue(QJsonValue::Null)},
      {QStringLiteral("business_id"), businessId},
  };
}
