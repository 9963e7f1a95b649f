/*
 * Talks to the gateway about trained models: lists, deletion, training and retraining. The list
 * calls obtain headers and then share readList, which differs per call only in address, failure
 * text and item reader, and which fails by exception. The training calls build a JSON or multipart
 * body and pass the answer to trainingResult, which turns a refusal into a ResultMap instead of
 * throwing. Exceptions are left there for a missing token, a file that is gone or a request
 * without an answer.
 */
#include "models_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QFileInfo>
#include <functional>
#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>

namespace {


const QString kOctetStream = QStringLiteral("application/octet-stream");

/// A list of the model hub, each item read by `read`, in order: 200 with a
/// JSON list, any other status, and an answer that does not read, failing
/// with the call's text.
template <typename T, typename Read>
QCoro::Task<QList<T>> readList(QUrl url, Utils::Headers headers, const char* failureKey, ListReader::Names names,
                               Read read) {
  // Translated before the request is sent, so the request, the status and the reading all fail
  // with one text even if the language changes meanwhile.
  const QString failureText = translated(failureKey);
  const HttpResponse response =
      co_await Utils::failingAs(ListReader::get(std::move(url), std::move(headers)), failureText);
  // Only 200 will do here, where trainingResult takes any success status: a list call has nothing
  // to show without a list in the body.
  if (response.status != 200) Utils::failStatus(response, failureText);
  co_return co_await Utils::failingAs(ListReader::readList<T>(response, std::move(names), std::move(read)), failureText);
}

/// A training's answer, decoded before its status is looked at: an answer
/// that is not JSON is refused as such (a failure status in its words).
Utils::ResultMap trainingResult(const HttpResponse& response, const std::function<QString()>& otherFailure) {
  // The order of the tests decides the outcome. A 500 with an HTML page is refused as unreadable
  // before its status counts; a 400 with an object is refused field by field; a 400 with a JSON
  // list falls through to otherFailure.
  const std::optional<QJsonValue> answer = response.json();
  if (!answer) return Utils::ResultMap::refused(Utils::unreadableText(response), response.status);
  if (response.isSuccess()) {
    if (!answer->isObject()) return Utils::ResultMap::refused(Utils::answerWrongShape(), response.status);
    Utils::ResultMap result;
    result.success = true;
    result.status = response.status;
    result.extraFields = answer->toObject().toVariantMap();
    return result;
  }
  if ((response.status == 400 || response.status == 403) && answer->isObject()) {
    // The fields are taken from the response again and not from `answer`, because a QJsonObject
    // holds its keys sorted by name and not in the order they came.
    return Utils::ResultMap::fieldRefusal(response.orderedObject(), response.status);
  }
  // otherFailure is called on this path alone, so its text is not built for the other outcomes.
  return Utils::ResultMap::refused(otherFailure(), response.status);
}

/// The file's part, once it is known to be there: a file picked earlier and
/// removed since stops the request instead of going out without it.
HttpFilePart filePart(const QString& field, const PickedFile& file) {
  // isFile() is false for a folder as well as for a missing path, so both stop the upload.
  if (!QFileInfo(file.path).isFile()) {
    throw AppException(translated("file_no_longer_there_named").arg(file.uploadName()));
  }
  return HttpFilePart{field, file.path, file.uploadName(), kOctetStream};
}

/// The models' address for a scope ("scope" in the query unless it is empty).
QUrl modelsUrl(const QString& scope) {
  QUrl url(AppConstant::modelsUrl());
  // "public" gives "?scope=public"; with an empty scope the address carries no query at all.
  if (!scope.isEmpty()) url.setQuery(QUrlQuery{{QStringLiteral("scope"), scope}});
  return url;
}

}  // namespace

namespace ModelsService {

// The scope is taken by value, as are the arguments of the other calls here: a coroutine reads
// them after it has been suspended, when a caller's temporary behind a reference would be gone.
QCoro::Task<QList<Model>> fetchModels(QString scope) {
  const Utils::Headers headers = co_await Utils::getAuthHeaders(false);
  co_return co_await readList<Model>(modelsUrl(scope), headers, "failed_to_fetch_models", QStringLiteral("model"),
                                     &Model::fromJson);
}

QCoro::Task<QList<ModelEntry>> fetchModelEntries(QString scope) {
  const Utils::Headers headers = co_await Utils::getAuthHeaders(false);
  // Passed by value into readList, whose coroutine then holds its own copy while the items are
  // read.
  const ModelEntry::Reader reader;
  co_return co_await readList<ModelEntry>(modelsUrl(scope), headers, "failed_to_fetch_models", QStringLiteral("model"),
                                          reader);
}

QCoro::Task<QList<SckitModelAlgorithm>> fetchSckitModelAlgorithms() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  co_return co_await readList<SckitModelAlgorithm>(QUrl(AppConstant::sckitAlgorithUrl()), headers,
                                                   "failed_to_fetch_sckit_model_algorithms", QStringLiteral("algorithm"),
                                                   &SckitModelAlgorithm::fromJson);
}

