#pragma once

#include "model/new_project_model.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

/// The projects as the choices of a project drop-down: {"text": name,
/// "value": id}, in the gateway's order.
[[nodiscard]] inline QVariantList projectChoices(const QList<NewProjectModel>& projects) {
  QVariantList choices;
  choices.reserve(projects.size());
  for (const NewProjectModel& project : projects) {
    choices.append(QVariantMap{{QStringLiteral("text"), project.name}, {QStringLiteral("value"), project.id}});
  }
  return choices;
}
