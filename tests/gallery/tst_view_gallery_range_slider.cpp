// The range slider page as shown: the value rows at start, the hour slider's
// labels and minor ticks, and a plain slider moved with the keyboard.
#include "controller/component/range_slider_controller.h"
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QQuickItem>
#include <QTest>

namespace {

/// Visible items named `name` under `item`, in drawing order.
void collectNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
  // The item must not be null. A match is added before anything below it, and the search goes on
  // beneath a match as well.
  for (QQuickItem* child : item->childItems()) {
    // isVisible() also takes hidden ancestors into account, so a tick under a hidden parent is
    // left out although the walk still passes through it.
    if (child->objectName() == name && child->isVisible()) found.append(child);
    collectNamed(child, name, found);
  }
}

// Returns the texts in the order the labels were met, so the comparisons check their sequence as
// well as their words.
QStringList labelsUnder(QQuickItem* item) {
  QList<QQuickItem*> labels;
  collectNamed(item, QStringLiteral("tickLabel"), labels);
  QStringList texts;
  for (QQuickItem* label : labels) texts.append(ViewHarness::textOf(label));
  return texts;
}

}  // namespace

class TestViewGalleryRangeSlider : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  // m_view is set before the check, since a failing QVERIFY leaves the function at once.
  void start(int width) {
    const bool opened = m_gallery.open(RoutesName::extendedUiRangeSlider(), width, 2600);
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

  [[nodiscard]] QString text(const QString& objectName) const { return ViewHarness::textOf(m_view->findInPage(objectName)); }

 private slots:
  // The theme belongs to a process-wide object, so the dark row of looks() has to be undone here,
  // even after a failure.
  void cleanup() {
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    m_gallery.close();
    m_view = nullptr;
  }

  void showsItsStartingValues() {
    start(1280);
    QCOMPARE(text("rangeValuesStart"), "$-500");
    QCOMPARE(text("rangeValuesEnd"), "$500");
    QCOMPARE(text("prefixValuesStart"), "$200");
    QCOMPARE(text("monthValuesStart"), "Apr");
    QCOMPARE(text("monthValuesEnd"), "Sep");

    QQuickItem* hours = m_view->findInPage("hourSlider");
    QVERIFY(hours);
    // Four labels four hours apart leave three gaps. With three minor ticks in each, the count
    // below is 3 × 3 = 9, one tick for each hour between.
    QCOMPARE(labelsUnder(hours), (QStringList{"9 AM", "1 PM", "5 PM", "9 PM"}));
    QList<QQuickItem*> minors;
    collectNamed(hours, "minorTick", minors);
    QCOMPARE(minors.size(), 9);  // three between each two labels, none after 9 PM
    QCOMPARE(labelsUnder(m_view->findInPage("stepDurationSlider")),
             (QStringList{"2010", "2012", "2014", "2016", "2018", "2020"}));
    QCOMPARE(labelsUnder(m_view->findInPage("tickSlider")), (QStringList{"-50", "-25", "0", "25", "50"}));
  }

  void keyboardMovesSnapAndReachTheController() {
    start(1280);
    auto* controller = ControllerRegistry::instance()->find<RangeSliderController>();
    QVERIFY(controller);
    QQuickItem* slider = m_view->findInPage("defaultSlider");
    QVERIFY(slider);
    // Key presses go to the item with active focus; without this the slider would not receive the
    // arrow key.
    slider->forceActiveFocus();
    m_view->pressKey(Qt::Key_Right);
    ViewHarness::settle(30);
    // 50 divisions over 0..100: one step is 2, from 10.
    QCOMPARE(controller->defaultValue(), 12.0);

    QQuickItem* step = m_view->findInPage("stepSlider");
    // Focus has to move over, or the second key press would push the first slider on from 12.
    step->forceActiveFocus();
    m_view->pressKey(Qt::Key_Right);
    ViewHarness::settle(30);
    QCOMPARE(controller->stepSliderValue(), 5.0);  // one step of 5 from 0
  }

  // Qt Test runs looks() once for each row, with cleanup() after each, so the dark row does not
  // colour a later one.
  void looks_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dark");
    QTest::newRow("wide light") << 1280 << false;
    QTest::newRow("narrow dark") << 390 << true;
  }
  void looks() {
    QFETCH(int, width);
    QFETCH(bool, dark);
    start(width);
    // The theme changes after the page is open, so the items already built have to take on the new
    // colours.
    if (dark) AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    // Both lists are joined before the check, so one failure reports all text and contrast faults
    // together.
    const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

QTEST_MAIN(TestViewGalleryRangeSlider)
#include "tst_view_gallery_range_slider.moc"
