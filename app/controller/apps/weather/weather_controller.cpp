/*
 * Drives a weather page: a point is selected, its current weather is requested or taken from a
 * cache, and a log of past requests is listed beside it. Device position, map taps and typed
 * coordinates all pass through select(), which sets what submitWeatherAsync later sends. A new
 * answer is checked, shown, cached and followed by a reload of the log. The log is held twice, as
 * display rows for the table and as raw JSON from which hourlyForecast builds its dialog.
 * Coroutines check a QPointer to the controller after waiting, since the page may be gone by then.
 */
#include "weather_controller.h"

#include "app_constant.h"
#include "controller/kit/record_delete.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/location/position_source.h"
#include "helpers/map/map_handle.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/json_utils.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonValue>
#include <QVariantList>

namespace {


/// A failure whose message is shown as it is, without the "Exception: " of
/// other failures.
class PlainFailure : public AppException {
 public:
  using AppException::AppException;
  [[nodiscard]] QString toString() const override { return message(); }
};

/// Snack bars of a position request that timed out.
const QColor kWarningColor{0xFF, 0x98, 0x00};

/// A value of the current-weather answer: none when absent or null, a real for
/// any number; anything else is a malformed answer.
std::optional<double> weatherNumber(const QJsonObject& answer, const QString& key) {
  // QJsonObject::value gives Undefined for a missing key, so absent and null are handled alike,
  // while a text such as "21" throws.
  const QJsonValue value = answer.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isDouble()) throw JsonTypeError(QStringLiteral("\"%1\" is not a number").arg(key));
  return value.toDouble();
}

/// A cell's text: a text as it is, a whole number in decimal, a real in its
/// shortest form with a fractional part, "-" when absent or null.
QString cellText(const QJsonValue& value) {
  if (value.isUndefined() || value.isNull()) return QStringLiteral("-");
  if (value.isString()) return value.toString();
  if (value.isDouble()) {
    // QJsonValue reports whole numbers and reals both as Double; the variant's type tells them
    // apart. 21 arrives as a LongLong and prints "21", while 21.5 goes through the real
    // formatting.
    const QVariant number = value.toVariant();
    if (number.typeId() == QMetaType::LongLong) return QString::number(number.toLongLong());
    return Utils::localDecimal(WeatherService::realText(value.toDouble()));
  }
  return Utils::jsonPlainText(value);
}

// Keeps "missing" apart from a text, where cellText would turn it into "-"; the date formatters
// receive the absence itself.
std::optional<QString> optionalText(const QJsonValue& value) {
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  return value.isString() ? value.toString() : cellText(value);
}

// Turns one raw log into display texts. The id alone stays a number, and is 0 when the log has no
// whole number there; a missing field becomes "-" instead of failing the row.
WeatherLogRow rowOf(const QJsonObject& log) {
  WeatherLogRow row;
  row.id = log.value(QStringLiteral("id")).toInteger();
  row.location = cellText(log.value(QStringLiteral("location")));
  row.latitude = cellText(log.value(QStringLiteral("latitude")));
  row.longitude = cellText(log.value(QStringLiteral("longitude")));
  row.temperature = cellText(log.value(QStringLiteral("temperature")));
  row.humidity = cellText(log.value(QStringLiteral("humidity")));
  row.windspeed = cellText(log.value(QStringLiteral("windspeed")));
  row.winddirection = cellText(log.value(QStringLiteral("winddirection")));
  row.cloudcover = cellText(log.value(QStringLiteral("cloudcover")));
  row.weathercode = cellText(log.value(QStringLiteral("weathercode")));
  row.weatherDescription = cellText(log.value(QStringLiteral("weather_description")));
  row.createdAt = Utils::formatDjangoDateTime(optionalText(log.value(QStringLiteral("created_at"))));
  return row;
}

}  // namespace

