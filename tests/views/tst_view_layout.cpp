// The main and sign-in layouts in the real root view: their two forms, the
// theme toggle and panel, the language menu (the registration's too), the
// dashboard's title row, the menu, sign-out, and signing in.
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "model/login_response.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QFont>
#include <QJsonArray>
#include <QMutex>
#include <QQuickItem>
#include <QQmlEngine>
#include <QMap>
#include <QSettings>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

class TestViewLayout : public QObject {
  Q_OBJECT

  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  /// The window of a test that starts signed out.
  std::unique_ptr<ViewHarness> m_signedOut;
  ViewHarness* m_view = nullptr;

  /// A window on the sign-in page.
  void startSignedOut(int width = 1280, int height = 800) {
    m_signedOut = std::make_unique<ViewHarness>();
    m_view = m_signedOut.get();
    QVERIFY(m_view->start(width, height));
  }

  /// A signed-in user on the dashboard: the sign-in page forwards a valid token.
  void startSignedIn(int width = 1280, int height = 800) {
    LoginResponse user;
    user.name = QStringLiteral("Ada Lovelace");
    user.email = QStringLiteral("ada@norvia.ai");
    user.accountType = QStringLiteral("individual");
    LocalStorage::setLoggedInUser(user);
    QVERIFY(m_app->start(width, height));
    m_view = m_app->view();
  }

