#pragma once

#include "controller/apps/projects/project_list_model.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "helpers/forms/text_field_controller.h"
#include "model/new_project_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// The projects page and its create/edit dialog: the list, the dialog's form
/// ("name", validated, and "description") and the save and delete flows of
/// the record kit. A deletion reloads the list.
class ProjectController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows, in the gateway's order (see ProjectListModel).
  Q_PROPERTY(RecordListModelBase* projects READ projectRows CONSTANT)
  /// The dialog's form.
  Q_PROPERTY(RecordForm* form READ form CONSTANT)
  /// The text of the description box.
  Q_PROPERTY(TextFieldController* descriptionController READ descriptionController CONSTANT)

 public:
  Q_INVOKABLE explicit ProjectController(QObject* parent = nullptr);

  [[nodiscard]] ProjectListModel* projects() const { return m_projects; }
  [[nodiscard]] RecordListModelBase* projectRows() const { return m_projects; }
  [[nodiscard]] RecordListModelBase* records() const override { return m_projects; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] TextFieldController* descriptionController() const { return m_descriptionController; }
  [[nodiscard]] const std::optional<NewProjectModel>& editingProject() const { return m_editingProject; }

  /// Sets up the dialog's form and starts loading the list.
  void onInit() override;

  /// Loads the list (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchData() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDataAsync();

  /// The dialog edits this project: its name and description fill the form.
  void startEditProject(const NewProjectModel& project);
  /// The create button: an empty form for a new project.
  void prepareCreate() override;
  /// An edit button: the form filled from the listed project with this id;
  /// false when the list holds no such project.
  bool prepareEdit(const QString& projectId) override;

  /// Validates and saves the dialog (see RecordForm::save); the list is
  /// reloaded before the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Asks first, then deletes the project and reloads the list.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString projectId) override;

 protected:
  QCoro::Task<> loadList() override { return fetchDataAsync(); }

 private:
  ProjectListModel* m_projects;
  RecordForm* m_form;
  TextFieldController* m_nameController;
  TextFieldController* m_descriptionController;
  std::optional<NewProjectModel> m_editingProject;
};
