// The weather page in the real root view, against the fake gateway: a point
// typed and tapped on the map, the weather asked for, a log's hourly forecast
// opened; the red marker of an out-of-range latitude; fit and contrast.

#include "controller/apps/weather/weather_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/signed_in_view.h"
#include "support/view_harness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Runs the weather page inside the signed-in application and works it as a user does, with typing,
// clicks, keys and taps on the map. init() scripts the gateway's answers before the application
// starts, since the page loads its logs as it opens; each test then calls openWeatherPage() and
// reads the results both from the items on screen and from the page's controller. Typed points
// take effect after a pause, so the tests wait for them instead of comparing at once. cleanup()
// fails a test whose run left messages behind.
const QString kLogs = QStringLiteral("/api/weather/logs/");
const QString kCurrent = QStringLiteral("/api/weather/current/");

/// Scrolls every flickable that holds an item (the table sideways, the page
/// down) until the item is in view.
void reveal(QQuickItem* item) {
  // Works outwards from the item, so an inner table is scrolled before the page around it and the
  // page's offset is computed with the table already in place. A null item skips the loop.
  for (QQuickItem* parent = item != nullptr ? item->parentItem() : nullptr; parent != nullptr; parent = parent->parentItem()) {
    const auto* content = parent->property("contentItem").value<QQuickItem*>();
    // An ancestor counts as scrollable when it has a contentX property and a content item; others
    // are passed over.
    if (!parent->property("contentX").isValid() || content == nullptr) continue;
    const QPointF at = item->mapToItem(content, QPointF());
    const double overflowX = parent->property("contentWidth").toDouble() - parent->width();
    // The item is placed 40 pixels from the left edge where the range allows. The check for a
    // positive overflow also keeps std::clamp valid, which needs its lower bound not above its
    // upper one. For example, an item at x 20 gives -20, held at 0.
    if (overflowX > 0) parent->setProperty("contentX", std::clamp(at.x() - 40.0, 0.0, overflowX));
    const double overflowY = parent->property("contentHeight").toDouble() - parent->height();
    if (overflowY > 0) parent->setProperty("contentY", std::clamp(at.y() - 80.0, 0.0, overflowY));
  }
  ViewHarness::settle(50);
}

// With no hours the hourly_forecast key is left out altogether, which is how a log without a
// forecast is made.
QJsonObject weatherLog(qint64 id, const QJsonArray& hours) {
  QJsonObject object{{"id", id},           {"location", "-1.29, 36.82"}, {"latitude", -1.2921}, {"longitude", 36.8219},
                     {"temperature", 21.5}, {"humidity", 80},             {"windspeed", 3.4},    {"winddirection", 120},
                     {"cloudcover", 40},    {"weathercode", 3},           {"weather_description", "Overcast"},
                     {"created_at", "2024-03-05T14:07:00"}};
  if (!hours.isEmpty()) object.insert("hourly_forecast", hours);
  return object;
}

}  // namespace

class TestViewWeather : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void typedPointTapAndWeather();
  void outOfRangeLatitudeTurnsTheMarkerRed();
  void hourlyForecastDialog();
  void mapByKeyboard();
  void fitsAndReadsInBothThemes();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  WeatherController* openWeatherPage();

  std::unique_ptr<SignedInView> m_app;
  // Both pointers are borrowed from m_app and are valid only from init() until cleanup() resets
  // it.
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewWeather::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  QJsonArray hours;
  // Thirty entries are more than a day, so the hour wraps: entry 25 is written as 01:00 of the
  // same date.
  for (int h = 0; h < 30; ++h) {
    hours.append(QJsonObject{{"time", QString("2024-03-05T%1:00").arg(h % 24, 2, 10, QChar('0'))},
                             {"temperature", 18 + h % 6},
                             {"humidity", 70.5},
                             {"windspeed", 2.5},
                             {"weather_description", "Partly cloudy"}});
  }
  // The count of 12 is larger than the two logs sent, so the header can be seen to show both
  // numbers. Log 1 has hours and log 2 has none.
  m_gateway->on("GET", kLogs,
                FakeResponse::json(200, QJsonObject{{"count", 12}, {"results", QJsonArray{weatherLog(1, hours), weatherLog(2, {})}}}));
  m_gateway->on("GET", kCurrent, FakeResponse::json(200, QJsonObject{{"temperature", 23.4}, {"humidity", 61}}));
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

