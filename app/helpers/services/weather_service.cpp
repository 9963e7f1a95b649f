/*
 * Builds the weather requests on one base address and turns their answers into a JSON object, a
 * page of logs or a ResultMap. Each call awaits the session headers before it sends. The reading
 * calls throw on a bad answer, while a refused deletion comes back as a value.
 */
#include "weather_service.h"

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/services/list_reader.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/request_utils.h"

#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

namespace {


// The status is tested first, so even an object sent with 201 counts as a failure.
QJsonObject answerObject(const HttpResponse& response) {
  if (response.status != 200 || !response.isJsonObject()) throw AppException(translated("failed_to_fetch_weather"));
  return response.jsonObject();
}

}  // namespace

QString WeatherService::realText(double value) {
  // The 'f' format never writes an exponent, so a missing point marks a whole number: -7 gives
  // "-7", then "-7.0".
  QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
  if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
  return text;
}

QCoro::Task<QJsonObject> WeatherService::submitWeather(QString placeName, double latitude, double longitude) const {
  const Utils::Headers headers = co_await Utils::sessionHeaders(true);
  // Each value is encoded on its own: a place name holding "&", "=" or "+"
  // stays one value.
  QUrlQuery query;
  const auto add = [&query](const QString& key, const QString& value) {
    // addQueryItem expects a value that is already encoded. The comma is kept as it is: "A & B, C"
    // becomes "A%20%26%20B,%20C".
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value, ",")));
  };
  add(QStringLiteral("lat"), realText(latitude));
  add(QStringLiteral("lon"), realText(longitude));
  add(QStringLiteral("location"), placeName);
  QUrl url(m_baseUrl + QStringLiteral("current/"));
  url.setQuery(query);
  const HttpResponse response = co_await HttpClient::get(url, headers);
  co_return answerObject(response);
}

QCoro::Task<WeatherLogPage> WeatherService::fetchLogs(int page) const {
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  QUrl url(m_baseUrl + QStringLiteral("logs/"));
  url.setQuery(QStringLiteral("page=") + QString::number(page));
  const HttpResponse response = co_await ListReader::get(url, headers);
  if (response.status != 200) throw AppException(translated("failed_to_fetch_weather"));
  try {
    // The await stays inside the try so that the reader's exceptions reach the catch below.
    co_return co_await ListReader::readObject<WeatherLogPage>(
        response, QStringLiteral("weather log"), [](ListReader::Document& answer) {
          WeatherLogPage read;
          read.logs = answer.list<QJsonObject>("results", QStringLiteral("weather log"),
                                               [](const QJsonObject& log) { return log; });
          const QJsonValue count = answer.rest().value(QStringLiteral("count"));
          // The count stays empty when the key is missing or holds something other than a number,
          // such as text.
          if (count.isDouble()) read.count = count.toInteger();
          return read;
        });
  } catch (const AppException&) {
    // Every fault of the answer reads the same: the log could not be had.
  }
  // Only the catch leads here, as a page that was read has already returned. Exceptions of other
  // types pass through unchanged.
  throw AppException(translated("failed_to_fetch_weather"));
}

QCoro::Task<Utils::ResultMap> WeatherService::deleteWeatherLog(qint64 id) const {
  const QUrl url(Utils::resourceUrl(m_baseUrl + QStringLiteral("logs/"), id));
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  if (!response.isSuccess()) {
    co_return Utils::ResultMap::refused(translated("error_occurred_while_deleting_weather_log"), response.status);
  }
  // deleted() is given only a text, so the answer's status is filled in afterwards.
  Utils::ResultMap deleted = Utils::ResultMap::deleted(QString());
  deleted.status = response.status;
  co_return deleted;
}