 private slots:
  void init() {
    m_app = std::make_unique<SignedInView>();
    m_gateway = &m_app->gateway();
  }
  void cleanup() {
    m_signedOut.reset();
    const QStringList messages = m_app->finish();
    m_app.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  void largeAndSmallForms_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("large");
    QTest::newRow("768 is small") << 768 << false;
    QTest::newRow("769 is large") << 769 << true;
  }
  void largeAndSmallForms() {
    QFETCH(int, width);
    QFETCH(bool, large);
    startSignedIn(width, 800);
    QCOMPARE(shown(m_view->find("topBar")), large);
    QCOMPARE(shown(m_view->find("leftBar")), large);
    QCOMPARE(shown(m_view->find("smallAppBar")), !large);
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  // Tab through the left menu: every entry it stops on lies in the part of
  // the menu the window shows (not under the top bar, not below the window's
  // edge), the menu scrolling with the keys: from its top, from its end, and
  // in the small form's drawer.
  void tabKeepsEachMenuEntryInSight_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("scrolledToItsEnd");
    QTest::newRow("1280×720, the menu at its top") << 1280 << false;
    QTest::newRow("1280×720, the menu scrolled to its end") << 1280 << true;
    QTest::newRow("390×720, the drawer") << 390 << false;
  }
  void tabKeepsEachMenuEntryInSight() {
    QFETCH(int, width);
    QFETCH(bool, scrolledToItsEnd);
    startSignedIn(width, 720);
    const bool drawn = width < 769;
    QQuickItem* menu = nullptr;
    if (drawn) {
      QObject* drawer = m_view->popups("leftDrawer").value(0);
      QVERIFY(m_view->click(m_view->find("drawerButton")));
      QTRY_VERIFY(drawer->property("opened").toBool());
      menu = drawer->property("contentItem").value<QQuickItem*>();
    } else {
      menu = m_view->find("leftBar");
    }
    QVERIFY(menu != nullptr);
    QQuickItem* scroller = ViewHarness::firstItem(menu, [](QQuickItem* item) { return item->inherits("QQuickFlickable"); });
    QVERIFY(scroller != nullptr);
    QVERIFY2(scroller->property("contentHeight").toReal() > scroller->height(), "the menu does not scroll");
    if (scrolledToItsEnd) scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    QVERIFY(m_view->waitForFrame());

    // What of the menu shows: inside the window, below the top bar.
    QRectF shows = menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height())) &
                   QRectF(0, 0, m_view->window()->width(), m_view->window()->height());
    if (QQuickItem* bar = m_view->find("topBar"); shown(bar)) shows.setTop(bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).bottom());
    const auto inMenu = [menu](const QQuickItem* item) {
      for (const QQuickItem* at = item; at != nullptr; at = at->parentItem())
        if (at == menu) return true;
      return false;
    };
    const auto showsWhole = [&shows](const QQuickItem* item) {
      return shows.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(0.5, 0.5, -0.5, -0.5));
    };
    // Into the menu (the drawer opens with its first entry focused), then
    // through every entry until the keys leave it or come round.
    int presses = 0;
    while (!drawn && !inMenu(m_view->window()->activeFocusItem()) && presses++ < 200) m_view->pressKey(Qt::Key_Tab);
    QQuickItem* first = m_view->window()->activeFocusItem();
    QVERIFY(inMenu(first));
    QStringList met;
    QStringList faults;
    for (QQuickItem* focused = first; inMenu(focused) && met.size() < 80;) {
      met << focused->objectName();
      if (!QTest::qWaitFor([&] { return showsWhole(focused); }, 3000)) faults << focused->objectName();
      m_view->pressKey(Qt::Key_Tab);
      focused = m_view->window()->activeFocusItem();
      if (focused == first) break;
    }
    QVERIFY2(met.size() >= 15, qPrintable(met.join(' ')));
    QVERIFY2(faults.isEmpty(), qPrintable("out of sight: " + faults.join(' ')));
  }

  void smallLayoutMenuIsADrawer() {
    startSignedIn(600, 800);
    QObject* drawer = m_view->popups("leftDrawer").value(0);
    QVERIFY(drawer != nullptr);
    QVERIFY(m_view->click(m_view->find("drawerButton")));
    QTRY_VERIFY(drawer->property("opened").toBool());
    QQuickItem* weather = m_view->find("menu:/weather");
    QVERIFY(shown(weather));
    QVERIFY(m_view->click(weather));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
    QTRY_VERIFY(!drawer->property("visible").toBool());
  }

  // A tap on a drawer entry opens that entry's page and nothing else: the
  // dashboard's cards under the drawer never see it.
  void drawerTapDoesNotReachThePageBehind() {
    startSignedIn(390, 800);
    QObject* drawer = m_view->popups("leftDrawer").value(0);
    QVERIFY(m_view->click(m_view->find("drawerButton")));
    QTRY_VERIFY(drawer->property("opened").toBool());
    (void)m_view->waitForFrame();
    for (const QString& route : {QStringLiteral("/links"), QStringLiteral("/weather"), QStringLiteral("/projects")}) {
      QQuickItem* entry = m_view->find("menu:" + route);
      if (!shown(entry)) continue;
      // Something of the page lies under the entry.
      const QPointF centre = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
      QQuickItem* page = m_view->currentPage();
      QVERIFY(page->contains(page->mapFromScene(centre)));
      QVERIFY(m_view->click(entry));
      QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
      QCOMPARE(NavigationService::instance()->depth(), 2);
      QTRY_VERIFY(!drawer->property("visible").toBool());
      return;
    }
    QFAIL("no drawer entry over the page");
  }

  void condensedMenuMovesTheContent() {
    startSignedIn();
    QQuickItem* content = m_view->find("pageStack");
    QCOMPARE(content->x(), 250.0);
    QVERIFY(m_view->click(m_view->find("menuSwitch")));
    QVERIFY(AppNotifier::instance()->leftBarCondensed());
    QTRY_COMPARE(content->x(), 60.0);
    QTRY_COMPARE(m_view->find("leftBar")->width(), 60.0);
  }

  void condensedGroupOpensItsEntriesToTheRight() {
    startSignedIn();
    QVERIFY(m_view->click(m_view->find("menuSwitch")));
    QTRY_COMPARE(m_view->find("leftBar")->width(), 60.0);
    QQuickItem* anchor = m_view->find("groupPopup:learning");
    QVERIFY(shown(anchor));
    QVERIFY(m_view->click(anchor));
    QTRY_VERIFY(anchor->property("open").toBool());
    // The entries open beside the glyph, the first at the anchor's top.
    QQuickItem* entry = nullptr;
    QTRY_VERIFY((entry = m_view->find("popupEntry:/courses")) != nullptr && shown(entry));
    (void)m_view->waitForFrame();
    const QPointF anchorCorner = anchor->mapToScene(QPointF(0, 0));
    QVERIFY(entry->mapToScene(QPointF(0, 0)).x() >= anchorCorner.x() + anchor->width());
    QVERIFY(m_view->click(entry));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/courses"));
    QVERIFY(!shown(m_view->find("popupEntry:/courses")));
  }

  void popupMenuPlacement() {
    startSignedIn();
    auto positionFor = [](QQuickItem* menu) {
      QVariant at;
      QMetaObject::invokeMethod(menu, "menuPosition", Q_RETURN_ARG(QVariant, at), Q_ARG(QVariant, 10.0),
                                Q_ARG(QVariant, 100.0), Q_ARG(QVariant, 40.0), Q_ARG(QVariant, 40.0));
      return at.toPointF();
    };
    // To the right of a 40 by 40 anchor at (10, 100), without offsets.
    QCOMPARE(positionFor(m_view->find("groupPopup:learning")), QPointF(50, 100));
    // Below it, shifted 36 to the left (the top bar's language menu).
    QCOMPARE(positionFor(m_view->find("languageMenu")), QPointF(-26, 140));

    // A tap on the barrier closes the menu; the anchor opens it again.
    QQuickItem* menu = m_view->find("accountMenu");
    QVERIFY(m_view->click(menu));
    QVERIFY(menu->property("open").toBool());
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(600, 500));
    QTRY_VERIFY(!menu->property("open").toBool());
    QVERIFY(m_view->click(menu));
    QVERIFY(menu->property("open").toBool());
  }

  // The dashboard's title row holds the title, the refresh button, the
  // language flag and the breadcrumb spread across it: the title at its
  // start, the last item at its end, equal gaps between them; on a phone,
  // where the breadcrumb takes no room, the same with the flag last.
  void dashboardTitleRowSpreadsAcross_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("1280") << 1280 << QStringList{"pageTitle", "refreshStats", "dashboardLanguageMenu", "breadcrumb:norvia"};
    QTest::newRow("390") << 390 << QStringList{"pageTitle", "refreshStats", "dashboardLanguageMenu"};
  }
  void dashboardTitleRowSpreadsAcross() {
    QFETCH(int, width);
    QFETCH(QStringList, items);
    startSignedIn(width, 800);
    QTRY_VERIFY(shown(m_view->findInPage("refreshStats")));
    QVERIFY(m_view->waitForFrame());
    QQuickItem* title = m_view->findInPage("pageTitle");
    QQuickItem* row = title->parentItem();
    // Each item's left and right edges in the row; the title by its words,
    // the breadcrumb by the whole trail.
    QList<QPair<qreal, qreal>> spans;
    for (const QString& name : items) {
      QQuickItem* item = m_view->findInPage(name);
      if (name == QLatin1String("breadcrumb:norvia")) item = item->parentItem()->parentItem();
      QVERIFY2(item != nullptr && shown(item), qPrintable(name));
      const qreal left = item->mapToItem(row, QPointF(0, 0)).x();
      const qreal wide = item == title ? title->property("label").value<QQuickItem*>()->property("contentWidth").toReal()
                                       : item->width();
      spans.append({left, left + wide});
    }
    QVERIFY(std::abs(spans.first().first) < 1);
    QVERIFY2(std::abs(spans.last().second - row->width()) < 1.5, qPrintable(QString::number(spans.last().second)));
    const qreal gap = spans.at(1).first - spans.at(0).second;
    QVERIFY2(gap > 40, qPrintable(QString::number(gap)));
    for (int i = 2; i < spans.size(); ++i)
      QVERIFY2(std::abs(spans.at(i).first - spans.at(i - 1).second - gap) < 1.5, qPrintable(items.at(i)));
  }

  // The registration's language menu: the word "Language" as a heading
  // before the flag, no chevron, and the menu opening 10 to the left of it.
  void registrationLanguageMenu() {
    startSignedOut();
    NavigationService::instance()->offAllNamed(QStringLiteral("/auth/register_account"));
    QTRY_VERIFY(shown(m_view->find("registerLanguageMenu")));
    QQuickItem* menu = m_view->find("registerLanguageMenu");
    QQuickItem* word = ViewHarness::firstItem(menu, [](QQuickItem* each) { return each->objectName() == "languageMenuLabel"; });
    QVERIFY(word != nullptr && shown(word));
    QCOMPARE(word->property("label").value<QQuickItem*>()->property("font").value<QFont>().pixelSize(), 16);
    QVERIFY(ViewHarness::firstItem(menu, [](QQuickItem* each) {
              return QByteArray(each->metaObject()->className()).startsWith("MyIcon_QMLTYPE") && each->isVisible();
            }) == nullptr);
    QVERIFY(m_view->click(menu));
    QQuickItem* english = m_view->find("language:en");
    QTRY_VERIFY(shown(english));
    const qreal menuLeft = english->parentItem()->parentItem()->mapToScene(QPointF(0, 0)).x();
    QCOMPARE(menuLeft, menu->mapToScene(QPointF(0, 0)).x() - 10);
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!shown(m_view->find("language:en")));
  }

  // Every language menu lists the languages in a box 125 wide, 8 inside its
  // 1-wide border, each flag 18 by 14 with corners of 2 (the flag opening it
  // too), and the current language's check clear of every name.
  void languageMenusDrawnAlike_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("top bar") << "/dashboard" << "languageMenu";
    QTest::newRow("dashboard") << "/dashboard" << "dashboardLanguageMenu";
    QTest::newRow("sign-in") << "/auth/login" << "loginLanguageMenu";
    QTest::newRow("registration") << "/auth/register_account" << "registerLanguageMenu";
  }
  void languageMenusDrawnAlike() {
    QFETCH(QString, route);
    QFETCH(QString, anchor);
    if (route.startsWith(QLatin1String("/auth/"))) {
      startSignedOut();
      NavigationService::instance()->offAllNamed(route);
    } else {
      startSignedIn();
    }
    QTRY_VERIFY(shown(m_view->find(anchor)));
    QQuickItem* menu = m_view->find(anchor);
    // Corners of 2 where the picture is drawn: its radius is in the pixels of its source size.
    const auto cornersDrawn = [](QQuickItem* flag) {
      const qreal radius = QUrlQuery(flag->property("source").toUrl()).queryItemValue(QStringLiteral("radius")).toDouble();
      return radius * flag->width() / flag->property("sourceSize").toSize().width();
    };
    QQuickItem* anchorFlag = ViewHarness::firstItem(menu, [](QQuickItem* each) { return each->objectName() == "languageMenuFlag"; });
    QVERIFY(anchorFlag != nullptr);
    QCOMPARE(cornersDrawn(anchorFlag), 2.0);
    QVERIFY(m_view->click(menu));
    QTRY_VERIFY(shown(m_view->find("language:en")));
    QQuickItem* box = m_view->find("language:en")->parentItem()->parentItem();
    QCOMPARE(box->width(), 125.0);
    const qreal boxLeft = box->mapToScene(QPointF(0, 0)).x();
    QQuickItem* checked = m_view->find("language:en")->findChild<QQuickItem*>(QStringLiteral("languageChecked"));
    const qreal checkLeft = checked->mapToScene(QPointF(0, 0)).x() - boxLeft;
    for (const char* code : {"en", "sw", "es", "fr"}) {
      QQuickItem* entry = m_view->find(QStringLiteral("language:") + QLatin1String(code));
      QCOMPARE(entry->mapToScene(QPointF(0, 0)).x() - boxLeft, 9.0);
      QCOMPARE(entry->width(), 125.0 - 18);
      QQuickItem* flag = ViewHarness::firstItem(entry, [](QQuickItem* each) { return each->objectName() == "languageFlag"; });
      QVERIFY(flag != nullptr);
      QCOMPARE(QSizeF(flag->width(), flag->height()), QSizeF(18, 14));
      QCOMPARE(cornersDrawn(flag), 2.0);
      // Every entry's check stands where the first one's does.
      QQuickItem* name = ViewHarness::firstItem(entry, [](QQuickItem* each) {
        return QByteArray(each->metaObject()->className()).startsWith("MyText") && !each->property("text").toString().isEmpty();
      });
      QVERIFY(name != nullptr);
      QQuickItem* label = name->property("label").value<QQuickItem*>();
      const qreal nameRight = label->mapToScene(QPointF(label->property("contentWidth").toReal(), 0)).x() - boxLeft;
      QVERIFY2(nameRight + 2 <= checkLeft, qPrintable(QStringLiteral("%1 ends at %2, the check starts at %3").arg(code).arg(nameRight).arg(checkLeft)));
    }
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!shown(m_view->find("language:en")));
  }

  void themeToggleSwitchesAndPersists() {
    startSignedIn();
    ThemeCustomizer::setTheme(ThemeMode::system);
    ViewHarness::settle();
    QVERIFY(m_view->click(m_view->find("themeToggle")));
    QCOMPARE(AppNotifier::instance()->themeMode(), AppNotifier::Dark);
    QVERIFY(AppNotifier::instance()->dark());
    QVERIFY(LocalStorage::platformStore().value(LocalStorage::themeCustomizerKey).toString().contains("dark"));
    QVERIFY(m_view->click(m_view->find("themeToggle")));
    QCOMPARE(AppNotifier::instance()->themeMode(), AppNotifier::Light);
    QVERIFY(LocalStorage::platformStore().value(LocalStorage::themeCustomizerKey).toString().contains("light"));
  }

  // The toggle's tip names the theme it now switches to, also after a press
  // made while the tip was waiting out its delay (the pointer had just come).
  void themeToggleTipSaysTheOtherTheme() {
    startSignedIn();
    QQuickItem* toggle = m_view->find("themeToggle");
    QQuickWindow* window = m_view->window();
    const auto tip = [toggle]() { return qmlEngine(toggle)->property("_q_QQuickToolTip").value<QObject*>(); };
    const QPoint centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint();
    QTest::mouseMove(window, centre - QPoint(40, 0));
    QTest::mouseMove(window, centre);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(AppNotifier::instance()->dark());
    QTRY_VERIFY(tip() != nullptr && tip()->property("visible").toBool());
    QCOMPARE(tip()->property("text").toString(), translated("switch_to_light"));
    // Pressed again while it shows.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(!AppNotifier::instance()->dark());
    QTRY_COMPARE(tip()->property("text").toString(), translated("switch_to_dark"));
    QVERIFY(tip()->property("visible").toBool());
  }

  void themePanelChoosesAndCloses() {
    startSignedIn();
    QObject* panel = m_view->popups("themePanel").value(0);
    QVERIFY(panel != nullptr);
    QMetaObject::invokeMethod(panel, "open");
    QTRY_VERIFY(panel->property("opened").toBool());
    QQuickItem* darkSwitch = m_view->find("darkSwitch");
    QQuickItem* lightSwitch = m_view->find("lightSwitch");
    QVERIFY(lightSwitch->property("value").toBool());
    QVERIFY(!darkSwitch->property("value").toBool());

    QVERIFY(m_view->click(darkSwitch));
    QCOMPARE(AppNotifier::instance()->themeMode(), AppNotifier::Dark);
    QTRY_VERIFY(!panel->property("visible").toBool());

    // Choosing the mode already in use tells the listeners all the same: the panel closes.
    QMetaObject::invokeMethod(panel, "open");
    QTRY_VERIFY(panel->property("opened").toBool());
    darkSwitch = m_view->find("darkSwitch");  // the panel's content is built anew at each opening
    QVERIFY(darkSwitch->property("value").toBool());
    QVERIFY(m_view->click(darkSwitch));
    QTRY_VERIFY(!panel->property("visible").toBool());
    QCOMPARE(AppNotifier::instance()->themeMode(), AppNotifier::Dark);
  }

  void mouseDragFromTheRightEdgeOpensTheThemePanel() {
    startSignedIn();
    QObject* panel = m_view->popups("themePanel").value(0);
    QVERIFY(panel != nullptr);
    QQuickWindow* window = m_view->window();
    const int y = window->height() / 2;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 3, y));
    for (int x = window->width() - 8; x > window->width() - 80; x -= 8) QTest::mouseMove(window, QPoint(x, y));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 80, y));
    QTRY_VERIFY(panel->property("opened").toBool());
  }

  void languageMenuChangesTheTexts() {
    m_gateway->on("GET", "/api/auth/update-language/", FakeResponse::json(200, QJsonObject{}));
    startSignedIn();
    // The top bar's menu and the dashboard's own are two buttons a reader
    // tells apart, in every language.
    const auto spoken = [this](const char* menu) { return m_view->find(menu)->property("accessibleName").toString(); };
    QTRY_VERIFY(m_view->find("dashboardLanguageMenu") != nullptr);
    QCOMPARE(spoken("languageMenu"), QStringLiteral("Language in the top bar: English"));
    QCOMPARE(spoken("dashboardLanguageMenu"), QStringLiteral("Language: English"));
    QVERIFY(m_view->click(m_view->find("languageMenu")));
    QQuickItem* french = m_view->find("language:fr");
    QVERIFY(shown(french));
    QVERIFY(m_view->click(french));
    QTRY_COMPARE(AppNotifier::instance()->languageCode(), QStringLiteral("fr"));
    QCOMPARE(LocalStorage::getLanguage().value_or(QString()), QStringLiteral("fr"));
    QTRY_COMPARE(m_gateway->count("GET", "/api/auth/update-language/"), 1);
    QTRY_VERIFY(!shown(m_view->find("language:fr")));
    // The menu follows: "Dashboard" is "Tableau de bord" in French.
    QCOMPARE(Translator::translate("logout"), QStringLiteral("Se déconnecter"));
    QTRY_COMPARE(spoken("languageMenu"), QStringLiteral("Langue dans la barre supérieure: Français"));
    QCOMPARE(spoken("dashboardLanguageMenu"), QStringLiteral("Langue: Français"));
  }

  void menuOpensPagesAndHighlightsThem() {
    startSignedIn();
    QQuickItem* weather = m_view->find("menu:/weather");
    QVERIFY(m_view->click(weather));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
    QCOMPARE(NavigationService::instance()->depth(), 2);  // the dashboard stays beneath
    QVERIFY(m_view->find("menu:/weather")->property("active").toBool());
    // Choosing the page shown changes nothing.
    QVERIFY(m_view->click(m_view->find("menu:/weather")));
    QCOMPARE(NavigationService::instance()->depth(), 2);
    // Another entry opens its page in place of the one shown: Back leads to the dashboard.
    QVERIFY(m_view->click(m_view->find("menu:/projects")));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/projects"));
    QCOMPARE(NavigationService::instance()->depth(), 2);
    QVERIFY(m_view->click(m_view->find("menu:/dashboard")));
    QCOMPARE(NavigationService::instance()->depth(), 1);
    QTRY_COMPARE(m_view->currentPage()->objectName(), QStringLiteral("DashboardScreen"));
    // A page opened by Go to, then Back: the menu highlights the page shown
    // again, never the one left.
    m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_view->waitForPopup("goToRoute"));
    m_view->typeText(QStringLiteral("/weather"));
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(m_view->currentPage()->objectName(), QStringLiteral("WeatherScreen"));
    QTRY_VERIFY(m_view->find("menu:/weather")->property("active").toBool());
    QVERIFY(!m_view->find("menu:/projects")->property("active").toBool());
    QTRY_VERIFY(m_view->popupGone("goToRoute"));
    m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(m_view->currentPage()->objectName(), QStringLiteral("DashboardScreen"));
    QCOMPARE(NavigationService::instance()->depth(), 1);
    QTRY_VERIFY(m_view->find("menu:/dashboard")->property("active").toBool());
    QVERIFY(m_view->find("menu:/dashboard")->property("highlighted").toBool());
    QVERIFY(!m_view->find("menu:/weather")->property("active").toBool());
    QVERIFY(!m_view->find("menu:/weather")->property("highlighted").toBool());

    // The group holding the page opens by itself; only its own entry is highlighted.
    NavigationService::instance()->toNamed(QStringLiteral("/models/image"));
    ViewHarness::settle(50);
    QVERIFY(m_view->find("menuGroup:models")->property("expanded").toBool());
    QVERIFY(!m_view->find("menuGroup:predictions")->property("expanded").toBool());
    QVERIFY(shown(m_view->find("menu:/models/image")));
    QVERIFY(!shown(m_view->find("menu:/predictions/image")));
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  // A group's header opens and closes it, and the group holding the page
  // shown opens for it again whatever the clicks before.
  void groupOpensForItsPageAfterClicks() {
    startSignedIn();
    QQuickItem* group = m_view->find("menuGroup:data_studio");
    QVERIFY(!group->property("expanded").toBool());
    QVERIFY(m_view->click("menuGroupHeader:data_studio"));
    QVERIFY(group->property("expanded").toBool());
    QVERIFY(shown(m_view->find("menu:/data-analytics")));
    QVERIFY(m_view->click("menuGroupHeader:data_studio"));
    QVERIFY(!group->property("expanded").toBool());

    m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_view->waitForPopup("goToRoute"));
    m_view->typeText(QStringLiteral("/data-analytics"));
    m_view->pressKey(Qt::Key_Return);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/data-analytics"));
    QTRY_VERIFY(group->property("expanded").toBool());
    QQuickItem* entry = m_view->find("menu:/data-analytics");
    QVERIFY(shown(entry));
    QVERIFY(entry->property("highlighted").toBool());

    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  void signOutFromTheAccountMenu() {
    startSignedIn();
    NavigationService::instance()->toNamed(QStringLiteral("/weather"));
    ViewHarness::settle(50);
    QCOMPARE(m_view->find("topBarUserName")->property("text").toString(), QStringLiteral("Ada Lovelace"));
    QVERIFY(m_view->click(m_view->find("accountMenu")));
    QQuickItem* logout = m_view->find("accountMenu:logout");
    QVERIFY(shown(logout));
    QVERIFY(m_view->click(logout));

    QTRY_COMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    QCOMPARE(NavigationService::instance()->depth(), 1);
    QTRY_COMPARE(m_view->currentPage()->objectName(), QStringLiteral("LoginScreen"));
    QVERIFY(!AuthState::loggedIn());
    QVERIFY(LocalStorage::platformStore().allKeys().isEmpty());
    QVERIFY(m_app->environment().secrets()->values().isEmpty());
    QVERIFY(!shown(m_view->find("accountMenu:logout")));
    NavigationService::instance()->back();
    QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
  }

  // The account menu widens for its longest label: each entry keeps its label
  // on one line and its glyph whole, in the window, in the large and the
  // small layout ("Se déconnecter" wrapped, and the long Kiswahili FAQs label
  // squeezed its glyph).
  void accountMenuFitsItsLabels_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    for (const char* code : {"fr", "sw", "es"})
      for (const int width : {1280, 390}) QTest::addRow("%s %d", code, width) << QString::fromLatin1(code) << width;
  }
  void accountMenuFitsItsLabels() {
    QFETCH(QString, language);
    QFETCH(int, width);
    startSignedIn(width, 800);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    ViewHarness::settle(50);
    QVERIFY(m_view->click(width >= 769 ? "accountMenu" : "smallAccountMenu"));
    for (const char* name : {"accountMenu:profile", "accountMenu:faqs", "accountMenu:logout"}) {
      QQuickItem* entry = nullptr;
      QTRY_VERIFY((entry = m_view->find(name)) && shown(entry));
      QVERIFY2(ViewHarness::inSight(entry), name);
      std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->property("lineCount").isValid())
          QVERIFY2(item->property("lineCount").toInt() == 1, qPrintable(QString::fromLatin1(name) + ": " + textOf(item)));
        else if (item->property("size").isValid() && item->property("name").isValid())
          QVERIFY2(qFuzzyCompare(item->width(), 14.0), name);
        for (QQuickItem* child : item->childItems()) walk(child);
      };
      walk(entry);
    }
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
  }

  // The small window's account menu signs out from a real page, not only
  // from a placeholder.
  void smallWindowSignsOutFromTheDashboard() {
    startSignedIn(600, 800);
    QCOMPARE(m_view->currentPage()->objectName(), QStringLiteral("DashboardScreen"));
    QVERIFY(m_view->click("smallAccountMenu"));
    QTRY_VERIFY(shown(m_view->find("accountMenu:logout")));
    QVERIFY(m_view->click("accountMenu:logout"));
    QTRY_COMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    QVERIFY(!AuthState::loggedIn());
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  // Ctrl+L asks for a route by name; it opens through the navigator.
  void goToARouteByName() {
    startSignedIn();
    m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_view->waitForPopup("goToRoute"));
    QTRY_VERIFY(m_view->find("goToField")->hasActiveFocus());
    m_view->typeText(QStringLiteral("weath"));
    m_view->pressKey(Qt::Key_Return);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
    QTRY_VERIFY(m_view->popupGone("goToRoute"));

    // A typed path that no completion holds opens the "not found" page.
    m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_view->waitForPopup("goToRoute"));
    m_view->typeText(QStringLiteral("/nowhere"));
    m_view->pressKey(Qt::Key_Return);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/error404"));
    QTRY_VERIFY(m_view->popupGone("goToRoute"));

    // The guard applies: signed out, a page leads to the sign-in page.
    awaitTask(LocalStorage::clearAllPreferences());
    AuthState::setLoggedIn(false);
    m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_view->waitForPopup("goToRoute"));
    m_view->typeText(QStringLiteral("/projects"));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone("goToRoute"));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/error404"));
    m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_view->waitForPopup("goToRoute"));
    m_view->typeText(QStringLiteral("/projects"));
    m_view->pressKey(Qt::Key_Return);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  void signInThroughThePage() {
    m_gateway->on("POST", "/api/auth/login/check/",
                  FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                      {"access", FakeGateway::jwt(3600)},
                                                      {"user_id", 7},
                                                      {"email", "ada@norvia.ai"},
                                                      {"name", "Ada"},
                                                      {"account_type", "individual"},
                                                      {"business_options", QJsonArray{}}}));
    startSignedOut(1280, 800);
    QCOMPARE(m_view->currentPage()->objectName(), QStringLiteral("LoginScreen"));
    QVERIFY(shown(m_view->find("authBackground")));
    // Asked for once the first frame is drawn, it arrives.
    QTRY_COMPARE(m_view->find("authBackground")->property("status").toInt(), 1 /* Image.Ready */);

    QVERIFY(m_view->click(m_view->find("loginBtn")));
    QCOMPARE(m_gateway->requests().size(), 0);  // empty fields
    QVERIFY(shown(m_view->find("emailError")));

    QVERIFY(m_view->click(m_view->find("emailField")));
    m_view->typeText(QStringLiteral("ada@norvia.ai"));
    QVERIFY(m_view->click(m_view->find("passwordField")));
    m_view->typeText(QStringLiteral("secret-1"));
    QVERIFY(m_view->click(m_view->find("loginBtn")));

    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    QCOMPARE(m_gateway->requestsTo("POST", "/api/auth/login/check/").first().json().value("email").toString(),
             QStringLiteral("ada@norvia.ai"));
    QTRY_COMPARE(m_view->find("topBarUserName")->property("text").toString(), QStringLiteral("Ada"));
  }

  // Signing out clears the stored language, but the language in memory stays
  // current until the next start, for everything: the sign-in page's texts and
  // messages, the next session's dates and its requests' Accept-Language.
  void theLanguageOutlivesASignOut() {
    m_gateway->on("GET", "/api/auth/update-language/", FakeResponse::json(200, QJsonObject{}));
    m_gateway->on("POST", "/api/auth/login/check/",
                  FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                      {"access", FakeGateway::jwt(3600)},
                                                      {"user_id", 7},
                                                      {"email", "ada@norvia.ai"},
                                                      {"name", "Ada"},
                                                      {"account_type", "individual"},
                                                      {"business_options", QJsonArray{}}}));
    m_gateway->on("GET", "/api/projects/",
                  FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"},
                                                                 {"name", "Atlas"},
                                                                 {"description", "Maps"},
                                                                 {"created_at", "2026-12-15T13:36:00"}}}));
    startSignedIn();
    QVERIFY(m_view->click(m_view->find("languageMenu")));
    QVERIFY(m_view->click(m_view->find("language:fr")));
    QTRY_COMPARE(AppNotifier::instance()->languageCode(), QStringLiteral("fr"));

    QVERIFY(m_view->click(m_view->find("accountMenu")));
    QVERIFY(m_view->click(m_view->find("accountMenu:logout")));
    QTRY_COMPARE(m_view->currentPage()->objectName(), QStringLiteral("LoginScreen"));
    QVERIFY(!LocalStorage::getLanguage());
    // The sign-in page, and its messages, in French.
    QVERIFY(m_view->click(m_view->find("loginBtn")));
    QTRY_COMPARE(textOf(m_view->find("emailError")), QStringLiteral("Le champ « E-mail » est obligatoire"));
    QCOMPARE(textOf(m_view->find("passwordError")), QStringLiteral("Le champ « Mot de passe » est obligatoire"));

    QVERIFY(m_view->click(m_view->find("emailField")));
    m_view->typeText(QStringLiteral("ada@norvia.ai"));
    QVERIFY(m_view->click(m_view->find("passwordField")));
    m_view->typeText(QStringLiteral("secret-1"));
    QVERIFY(m_view->click(m_view->find("loginBtn")));
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    QVERIFY(m_app->openByMenu(QStringLiteral("/projects")));
    QTRY_VERIFY(m_view->shownTexts().contains(QStringLiteral("15 déc. 2026 13:36")));
    QCOMPARE(m_gateway->requestsTo("GET", "/api/projects/").last().header("Accept-Language"), QStringLiteral("fr"));
    QCOMPARE(m_gateway->requestsTo("POST", "/api/auth/login/check/").last().header("Accept-Language"),
             QStringLiteral("fr"));
    QCOMPARE(AppNotifier::instance()->languageCode(), QStringLiteral("fr"));
    // The next start begins in English: nothing is stored.
    QCOMPARE(Language::storedLanguage().code(), QStringLiteral("en"));
  }

  // From a cold start with the keyboard alone: signing in, the projects page
  // from the menu, a project created, edited and deleted, the theme panel
  // opened and the dark theme chosen, and signing out, the focus shown on
  // everything it passes.
  // The account choice after a sign-in starts a reader and the keyboard on
  // the individual account's card, however late the account list comes, and
  // again after a choice the gateway refuses.
  void accountChoiceHoldsTheFocus_data() {
    QTest::addColumn<bool>("refused");
    QTest::newRow("the list comes late") << false;
    QTest::newRow("a choice refused") << true;
  }
  void accountChoiceHoldsTheFocus() {
    QFETCH(bool, refused);
    const QJsonObject business{{"business_user_role_id", 4}, {"business_id", "b-4"}, {"business_name", "Acme"},
                               {"role_id", 3}, {"role_name", "Analyst"}};
    const QJsonObject answer{{"refresh", FakeGateway::jwt(7200)}, {"access", FakeGateway::jwt(3600)},
                             {"user_id", 7}, {"email", "ada@norvia.ai"}, {"name", "Ada"},
                             {"account_type", "individual"}, {"business_options", QJsonArray{business}}};
    m_gateway->on("POST", "/api/auth/login/check/", FakeResponse::json(200, answer));
    auto gate = std::make_shared<FakeGate>();
    m_gateway->on("GET", "/api/auth/login/accounts/", FakeResponse::json(200, answer).heldBy(gate));
    m_gateway->on("POST", "/api/auth/login/finalize/",
                  FakeResponse::json(403, QJsonObject{{"detail", "You are no longer a member."}}));
    startSignedOut(1280, 800);
    const auto focusName = [this] {
      QQuickItem* item = m_view->window()->activeFocusItem();
      return item == nullptr ? QStringLiteral("none") : item->objectName() + QLatin1Char(' ') + item->metaObject()->className();
    };
    QTRY_VERIFY(m_view->find("emailField")->hasActiveFocus());
    m_view->typeText(QStringLiteral("ada@norvia.ai"));
    m_view->pressKey(Qt::Key_Tab);
    m_view->typeText(QStringLiteral("secret-1"));
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/select-account"));
    ViewHarness::settle(300);
    gate->open();
    QTRY_VERIFY2(m_view->find("individualCard")->hasActiveFocus(), qPrintable(focusName()));
    if (refused) {
      m_view->pressKey(Qt::Key_Space);
      QTRY_COMPARE(m_gateway->count("POST", "/api/auth/login/finalize/"), 1);
      QTRY_VERIFY(m_view->find("individualCard")->isEnabled());
      QTRY_VERIFY2(m_view->find("individualCard")->hasActiveFocus(), qPrintable(focusName()));
    }
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/select-account"));
    ViewHarness::clearMessages();
  }

  void keyboardWalkFromSignInToSignOut() {
    m_gateway->on("POST", "/api/auth/login/check/",
                  FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                      {"access", FakeGateway::jwt(3600)},
                                                      {"user_id", 7},
                                                      {"email", "ada@norvia.ai"},
                                                      {"name", "Ada"},
                                                      {"account_type", "individual"},
                                                      {"business_options", QJsonArray{}}}));
    // The project's name as the gateway keeps it ("" before it is made and once it is deleted).
    auto kept = std::make_shared<QString>();
    auto keptLock = std::make_shared<QMutex>();
    const auto setKept = [kept, keptLock](const QString& name) {
      const QMutexLocker lock(keptLock.get());
      *kept = name;
    };
    m_gateway->on("GET", "/api/projects/", [kept, keptLock](const RecordedRequest&) {
      const QMutexLocker lock(keptLock.get());
      QJsonArray rows;
      if (!kept->isEmpty())
        rows.append(QJsonObject{{"id", "5"}, {"name", *kept}, {"description", "Survey"}, {"created_at", "2024-03-05T14:07:00Z"}});
      return FakeResponse::json(200, rows);
    });
    m_gateway->on("POST", "/api/projects/", [setKept](const RecordedRequest& request) {
      setKept(request.json().value("name").toString());
      return FakeResponse::json(201, QJsonObject{{"id", "5"}, {"name", request.json().value("name")}});
    });
    m_gateway->on("PUT", "/api/projects/5/", [setKept](const RecordedRequest& request) {
      setKept(request.json().value("name").toString());
      return FakeResponse::json(200, QJsonObject{{"id", "5"}, {"name", request.json().value("name")}});
    });
    m_gateway->on("DELETE", "/api/projects/5/", [setKept](const RecordedRequest&) {
      setKept(QString());
      return FakeResponse::empty(204);
    });
    startSignedOut(1280, 800);
    QStringList unmarked;

    // The e-mail field has the focus when the page opens.
    const auto focusName = [this] {
      QQuickItem* item = m_view->window()->activeFocusItem();
      return item == nullptr ? QStringLiteral("none") : item->objectName() + QLatin1Char(' ') + item->metaObject()->className();
    };
    QTRY_VERIFY2(m_view->find("emailField")->hasActiveFocus(), qPrintable(focusName()));
    // Reading order: the fields, "Forgot password?", the button, "Sign up",
    // the language menu, and round to the e-mail again.
    for (const char* next : {"passwordField", "forgotButton", "loginBtn", "signUpLink", "loginLanguageMenu", "emailField"})
      QVERIFY2(m_view->tabTo(QString::fromLatin1(next), 1, &unmarked), qPrintable(QString::fromLatin1(next) + ": " + focusName()));
    // From a cold start: the e-mail, Tab, the password, Enter.
    m_view->typeText(QStringLiteral("ada@norvia.ai"));
    m_view->pressKey(Qt::Key_Tab);
    QVERIFY2(m_view->find("passwordField")->hasActiveFocus(), qPrintable(focusName()));
    m_view->typeText(QStringLiteral("secret-1"));
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    ViewHarness::settle(50);

    // The top bar's controls, then the menu.
    for (const char* control : {"topBarLogo", "menuSwitch", "languageMenu", "themeToggle", "fullScreenButton",
                                "settingsButton", "accountMenu", "menu:/projects"}) {
      QVERIFY2(m_view->tabTo(QString::fromLatin1(control), 60, &unmarked), control);
    }
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/projects"));
    QTRY_VERIFY(shown(m_view->find("createProjectButton")));

    // Create: the button, the two fields, Save.
    QVERIFY(m_view->tabTo("createProjectButton", 60, &unmarked));
    m_view->pressKey(Qt::Key_Space);
    QVERIFY(m_view->waitForPopup("projectDialog"));
    QTRY_VERIFY(m_view->find("projectNameField")->hasActiveFocus());
    m_view->typeText(QStringLiteral("Roads"));
    QVERIFY(m_view->tabTo("projectDescriptionField", 5, &unmarked));
    m_view->typeText(QStringLiteral("Survey"));
    QVERIFY(m_view->tabTo("projectDialogSave", 10, &unmarked));
    m_view->pressKey(Qt::Key_Return);
    QVERIFY(m_view->waitForPopupGone("projectDialog"));
    QTRY_VERIFY(shown(m_view->find("editProject:5")));

    // Edit: the row's button, a new name, Save.
    QVERIFY(m_view->tabTo("editProject:5", 60, &unmarked));
    m_view->pressKey(Qt::Key_Return);
    QVERIFY(m_view->waitForPopup("projectDialog"));
    QTRY_VERIFY(m_view->find("projectNameField")->hasActiveFocus());
    m_view->pressKey(Qt::Key_End);
    m_view->typeText(QStringLiteral(" north"));
    QVERIFY(m_view->tabTo("projectDialogSave", 10, &unmarked));
    m_view->pressKey(Qt::Key_Return);
    QVERIFY(m_view->waitForPopupGone("projectDialog"));
    QCOMPARE(m_gateway->requestsTo("PUT", "/api/projects/5/").first().json().value("name").toString(),
             QStringLiteral("Roads north"));

    // Delete: the row's button, then Tab from "Cancel" (where the question
    // opens) to "Yes", and Enter.
    QVERIFY(m_view->tabTo("deleteProject:5", 60, &unmarked));
    m_view->pressKey(Qt::Key_Return);
    QVERIFY(m_view->waitForPopup("confirmDialog"));
    QVERIFY2(ViewHarness::showsFocus(m_view->window()->activeFocusItem()), qPrintable(focusName()));
    QVERIFY(m_view->find("confirmCancel")->hasActiveFocus());
    QVERIFY(m_view->tabTo("confirmYes", 2, &unmarked));
    m_view->pressKey(Qt::Key_Return);
    QTRY_VERIFY(m_view->popupGone("confirmDialog"));
    QTRY_COMPARE(m_gateway->requestsTo("DELETE", "/api/projects/5/").size(), 1);
    QTRY_VERIFY(m_view->find("editProject:5") == nullptr || !shown(m_view->find("editProject:5")));

    // The theme panel by its shortcut; the dark theme by Tab and Space (the
    // panel then closes).
    m_view->pressKey(Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(m_view->waitForPopup("themePanel"));
    QVERIFY(m_view->tabTo("darkSwitch", 5, &unmarked));
    m_view->pressKey(Qt::Key_Space);
    QTRY_COMPARE(AppNotifier::instance()->themeMode(), AppNotifier::Dark);
    QTRY_VERIFY(m_view->popupGone("themePanel"));

    // Sign out from the account menu.
    QVERIFY(m_view->tabTo("accountMenu", 80, &unmarked));
    m_view->pressKey(Qt::Key_Return);
    QVERIFY(m_view->tabTo("accountMenu:logout", 5, &unmarked));
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join('\n')));
  }

  // The language menu: opened from the keyboard its first entry has the focus,
  // Up and Down move through the entries (round from the last), and the
  // current language is checked.
  void languageMenuFollowsTheArrowKeys() {
    startSignedOut(1280, 800);
    QVERIFY(m_view->tabTo("loginLanguageMenu", 10));
    m_view->pressKey(Qt::Key_Return);
    const auto focused = [this] {
      for (QQuickItem* at = m_view->window()->activeFocusItem(); at != nullptr; at = at->parentItem())
        if (at->objectName().startsWith(QLatin1String("language:"))) return at->objectName();
      return QStringLiteral("none");
    };
    QTRY_COMPARE(focused(), QStringLiteral("language:en"));
    m_view->pressKey(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("language:sw"));
    m_view->pressKey(Qt::Key_Up);
    m_view->pressKey(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("language:fr"));
    QVERIFY(shown(m_view->find("language:en")->findChild<QQuickItem*>(QStringLiteral("languageChecked"))));
    QVERIFY(!shown(m_view->find("language:fr")->findChild<QQuickItem*>(QStringLiteral("languageChecked"))));
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(AppNotifier::instance()->languageCode(), QStringLiteral("fr"));
  }

  // Escape closes the pop-up menus, and the focus goes back to their anchor.
  void escapeClosesThePopupMenus() {
    startSignedIn();
    for (const char* menu : {"accountMenu", "languageMenu"}) {
      QQuickItem* anchor = m_view->find(QString::fromLatin1(menu));
      QVERIFY(m_view->click(anchor));
      QTRY_VERIFY(anchor->property("open").toBool());
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY2(!anchor->property("open").toBool(), menu);
    }
    // Opened from the keyboard, the menu's first entry takes the focus.
    QVERIFY(m_view->tabTo("accountMenu", 40));
    m_view->pressKey(Qt::Key_Return);
    QTRY_VERIFY(m_view->find("accountMenu")->property("open").toBool());
    QTRY_COMPARE(m_view->window()->activeFocusItem()->objectName(), QStringLiteral("accountMenu:profile"));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!m_view->find("accountMenu")->property("open").toBool());
    QCOMPARE(m_view->window()->activeFocusItem()->objectName(), QStringLiteral("popup-button"));
  }

  // The full-screen button takes the window into full screen and back.
  void fullScreenButtonTakesTheWindowInAndOut() {
    startSignedIn();
    QQuickWindow* window = m_view->window();
    QVERIFY(!window->windowStates().testFlag(Qt::WindowFullScreen));
    QVERIFY(m_view->click(m_view->find("fullScreenButton")));
    QTRY_VERIFY(window->windowStates().testFlag(Qt::WindowFullScreen));
    QQuickItem* topBar = m_view->find("topBar");
    QTRY_VERIFY(topBar->property("controller").value<QObject*>()->property("fullScreen").toBool());
    QVERIFY(m_view->click(m_view->find("fullScreenButton")));
    QTRY_VERIFY(!window->windowStates().testFlag(Qt::WindowFullScreen));
    QTRY_VERIFY(!topBar->property("controller").value<QObject*>()->property("fullScreen").toBool());
    // Left another way, the button follows.
    QVERIFY(m_view->click(m_view->find("fullScreenButton")));
    QTRY_VERIFY(window->windowStates().testFlag(Qt::WindowFullScreen));
    window->showNormal();
    QTRY_VERIFY(!topBar->property("controller").value<QObject*>()->property("fullScreen").toBool());
  }

  // The frame's pop-ups fit their texts in every language and read in both
  // themes: the account and language menus, the theme panel, the drawer.
  void framePopupsFitAndContrast_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("mode");
    for (const char* lang : {"en", "sw", "es", "fr"}) {
      QTest::addRow("1280 %s light", lang) << 1280 << QString::fromLatin1(lang) << int(AppNotifier::Light);
      QTest::addRow("390 %s dark", lang) << 390 << QString::fromLatin1(lang) << int(AppNotifier::Dark);
    }
    QTest::addRow("1280 en dark") << 1280 << QStringLiteral("en") << int(AppNotifier::Dark);
    QTest::addRow("390 en light") << 390 << QStringLiteral("en") << int(AppNotifier::Light);
  }
  void framePopupsFitAndContrast() {
    QFETCH(int, width);
    QFETCH(QString, lang);
    QFETCH(int, mode);
    startSignedIn(width, 800);
    awaitTask(AppNotifier::switchLanguage(lang));
    AppNotifier::instance()->setThemeMode(AppNotifier::Mode(mode));
    ViewHarness::settle(50);
    const bool large = width >= 769;
    QStringList faults;
    const auto check = [&](const QString& what) {
      for (const QString& fault : m_view->textFitFaults() + m_view->contrastFaults()) faults << what + ": " + fault;
    };
    const QStringList menus = large ? QStringList{"accountMenu", "languageMenu", "dashboardLanguageMenu"}
                                    : QStringList{"smallAccountMenu", "dashboardLanguageMenu"};
    for (const QString& menu : menus) {
      QQuickItem* anchor = m_view->find(menu);
      QVERIFY2(m_view->click(anchor), qPrintable(menu));
      QTRY_VERIFY(anchor->property("open").toBool());
      ViewHarness::settle(30);
      check(menu);
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(!anchor->property("open").toBool());
    }
    QMetaObject::invokeMethod(m_view->find("layout"), "openThemePanel");
    QVERIFY(m_view->waitForPopup("themePanel"));
    check("themePanel");
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone("themePanel"));
    if (!large) {
      QVERIFY(m_view->click(m_view->find("drawerButton")));
      QVERIFY(m_view->waitForPopup("leftDrawer"));
      check("leftDrawer");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // The menu's titles stand whole in every language, groups and items alike:
  // in the left bar of the default window and in the drawer at 390.
  void menuTitlesStandWhole_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("lang");
    for (const char* lang : {"en", "sw", "es", "fr"}) {
      QTest::addRow("1280 %s", lang) << 1280 << QString::fromLatin1(lang);
      QTest::addRow("390 %s", lang) << 390 << QString::fromLatin1(lang);
    }
  }
  void menuTitlesStandWhole() {
    QFETCH(int, width);
    QFETCH(QString, lang);
    startSignedIn(width, 800);
    awaitTask(AppNotifier::switchLanguage(lang));
    if (width < 769) {
      QVERIFY(m_view->click(m_view->find("drawerButton")));
      QVERIFY(m_view->waitForPopup("leftDrawer"));
    }
    ViewHarness::settle(50);
    // Every group open, so that its entries show too.
    for (const char* group : {"learning", "person_ai_assistant", "images", "models", "predictions", "data_studio"}) {
      QQuickItem* column = m_view->find(QStringLiteral("menuGroup:") + QLatin1String(group));
      QVERIFY2(column != nullptr, group);
      column->setProperty("expanded", true);
    }
    ViewHarness::settle(50);
    QStringList entries;
    QStringList cut;
    QMap<double, QStringList> sizes;
    const std::function<void(QQuickItem*, QString)> walk = [&](QQuickItem* item, QString entry) {
      const QString name = item->objectName();
      if (name.startsWith(QLatin1String("menu:")) || name.startsWith(QLatin1String("menuGroupHeader:"))) {
        entry = name;
        if (ViewHarness::shown(item)) entries << name;
      }
      if (!entry.isEmpty() && item->inherits("QQuickText") && item->property("truncated").toBool())
        cut << entry + ": " + item->property("text").toString();
      const QString text = item->property("text").toString();
      if (!entry.isEmpty() && item->inherits("QQuickText") &&
          std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); })) {
        const QFont font = item->property("font").value<QFont>();
        sizes[font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF()] << text;
      }
      for (QQuickItem* child : item->childItems())
        if (child->isVisible()) walk(child, entry);
    };
    walk(m_view->window()->contentItem(), QString());
    QVERIFY(entries.contains(QStringLiteral("menuGroupHeader:person_ai_assistant")));
    QVERIFY(entries.contains(QStringLiteral("menuGroupHeader:data_studio")));
    QVERIFY(entries.contains(QStringLiteral("menu:/courses")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    // A long title keeps its neighbours' size (a second line, not a smaller
    // font): one size for the items and groups, one for a group's links.
    QStringList drawn;
    for (auto size = sizes.cbegin(); size != sizes.cend(); ++size)
      drawn << QString::number(size.key()) + ": " + size.value().join(", ");
    QVERIFY2(sizes.size() <= 2, qPrintable(drawn.join('\n')));
  }

  void smallSignInLayoutShowsThePageAlone() {
    startSignedOut(575, 800);
    QVERIFY(!shown(m_view->find("authBackground")));
    QVERIFY(shown(m_view->find("loginBtn")));
    m_signedOut.reset();
    startSignedOut(576, 800);
    QVERIFY(shown(m_view->find("authBackground")));
  }
};

QTEST_MAIN(TestViewLayout)
#include "tst_view_layout.moc"
