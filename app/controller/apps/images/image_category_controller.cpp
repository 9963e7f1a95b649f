/*
 * Keeps the category table and the create/edit dialog in step with the service. The dialog is
 * prepared either empty or from a listed row; which of the two is remembered by m_editingCategory,
 * and that alone decides whether a submit adds or updates. Saving and deleting are described as
 * sets of callbacks and handed to the record kit, with a reload of the categories among them. The
 * project list loads separately from the categories.
 */
#include "image_category_controller.h"

#include "controller/apps/images/project_choices.h"
#include "controller/kit/record_delete.h"
#include "helpers/forms/my_validators.h"
#include "helpers/services/image_category_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/utils/async.h"

#include <QJsonObject>

#include <memory>

namespace {

// Both strings serve twice: as field names in the form and as keys of the JSON body, so changing
// one changes the request too.
const QString kImageCategoryName = QStringLiteral("name");
const QString kProject = QStringLiteral("project");


/// The project field's own check: a project must be chosen.
class ProjectChosenRule final : public MyFieldValidatorRule {
 public:
  // No value and an empty string fail alike, which matches chooseProject, where "none" is written
  // to the form as an empty string.
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    if (!value || value->isEmpty()) return translated("please_select_project");
    return std::nullopt;
  }
};

}  // namespace

// m_nameController is made through m_form, so m_form must stay declared before it in the class:
// members are initialised in declaration order.
ImageCategoryController::ImageCategoryController(QObject* parent)
    : RecordController(parent),
      m_categories(new ImageCategoryListModel(this)),
      m_form(new RecordForm(this)),
      m_nameController(m_form->addTextField(kImageCategoryName, QStringLiteral("label_category_name"), true,
                                            {std::make_shared<MyNameValidator>(3, 100)})) {
  watchRows(m_categories);
  // The project has no text controller; chooseProject writes its value into the validator instead.
  m_form->addValueField(kProject, {std::make_shared<ProjectChosenRule>()});
}

// Only the categories load here; the project choices wait for fetchProjects or refresh.
void ImageCategoryController::onInit() {
  RecordController::onInit();
  fetchCategories();
}

QVariantList ImageCategoryController::projectChoices() const { return ::projectChoices(m_projects); }

QVariant ImageCategoryController::selectedProjectValue() const {
  return m_selectedProject ? QVariant(*m_selectedProject) : QVariant();
}

QCoro::Task<> ImageCategoryController::fetchCategoriesAsync() {
  co_await runLoad(
      ImageCategoryService::fetchCategories(),
      [this](QList<ImageCategoryModel> categories) { m_categories->setRecords(std::move(categories)); }, QString());
}

void ImageCategoryController::fetchProjects() { fireAndForget(fetchProjectsAsync(), &lcRecords); }

QCoro::Task<> ImageCategoryController::fetchProjectsAsync() {
  // The page's spinner covers the choices too: the dialog needs them.
  co_await m_projectLoad.run(
      this, ProjectService::fetchProjects(),
      [this](QList<NewProjectModel> projects) { m_projects = std::move(projects); },
      translated("failed_to_fetch_projects"), notices(), &listWork());
}

void ImageCategoryController::refresh() {
  fetchProjects();
  reload();
}

// The one place that sets the chosen project, so that m_selectedProject and the form's value
// cannot drift apart. An empty id becomes none, and none is written to the form as "", which
// ProjectChosenRule rejects.
void ImageCategoryController::chooseProject(std::optional<QString> projectId) {
  if (projectId && projectId->isEmpty()) projectId.reset();
  m_selectedProject = std::move(projectId);
  validator()->setValue(kProject, m_selectedProject.value_or(QString()));
}

void ImageCategoryController::setSelectedProject(const QString& projectId) {
  chooseProject(projectId);
  update();
}

void ImageCategoryController::prepareCreate() {
  m_form->startCreate();
  // With no category remembered, submitAsync adds a new one.
  m_editingCategory.reset();
  chooseProject(std::nullopt);
  m_nameController->clear();
  update();
}

// Fills the fields but does not switch the form to editing; prepareEdit does that first.
void ImageCategoryController::startEdit(const ImageCategoryModel& category) {
  m_editingCategory = category;
  m_nameController->setText(category.name);
  chooseProject(category.projectId);
  update();
}

bool ImageCategoryController::prepareEdit(const QString& categoryId) {
  const std::optional<ImageCategoryModel> category = m_categories->find(categoryId);
  // The lookup comes before any change, so an unknown id leaves the dialog as it was.
  if (!category) return false;
  m_form->startEdit();
  startEdit(*category);
  return true;
}

QCoro::Task<bool> ImageCategoryController::submitAsync() {
  // Copied and captured by value: this is a plain function that returns the form's task, so its
  // locals are gone while the save runs. The copy is also independent of m_editingCategory, which
  // the saved callback resets.
  const std::optional<ImageCategoryModel> editing = m_editingCategory;
  RecordSave save;
  // The send callback dereferences m_selectedProject, so it relies on this check having passed.
  save.check = [this] { return m_selectedProject.has_value(); };
  save.send = [this, editing]() {
    // The name and project are read when the callback runs, not when submitAsync is called.
    const QJsonObject body{{kImageCategoryName, m_nameController->text().trimmed()}, {kProject, *m_selectedProject}};
    return editing ? ImageCategoryService::updateCategory(editing->id, body) : ImageCategoryService::addCategory(body);
  };
  save.successText = translated(editing ? "category_updated" : "category_added");
  save.fields = {kImageCategoryName, kProject};
  save.saved = [this] {
    m_nameController->clear();
    chooseProject(std::nullopt);
    m_editingCategory.reset();
  };
  save.reload = [this] { return fetchCategoriesAsync(); };
  return m_form->save(std::move(save));
}

QCoro::Task<bool> ImageCategoryController::deleteRecordAsync(QString categoryId) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_category");
  // The id is captured by value because this function returns before the deletion's task has
  // finished.
  deletion.send = [categoryId] { return ImageCategoryService::deleteCategory(categoryId); };
  deletion.successText = translated("category_deleted");
  deletion.failure = translated("failed_to_delete_category");
  deletion.reload = [this] { return fetchCategoriesAsync(); };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}
