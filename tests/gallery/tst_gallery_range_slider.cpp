// The range slider page's state: the stepped range's snapping, the month
// names and the "$" value rows.

#include "controller/component/range_slider_controller.h"
#include "controller/controller_registry.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Checks how the range slider's controller rounds a moved range, turns values and months into
// text, and which values it starts with. The ranges and the hour are changed through the slider
// callbacks and read back from the getters, while the text helpers are static and mostly run
// without a controller.
class TestGalleryRangeSlider : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;

 private slots:
  void init() { m_env = std::make_unique<TestEnvironment>(); }
  void cleanup() {
    // The registry is a shared instance, so anything left in it would reach the next test. It is
    // emptied while the environment still stands.
    ControllerRegistry::instance()->clear();
    m_env.reset();
  }

  void stepRangeSnapsToMultiplesOf250_data() {
    QTest::addColumn<double>("moved");
    QTest::addColumn<double>("stored");
    // -374 / 250 is about -1.5 but just short of it (-1.496), so the nearest multiple is -1 × 250.
    QTest::newRow("-374") << -374.0 << -250.0;
    QTest::newRow("125: half away from zero") << 125.0 << 250.0;
    QTest::newRow("-125: half away from zero") << -125.0 << -250.0;
    QTest::newRow("1000") << 1000.0 << 1000.0;
    QTest::newRow("-1000") << -1000.0 << -1000.0;
    // 124 / 250 = 0.496 falls just under the half, one unit below the 125 row that rounds up.
    QTest::newRow("124") << 124.0 << 0.0;
  }
  void stepRangeSnapsToMultiplesOf250() {
    QFETCH(double, moved);
    QFETCH(double, stored);
    RangeSliderController controller;
    QSignalSpy updates(&controller, &RangeSliderController::updated);
    // Only the start of the range varies; the end, 1000, is already a multiple of 250 and must
    // come back unchanged.
    controller.onStepSlider(moved, 1000);
    QCOMPARE(controller.stepRange(), (QList<double>{stored, 1000}));
    QCOMPARE(updates.count(), 1);
  }

  void valueTexts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative after the $") << -500.0 << "$" << "$-500";
    QTest::newRow("positive") << 500.0 << "$" << "$500";
    QTest::newRow("no prefix") << -750.0 << "" << "-750";
    // Rounding -0.4 gives zero, whose sign has to be dropped or the text would read "$-0".
    QTest::newRow("rounded, no -0") << -0.4 << "$" << "$0";
    QTest::newRow("rounded up") << 199.6 << "" << "200";
  }
  void valueTexts() {
    QFETCH(double, value);
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QCOMPARE(RangeSliderController::noDecimals(value, prefix), text);
  }

  void monthNamesTakeTheWholePart() {
    // Months count from 0 and the fraction is cut off, not rounded: 3.9 becomes 3, April, where
    // rounding would give May.
    QCOMPARE(RangeSliderController::monthName(3.9), "Apr");
    QCOMPARE(RangeSliderController::monthName(0), "Jan");
    QCOMPARE(RangeSliderController::monthName(11), "Dec");
    // One past December yields an empty text instead of wrapping to January.
    QCOMPARE(RangeSliderController::monthName(12), QString());
  }

  void startsFromItsInitialValues() {
    RangeSliderController controller;
    QCOMPARE(controller.negativeRange(), (QList<double>{-500, 500}));
    QCOMPARE(RangeSliderController::monthName(controller.monthRange().at(0)), "Apr");
    QCOMPARE(RangeSliderController::monthName(controller.monthRange().at(1)), "Sep");
    QCOMPARE(controller.hourValue(), QDateTime(QDate(2020, 1, 1), QTime(13, 0)));
    controller.onHourSlider(QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    QCOMPARE(controller.hourValue().time(), QTime(9, 0));
  }
};

QTEST_MAIN(TestGalleryRangeSlider)
#include "tst_gallery_range_slider.moc"
