// Weather: the service against the fake gateway, and the page's controller
// with a scripted position source and a recording map (selection, typed
// coordinates, the weather request and its cache, the log list, deletion and
// the hourly forecast).

#include "app_constant.h"
#include "controller/apps/weather/weather_controller.h"
#include "controller/apps/weather/weather_coordinate_fields.h"
#include "controller/controller_registry.h"
#include "helpers/location/position_source.h"
#include "helpers/map/map_handle.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/weather_service.h"
#include "helpers/utils/dialogs.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

#include <memory>

namespace {

// Tests the weather code without a window, in two layers: the service's requests and its handling
// of statuses, then the controller that selects points, asks for weather and lists logs. init()
// points the application at a fake gateway, stores tokens and installs a scripted position source;
// openPage() then creates the controller and waits until its first load and position request are
// over. Tests script what the gateway or the device will answer before the step that asks, and
// read the result from the controller, the recorded requests, the snack bars or the recorded
// camera moves. Gates hold an answer back where the order of replies matters.
const QString kCurrentWeather = QStringLiteral("/api/weather/current/");
const QString kWeatherLogs = QStringLiteral("/api/weather/logs/");
// Expected only for a timed-out position request; the other position failures use the error
// colour.
const QColor kOrange{0xFF, 0x98, 0x00};


/// Answers each request with the next scripted reading (a failure when none is left).
class ScriptedPosition : public PositionSource {
 public:
  // The constructor makes this the installed position source and the destructor takes it out
  // again, so only one may exist at a time, and it must be in place before a controller asks for a
  // position.
  ScriptedPosition() { PositionSource::install(this); }
  ~ScriptedPosition() override { PositionSource::install(nullptr); }
  // Finishes without waiting for anything. The call is counted even when no reading is left, which
  // is what openPage() relies on to know that the page has asked.
  QCoro::Task<PositionReading> currentPosition() override {
    ++asked;
    co_return readings.isEmpty() ? PositionReading{PositionOutcome::Failed, {}} : readings.takeFirst();
  }
  // Used up from the front: the page's own request on opening takes the first reading, and a later
  // request in the test takes the second.
  QList<PositionReading> readings;
  int asked = 0;
};

/// Records the camera moves it is asked for.
class RecordingMap : public QObject, public MapHandle {
 public:
  // Only notes the target and the zoom, so a test can tell a camera that was moved twice from one
  // moved once.
  void animateCamera(GeoPoint target, double zoom) override { moves.append({target, zoom}); }
  QList<std::pair<GeoPoint, double>> moves;
};

// Entries in extra replace the defaults of the same name or are added to them. A null value stays
// in the record as null; to leave a field out, the caller has to remove it from the result.
QJsonObject weatherLogRecord(qint64 id, const QJsonObject& extra = {}) {
  QJsonObject object{{"id", id},
                     {"location", "-1.29, 36.82"},
                     {"latitude", -1.2921},
                     {"longitude", 36.8219},
                     {"temperature", 21.0},
                     {"humidity", 80},
                     {"windspeed", 3.4},
                     {"winddirection", 120},
                     {"cloudcover", 40},
                     {"weathercode", 3},
                     {"weather_description", "Overcast"},
                     {"created_at", "2024-03-05T14:07:00"}};
  for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
  return object;
}

// The ids run upwards from the given first one, and count is independent of the rows sent:
// logPage(1, 10, 25) gives the records 1 to 10 and says there are 25.
QJsonObject logPage(int from, int size, int count) {
  QJsonArray results;
  for (int i = 0; i < size; ++i) results.append(weatherLogRecord(from + i));
  return {{"count", count}, {"next", QJsonValue::Null}, {"results", results}};
}

}  // namespace

// Lets a FakeResponse be a column of test data. The macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(FakeResponse)

class TestWeather : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void realTextAndKeys_data();
  void realTextAndKeys();
  void currentWeatherQueryAndHeaders();
  void logRequestsAndStatuses_data();
  void logRequestsAndStatuses();

  void startPointByLanguage_data();
  void startPointByLanguage();
  void positionOutcomes_data();
  void positionOutcomes();
  void tapSelectsWithoutMovingTheCamera();

  void typedCoordinates_data();
  void typedCoordinates();
  void noNumberClearsBothErrors();
  void editsWithinThePauseApplyOnce();

  void submitWithoutPointSendsNothing();
  void submitShowsTheWeatherAndCachesIt();
  void readingsInTheLanguagesForm_data();
  void readingsInTheLanguagesForm();
  void malformedAnswerKeepsTheShownValues_data();
  void malformedAnswerKeepsTheShownValues();
  void logsHeaderAndCells();
  void overlappingReloadsShowOnePage();
  void failedLoadSaysSoAndEmptiesTheList();
  void deleteOutcomes_data();
  void deleteOutcomes();
  void hourlyForecastCells();

 private:
  WeatherController* openPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ScriptedPosition> m_position;
};