// The messages are taken before the application is destroyed and judged after it, so a failure
// here still leaves nothing running for the next test.
void TestViewWeather::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// Waits up to 5 seconds for the table and drops the result, because QVERIFY cannot be used in a
// function that returns a value; a page that never came shows in the caller's checks. The
// controller is fetched only after the page had its chance to open, and the registry keeps it.
WeatherController* TestViewWeather::openWeatherPage() {
  NavigationService::instance()->offAllNamed("/weather");
  [[maybe_unused]] const bool shownPage = QTest::qWaitFor([this] { return shown(anywhere("weatherLogTable")); }, 5000);
  return ControllerRegistry::instance()->put<WeatherController>();
}

void TestViewWeather::typedPointTapAndWeather() {
  WeatherController* controller = openWeatherPage();
  QVERIFY(shown(anywhere("weatherLogTable")));
  QCOMPARE(textOf(anywhere("logsCount")), QStringLiteral("2 of 12"));
  QQuickItem* map = anywhere("weatherMap");
  QVERIFY(shown(map));
  // The device has no position source here: nothing is selected, no marker.
  QVERIFY(!map->property("markerVisible").toBool());
  // Without a position or a selection the camera rests on the starting point.
  QCOMPARE(map->property("centerLatitude").toDouble(), 48.8566);

  QVERIFY(m_view->typeInto("latitudeField", "45"));
  QVERIFY(m_view->typeInto("longitudeField", "36.8"));
  // The fields apply their texts after a pause, so the selection has to be waited for.
  QTRY_VERIFY(controller->hasSelection());
  QCOMPARE(controller->placeName(), QStringLiteral("45.00, 36.80"));
  QVERIFY(map->property("markerVisible").toBool());
  // The camera flies to the typed point.
  QTRY_VERIFY(std::abs(map->property("centerLatitude").toDouble() - 45.0) < 1e-6);

  QVERIFY(m_view->click("getWeather"));
  QTRY_COMPARE(textOf(anywhere("temperatureText")), QStringLiteral("🌡 23.4 °C"));
  QCOMPARE(textOf(anywhere("humidityText")), QStringLiteral("💧 61.0 %"));
  // The place name, with its two decimals, is what goes out as the location.
  QCOMPARE(m_gateway->requestsTo("GET", kCurrent).value(0).queryValue("location"), QStringLiteral("45.00, 36.80"));

  // A tap on the map (north-east of the middle) selects its point, and
  // leaves the typed texts and the camera alone.
  const QPointF tap = map->mapToScene(QPointF(map->width() / 2 + 60, map->height() / 2 - 40));
  // The tap is 60 pixels right of the middle and 40 above it, and the camera stands at 45, 36.8,
  // so both coordinates must grow.
  QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, tap.toPoint());
  QTRY_VERIFY(controller->selectedLatitude() > 45.0);
  QVERIFY(controller->selectedLongitude() > 36.8);
  QCOMPARE(textOf(anywhere("latitudeField")), QStringLiteral("45"));
  QVERIFY(std::abs(map->property("centerLatitude").toDouble() - 45.0) < 1e-9);
}

void TestViewWeather::outOfRangeLatitudeTurnsTheMarkerRed() {
  WeatherController* controller = openWeatherPage();
  QQuickItem* map = anywhere("weatherMap");
  QVERIFY(m_view->click(map));
  QTRY_VERIFY(controller->hasSelection());
  const double selected = controller->selectedLatitude();
  // -1 stands for the standard marker, 0 for the red one.
  QCOMPARE(map->property("markerHue").toDouble(), -1.0);

  QVERIFY(m_view->typeInto("latitudeField", "95"));
  QVERIFY(m_view->typeInto("longitudeField", "10"));
  QTRY_COMPARE(textOf(anywhere("latitudeError")), Translator::translate("invalid_latitude"));
  QCOMPARE(map->property("markerHue").toDouble(), 0.0);
  // An invalid latitude changes the marker's colour but leaves the last good selection in place.
  QCOMPARE(controller->selectedLatitude(), selected);

  // Corrected: the standard marker on the typed point.
  QQuickItem* field = anywhere("latitudeField");
  QVERIFY(m_view->click(field));
  // Two presses remove the two digits of 95 before the new text is typed.
  m_view->pressKey(Qt::Key_Backspace);
  m_view->pressKey(Qt::Key_Backspace);
  m_view->typeText("45");
  QTRY_COMPARE(controller->selectedLatitude(), 45.0);
  QCOMPARE(map->property("markerHue").toDouble(), -1.0);
  QVERIFY(!shown(anywhere("latitudeError")) || textOf(anywhere("latitudeError")).isEmpty());
}