WeatherController::WeatherController(QObject* parent)
    : RecordController(parent),
      m_weatherService(AppConstant::weatherUrl()),
      m_logRows(new RecordListModel<WeatherLogRow>(this)) {
  watchRows(m_logRows);
}

void WeatherController::onInit() {
  RecordController::onInit();
  // Gives the map a centre at once, because the position request may answer late or fail. The logs
  // do not wait for the position either.
  setInitialLocationByLanguage();
  getUserCurrentLocation();
  fetchLogs();
}

// An invalid QVariant stands for "no reading", so that a real 0 degrees remains distinguishable
// from none.
QVariant WeatherController::currentTemperature() const {
  return m_currentTemperature ? QVariant(*m_currentTemperature) : QVariant();
}

QVariant WeatherController::currentHumidity() const {
  return m_currentHumidity ? QVariant(*m_currentHumidity) : QVariant();
}

QString WeatherController::temperatureText() const {
  if (!m_currentTemperature) return {};
  return QStringLiteral("🌡 ") + Utils::localDecimal(WeatherService::realText(*m_currentTemperature)) + QStringLiteral(" °C");
}

QString WeatherController::humidityText() const {
  // Shown beside a temperature only; an answer without humidity shows none.
  if (!m_currentTemperature || !m_currentHumidity) return {};
  return QStringLiteral("💧 ") + Utils::localDecimal(WeatherService::realText(*m_currentHumidity)) + QStringLiteral(" %");
}

QString WeatherController::logsCountText() const {
  return translated("count_of_total").arg(Utils::countText(m_weatherLogs.size()), Utils::countText(m_totalLogs));
}

// English and French share one point and Spanish has its own. The comparison is exact, so a code
// with a region, such as "en_US", falls through to the last point.
GeoPoint WeatherController::startPointFor(const QString& languageCode) {
  if (languageCode == QLatin1String("en") || languageCode == QLatin1String("fr")) return {48.8566, 2.3522};
  if (languageCode == QLatin1String("es")) return {40.4168, -3.7038};
  return {-1.2921, 36.8219};
}

// The centre is fixed when this is called; a later selection moves the camera but does not change
// m_initialCenter.
void WeatherController::setInitialLocationByLanguage() {
  m_initialCenter = m_selectedLocation ? *m_selectedLocation : startPointFor(Language::getLanguage().code());
  update();
}

// Rounded for display and for the request's place name: 48.8566 and 2.3522 give "48.86, 2.35". Too
// coarse for a cache key, which cacheKey builds separately.
QString WeatherController::getPlaceName(double latitude, double longitude) {
  return QString::number(latitude, 'f', 2) + QStringLiteral(", ") + QString::number(longitude, 'f', 2);
}

QString WeatherController::cacheKey(double latitude, double longitude) {
  return QString::number(latitude, 'f', 4) + QLatin1Char('_') + QString::number(longitude, 'f', 4);
}

// The one place where the selection is written, so the optional point, the two coordinates and the
// place name cannot drift apart.
void WeatherController::select(GeoPoint point) {
  m_selectedLocation = point;
  m_selectedLatitude = point.latitude;
  m_selectedLongitude = point.longitude;
  m_placeName = getPlaceName(point.latitude, point.longitude);
  update();
}

void WeatherController::moveCamera(GeoPoint point) {
  // m_mapController is a plain pointer that would dangle once the view is destroyed; m_mapView is
  // a QPointer to the same object and turns null then, so it is tested first. Without a map the
  // call does nothing.
  if (m_mapView && m_mapController != nullptr) m_mapController->animateCamera(point, kCameraZoom);
}

void WeatherController::getUserCurrentLocation() { fireAndForget(getUserCurrentLocationAsync()); }

