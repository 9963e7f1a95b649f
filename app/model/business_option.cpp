/*
 * Reads a business account from JSON and writes it back under the same five keys, with the same
 * kinds of value, so fromJson can read what toJson gives.
 */
#include "business_option.h"

#include "helpers/services/json_decoder.h"

BusinessOption BusinessOption::fromJson(const QJsonObject& json) {
  BusinessOption option;
  // A field that fails ends the reading here, so the caller gets either a complete option or none.
  option.businessUserRoleId = static_cast<int>(JsonField::requiredInteger(json, QStringLiteral("business_user_role_id")));
  option.businessId = JsonField::requiredText(json, QStringLiteral("business_id"));
  option.businessName = JsonField::requiredText(json, QStringLiteral("business_name"));
  option.roleId = static_cast<int>(JsonField::requiredInteger(json, QStringLiteral("role_id")));
  option.roleName = JsonField::requiredText(json, QStringLiteral("role_name"));
  return option;
}

QJsonObject BusinessOption::toJson() const {
  // Both number ids stay JSON numbers and the business id stays text, as fromJson requires.
  return {
      {QStringLiteral("business_user_role_id"), businessUserRoleId},
      {QStringLiteral("business_id"), businessId},
      {QStringLiteral("business_name"), businessName},
      {QStringLiteral("role_id"), roleId},
      {QStringLiteral("role_name"), roleName},
  };
}