// The order matters: storage is opened before the tokens are written to it, and the gateway exists
// before its address becomes the API's base URL. The position script starts empty, so unless a
// test fills it the device's position fails and nothing is selected when the page opens.
void TestWeather::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // The access token is good for an hour and the refresh token for a day, so neither runs out
  // during a test.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_position = std::make_unique<ScriptedPosition>();
  m_gateway->on("GET", kWeatherLogs, FakeResponse::json(200, logPage(1, 2, 2)));
}

// The environment goes first, while the position source and the gateway still exist. Left to the
// members' own destruction the order would be the reverse, with the environment last.
void TestWeather::cleanup() {
  m_env.reset();
  m_position.reset();
  m_gateway.reset();
}

// Both conditions are needed: loading() alone could be false because the load has not begun, so
// the position request is waited for too. The result of the wait is dropped, and a page that never
// settled shows in the test's own checks. The registry keeps the controller; tests do not delete
// it.
WeatherController* TestWeather::openPage() {
  auto* controller = ControllerRegistry::instance()->put<WeatherController>();
  [[maybe_unused]] const bool settled =
      QTest::qWaitFor([&] { return !controller->loading() && m_position->asked > 0; }, 5000);
  // Lets events that are already queued run, so the test begins with a controller at rest.
  QCoreApplication::processEvents();
  return controller;
}

// ---- the service -----------------------------------------------------------

void TestWeather::realTextAndKeys_data() {
  QTest::addColumn<double>("latitude");
  QTest::addColumn<double>("longitude");
  QTest::addColumn<QString>("latitudeText");
  QTest::addColumn<QString>("cacheKey");
  QTest::addColumn<QString>("placeName");

  // A whole number keeps one decimal in the request, so 2 is sent as 2.0, while the key has four
  // decimals and the name two.
  QTest::newRow("whole numbers") << 2.0 << -180.0 << "2.0" << "2.0000_-180.0000" << "2.00, -180.00";
  // The text keeps every digit of -1.29214, the key rounds it to -1.2921 and the name to -1.29.
  // Points that agree to four decimals therefore share one key.
  QTest::newRow("rounded to the key") << -1.29214 << 36.82191 << "-1.29214" << "-1.2921_36.8219" << "-1.29, 36.82";
  // The sum is not exactly 0.3, and the text has as many digits as are needed to read the same
  // double back.
  QTest::newRow("shortest form") << 0.1 + 0.2 << 36.8 << "0.30000000000000004" << "0.3000_36.8000" << "0.30, 36.80";
  // Small values are written out in full, without an exponent such as 1e-05.
  QTest::newRow("tiny") << 0.00001 << 0.0 << "0.00001" << "0.0000_0.0000" << "0.00, 0.00";
}

void TestWeather::realTextAndKeys() {
  QFETCH(double, latitude);
  QFETCH(double, longitude);
  QTEST(WeatherService::realText(latitude), "latitudeText");
  QTEST(WeatherController::cacheKey(latitude, longitude), "cacheKey");
  QTEST(WeatherController::getPlaceName(latitude, longitude), "placeName");
}

void TestWeather::currentWeatherQueryAndHeaders() {
  m_gateway->on("GET", kCurrentWeather, FakeResponse::json(200, QJsonObject{{"temperature", 21.5}, {"humidity", 80}}));
  const WeatherService service(AppConstant::weatherUrl());
  const QJsonObject answer = awaitTask(service.submitWeather(QStringLiteral("Dar es Salaam & co, +255"), 45.0, 36.8));
  QCOMPARE(answer.value("temperature").toDouble(), 21.5);

  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.path, kCurrentWeather);
  // An unescaped "&" in the name would cut it in two and change this count.
  QCOMPARE(sent.query.size(), 3);
  QCOMPARE(sent.queryValue("lat"), QStringLiteral("45.0"));
  QCOMPARE(sent.queryValue("lon"), QStringLiteral("36.8"));
  // The name is one value, its "&" and "+" included.
  QCOMPARE(sent.queryValue("location"), QStringLiteral("Dar es Salaam & co, +255"));
  QVERIFY(sent.bearerToken().size() > 0);
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
}

// An empty failure means that the call must succeed. QtTest calls a data function before init(),
// so m_gateway cannot be used in here; the rows carry only plain values.
void TestWeather::logRequestsAndStatuses_data() {
  QTest::addColumn<QString>("call");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("failure");

  const QString fetchFailed = translated("failed_to_fetch_weather");
  const QString deleteFailed = translated("error_occurred_while_deleting_weather_log");
  QTest::newRow("logs 200") << "logs" << 200 << QByteArray(R"({"count":0,"results":[]})") << "";
  QTest::newRow("logs 500") << "logs" << 500 << QByteArray(R"({"detail":"x"})") << fetchFailed;
  // A 200 is not enough: an answer that is a list and not an object is a failed fetch.
  QTest::newRow("logs not an object") << "logs" << 200 << QByteArray("[1]") << fetchFailed;
  // The current weather accepts 200 alone, so even a successful 201 with a usable body fails,
  // whereas a deletion accepts both 200 and 204.
  QTest::newRow("current 201") << "current" << 201 << QByteArray(R"({"temperature":1})") << fetchFailed;
  QTest::newRow("delete 204") << "delete" << 204 << QByteArray() << "";
  QTest::newRow("delete 200") << "delete" << 200 << QByteArray("{}") << "";
  QTest::newRow("delete 404") << "delete" << 404 << QByteArray(R"({"detail":"Not found."})") << deleteFailed;
}

