#pragma once

#include "helpers/services/http_client.h"
#include "helpers/utils/request_utils.h"
#include "model/picked_file.h"
#include "model/task_application.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/// The gateway's task applications ("/model-hub/task-applications/"): the
/// catalogue, one application, what the catalogue allows, a prediction, and
/// the upload of knowledge-base documents into a project ("/kb/upload/").
///
/// Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) without one; a request
/// that gets no answer fails with NetworkException (the writes too: they
/// return a result only for an answer). Uploads announce each
/// file by its own name, never its folder; a picked file that no longer
/// exists stops the request, naming the file.
namespace TaskApplicationService {

/// GET the catalogue; any answer but 200 fails with the translation of
/// "failed_to_load_task_applications", an application that cannot be read
/// fails the whole list (JsonTypeError). The answer is read on a worker
/// thread, so a long catalogue never holds the window up.
[[nodiscard]] QCoro::Task<TaskApplicationCatalogue> fetchTaskApplications();
/// GET ".../task-applications/<id>" (no trailing "/"); fails with
/// "failed_to_load_task_application".
[[nodiscard]] QCoro::Task<TaskApplication> fetchTaskApplication(qint64 id);
/// GET ".../task-applications/allowed-content-data/"; fails with
/// "failed_to_fetch_categories".
[[nodiscard]] QCoro::Task<AllowedCategory> fetchCategories();

/// What a prediction sends.
struct PredictInput {
  std::optional<QString> category;
  QString contextText;
  std::optional<PickedFile> documentFile;
  QString modelId;
  std::optional<QString> projectId;
  QString prompt;
  QString sentence1;
  QString sentence2;
  QString size;
  std::optional<QString> sizeCategory;
  QString sourceLanguage;
  QString targetLanguage;
  QString taskApplicationKey;
};

/// A prediction's text parts, in the order they are sent (see predict).
[[nodiscard]] QList<HttpFormField> predictFields(const PredictInput& input);

/// Multipart POST ".../task-applications/predict/": the document as
/// "document" (when given), then "project" (when given), "sentence1",
/// "sentence2", "prompt", "source_language", "target_language", "category"
/// and "size_category" (when given), "size", "context", "task_app_key",
/// "model". The answer is decoded before its status is looked at (not JSON:
/// refused as Utils::unreadableText() reads it); 2xx with an object succeeds with its
/// keys as extra fields (else refused as having the wrong shape),
/// 400 with an object is refused field by field (ResultMap::fieldRefusal, no
/// "error"), 400 otherwise with "Error occured, try again latter", anything
/// else with the translation of "an_error_occurred".
[[nodiscard]] QCoro::Task<Utils::ResultMap> predict(PredictInput input);

/// Multipart POST "/kb/upload/": "project", then every file as a "files" part
/// in order. Answers as predict, except that 400 and 403 with an object are
/// refused field by field and with anything else with "Bad request: " and the
/// answer.
[[nodiscard]] QCoro::Task<Utils::ResultMap> uploadKbFiles(PickedFiles files, QString projectId);

}  // namespace TaskApplicationService
