/*
 * Fetches task applications and posts predictions and knowledge-base files. The two kinds of call
 * report trouble differently: the fetches fail with a translated text unless the answer is a 200
 * of the expected shape, while the two posts turn an answer, refusals included, into a ResultMap
 * through taskAppResult(). Each call waits for the session headers before it sends its request,
 * and the posts check their picked files even before that.
 */
#include "task_application_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/request_utils.h"

#include <QFileInfo>
#include <functional>
#include <variant>
#include <QJsonArray>
#include <QJsonParseError>
#include <QUrl>

namespace {

QString taskAppText(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

// Sent for each file whatever its extension; nothing here looks at the content to find a closer
// type.
const QString kTaskAppOctetStream = QStringLiteral("application/octet-stream");

/// The file's part, once it is known to be there: a file picked earlier and
/// removed since stops the request instead of going out without it.
HttpFilePart taskAppFilePart(const QString& field, const PickedFile& file) {
  // False for a folder as well as for a missing path, so a picked file since replaced by a folder
  // of the same name also stops the request.
  if (!QFileInfo(file.path).isFile()) {
    throw AppException(taskAppText("file_no_longer_there_named").arg(file.uploadName()));
  }
  return HttpFilePart{field, file.path, file.uploadName(), kTaskAppOctetStream};
}

/// A multipart post's result: 2xx with an object succeeds with its keys as
/// extra fields; a refusal with an object in one of `fieldStatuses` is
/// refused field by field; any other refusal in them with `badRequest(answer)`,
/// anything else with "an_error_occurred".
Utils::ResultMap taskAppResult(const HttpResponse& response, const QList<int>& fieldStatuses,
                               const std::function<QString(const QJsonValue&)>& badRequest) {
  // Decoded whatever its status: an answer that is not JSON is refused as such.
  const std::optional<QJsonValue> decoded = response.json();
  if (!decoded) return Utils::ResultMap::refused(Utils::unreadableText(response), response.status);
  const QJsonValue& answer = *decoded;
  if (response.isSuccess()) {
    if (!answer.isObject()) return Utils::ResultMap::refused(Utils::answerWrongShape(), response.status);
    Utils::ResultMap result;
    result.success = true;
    result.status = response.status;
    // The map is sorted by key, so the order of the answer's keys is lost here; the field refusal
    // below reads orderedObject() instead, which keeps the fields as the server listed them.
    result.extraFields = answer.toObject().toVariantMap();
    return result;
  }
  // The caller's list decides how a status reads. A 403 with an object is a field refusal for
  // uploadKbFiles(), which passes {400, 403}, but "an_error_occurred" for predict(), which passes
  // {400}. A 500 gets that general text in both.
  if (fieldStatuses.contains(response.status)) {
    if (answer.isObject()) return Utils::ResultMap::fieldRefusal(response.orderedObject(), response.status);
    return Utils::ResultMap::refused(badRequest(answer), response.status);
  }
  return Utils::ResultMap::refused(taskAppText("an_error_occurred"), response.status);
}

QJsonObject taskAppObject(const HttpResponse& response, const char* failureKey) {
  // Exactly 200 is accepted: a 201 or 204 fails with the caller's text before the body is looked
  // at.
  if (response.status != 200) Utils::failStatus(response, taskAppText(failureKey));
  return Utils::objectAnswer(response, QStringLiteral("The answer is not an object"));
}

}  // namespace

namespace TaskApplicationService {

QCoro::Task<TaskApplicationCatalogue> fetchTaskApplications() {
  // Named, not made inside the awaited call (GCC 12 destroys an aggregate
  // made there twice).
  const TaskApplicationCatalogue::Reader reader;
  TaskApplicationCatalogue catalogue;
  catalogue.entries = co_await ListReader::fetchList<TaskApplicationEntry>(
      QUrl(AppConstant::taskApplicationUrl()), taskAppText("failed_to_load_task_applications"),
      QStringLiteral("task application"), reader);
  co_return catalogue;
}

QCoro::Task<TaskApplication> fetchTaskApplication(qint64 id) {
  const QUrl url(AppConstant::taskApplicationUrl() + Utils::pathSegment(id));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  // The headers are awaited outside failingAs(), so an expired session keeps its own message
  // instead of becoming a load failure. The key given here is repeated in the status check below;
  // change both together, or one failure will show two different texts.
  const HttpResponse response =
      co_await Utils::failingAs(HttpClient::get(url, headers), taskAppText("failed_to_load_task_application"));
  co_return TaskApplication::fromJson(taskAppObject(response, "failed_to_load_task_application"));
}

QCoro::Task<AllowedCategory> fetchCategories() {
  const QUrl url(AppConstant::taskApplicationUrl() + QStringLiteral("allowed-content-data/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response =
      co_await Utils::failingAs(HttpClient::get(url, headers), taskAppText("failed_to_fetch_categories"));
  co_return AllowedCategory::fromJson(taskAppObject(response, "failed_to_fetch_categories"));
}

// An optional that is not set leaves its part out of the form, whereas an empty plain string is
// still sent as an empty part. The form therefore has 9 fields with no optional set and 12 with
// "project", "category" and "size_category". An optional holding an empty string counts as set.
QList<HttpFormField> predictFields(const PredictInput& input) {
  QList<HttpFormField> fields;
  if (input.projectId) fields.append({QStringLiteral("project"), *input.projectId});
  fields.append({QStringLiteral("sentence1"), input.sentence1});
  fields.append({QStringLiteral("sentence2"), input.sentence2});
  fields.append({QStringLiteral("prompt"), input.prompt});
  fields.append({QStringLiteral("source_language"), input.sourceLanguage});
  fields.append({QStringLiteral("target_language"), input.targetLanguage});
  if (input.category) fields.append({QStringLiteral("category"), *input.category});
  if (input.sizeCategory) fields.append({QStringLiteral("size_category"), *input.sizeCategory});
  fields.append({QStringLiteral("size"), input.size});
  fields.append({QStringLiteral("context"), input.contextText});
  fields.append({QStringLiteral("task_app_key"), input.taskApplicationKey});
  fields.append({QStringLiteral("model"), input.modelId});
  return fields;
}

// The document is checked while the request is built, before the session is asked for, so a file
// that has gone fails the call without any network use. The exception reaches the caller through
// the awaited task.
QCoro::Task<Utils::ResultMap> predict(PredictInput input) {
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(AppConstant::taskApplicationUrl() + QStringLiteral("predict/"));
  // The document, when there is one, is the form's first part.
  if (input.documentFile) request.files.append(taskAppFilePart(QStringLiteral("document"), *input.documentFile));
  request.filesFirst = true;
  request.formFields = predictFields(input);

  // The multipart body announces its own content type.
  request.headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response = co_await HttpClient::send(request);
  co_return taskAppResult(response, {400},
                          [](const QJsonValue&) {
                            // Reached only for a 400 whose JSON is not an object, such as an array
                            // or a bare string. The answer itself is ignored, and the English text
                            // stands in when the key has no translation.
                            return Translator::translateOr(QStringLiteral("error_occured_try_again_latter"),
                                                           QStringLiteral("Error occured, try again latter"));
                          });
}

QCoro::Task<Utils::ResultMap> uploadKbFiles(PickedFiles files, QString projectId) {
  QList<HttpFilePart> parts;
  // All parts are built before anything is sent: if the second of three files is gone, the first
  // is not uploaded either.
  for (const PickedFile& file : files) parts.append(taskAppFilePart(QStringLiteral("files"), file));
  const QList<HttpFormField> fields{{QStringLiteral("project"), projectId}};

  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response = co_await HttpClient::postMultipart(
      QUrl(AppConstant::kbFilesUrl() + QStringLiteral("upload/")), headers, fields, parts);
  co_return taskAppResult(response, {400, 403}, [](const QJsonValue& answer) {
    // Unlike predict(), this shows the server's own answer to the user, since a 400 or 403 without
    // an object has no field names to attach it to.
    return taskAppText("bad_request_with_answer").arg(Utils::jsonPlainText(answer));
  });
}

}  // namespace TaskApplicationService
