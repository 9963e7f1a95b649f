#pragma once

#include "controller/apps/images/image_category_list_model.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/text_field_controller.h"
#include "model/image_category_model.h"
#include "model/new_project_model.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

/// The image categories page and its create/edit dialog: the table, the
/// project choices (a side load), the dialog's form and the save and delete
/// flows of the record kit. A deletion reloads the list.
class ImageCategoryController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows, in the gateway's order (see ImageCategoryListModel).
  Q_PROPERTY(RecordListModelBase* categories READ categoryRows CONSTANT)
  /// The dialog's project choices: {"text": name, "value": id}.
  Q_PROPERTY(QVariantList projectChoices READ projectChoices NOTIFY updated)
  /// True while the project choices load.
  Q_PROPERTY(bool projectsLoading READ projectsLoading NOTIFY updated)
  /// The project choices' newest load failed: its message; empty otherwise.
  Q_PROPERTY(QString projectsFailureText READ projectsFailureText NOTIFY updated)
  /// The id of the project chosen in the dialog; undefined while none is.
  Q_PROPERTY(QVariant selectedProject READ selectedProjectValue NOTIFY updated)
  /// The dialog's form: the fields "name" and "project".
  Q_PROPERTY(RecordForm* form READ form CONSTANT)

 public:
  Q_INVOKABLE explicit ImageCategoryController(QObject* parent = nullptr);

  [[nodiscard]] ImageCategoryListModel* categories() const { return m_categories; }
  [[nodiscard]] RecordListModelBase* categoryRows() const { return m_categories; }
  [[nodiscard]] const QList<NewProjectModel>& projects() const { return m_projects; }
  [[nodiscard]] QVariantList projectChoices() const;
  [[nodiscard]] const std::optional<QString>& selectedProject() const { return m_selectedProject; }
  [[nodiscard]] QVariant selectedProjectValue() const;
  [[nodiscard]] bool projectsLoading() const { return m_projectLoad.loading(); }
  [[nodiscard]] const QString& projectsFailureText() const { return m_projectLoad.failureText(); }
  [[nodiscard]] RecordListModelBase* records() const override { return m_categories; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] const std::optional<ImageCategoryModel>& editingCategory() const { return m_editingCategory; }

  /// Sets up the dialog's form and starts loading the categories.
  void onInit() override;

  /// Loads the categories (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchCategories() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchCategoriesAsync();
  /// Loads the dialog's project choices.
  Q_INVOKABLE void fetchProjects();
  [[nodiscard]] QCoro::Task<> fetchProjectsAsync();

  /// The dialog's project choice; an empty id chooses none.
  Q_INVOKABLE void setSelectedProject(const QString& projectId);

  /// The create button: an empty form with no project.
  void prepareCreate() override;
  /// The dialog edits this category: its name and project fill the form.
  void startEdit(const ImageCategoryModel& category);
  /// An edit button: startEdit for the listed category with this id; false
  /// when the list holds no such category.
  bool prepareEdit(const QString& categoryId) override;

  /// Validates and saves the dialog (see RecordForm::save; a project must be
  /// chosen); the list is reloaded before the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Asks first, then deletes the category and reloads the list before the
  /// green message.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

  /// The refresh button: the project choices and the categories again.
  void refresh() override;

 protected:
  QCoro::Task<> loadList() override { return fetchCategoriesAsync(); }

 private:
  void chooseProject(std::optional<QString> projectId);

  ImageCategoryListModel* m_categories;
  RecordForm* m_form;
  TextFieldController* m_nameController;
  QList<NewProjectModel> m_projects;
  SideLoad m_projectLoad;
  std::optional<ImageCategoryModel> m_editingCategory;
  std::optional<QString> m_selectedProject;
};
