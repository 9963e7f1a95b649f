/*
 * Collects a project and a set of documents, uploads them together, and on success navigates to a
 * route the caller gives. The project comes from a list loaded by fetchProjects and the documents
 * from the file picker; both stay in members until submitRetrainAsync sends them. Picking and
 * uploading report trouble through the shared m_failureText. Call opened before each use, so that
 * choices from the last one are gone.
 */
#include "upload_kb_files_controller.h"

#include "controller/apps/task_applications/task_application_controller.h"
#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/services/task_application_service.h"
#include "helpers/utils/async.h"
#include "route/navigation_service.h"

#include <QPointer>

namespace {

QString uploadKbPhrase(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

}  // namespace

UploadKbFilesController::UploadKbFilesController(QObject* parent) : ReactiveController(parent) {}

void UploadKbFilesController::opened() {
  // Resets first, so a project, documents or message left from an earlier use cannot show up or be
  // sent again.
  closed();
  fetchProjects();
}

void UploadKbFilesController::closed() {
  // m_projects is kept, so the old choices remain available until a new load replaces them.
  m_selectedProject.reset();
  m_documents.clear();
  m_failureText.clear();
  update();
}

void UploadKbFilesController::fetchProjects() { fireAndForget(fetchProjectsAsync()); }

QCoro::Task<> UploadKbFilesController::fetchProjectsAsync() {
  co_await m_projectLoad.run(
      this, m_projectWork, ProjectService::fetchProjects(),
      [this](QList<NewProjectModel> projects) {
        m_projects = std::move(projects);
        update();
      },
      uploadKbPhrase("failed_to_fetch_projects"));
}

QVariantList UploadKbFilesController::projectChoices() const {
  QVariantList choices;
  for (const NewProjectModel& project : m_projects) {
    choices.append(QVariantMap{{QStringLiteral("text"), project.name}, {QStringLiteral("value"), project.id}});
  }
  return choices;
}

// Only an id found in m_projects changes the choice; an unknown one leaves the earlier project
// selected.
void UploadKbFilesController::setSelectedProject(const QString& projectId) {
  for (const NewProjectModel& project : std::as_const(m_projects)) {
    if (project.id == projectId) {
      m_selectedProject = project;
      update();
      return;
    }
  }
}

QStringList UploadKbFilesController::documentNames() const {
  QStringList names;
  for (const PickedFile& file : m_documents) names.append(file.uploadName());
  return names;
}

void UploadKbFilesController::updateRetrainFileInput() { fireAndForget(updateRetrainFileInputAsync()); }

QCoro::Task<> UploadKbFilesController::updateRetrainFileInputAsync() {
  QPointer<UploadKbFilesController> guard(this);
  FilePickOptions options;
  options.multiple = true;
  QString failure;
  try {
    const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
    // The controller may be destroyed while the picker is open, so guard is tested before any
    // member is touched. A cancelled pick keeps the current documents.
    if (!guard || !files) co_return;
    PickedFiles picked;
    for (const PickedFile& file : *files) {
      if (!file.path.isEmpty()) picked.append(file);
    }
    if (picked.isEmpty()) co_return;
    // A new pick replaces the earlier documents instead of adding to them.
    m_documents = picked;
    update();
    co_return;
  } catch (const std::exception& error) {
    failure = FailureWords(uploadKbPhrase("failed_to_pick_files")).text(error);
  }
  if (!guard) co_return;
  m_failureText = failure;
  update();
}

void UploadKbFilesController::removeFile(int index) {
  // With three documents, indexes 0 to 2 are accepted; -1 and 3 change nothing.
  if (index < 0 || index >= m_documents.size()) return;
  m_documents.removeAt(index);
  update();
}

void UploadKbFilesController::submitFor(qint64 applicationId) {
  submitRetrain(TaskApplicationController::predictionRoute(applicationId));
}

void UploadKbFilesController::submitRetrain(const QString& route) { fireAndForget(submitRetrainAsync(route)); }

// The route is taken by value because the coroutine outlives the caller's string while the upload
// is awaited.
QCoro::Task<> UploadKbFilesController::submitRetrainAsync(QString route) {
  // Tested before the other checks, so a second submit during an upload leaves the message alone.
  if (m_uploading.busy()) co_return;
  if (!m_selectedProject) {
    m_failureText = uploadKbPhrase("please_select_project");
    update();
    co_return;
  }
  if (m_documents.isEmpty()) {
    m_failureText = uploadKbPhrase("please_select_at_least_one_document");
    update();
    co_return;
  }
  QPointer<UploadKbFilesController> guard(this);
  BusyScope uploading(this, m_uploading);
  m_failureText.clear();
  QString failure;
  try {
    const Utils::ResultMap result = co_await TaskApplicationService::uploadKbFiles(m_documents, m_selectedProject->id);
    if (!guard) co_return;
    if (result.success) {
      NavigationService::instance()->toNamed(route);
      // The selection stays after a success; closed or the next opened clears it.
      co_return;
    }
    // A refusal field by field reads as every field with all its messages.
    failure = uploadKbPhrase("retraining_failed") + QStringLiteral(": ") +
              (result.error.isEmpty() ? result.fieldsText() : refusalText(result.error));
  } catch (const std::exception& error) {
    failure = FailureWords(uploadKbPhrase("retraining_failed")).text(error);
  }
  if (!guard) co_return;
  m_failureText = failure;
}