// The same answer is set for all three requests, and the row's call decides which one is sent.
// Failures reach the test in two ways, as an exception from the fetching calls and as a result
// from the deletion, and both end in the same error text for one comparison.
void TestWeather::logRequestsAndStatuses() {
  QFETCH(QString, call);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, failure);
  const FakeResponse answer = FakeResponse::text(status, body, "application/json");
  m_gateway->on("GET", kWeatherLogs, answer);
  m_gateway->on("GET", kCurrentWeather, answer);
  // The record's id is part of the path, with a slash at its end.
  m_gateway->on("DELETE", kWeatherLogs + "42/", answer);

  const WeatherService service(AppConstant::weatherUrl());
  QString error;
  try {
    if (call == "logs") awaitTask(service.fetchLogs(1));
    if (call == "current") awaitTask(service.submitWeather(QStringLiteral("p"), 1, 2));
    if (call == "delete") {
      // A refused deletion is a result, not a failure.
      const Utils::ResultMap result = awaitTask(service.deleteWeatherLog(42));
      QCOMPARE(result.success, failure.isEmpty());
      error = result.error;
    }
  } catch (const AppException& e) {
    error = failureWords(e);
  }
  QCOMPARE(error, failure);

  const RecordedRequest sent = m_gateway->last();
  if (call == "logs") {
    QCOMPARE(sent.queryValue("page"), QStringLiteral("1"));
  }
  // The request for current weather is left out because it does send a content type, as the test
  // before this one requires.
  if (call != "current") {
    // Reads and deletions send no content type.
    QVERIFY(!sent.hasHeader("Content-Type"));
    QVERIFY(sent.bearerToken().size() > 0);
    QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  }
}

// ---- the controller: where the map starts, the device's position, taps -------

void TestWeather::startPointByLanguage_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<double>("latitude");
  QTest::addColumn<double>("longitude");
  QTest::newRow("es") << "es" << 40.4168 << -3.7038;
  QTest::newRow("sw") << "sw" << -1.2921 << 36.8219;
  QTest::newRow("fr") << "fr" << 48.8566 << 2.3522;
}

void TestWeather::startPointByLanguage() {
  QFETCH(QString, stored);
  QFETCH(double, latitude);
  QFETCH(double, longitude);
  // The language has to be set before the page opens, since the test expects the controller to
  // start at that language's point.
  TestEnvironment::useLanguage(stored);
  WeatherController* controller = openPage();
  QCOMPARE(controller->initialLatitude(), latitude);
  QCOMPARE(controller->initialLongitude(), longitude);
  // A code the table does not know starts where "sw" does.
  QCOMPARE(WeatherController::startPointFor(QStringLiteral("de")), (GeoPoint{-1.2921, 36.8219}));
}

// The outcome is kept as an int and cast back in the test. An empty message marks the one row that
// succeeds and so expects no snack bar.
void TestWeather::positionOutcomes_data() {
  QTest::addColumn<int>("outcome");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QColor>("color");

  QTest::newRow("position") << int(PositionOutcome::Position) << "" << QColor();
  QTest::newRow("service off") << int(PositionOutcome::ServiceOff) << translated("switch_on_location_services")
                               << Utils::kErrorColor;
  QTest::newRow("denied") << int(PositionOutcome::Denied)
                          << translated("allow_app_to_access_location_to_get_your_current_weather") << Utils::kErrorColor;
  QTest::newRow("denied for good")
      << int(PositionOutcome::DeniedForever)
      << translated("location_permissions_are_permanently_denied_please_enable_them_in_settings") << Utils::kErrorColor;
  QTest::newRow("timed out") << int(PositionOutcome::TimedOut)
                             << translated("location_request_timed_out_please_check_your_gps_signal_or_browser_settings")
                             << kOrange;
  QTest::newRow("other failure") << int(PositionOutcome::Failed)
                                 << translated("could_not_determine_location_automatically") << Utils::kErrorColor;
}

