#pragma once

#include "model/new_project_model.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>

/// The projects table's rows, in the gateway's order.
class ProjectListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Read from ProjectController.projects")

  /// Number of rows.
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,  ///< the gateway's id (text)
    NameRole,                   ///< the project's name
    DescriptionRole,            ///< its description, empty when none
    CreatedAtRole,              ///< the creation time as the gateway sent it
    CreatedAtTextRole,          ///< the creation time for reading ("-" when none)
  };
  Q_ENUM(Role)

  explicit ProjectListModel(QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

  [[nodiscard]] int count() const { return static_cast<int>(m_projects.size()); }
  [[nodiscard]] const QList<NewProjectModel>& projects() const { return m_projects; }
  /// The project with this id, or none.
  [[nodiscard]] std::optional<NewProjectModel> find(const QString& id) const;
  /// Replaces every row.
  void setProjects(QList<NewProjectModel> projects);

 signals:
  void countChanged();

 private:
  QList<NewProjectModel> m_projects;
};
