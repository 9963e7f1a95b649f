/*
 * Copies a processor's four texts between its JSON object and its record.
 */
#include "processor_model.h"

#include "helpers/services/json_decoder.h"

ProcessorModel ProcessorModel::fromJson(const QJsonObject& json) {
  ProcessorModel processor;
  // Read before the id, so an object lacking both fails on its name.
  processor.name = JsonField::requiredText(json, QStringLiteral("name"));
  processor.baseUrl = JsonField::text(json, QStringLiteral("base_url"));
  processor.id = JsonField::requiredText(json, QStringLiteral("id"));
  processor.createdAt = JsonField::text(json, QStringLiteral("created_at"));
  return processor;
}

QJsonObject ProcessorModel::toJson() const {
  // An empty baseUrl or createdAt is written as an empty text, neither left out nor null.
  return {
      {QStringLiteral("created_at"), createdAt},
      {QStringLiteral("name"), name},
      {QStringLiteral("id"), id},
      {QStringLiteral("base_url"), baseUrl},
  };
}
