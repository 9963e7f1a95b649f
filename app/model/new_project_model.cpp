/*
 * Converts one gateway project between JSON and NewProjectModel. A description or creation date
 * absent on reading becomes an empty text and is written back as one, not as null.
 */
#include "new_project_model.h"

#include "helpers/services/json_decoder.h"

NewProjectModel NewProjectModel::fromJson(const QJsonObject& json) {
  NewProjectModel project;
  project.name = JsonField::requiredText(json, QStringLiteral("name"));
  project.description = JsonField::text(json, QStringLiteral("description"));
  project.id = JsonField::requiredText(json, QStringLiteral("id"));
  project.createdAt = JsonField::text(json, QStringLiteral("created_at"));
  return project;
}

QJsonObject NewProjectModel::toJson() const {
  return {
      {QStringLiteral("created_at"), createdAt},
      {QStringLiteral("name"), name},
      {QStringLiteral("id"), id},
      {QStringLiteral("description"), description},
  };
}