void TestWeather::positionOutcomes() {
  QFETCH(int, outcome);
  QFETCH(QString, message);
  QFETCH(QColor, color);
  const GeoPoint device{-6.8, 39.28};
  // The first reading is used up as the page opens and fails, so the second is the one the test
  // asks for itself. The failing rows carry the device's point too, which shows that a point is
  // ignored unless the outcome is a position.
  m_position->readings = {{PositionOutcome::Failed, {}}, {PositionOutcome(outcome), device}};
  WeatherController* controller = openPage();
  RecordingMap map;
  controller->onMapCreated(&map);
  // Gives the failures a selection to preserve. A tap does not move the camera, so the recorded
  // moves still start at none.
  controller->onMapTap(10.0, 20.0);

  // Created after the page has opened, so that it hears only what the explicit request says.
  SnackBarSpy snacks;
  awaitTask(controller->getUserCurrentLocationAsync());
  if (message.isEmpty()) {
    QCOMPARE(controller->selectedLocation(), std::optional<GeoPoint>(device));
    QCOMPARE(controller->placeName(), QStringLiteral("-6.80, 39.28"));
    QCOMPARE(map.moves.size(), 1);
    QCOMPARE(map.moves.first().first, device);
    QCOMPARE(map.moves.first().second, 12.0);
    QVERIFY(snacks.messages.isEmpty());
  } else {
    QCOMPARE(snacks.messages, QStringList{message});
    QCOMPARE(snacks.colors.first(), color);
    // After a failure the tapped point and its name stay as they were, and the camera is not
    // moved.
    QCOMPARE(controller->selectedLocation(), std::optional<GeoPoint>(GeoPoint{10.0, 20.0}));
    QCOMPARE(controller->placeName(), QStringLiteral("10.00, 20.00"));
    QVERIFY(map.moves.isEmpty());
  }
}

void TestWeather::tapSelectsWithoutMovingTheCamera() {
  // The page receives this position while it opens, before there is a map to move.
  m_position->readings = {{PositionOutcome::Position, {-6.8, 39.28}}};
  WeatherController* controller = openPage();
  QVERIFY(controller->hasSelection());
  // A map made after the device's position came is moved there once.
  RecordingMap map;
  controller->onMapCreated(&map);
  QCOMPARE(map.moves.size(), 1);

  controller->onMapTap(-1.29214, 36.82191);
  // The selection keeps the tapped point in full; only the name beside it is rounded, here to
  // -1.29, 36.82.
  QCOMPARE(controller->selectedLatitude(), -1.29214);
  QCOMPARE(controller->selectedLongitude(), 36.82191);
  QCOMPARE(controller->placeName(), QStringLiteral("-1.29, 36.82"));
  QCOMPARE(map.moves.size(), 1);
}

// ---- typed coordinates ------------------------------------------------------

void TestWeather::typedCoordinates_data() {
  QTest::addColumn<QString>("latitude");
  QTest::addColumn<QString>("longitude");
  QTest::addColumn<QString>("latitudeError");
  QTest::addColumn<QString>("longitudeError");
  QTest::addColumn<bool>("selected");

  const QString badLatitude = translated("invalid_latitude");
  const QString badLongitude = translated("invalid_longitude");
  // One coordinate out of range is enough to refuse the pair, but only the field at fault gets an
  // error.
  QTest::newRow("latitude 95") << "95" << "36.8" << badLatitude << "" << false;
  QTest::newRow("longitude -180.5") << "45" << "-180.5" << "" << badLongitude << false;
  QTest::newRow("both out") << "-91" << "181" << badLatitude << badLongitude << false;
  // The limits themselves are valid: 90 and -180 here, -90 and 180 in the next row, where the
  // blanks around the numbers are ignored as well.
  QTest::newRow("bounds 90, -180") << "90" << "-180" << "" << "" << true;
  QTest::newRow("bounds -90, 180 with blanks") << " -90 " << "180 " << "" << "" << true;
}

void TestWeather::typedCoordinates() {
  QFETCH(QString, latitude);
  QFETCH(QString, longitude);
  QFETCH(bool, selected);
  WeatherController* controller = openPage();
  controller->onMapTap(1.0, 2.0);
  RecordingMap map;
  controller->onMapCreated(&map);
  // The map was created after a point had been selected, which may already have moved it; only
  // moves caused by typing are to be counted.
  map.moves.clear();

  WeatherCoordinateFields fields;
  // Taking the controller fills both fields from its selection, so the point 1, 2 appears as 1.0
  // and 2.0.
  fields.setController(controller);
  QCOMPARE(fields.latitudeText(), QStringLiteral("1.0"));
  QCOMPARE(fields.longitudeText(), QStringLiteral("2.0"));
  fields.setLatitudeText(latitude);
  fields.setLongitudeText(longitude);
  // The texts are judged after a pause, and pending() stays true until then. Without this wait the
  // checks would read the state from before the typing.
  QTRY_VERIFY(!fields.pending());

  QTEST(fields.latitudeError(), "latitudeError");
  QTEST(fields.longitudeError(), "longitudeError");
  QCOMPARE(fields.hasInvalidCoordinates(), !selected);
  const GeoPoint typed{latitude.trimmed().toDouble(), longitude.trimmed().toDouble()};
  // A refused pair leaves the earlier selection 1, 2 in place.
  QCOMPARE(*controller->selectedLocation(), (selected ? typed : GeoPoint{1.0, 2.0}));
  QCOMPARE(map.moves.size(), selected ? 1 : 0);
  if (selected) QCOMPARE(controller->placeName(), WeatherController::getPlaceName(typed.latitude, typed.longitude));
}