void TestViewWeather::hourlyForecastDialog() {
  openWeatherPage();
  // The button may lie outside the visible part of the table or page, where a click would not
  // reach it.
  reveal(anywhere("hourlyForecast:1"));
  QVERIFY(m_view->click("hourlyForecast:1"));
  QVERIFY(m_view->waitForPopup("hourlyForecastDialog"));
  QCOMPARE(textOf(anywhere("hourlyLocation")), QStringLiteral("-1.29, 36.82"));
  QTRY_VERIFY(shown(anywhere("hourlyRows")));
  QVERIFY(!shown(anywhere("noHourlyData")));
  const QStringList faults = m_view->textFitFaults();
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  // The time keeps the cell's width and is read whole: the day, then the hour with AM or PM.
  QQuickItem* time = anywhere("hourlyCell:0");
  QVERIFY(time != nullptr);
  const auto* timeLabel = time->property("label").value<QQuickItem*>();
  QVERIFY(!timeLabel->property("truncated").toBool());
  QVERIFY2(QRegularExpression("^[A-Z][a-z]{2} \\d{2}\n\\d{2}:\\d{2} (AM|PM)$").match(textOf(time)).hasMatch(),
           qPrintable(textOf(time)));
  // The cell's width is the column's 130 less 16.
  QCOMPARE(time->width(), 130.0 - 16);
  m_view->pressKey(Qt::Key_Escape);
  // The first dialog must be gone before the second opens, as both carry the same names and the
  // lookups below could find the old one.
  QTRY_VERIFY(m_view->popupGone("hourlyForecastDialog"));

  reveal(anywhere("hourlyForecast:2"));
  QVERIFY(m_view->click("hourlyForecast:2"));
  QVERIFY(m_view->waitForPopup("hourlyForecastDialog"));
  QVERIFY(shown(anywhere("noHourlyData")));
  QCOMPARE(textOf(anywhere("noHourlyData")), Translator::translate("no_hourly_data"));
  QVERIFY(!shown(anywhere("hourlyTable")));
}

void TestViewWeather::mapByKeyboard() {
  openWeatherPage();
  QQuickItem* map = anywhere("weatherMap");
  QVERIFY(m_view->tabTo("weatherMap"));
  QVERIFY(ViewHarness::showsFocus(map));
  // Read before any key is pressed, as the mark that the left arrow must pass to the west.
  const double longitude = map->property("centerLongitude").toDouble();
  m_view->pressKey(Qt::Key_Plus);
  QCOMPARE(map->property("zoom").toDouble(), 13.0);
  m_view->pressKey(Qt::Key_Left);
  QVERIFY(map->property("centerLongitude").toDouble() < longitude);
  // The zoom buttons come next, and Enter presses them.
  QVERIFY(m_view->tabTo("zoomOut", 3));
  m_view->pressKey(Qt::Key_Return);
  QCOMPARE(map->property("zoom").toDouble(), 12.0);
}

void TestViewWeather::fitsAndReadsInBothThemes() {
  // One page, as a user switching the theme and narrowing the window sees it.
  WeatherController* controller = openWeatherPage();
  controller->onMapTap(-1.2921, 36.8219);
  // The readings are awaited first, so that their texts are on the page when fit and contrast are
  // measured.
  awaitTask(controller->submitWeatherAsync());
  for (const auto mode : {AppNotifier::Light, AppNotifier::Dark}) {
    AppNotifier::instance()->setThemeMode(mode);
    for (const int width : {1280, 390}) {
      m_view->resize(width, 800);
      // The faults are measured on the laid-out page, so a frame at the new width has to come
      // first.
      m_view->waitForFrame();
      const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
  }
  // The notifier is shared by the whole program, so the theme is put back for whatever runs next.
  AppNotifier::instance()->setThemeMode(AppNotifier::Light);
}

QTEST_MAIN(TestViewWeather)
#include "tst_view_weather.moc"
