#include "image_category_controller.h"

#include "controller/apps/images/project_choices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/forms/my_validators.h"
#include "helpers/services/image_category_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"

#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {

const QString kImageCategoryName = QStringLiteral("name");
const QString kProject = QStringLiteral("project");


/// The project field's own check: a project must be chosen.
class ProjectChosenRule final : public MyFieldValidatorRule {
 public:
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    if (!value || value->isEmpty()) return translated("please_select_project");
    return std::nullopt;
  }
};

}  // namespace

ImageCategoryController::ImageCategoryController(QObject* parent)
    : ListController(parent),
      m_categories(new ImageCategoryListModel(this)),
      m_validator(new MyFormValidator(this)),
      m_nameController(new TextFieldController(this)) {}

void ImageCategoryController::onInit() {
  ListController::onInit();
  MyFormFieldOptions name;
  name.required = true;
  name.label = QStringLiteral("Category Name");
  name.validators = {std::make_shared<MyNameValidator>(3, 100)};
  name.controller = m_nameController;
  m_validator->addField(kImageCategoryName, name);
  MyFormFieldOptions project;
  project.validators = {std::make_shared<ProjectChosenRule>()};
  m_validator->addField(kProject, project);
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

void ImageCategoryController::fetchProjects() { fireAndForget(fetchProjectsAsync()); }

QCoro::Task<> ImageCategoryController::fetchProjectsAsync() {
  co_await m_projectLoad.run(
      this, listWork(), ProjectService::fetchProjects(),
      [this](QList<NewProjectModel> projects) { m_projects = std::move(projects); },
      translated("failed_to_fetch_projects"));
}

void ImageCategoryController::chooseProject(std::optional<QString> projectId) {
  if (projectId && projectId->isEmpty()) projectId.reset();
  m_selectedProject = std::move(projectId);
  m_validator->setValue(kProject, m_selectedProject.value_or(QString()));
}

void ImageCategoryController::setSelectedProject(const QString& projectId) {
  chooseProject(projectId);
  update();
}

void ImageCategoryController::prepareCreate() {
  // Messages from an earlier opening of the dialog do not carry over.
  m_validator->resetForm();
  m_editingCategory.reset();
  chooseProject(std::nullopt);
  m_nameController->clear();
  m_errorText.clear();
  update();
}

void ImageCategoryController::startEdit(const ImageCategoryModel& category) {
  m_editingCategory = category;
  m_nameController->setText(category.name);
  chooseProject(category.projectId);
  update();
}

bool ImageCategoryController::prepareEdit(const QString& categoryId) {
  const std::optional<ImageCategoryModel> category = m_categories->find(categoryId);
  if (!category) return false;
  // The fields' messages go; the error line stays until the next save.
  m_validator->resetForm();
  startEdit(*category);
  return true;
}

void ImageCategoryController::submitCategory() { fireAndForget(submitCategoryAsync()); }

QCoro::Task<> ImageCategoryController::submitCategoryAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<ImageCategoryController> guard(this);

  const QString name = m_nameController->text();
  m_errorText.clear();
  update();
  if (!m_selectedProject) {
    // Every field shows its message, the name's own included; nothing is sent.
    m_validator->showErrorsOnce({{kProject, translated("please_select_project")}});
    co_return;
  }
  if (!m_validator->validateForm()) co_return;

  BusyScope submitting(this, m_submitting);
  const bool creating = !m_editingCategory.has_value();
  try {
    const QJsonObject body{{kImageCategoryName, name.trimmed()}, {kProject, *m_selectedProject}};
    Utils::ResultMap result;
    if (creating) {
      result = co_await ImageCategoryService::addCategory(body);
    } else {
      result = co_await ImageCategoryService::updateCategory(m_editingCategory->id, body);
    }
    if (!guard) co_return;

    if (result.success) {
      Utils::showSnackBar(result.successMessage, Utils::kSuccessColor);
      m_nameController->clear();
      chooseProject(std::nullopt);
      m_editingCategory.reset();
      co_await fetchCategoriesAsync();
      if (!guard) co_return;
      emit closeDialogRequested();
      co_return;
    }
    if (!result.error.isEmpty()) m_errorText = result.error;
    // The messages of the dialog's own fields show under them by one
    // validation; any other field's message joins the error line.
    m_errorText += m_validator->showFieldErrors(result.errors, {kImageCategoryName, kProject});
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(exceptionText(error));
  }
}

void ImageCategoryController::deleteCategory(const QString& categoryId) {
  fireAndForget(deleteCategoryAsync(categoryId));
}

QCoro::Task<> ImageCategoryController::deleteCategoryAsync(QString categoryId) {
  QPointer<ImageCategoryController> guard(this);
  const bool confirmed =
      co_await Utils::showConfirmDialog(translated("are_you_sure_you_want_to_delete_this_category"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, listWork());
  try {
    const Utils::ResultMap result = co_await ImageCategoryService::deleteCategory(categoryId);
    if (!guard) co_return;
    if (result.success) {
      co_await fetchCategoriesAsync();
      if (!guard) co_return;
      Utils::showSnackBar(result.successMessage, Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("failed_to_delete_category") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(exceptionText(error));
  }
}
