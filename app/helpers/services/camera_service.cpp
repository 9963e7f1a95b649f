#include "camera_service.h"

#include "app_constant.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/long_list.h"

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
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(url, headers);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_fetch_camera_predictions"));
  // A long page is read on a worker thread: the window goes on meanwhile.
  // A long page's records are decoded one at a time, side by side.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<CameraPredictionPage>(response, [&unreadable](HttpResponse response) {
    const std::optional<std::pair<QByteArray, QByteArray>> split = Utils::splitListMember(response.body, "results");
    if (split) response.body = split->first;
    const QJsonValue decoded = Utils::decodedAnswer(response, unreadable);
    if (!decoded.isObject()) throw JsonTypeError(QStringLiteral("The camera predictions are not an object"));
    const QJsonObject answer = decoded.toObject();
    CameraPredictionPage result;
    const QJsonArray items = JsonField::list(answer, QStringLiteral("results"));
    result.images.reserve(items.size());
    for (const QJsonValue& item : items) {
      result.images.append(CameraPredictionModel::fromJson(JsonField::requiredObject(item, QStringLiteral("results"))));
    }
    result.count = JsonField::integer(answer, QStringLiteral("count"));
    result.next = JsonField::textOrNone(answer, QStringLiteral("next"));
    result.previous = JsonField::textOrNone(answer, QStringLiteral("previous"));
    if (split) {
      const QByteArray& list = split->second;
      result.images = Utils::decodeArrayElements<CameraPredictionModel>(
          list,
          [&list](qsizetype begin, qsizetype end) {
            return CameraPredictionModel::fromJson(Utils::jsonObjectAt(list, begin, end, QStringLiteral("results")));
          },
          [&unreadable] { throw AppException(unreadable); });
    }
    return result;
  });
}

QCoro::Task<Utils::ResultMap> deleteCameraPrediction(QString id) {
  const QUrl url(Utils::resourceUrl(cameraPredictionUrl(), id));
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  Utils::ResultMap result;
  try {
    const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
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
  const HttpResponse response =
      co_await HttpClient::get(QUrl(cameraPredictionUrl() + QStringLiteral("configuration-message/")), headers);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_load_processor_configuration_message"));
  const QJsonValue message = response.jsonObject().value(QStringLiteral("message"));
  if (JsonField::absent(message)) co_return translated("no_conf_mes");
  co_return Utils::jsonPlainText(message);
}

}  // namespace CameraService
