/*
 * Converts the answers of the two sign-in steps between gateway JSON and records. The first
 * carries a list of business options, each converted by BusinessOption itself, while the second
 * carries a flat list of permission texts. Both readers fill a local record field by field, so an
 * exception from a field reader leaves the caller without a record.
 */
#include "login_response.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/json_utils.h"

#include <QJsonArray>

LoginResponse LoginResponse::fromJson(const QJsonObject& json) {
  LoginResponse response;
  response.refresh = JsonField::text(json, QStringLiteral("refresh"));
  response.access = JsonField::text(json, QStringLiteral("access"));
  response.userId = static_cast<int>(JsonField::integer(json, QStringLiteral("user_id")));
  response.email = JsonField::text(json, QStringLiteral("email"));
  response.name = JsonField::text(json, QStringLiteral("name"));
  response.phone = JsonField::textOrNone(json, QStringLiteral("phone"));
  response.canLoginAsIndividual = JsonField::boolean(json, QStringLiteral("can_login_as_individual"));
  // A missing or null list gives no options, but one bad option fails the whole answer.
  for (const QJsonValue& item : JsonField::list(json, QStringLiteral("business_options"))) {
    response.businessOptions.append(BusinessOption::fromJson(JsonField::requiredObject(item, QStringLiteral("business_options"))));
  }
  response.accountType = JsonField::requiredText(json, QStringLiteral("account_type"));
  return response;
}

QJsonObject LoginResponse::toJson() const {
  QJsonArray options;
  // The options keep their order, and an empty list is still written as [] rather than left out.
  for (const BusinessOption& option : businessOptions) options.append(option.toJson());
  return {
      {QStringLiteral("refresh"), refresh},
      {QStringLiteral("access"), access},
      {QStringLiteral("user_id"), userId},
      {QStringLiteral("email"), email},
      {QStringLiteral("name"), name},
      {QStringLiteral("phone"), phone ? QJsonValue(*phone) : QJsonValue(QJsonValue::Null)},
      {QStringLiteral("account_type"), accountType},
      {QStringLiteral("can_login_as_individual"), canLoginAsIndividual},
      {QStringLiteral("business_options"), options},
  };
}

LoginResponse2 LoginResponse2::fromJson(const QJsonObject& json) {
  LoginResponse2 response;
  response.refresh = JsonField::text(json, QStringLiteral("refresh"));
  response.access = JsonField::text(json, QStringLiteral("access"));
  // Unlike in LoginResponse, a missing account type reads as empty here instead of failing the
  // record.
  response.accountType = JsonField::text(json, QStringLiteral("account_type"));
  response.businessId = JsonField::text(json, QStringLiteral("business_id"));
  // Elements are turned into text rather than required to be text, giving one permission per
  // element in the order sent.
  for (const QJsonValue& item : JsonField::list(json, QStringLiteral("permissions"))) {
    response.permissions.append(Utils::jsonPlainText(item));
  }
  return response;
}

QJsonObject LoginResponse2::toJson() const {
  return {
      {QStringLiteral("refresh"), refresh},
      {QStringLiteral("business_id"), businessId},
      {QStringLiteral("access"), access},
      {QStringLiteral("account_type"), accountType},
      {QStringLiteral("permissions"), QJsonArray::fromStringList(permissions)},
  };
}
