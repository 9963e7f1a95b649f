#include "task_application_service.h"

#include "app_constant.h"
#include "helpers/exceptions/bad_request_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/request_utils.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonParseError>
#include <QUrl>

namespace {

QString taskAppText(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

const QString kTaskAppOctetStream = QStringLiteral("application/octet-stream");

/// The file's part, once it is known to be there: a file picked earlier and
/// removed since stops the request instead of going out without it.
HttpFilePart taskAppFilePart(const QString& field, const PickedFile& file) {
  if (!QFileInfo(file.path).isFile()) {
    throw AppException(taskAppText("file_no_longer_exists") + QStringLiteral(": ") + file.uploadName());
  }
  return HttpFilePart{field, file.path, file.uploadName(), kTaskAppOctetStream};
}

/// The answer of a multipart post, decoded whatever its status; an answer
/// that is not JSON fails with the decoder's error.
QJsonValue taskAppDecodedAnswer(const HttpResponse& response) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
  if (error.error == QJsonParseError::NoError) {
    if (document.isObject()) return document.object();
    return document.array();
  }
  // A bare scalar ("true", "3") is JSON too, which the document type refuses.
  QJsonParseError wrappedError{};
  const QJsonDocument wrapped = QJsonDocument::fromJson("[" + response.body + "]", &wrappedError);
  if (wrappedError.error == QJsonParseError::NoError && wrapped.array().size() == 1) return wrapped.array().at(0);
  throw JsonTypeError(error.errorString());
}

QJsonObject taskAppSuccessObject(const QJsonValue& answer) {
  if (!answer.isObject()) throw JsonTypeError(QStringLiteral("The answer is not an object"));
  return answer.toObject();
}

template <typename T>
QList<T> taskAppList(const HttpResponse& response, const char* failureKey) {
  if (response.status != 200) throw AppException(taskAppText(failureKey));
  const std::optional<QJsonValue> answer = response.json();
  if (!answer || !answer->isArray()) throw JsonTypeError(QStringLiteral("The answer is not a list"));
  QList<T> items;
  for (const QJsonValue& item : answer->toArray()) {
    items.append(T::fromJson(JsonField::requiredObject(item, QStringLiteral("task application"))));
  }
  return items;
}

QJsonObject taskAppObject(const HttpResponse& response, const char* failureKey) {
  if (response.status != 200) throw AppException(taskAppText(failureKey));
  const std::optional<QJsonValue> answer = response.json();
  if (!answer || !answer->isObject()) throw JsonTypeError(QStringLiteral("The answer is not an object"));
  return answer->toObject();
}

}  // namespace

namespace TaskApplicationService {

QCoro::Task<QList<TaskApplication>> fetchTaskApplications() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::taskApplicationUrl()), headers);
  co_return taskAppList<TaskApplication>(response, "failed_to_load_task_applications");
}

QCoro::Task<TaskApplication> fetchTaskApplication(qint64 id) {
  const QUrl url(AppConstant::taskApplicationUrl() + Utils::pathSegment(id));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(url, headers);
  co_return TaskApplication::fromJson(taskAppObject(response, "failed_to_load_task_application"));
}

QCoro::Task<AllowedCategory> fetchCategories() {
  const QUrl url(AppConstant::taskApplicationUrl() + QStringLiteral("allowed-content-data/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(url, headers);
  co_return AllowedCategory::fromJson(taskAppObject(response, "failed_to_fetch_categories"));
}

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

QCoro::Task<QJsonObject> predict(PredictInput input) {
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
  const QJsonValue answer = taskAppDecodedAnswer(response);
  if (response.isSuccess()) co_return taskAppSuccessObject(answer);
  if (response.status == 400) {
    if (answer.isObject()) throw BadRequestException::fromResponse(response.orderedObject());
    throw AppException(QStringLiteral("Error occured, try again latter"));
  }
  throw AppException(taskAppText("an_error_occurred"));
}

QCoro::Task<QJsonObject> uploadKbFiles(PickedFiles files, QString projectId) {
  QList<HttpFilePart> parts;
  for (const PickedFile& file : files) parts.append(taskAppFilePart(QStringLiteral("files"), file));
  const QList<HttpFormField> fields{{QStringLiteral("project"), projectId}};

  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response = co_await HttpClient::postMultipart(
      QUrl(AppConstant::kbFilesUrl() + QStringLiteral("upload/")), headers, fields, parts);
  const QJsonValue answer = taskAppDecodedAnswer(response);
  if (response.isSuccess()) co_return taskAppSuccessObject(answer);
  if (response.status == 400 || response.status == 403) {
    if (answer.isObject()) throw BadRequestException::fromResponse(response.orderedObject());
    throw AppException(QStringLiteral("Bad request: ") + Utils::jsonPlainText(answer));
  }
  throw AppException(taskAppText("an_error_occurred"));
}

}  // namespace TaskApplicationService
