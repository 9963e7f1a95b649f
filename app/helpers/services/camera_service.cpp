/*
 * Reads pages of predictions, deletes one prediction and fetches a set-up text, all under one base
 * address. The page read leaves the request and the decoding to ListReader; the other two obtain
 * session headers themselves and judge the status here. Deletion reports a refusal or a failed
 * request in its result map, whereas the two reads fail with an exception.
 */
#include "camera_service.h"

#include "app_constant.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>

#include <exception>

namespace CameraService {

QString cameraPredictionUrl() { return AppConstant::cameraUrl() + QStringLiteral("predictions/"); }

QCoro::Task<CameraPredictionPage> fetchCameraPredictions(int page) {
  QUrl url(cameraPredictionUrl());
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("page"), QString::number(page));
  query.addQueryItem(QStringLiteral("page_size"), QStringLiteral("20"));
  url.setQuery(query);
  co_return co_await ListReader::fetchPage<CameraPredictionModel>(url, translated("failed_to_fetch_camera_predictions"),
                                                                  QStringLiteral("camera prediction"),
                                                                  &CameraPredictionModel::fromJson);
}

QCoro::Task<Utils::ResultMap> deleteCameraPrediction(QString id) {
  // Address and headers are both obtained before the try block, so an id that cannot be a path
  // segment or a missing session fails the call instead of becoming a result.
  const QUrl url(Utils::resourceUrl(cameraPredictionUrl(), id));
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  Utils::ResultMap result;
  try {
    const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
    // Returns before any decoding, so a 204 succeeds whatever its body holds.
    if (response.status == 204) co_return Utils::ResultMap::deleted(translated("prediction_deleted_successfully"));
    const QJsonValue error = Utils::decodedAnswer(response).toObject().value(QStringLiteral("error"));
    result.error = JsonField::absent(error) ? translated("delete_failed") : Utils::jsonPlainText(error);
  } catch (const std::exception& failure) {
    result.error = exceptionText(failure);
  }
  co_return result;
}

QCoro::Task<QString> fetchConfigurationMessage() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const QString failureText = translated("failed_to_load_processor_configuration_message");
  const HttpResponse response = co_await Utils::failingAs(
      HttpClient::get(QUrl(cameraPredictionUrl() + QStringLiteral("configuration-message/")), headers), failureText);
  if (response.status != 200) Utils::failStatus(response, failureText);
  const QJsonValue message = response.jsonObject().value(QStringLiteral("message"));
  // A 200 without a message is a normal answer and yields a substitute text, not a failure.
  if (JsonField::absent(message)) co_return translated("no_conf_mes");
  co_return Utils::jsonPlainText(message);
}

}  // namespace CameraService
