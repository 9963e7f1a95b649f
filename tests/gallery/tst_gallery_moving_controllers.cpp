// The controllers of the gallery's carousel, tabs, dropdowns, accordion,
// collapse and pagination pages.
#include "controller/component/accordion_controller.h"
#include "controller/component/carousel_controller.h"
#include "controller/component/collapse_controller.h"
#include "controller/component/dropdowns_controller.h"
#include "controller/component/pagination_controller.h"
#include "controller/component/tab_bar_controller.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Drives the carousel, tab bar, dropdown, accordion, collapse and pagination controllers directly,
// with no page around them, and checks both their state and how often they signal a rebuild.
// Carousel moves are animated, so those tests start a move, wait with QTRY_VERIFY until it has
// ended, and only then compare pages. The two helpers here read the three carousels that advance()
// moves, always in the order controls, indicators, captions, so one comparison covers them
// together. Elsewhere a QSignalSpy count separates calls that took effect from calls that were
// ignored.
QList<int> selfAdvancing(const CarouselController& c) {
  return {c.controlsPageController()->page(), c.indicatorPageController()->page(), c.captionPageController()->page()};
}

// Looks at all three, because advance() moves them together and waiting on one alone could let a
// test read another in mid-move.
bool settled(const CarouselController& c) {
  return !c.controlsPageController()->animating() && !c.indicatorPageController()->animating() &&
         !c.captionPageController()->animating();
}

}  // namespace

class TestGalleryMovingControllers : public QObject {
  Q_OBJECT

