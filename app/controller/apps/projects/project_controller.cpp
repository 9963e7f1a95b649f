#include "project_controller.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"

#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {

const QString kProjectName = QStringLiteral("name");
const QString kDescription = QStringLiteral("description");

}  // namespace

ProjectController::ProjectController(QObject* parent)
    : ListController(parent),
      m_projects(new ProjectListModel(this)),
      m_validator(new MyFormValidator(this)),
      m_nameController(new TextFieldController(this)),
      m_descriptionController(new TextFieldController(this)) {}

void ProjectController::onInit() {
  ListController::onInit();
  MyFormFieldOptions name;
  name.required = true;
  name.label = QStringLiteral("Name");
  name.validators = {std::make_shared<MyNameValidator>(3, 100)};
  name.controller = m_nameController;
  m_validator->addField(kProjectName, name);
  fetchData();
}

QCoro::Task<> ProjectController::fetchDataAsync() {
  co_await runLoad(
      ProjectService::fetchProjects(),
      [this](QList<NewProjectModel> projects) { m_projects->setProjects(std::move(projects)); },
      translated("failed_to_fetch_projects"));
}

void ProjectController::resetFormMessages() {
  // Messages from an earlier opening of the dialog do not carry over.
  m_validator->resetForm();
  m_errorText.clear();
  m_descriptionError.clear();
}

void ProjectController::startEditProject(const NewProjectModel& project) {
  m_editingProject = project;
  m_nameController->setText(project.name);
  m_descriptionController->setText(project.description);
}

void ProjectController::prepareCreateProject() {
  resetFormMessages();
  m_editingProject.reset();
  m_nameController->clear();
  m_descriptionController->clear();
  update();
}

bool ProjectController::prepareEditProject(const QString& projectId) {
  const std::optional<NewProjectModel> project = m_projects->find(projectId);
  if (!project) return false;
  resetFormMessages();
  startEditProject(*project);
  update();
  return true;
}

void ProjectController::submitProject() { fireAndForget(submitProjectAsync()); }

QCoro::Task<> ProjectController::submitProjectAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<ProjectController> guard(this);

  const QString name = m_validator->getData().value(kProjectName).toString();
  m_errorText.clear();
  m_descriptionError.clear();
  update();
  if (!m_validator->validateForm()) co_return;

  BusyScope submitting(this, m_submitting);
  const bool creating = !m_editingProject.has_value();
  try {
    const QJsonObject body{{kProjectName, name.trimmed()}, {kDescription, m_descriptionController->text().trimmed()}};
    Utils::ResultMap result;
    if (creating) {
      result = co_await ProjectService::addProject(body);
    } else {
      result = co_await ProjectService::updateProject(m_editingProject->id, body);
    }
    if (!guard) co_return;

    if (result.success) {
      const QString message =
          result.successMessage.isEmpty()
              ? translated(creating ? "project_added_successfully" : "project_updated_successfully")
              : result.successMessage;
      Utils::showSnackBar(message, Utils::kSuccessColor);
      m_nameController->clear();
      m_descriptionController->clear();
      m_editingProject.reset();
      co_await fetchDataAsync();
      if (!guard) co_return;
      emit closeDialogRequested();
    } else {
      if (!result.error.isEmpty()) m_errorText = result.error;
      for (const auto& [field, message] : result.errors) {
        if (field == kProjectName) {
          m_validator->showErrorsOnce({{kProjectName, message}});
        } else if (field == kDescription) {
          m_descriptionError = message;
        } else {
          m_errorText += message;
        }
      }
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    m_errorText = translated("an_error_occurred") + QStringLiteral(": ") + exceptionText(error);
  }
}

void ProjectController::deleteProject(const QString& projectId) { fireAndForget(deleteProjectAsync(projectId)); }

QCoro::Task<> ProjectController::deleteProjectAsync(QString projectId) {
  QPointer<ProjectController> guard(this);
  const bool confirmed = co_await Utils::showConfirmDialog(QStringLiteral("Are you sure you want to delete this project?"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, listWork());
  try {
    const Utils::ResultMap result = co_await ProjectService::deleteProject(projectId);
    if (!guard) co_return;
    if (result.success) {
      co_await fetchDataAsync();
      if (!guard) co_return;
      const QString message =
          result.successMessage.isEmpty() ? translated("project_deleted_successfully") : result.successMessage;
      Utils::showSnackBar(message, Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("failed_to_delete_project") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(translated("failed_to_delete_project") + QStringLiteral(": ") + exceptionText(error));
  }
}