QCoro::Task<> WeatherController::getUserCurrentLocationAsync() {
  QPointer<WeatherController> guard(this);
  const PositionReading reading = co_await PositionSource::current()->currentPosition();
  if (!guard) co_return;
  switch (reading.outcome) {
    case PositionOutcome::Position:
      // Selecting comes first and works without a map. If the view does not exist yet, the camera
      // move is skipped and onMapCreated makes up for it from the stored selection.
      select(reading.point);
      moveCamera(reading.point);
      break;
    case PositionOutcome::ServiceOff:
      Utils::showSnackBar(translated("switch_on_location_services"));
      break;
    case PositionOutcome::Denied:
      Utils::showSnackBar(translated("allow_app_to_access_location_to_get_your_current_weather"));
      break;
    case PositionOutcome::DeniedForever:
      Utils::showSnackBar(translated("location_permissions_are_permanently_denied_please_enable_them_in_settings"));
      break;
    case PositionOutcome::TimedOut:
      Utils::showSnackBar(translated("location_request_timed_out_please_check_your_gps_signal_or_browser_settings"),
                          kWarningColor);
      break;
    case PositionOutcome::Failed:
      Utils::showSnackBar(translated("could_not_determine_location_automatically"));
      break;
  }
}

void WeatherController::onMapCreated(QObject* map) {
  m_mapView = map;
  // The cast yields null for an object that is no MapHandle; moveCamera then does nothing while
  // the selection keeps working.
  m_mapController = dynamic_cast<MapHandle*>(map);
  if (m_selectedLocation) moveCamera(*m_selectedLocation);
}

void WeatherController::onMapTap(double latitude, double longitude) { select({latitude, longitude}); }

void WeatherController::selectTypedPoint(double latitude, double longitude) {
  select({latitude, longitude});
  moveCamera({latitude, longitude});
}

void WeatherController::submitWeather() { fireAndForget(submitWeatherAsync()); }

QCoro::Task<> WeatherController::submitWeatherAsync() {
  if (!m_selectedLocation) {
    Utils::showSnackBar(translated("please_select_a_location"));
    co_return;
  }
  // One request at a time: a second submit during a running one is dropped, not queued.
  if (m_submitting.busy()) co_return;
  // Built before the wait, so the answer is filed under the point that was asked for even if
  // another is selected meanwhile.
  const QString key = cacheKey(m_selectedLatitude, m_selectedLongitude);
  // A hit returns here without a request, a busy state or a reload of the log.
  if (const auto cached = m_weatherCache.constFind(key); cached != m_weatherCache.constEnd()) {
    // Only well-formed answers are kept.
    m_currentTemperature = weatherNumber(*cached, QStringLiteral("temperature"));
    m_currentHumidity = weatherNumber(*cached, QStringLiteral("humidity"));
    update();
    co_return;
  }

  QPointer<WeatherController> guard(this);
  BusyScope busy(this, m_submitting);
  try {
    const QJsonObject answer =
        co_await m_weatherService.submitWeather(m_placeName, m_selectedLatitude, m_selectedLongitude);
    if (!guard) co_return;
    // Both values are read into locals before any member changes. If either is malformed, the
    // exception skips the assignments and the cache insert, so the earlier weather stays and no
    // bad answer is kept.
    const std::optional<double> temperature = weatherNumber(answer, QStringLiteral("temperature"));
    const std::optional<double> humidity = weatherNumber(answer, QStringLiteral("humidity"));
    m_currentTemperature = temperature;
    m_currentHumidity = humidity;
    m_weatherCache.insert(key, answer);
    update();
    // The log lists weather requests, so it is reloaded after a new one. The reload is started,
    // not awaited, and reports its own failures.
    fetchLogs();
  } catch (const std::exception&) {
    if (!guard) co_return;
    Utils::showSnackBar(translated("failed_to_fetch_weather"));
  }
}

