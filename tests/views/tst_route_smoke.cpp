// Every route of the table opens in the real root view without a QML warning,
// and what it shows fits: in the four languages, at 390, 700, 1000 and 1280
// pixels, and at 1440 and 1920 with the left menu full and condensed, no text is cut
// without an ellipsis or drawn outside its parent; in the light and the dark
// theme the kit's texts and glyphs stand out from what is under them.
#include "app_constant.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/accessibility_check.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QSettings>
#include <QTest>

namespace {

QString routeName(const RouteEntry& entry) {
  QString name = entry.path;
  return name.replace(QLatin1String(":datasetId"), QLatin1String("3")).replace(QLatin1String(":id"), QLatin1String("4"));
}

}  // namespace

class TestRouteSmoke : public QObject {
  Q_OBJECT

  /// Opens every route; for each, `check` gives the faults of what it shows.
  template <typename Check>
  QStringList openEveryRoute(ViewHarness& view, Check check) {
    QStringList faults;
    for (const RouteEntry& entry : NavigationService::table()) {
      // The sign-in page signs the session out when it finds no token.
      AuthState::setLoggedIn(true);
      const QString name = routeName(entry);
      NavigationService::instance()->offAllNamed(name);
      ViewHarness::settle(10);
      if (view.currentPage() == nullptr || NavigationService::instance()->currentPath() != name) {
        faults << name + QLatin1String(": not opened");
        continue;
      }
      // The check (the text-fit and contrast checks wait for the page to be
      // laid out and drawn); what Qt said meanwhile is the page's.
      for (const QString& fault : check()) faults << name + QLatin1String(": ") + fault;
      const QStringList messages = ViewHarness::messages();
      if (!messages.isEmpty()) faults << name + QLatin1String(": ") + messages.join(QLatin1Char('\n'));
      ViewHarness::clearMessages();
    }
    return faults;
  }

  static void signInAsBusinessWithEveryPermission(const FakeGateway& gateway) {
    // Pages that load on opening are told "Not found", and nothing leaves the
    // machine.
    AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
    // A business member holding every view permission may open every page.
    QStringList permissions;
    for (const RouteEntry& entry : NavigationService::table()) permissions += entry.permissions;
    LocalStorage::platformStore().setValue(LocalStorage::accountTypeKey, QStringLiteral("business"));
    LocalStorage::writeStringList(LocalStorage::platformStore(), LocalStorage::permissionsKey, permissions);
  }