 private:
  // Qt Test runs init() and cleanup() around each test function and each data row, so this is
  // replaced for every row as well.
  std::unique_ptr<TestEnvironment> m_env;

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
  }
  void cleanup() { m_env.reset(); }

  void carouselTicksAdvanceTheThreeTogether() {
    CarouselController c;
    QCOMPARE(c.dummyTexts().size(), 12);
    QCOMPARE(selfAdvancing(c), QList<int>({0, 0, 0}));
    // The pages after each of three ticks. With three slides the last tick wraps from 2 back to 0.
    const QList<QList<int>> expected = {{1, 1, 1}, {2, 2, 2}, {0, 0, 0}};
    for (const QList<int>& pages : expected) {
      c.advance();
      // The next tick is sent only after this one has come to rest, so each round starts from a
      // whole page.
      QTRY_VERIFY(settled(c));
      QCOMPARE(selfAdvancing(c), pages);
      // The index getters must agree with the page controllers they mirror.
      QCOMPARE((QList<int>{c.controlsIndex(), c.indicatorIndex(), c.captionIndex()}), pages);
    }
    // The others never move by themselves.
    QCOMPARE(c.simplePageController()->page(), 0);
    QCOMPARE(c.crossFadePageController()->page(), 0);
    QCOMPARE(c.darkVariantPageController()->page(), 0);
  }

  // The next page is worked out for each carousel from its own current page, not from a shared
  // counter. After one tick all stand at 1; the drag puts the indicators at 2, so the second tick
  // gives 2, 0, 2.
  void carouselTickStartsFromTheSlideOnShow() {
    CarouselController c;
    c.advance();
    QTRY_VERIFY(settled(c));
    // A drag takes "With Indicators" to its third slide between two ticks.
    c.indicatorPageController()->follow(1.6);
    // Two steps imitate a drag that passes 1.6 and comes to rest on page 2. The index is read
    // straight afterwards without a wait, so follow() itself must update it.
    c.indicatorPageController()->follow(2.0);
    QCOMPARE(c.indicatorIndex(), 2);
    c.advance();
    QTRY_VERIFY(settled(c));
    QCOMPARE(selfAdvancing(c), QList<int>({2, 0, 2}));
  }

  // Unlike the ticks, the buttons do not wrap around at the first or last slide.
  void carouselButtonsStopAtTheEnds() {
    CarouselController c;
    QSignalSpy updates(&c, &ReactiveController::updated);
    // On page 0 the press must not even start an animation, which is why this is checked without
    // waiting.
    c.onChangePreviewControls();
    QVERIFY(!c.controlsPageController()->animating());
    QCOMPARE(c.controlsPageController()->page(), 0);
    // Three presses for two possible moves: 0 to 1, 1 to 2, and the third leaves the page at 2.
    for (int i = 0; i < 3; ++i) {
      c.onChangeNextControls();
      QTRY_VERIFY(!c.controlsPageController()->animating());
    }
    QCOMPARE(c.controlsPageController()->page(), 2);
    QCOMPARE(c.controlsIndex(), 2);
    c.onChangeNextDarkVariant();
    QTRY_VERIFY(!c.darkVariantPageController()->animating());
    QCOMPARE(c.darkVariantPageController()->page(), 1);
    c.onChangePreviewDarkVariant();
    QTRY_VERIFY(!c.darkVariantPageController()->animating());
    // The press before this one returned to page 0, so this one has nowhere to go.
    c.onChangePreviewDarkVariant();
    QCOMPARE(c.darkVariantPageController()->page(), 0);
    QVERIFY(updates.count() > 0);
  }

  void carouselStopsWhenClosed() {
    CarouselController c;
    // Set before onInit() starts the ticking, and short enough for the first tick to arrive well
    // within the wait below.
    c.setTickInterval(20);
    c.onInit();
    QVERIFY(c.ticking());
    // Waits for a slide to be in motion, so that onClose() has to stop a running animation as well
    // as the ticking.
    QTRY_VERIFY(c.controlsPageController()->animating());
    c.onClose();
    QVERIFY(!c.ticking());
    QVERIFY(!c.controlsPageController()->animating());
    // The position may lie between two pages here, so an animation that kept running would show as
    // a changed value.
    const qreal stoodAt = c.controlsPageController()->position();
    // Long enough for five 20 ms ticks, so a timer still running would have moved the slide.
    QTest::qWait(100);
    QCOMPARE(c.controlsPageController()->position(), stoodAt);
  }

  void tabsRebuildOnlyForAnotherTab() {
    TabBarController c;
    QSignalSpy updates(&c, &ReactiveController::updated);
    c.onTabChanged(TabBarController::Soft, 2);
    QCOMPARE(c.softTabIndex(), 2);
    QCOMPARE(updates.count(), 1);
    // Walks the enumerators as plain integers, which relies on the tab sets being numbered
    // consecutively from DefaultTabs to Custom2.
    for (int set = TabBarController::DefaultTabs; set <= TabBarController::Custom2; ++set) {
      if (set != TabBarController::Soft) QCOMPARE(c.tabIndex(set), 0);
    }
    // The same tab again, or one outside the page: no rebuild.
    c.onTabChanged(TabBarController::Soft, 2);
    c.onTabChanged(TabBarController::Soft, 3);
    c.onTabChanged(7, 1);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(c.dummyTexts().size(), 12);
  }

  void dropdownChoicesReadAsWords() {
    QCOMPARE(DropdownsController::choiceText(SingleButtonDropdownsNs::action), QStringLiteral("Action"));
    QCOMPARE(DropdownsController::choiceText(SingleButtonDropdownsNs::anotherAction), QStringLiteral("AnotherAction"));
    QCOMPARE(DropdownsController::choiceText(SingleButtonDropdownsNs::somethingElse), QStringLiteral("SomethingElse"));
    QCOMPARE(DropdownsController::choices().size(), 3);
  }

  void dropdownChangesOnlyItsField_data() {
    // The enumerators are stored as int, so the enum types need no metatype registration to be
    // used as test data.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("choice");
    // No row chooses action, the value every field starts with, so a selection can always be told
    // from an untouched field.
    QTest::newRow("Dropdown Button") << int(DropdownsController::SingleButton1) << int(SingleButtonDropdownsNs::somethingElse);
    QTest::newRow("Warning") << int(DropdownsController::Warning) << int(SingleButtonDropdownsNs::anotherAction);
    QTest::newRow("first Large Button") << int(DropdownsController::Large1) << int(SingleButtonDropdownsNs::anotherAction);
    QTest::newRow("second Large Button") << int(DropdownsController::Large2) << int(SingleButtonDropdownsNs::somethingElse);
    QTest::newRow("second Small Button") << int(DropdownsController::Small2) << int(SingleButtonDropdownsNs::anotherAction);
  }
  void dropdownChangesOnlyItsField() {
    QFETCH(int, field);
    QFETCH(int, choice);
    DropdownsController c;
    QSignalSpy updates(&c, &ReactiveController::updated);
    c.select(field, choice);
    // Reads every field, not just the chosen one: the "first Large Button" row also fails if
    // Large2 changes with Large1.
    for (int f = 0; f < DropdownsController::fieldCount; ++f) {
      QCOMPARE(c.value(f), f == field ? choice : int(SingleButtonDropdownsNs::action));
    }
    // The entry already shown is chosen again: the page is rebuilt anyway.
    c.select(field, choice);
    QCOMPARE(updates.count(), 2);
    // A choice outside the three changes nothing.
    c.select(field, 3);
    QCOMPARE(c.value(field), choice);
    QCOMPARE(updates.count(), 2);
  }

  void accordionPanelsOpenIndependently() {
    AccordionController c;
    // Collects a section's three flags, so each check also covers the panels that were not
    // touched.
    const auto open = [&c](int section) {
      QList<bool> flags;
      for (int panel = 0; panel < 3; ++panel) flags << c.isExpanded(section, panel);
      return flags;
    };
    QCOMPARE(open(AccordionController::Default), QList<bool>({false, true, false}));
    QCOMPARE(open(AccordionController::Flush), QList<bool>({true, false, false}));
    QCOMPARE(open(AccordionController::SimpleCard), QList<bool>({false, false, true}));
    QCOMPARE(open(AccordionController::AlwaysOpen), QList<bool>({false, false, true}));
    QCOMPARE(c.defaultExpanded(), QVariantList({false, true, false}));

    QSignalSpy flags(&c, &AccordionController::expandedChanged);
    QSignalSpy updates(&c, &ReactiveController::updated);
    c.setExpanded(AccordionController::Default, 0, true);
    QCOMPARE(open(AccordionController::Default), QList<bool>({true, true, false}));
    c.setExpanded(AccordionController::Default, 1, false);
    QCOMPARE(open(AccordionController::Default), QList<bool>({true, false, false}));
    c.setExpanded(AccordionController::AlwaysOpen, 0, true);
    // The third panel of this section was open from the start, so opening the first two gives
    // three open panels and none is closed in return.
    c.setExpanded(AccordionController::AlwaysOpen, 1, true);
    QCOMPARE(open(AccordionController::AlwaysOpen), QList<bool>({true, true, true}));
    QCOMPARE(open(AccordionController::Flush), QList<bool>({true, false, false}));
    // One signal for each of the four calls above, whether it opened or closed a panel.
    QCOMPARE(flags.count(), 4);
    // The page writes the flags: the controller's own rebuild is not asked for.
    QCOMPARE(updates.count(), 0);
    // Section 4 and panel 3 lie outside the valid indexes, so neither call may add to the four
    // signals.
    c.setExpanded(4, 0, true);
    c.setExpanded(0, 3, true);
    QCOMPARE(flags.count(), 4);
  }

  void collapseToggles_data() {
    // Each tap is the name of a controller method, called in list order.
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QList<bool>>("shown");  // collapse card, first, second, horizontal collapsed
    QTest::newRow("nothing") << QStringList() << QList<bool>({false, false, false, false});
    QTest::newRow("both Collapse buttons") << QStringList({"onCollapse", "onCollapse"})
                                           << QList<bool>({false, false, false, false});
    // The shared button flips each panel by itself and does not bring them to one state: open and
    // closed become closed and open.
    QTest::newRow("first, then both") << QStringList({"togglePanel1", "toggleAllPanels"})
                                      << QList<bool>({false, false, true, false});
    QTest::newRow("second, first") << QStringList({"togglePanel2", "togglePanel1"})
                                   << QList<bool>({false, true, true, false});
    QTest::newRow("horizontal") << QStringList({"onCollapseHorizontal"}) << QList<bool>({false, false, false, true});
  }
  void collapseToggles() {
    QFETCH(QStringList, taps);
    QFETCH(QList<bool>, shown);
    CollapseController c;
    QSignalSpy updates(&c, &ReactiveController::updated);
    // Calling by name needs the methods to be known to Qt's meta-object system. invokeMethod()
    // returns false for a name it cannot find, which fails the test instead of skipping the tap.
    for (const QString& tap : taps) QVERIFY(QMetaObject::invokeMethod(&c, tap.toLatin1().constData()));
    QCOMPARE((QList<bool>{c.collapseOpen(), c.panel1Open(), c.panel2Open(), c.horizontalCollapsed()}), shown);
    // One rebuild per tap, including a tap that undoes the one before; the "nothing" row expects
    // zero.
    QCOMPARE(updates.count(), taps.size());
  }

  void paginationStaysWithinItsPages() {
    PaginationController c;
    QCOMPARE(c.currentPage(), 2);
    // From page 2 the three calls lead through 3 and 4 to 5, the last page.
    c.nextPage();
    c.nextPage();
    c.nextPage();
    QCOMPARE(c.currentPage(), 5);
    // Attached only now, so the moves up to page 5 are not counted.
    QSignalSpy updates(&c, &ReactiveController::updated);
    c.nextPage();
    QCOMPARE(c.currentPage(), 5);
    QCOMPARE(updates.count(), 0);
    c.onSelectPage(1);
    QCOMPARE(c.currentPage(), 1);
    c.previousPage();
    QCOMPARE(c.currentPage(), 1);
    // The current circle again rebuilds the bar.
    c.onSelectPage(1);
    // The two onSelectPage(1) calls. nextPage() on the last page and previousPage() on the first
    // add nothing.
    QCOMPARE(updates.count(), 2);
  }
};

QTEST_MAIN(TestGalleryMovingControllers)
#include "tst_gallery_moving_controllers.moc"
