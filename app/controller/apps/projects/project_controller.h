#pragma once

#include "controller/apps/projects/project_list_model.h"
#include "controller/kit/busy_scope.h"
#include "controller/kit/list_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "model/new_project_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// The projects page and its create/edit dialog: the list, the dialog's form
/// and the save and delete flows. Every outcome is shown: failures in red
/// snack bars or on the dialog's error line, successes in green once the
/// gateway has answered.
class ProjectController : public ListController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows, in the gateway's order (see ProjectListModel).
  Q_PROPERTY(RecordListModelBase* projects READ projectRows CONSTANT)
  /// True while the dialog's save runs.
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The dialog's error line; empty when there is nothing to say.
  Q_PROPERTY(QString errorText READ errorText NOTIFY updated)
  /// The gateway's message for the description, shown under its box.
  Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY updated)
  /// The dialog's form: the validated field "name". Its formKey is the
  /// dialog's form item.
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The text of the name field.
  Q_PROPERTY(TextFieldController* nameController READ nameController CONSTANT)
  /// The text of the description box.
  Q_PROPERTY(TextFieldController* descriptionController READ descriptionController CONSTANT)
  /// True when the dialog edits a project, false when it creates one.
  Q_PROPERTY(bool editing READ editing NOTIFY updated)

 public:
  Q_INVOKABLE explicit ProjectController(QObject* parent = nullptr);

  [[nodiscard]] ProjectListModel* projects() const { return m_projects; }
  [[nodiscard]] RecordListModelBase* projectRows() const { return m_projects; }
  [[nodiscard]] bool submitting() const { return m_submitting.busy(); }
  [[nodiscard]] const QString& errorText() const { return m_errorText; }
  [[nodiscard]] const QString& descriptionError() const { return m_descriptionError; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] TextFieldController* descriptionController() const { return m_descriptionController; }
  [[nodiscard]] bool editing() const { return m_editingProject.has_value(); }
  [[nodiscard]] const std::optional<NewProjectModel>& editingProject() const { return m_editingProject; }

  /// Sets up the dialog's form and starts loading the list.
  void onInit() override;

  /// Loads the list (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchData() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDataAsync();

  /// The dialog edits this project: its name and description fill the form.
  void startEditProject(const NewProjectModel& project);
  /// The create button: an empty form for a new project.
  Q_INVOKABLE void prepareCreateProject();
  /// An edit button: the form filled from the listed project with this id;
  /// false when the list holds no such project.
  Q_INVOKABLE bool prepareEditProject(const QString& projectId);

  /// Validates and saves the dialog; ignored while a save runs. On success
  /// the list is reloaded before closeDialogRequested is emitted.
  Q_INVOKABLE void submitProject();
  [[nodiscard]] QCoro::Task<> submitProjectAsync();

  /// Asks first, then deletes the project and reloads the list.
  Q_INVOKABLE void deleteProject(const QString& projectId);
  [[nodiscard]] QCoro::Task<> deleteProjectAsync(QString projectId);

 signals:
  /// A save succeeded and the list has been reloaded: the dialog closes.
  void closeDialogRequested();

 protected:
  QCoro::Task<> loadList() override { return fetchDataAsync(); }

 private:
  void resetFormMessages();

  ProjectListModel* m_projects;
  MyFormValidator* m_validator;
  TextFieldController* m_nameController;
  TextFieldController* m_descriptionController;
  std::optional<NewProjectModel> m_editingProject;
  QString m_errorText;
  QString m_descriptionError;
  BusyCounter m_submitting;
};
