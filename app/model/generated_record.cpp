/*
 * Decodes a generated text whose JSON key names are supplied by the caller, so one record type
 * serves several kinds.
 */
#include "generated_record.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/formatters.h"

GeneratedRecord GeneratedRecord::fromJson(const QJsonObject& json, const GeneratedKeys& keys) {
  GeneratedRecord record;
  record.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  for (const QString& key : keys.inputs) record.inputs.append({key, JsonField::requiredText(json, key)});
  record.text = JsonField::requiredText(json, keys.text);
  const QJsonValue created = json.value(QStringLiteral("created_at"));
  const std::optional<QDateTime> parsed =
      created.isString() ? Utils::parseIsoDateTime(created.toString()) : std::nullopt;
  if (!parsed) throw JsonTypeError(QStringLiteral("Unexpected value for \"created_at\""));
  record.createdAt = *parsed;
  return record;
}

// Only keys.text is used; the input names come from the record, so pass the keys it was decoded
// with.
QList<std::pair<QString, QString>> GeneratedRecord::values(const GeneratedKeys& keys) const {
  QList<std::pair<QString, QString>> out = inputs;
  out.append({keys.text, text});
  return out;
}

QString GeneratedRecord::input(const QString& key) const {
  for (const auto& [name, value] : inputs) {
    if (name == key) return value;
  }
  return {};
}

QString GeneratedRecord::createdOn() const {
  // Local times keep their own day, others move to UTC first: 01:00 at +02:00 on 2024-03-05 gives
  // 2024-03-04.
  const QDateTime day = createdAt.timeSpec() == Qt::LocalTime ? createdAt : createdAt.toUTC();
  return day.date().toString(QStringLiteral("yyyy-MM-dd"));
}
