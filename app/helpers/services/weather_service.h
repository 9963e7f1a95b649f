#pragma once

#include "helpers/utils/request_utils.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/// A page of the weather log: its logs as the gateway wrote them, and its
/// "count" (none when the answer gave none).
struct WeatherLogPage {
  QList<QJsonObject> logs;
  std::optional<qint64> count;
};

/// The gateway's weather: the current weather at a point, the log of weather
/// requests (with each request's hourly forecast) and the deletion of a log.
/// Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) when there is none; a
/// request that gets no answer fails with NetworkException.
class WeatherService {
 public:
  /// `baseUrl` ends with "/" (AppConstant::weatherUrl()).
  explicit WeatherService(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

  [[nodiscard]] const QString& baseUrl() const { return m_baseUrl; }

  /// GET "current/?lat=…&lon=…&location=…" (the place name encoded as a query
  /// value): the answer's object. Any answer but 200, or one that is not an
  /// object, fails with the translation of "failed_to_fetch_weather".
  [[nodiscard]] QCoro::Task<QJsonObject> submitWeather(QString placeName, double latitude, double longitude) const;
  /// GET "logs/?page=<page>": the page's "results", read element by element
  /// off the window thread (a missing list reads as none), and its "count".
  /// Any answer but 200, or one that is no page of objects ("results" null
  /// included), fails as submitWeather does.
  [[nodiscard]] QCoro::Task<WeatherLogPage> fetchLogs(int page) const;
  /// DELETE "logs/<id>/". Any 2xx succeeds; anything else is refused with the
  /// translation of "error_occurred_while_deleting_weather_log".
  [[nodiscard]] QCoro::Task<Utils::ResultMap> deleteWeatherLog(qint64 id) const;

  /// A real in its shortest decimal form that reads back to the same value,
  /// always with a fractional part: 2 -> "2.0", 36.8 -> "36.8".
  [[nodiscard]] static QString realText(double value);

 private:
  QString m_baseUrl;
};
