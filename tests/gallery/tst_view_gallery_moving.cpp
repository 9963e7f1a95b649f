// The gallery's carousel, tabs, dropdowns, accordion, collapse and
// pagination pages in the real root view.
#include "controller/component/accordion_controller.h"
#include "controller/component/carousel_controller.h"
#include "controller/component/collapse_controller.h"
#include "controller/component/dropdowns_controller.h"
#include "controller/component/pagination_controller.h"
#include "controller/component/tab_bar_controller.h"
#include "controller/controller_registry.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Opens a gallery page per test, works its controls with clicks and keys, and compares what the
// items show with what the page's controller holds. Each slot calls open first, which sets m_view,
// then fetches the controller from the registry and finds items by object name. Cleanup closes the
// page after every slot, so choices made in one test are not carried on by the page of the next.
// Changes that are animated are polled with the QTRY macros, while those that must be immediate
// are checked straight after the click.
class TestViewGalleryMoving : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  void open(const QString& route, int width = 1280, int height = 1400) {
    const bool opened = m_gallery.open(route, width, height);
    // Set before the check, since a failing QVERIFY returns at once and m_view would stay null for
    // whatever runs after it.
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

  bool clickInPage(QQuickItem* item) { return m_gallery.clickInPage(item); }
  bool clickInPage(const QString& name) { return clickInPage(m_view->findInPage(name)); }

  // Found by type and tag. The default null tag serves the pages here except the accordion, which
  // is looked up under its own tag.
  template <typename T>
  T* controller(const QString& tag = QString()) const {
    return ControllerRegistry::instance()->find<T>(tag);
  }

  // The named item hands out its text item through its "label" property. Null when the page has no
  // such item; weightOf and colourOf read through the result directly, so they need a name that
  // exists and carries a label.
  QQuickItem* label(const QString& name) const {
    QQuickItem* text = m_view->findInPage(name);
    return text == nullptr ? nullptr : text->property("label").value<QQuickItem*>();
  }
  int weightOf(const QString& name) const { return label(name)->property("font").value<QFont>().weight(); }
  QColor colourOf(const QString& name) const { return label(name)->property("color").value<QColor>(); }