QCoro::Task<QList<ModelIdentifier>> fetchModelIdentifiers() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  co_return co_await readList<ModelIdentifier>(QUrl(AppConstant::modelIdentifierUrl()), headers,
                                               "failed_to_fetch_model_identifiers", QStringLiteral("model identifier"),
                                               &ModelIdentifier::fromJson);
}

QCoro::Task<QList<QJsonObject>> fetchModelTasks() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  // Tasks have no type of their own, so the reader hands each object back unchanged.
  co_return co_await readList<QJsonObject>(QUrl(AppConstant::tasksUrl()), headers, "failed_to_load_tasks",
                                           QStringLiteral("task"), [](const QJsonObject& task) { return task; });
}

QCoro::Task<Utils::ResultMap> deleteModel(QString modelId) {
  const QUrl url(Utils::resourceUrl(AppConstant::modelsUrl(), modelId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("model_deleted_successfully"));
}

// Written by hand because a QJsonObject would sort the keys and send "framework" first. Each key
// and value goes through encodeJson, so a quote in a typed name cannot break the body. With
// project "7" and name "a" it begins {"project":"7","name":"a", and the input shape and framework
// follow.
QByteArray trainModelBody(const QString& framework, const QString& inputShape, const QString& name,
                          const QString& projectId) {
  const QList<std::pair<QString, QString>> entries{
      {QStringLiteral("project"), projectId},
      {QStringLiteral("name"), name},
      {QStringLiteral("input_shape"), inputShape},
      {QStringLiteral("framework"), framework},
  };
  QByteArray body("{");
  for (const auto& [key, value] : entries) {
    // The body holds just "{" before the first entry, so a size above 1 means an entry is already
    // there and a comma is due.
    if (body.size() > 1) body.append(',');
    body.append(HttpClient::encodeJson(key)).append(':').append(HttpClient::encodeJson(value));
  }
  return body.append('}');
}

QCoro::Task<Utils::ResultMap> trainModel(QString framework, QString inputShape, QString name, QString projectId) {
  const Utils::Headers headers = co_await Utils::getAuthHeaders(true);
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(AppConstant::trainCnnModelUrl());
  request.headers = headers;
  request.body = trainModelBody(framework, inputShape, name, projectId);
  const HttpResponse response = co_await HttpClient::send(request);
  co_return trainingResult(response, [] { return translated("training_failed"); });
}

// The session is asked for before the file is checked, so a missing session is reported first when
// both fail. retrainModel does it the other way round.
QCoro::Task<Utils::ResultMap> trainSckitModel(qint64 algorithmId, PickedFile file, QString name, QString projectId,
                                         QString targetColumn) {
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const QList<HttpFormField> fields{
      {QStringLiteral("project"), projectId},
      {QStringLiteral("algorithm"), QString::number(algorithmId)},
      {QStringLiteral("target_column"), targetColumn},
      {QStringLiteral("name"), name},
  };
  const QList<HttpFilePart> files{filePart(QStringLiteral("file"), file)};
  const HttpResponse response =
      co_await HttpClient::postMultipart(QUrl(AppConstant::trainSckitModelUrl()), headers, fields, files);
  // Capturing the response by reference is enough, since trainingResult calls the function before
  // it returns and the response lives in this coroutine until then.
  co_return trainingResult(response, [&response] {
    return translated("upload_failed") + QStringLiteral(": ") + Utils::quotedWords(response);
  });
}

QCoro::Task<Utils::ResultMap> retrainModel(TextInputs textInputs, FileInputs fileInputs, QString modelId, QString name,
                                      QString projectId, std::optional<QString> taskApplicationKey, QString taskKey) {
  const QUrl url(Utils::resourceUrl(AppConstant::retrainModelUrl(), modelId));
  QList<HttpFormField> fields{
      {QStringLiteral("task_key"), taskKey},
      {QStringLiteral("name"), name},
      {QStringLiteral("project"), projectId},
  };
  // Left out altogether when not given, which differs from sending an empty value.
  if (taskApplicationKey) fields.append({QStringLiteral("task_application_key"), *taskApplicationKey});
  // Each text goes out under its input's own name, after the fixed fields and in the list's order.
  for (const auto& [input, text] : textInputs) fields.append({input, text});
  QList<HttpFilePart> files;
  // The input's name is not sent: all files share the field "training_file", so only their order
  // and file names tell them apart. Inputs without a file leave no gap. A file that is gone throws
  // here, before any headers are asked for.
  for (const auto& [input, file] : fileInputs) {
    if (file) files.append(filePart(QStringLiteral("training_file"), *file));
  }
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response = co_await HttpClient::postMultipart(url, headers, fields, files);
  co_return trainingResult(response, [&response] {
    return translated("retraining_failed") + QStringLiteral(": ") + Utils::quotedWords(response);
  });
}

}  // namespace ModelsService
