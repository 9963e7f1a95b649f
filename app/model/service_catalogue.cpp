/*
 * Decodes the service catalogue and the user's service requests from JSON. The catalogue is read
 * top down, a major service reading its mini services and each of those its fields, through one
 * shared list helper. An error at any depth leaves through all the levels above it, so no partly
 * read record is returned.
 */
#include "service_catalogue.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/json_utils.h"

#include <QJsonArray>

namespace {

/// A list of objects, each read by `read`; none when missing or null.
template <typename T, typename Read>
QList<T> objects(const QJsonObject& json, const QString& key, Read read) {
  QList<T> out;
  // An element that is not an object is refused, not skipped, with the list's key passed along for
  // the error.
  for (const QJsonValue& item : JsonField::list(json, key)) out.append(read(JsonField::requiredObject(item, key)));
  return out;
}

/// Any value's text form (a text unchanged, a number in decimal notation); none when missing or null.
std::optional<QString> anyText(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  // Checked before the conversion so that a budget not given stays distinct from one given as an
  // empty text.
  if (JsonField::absent(value)) return std::nullopt;
  return Utils::jsonPlainText(value);
}

}  // namespace

ServiceField ServiceField::fromJson(const QJsonObject& json) {
  ServiceField field;
  field.key = JsonField::requiredText(json, QStringLiteral("key"));
  field.label = JsonField::requiredText(json, QStringLiteral("label"));
  // The comparison is exact and case-sensitive: "number" gives true, while "Number" or "integer"
  // gives a text field and no error.
  field.number = JsonField::requiredText(json, QStringLiteral("type")) == QLatin1String("number");
  return field;
}

MiniService MiniService::fromJson(const QJsonObject& json) {
  MiniService service;
  service.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  service.name = JsonField::requiredText(json, QStringLiteral("name"));
  service.fields = objects<ServiceField>(json, QStringLiteral("fields"), &ServiceField::fromJson);
  return service;
}

MajorService MajorService::fromJson(const QJsonObject& json) {
  MajorService service;
  (void)JsonField::requiredInteger(json, QStringLiteral("id"));
  service.name = JsonField::requiredText(json, QStringLiteral("name"));
  service.miniServices = objects<MiniService>(json, QStringLiteral("mini_services"), &MiniService::fromJson);
  return service;
}

UserMiniServiceRequest UserMiniServiceRequest::fromJson(const QJsonObject& json) {
  UserMiniServiceRequest request;
  request.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  (void)JsonField::requiredInteger(json, QStringLiteral("mini_service"));
  request.miniServiceName = JsonField::text(json, QStringLiteral("mini_service_name"));
  request.majorServiceName = JsonField::text(json, QStringLiteral("major_service_name"));
  const QJsonValue payload = json.value(QStringLiteral("payload"));
  // Absence is tested first because a request without a payload is valid; a payload of [] or "x"
  // is refused even though an object's content is not kept either.
  if (!JsonField::absent(payload) && !payload.isObject()) JsonField::unexpected(QStringLiteral("payload"));
  request.status = JsonField::text(json, QStringLiteral("status"), QStringLiteral("pending"));
  request.budgetMin = anyText(json, QStringLiteral("budget_min"));
  request.budgetMax = anyText(json, QStringLiteral("budget_max"));
  request.requestedAt = JsonField::textOrNone(json, QStringLiteral("requested_at"));
  return request;
}
