/*
 * Turns one category object from the gateway into an ImageCategoryModel and back under the same
 * five keys; when a field reader throws, the half-filled record is never returned.
 */
#include "image_category_model.h"

#include "helpers/services/json_decoder.h"

ImageCategoryModel ImageCategoryModel::fromJson(const QJsonObject& json) {
  ImageCategoryModel category;
  category.id = JsonField::requiredText(json, QStringLiteral("id"));
  category.name = JsonField::requiredText(json, QStringLiteral("name"));
  category.projectId = JsonField::requiredText(json, QStringLiteral("project_id"));
  category.projectName = JsonField::textOrNone(json, QStringLiteral("project_name"));
  category.createdAt = JsonField::requiredText(json, QStringLiteral("created_at"));
  return category;
}

QJsonObject ImageCategoryModel::toJson() const {
  // A missing project name is written as an explicit null, which fromJson reads back as none.
  return {
      {QStringLiteral("id"), id},
      {QStringLiteral("name"), name},
      {QStringLiteral("project_id"), projectId},
      {QStringLiteral("project_name"), projectName ? QJsonValue(*projectName) : QJsonValue(QJsonValue::Null)},
      {QStringLiteral("created_at"), createdAt},
  };
}
