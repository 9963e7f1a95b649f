/*
 * Adds a readable creation time to the project rows and finds a project by its id, returning
 * nothing when no row matches.
 */
#include "project_list_model.h"

#include "helpers/utils/formatters.h"

ProjectListModel::ProjectListModel(QObject* parent) : RecordListModel<NewProjectModel>(parent) {
  addRole("createdAtText", [](const NewProjectModel& project) { return Utils::formatDjangoDateTime(project.createdAt); });
}

std::optional<NewProjectModel> ProjectListModel::find(const QString& id) const {
  return findIf([&id](const NewProjectModel& project) { return project.id == id; });
}