void TestWeather::noNumberClearsBothErrors() {
  WeatherController* controller = openPage();
  WeatherCoordinateFields fields;
  fields.setController(controller);
  // Nothing is selected on this page, so the fields start empty and not at 0.
  QCOMPARE(fields.latitudeText(), QString());
  fields.setLatitudeText("95");
  fields.setLongitudeText("200");
  QTRY_VERIFY(!fields.latitudeError().isEmpty() && !fields.longitudeError().isEmpty());

  // The longitude 200 is still out of range, yet its error goes too: the range is not judged while
  // one of the fields holds no number.
  fields.setLatitudeText("x");
  QTRY_VERIFY(!fields.pending());
  QCOMPARE(fields.latitudeError(), QString());
  QCOMPARE(fields.longitudeError(), QString());
  QVERIFY(!controller->hasSelection());

  // In Spanish "40.416" is how forty thousand four hundred sixteen is
  // written: no point is selected, and the field says how to write either.
  TestEnvironment::useLanguage(QStringLiteral("es"));
  fields.setLatitudeText("40.416");
  // The comma is the Spanish decimal sign, so this field is a valid number and gets no error. The
  // pair is still not applied, because of the latitude.
  fields.setLongitudeText("-3,703");
  QTRY_VERIFY(!fields.pending());
  QCOMPARE(fields.latitudeError(), QStringLiteral("Escribe 40416 para el número entero o 40,416 para sus decimales"));
  QCOMPARE(fields.longitudeError(), QString());
  QVERIFY(!controller->hasSelection());
  // The test began in English and returns to it.
  TestEnvironment::useLanguage(QStringLiteral("en"));
}

// With times from the first change, the texts 4 and 36.8 are set at 0 ms and 45 at 200 ms. A pause
// counted from the first change would end at 500 ms, only 300 ms after the clock restarts, and the
// check of the elapsed time would fail; counted from the last change it ends at 700 ms.
void TestWeather::editsWithinThePauseApplyOnce() {
  WeatherController* controller = openPage();
  RecordingMap map;
  controller->onMapCreated(&map);
  WeatherCoordinateFields fields;
  fields.setController(controller);

  QElapsedTimer clock;
  clock.start();
  // 4 and 36.8 are a valid pair, so applying it too early would make a selection and be noticed.
  fields.setLatitudeText("4");
  fields.setLongitudeText("36.8");
  QTest::qWait(200);
  fields.setLatitudeText("45");
  clock.restart();
  QTest::qWait(200);
  QVERIFY(!controller->hasSelection());
  QTRY_COMPARE(map.moves.size(), 1);
  // 500 ms after the last change, not the first.
  QVERIFY(clock.elapsed() >= WeatherCoordinateFields::kDebounceMs - 20);
  QCOMPARE(map.moves.first().first, (GeoPoint{45.0, 36.8}));
  // Waits out more than another full pause, so a second application of the same texts would be
  // recorded.
  QTest::qWait(WeatherCoordinateFields::kDebounceMs + 100);
  QCOMPARE(map.moves.size(), 1);
}

// ---- the weather request, the log list, deletion -----------------------------

void TestWeather::submitWithoutPointSendsNothing() {
  WeatherController* controller = openPage();
  // Drops the requests made while the page opened, so that the count of 0 below concerns the
  // submission alone.
  m_gateway->clearRequests();
  SnackBarSpy snacks;
  awaitTask(controller->submitWeatherAsync());
  QCOMPARE(snacks.messages, QStringList{translated("please_select_a_location")});
  QCOMPARE(snacks.colors.first(), Utils::kErrorColor);
  QCOMPARE(m_gateway->requests().size(), 0);
}