QCoro::Task<> WeatherController::fetchLogsAsync() {
  QPointer<WeatherController> guard(this);
  // Every failure reads the same: the log could not be had.
  auto request = [](WeatherService service) -> QCoro::Task<WeatherLogPage> {
    // The lambda captures nothing and takes the service by value, so the running coroutine owns
    // its copy and does not depend on the lambda or the controller staying alive.
    try {
      co_return co_await service.fetchLogs(1);
    } catch (const std::exception&) {
    }
    throw PlainFailure(translated("failed_to_fetch_weather"));
  };
  // The result is false when this load's page was not applied; the failure text is checked as
  // well, so that a reload merely overtaken by a newer one does not empty the table.
  const bool applied = co_await runLoad(
      request(m_weatherService),
      [this](WeatherLogPage page) {
        // An answer without a count keeps the total from the previous load.
        if (page.count) m_totalLogs = static_cast<int>(*page.count);
        setLogs(std::move(page.logs));
      },
      QString());
  // The newest reload failed: nothing of an older list stays.
  if (guard && !applied && !failureText().isEmpty()) setLogs({});
}

void WeatherController::setLogs(QList<QJsonObject> logs) {
  QList<WeatherLogRow> rows;
  rows.reserve(logs.size());
  // The rows are built before the raw logs are moved into the member, as the parameter must not be
  // read after that. Raw logs are stored before the model changes, so code reacting to the new
  // rows already finds matching logs.
  for (const QJsonObject& log : logs) rows.append(rowOf(log));
  m_weatherLogs = std::move(logs);
  m_logRows->setRecords(std::move(rows));
  update();
}

QCoro::Task<bool> WeatherController::deleteRecordAsync(QString recordId) {
  const qint64 id = recordId.toLongLong();
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_log");
  // Copies of the service and the id go into the callback, which therefore needs nothing from the
  // controller when it runs.
  deletion.send = [service = m_weatherService, id] { return service.deleteWeatherLog(id); };
  deletion.successText = translated("weather_log_deleted_successfully");
  // The phrase alone, whatever went wrong.
  deletion.failure = FailureWords::phraseAlone(translated("error_occurred_while_deleting_weather_log"));
  deletion.refusal = RefusalWords::AsFailure;
  // Said at once; the logs then reload on their own.
  deletion.order = RecordDelete::Order::SayThenReloadBehind;
  deletion.reload = [this] { return fetchLogsAsync(); };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}

// Works from the logs already loaded and sends no request. An id that is not among them gives an
// empty location and no hours.
QVariantMap WeatherController::hourlyForecast(qint64 id) const {
  QVariantList hours;
  QString location;
  for (const QJsonObject& log : m_weatherLogs) {
    if (log.value(QStringLiteral("id")).toInteger() != id) continue;
    const QJsonValue place = log.value(QStringLiteral("location"));
    // A missing place becomes an empty text here, not the "-" that the table's cell shows.
    location = place.isUndefined() || place.isNull() ? QString() : cellText(place);
    // toArray() gives an empty array when the key is missing or holds something else, so the loop
    // is simply skipped.
    const QJsonArray forecast = log.value(QStringLiteral("hourly_forecast")).toArray();
    for (const QJsonValue& item : forecast) {
      const QJsonObject hour = item.toObject();
      const QJsonValue description = hour.value(QStringLiteral("weather_description"));
      // The units are appended to the cell text whatever it is: a temperature of 21 reads "21°C",
      // and a missing humidity reads "-%". An item that is no object acts as an empty one and
      // yields such placeholders.
      hours.append(QVariantMap{
          {QStringLiteral("time"), Utils::formatDjangoDateTimeMinusYear(optionalText(hour.value(QStringLiteral("time"))))},
          {QStringLiteral("temperature"), cellText(hour.value(QStringLiteral("temperature"))) + QStringLiteral("°C")},
          {QStringLiteral("humidity"), cellText(hour.value(QStringLiteral("humidity"))) + QStringLiteral("%")},
          {QStringLiteral("windspeed"), cellText(hour.value(QStringLiteral("windspeed"))) + QStringLiteral(" m/s")},
          {QStringLiteral("weather"), cellText(description)}});
    }
    break;
  }
  return {{QStringLiteral("location"), location}, {QStringLiteral("hours"), hours}};
}
