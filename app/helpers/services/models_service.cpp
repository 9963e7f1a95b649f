#include "models_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/long_list.h"

#include <QFileInfo>
#include <functional>
#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>

namespace {


const QString kOctetStream = QStringLiteral("application/octet-stream");

/// A list answer: 200 with a JSON list, each item read by `read`, in order.
template <typename T, typename Read>
QList<T> readList(const HttpResponse& response, const char* failureKey, Read read) {
  if (response.status != 200) Utils::failStatus(response, translated(failureKey));
  const QJsonArray answerList = Utils::listAnswer(response, QStringLiteral("The answer is not a list"));
  QList<T> items;
  for (const QJsonValue& item : answerList) items.append(read(JsonField::requiredObject(item, QStringLiteral("item"))));
  return items;
}

/// A training's answer, decoded before its status is looked at: an answer
/// that is not JSON is refused as such (a failure status in its words).
Utils::ResultMap trainingResult(const HttpResponse& response, const std::function<QString()>& otherFailure) {
  const std::optional<QJsonValue> answer = response.json();
  if (!answer) return Utils::ResultMap::refused(Utils::unreadableText(response), response.status);
  if (response.isSuccess()) {
    if (!answer->isObject()) return Utils::ResultMap::refused(QStringLiteral("The answer is not an object"), response.status);
    Utils::ResultMap result;
    result.success = true;
    result.status = response.status;
    result.extraFields = answer->toObject().toVariantMap();
    return result;
  }
  if ((response.status == 400 || response.status == 403) && answer->isObject()) {
    return Utils::ResultMap::fieldRefusal(response.orderedObject(), response.status);
  }
  return Utils::ResultMap::refused(otherFailure(), response.status);
}

/// The file's part, once it is known to be there: a file picked earlier and
/// removed since stops the request instead of going out without it.
HttpFilePart filePart(const QString& field, const PickedFile& file) {
  if (!QFileInfo(file.path).isFile()) {
    throw AppException(translated("file_no_longer_exists") + QStringLiteral(": ") + file.uploadName());
  }
  return HttpFilePart{field, file.path, file.uploadName(), kOctetStream};
}

/// GET the models of a scope ("scope" in the query unless it is empty).
QCoro::Task<HttpResponse> getModels(QString scope) {
  QUrl url(AppConstant::modelsUrl());
  if (!scope.isEmpty()) url.setQuery(QUrlQuery{{QStringLiteral("scope"), scope}});
  const Utils::Headers headers = co_await Utils::getAuthHeaders(false);
  co_return co_await HttpClient::get(url, headers);
}

}  // namespace

namespace ModelsService {

QCoro::Task<QList<Model>> fetchModels(QString scope) {
  const HttpResponse response = co_await getModels(scope);
  co_return readList<Model>(response, "failed_to_fetch_models", &Model::fromJson);
}

QCoro::Task<QList<ModelEntry>> fetchModelEntries(QString scope) {
  const HttpResponse response = co_await getModels(scope);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_fetch_models"));
  // Tens of thousands of models take a while to read: the window goes on
  // drawing and answering meanwhile.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<ModelEntry>>(response.body, [&unreadable](const QByteArray& body) {
    return Utils::readJsonAnswer(body, unreadable, [&body] { return ModelEntry::readList(body); });
  });
}

QCoro::Task<QList<SckitModelAlgorithm>> fetchSckitModelAlgorithms() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::sckitAlgorithUrl()), headers);
  co_return readList<SckitModelAlgorithm>(response, "failed_to_fetch_sckit_model_algorithms",
                                          &SckitModelAlgorithm::fromJson);
}

QCoro::Task<QList<ModelIdentifier>> fetchModelIdentifiers() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::modelIdentifierUrl()), headers);
  co_return readList<ModelIdentifier>(response, "failed_to_fetch_model_identifiers", &ModelIdentifier::fromJson);
}

QCoro::Task<QList<QJsonObject>> fetchModelTasks() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::tasksUrl()), headers);
  co_return readList<QJsonObject>(response, "failed_to_load_tasks", [](const QJsonObject& task) { return task; });
}

QCoro::Task<Utils::ResultMap> deleteModel(QString modelId) {
  const QUrl url(Utils::resourceUrl(AppConstant::modelsUrl(), modelId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("model_deleted_successfully"));
}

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
  if (taskApplicationKey) fields.append({QStringLiteral("task_application_key"), *taskApplicationKey});
  for (const auto& [input, text] : textInputs) fields.append({input, text});
  QList<HttpFilePart> files;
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
