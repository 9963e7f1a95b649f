/*
 * Runs a page that lists projects and edits them through a form of name and description.
 * m_editingProject decides what a submission does: empty means add, set means update that project.
 * The prepare methods set this state together with the form's texts, and submitAsync() and
 * deleteRecordAsync() hand their steps to the record kit as callbacks. Both of those flows read
 * the list again through fetchDataAsync().
 */
#include "project_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/utils/async.h"

#include <QJsonObject>

#include <memory>

namespace {

const QString kProjectName = QStringLiteral("name");
const QString kProjectDescription = QStringLiteral("description");

}  // namespace

// Both text fields are made through m_form, so the header must keep declaring m_form before them:
// members are initialized in the order of their declaration.
ProjectController::ProjectController(QObject* parent)
    : RecordController(parent),
      m_projects(new ProjectListModel(this)),
      m_form(new RecordForm(this)),
      m_nameController(m_form->addTextField(kProjectName, QStringLiteral("name"), true,
                                            {std::make_shared<MyNameValidator>(3, 100)})),
      // Not checked here; a message of the gateway's shows under it.
      m_descriptionController(m_form->addTextField(kProjectDescription, QStringLiteral("description"), false)) {
  watchRows(m_projects);
}

void ProjectController::onInit() {
  RecordController::onInit();
  fetchData();
}

QCoro::Task<> ProjectController::fetchDataAsync() {
  co_await runLoad(
      ProjectService::fetchProjects(),
      [this](QList<NewProjectModel> projects) { m_projects->setProjects(std::move(projects)); },
      translated("failed_to_fetch_projects"));
}

// Sets the fields and the edited record but announces nothing; prepareEdit() calls update() once
// all is in place.
void ProjectController::startEditProject(const NewProjectModel& project) {
  m_editingProject = project;
  m_nameController->setText(project.name);
  m_descriptionController->setText(project.description);
}

void ProjectController::prepareCreate() {
  m_form->startCreate();
  m_editingProject.reset();
  m_nameController->clear();
  m_descriptionController->clear();
  update();
}

bool ProjectController::prepareEdit(const QString& projectId) {
  const std::optional<NewProjectModel> project = m_projects->find(projectId);
  if (!project) return false;
  // The form is opened first and filled afterwards, since opening it empties the fields.
  m_form->startEdit();
  startEditProject(*project);
  update();
  return true;
}

QCoro::Task<bool> ProjectController::submitAsync() {
  // A copy, so the send callback keeps its target even if another project is picked for editing
  // meanwhile.
  const std::optional<NewProjectModel> editing = m_editingProject;
  RecordSave save;
  save.send = [this, editing]() {
    // Blanks at the ends are dropped: " Atlas " is sent as "Atlas", and a description of blanks
    // only as an empty text.
    const QJsonObject body{{kProjectName, m_nameController->text().trimmed()},
                           {kProjectDescription, m_descriptionController->text().trimmed()}};
    return editing ? ProjectService::updateProject(editing->id, body) : ProjectService::addProject(body);
  };
  save.successText = translated(editing ? "project_updated_successfully" : "project_added_successfully");
  save.fields = {kProjectName, kProjectDescription};
  // Forgetting the project matters as much as clearing the texts: left set, it would turn the next
  // submission into an update.
  save.saved = [this] {
    m_nameController->clear();
    m_descriptionController->clear();
    m_editingProject.reset();
  };
  save.reload = [this] { return fetchDataAsync(); };
  return m_form->save(std::move(save));
}

QCoro::Task<bool> ProjectController::deleteRecordAsync(QString projectId) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_project");
  deletion.send = [projectId] { return ProjectService::deleteProject(projectId); };
  deletion.successText = translated("project_deleted_successfully");
  deletion.failure = translated("failed_to_delete_project");
  // The rows are fetched again after a deletion instead of one being removed in place.
  deletion.reload = [this] { return fetchDataAsync(); };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}
