/*
 * Collects a project, a zip archive and a URL, and sends them as one upload. Each operation comes
 * as a plain method, which starts the work and returns at once, and an Async coroutine, which can
 * be awaited. The coroutines hold a QPointer to the controller and test it after each co_await
 * before touching a member, because the controller may be destroyed while they are suspended.
 * Loading the projects and uploading share one busy state.
 */
#include "add_zipped_images_controller.h"

#include "controller/apps/images/project_choices.h"
#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"

#include <QPointer>

AddZippedImagesController::AddZippedImagesController(QObject* parent)
    : ReactiveController(parent), m_zipUrlController(new TextFieldController(this)) {}

QString AddZippedImagesController::pickedZipName() const {
  if (!m_pickedZipFile || m_pickedZipFile->isEmpty()) return {};
  return m_pickedZipFile->first().name;
}

// The leading :: selects the free function; without it the name would find this member, which
// takes no argument.
QVariantList AddZippedImagesController::projectChoices() const { return ::projectChoices(m_projects); }

// An invalid QVariant reaches QML as undefined, which keeps "none chosen" apart from an empty id.
QVariant AddZippedImagesController::selectedProjectValue() const {
  return m_selectedProjectId ? QVariant(*m_selectedProjectId) : QVariant();
}

void AddZippedImagesController::fetchProjects() { fireAndForget(fetchProjectsAsync()); }

QCoro::Task<> AddZippedImagesController::fetchProjectsAsync() {
  QPointer<AddZippedImagesController> guard(this);
  // Each load takes a higher ticket. If load 1 answers after load 2 has started, it finds 1 != 2
  // and drops its result or its error.
  const int ticket = ++m_projectTicket;
  BusyScope busy(this, m_loading);
  QString failure;
  try {
    QList<NewProjectModel> projects = co_await ProjectService::fetchProjects();
    // The guard comes first: the ticket is a member and may only be read while the controller
    // lives.
    if (!guard || ticket != m_projectTicket) co_return;
    m_projects = std::move(projects);
    co_return;
  } catch (const std::exception& error) {
    failure = FailureWords(translated("failed_to_fetch_projects"), QStringLiteral(" ")).text(error);
  }
  if (!guard || ticket != m_projectTicket) co_return;
  Utils::showSnackBar(failure);
}

void AddZippedImagesController::setSelectedProjectId(const QString& projectId) {
  if (projectId.isEmpty()) {
    m_selectedProjectId.reset();
  } else {
    m_selectedProjectId = projectId;
  }
  update();
}

void AddZippedImagesController::pickZipFile() { fireAndForget(pickZipFileAsync()); }

QCoro::Task<> AddZippedImagesController::pickZipFileAsync() {
  QPointer<AddZippedImagesController> guard(this);
  FilePickOptions options;
  options.extensions = {QStringLiteral("zip")};
  options.multiple = false;
  try {
    std::optional<PickedFiles> picked = co_await FilePicker::current()->pick(options);
    if (!guard) co_return;
    // An empty pick counts as a cancelled one and leaves the earlier archive in place.
    if (picked && !picked->isEmpty()) m_pickedZipFile = std::move(picked);
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(FailureWords(translated("failed_to_pick_zip"), QStringLiteral(" ")).text(error));
  }
  update();
}

void AddZippedImagesController::submitProjectZip() { fireAndForget(submitProjectZipAsync()); }

QCoro::Task<> AddZippedImagesController::submitProjectZipAsync() {
  // The project load holds the same busy state, so a submit during it is dropped without a
  // message.
  if (m_loading.busy()) co_return;
  QPointer<AddZippedImagesController> guard(this);
  const QString url = m_zipUrlController->text().trimmed();
  if (!m_selectedProjectId) {
    Utils::showSnackBar(translated("please_select_project"));
    co_return;
  }
  const bool hasFile = m_pickedZipFile && !m_pickedZipFile->isEmpty();
  if (!hasFile && url.isEmpty()) {
    Utils::showSnackBar(translated("provide_zip_file_or_url"));
    co_return;
  }

  // Taken only after the checks. No co_await lies between the busy test and this line, so a second
  // submit cannot slip in.
  BusyScope busy(this, m_loading);
  try {
    // Arguments built as locals first: a temporary made inside a co_await
    // expression is destroyed twice by this compiler.
    const QString projectId = *m_selectedProjectId;
    // A copy, so picking another archive during the upload does not change what is being sent.
    const std::optional<PickedFiles> picked = m_pickedZipFile;
    std::optional<QString> zipUrl;
    // A blank URL field is passed as no URL, not as an empty string. Archive and URL may both be
    // set.
    if (!url.isEmpty()) zipUrl = url;
    const Utils::ResultMap result = co_await ProjectService::addZippedImages(projectId, picked, zipUrl);
    if (!guard) co_return;
    if (result.success) {
      // Raised before the signals, so their listeners already read the new count.
      ++m_uploadCount;
      if (!m_uploaded) {
        m_uploaded = true;
        emit uploadedChanged();
      }
      // The page that closes on success says it on the page the user lands on.
      emit uploadSucceeded();
      Utils::showSnackBar(translated("images_uploaded_successfully"), Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("failed_to_upload_images") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(translated("error_colon") + exceptionText(error));
  }
}
