#pragma once

#include "identifier_model.h"
#include "sample_data.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

/// One sample project. Its objects carry "name", "avatar", "project_name",
/// "start_date", "due_date" and "status", which nothing shows: only the
/// number of records is seen.
struct ProjectModel : IdentifierModel {
  Q_GADGET

 public:
  static constexpr const char* assetKey = "assets/data/project_data.json";

  /// The sample projects, read once per run and shared.
  [[nodiscard]] static QCoro::Task<SampleList<ProjectModel>> dummyList();
  [[nodiscard]] static QList<ProjectModel> listFromJSON(const QList<QJsonObject>& list);
  [[nodiscard]] static ProjectModel fromJSON(const QJsonObject& json);
  [[nodiscard]] static QCoro::Task<QString> getData();
};