// Three submissions follow one another. The first is sent and cached, the second is answered from
// the cache, and the third has a new key and is sent again. The gateway's answer is changed after
// the first, so a value of 30 would give away a request that should not have been made.
void TestWeather::submitShowsTheWeatherAndCachesIt() {
  m_gateway->on("GET", kCurrentWeather, FakeResponse::json(200, QJsonObject{{"temperature", 21.5}, {"humidity", 80}}));
  WeatherController* controller = openPage();
  controller->onMapTap(45.0, 36.8);
  m_gateway->clearRequests();

  awaitTask(controller->submitWeatherAsync());
  const RecordedRequest sent = m_gateway->requestsTo("GET", kCurrentWeather).value(0);
  QCOMPARE(sent.queryValue("lat"), QStringLiteral("45.0"));
  QCOMPARE(sent.queryValue("lon"), QStringLiteral("36.8"));
  QCOMPARE(sent.queryValue("location"), QStringLiteral("45.00, 36.80"));
  QCOMPARE(controller->currentTemperature().toDouble(), 21.5);
  QCOMPARE(controller->temperatureText(), QStringLiteral("🌡 21.5 °C"));
  QCOMPARE(controller->humidityText(), QStringLiteral("💧 80.0 %"));
  QVERIFY(!controller->submitting());
  // A fresh answer also reloads the log list, and submitWeatherAsync() may finish before that
  // reload, so the request is waited for.
  QTRY_COMPARE(m_gateway->count("GET", kWeatherLogs), 1);

  // The same point to four decimals: answered from the cache.
  m_gateway->on("GET", kCurrentWeather, FakeResponse::json(200, QJsonObject{{"temperature", 30}}));
  // 45.00004 rounds to 45.0000 and 36.79996 to 36.8000, the key of the first point.
  controller->onMapTap(45.00004, 36.79996);
  awaitTask(controller->submitWeatherAsync());
  QCOMPARE(m_gateway->count("GET", kCurrentWeather), 1);
  QCOMPARE(controller->humidityText(), QStringLiteral("💧 80.0 %"));
  // Gives an unwanted reload of the logs time to arrive before its absence is checked.
  QTest::qWait(50);
  QCOMPARE(m_gateway->count("GET", kWeatherLogs), 1);

  // Another point: an answer without humidity shows none.
  controller->onMapTap(45.001, 36.8);
  awaitTask(controller->submitWeatherAsync());
  QCOMPARE(controller->temperatureText(), QStringLiteral("🌡 30.0 °C"));
  // A missing humidity must replace the 80 shown before, not leave it standing beside the new
  // temperature.
  QVERIFY(!controller->currentHumidity().isValid());
  QCOMPARE(controller->humidityText(), QString());
}

// The temperature and the humidity side by side, both with the language's
// decimal sign.
void TestWeather::readingsInTheLanguagesForm_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("temperature");
  QTest::addColumn<QString>("humidity");
  QTest::newRow("en") << "en" << "🌡 30.4 °C" << "💧 54.0 %";
  QTest::newRow("sw") << "sw" << "🌡 30.4 °C" << "💧 54.0 %";
  QTest::newRow("fr") << "fr" << "🌡 30,4 °C" << "💧 54,0 %";
  QTest::newRow("es") << "es" << "🌡 30,4 °C" << "💧 54,0 %";
}

// The gateway's numbers are the same for each language, so a difference between the texts can come
// only from the formatting. The humidity is sent as the whole number 54 and still shown with one
// decimal.
void TestWeather::readingsInTheLanguagesForm() {
  QFETCH(QString, language);
  QFETCH(QString, temperature);
  QFETCH(QString, humidity);
  TestEnvironment::useLanguage(language);
  m_gateway->on("GET", kCurrentWeather, FakeResponse::json(200, QJsonObject{{"temperature", 30.4}, {"humidity", 54}}));
  WeatherController* controller = openPage();
  controller->onMapTap(45.0, 36.8);
  awaitTask(controller->submitWeatherAsync());
  QCOMPARE(controller->temperatureText(), temperature);
  QCOMPARE(controller->humidityText(), humidity);
}

void TestWeather::malformedAnswerKeepsTheShownValues_data() {
  QTest::addColumn<FakeResponse>("answer");
  // A number sent as text is not converted: the whole answer is refused, along with its valid
  // temperature.
  QTest::newRow("humidity a text") << FakeResponse::json(200, QJsonObject{{"temperature", 22}, {"humidity", "80"}});
  QTest::newRow("temperature a list") << FakeResponse::json(200, QJsonObject{{"temperature", QJsonArray{1}}});
  QTest::newRow("500") << FakeResponse::json(500, QJsonObject{{"detail", "down"}});
}

// A good answer comes first, so that there are values on show for the bad one to leave alone.
void TestWeather::malformedAnswerKeepsTheShownValues() {
  QFETCH(FakeResponse, answer);
  m_gateway->on("GET", kCurrentWeather, FakeResponse::json(200, QJsonObject{{"temperature", 21.5}, {"humidity", 80}}));
  WeatherController* controller = openPage();
  controller->onMapTap(1.0, 1.0);
  awaitTask(controller->submitWeatherAsync());

  m_gateway->on("GET", kCurrentWeather, answer);
  // A different point is needed, because the first one is cached and would be answered without a
  // request.
  controller->onMapTap(2.0, 2.0);
  SnackBarSpy snacks;
  awaitTask(controller->submitWeatherAsync());
  QCOMPARE(snacks.messages, QStringList{translated("failed_to_fetch_weather")});
  QCOMPARE(controller->temperatureText(), QStringLiteral("🌡 21.5 °C"));
  QVERIFY(!controller->submitting());
  // Nothing was cached for the point: asking again sends again.
  awaitTask(controller->submitWeatherAsync());
  // One good request and two failed ones. Had the failure been cached, the last submission would
  // have sent nothing and the count would be 2.
  QCOMPARE(m_gateway->count("GET", kCurrentWeather), 3);
}