 private slots:
  // Qt Test calls this after each test, a failed one included, so an early return from a QVERIFY
  // still gets its page closed.
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
  }

  void carouselViewsFollowTheTicksAndStopWithThePage() {
    open(RoutesName::baseUiCarousel());
    // A QPointer turns null when its object is destroyed, which is how the end of the test sees
    // that the controller went with its page.
    QPointer<CarouselController> page = controller<CarouselController>();
    QVERIFY(page);
    QVERIFY(page->ticking());
    // Leaves 700 ms between ticks, in which the view has to arrive at slide 1 and be read before
    // the next tick moves it on.
    page->setTickInterval(700);
    QQuickItem* indicator = m_view->findInPage(QStringLiteral("indicatorCarouselView"));
    QQuickItem* simple = m_view->findInPage(QStringLiteral("slidesOnlyCarouselView"));
    QVERIFY(indicator && simple);
    const qreal width = indicator->width();
    QVERIFY(width > 0);
    // The views stand where their pagers do once a tick's slide is done.
    QTRY_COMPARE_WITH_TIMEOUT(page->indicatorIndex(), 1, 3000);
    // Slides lie side by side, one view width each, so index 1 stands at contentX = width. The
    // slides-only view is still on its first slide, at 0.
    QTRY_COMPARE(indicator->property("contentX").toReal(), width);
    QCOMPARE(simple->property("contentX").toReal(), 0.0);
    // The dots mark the stored slide.
    QCOMPARE(m_view->findInPage(QStringLiteral("indicatorCarouselDot:1"))->property("color").value<QColor>().alpha(), 255);
    // The next button of "Dark Variant" moves its dots with the view's slide.
    QVERIFY(clickInPage(QStringLiteral("darkCarouselNext")));
    QTRY_COMPARE(page->darkVariantPageController()->page(), 1);
    QTRY_COMPARE(m_view->findInPage(QStringLiteral("darkCarouselDot:1"))->property("color").value<QColor>().alpha(), 255);

    // A short tick makes a timer that outlives the page show itself: the 150 ms wait further down
    // has room for about five ticks of 30 ms, and a complaint from one of them would fail the
    // message check.
    page->setTickInterval(30);
    NavigationService::instance()->offAllNamed(RoutesName::baseUiAlert());
    ViewHarness::settle(60);
    QVERIFY(page.isNull());
    QTest::qWait(150);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void tabsRestyleOnlyTheTappedSet() {
    open(RoutesName::baseUiTabBar());
    auto* page = controller<TabBarController>();
    QVERIFY(page);
    QCOMPARE(weightOf(QStringLiteral("softIndicatorLabel:Home")), weightOf(QStringLiteral("defaultTabsLabel:Home")));
    // The selected and the unselected weight, read before the tap, serve as references for the
    // checks after it.
    const int bold = weightOf(QStringLiteral("softIndicatorLabel:Home"));
    const int plain = weightOf(QStringLiteral("softIndicatorLabel:Messages"));
    QVERIFY(bold > plain);
    // White on the filled mark of "Background Indicator".
    QCOMPARE(colourOf(QStringLiteral("backgroundIndicatorLabel:Home")), QColor(Qt::white));

    // Counts the controller's notifications: one for the tap on a new tab, and still one after the
    // same tab is tapped again, as the spy is not cleared in between.
    QSignalSpy updates(page, &ReactiveController::updated);
    QVERIFY(clickInPage(QStringLiteral("softIndicator:Messages")));
    QCOMPARE(page->softTabIndex(), 2);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(weightOf(QStringLiteral("softIndicatorLabel:Messages")), bold);
    QCOMPARE(weightOf(QStringLiteral("softIndicatorLabel:Home")), plain);
    // The bordered set has tabs of the same names, so a selection shared between the sets would
    // show here as Messages in bold.
    QCOMPARE(weightOf(QStringLiteral("borderedIndicatorLabel:Home")), bold);
    QCOMPARE(weightOf(QStringLiteral("borderedIndicatorLabel:Messages")), plain);
    QQuickItem* view = m_view->findInPage(QStringLiteral("softIndicatorView"));
    // Polled because the view may slide to its page after the index has already changed.
    QTRY_COMPARE(view->property("currentIndex").toInt(), 2);
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("softIndicatorText:2"))), page->dummyTexts().value(2));

    // The selected tab again: nothing.
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("softIndicator:Messages"))));
    // Waits so that a late second update would still be counted.
    ViewHarness::settle(300);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // The custom marks stand under the selected tab from the page's opening:
  // the bar centred under it, the dot 2 left of its middle, both 40 below its
  // top; and they follow a tap.
  void customTabMarksStandUnderTheSelectedTab() {
    open(RoutesName::baseUiTabBar());
    // Where the set's mark stands against its tab, or what is amiss.
    const auto fault = [this](const QString& set, const QString& tab) -> QString {
      QQuickItem* tabItem = m_view->findInPage(set + QLatin1Char(':') + tab);
      QQuickItem* strip = m_view->findInPage(set + QStringLiteral("Bar"));
      const bool dotted = set == QLatin1String("customIndicator2");
      QQuickItem* mark = nullptr;
      // Breadth-first search below the strip: the front item is tested and its children join the
      // end. A missing strip gives an empty list and so ends as "no mark".
      QList<QQuickItem*> items = strip != nullptr ? strip->childItems() : QList<QQuickItem*>();
      while (!items.isEmpty() && mark == nullptr) {
        QQuickItem* item = items.takeFirst();
        if (item->objectName() == (dotted ? QLatin1String("tabIndicatorDot") : QLatin1String("tabIndicatorBar"))) mark = item;
        items += item->childItems();
      }
      if (tabItem == nullptr || mark == nullptr || !mark->isVisible()) return set + QStringLiteral(": no mark");
      const QRectF at = tabItem->mapRectToScene(QRectF(0, 0, tabItem->width(), tabItem->height()));
      const QRectF drawn = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
      // These are centres in scene coordinates. For a tab at x 100, top 10 and width 80, the bar
      // is expected at (140, 51) and the dot at (138, 50). The bar is 2 high, so a centre at 41
      // puts its upper edge 40 below the tab's top.
      const QPointF expected = dotted ? QPointF(at.center().x() - 2, at.top() + 40) : QPointF(at.center().x(), at.top() + 41);
      const QSizeF size = dotted ? QSizeF(8, 8) : QSizeF(20, 2);
      // The size has to match, while the centre may be off by half a pixel.
      if (drawn.size() != size || QLineF(drawn.center(), expected).length() > 0.5)
        return QStringLiteral("%1 under %2: %3,%4 %5x%6, expected centred at %7,%8")
            .arg(set, tab).arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())
            .arg(expected.x()).arg(expected.y());
      return {};
    };
    QCOMPARE(fault(QStringLiteral("customIndicator1"), QStringLiteral("Home")), QString());
    QCOMPARE(fault(QStringLiteral("customIndicator2"), QStringLiteral("Home")), QString());
    QVERIFY(clickInPage(QStringLiteral("customIndicator1:Messages")));
    // The tapped label turns bold and wider, the strip lays its tabs out
    // again at the next frame, and the mark follows.
    QVERIFY(m_view->waitForFrame());
    QCOMPARE(fault(QStringLiteral("customIndicator1"), QStringLiteral("Messages")), QString());
    // Only the tapped set's mark may move; the other set stays on Home.
    QCOMPARE(fault(QStringLiteral("customIndicator2"), QStringLiteral("Home")), QString());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // A tab in view that takes the focus from a press does not scroll the page,
  // even a page left past its top margin (as one whose content has just
  // shrunk): moved under the pointer, the press would miss the tab.
  void pressInViewLeavesThePageStill() {
    open(RoutesName::baseUiTabBar());
    auto* page = controller<TabBarController>();
    QVERIFY(page);
    QQuickItem* shown = m_gallery.page();
    QVERIFY(shown->property("topMargin").toReal() > 0);
    // With a top margin, a Flickable rests at contentY = -topMargin, so 0 is already scrolled past
    // that margin. A scroll back to rest on focus would shift the tab by the whole margin between
    // press and release.
    shown->setProperty("contentY", 0.0);
    QVERIFY(m_view->waitForFrame());
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("softIndicator:Messages"))));
    // Index 2 is the Messages tab, so the press did land on it.
    QCOMPARE(page->softTabIndex(), 2);
  }

  void dropdownsKeepEachFieldsChoice() {
    open(RoutesName::baseUiDropdowns());
    auto* page = controller<DropdownsController>();
    QVERIFY(page);
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("singleWarningButtonValue"))), QStringLiteral("Action"));
    // The menus of fields a Repeater made are found through their field.
    const auto menuOpen = [this](const char* field) {
      return m_view->findInPage(QLatin1String(field))->property("menuOpen").toBool();
    };
    QVERIFY(clickInPage(QStringLiteral("singleWarningButtonBox")));
    QTRY_VERIFY(menuOpen("singleWarningButton"));
    // The menu counts as open before it need have come to rest; waiting keeps the click on the
    // entry from aiming at a place it is still leaving.
    ViewHarness::settle(300);
    QVERIFY(m_view->click(m_view->find(QStringLiteral("singleWarningButtonEntry:AnotherAction"))));
    QTRY_VERIFY(!menuOpen("singleWarningButton"));
    QCOMPARE(page->singleWarningButton(), int(SingleButtonDropdownsNs::anotherAction));
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("singleWarningButtonValue"))),
             QStringLiteral("AnotherAction"));
    // The neighbouring field must keep its own value.
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("singleDangerButtonValue"))), QStringLiteral("Action"));

    // The two "Large Button" fields are apart; the keyboard chooses too.
    QVERIFY(clickInPage(QStringLiteral("largeButton2Box")));
    QTRY_VERIFY(menuOpen("largeButton2"));
    ViewHarness::settle(300);
    // Two steps down and Return end on somethingElse, while largeButton1 below must still hold
    // action.
    m_view->pressKey(Qt::Key_Down);
    m_view->pressKey(Qt::Key_Down);
    m_view->pressKey(Qt::Key_Return);
    QTRY_VERIFY(!menuOpen("largeButton2"));
    QCOMPARE(page->largeButton2(), int(SingleButtonDropdownsNs::somethingElse));
    QCOMPARE(page->largeButton1(), int(SingleButtonDropdownsNs::action));

    // The body-small menu: entries 48 high, at most 160 in all.
    QVERIFY(clickInPage(QStringLiteral("smallButton1Box")));
    QTRY_VERIFY(menuOpen("smallButton1"));
    ViewHarness::settle(300);
    QQuickItem* small = m_view->findInPage(QStringLiteral("smallButton1"));
    // Three entries of 48 make 144 and a fourth would make 192, so the limit cuts in from the
    // fourth entry on.
    QVERIFY(small->property("menuHeight").toReal() <= 160);
    QCOMPARE(m_view->find(QStringLiteral("smallButton1Entry:Action"))->height(), 48.0);
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!menuOpen("smallButton1"));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void accordionHeadersOpenTheirPanelAlone() {
    open(RoutesName::baseUiAccordion());
    auto* page = controller<AccordionController>(QStringLiteral("accordion_controller"));
    QVERIFY(page);
    // Panel 1 starts open and panel 0 closed; their title colours are the references for the open
    // and closed look.
    const QColor primary = colourOf(QStringLiteral("defaultAccordions:1:title"));
    const QColor closed = colourOf(QStringLiteral("defaultAccordions:0:title"));
    QVERIFY(primary != closed);
    QCOMPARE(weightOf(QStringLiteral("flushAccordions:0:title")), weightOf(QStringLiteral("defaultAccordions:1:title")));
    QVERIFY(weightOf(QStringLiteral("defaultAccordions:1:title")) > weightOf(QStringLiteral("defaultAccordions:0:title")));
    // One panel per set is checked to be open from the start, at a different index from set to
    // set.
    for (const char* open : {"defaultAccordions:1", "flushAccordions:0", "simpleCardAccordions:2", "alwaysOpenAccordions:2"})
      QVERIFY2(m_view->findInPage(QLatin1String(open) + QLatin1String(":body"))->height() > 0, open);
    QVERIFY(!m_view->findInPage(QStringLiteral("defaultAccordions:0:body"))->isVisible());

    QVERIFY(clickInPage(QStringLiteral("defaultAccordions:0:header")));
    QVERIFY(page->isExpanded(AccordionController::Default, 0));
    // Opening panel 0 leaves panel 1 open, and closing 1 further down leaves 0 open: a header
    // changes its own panel only.
    QVERIFY(page->isExpanded(AccordionController::Default, 1));
    QCOMPARE(colourOf(QStringLiteral("defaultAccordions:0:title")), primary);
    QQuickItem* body = m_view->findInPage(QStringLiteral("defaultAccordions:0:body"));
    // The body grows after the click, so its height is polled; the title's colour and the
    // controller's state are checked at once.
    QTRY_VERIFY(body->height() > 40);
    QVERIFY(clickInPage(QStringLiteral("defaultAccordions:1:header")));
    QVERIFY(!page->isExpanded(AccordionController::Default, 1));
    QVERIFY(page->isExpanded(AccordionController::Default, 0));
    QTRY_VERIFY(!m_view->findInPage(QStringLiteral("defaultAccordions:1:body"))->isVisible());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void collapseHidesTheHorizontalCardAtOnce() {
    open(RoutesName::baseUiCollapse());
    auto* page = controller<CollapseController>();
    QVERIFY(page);
    QQuickItem* card = m_view->findInPage(QStringLiteral("horizontalCard"));
    QQuickItem* box = m_view->findInPage(QStringLiteral("horizontalBox"));
    QVERIFY(ViewHarness::shown(card));
    QCOMPARE(box->width(), 300.0);

    // The card hides at once; its box closes over 300 ms, so it reaches no
    // width sooner than a quarter of a second after the card went (a busy
    // machine makes that later, never sooner).
    QElapsedTimer clock;
    clock.start();
    // -1 stands for not seen yet. The handlers write only while the value is negative, so each
    // keeps the time of the first event.
    qint64 hiddenAt = -1;
    qint64 closedAt = -1;
    // Context object for both connections. It is declared after the clock and the times, hence
    // destroyed before them, and that ends the connections, so no handler can write to a local
    // that is gone.
    QObject watching;
    connect(card, &QQuickItem::visibleChanged, &watching, [&] {
      if (!card->isVisible() && hiddenAt < 0) hiddenAt = clock.elapsed();
    });
    connect(box, &QQuickItem::widthChanged, &watching, [&] {
      if (box->width() == 0 && closedAt < 0) closedAt = clock.elapsed();
    });
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("horizontalButton"))));
    // Checked without polling, because the card must be hidden by the time the click returns.
    QVERIFY(!card->isVisible());
    QTRY_COMPARE(box->width(), 0.0);
    QVERIFY(hiddenAt >= 0);
    // Hidden at 5 ms and closed at 310 gives 305 and passes; a box that shut together with its
    // card would give about 0.
    QVERIFY2(closedAt - hiddenAt >= 250, qPrintable(QString::number(closedAt - hiddenAt)));
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("horizontalButton"))));
    QVERIFY(card->isVisible());
    QTRY_COMPARE(box->width(), 300.0);

    // Either "Collapse" button toggles the one card.
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("collapseLink"))));
    QVERIFY(m_view->findInPage(QStringLiteral("collapseCard"))->isVisible());
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("collapseButton"))));
    QVERIFY(!m_view->findInPage(QStringLiteral("collapseCard"))->isVisible());

    // "Toggle both element" with only the first shown: only the second.
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("toggleFirst"))));
    ViewHarness::settle(30);
    QQuickItem* first = m_view->findInPage(QStringLiteral("firstTarget"));
    QQuickItem* gap = m_view->findInPage(QStringLiteral("firstTargetGap"));
    QVERIFY(first->isVisible() && gap->isVisible());
    // Alone on show, the first target and its gap fill the parent's width exactly.
    QCOMPARE(first->width() + gap->width(), first->parentItem()->width());
    // Each target is flipped from its own state and not set to a common one, so the shown one
    // hides and the hidden one appears.
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("toggleBoth"))));
    QVERIFY(!first->isVisible());
    QVERIFY(m_view->findInPage(QStringLiteral("secondTarget"))->isVisible());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void paginationRoundBar() {
    open(RoutesName::baseUiPagination());
    auto* page = controller<PaginationController>();
    QVERIFY(page);
    QCOMPARE(page->currentPage(), 2);
    // From page 2 the clicks give 3, 4 and 5, and the fourth stays at 5, the last page. The
    // previous button is held at page 1 in the same way below.
    for (int expected : {3, 4, 5, 5}) {
      QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("roundNext"))));
      QCOMPARE(page->currentPage(), expected);
    }
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("pageCircle:1"))));
    QCOMPARE(page->currentPage(), 1);
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("roundPrevious"))));
    QCOMPARE(page->currentPage(), 1);
    // Page 1 is current here, so its circle has to carry the selected fill. fromRgba reads alpha
    // from the top byte, so FF makes it opaque.
    QCOMPARE(m_view->findInPage(QStringLiteral("pageCircle:1"))->property("color").value<QColor>(),
             QColor::fromRgba(0xFF275AC5));
    // The still bars lay their pages out in a row.
    QQuickItem* still = m_view->findInPage(QStringLiteral("defaultPagination"));
    // The height limit tells the layouts apart: pages stacked in a column would make the card
    // taller than a single row does.
    QVERIFY(still->property("card").value<QQuickItem*>()->height() < 200);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

QTEST_MAIN(TestViewGalleryMoving)
#include "tst_view_gallery_moving.moc"
