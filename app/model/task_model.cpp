/*
 * Decodes one to-do task, checking each value's JSON type before converting it. Dates pass through
 * one parser, with a wrapper that lets the optional ones be left out.
 */
#include "task_model.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/formatters.h"

namespace {

QDateTime dateTime(const QJsonValue& value, const QString& key) {
  if (!value.isString()) JsonField::unexpected(key);
  const std::optional<QDateTime> parsed = Utils::parseIsoDateTime(value.toString());
  if (!parsed) JsonField::unexpected(key);
  // Dereferencing is valid only because unexpected() does not return when parsing gave nothing.
  return *parsed;
}

std::optional<QDateTime> dateTimeOrNone(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  // Only missing or null counts as no date; an empty text goes on to the parser.
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  return dateTime(value, key);
}

}  // namespace

TaskModel TaskModel::fromJson(const QJsonObject& json) {
  TaskModel task;
  task.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  task.title = JsonField::requiredText(json, QStringLiteral("title"));
  task.description = JsonField::textOrNone(json, QStringLiteral("description"));
  task.dueAt = dateTimeOrNone(json, QStringLiteral("due_at"));
  task.reminderAt = dateTimeOrNone(json, QStringLiteral("reminder_at"));
  const QJsonValue completed = json.value(QStringLiteral("is_completed"));
  // toBool() would turn a 1 or "true" into false, showing a finished task as open.
  if (!completed.isBool()) JsonField::unexpected(QStringLiteral("is_completed"));
  task.isCompleted = completed.toBool();
  (void)dateTime(json.value(QStringLiteral("created_at")), QStringLiteral("created_at"));
  return task;
}