void TestWeather::logsHeaderAndCells() {
  // Ten rows of a total of 25, so the header must take its two numbers from different places.
  QJsonObject page = logPage(1, 10, 25);
  QJsonArray results = page.value("results").toArray();
  // The first log has a null weather code and the second has none at all; both must show a dash.
  // The date that cannot be read is shown as it was sent.
  results[0] = weatherLogRecord(1, {{"weathercode", QJsonValue::Null}, {"temperature", 21.25}, {"created_at", "not a date"}});
  QJsonObject second = weatherLogRecord(2);
  second.remove("weathercode");
  results[1] = second;
  page["results"] = results;
  m_gateway->on("GET", kWeatherLogs, FakeResponse::json(200, page));
  WeatherController* controller = openPage();

  QCOMPARE(controller->logsCountText(), QStringLiteral("10 of 25"));
  QCOMPARE(controller->logRows()->count(), 10);
  const QVariantMap first = controller->logRows()->get(0);
  QCOMPARE(first.value("weathercode").toString(), QStringLiteral("-"));
  QCOMPARE(first.value("temperature").toString(), QStringLiteral("21.25"));
  QCOMPARE(first.value("createdAt").toString(), QStringLiteral("not a date"));
  QCOMPARE(controller->logRows()->get(1).value("weathercode").toString(), QStringLiteral("-"));
  const QVariantMap third = controller->logRows()->get(2);
  QCOMPARE(third.value("recordId").toLongLong(), 3);
  QCOMPARE(third.value("windspeed").toString(), QStringLiteral("3.4"));
  QCOMPARE(third.value("humidity").toString(), QStringLiteral("80"));
  QCOMPARE(third.value("weathercode").toString(), QStringLiteral("3"));
  // 14:07 on a 24-hour clock becomes 02:07 PM.
  QCOMPARE(third.value("createdAt").toString(), QStringLiteral("Mar 05, 2024 02:07 PM"));
}

// The ids tell the pages apart: the held answer has 100 to 102 and the later one 200 to 203. The
// list must end with the later page whatever the order of the replies.
void TestWeather::overlappingReloadsShowOnePage() {
  WeatherController* controller = openPage();
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kWeatherLogs, FakeResponse::json(200, logPage(100, 3, 3)).heldBy(gate));
  controller->fetchLogs();
  // The first request has to reach the gateway before the answer is replaced, or it would get the
  // new page and nothing would be held back.
  QTRY_COMPARE(gate->waiting(), 1);
  m_gateway->on("GET", kWeatherLogs, FakeResponse::json(200, logPage(200, 4, 4)));
  controller->fetchLogs();
  // Two reloads at once would leave 8 rows if pages were added to the list instead of replacing
  // it.
  controller->fetchLogs();
  QTRY_COMPARE(controller->logRows()->count(), 4);
  // The old page may arrive now, after the new one is on show, and must not replace it.
  gate->open();
  QTRY_VERIFY(!controller->loading());
  // Leaves time for a late answer to do its harm before the rows are counted again.
  QTest::qWait(50);
  QCOMPARE(controller->logRows()->count(), 4);
  QCOMPARE(controller->logRows()->get(0).value("recordId").toLongLong(), 200);
  QCOMPARE(controller->totalLogs(), 4);
}

void TestWeather::failedLoadSaysSoAndEmptiesTheList() {
  m_gateway->on("GET", kWeatherLogs, FakeResponse::json(200, logPage(1, 2, 7)));
  WeatherController* controller = openPage();
  QCOMPARE(controller->logRows()->count(), 2);

  m_gateway->on("GET", kWeatherLogs, FakeResponse::json(500, QJsonObject{{"detail", "down"}}));
  SnackBarSpy snacks;
  controller->fetchLogs();
  QTRY_COMPARE(snacks.messages, QStringList{translated("failed_to_fetch_weather")});
  QCOMPARE(snacks.colors.first(), Utils::kErrorColor);
  QTRY_COMPARE(controller->logRows()->count(), 0);
  QCOMPARE(controller->weatherLogs().size(), 0);
  // The rows are cleared but the total stays at the 7 of the last good load.
  QCOMPARE(controller->totalLogs(), 7);
}

void TestWeather::deleteOutcomes_data() {
  QTest::addColumn<bool>("confirm");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QColor>("color");
  QTest::addColumn<int>("reloads");

  QTest::newRow("204") << true << 204 << translated("weather_log_deleted_successfully") << Utils::kSuccessColor << 1;
  QTest::newRow("404") << true << 404 << translated("error_occurred_while_deleting_weather_log") << Utils::kErrorColor
                       << 0;
  // The status is never used in this row, since a cancelled deletion sends no request.
  QTest::newRow("cancelled") << false << 204 << "" << QColor() << 0;
}

