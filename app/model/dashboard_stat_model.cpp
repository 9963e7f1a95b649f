/*
 * Maps the account statistics between the gateway's snake_case JSON and the struct. Decoding fills
 * a local record key by key, so when a read throws, the caller gets no half-filled one.
 */
#include "dashboard_stat_model.h"

#include "helpers/services/json_decoder.h"

DashboardStatModel DashboardStatModel::fromJson(const QJsonObject& json) {
  DashboardStatModel model;
  model.projects = JsonField::requiredInteger(json, QStringLiteral("projects"));
  model.imageCategories = JsonField::requiredInteger(json, QStringLiteral("image_categories"));
  model.taskApplications = JsonField::requiredInteger(json, QStringLiteral("task_applications"));
  model.images = JsonField::requiredInteger(json, QStringLiteral("images"));
  model.models = JsonField::requiredInteger(json, QStringLiteral("models"));
  model.predictions = JsonField::requiredInteger(json, QStringLiteral("predictions"));
  model.donateUrl = JsonField::text(json, QStringLiteral("donate_url"));
  model.subscribeLink = JsonField::text(json, QStringLiteral("subscribe_link"));
  model.credits = JsonField::integer(json, QStringLiteral("credits"));
  model.freeCredits = JsonField::integer(json, QStringLiteral("free_credits"));
  // Taken as sent rather than summed from the two values above, so the three can disagree.
  model.totalCredits = JsonField::integer(json, QStringLiteral("total_credits"));
  return model;
}

// Writes the same eleven keys that fromJson reads, so the result can be decoded again. Absence is
// not kept: "credits" missing from an answer is written back as 0, and a missing link as an empty
// text.
QJsonObject DashboardStatModel::toJson() const {
  return {
      {QStringLiteral("projects"), projects},
      {QStringLiteral("image_categories"), imageCategories},
      {QStringLiteral("models"), models},
      {QStringLiteral("donate_url"), donateUrl},
      {QStringLiteral("subscribe_link"), subscribeLink},
      {QStringLiteral("predictions"), predictions},
      {QStringLiteral("task_applications"), taskApplications},
      {QStringLiteral("images"), images},
      {QStringLiteral("credits"), credits},
      {QStringLiteral("free_credits"), freeCredits},
      {QStringLiteral("total_credits"), totalCredits},
  };
}