 private slots:
  void startsOnTheSignInRoute() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start());
    QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    QVERIFY(view.currentPage() != nullptr);

    // Signed out, a guarded route lands on the sign-in page.
    NavigationService::instance()->toNamed(QStringLiteral("/projects"));
    ViewHarness::settle();
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  }

  // One row a width and a language, so that each stays well within a test
  // function's time on a busy machine. NORVIA_SMOKE_WIDTHS (say "1440,1920")
  // keeps the rows of those widths alone, so that CTest can run the widths
  // side by side as tests of their own; a width named there that is not among
  // the usual ones adds its rows, for a run by hand.
  void everyRouteOpensAndItsTextsFit_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<QString>("language");
    const QStringList only = qEnvironmentVariable("NORVIA_SMOKE_WIDTHS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto wanted = [&only](int width) { return only.isEmpty() || only.contains(QString::number(width)); };
    // The window's classes: xs, sm, md and lg, then xl (1400 to 1799) and xxl
    // each with the left menu full and condensed.
    QList<int> plain = {1280, 390, 700, 1000};
    for (const QString& width : only) {
      if (!plain.contains(width.toInt()) && width.toInt() != 1440 && width.toInt() != 1920 && width.toInt() > 0)
        plain.append(width.toInt());
    }
    for (const char* code : {"en", "sw", "es", "fr"}) {
      const QString language = QString::fromLatin1(code);
      for (const int width : plain) {
        if (wanted(width)) QTest::addRow("%d %s", width, code) << width << false << language;
      }
      for (const int width : {1440, 1920}) {
        if (!wanted(width)) continue;
        QTest::addRow("%d, menu full %s", width, code) << width << false << language;
        QTest::addRow("%d, menu condensed %s", width, code) << width << true << language;
      }
    }
  }
  void everyRouteOpensAndItsTextsFit() {
    QFETCH(int, width);
    QFETCH(bool, condensed);
    QFETCH(QString, language);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(width, 800));
    if (AppNotifier::instance()->leftBarCondensed() != condensed) AppNotifier::instance()->toggleLeftBarCondensed();
    const FakeGateway gateway;
    signInAsBusinessWithEveryPermission(gateway);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    ViewHarness::clearMessages();
    const QStringList faults = openEveryRoute(view, [&view] { return view.textFitFaults(); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // A screen reader can name every control of every page and of every pop-up
  // the page opens, in the large and the small layout.
  void everyRouteIsNamedForAScreenReader_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1280") << 1280;
    QTest::newRow("390") << 390;
  }
  void everyRouteIsNamedForAScreenReader() {
    QFETCH(int, width);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(width, 800));
    const FakeGateway gateway;
    signInAsBusinessWithEveryPermission(gateway);
    ViewHarness::clearMessages();
    const QStringList faults =
        openEveryRoute(view, [&view] { return accessibilityFaults(view.window(), view.currentPage()); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void theFramesPopupsAreNamedForAScreenReader_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1280") << 1280;
    QTest::newRow("390") << 390;
  }
  void theFramesPopupsAreNamedForAScreenReader() {
    QFETCH(int, width);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(width, 800));
    QStringList faults;
    const auto check = [&](const QString& what) {
      for (const QString& fault : shownAccessibilityFaults(view.window())) faults << what + QLatin1String(": ") + fault;
    };
    // A menu opened by its anchor, and closed by Escape.
    const auto menu = [&](const QString& anchor) {
      QVERIFY2(view.click(anchor), qPrintable(anchor));
      ViewHarness::settle(100);
      check(anchor);
      view.pressKey(Qt::Key_Escape);
    };
    menu(QStringLiteral("loginLanguageMenu"));

    const FakeGateway gateway;
    signInAsBusinessWithEveryPermission(gateway);
    AuthState::setLoggedIn(true);
    NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
    ViewHarness::settle(50);
    if (width >= 769) {
      menu(QStringLiteral("languageMenu"));
      menu(QStringLiteral("accountMenu"));
      QVERIFY(view.click(QStringLiteral("settingsButton")));
    } else {
      menu(QStringLiteral("smallAccountMenu"));
      QVERIFY(view.click(QStringLiteral("drawerButton")));
      QVERIFY(view.waitForPopup(QStringLiteral("leftDrawer")));
      check(QStringLiteral("leftDrawer"));
      view.pressKey(Qt::Key_Escape);
      QTRY_VERIFY(view.popupGone(QStringLiteral("leftDrawer")));
      QVERIFY(view.click(QStringLiteral("smallSettingsButton")));
    }
    // The theme panel (by its button), the two confirmations, and the "Go to"
    // field (Ctrl+L).
    QVERIFY(view.waitForPopup(QStringLiteral("themePanel")));
    check(QStringLiteral("themePanel"));
    for (QObject* panel : view.popups(QStringLiteral("themePanel"))) QMetaObject::invokeMethod(panel, "close");
    QTRY_VERIFY(view.popupGone(QStringLiteral("themePanel")));
    auto question = MessageHub::instance()->confirm(QStringLiteral("Delete this project?"));
    QVERIFY(view.waitForPopup(QStringLiteral("confirmDialog")));
    check(QStringLiteral("confirmDialog"));
    view.pressKey(Qt::Key_Escape);
    QVERIFY(!awaitTask(std::move(question)));
    QTRY_VERIFY(view.popupGone(QStringLiteral("confirmDialog")));
    auto titled = MessageHub::instance()->confirmDefault(QStringLiteral("Delete"), QStringLiteral("Delete this task?"));
    QVERIFY(view.waitForPopup(QStringLiteral("defaultConfirmDialog")));
    check(QStringLiteral("defaultConfirmDialog"));
    view.pressKey(Qt::Key_Escape);
    QVERIFY(!awaitTask(std::move(titled)));
    QTRY_VERIFY(view.popupGone(QStringLiteral("defaultConfirmDialog")));
    view.pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(view.waitForPopup(QStringLiteral("goToRoute")));
    check(QStringLiteral("goToRoute"));
    view.pressKey(Qt::Key_Escape);
    ViewHarness::clearMessages();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void kitColoursContrastInBothThemes_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("light") << int(AppNotifier::Light);
    QTest::newRow("dark") << int(AppNotifier::Dark);
  }
  void kitColoursContrastInBothThemes() {
    QFETCH(int, mode);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start());
    const FakeGateway gateway;
    signInAsBusinessWithEveryPermission(gateway);
    AppNotifier::instance()->setThemeMode(AppNotifier::Mode(mode));
    ViewHarness::clearMessages();
    const QStringList faults =
        openEveryRoute(view, [&view] { return view.contrastFaults(); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TestRouteSmoke)
#include "tst_route_smoke.moc"
