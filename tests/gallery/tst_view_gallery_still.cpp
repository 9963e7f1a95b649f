// The sample error, pricing, maintenance and starter pages and the gallery's
// tooltips, progress and placeholders pages in the real root view.
#include "controller/component/static_gallery_controllers.h"
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// Walks the visual tree through childItems() depth first, so an item comes before its descendants
// and matches keep their child order. The item itself counts as a match, and a null item gives an
// empty list.
QList<QQuickItem*> allNamed(QQuickItem* item, const QString& name) {
  QList<QQuickItem*> found;
  if (item == nullptr) return found;
  if (item->objectName() == name) found << item;
  for (QQuickItem* child : item->childItems()) found += allNamed(child, name);
  return found;
}
}  // namespace

// Each test opens a page through open(), or start() plus its own navigation, then drives it
// through m_view with real clicks and pointer moves. Settling after a navigation or hover matters,
// since the checks read live item state. Except for the logo test, each one ends by requiring an
// empty message list.
class TestViewGalleryStill : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  // Taken from m_gallery by start() and cleared by cleanup(), so it is null between tests.
  ViewHarness* m_view = nullptr;

  void start(int width = 1280, int height = 1000) {
    const bool started = m_gallery.start(width, height);
    // Stored before the check because a failing QVERIFY returns at once, which would leave m_view
    // unset.
    m_view = m_gallery.view();
    QVERIFY(started);
  }
  void open(const QString& route, int width = 1280, int height = 1000) {
    start(width, height);
    QVERIFY(m_gallery.show(route));
  }
  static QString path() { return NavigationService::instance()->currentPath(); }

  /// Rests the pointer on the middle of an item.
  void hover(QQuickItem* item) {
    // Scene coordinates are what the window's mouse events use. For an unscaled 200 by 40 item at
    // scene (100, 50), the pointer goes to (200, 70).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(m_view->window(), centre.toPoint());
    ViewHarness::settle(60);
  }
  static QPointF centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  }

 private slots:
  // Qt Test runs this after every test function and every data row, also after a failed one, so
  // each starts without an open gallery.
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
  }

  void errorPagesGoBackOrStay() {
    // The alert page goes underneath first, which gives "Back to Home" a page to return to.
    open(RoutesName::baseUiAlert());
    NavigationService::instance()->toNamed(RoutesName::error404());
    ViewHarness::settle(60);
    QCOMPARE(path(), RoutesName::error404());
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("backToHome"))));
    ViewHarness::settle(30);
    QCOMPARE(path(), RoutesName::baseUiAlert());

    // "Sign Up" opens the registration page on top; back shows the error page.
    NavigationService::instance()->toNamed(RoutesName::error500());
    ViewHarness::settle(60);
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("signUpLink"))));
    ViewHarness::settle(60);
    QCOMPARE(path(), RoutesName::authRegisterAccount());
    NavigationService::instance()->back();
    ViewHarness::settle(60);
    QCOMPARE(path(), RoutesName::error500());

    // Alone on the stack, "Back to Home" leaves the page open.
    NavigationService::instance()->offAllNamed(RoutesName::error404Alt());
    ViewHarness::settle(60);
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("backToHome"))));
    ViewHarness::settle(30);
    QCOMPARE(path(), RoutesName::error404Alt());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // The light and dark rows set the desktop to the opposite of the mode, so a logo that followed
  // the desktop instead of the chosen mode would fail them.
  void errorLogoFollowsTheTheme_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("desktopDark");
    QTest::addColumn<QString>("logo");
    QTest::newRow("light") << int(AppNotifier::Light) << true << QStringLiteral("logo-dark.png");
    QTest::newRow("dark") << int(AppNotifier::Dark) << false << QStringLiteral("logo.png");
    // The system mode is drawn as the desktop's setting says.
    QTest::newRow("system, desktop dark") << int(AppNotifier::System) << true << QStringLiteral("logo.png");
    QTest::newRow("system, desktop light") << int(AppNotifier::System) << false << QStringLiteral("logo-dark.png");
  }
  void errorLogoFollowsTheTheme() {
    QFETCH(int, mode);
    QFETCH(bool, desktopDark);
    QFETCH(QString, logo);
    // Named so that it lives until the function returns, and built before start() so that it is
    // already there when the window comes up.
    const DesktopColours desktop(desktopDark);
    start();
    AppNotifier::instance()->setThemeMode(AppNotifier::Mode(mode));
    for (const QString& route : {RoutesName::error404(), RoutesName::error500()}) {
      NavigationService::instance()->offAllNamed(route);
      ViewHarness::settle(30);
      const QString source = m_view->findInPage(QStringLiteral("errorLogo"))->property("source").toUrl().toString();
      // The slash makes the whole file name count: "/logo.png" is not matched by a name that
      // merely ends in "logo.png".
      QVERIFY2(source.endsWith(QLatin1String("/") + logo), qPrintable(source));
    }
    // The notifier is a shared instance that outlives the page, and cleanup() does not touch the
    // theme, so later tests would otherwise start with this row's mode.
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
  }

  void pricingMarksPremiumAndStacksWhenSmall() {
    open(RoutesName::pagesPricing(), 390, 900);
    QStringList marked;
    for (const char* plan : {"BASIC", "PREMIUM", "DEVELOPER", "BUSINESS"}) {
      QQuickItem* cell = m_view->findInPage(QStringLiteral("plan:") + QLatin1String(plan));
      QVERIFY2(cell, plan);
      const auto badges = allNamed(cell, QStringLiteral("popularBadge"));
      // A plan without a badge and a plan with a hidden one both count as unmarked.
      if (!badges.isEmpty() && badges.first()->isVisible()) marked << QLatin1String(plan);
    }
    QCOMPARE(marked, QStringList({"PREMIUM"}));
    // One card per row on a small window.
    QQuickItem* basic = m_view->findInPage(QStringLiteral("plan:BASIC"));
    QQuickItem* premium = m_view->findInPage(QStringLiteral("plan:PREMIUM"));
    QCOMPARE(basic->x(), premium->x());
    // Equal x alone would also hold for overlapping cards, so the second must start at least 500
    // lower: with BASIC at y 0, PREMIUM is at 500 or more.
    QVERIFY(premium->y() >= basic->y() + 500);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void maintenanceTakesTheWholeWindow() {
    open(RoutesName::pagesMaintenance());
    QQuickItem* page = m_view->currentPage();
    QCOMPARE(page->mapToScene(QPointF(0, 0)), QPointF(0, 0));
    // Width and height repeat the defaults of open() and have to change with them.
    QCOMPARE(page->width(), 1280.0);
    QCOMPARE(page->height(), 1000.0);
    for (const char* chrome : {"leftBar", "topBar"}) {
      QQuickItem* item = m_view->find(QLatin1String(chrome));
      // The bars may be absent, not shown or invisible; any of these leaves the window to the
      // page.
      QVERIFY2(item == nullptr || !ViewHarness::shown(item) || !item->isVisible(), chrome);
    }
    // The starter page: its heading row alone in the frame.
    NavigationService::instance()->offAllNamed(RoutesName::pagesStarter());
    ViewHarness::settle(60);
    QVERIFY(ViewHarness::shown(m_view->find(QStringLiteral("leftBar"))));
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("pageTitle"))), QStringLiteral("Starter"));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void tooltipsStandWhereTheirSideSays() {
    open(RoutesName::baseUiTooltip());
    // Hovers the chip, then looks the bubble up again on each poll by the name "toolTip:" plus its
    // text, since it may not exist yet. Gives null if it is not shown within qWaitFor's default
    // five seconds.
    const auto tipOf = [this](const QString& chip, const QString& text) -> QQuickItem* {
      hover(m_view->findInPage(chip));
      QQuickItem* bubble = nullptr;
      const bool shown =
          QTest::qWaitFor([&] { return (bubble = m_view->find(QStringLiteral("toolTip:") + text)) && ViewHarness::shown(bubble); });
      return shown ? bubble : nullptr;
    };
    QQuickItem* topChip = m_view->findInPage(QStringLiteral("tooltipOn:top"));
    QQuickItem* top = tipOf(QStringLiteral("tooltipOn:top"), QStringLiteral("Tool tip on top"));
    QVERIFY(top);
    // Scene y grows downwards, so this compares the bubble's lower edge with the chip's upper
    // edge. With the chip's top at 300, the bubble may end at 302 at the latest.
    QVERIFY(top->mapToScene(QPointF(0, top->height())).y() <= topChip->mapToScene(QPointF(0, 0)).y() + 2);
    QQuickItem* bottomChip = m_view->findInPage(QStringLiteral("tooltipOn:bottom"));
    QQuickItem* bottom = tipOf(QStringLiteral("tooltipOn:bottom"), QStringLiteral("Tool tip on bottom"));
    QVERIFY(bottom);
    QVERIFY(bottom->mapToScene(QPointF(0, 0)).y() >= bottomChip->mapToScene(QPointF(0, bottomChip->height())).y() - 1);
    // The pointer now rests on the bottom chip, so the first bubble must be gone.
    QVERIFY(!top->isVisible() || !ViewHarness::shown(top));

    // Beside: the bubble about 120 off the chip's centre, the other way from its space.
    QQuickItem* leftChip = m_view->findInPage(QStringLiteral("tooltipOn:left"));
    QQuickItem* left = tipOf(QStringLiteral("tooltipOn:left"), QStringLiteral("Tool tip on left"));
    QVERIFY(left);
    // The sign matters: with the chip's centre at x 400, the bubble's must lie between 518 and
    // 522, to the right.
    QVERIFY(qAbs(centreOf(left).x() - centreOf(leftChip).x() - 120) <= 2);
    QQuickItem* rightChip = m_view->findInPage(QStringLiteral("tooltipOn:right"));
    QQuickItem* right = tipOf(QStringLiteral("tooltipOn:right"), QStringLiteral("Tool tip on right"));
    QVERIFY(right);
    // The operands are swapped against the left case: a chip centred at x 800 needs a bubble
    // centred between 678 and 682.
    QVERIFY(qAbs(centreOf(rightChip).x() - centreOf(right).x() - 120) <= 2);

    QQuickItem* disabled = tipOf(QStringLiteral("disableButton"), QStringLiteral("Disable"));
    QVERIFY(disabled);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void tooltipStaysInsideANarrowWindow() {
    open(RoutesName::baseUiTooltip(), 390, 900);
    hover(m_view->findInPage(QStringLiteral("tooltipOn:right")));
    QQuickItem* bubble = nullptr;
    // The assignment sits inside the condition so that every retry searches afresh and bubble ends
    // up holding the item that passed.
    QTRY_VERIFY((bubble = m_view->find(QStringLiteral("toolTip:Tool tip on right"))) && ViewHarness::shown(bubble));
    QVERIFY(m_view->waitForFrame());
    const QPointF topLeft = bubble->mapToScene(QPointF(0, 0));
    QVERIFY(topLeft.x() >= 0);
    // Together with the check above, this keeps both edges inside: a bubble 150 wide may start at
    // 240 at most.
    QVERIFY(topLeft.x() + bubble->width() <= 390);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void progressBarsTrackAndColours() {
    open(RoutesName::baseUiProgress());
    QQuickItem* first = m_view->findInPage(QStringLiteral("example:0"));
    QCOMPARE(first->property("progress").toReal(), 0.0);
    QVERIFY(first->width() > 300);
    QVERIFY(!first->childItems().first()->isVisible());
    // Names count from zero, so the eighth bar is number 7.
    QQuickItem* eighth = m_view->findInPage(QStringLiteral("background:7"));
    const QColor fill = eighth->property("activeColor").value<QColor>();
    QCOMPARE(fill.alpha(), 70);
    // Compares red, green and blue only, with the top byte forced to FF; the opacity was checked
    // just before.
    QCOMPARE(fill.rgb() | 0xFF000000u, QRgb(0xFF49526B));
    QCOMPARE(eighth->property("progress").toReal(), 0.2);
    QCOMPARE(m_view->findInPage(QStringLiteral("background:3"))->property("progress").toReal(), 1.0);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void placeholdersShimmerWhileShown() {
    open(RoutesName::baseUiPlaceholder(), 1000, 1000);
    QCOMPARE(m_view->findInPage(QStringLiteral("widthBar:0"))->width(), 200.0);
    QCOMPARE(m_view->findInPage(QStringLiteral("widthBar:1"))->width(), 350.0);
    QCOMPARE(m_view->findInPage(QStringLiteral("widthBar:2"))->width(), 150.0);
    // A QPointer turns null when its object is destroyed, so the check after leaving the page can
    // accept either a deleted sweep or a stopped one.
    QPointer<QObject> sweep = m_view->currentPage()->findChild<QObject*>(QStringLiteral("shimmerSweep"));
    QVERIFY(sweep);
    QVERIFY(sweep->property("running").toBool());
    // A running animation need not change what is drawn, so two grabs half a second apart must
    // also differ.
    const QImage before = m_view->window()->grabWindow();
    QTest::qWait(500);
    const QImage after = m_view->window()->grabWindow();
    QVERIFY(before != after);

    NavigationService::instance()->offAllNamed(RoutesName::baseUiAlert());
    ViewHarness::settle(60);
    QVERIFY(sweep.isNull() || !sweep->property("running").toBool());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestViewGalleryStill)
#include "tst_view_gallery_still.moc"
