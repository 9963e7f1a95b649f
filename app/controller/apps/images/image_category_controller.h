#pragma once

#include "controller/apps/images/image_category_list_model.h"
#include "controller/kit/busy_scope.h"
#include "controller/kit/list_controller.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "model/image_category_model.h"
#include "model/new_project_model.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

/// The image categories page and its create/edit dialog: the table, the
/// project choices, the dialog's form and the save and delete flows. Failures
/// show in red snack bars or on the dialog's error line and under its fields;
/// successes in green once the gateway has answered.
class ImageCategoryController : public ListController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows, in the gateway's order (see ImageCategoryListModel).
  Q_PROPERTY(RecordListModelBase* categories READ categoryRows CONSTANT)
  /// The dialog's project choices: {"text": name, "value": id}.
  Q_PROPERTY(QVariantList projectChoices READ projectChoices NOTIFY updated)
  /// The id of the project chosen in the dialog; undefined while none is.
  Q_PROPERTY(QVariant selectedProject READ selectedProjectValue NOTIFY updated)
  /// True while the dialog's save runs.
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The dialog's error line; empty when there is nothing to say.
  Q_PROPERTY(QString errorText READ errorText NOTIFY updated)
  /// The dialog's form: the fields "name" and "project".
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The text of the name field.
  Q_PROPERTY(TextFieldController* nameController READ nameController CONSTANT)
  /// True when the dialog edits a category, false when it creates one.
  Q_PROPERTY(bool editing READ editing NOTIFY updated)

 public:
  Q_INVOKABLE explicit ImageCategoryController(QObject* parent = nullptr);

  [[nodiscard]] ImageCategoryListModel* categories() const { return m_categories; }
  [[nodiscard]] RecordListModelBase* categoryRows() const { return m_categories; }
  [[nodiscard]] const QList<NewProjectModel>& projects() const { return m_projects; }
  [[nodiscard]] QVariantList projectChoices() const;
  [[nodiscard]] const std::optional<QString>& selectedProject() const { return m_selectedProject; }
  [[nodiscard]] QVariant selectedProjectValue() const;
  [[nodiscard]] bool submitting() const { return m_submitting.busy(); }
  [[nodiscard]] const QString& errorText() const { return m_errorText; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] bool editing() const { return m_editingCategory.has_value(); }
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

  /// The create button: an empty form with no project and no error line.
  Q_INVOKABLE void prepareCreate();
  /// The dialog edits this category: its name and project fill the form; the
  /// error line stays as it was.
  void startEdit(const ImageCategoryModel& category);
  /// An edit button: startEdit for the listed category with this id; false
  /// when the list holds no such category.
  Q_INVOKABLE bool prepareEdit(const QString& categoryId);

  /// Validates and saves the dialog; ignored while a save runs. On success
  /// the list is reloaded before closeDialogRequested is emitted.
  Q_INVOKABLE void submitCategory();
  [[nodiscard]] QCoro::Task<> submitCategoryAsync();

  /// Asks first, then deletes the category and reloads the list before the
  /// green message.
  Q_INVOKABLE void deleteCategory(const QString& categoryId);
  [[nodiscard]] QCoro::Task<> deleteCategoryAsync(QString categoryId);

 signals:
  /// A save succeeded and the list has been reloaded: the dialog closes.
  void closeDialogRequested();

 protected:
  QCoro::Task<> loadList() override { return fetchCategoriesAsync(); }

 private:
  void chooseProject(std::optional<QString> projectId);

  ImageCategoryListModel* m_categories;
  MyFormValidator* m_validator;
  TextFieldController* m_nameController;
  QList<NewProjectModel> m_projects;
  SideLoad m_projectLoad;
  std::optional<ImageCategoryModel> m_editingCategory;
  std::optional<QString> m_selectedProject;
  QString m_errorText;
  BusyCounter m_submitting;
};