void TestWeather::deleteOutcomes() {
  QFETCH(bool, confirm);
  QFETCH(int, status);
  QFETCH(QString, message);
  QFETCH(int, reloads);
  WeatherController* controller = openPage();
  m_gateway->on("DELETE", kWeatherLogs + "2/", FakeResponse::empty(status));
  // The reload after a deletion is held: the success is said first, and the
  // deletion is over, before the reload answers.
  auto reload = std::make_shared<FakeGate>();
  m_gateway->on("GET", kWeatherLogs, FakeResponse::json(200, logPage(1, 1, 1)).heldBy(reload));
  // The load from opening the page is forgotten here, so the GET requests counted at the end are
  // reloads after the deletion.
  m_gateway->clearRequests();

  // Answers the confirmation as the row says and keeps the question, so it has to exist before the
  // deletion starts.
  ConfirmAnswerer answerer(confirm);
  SnackBarSpy snacks;
  // The task is started and not awaited, because the test must see it finish while the gate still
  // holds the reload.
  const StartedTask deletion(controller->deleteRecordAsync("2"));
  QTRY_VERIFY2(deletion.done(), "the deletion waits for its reload");
  QCOMPARE(answerer.questions, QStringList{translated("are_you_sure_you_want_to_delete_this_log")});
  QCOMPARE(m_gateway->count("DELETE", kWeatherLogs + "2/"), confirm ? 1 : 0);
  if (message.isEmpty()) {
    QVERIFY(snacks.messages.isEmpty());
  } else {
    QCOMPARE(snacks.messages, QStringList{message});
    QTEST(snacks.colors.first(), "color");
  }
  // Waiting at the gate proves that the reload was sent; the gate is opened only after that, so
  // the list can settle.
  if (reloads) QTRY_COMPARE(reload->waiting(), 1);
  reload->open();
  QTRY_COMPARE(m_gateway->count("GET", kWeatherLogs), reloads);
  QTRY_VERIFY(!controller->loading());
  // The reloaded page has one row. Without a reload the two rows from opening the page remain.
  QCOMPARE(controller->logRows()->count(), reloads ? 1 : 2);
}

void TestWeather::hourlyForecastCells() {
  // The second hour has an empty time, a null temperature and no other fields, which covers three
  // ways for a value to be missing.
  QJsonObject withHours = weatherLogRecord(1, {{"hourly_forecast",
                                   QJsonArray{QJsonObject{{"time", "2024-03-05T14:00"},
                                                          {"temperature", 20},
                                                          {"humidity", 70.5},
                                                          {"windspeed", 2.5},
                                                          {"weather_description", "Clear"}},
                                              QJsonObject{{"time", ""}, {"temperature", QJsonValue::Null}}}}});
  QJsonObject empty = weatherLogRecord(2, {{"hourly_forecast", QJsonArray{}}, {"location", QJsonValue::Null}});
  QJsonObject absent = weatherLogRecord(3);
  m_gateway->on("GET", kWeatherLogs,
                FakeResponse::json(200, QJsonObject{{"count", 3}, {"results", QJsonArray{withHours, empty, absent}}}));
  WeatherController* controller = openPage();

  // The forecast is looked up by the record's id, not by its row.
  const QVariantMap forecast = controller->hourlyForecast(1);
  QCOMPARE(forecast.value("location").toString(), QStringLiteral("-1.29, 36.82"));
  const QVariantList hours = forecast.value("hours").toList();
  QCOMPARE(hours.size(), 2);
  const QVariantMap first = hours.at(0).toMap();
  // The hour's time leaves out the year that the log list shows.
  QCOMPARE(first.value("time").toString(), QStringLiteral("Mar 05, 02:00 PM"));
  QCOMPARE(first.value("temperature").toString(), QStringLiteral("20°C"));
  QCOMPARE(first.value("humidity").toString(), QStringLiteral("70.5%"));
  QCOMPARE(first.value("windspeed").toString(), QStringLiteral("2.5 m/s"));
  QCOMPARE(first.value("weather").toString(), QStringLiteral("Clear"));
  const QVariantMap second = hours.at(1).toMap();
  QCOMPARE(second.value("time").toString(), QStringLiteral("-"));
  // The unit is kept when the value is missing, so the cell reads as a dash with its unit.
  QCOMPARE(second.value("temperature").toString(), QStringLiteral("-°C"));
  QCOMPARE(second.value("humidity").toString(), QStringLiteral("-%"));
  QCOMPARE(second.value("weather").toString(), QStringLiteral("-"));

  // An empty list and an absent one both give no hours.
  for (const qint64 id : {2, 3}) QVERIFY(controller->hourlyForecast(id).value("hours").toList().isEmpty());
  // A null location comes out as empty text, not as a dash like a missing cell.
  QCOMPARE(controller->hourlyForecast(2).value("location").toString(), QString());
}

QTEST_MAIN(TestWeather)
#include "tst_weather.moc"
