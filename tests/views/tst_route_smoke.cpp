// Every route of the table opens in the real root view without a QML warning,
// and what it shows fits. At the ends and the default of the window's widths
// (390, 1280, and 1920 with the left menu full and condensed) every route is
// checked whole: in the four languages no text is cut without an ellipsis or
// drawn outside its parent, in the light and the dark theme the kit's texts
// and glyphs stand out from what is under them, and a screen reader can name
// every control. Between them (700, 1000 and 1440) each route's texts are
// checked at one width a language, the routes dealt out among the widths in
// a fixed order: every run checks the same, and each route meets each middle
// width in one of the languages.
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

#include <functional>
#include <iterator>

namespace {

QString routeName(const RouteEntry& entry) {
  QString name = entry.path;
  return name.replace(QLatin1String(":datasetId"), QLatin1String("3")).replace(QLatin1String(":id"), QLatin1String("4"));
}

const char* const kLanguages[] = {"en", "sw", "es", "fr"};
// The widths every route is checked at in full: the smallest window class,
// the default window, and the largest class (there with the menu full and
// condensed).
const QList<int> kFullWidths = {1280, 390, 1920};
// The middle classes (sm, md and xl), each route at one of them a language.
const QList<int> kMiddleWidths = {700, 1000, 1440};

/// NORVIA_SMOKE_WIDTHS (say "1280,390") keeps the rows of those widths alone,
/// so that CTest runs the widths side by side as tests of their own; unset,
/// every row runs.
QList<int> smokeWidthsWanted() {
  QList<int> widths;
  for (const QString& width : qEnvironmentVariable("NORVIA_SMOKE_WIDTHS").split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (width.toInt() > 0) widths.append(width.toInt());
  return widths;
}

bool smokeWidthWanted(int width) {
  const QList<int> only = smokeWidthsWanted();
  return only.isEmpty() || only.contains(width);
}

/// Rows of a full check at each full width wanted.
bool addFullWidthRows() {
  QTest::addColumn<int>("width");
  bool any = false;
  for (const int width : kFullWidths) {
    if (!smokeWidthWanted(width)) continue;
    QTest::addRow("%d", width) << width;
    any = true;
  }
  return any;
}

}  // namespace

// A function none of whose widths is wanted is skipped (a data function
// without rows would run its test once, without data).
#define SKIP_UNLESS_ROWS(any) \
  if (!(any)) QSKIP("no width of NORVIA_SMOKE_WIDTHS")

class TestRouteSmoke : public QObject {
  Q_OBJECT

  /// Opens every route (those whose place in the table `take` accepts); for
  /// each, `check` gives the faults of what it shows.
  template <typename Check>
  QStringList openEveryRoute(ViewHarness& view, Check check, const std::function<bool(int)>& take = {}) {
    QStringList faults;
    const QList<RouteEntry>& table = NavigationService::table();
    for (int index = 0; index < table.size(); ++index) {
      if (take && !take(index)) continue;
      const RouteEntry& entry = table.at(index);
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
  // function's time on a busy machine. A width named in NORVIA_SMOKE_WIDTHS
  // that is none of the usual ones adds its rows, for a run by hand.
  void everyRouteOpensAndItsTextsFit_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<QString>("language");
    QList<int> plain = {1280, 390};
    for (const int width : smokeWidthsWanted()) {
      if (!plain.contains(width) && !kMiddleWidths.contains(width) && width != 1920) plain.append(width);
    }
    bool any = false;
    for (const char* code : kLanguages) {
      const QString language = QString::fromLatin1(code);
      for (const int width : plain) {
        if (!smokeWidthWanted(width)) continue;
        QTest::addRow("%d %s", width, code) << width << false << language;
        any = true;
      }
      if (!smokeWidthWanted(1920)) continue;
      QTest::addRow("1920, menu full %s", code) << 1920 << false << language;
      QTest::addRow("1920, menu condensed %s", code) << 1920 << true << language;
      any = true;
    }
    SKIP_UNLESS_ROWS(any);
  }
  void everyRouteOpensAndItsTextsFit() {
    QFETCH(int, width);
    QFETCH(bool, condensed);
    QFETCH(QString, language);
    checkTextsFit(width, condensed, language, {});
  }

  // The middle widths: in each language the routes are dealt out among them
  // in the table's order (the first to 700, the next to 1000, the next to
  // 1440, and so on), the deal turned by one width from one language to the
  // next.
  void everyRouteFitsAtOneMiddleWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("condensed");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("turn");
    bool any = false;
    for (int turn = 0; turn < int(std::size(kLanguages)); ++turn) {
      for (const int width : kMiddleWidths) {
        if (!smokeWidthWanted(width)) continue;
        QTest::addRow("%d %s", width, kLanguages[turn]) << width << false << QString::fromLatin1(kLanguages[turn]) << turn;
        any = true;
      }
    }
    SKIP_UNLESS_ROWS(any);
  }
  void everyRouteFitsAtOneMiddleWidth() {
    QFETCH(int, width);
    QFETCH(bool, condensed);
    QFETCH(QString, language);
    QFETCH(int, turn);
    const qsizetype dealt = kMiddleWidths.indexOf(width);
    const auto count = kMiddleWidths.size();
    checkTextsFit(width, condensed, language, [=](int index) { return (index + turn) % count == dealt; });
  }

  // A screen reader can name every control of every page and of every pop-up
  // the page opens, in the small, the default and the largest layout.
  void everyRouteIsNamedForAScreenReader_data() { SKIP_UNLESS_ROWS(addFullWidthRows()); }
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

  void theFramesPopupsAreNamedForAScreenReader_data() { SKIP_UNLESS_ROWS(addFullWidthRows()); }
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
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    bool any = false;
    for (const int width : kFullWidths) {
      if (!smokeWidthWanted(width)) continue;
      QTest::addRow("%d light", width) << width << int(AppNotifier::Light);
      QTest::addRow("%d dark", width) << width << int(AppNotifier::Dark);
      any = true;
    }
    SKIP_UNLESS_ROWS(any);
  }
  void kitColoursContrastInBothThemes() {
    QFETCH(int, width);
    QFETCH(int, mode);
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(width, 800));
    const FakeGateway gateway;
    signInAsBusinessWithEveryPermission(gateway);
    AppNotifier::instance()->setThemeMode(AppNotifier::Mode(mode));
    ViewHarness::clearMessages();
    const QStringList faults =
        openEveryRoute(view, [&view] { return view.contrastFaults(); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

 private:
  /// The text-fit check of the routes `take` accepts (all without it), in
  /// a window of that width and language.
  void checkTextsFit(int width, bool condensed, const QString& language, const std::function<bool(int)>& take) {
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start(width, 800));
    if (AppNotifier::instance()->leftBarCondensed() != condensed) AppNotifier::instance()->toggleLeftBarCondensed();
    const FakeGateway gateway;
    signInAsBusinessWithEveryPermission(gateway);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    ViewHarness::clearMessages();
    const QStringList faults = openEveryRoute(view, [&view] { return view.textFitFaults(); }, take);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TestRouteSmoke)
#include "tst_route_smoke.moc"
