/*
 * Decodes datasets and their versions from gateway JSON and writes versions back.
 * Dataset::fromJson hands each item of "versions" to DatasetVersion::fromJson, so a fault in one
 * version throws through and fails the whole dataset.
 */
#include "dataset.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/formatters.h"

#include <QJsonArray>

namespace {

// Puts the key in the error text, so a failure tells which date was bad.
QDateTime requiredDateTimeInDataset(const QJsonObject& json, const QString& key) {
  const std::optional<QDateTime> parsed = Utils::parseIsoDateTime(JsonField::requiredText(json, key));
  if (!parsed) throw JsonTypeError(QStringLiteral("\"") + key + QStringLiteral("\" is not a date-time"));
  return *parsed;
}

}  // namespace

DatasetVersion DatasetVersion::fromJson(const QJsonObject& json) {
  DatasetVersion version;
  version.id = JsonField::requiredText(json, QStringLiteral("id"));
  version.rowCount = JsonField::requiredInteger(json, QStringLiteral("row_count"));
  version.columnCount = JsonField::requiredInteger(json, QStringLiteral("column_count"));
  version.version = JsonField::requiredInteger(json, QStringLiteral("version"));
  // Three cases: an object is copied, a missing key (undefined) or null leaves the map empty, and
  // anything else, such as [] or "", throws.
  const QJsonValue schema = json.value(QStringLiteral("schema"));
  if (schema.isObject()) {
    version.schema = schema.toObject().toVariantMap();
  } else if (!schema.isNull() && !schema.isUndefined()) {
    throw JsonTypeError(QStringLiteral("\"schema\" is not an object"));
  }
  version.createdAt = requiredDateTimeInDataset(json, QStringLiteral("created_at"));
  return version;
}

// An empty schema is written as {}, not null. The time keeps its zone rule: UTC text ends in "Z",
// local text has no suffix.
QJsonObject DatasetVersion::toJson() const {
  return {
      {QStringLiteral("id"), id},
      {QStringLiteral("row_count"), rowCount},
      {QStringLiteral("column_count"), columnCount},
      {QStringLiteral("version"), version},
      {QStringLiteral("schema"), QJsonObject::fromVariantMap(schema)},
      {QStringLiteral("created_at"), createdAt.toString(Qt::ISODateWithMs)},
  };
}

Dataset Dataset::fromJson(const QJsonObject& json) {
  Dataset dataset;
  dataset.id = JsonField::requiredText(json, QStringLiteral("id"));
  dataset.name = JsonField::requiredText(json, QStringLiteral("name"));
  dataset.sourceType = JsonField::requiredText(json, QStringLiteral("source_type"));
  for (const QJsonValue& item : JsonField::list(json, QStringLiteral("versions"))) {
    dataset.versions.append(DatasetVersion::fromJson(JsonField::requiredObject(item, QStringLiteral("version"))));
  }
  dataset.createdAt = requiredDateTimeInDataset(json, QStringLiteral("created_at"));
  return dataset;
}

// The versions are decoded before they are dropped, so a malformed version still fails a row that
// would not have shown it.
Dataset Dataset::listed(const QJsonObject& json) {
  Dataset dataset = fromJson(json);
  dataset.versions = {};
  return dataset;
}
