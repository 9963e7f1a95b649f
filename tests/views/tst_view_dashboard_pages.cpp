// The sample invoice and the two sample dashboards in the real root view.
#include "controller/controller_registry.h"
#include "helpers/assets/asset_bundle.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QtMath>
#include <QTest>

#include <memory>

// Drives the signed-in application's real window through the invoice, sales dashboard, widgets and
// preloader routes, finding items by object name and reading their properties. Each test first
// calls start(), which builds a fresh application and borrows its view, then navigates with open()
// or with the NavigationService directly. The helpers reach what names alone do not give: a
// chart's series and view, a point inside an item, a row's accessible name. cleanup() then ends
// the application and fails a test that left messages behind.
class TestViewDashboardPages : public QObject {
  Q_OBJECT

  std::unique_ptr<SignedInView> m_app;
  ViewHarness* m_view = nullptr;

  void start(int width = 1280, int height = 900) {
    m_app = std::make_unique<SignedInView>();
    QVERIFY(m_app->start(width, height));
    m_view = m_app->view();
  }
  /// The series a chart keeps in its property "series" (Qt Charts' objects are not items).
  QObject* series(const QString& chart) const {
    QQuickItem* item = m_view->find(chart);
    // A missing item and a property that holds no QObject both give null, so callers check the
    // result before using it.
    return item ? item->property("series").value<QObject*>() : nullptr;
  }
  /// Qt Charts' view of a chart.
  QQuickItem* chartView(const QString& chart) const {
    QQuickItem* item = m_view->find(chart);
    if (!item) return nullptr;
    // The search goes through the whole subtree and compares class names at run time, with and
    // without the QtCharts namespace, so the test needs no Qt Charts header.
    for (QQuickItem* child : item->findChildren<QQuickItem*>())
      if (child->inherits("DeclarativeChart") || child->inherits("QtCharts::DeclarativeChart")) return child;
    return nullptr;
  }
  void clickAt(QQuickItem* item, QPointF at) {
    // mouseClick takes window coordinates, so the point, given in the item's own ones, is mapped
    // to the scene and rounded to a whole pixel.
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    ViewHarness::settle(50);
  }
  /// What a screen reader calls the table row shown for this record (its place in the list).
  static QString spokenRow(QQuickItem* item, int row) {
    if (item == nullptr) return QStringLiteral("<none>");
    const QVariant place = item->property("sourceRow");
    // Both properties are required: an item that has the right sourceRow but no rowName is passed
    // over and its children are searched instead.
    if (place.isValid() && place.toInt() == row && item->property("rowName").isValid()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
      return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    // Depth first, ending at the first match. Visual children are walked, not QObject children, as
    // these are the ones that make up the table on screen.
    for (QQuickItem* child : item->childItems()) {
      const QString found = spokenRow(child, row);
      if (found != u"<none>") return found;
    }
    return QStringLiteral("<none>");
  }
  void open(const QString& route, const QString& ready) {
    NavigationService::instance()->offAllNamed(route);
    // Navigation need not be complete when the call returns, so this polls until the named item is
    // shown and fails when the wait runs out.
    QTRY_VERIFY(ViewHarness::shown(m_view->find(ready)));
  }

 private slots:
  void cleanup() {
    // The messages are taken while the application exists, and it is destroyed before they are
    // checked: QVERIFY2 returns on failure, which would otherwise leave it alive into the next
    // test.
    const QStringList messages = m_app->finish();
    m_app.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  // Three lines in their order; in a window narrower than the columns the
  // table keeps every width and scrolls sideways; the buttons change nothing.
  void invoiceKeepsItsColumnsAndScrolls() {
    start(700, 900);
    open(QStringLiteral("/pages/invoice"), QStringLiteral("invoiceLines"));
    QQuickItem* table = m_view->find(QStringLiteral("invoiceLines"));
    for (int row = 0; row < 3; ++row) {
      // Rows count from 0 and the printed numbers from 1, so row 2 must read "3". Waiting here
      // lets the lines appear before the plain comparisons that follow.
      QTRY_COMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("invoiceLineId:%1").arg(row))), QString::number(row + 1));
    }
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("invoiceLineItem:0"))), QStringLiteral("Laptop"));
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("invoiceLineItem:2"))), QStringLiteral("LED"));
    QVERIFY(!m_view->find(QStringLiteral("invoiceLineId:3")));
    // A reader hears each line's number and item as well as its figures.
    QCOMPARE(spokenRow(table, 1), QStringLiteral("2, Warranty, Two Year Extended Warranty - Parts and Labor, 3, $499.00, $1497.00"));

    // Margins 2 × 24, four gaps of 32, "#" 50, the item 34 % of the window,
    // and 200 for each of the last three.
    const qreal expected = 48 + 4 * 32 + 50 + qRound(700 * 0.34) + 3 * 200;
    // At this width the sum is 48 + 128 + 50 + 238 + 600 = 1064, well over the 700 of the window,
    // so the table has to overflow.
    QCOMPARE(table->property("contentWidth").toReal(), expected);
    QVERIFY(table->width() < expected);
    // The sideways scroller has no object name, so it is picked by class from the table's direct
    // children.
    QQuickItem* sideways = nullptr;
    for (QQuickItem* child : table->childItems())
      if (child->inherits("QQuickFlickable")) sideways = child;
    QVERIFY(sideways);
    QCOMPARE(sideways->property("contentWidth").toReal(), expected);
    // Content width less visible width is the furthest valid position. Reading it again after
    // settling shows that the scroller stays there and is not pulled back.
    sideways->setProperty("contentX", expected - sideways->width());
    ViewHarness::settle();
    QCOMPARE(sideways->property("contentX").toReal(), expected - sideways->width());

    // Kept from before the clicks, so that the last comparison shows the buttons left the text
    // alone.
    const QString note = ViewHarness::textOf(m_view->find(QStringLiteral("invoiceNote")));
    QVERIFY(!note.isEmpty());
    QVERIFY(m_view->click(QStringLiteral("invoicePrint")));
    QVERIFY(m_view->click(QStringLiteral("invoiceSubmit")));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/pages/invoice"));
    // offAllNamed left one route on the stack, so a depth of 1 shows that neither button pushed
    // another.
    QCOMPARE(NavigationService::instance()->depth(), 1);
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("invoiceNote"))), note);
  }

  // The thirteen cells in grid order; the statistics as written and their
  // pills' colours; the doughnut's stored labels, a tapped segment moved out
  // and a tapped column's tooltip; the map's shapes at the focal zoom, its
  // toolbar zooming within bounds, a drag moving it.
  void salesDashboard() {
    // Tall enough to show every card without scrolling.
    start(1280, 2200);
    open(QStringLiteral("/second_dashboard"), QStringLiteral("salesDashboard"));
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("pageTitle"))), QStringLiteral("Dashboard 2"));

    const QStringList cells{"statCell:CUSTOMERS", "statCell:ORDERS", "statCell:REVENUE", "statCell:GROWTH",
                            "statCell:CONVERSATION", "statCell:BALANCE", "totalSalesCell", "revenueCell",
                            "revenueByLocationCell", "topSellingCell", "channelsCell", "socialTrafficCell",
                            "engagementCell"};
    // Lies above and to the left of any cell in the window, so the first cell passes the order
    // check without a special case.
    QPointF previous(-1, -1);
    // Every cell must be shown and a frame drawn before any position is read, since a card that
    // arrives late could still move the others.
    for (const QString& name : cells) QTRY_VERIFY2(ViewHarness::shown(m_view->find(name)), qPrintable(name));
    QVERIFY(m_view->waitForFrame());
    for (const QString& name : cells) {
      QQuickItem* cell = m_view->find(name);
      const QPointF at = cell->mapToScene(QPointF());
      // Reading order: a cell is lower than the one before it, or has exactly the same top and
      // lies further right. After (300, 100), both (600, 100) and (0, 250) pass, while (0, 100)
      // fails.
      QVERIFY2(at.y() > previous.y() || (at.y() == previous.y() && at.x() > previous.x()), qPrintable(name));
      previous = at;
    }

    const QStringList titles{"CUSTOMERS", "ORDERS", "REVENUE", "GROWTH", "CONVERSATION", "BALANCE"};
    const QStringList values{"54,214", "7,543", "$9,254", "+ 20.6%", "9.62%", "$168.5k"};
    const QSet<QString> green{"CUSTOMERS", "GROWTH", "CONVERSATION", "BALANCE"};
    // Titles and values are matched by index, so both lists must keep the same order. A title not
    // in the green set, here ORDERS and REVENUE, must have the red pill.
    for (qsizetype i = 0; i < titles.size(); ++i) {
      QCOMPARE(ViewHarness::textOf(m_view->find("statValue:" + titles.at(i))), values.at(i));
      const QColor pill = m_view->find("statPill:" + titles.at(i))->property("color").value<QColor>();
      QCOMPARE(pill, green.contains(titles.at(i)) ? QColor(0x17, 0xA4, 0x97) : QColor(0xD4, 0x52, 0x6E));
    }
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("statChange:ORDERS"))), QStringLiteral(" 1.08%"));
    QVERIFY(m_view->find(QStringLiteral("revenueGlyph:Previous Week"))->isVisible());
    QVERIFY(!m_view->find(QStringLiteral("revenueGlyph:Current Week"))->isVisible());
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("trafficVisits:Other"))), QStringLiteral("8965"));

    // The doughnut: its labels as stored.
    QObject* doughnut = series(QStringLiteral("salesDoughnut"));
    QVERIFY(doughnut);
    QList<QObject*> slices;
    // Slices are plain objects and not items, so they come from the series' QObject children.
    // Their order matters: the tap further down takes index 1, the "31%" slice.
    for (QObject* child : doughnut->children())
      if (child->inherits("QPieSlice")) slices << child;
    QCOMPARE(slices.size(), 3);
    QStringList labels;
    for (QObject* slice : slices) labels << slice->property("label").toString();
    QCOMPARE(labels, (QStringList{"55%", "31%", "7.7%"}));

    // Waits out the charts' entry animation (1.5 s) before tapping them.
    QTest::qWait(1700);
    QQuickItem* pie = chartView(QStringLiteral("salesDoughnut"));
    QVERIFY(pie);
    const QRectF area = pie->property("plotArea").toRectF();
    QObject* second = slices.at(1);
    // The tap aims at three quarters of the outer radius, clear of the hole in the middle. A plot
    // area of 300 by 200 gives an outer radius of 80 and a tap 60 from the centre.
    const qreal outer = 0.8 * qMin(area.width(), area.height()) / 2;
    // Qt Charts measures pie angles in degrees, clockwise from the top, hence sine for x and minus
    // cosine for y. A slice starting at 90 and spanning 180 has its middle at 180, straight below
    // the centre.
    const qreal angle = qDegreesToRadians(second->property("startAngle").toReal() + second->property("angleSpan").toReal() / 2);
    const qreal radius = outer * 0.75;
    clickAt(pie, area.center() + QPointF(radius * qSin(angle), -radius * qCos(angle)));
    QTRY_VERIFY(second->property("exploded").toBool());
    QVERIFY(!slices.at(0)->property("exploded").toBool());
    QQuickItem* pieTip = m_view->find(QStringLiteral("salesDoughnut"))->findChild<QQuickItem*>(QStringLiteral("chartTip"));
    QVERIFY(pieTip && pieTip->isVisible());
    QCOMPARE(pieTip->property("text").toString(), QStringLiteral("The Castro, San Francisco : 31"));

    // A column: the first ("Jan", 80) on the 0 to 100 axis, tapped half way up.
    QQuickItem* bars = chartView(QStringLiteral("revenueColumns"));
    QVERIFY(bars);
    const QRectF plot = bars->property("plotArea").toRectF();
    // The value 80 fills 0.8 of the axis, so half way up the column is 0.4 of the plot's height:
    // 200 pixels above the bottom of a plot 500 high. The x stays near the left edge, within the
    // first column.
    clickAt(bars, QPointF(plot.left() + plot.width() / 16, plot.bottom() - plot.height() * 0.4));
    QQuickItem* columnTip = m_view->find(QStringLiteral("revenueColumns"))->findChild<QQuickItem*>(QStringLiteral("chartTip"));
    QTRY_VERIFY(columnTip && columnTip->isVisible());
    QCOMPARE(columnTip->property("text").toString(), QStringLiteral("Jan : 80"));

    // The map.
    QQuickItem* map = m_view->find(QStringLiteral("revenueMap"));
    QVERIFY(ViewHarness::shown(map));
    QQuickItem* canvas = map->findChild<QQuickItem*>(QStringLiteral("shapeMapCanvas"));
    // The shapes may still be loading when the canvas exists, so the count is waited for before
    // the fixed figures are compared.
    QTRY_VERIFY(canvas->property("featureCount").toInt() > 100);
    QCOMPARE(canvas->property("polylineCount").toInt(), 1);
    QCOMPARE(canvas->property("zoom").toReal(), 2.0);
    QTRY_VERIFY(ViewHarness::shown(m_view->find(QStringLiteral("shapeMapZoomIn"))));
    QVERIFY(m_view->click(QStringLiteral("shapeMapZoomIn")));
    QCOMPARE(canvas->property("zoom").toReal(), 3.0);
    // Steps of 1 would only get from 3 to 11, so the zoom grows faster than that and the surplus
    // clicks are held at 15. The clicks' results are not checked, as only the bound matters here.
    for (int i = 0; i < 8; ++i) m_view->click(QStringLiteral("shapeMapZoomIn"));
    QCOMPARE(canvas->property("zoom").toReal(), 15.0);
    for (int i = 0; i < 10; ++i) m_view->click(QStringLiteral("shapeMapZoomOut"));
    QCOMPARE(canvas->property("zoom").toReal(), 1.0);
    // Reset goes back to the opening zoom of 2, not to the lower bound of 1 that the clicks have
    // just reached.
    QVERIFY(m_view->click(QStringLiteral("shapeMapZoomReset")));
    QCOMPARE(canvas->property("zoom").toReal(), 2.0);

    QPointF focal;
    // Called by name, so the argument and return types must match the method exactly. If the call
    // failed, focal would stay at (0, 0) and the distance check to the canvas's centre would catch
    // it.
    QMetaObject::invokeMethod(canvas, "pointAt", Q_RETURN_ARG(QPointF, focal), Q_ARG(double, 19.3173), Q_ARG(double, 76.7139));
    QVERIFY(QLineF(focal, QPointF(canvas->width() / 2, canvas->height() / 2)).length() < 1);
    const QPoint from = canvas->mapToScene(QPointF(canvas->width() / 2, canvas->height() / 2)).toPoint();
    QTest::mousePress(m_view->window(), Qt::LeftButton, {}, from);
    // Five moves of (-12, 6) add up to (-60, 30), the very point of the release, so the whole
    // shift comes from the moves.
    for (int step = 1; step <= 5; ++step) QTest::mouseMove(m_view->window(), from + QPoint(-12 * step, 6 * step));
    QTest::mouseRelease(m_view->window(), Qt::LeftButton, {}, from + QPoint(-60, 30));
    QPointF moved;
    QMetaObject::invokeMethod(canvas, "pointAt", Q_RETURN_ARG(QPointF, moved), Q_ARG(double, 19.3173), Q_ARG(double, 76.7139));
    // The same coordinate is looked up again: it must have followed the pointer by the full drag,
    // give or take 2 pixels.
    QVERIFY(QLineF(moved, focal + QPointF(-60, 30)).length() < 2);

    // The menus' entries and the buttons change nothing.
    QVERIFY(m_view->click(QStringLiteral("export:Channels")));
    QVERIFY(m_view->click(QStringLiteral("viewAllProducts")));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/second_dashboard"));
  }

  // Without its asset the map's card keeps its empty box and the page shows
  // everything else.
  void missingMapAssetLeavesAnEmptyBox() {
    start(1280, 900);
    // A bundle that is the test's own but for the map asset.
    const QString bundle = AssetBundle::root();
    QTemporaryDir copy;
    QVERIFY(QDir().mkpath(copy.filePath(QStringLiteral("assets/data"))));
    const QDir assets(bundle + QStringLiteral("/assets"));
    for (const QString& entry : assets.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      // The folder "data" was created empty above and is not linked, so whatever is looked up
      // under it is not found, while the other entries lead to the real bundle.
      if (entry == QLatin1String("data")) continue;
      QVERIFY(QFile::link(assets.filePath(entry), copy.filePath(QStringLiteral("assets/") + entry)));
    }
    // Has to come before the page opens, because the map looks for its asset when the page is
    // built.
    AssetBundle::setRoot(copy.path());
    open(QStringLiteral("/second_dashboard"), QStringLiteral("revenueMap"));
    QQuickItem* canvas = m_view->find(QStringLiteral("revenueMap"))->findChild<QQuickItem*>(QStringLiteral("shapeMapCanvas"));
    // A count of 0 would also hold while the map is still loading. Waiting for the end makes that
    // check mean something, and keeps the load from meeting the real bundle once the root is put
    // back.
    QTRY_VERIFY(!canvas->property("loading").toBool());
    AssetBundle::setRoot(bundle);
    QCOMPARE(canvas->property("featureCount").toInt(), 0);
    QQuickItem* box = m_view->find(QStringLiteral("revenueMapBox"));
    QVERIFY(ViewHarness::shown(box));
    QCOMPARE(box->height(), 420.0);
    QVERIFY(!ViewHarness::shown(m_view->find(QStringLiteral("shapeMapToolbar"))));
    QVERIFY(ViewHarness::shown(m_view->find(QStringLiteral("engagementTable"))));
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("statValue:CUSTOMERS"))), QStringLiteral("54,214"));
  }

  // A second of the spinner alone, then the dashboard in the main layout.
  // Leaving within the second rebuilds nothing later; coming back waits again.
  // The statistic cards' titles and values are read whole at the xl and xxl
  // widths, with the left menu full and condensed (six cards to a run left
  // "$9,2…" and "CONVERS…" at 1400 with the menu open).
  void statisticsReadWhole_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("condensed");
    // Each route goes with the object name that shows its page is ready. Three pages at three
    // window settings make nine rows.
    const QList<std::pair<QString, QString>> pages = {{"/second_dashboard", "salesDashboard"},
                                                      {"/pages/with_preloader", "preloaderPage"},
                                                      {"/widgets", "WidgetsScreen"}};
    for (const auto& [route, ready] : pages) {
      QTest::addRow("%s 1400", qPrintable(route)) << route << ready << 1400 << false;
      QTest::addRow("%s 1440 condensed", qPrintable(route)) << route << ready << 1440 << true;
      QTest::addRow("%s 1920", qPrintable(route)) << route << ready << 1920 << false;
    }
  }
  void statisticsReadWhole() {
    QFETCH(QString, route);
    QFETCH(QString, ready);
    QFETCH(int, width);
    QFETCH(bool, condensed);
    start(width, 900);
    // This is a toggle and not a setter, so it relies on the menu being full after start().
    if (condensed) AppNotifier::instance()->toggleLeftBarCondensed();
    NavigationService::instance()->offAllNamed(route);
    // The limit leaves room for the preloader route, which shows its spinner for a second before
    // the page.
    QTRY_VERIFY_WITH_TIMEOUT(ViewHarness::shown(m_view->find(ready)), 3000);
    ViewHarness::settle(300);
    QStringList cut;
    int seen = 0;
    // A breadth-first walk of the page: items are taken from the front and their children added at
    // the back, so cards are found at any depth.
    QList<QQuickItem*> items{m_view->currentPage()};
    while (!items.isEmpty()) {
      QQuickItem* item = items.takeFirst();
      items += item->childItems();
      if (!item->isVisible() || !(item->objectName().startsWith(QLatin1String("statTitle")) ||
                                  item->objectName().startsWith(QLatin1String("statValue"))))
        continue;
      ++seen;
      const auto* label = item->property("label").value<QQuickItem*>();
      // Two ways to lose text: it is elided, or it runs on past its item. The half pixel allows
      // for rounding, so in an item 100 wide, text of 100.4 passes and text of 101 counts as cut.
      if (label->property("truncated").toBool() || label->property("contentWidth").toReal() > item->width() + 0.5)
        cut << ViewHarness::textOf(item);
    }
    // Six titles and six values are the least a page must show. Without this, a walk that found no
    // cards would pass with an empty list.
    QVERIFY(seen >= 12);
    QCOMPARE(cut, QStringList());
  }

  void preloaderShowsTheSpinnerForASecond() {
    start(1280, 900);
    NavigationService::instance()->offAllNamed(QStringLiteral("/pages/with_preloader"));
    QTRY_VERIFY(ViewHarness::shown(m_view->find(QStringLiteral("preloaderSpinner"))));
    // The bars may exist as long as they are not shown, whereas the page's title must not exist at
    // all yet.
    QVERIFY(!ViewHarness::shown(m_view->find(QStringLiteral("topBar"))));
    QVERIFY(!ViewHarness::shown(m_view->find(QStringLiteral("leftBar"))));
    QVERIFY(!m_view->find(QStringLiteral("pageTitle")));
    QCOMPARE(m_view->find(QStringLiteral("preloaderSpinner"))->width() > 0, true);
    const QQuickItem* spinner = m_view->find(QStringLiteral("preloaderSpinner"));
    const QPointF middle = spinner->mapToScene(QPointF(spinner->width() / 2, spinner->height() / 2));
    // (640, 450) is the centre of the 1280 by 900 window, so the spinner is centred in the whole
    // window and not beside a menu.
    QVERIFY(QLineF(middle, QPointF(640, 450)).length() < 2);

    QTRY_VERIFY_WITH_TIMEOUT(ViewHarness::shown(m_view->find(QStringLiteral("preloaderPage"))), 3000);
    QVERIFY(!ViewHarness::shown(m_view->find(QStringLiteral("preloaderSpinner"))));
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("pageTitle"))), QStringLiteral("Preloader"));
    QTRY_VERIFY(ViewHarness::shown(m_view->find(QStringLiteral("topBar"))));
    QVERIFY(ViewHarness::shown(m_view->find(QStringLiteral("leftBar"))));
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("statValue:CUSTOMERS"))), QStringLiteral("54,214"));

    // Left within the second.
    NavigationService::instance()->offAllNamed(QStringLiteral("/pages/with_preloader"));
    // The second visit must show the spinner afresh, though the page has already been loaded once
    // in this application.
    QTRY_VERIFY(ViewHarness::shown(m_view->find(QStringLiteral("preloaderSpinner"))));
    QVERIFY(!ViewHarness::shown(m_view->find(QStringLiteral("topBar"))));
    QTest::qWait(300);
    open(QStringLiteral("/pages/invoice"), QStringLiteral("invoiceLines"));
    // Together with the 300 ms before leaving, this passes the second that the spinner lasts. A
    // timer that outlived the page would fire within this wait and bring the preloader's items
    // back.
    QTest::qWait(1200);
    QVERIFY(!m_view->find(QStringLiteral("preloaderSpinner")));
    QVERIFY(!m_view->find(QStringLiteral("preloaderPage")));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/pages/invoice"));
    QCOMPARE(NavigationService::instance()->currentFrame(), PageFrame::Main);
    // Leaving must also drop the page's controller from the registry, not just its items from the
    // view.
    QVERIFY(!ControllerRegistry::instance()->find(QStringLiteral("WithPreloaderController")));
  }
};

// Supplies main(), which runs the private slots in the order they are declared, a _data slot
// feeding the test of the same name and cleanup() following each run, once per data row.
QTEST_MAIN(TestViewDashboardPages)
#include "tst_view_dashboard_pages.moc"
