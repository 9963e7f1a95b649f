#pragma once

#include "controller/apps/weather/weather_log_row.h"
#include "controller/kit/busy_scope.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_list_model.h"
#include "helpers/location/geo_point.h"
#include "helpers/services/weather_service.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

class MapHandle;

/// The weather page: the selected point (typed, tapped on the map or the
/// device's position), the current weather there, and the log of weather
/// requests with each log's hourly forecast. Answers are kept by point for the
/// controller's lifetime, so asking again for the same point sends nothing.
class WeatherController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// A point is selected (drawn as the map's marker).
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY updated)
  Q_PROPERTY(double selectedLatitude READ selectedLatitude NOTIFY updated)
  Q_PROPERTY(double selectedLongitude READ selectedLongitude NOTIFY updated)
  /// The place name sent with the request: "lat, lon" with two decimals.
  Q_PROPERTY(QString placeName READ placeName NOTIFY updated)
  /// Where the map starts: the selection, else the language's start point.
  Q_PROPERTY(double initialLatitude READ initialLatitude NOTIFY updated)
  Q_PROPERTY(double initialLongitude READ initialLongitude NOTIFY updated)
  /// The last weather shown; null while none.
  Q_PROPERTY(QVariant currentTemperature READ currentTemperature NOTIFY updated)
  Q_PROPERTY(QVariant currentHumidity READ currentHumidity NOTIFY updated)
  /// The result box's texts, "🌡 21.5 °C" and "💧 80.0 %"; empty while none.
  Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY updated)
  Q_PROPERTY(QString humidityText READ humidityText NOTIFY updated)
  /// A weather request runs.
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The log table's rows, in the gateway's order.
  Q_PROPERTY(RecordListModelBase* logs READ logRows CONSTANT)
  Q_PROPERTY(int totalLogs READ totalLogs NOTIFY updated)
  /// "10 of 25": the loaded logs of the gateway's count.
  Q_PROPERTY(QString logsCountText READ logsCountText NOTIFY updated)

 public:
  Q_INVOKABLE explicit WeatherController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModelBase* records() const override { return m_logRows; }

  /// The zoom level of every camera move.
  static constexpr double kCameraZoom = 12.0;

  [[nodiscard]] bool hasSelection() const { return m_selectedLocation.has_value(); }
  [[nodiscard]] const std::optional<GeoPoint>& selectedLocation() const { return m_selectedLocation; }
  [[nodiscard]] double selectedLatitude() const { return m_selectedLatitude; }
  [[nodiscard]] double selectedLongitude() const { return m_selectedLongitude; }
  [[nodiscard]] const QString& placeName() const { return m_placeName; }
  [[nodiscard]] GeoPoint initialCenter() const { return m_initialCenter; }
  [[nodiscard]] double initialLatitude() const { return m_initialCenter.latitude; }
  [[nodiscard]] double initialLongitude() const { return m_initialCenter.longitude; }
  [[nodiscard]] QVariant currentTemperature() const;
  [[nodiscard]] QVariant currentHumidity() const;
  [[nodiscard]] QString temperatureText() const;
  [[nodiscard]] QString humidityText() const;
  [[nodiscard]] bool submitting() const { return m_submitting.busy(); }
  [[nodiscard]] RecordListModelBase* logRows() const { return m_logRows; }
  [[nodiscard]] const QList<QJsonObject>& weatherLogs() const { return m_weatherLogs; }
  [[nodiscard]] int totalLogs() const { return m_totalLogs; }
  [[nodiscard]] QString logsCountText() const;
  [[nodiscard]] const WeatherService& weatherService() const { return m_weatherService; }

  /// Sets the start point, asks for the device's position and loads the logs.
  void onInit() override;

  /// The map's start point: the selection, else the language's start point.
  void setInitialLocationByLanguage();
  /// The start point of a language code (Nairobi for any code it does not know).
  [[nodiscard]] static GeoPoint startPointFor(const QString& languageCode);
  /// Asks for the device's position and selects it (moving the map there);
  /// a failure is told in a snack bar and keeps the selection.
  Q_INVOKABLE void getUserCurrentLocation();
  [[nodiscard]] QCoro::Task<> getUserCurrentLocationAsync();

  /// The map view exists: its handle (a MapHandle) moves the camera from now
  /// on, and it is moved to the selection at once.
  Q_INVOKABLE void onMapCreated(QObject* map);
  /// A tap on the map selects the point; the camera stays where it is.
  Q_INVOKABLE void onMapTap(double latitude, double longitude);
  /// Typed coordinates (already checked) select the point and move the camera.
  Q_INVOKABLE void selectTypedPoint(double latitude, double longitude);

  /// "-1.29, 36.82": both with two decimals.
  [[nodiscard]] static QString getPlaceName(double latitude, double longitude);
  /// "-1.2921_36.8219": both with four decimals.
  [[nodiscard]] static QString cacheKey(double latitude, double longitude);

  /// Shows the current weather at the selected point (from the cache when the
  /// point was asked for before) and then reloads the logs.
  Q_INVOKABLE void submitWeather();
  [[nodiscard]] QCoro::Task<> submitWeatherAsync();

  /// Reloads the first page of the logs (the newest reload wins).
  Q_INVOKABLE void fetchLogs() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchLogsAsync();

  /// Asks first, then deletes the log and reloads the list (the record kit's
  /// deletion).
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

  /// The forecast dialog of a listed log: {"location", "hours": [{"time",
  /// "temperature", "humidity", "windspeed", "weather"}]} as the cells show
  /// them; empty "hours" when the log has none.
  Q_INVOKABLE QVariantMap hourlyForecast(qint64 id) const;

 protected:
  QCoro::Task<> loadList() override { return fetchLogsAsync(); }

 private:
  void select(GeoPoint point);
  void moveCamera(GeoPoint point);
  void setLogs(QList<QJsonObject> logs);

  WeatherService m_weatherService;
  std::optional<GeoPoint> m_selectedLocation;
  double m_selectedLatitude = 0.0;
  double m_selectedLongitude = 0.0;
  QString m_placeName;
  GeoPoint m_initialCenter{-1.2921, 36.8219};
  std::optional<double> m_currentTemperature;
  std::optional<double> m_currentHumidity;
  QList<QJsonObject> m_weatherLogs;
  RecordListModel<WeatherLogRow>* m_logRows;
  int m_totalLogs = 0;
  BusyCounter m_submitting;
  QHash<QString, QJsonObject> m_weatherCache;
  QPointer<QObject> m_mapView;
  MapHandle* m_mapController = nullptr;
};
