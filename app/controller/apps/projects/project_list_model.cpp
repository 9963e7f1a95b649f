#include "project_list_model.h"

#include "helpers/utils/formatters.h"

ProjectListModel::ProjectListModel(QObject* parent) : QAbstractListModel(parent) {}

int ProjectListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_projects.size());
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const NewProjectModel& project = m_projects.at(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case NameRole:
      return project.name;
    case IdRole:
      return project.id;
    case DescriptionRole:
      return project.description;
    case CreatedAtRole:
      return project.createdAt;
    case CreatedAtTextRole:
      return Utils::formatDjangoDateTime(project.createdAt);
    default:
      return {};
  }
}

QHash<int, QByteArray> ProjectListModel::roleNames() const {
  return {
      {IdRole, "projectId"},
      {NameRole, "name"},
      {DescriptionRole, "description"},
      {CreatedAtRole, "createdAt"},
      {CreatedAtTextRole, "createdAtText"},
  };
}

std::optional<NewProjectModel> ProjectListModel::find(const QString& id) const {
  for (const NewProjectModel& project : m_projects) {
    if (project.id == id) return project;
  }
  return std::nullopt;
}

void ProjectListModel::setProjects(QList<NewProjectModel> projects) {
  const int before = count();
  beginResetModel();
  m_projects = std::move(projects);
  endResetModel();
  if (count() != before) emit countChanged();
}
