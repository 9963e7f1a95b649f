#pragma once

#include "controller/kit/record_list_model.h"
#include "model/new_project_model.h"

/// The projects table's rows, in the gateway's order: the record's fields
/// ("recordId" for its id) and "createdAtText", the creation time for reading
/// ("-" when none).
class ProjectListModel : public RecordListModel<NewProjectModel> {
 public:
  /// The roles, in the record's field order.
  enum Role {
    NameRole = Qt::UserRole + 1,  ///< the project's name
    DescriptionRole,              ///< its description, empty when none
    IdRole,                       ///< the gateway's id (text)
    CreatedAtRole,                ///< the creation time as the gateway sent it
    CreatedAtTextRole,            ///< the creation time for reading ("-" when none)
  };

  explicit ProjectListModel(QObject* parent = nullptr);

  [[nodiscard]] const QList<NewProjectModel>& projects() const { return records(); }
  /// The project with this id, or none.
  [[nodiscard]] std::optional<NewProjectModel> find(const QString& id) const;
  /// Replaces every row.
  void setProjects(QList<NewProjectModel> projects) { setRecords(std::move(projects)); }
};
