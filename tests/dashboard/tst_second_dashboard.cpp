// The sales dashboard's sample data and map settings, and the preloader's
// one-second wait tied to its route.
#include "controller/controller_registry.h"
#include "controller/dashboard/second_dashboard_controller.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TestSecondDashboard : public QObject {
  Q_OBJECT

 private slots:
  // The two pages stand behind the sign-in guard.
  void init() { AuthState::setLoggedIn(true); }
  void cleanup() {
    NavigationService::instance()->resetForTesting();
    AuthState::setLoggedIn(false);
  }

  // The first three values grouped, the others and the change texts as written.
  void statisticsAsWritten() {
    SecondDashboardController controller;
    QStringList values;
    QStringList changes;
    QStringList rising;
    for (const DashboardStat& stat : controller.stats()->records()) {
      values << stat.value;
      changes << stat.changeText;
      if (stat.rising()) rising << stat.title;
    }
    QCOMPARE(values, (QStringList{"54,214", "7,543", "$9,254", "+ 20.6%", "9.62%", "$168.5k"}));
    QCOMPARE(changes, (QStringList{"2541", " 1.08%", " 7.00%", "4.87%", "3.07%", "18.34%"}));
    QCOMPARE(rising, (QStringList{"CUSTOMERS", "GROWTH", "CONVERSATION", "BALANCE"}));
  }

  // Only the change glyph 57422 makes a pill green, only the revenue glyph
  // 62225 a figure's icon green, whatever else the record holds.
  void colourRulesFollowTheGlyph_data() {
    QTest::addColumn<int>("glyph");
    QTest::addColumn<bool>("pillGreen");
    QTest::addColumn<bool>("revenueGreen");
    QTest::newRow("arrow up") << 57422 << true << false;
    QTest::newRow("arrow down") << 57414 << false << false;
    QTest::newRow("corner right up") << 62225 << false << true;
    QTest::newRow("corner right down") << 62223 << false << false;
    QTest::newRow("none") << 0 << false << false;
  }
  void colourRulesFollowTheGlyph() {
    QFETCH(int, glyph);
    QFETCH(bool, pillGreen);
    QFETCH(bool, revenueGreen);
    DashboardStat stat;
    stat.changeGlyph = glyph;
    RevenueFigure figure;
    figure.glyph = glyph;
    QCOMPARE(stat.rising(), pillGreen);
    QCOMPARE(figure.rising(), revenueGreen);

    SecondDashboardController controller;
    QStringList green;
    for (const RevenueFigure& shown : controller.revenueFigures()->records())
      if (shown.rising()) green << shown.label;
    QCOMPARE(green, QStringList{"Previous Week"});
  }

  // The doughnut keeps its stored labels (which do not add up to 100) and the
  // columns run from "Jan" to "Aug" as written; every call makes new points.
  void chartSeries() {
    QStringList labels;
    double sum = 0;
    for (const ChartSampleData& point : SecondDashboardController::salesSeries()) {
      labels << point.text;
      sum += point.y;
    }
    QCOMPARE(labels, (QStringList{"55%", "31%", "7.7%"}));
    QCOMPARE(sum, 93.7);
    const QVariantList doughnut = SecondDashboardController::salesChart();
    QCOMPARE(doughnut.at(2).toMap().value("text").toString(), QStringLiteral("7.7%"));
    QCOMPARE(doughnut.at(2).toMap().value("y").toDouble(), 7.7);

    QStringList months;
    for (const ChartSampleData& point : SecondDashboardController::defaultColumnSeries()) months << point.x;
    QCOMPARE(months, (QStringList{"Jan", "Fab", "Mar", "Apr", "May", "Jun", "Jul", "Aug"}));
    QCOMPARE(SecondDashboardController::getDefaultColumnSeries().at(6).toMap().value("y").toDouble(), 90.0);
  }

  // Visits as plain digits beside tables written with separators; the fifth
  // and the seventh product are the same.
  void tablesAsWritten() {
    SecondDashboardController controller;
    QCOMPARE(controller.channels()->at(4).visitsText(), QStringLiteral("8965"));
    QCOMPARE(controller.socialMediaTraffic()->at(4).visitsText(), QStringLiteral("13851"));
    QCOMPARE(controller.socialMediaTraffic()->at(4).name, QStringLiteral("Other"));
    const QList<TopSellingProduct>& products = controller.topSellingProducts()->records();
    QCOMPARE(products.size(), 7);
    QCOMPARE(products.at(0).quantity, QStringLiteral("8,540"));
    const QVariantMap fifth = controller.topSellingProducts()->get(4);
    QCOMPARE(controller.topSellingProducts()->get(6), fifth);
    QVERIFY(products.at(0).product.startsWith(products.at(0).seller));
  }

  // Nothing of the map is set before the registry initialises the controller;
  // then the focal point, the zoom within 1 to 15 and the ten-point route.
  void mapSettingsAfterInit() {
    SecondDashboardController controller;
    QVERIFY(controller.mapSource().isEmpty());
    QVERIFY(!controller.tooltipBehavior().enable);
    QVERIFY(controller.polylineList().isEmpty());

    controller.onInit();
    QCOMPARE(controller.mapSource(), QStringLiteral("assets/data/world_map.json"));
    QVERIFY(controller.tooltipBehavior().enable);
    const MapZoomPanBehavior& zoom = controller.zoomPanBehavior();
    QCOMPARE(zoom.focalLatitude, 19.3173);
    QCOMPARE(zoom.focalLongitude, 76.7139);
    QCOMPARE(zoom.zoomLevel, 2.0);
    QCOMPARE(zoom.minZoomLevel, 1.0);
    QCOMPARE(zoom.maxZoomLevel, 15.0);
    QVERIFY(zoom.enablePinching && zoom.enablePanning && zoom.showToolbar);
    QVERIFY(!zoom.enableMouseWheelZooming && !zoom.enableDoubleTapZooming);

    QCOMPARE(controller.polylines().size(), 1);
    const QVariantList line = controller.polylineList().at(0).toList();
    QCOMPARE(line.size(), 10);
    QCOMPARE(line.first().toMap().value("latitude").toDouble(), 13.0827);
    QCOMPARE(line.last().toMap().value("longitude").toDouble(), 72.8777);
  }

  // The spinner shows for a second, then the page moves into the main layout.
  void preloaderWaitsASecond() {
    NavigationService::instance()->offAllNamed(QStringLiteral("/pages/with_preloader"));
    const int routeId = NavigationService::instance()->stack().last().id;
    QCOMPARE(NavigationService::instance()->currentFrame(), PageFrame::Whole);
    ControllerRegistry::instance()->setBuildingRoute(routeId);
    auto* controller = ControllerRegistry::instance()->put<WithPreloaderController>();
    ControllerRegistry::instance()->setBuildingRoute(0);
    QVERIFY(controller->loading());
    QVERIFY(!controller->mapSource().isEmpty());
    QSignalSpy updates(controller, &ReactiveController::updated);

    QTest::qWait(WithPreloaderController::kLoadingMs / 2);
    QVERIFY(controller->loading());
    QCOMPARE(NavigationService::instance()->currentFrame(), PageFrame::Whole);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->loading(), 2000);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(NavigationService::instance()->currentFrame(), PageFrame::Main);
  }

  // Leaving within the second stops the wait: the controller goes with its
  // route, nothing is rebuilt later, and the next page keeps its frame.
  void leavingWithinTheSecondStopsTheWait() {
    NavigationService::instance()->offAllNamed(QStringLiteral("/pages/with_preloader"));
    const int routeId = NavigationService::instance()->stack().last().id;
    ControllerRegistry::instance()->setBuildingRoute(routeId);
    QPointer<WithPreloaderController> controller = ControllerRegistry::instance()->put<WithPreloaderController>();
    ControllerRegistry::instance()->setBuildingRoute(0);
    QSignalSpy updates(controller.data(), &ReactiveController::updated);

    NavigationService::instance()->offAllNamed(QStringLiteral("/pages/maintenance"));
    QTest::qWait(WithPreloaderController::kLoadingMs + 300);
    QVERIFY(controller.isNull());
    QCOMPARE(updates.count(), 0);
    QCOMPARE(NavigationService::instance()->currentFrame(), PageFrame::Whole);

    // A route left on the stack beneath another keeps waiting; the frame it
    // gets is its own, not the page shown on top.
    NavigationService::instance()->offAllNamed(QStringLiteral("/pages/with_preloader"));
    const int below = NavigationService::instance()->stack().last().id;
    ControllerRegistry::instance()->setBuildingRoute(below);
    QPointer<WithPreloaderController> waiting = ControllerRegistry::instance()->put<WithPreloaderController>();
    ControllerRegistry::instance()->setBuildingRoute(0);
    NavigationService::instance()->toNamed(QStringLiteral("/pages/maintenance"));
    QTRY_VERIFY_WITH_TIMEOUT(!waiting->loading(), 2000);
    QCOMPARE(NavigationService::instance()->currentFrame(), PageFrame::Whole);
    NavigationService::instance()->back();
    QCOMPARE(NavigationService::instance()->currentFrame(), PageFrame::Main);
  }
};

QTEST_MAIN(TestSecondDashboard)
#include "tst_second_dashboard.moc"
