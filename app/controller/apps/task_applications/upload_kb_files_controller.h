#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/side_load.h"
#include "controller/reactive_controller.h"
#include "model/new_project_model.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

/// The knowledge-base upload dialog of a task application: the project that
/// receives the documents, the documents picked, and the upload, after which
/// the application's prediction page opens over the dialog.
class UploadKbFilesController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  /// The projects offered: [{text: name, value: id}].
  Q_PROPERTY(QVariantList projectChoices READ projectChoices NOTIFY updated)
  /// The chosen project's id; empty while none.
  Q_PROPERTY(QString selectedProjectId READ selectedProjectId NOTIFY updated)
  /// The picked documents' names, in the picked order.
  Q_PROPERTY(QStringList documentNames READ documentNames NOTIFY updated)
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The dialog's error line.
  Q_PROPERTY(QString failureText READ failureText NOTIFY updated)

 public:
  Q_INVOKABLE explicit UploadKbFilesController(QObject* parent = nullptr);

  [[nodiscard]] const QList<NewProjectModel>& projects() const { return m_projects; }
  [[nodiscard]] QVariantList projectChoices() const;
  [[nodiscard]] const std::optional<NewProjectModel>& selectedProject() const { return m_selectedProject; }
  [[nodiscard]] QString selectedProjectId() const { return m_selectedProject ? m_selectedProject->id : QString(); }
  [[nodiscard]] const PickedFiles& documents() const { return m_documents; }
  [[nodiscard]] QStringList documentNames() const;
  [[nodiscard]] bool submitting() const { return m_uploading.busy(); }
  [[nodiscard]] const QString& failureText() const { return m_failureText; }

  /// The dialog opens: no project or document is chosen, the error line is
  /// empty, and the projects load.
  Q_INVOKABLE void opened();
  /// The dialog closed (by its buttons, a page opened over it, any road):
  /// the project, the documents and the error line are forgotten.
  Q_INVOKABLE void closed();
  Q_INVOKABLE void fetchProjects();
  [[nodiscard]] QCoro::Task<> fetchProjectsAsync();
  /// Chooses the project by id among those offered.
  Q_INVOKABLE void setSelectedProject(const QString& projectId);

  /// Picks documents of any type; a pick replaces the earlier one, a
  /// cancelled pick changes nothing.
  Q_INVOKABLE void updateRetrainFileInput();
  [[nodiscard]] QCoro::Task<> updateRetrainFileInputAsync();
  /// Drops the document at the index (nothing for an index out of range).
  Q_INVOKABLE void removeFile(int index);

  /// Uploads the documents into the chosen project, then opens the route
  /// over the dialog. Ignored while an upload runs.
  void submitRetrain(const QString& route);
  [[nodiscard]] QCoro::Task<> submitRetrainAsync(QString route);
  /// submitRetrain with the application's prediction page.
  Q_INVOKABLE void submitFor(qint64 applicationId);

 private:
  QList<NewProjectModel> m_projects;
  std::optional<NewProjectModel> m_selectedProject;
  PickedFiles m_documents;
  QString m_failureText;
  BusyCounter m_uploading;
  BusyCounter m_projectWork;
  SideLoad m_projectLoad;
};
