// The route table, the sign-in guard and the route parameters.
#include "app_constant.h"
#include "helpers/services/storage/local_storage.h"
#include "route/auth_middleware.h"
#include "route/auth_state.h"
#include "controller/component/accordion_controller.h"
#include "controller/controller_registry.h"
#include "controller/layout/left_menu_model.h"
#include "route/navigation_service.h"
#include "route/route_table.h"
#include "route/routes_name.h"
#include "support/test_environment.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// The navigation service and the sign-in flag are shared by the whole process, so a test that
// depends on the flag sets it first, and one that depends on the pages opens its own root page.
// The tests of tables and names work on static functions and open no page.
class TestRoutes : public QObject {
  Q_OBJECT

 private slots:
  // Facts every route keeps, whatever routes are added: a unique path, a
  // name, a page file that exists and is named after its page, the sign-in
  // guard in front of every page but the sign-in pages, and the frame that
  // goes with it.
  void everyRouteKeepsTheTableRules() {
    const auto& table = NavigationService::table();
    QVERIFY(!table.isEmpty());
    const QStringList names = RoutesName::all();
    // A set drops duplicates, so the sizes agree only when no two names are the same.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // The routes with path parameters and the home route are named apart.
    const QStringList namedApart{RoutesName::home(), RoutesName::dataAnalyticsDataset(),
                                 RoutesName::dataAnalyticsVersion()};
    // Serves twice: inside the loop it finds a path listed a second time, and after it shows which
    // names have a route.
    QSet<QString> paths;
    for (const RouteEntry& entry : table) {
      const char* path = qPrintable(entry.path);
      QVERIFY2(!paths.contains(entry.path), path);
      paths.insert(entry.path);
      // The inequality acts as an exclusive or: a path must stand in exactly one of the two lists.
      // "/" has to be in namedApart and must not be in all() as well.
      QVERIFY2(names.contains(entry.path) != namedApart.contains(entry.path), path);
      // Looks in the source tree, whose root is compiled in as a string literal, so the result
      // does not depend on the working directory.
      QVERIFY2(QFile::exists(QStringLiteral(NORVIA_SOURCE_DIR "/app/") + entry.file), path);
      // completeBaseName() drops the folders and the last suffix: "a/DashboardScreen.qml" gives
      // "DashboardScreen".
      QCOMPARE(QFileInfo(entry.file).completeBaseName(), entry.screen);
      // Only the sign-in pages are open, and they stand in the sign-in frame.
      QCOMPARE(entry.guarded, !entry.path.startsWith(QLatin1String("/auth/")));
      // Holds in one direction only: nothing here forbids a guarded page the sign-in frame. The
      // menu rule below is one-way too, so a page may use the main frame without having a menu
      // row.
      if (!entry.guarded) QCOMPARE(entry.frame, PageFrame::SignIn);
      // A page of the left menu opens in the main frame, beside the menu.
      if (entry.menu) QCOMPARE(entry.frame, PageFrame::Main);
    }
    // The opposite direction of the loop: a name without a route in the table fails here.
    for (const QString& path : names + namedApart) QVERIFY2(paths.contains(path), qPrintable(path));
  }

  // The guard and the left menu read one list: every menu row leads to a route
  // of the table, and for every account a row is offered exactly when the
  // guard lets its route open.
  void menuAndGuardAgree_data() {
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QStringList>("permissions");
    // No permissions at all, yet the individual account is not held to them; the business rows
    // are.
    QTest::newRow("individual") << "individual" << QStringList{};
    QTest::newRow("business, nothing") << "business" << QStringList{};
    QTest::newRow("business, users and images") << "business" << QStringList{"users.view", "images.view"};
    // The account type is compared without regard to case, so this row follows the business rules.
    QTest::newRow("Business in capitals") << "Business" << QStringList{"roles.view", "projects.view"};
  }
  void menuAndGuardAgree() {
    QFETCH(QString, accountType);
    QFETCH(QStringList, permissions);
    TestEnvironment env;
    env.initStorage();
    // The guard sends a signed-out user to the sign-in page before permissions matter, so the flag
    // has to be set for this comparison to mean anything.
    AuthState::setLoggedIn(true);
    QSettings& store = LocalStorage::platformStore();
    // Account type and permissions are written straight into the preference store, which takes the
    // place of a sign-in. The list goes through writeStringList(), so that it has the form in
    // which the storage keeps lists.
    store.setValue(LocalStorage::accountTypeKey, accountType);
    LocalStorage::writeStringList(store, LocalStorage::permissionsKey, permissions);

    LeftMenuModel menu;
    // Loaded after the account is in the store, because the visible rows depend on it.
    menu.load();
    // Gathers every route the menu offers, from single rows and from the links under a heading
    // alike.
    QStringList offered;
    for (const LeftMenuEntry& entry : menu.visibleEntries()) {
      // Only an entry of kind Item contributes a route of its own; other kinds contribute just
      // their links.
      if (entry.kind == LeftMenuEntry::Kind::Item) offered.append(entry.route);
      for (const LeftMenuLink& link : entry.links) offered.append(link.route);
    }
    QStringList groups;
    for (const MenuGroup& group : getMenuGroups()) groups.append(group.key);
    for (const RouteEntry& entry : NavigationService::table()) {
      // Routes without a menu row have nothing to compare.
      if (!entry.menu) continue;
      // An empty group is allowed; any other must be a key from getMenuGroups(), or the row would
      // belong to a group that does not exist.
      QVERIFY2(entry.menu->group.isEmpty() || groups.contains(entry.menu->group), qPrintable(entry.path));
      // resolve() gives back the same path when the guard lets the page open and another one when
      // it does not. For "business, nothing", "/projects" resolves to "/dashboard", so opens is
      // false and the menu must not offer it.
      const bool opens = NavigationService::resolve(entry.path).path == entry.path;
      // Comparing the two flags catches both mistakes: a row that leads to a refusal, and a page
      // that opens but has no row.
      QVERIFY2(offered.contains(entry.path) == opens, qPrintable(entry.path));
    }
    // The loop above goes through the table and cannot see a menu route that is missing from it;
    // this one does.
    for (const QString& route : offered) QVERIFY2(NavigationService::match(route).has_value(), qPrintable(route));
  }

  void routeParametersTravelEncoded() {
    // The slash becomes %2F and the space %20, so the value stays one path segment. Unencoded,
    // "a/b c" would make three segments out of two and no longer fit the route.
    const QString name = RoutesName::withParameters(RoutesName::dataAnalyticsDataset(), {{"datasetId", "a/b c"}});
    QCOMPARE(name, QStringLiteral("/data-analytics/a%2Fb%20c"));
    const auto match = NavigationService::match(name);
    QVERIFY(match);
    // The entry holds the path as the table writes it, with the parameter's place still in it; the
    // actual value is found in pathParameters, decoded again.
    QCOMPARE(match->entry->path, RoutesName::dataAnalyticsDataset());
    QCOMPARE(match->pathParameters.value("datasetId").toString(), QStringLiteral("a/b c"));
    // A segment without a value stays as written.
    QCOMPARE(RoutesName::withParameters(RoutesName::dataAnalyticsVersion(), {}), RoutesName::dataAnalyticsVersion());
  }

  void goToCompletions() {
    // What is offered depends on the sign-in flag, so it is fixed before the first query.
    AuthState::setLoggedIn(false);
    const QStringList projects = NavigationService::routeCompletions(QStringLiteral("proj"));
    QCOMPARE(projects, (QStringList{"/projects", "/projects/zip"}));
    // Case is ignored, and the text may stand anywhere in the path: "MODELS" finds "/models/image"
    // and also "/public-models".
    const QStringList models = NavigationService::routeCompletions(QStringLiteral("MODELS"));
    QCOMPARE(models.first(), QStringLiteral("/models/image"));  // contained, in table order
    QVERIFY(models.contains("/public-models"));
    // Nothing typed: every route but "/" and those that need a record named
    // in them, in table order.
    QStringList everyRoute;
    // The expected list is derived from the table, so a new route needs no change here unless it
    // requires a record.
    for (const RouteEntry& entry : NavigationService::table()) everyRoute.append(entry.path);
    everyRoute.removeAll(RoutesName::home());
    // The record is named in the path for the two data analytics routes; "/course/topics" takes
    // its record from the query, so its path alone does not show the need.
    const QStringList needARecord{RoutesName::courseTopics(), RoutesName::courseTopicsExams(),
                                  RoutesName::courseTopicsNotes(), RoutesName::taskApplicationsPredictions(),
                                  RoutesName::dataAnalyticsDataset(), RoutesName::dataAnalyticsVersion()};
    // Exactly one removal is required. A route missing from the table would otherwise go unnoticed
    // and leave the expected list wrong.
    for (const QString& route : needARecord) QVERIFY2(everyRoute.removeAll(route) == 1, qPrintable(route));
    QCOMPARE(NavigationService::routeCompletions(QString()), everyRoute);
    // "/course/topics" contains the typed text too, but it needs a record, so only the list of
    // courses remains.
    QCOMPARE(NavigationService::routeCompletions(QStringLiteral("/course")), QStringList{RoutesName::courses()});

    // Signed in: no sign-in page is offered, and one typed opens nothing (it
    // would say "signed out" to a session that goes on); the rest opens, a
    // name not in the table too (the "not found" page).
    const QStringList signInPages{RoutesName::authLogin(), RoutesName::authForgotPassword(),
                                  RoutesName::authRegisterAccount(), RoutesName::authLogOut(),
                                  RoutesName::authLock(), RoutesName::authConfirmMail()};
    // Signed out, every one of these pages may be opened by name; the same list is refused after
    // the flag changes.
    for (const QString& route : signInPages) QVERIFY(NavigationService::goToOpens(route));
    AuthState::setLoggedIn(true);
    // Starts from the signed-out list and takes away the sign-in pages, so the order and all other
    // routes must stay the same.
    QStringList signedIn = everyRoute;
    for (const QString& route : signInPages) QVERIFY2(signedIn.removeAll(route) == 1, qPrintable(route));
    QCOMPARE(NavigationService::routeCompletions(QString()), signedIn);
    QCOMPARE(NavigationService::routeCompletions(QStringLiteral("/auth")), QStringList());
    for (const QString& route : signInPages) QVERIFY2(!NavigationService::goToOpens(route), qPrintable(route));
    // Spaces around the typed name do not get past the rule: it is judged as "/auth/log_out".
    QVERIFY(!NavigationService::goToOpens(QStringLiteral(" /auth/log_out ")));
    QVERIFY(NavigationService::goToOpens(RoutesName::dashboard()));
    QVERIFY(NavigationService::goToOpens(QStringLiteral("/no/such/page")));
    // The flag outlives this test, so it is put back to signed out.
    AuthState::setLoggedIn(false);
  }

  // Several routes share one page and differ only in the properties given to it, so each row names
  // both. "/" and "/dashboard" share even those: both maps are empty.
  void entriesBuildTheirPages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVariantMap>("properties");
    QTest::newRow("root") << "/" << "DashboardScreen" << QVariantMap{};
    QTest::newRow("dashboard") << "/dashboard" << "DashboardScreen" << QVariantMap{};
    QTest::newRow("image models") << "/models/image" << "ModelsScreen" << QVariantMap{{"dataType", "image"}};
    QTest::newRow("text models") << "/models/text" << "ModelsScreen" << QVariantMap{{"dataType", "text"}};
    // Same page as the two rows above, but told apart by scope; no dataType is set.
    QTest::newRow("public models") << "/public-models" << "ModelsScreen" << QVariantMap{{"scope", "public"}};
    QTest::newRow("tabular predictions") << "/predictions/tabular" << "ModelPredictionScreen"
                                         << QVariantMap{{"inputType", "tabular"}};
    QTest::newRow("all predictions") << "/model-predictions" << "ModelPredictionScreen" << QVariantMap{};
    QTest::newRow("links") << "/links" << "NorViaLinksScreen" << QVariantMap{};
  }
  void entriesBuildTheirPages() {
    QFETCH(QString, name);
    QFETCH(QString, screen);
    QFETCH(QVariantMap, properties);
    const auto match = NavigationService::match(name);
    // QVERIFY leaves the test when it fails, so the lines below never look into an empty match.
    QVERIFY(match);
    QCOMPARE(match->entry->screen, screen);
    // The whole map is compared, so a property too many fails just like a missing one.
    QCOMPARE(match->entry->properties, properties);
  }

  void pathAndQueryParameters() {
    // One segment after "/data-analytics" is taken as the dataset.
    auto dataset = NavigationService::match(QStringLiteral("/data-analytics/42"));
    QVERIFY(dataset);
    QCOMPARE(dataset->entry->screen, QStringLiteral("DatasetDetailScreen"));
    QCOMPARE(dataset->pathParameters.value("datasetId").toString(), QStringLiteral("42"));

    // Here "version" is a fixed segment and only the 7 is a value; the parameter is called id, not
    // datasetId.
    auto version = NavigationService::match(QStringLiteral("/data-analytics/version/7"));
    QVERIFY(version);
    QCOMPARE(version->entry->screen, QStringLiteral("DatasetVersionScreen"));
    QCOMPARE(version->pathParameters.value("id").toString(), QStringLiteral("7"));

    // The query plays no part in finding the route. Its values are decoded, so "Data%20science"
    // arrives with a space, while s is handed over as written: match() does not turn it into a
    // record id.
    auto topics = NavigationService::match(QStringLiteral("/course/topics?s=15838&course-name=Data%20science"));
    QVERIFY(topics);
    QCOMPARE(topics->entry->screen, QStringLiteral("CourseTopicsListScreen"));
    QCOMPARE(topics->query.value("course-name").toString(), QStringLiteral("Data science"));
    QCOMPARE(topics->query.value("s").toString(), QStringLiteral("15838"));

    // An unknown name gives an empty result; the "not found" page is chosen by resolve(), not
    // here.
    QVERIFY(!NavigationService::match(QStringLiteral("/no/such/page")));
  }

  void routeIdFactor_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("id");
    // The rows are computed from the service's own factor, so they need no change if it changes,
    // as long as it is greater than 1. With a factor of 1, the last row would be -4 and decode to
    // -4 instead of -3.
    const int f = NavigationService::routeIdFactor();
    QTest::newRow("missing") << QString() << 0;
    // Text that is not a whole number gives 0; the leading 12 is not used. A caller therefore
    // cannot tell a missing or broken value from the id 0.
    QTest::newRow("garbage") << QStringLiteral("12abc") << 0;
    QTest::newRow("exact") << QString::number(12 * f) << 12;
    // With a factor of 10 this is 129, and 129 / 10 drops the remainder to give 12.
    QTest::newRow("not a multiple truncates") << QString::number(12 * f + f - 1) << 12;
    // With a factor of 10 this is -31, which gives -3; rounding down would give -4.
    QTest::newRow("negative truncates toward zero") << QString::number(-(3 * f + 1)) << -3;
  }
  void routeIdFactor() {
    QFETCH(QString, value);
    QFETCH(int, id);
    // The factor has to be positive for the decoding to keep the sign of the id.
    QVERIFY(NavigationService::routeIdFactor() > 0);
    QCOMPARE(NavigationService::decodeRouteId(value), id);
  }

  void encodedIdsRoundTrip() {
    // Zero is included because it is also what a missing value decodes to, so it must survive the
    // trip like any other id.
    for (int id : {0, 1, 5, 123456}) {
      QCOMPARE(NavigationService::decodeRouteId(NavigationService::encodeRouteId(id)), id);
    }
  }

  void guard() {
    TestEnvironment env;
    env.initStorage();
    // Set explicitly, so that the first half does not depend on what the storage or an earlier
    // test left in the flag.
    AuthState::setLoggedIn(false);
    // The sign-in pages are open whatever the flag holds.
    for (const char* open : {"/auth/login", "/auth/forgot_password", "/auth/register_account", "/auth/log_out",
                             "/auth/lock", "/auth/confirm_mail"}) {
      QCOMPARE(NavigationService::resolve(QString::fromLatin1(open)).path, QString::fromLatin1(open));
    }
    // Signed out, every other page leads to the sign-in page without "next".
    for (const RouteEntry& entry : NavigationService::table()) {
      // One map serves both routes with parameters: datasetId fills one and id the other, so the
      // guard is given a name as a user would open it, not the pattern from the table.
      const QString path = RoutesName::withParameters(entry.path, {{"datasetId", "1"}, {"id", "2"}});
      const auto target = NavigationService::resolve(path);
      // A guarded page turns into the sign-in page; an open one comes back unchanged.
      QCOMPARE(target.path, entry.guarded ? RoutesName::authLogin() : path);
      if (entry.guarded) QVERIFY(target.query.isEmpty());
    }
    // No account type has been stored in this environment, and "/projects" still opens: the flag
    // alone is enough here, as the permission rule holds back business accounts.
    AuthState::setLoggedIn(true);
    QCOMPARE(NavigationService::resolve(QStringLiteral("/projects")).path, QStringLiteral("/projects"));
    QCOMPARE(NavigationService::resolve(QStringLiteral("/exam")).path, QStringLiteral("/exam"));
    // An unknown name shows the "not found" page.
    QCOMPARE(NavigationService::resolve(QStringLiteral("/nowhere")).path, QStringLiteral("/error404"));
  }

  // A refused page lands on "/dashboard" and not on the sign-in page, because the user is signed
  // in in every row.
  void permissionRule_data() {
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("lands");
    QTest::newRow("individual sees projects") << "individual" << QStringList{} << "/projects" << "/projects";
    QTest::newRow("business without permission") << "business" << QStringList{} << "/projects" << "/dashboard";
    QTest::newRow("business with permission") << "business" << QStringList{"projects.view"} << "/projects"
                                              << "/projects";
    // Were the capital letter to make a difference, this account would not count as a business,
    // and "/processors" would open as it does without the permission rule.
    QTest::newRow("Business in capitals") << "Business" << QStringList{"users.view"} << "/processors" << "/dashboard";
    // The page of roles does not insist on a permission of its own: users.view alone is enough.
    QTest::newRow("users.view opens roles") << "business" << QStringList{"users.view"} << "/business/roles"
                                            << "/business/roles";
    // Holding some permission is not enough; it has to be one that the page asks for.
    QTest::newRow("models need models.view") << "business" << QStringList{"projects.view"} << "/models/text"
                                             << "/dashboard";
    // A page without a permission opens for a business account that has none.
    QTest::newRow("ungated page") << "business" << QStringList{} << "/weather" << "/weather";
    // The permission is there, but the account type decides first: an individual does not get in.
    QTest::newRow("business pages need a business account")
        << "individual" << QStringList{"users.view"} << "/business/users" << "/dashboard";
  }
  void permissionRule() {
    QFETCH(QString, accountType);
    QFETCH(QStringList, permissions);
    QFETCH(QString, route);
    QFETCH(QString, lands);
    TestEnvironment env;
    env.initStorage();
    // Without the flag each guarded route would lead to the sign-in page, and the rows could not
    // show the permission rule.
    AuthState::setLoggedIn(true);
    QSettings& store = LocalStorage::platformStore();
    store.setValue(LocalStorage::accountTypeKey, accountType);
    LocalStorage::writeStringList(store, LocalStorage::permissionsKey, permissions);
    QCOMPARE(NavigationService::resolve(route).path, lands);
  }

  void navigationStack() {
    TestEnvironment env;
    env.initStorage();
    AuthState::setLoggedIn(true);
    NavigationService* nav = NavigationService::instance();
    // Replaces whatever an earlier test left on the shared stack, so the depths below count from a
    // known root.
    nav->offAllNamed(QStringLiteral("/dashboard"));
    nav->toNamed(QStringLiteral("/projects"));
    nav->toNamed(QStringLiteral("/projects"));  // already shown: nothing
    // The dashboard and one "/projects": the second call added nothing.
    QCOMPARE(nav->depth(), 2);
    QCOMPARE(nav->currentRoute(), QStringLiteral("/projects"));
    nav->back();
    QCOMPARE(nav->currentRoute(), QStringLiteral("/dashboard"));
    // The record travels encoded in s, and routeId() undoes this to give 9; parameter() returns
    // the other query value as plain text.
    nav->toNamed(QStringLiteral("/course/topics?s=") + NavigationService::encodeRouteId(9) + "&course-name=Maths");
    QCOMPARE(nav->routeId(), 9);
    QCOMPARE(nav->parameter(QStringLiteral("course-name")), QStringLiteral("Maths"));
    nav->offAllNamed(QStringLiteral("/auth/login"));
    // The dashboard and the course page are both gone, and the sign-in page is the only one left.
    QCOMPARE(nav->depth(), 1);
  }

  // Top-level navigation (the menu, the top bar, the dashboard's cards, "Go
  // to") closes the pages above the dashboard before it opens its route;
  // in-page navigation pushes over them.
  void topLevelNavigation_data() {
    // The column unchanged is more than a comparison of paths: it says whether the very same pages
    // are still open and no change was announced.
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QStringList>("opened");  // the first replaces all, the others are pushed
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("from the dashboard") << true << QStringList{"/dashboard"} << "/projects"
                                        << QStringList{"/dashboard", "/projects"} << false;
    // Three pages lie above the dashboard and all of them close, including the two of the data
    // analytics section; only the new one is put on top.
    QTest::newRow("section to section")
        << true << QStringList{"/dashboard", "/data-analytics", "/data-analytics/7", "/projects"} << "/weather"
        << QStringList{"/dashboard", "/weather"} << false;
    QTest::newRow("back to the dashboard") << true << QStringList{"/dashboard", "/projects", "/weather"} << "/dashboard"
                                           << QStringList{"/dashboard"} << false;
    QTest::newRow("the home route is the dashboard") << true << QStringList{"/dashboard", "/projects"} << "/"
                                                     << QStringList{"/dashboard"} << false;
    // The page already on top stays as it is, and so does "/weather" below it: nothing is closed
    // on the way to a route that is shown.
    QTest::newRow("the route shown") << true << QStringList{"/dashboard", "/weather", "/projects"} << "/projects"
                                     << QStringList{"/dashboard", "/weather", "/projects"} << true;
    QTest::newRow("the dashboard shown") << true << QStringList{"/dashboard"} << "/dashboard"
                                         << QStringList{"/dashboard"} << true;
    // The root is not the dashboard here, so no page is kept: the dashboard is placed at the
    // bottom first, and the target above it.
    QTest::newRow("a sign-in that led elsewhere") << true << QStringList{"/projects", "/weather"} << "/models/text"
                                                  << QStringList{"/dashboard", "/models/text"} << false;
    QTest::newRow("from elsewhere to the dashboard") << true << QStringList{"/projects"} << "/dashboard"
                                                     << QStringList{"/dashboard"} << false;
    // A sign-in page is the exception for a signed-in user: it goes on top, and "/projects" below
    // it stays open.
    QTest::newRow("a sign-in page over the dashboard")
        << true << QStringList{"/dashboard", "/projects"} << "/auth/lock"
        << QStringList{"/dashboard", "/projects", "/auth/lock"} << false;
    QTest::newRow("signed out: pushed") << false << QStringList{"/auth/login"} << "/auth/register_account"
                                        << QStringList{"/auth/login", "/auth/register_account"} << false;
    // The guard turns "/projects" into "/auth/login", which is already shown, so nothing happens.
    QTest::newRow("signed out: the guard") << false << QStringList{"/auth/login"} << "/projects"
                                           << QStringList{"/auth/login"} << true;
  }
  void topLevelNavigation() {
    QFETCH(bool, signedIn);
    QFETCH(QStringList, opened);
    QFETCH(QString, target);
    QFETCH(QStringList, after);
    QFETCH(bool, unchanged);
    TestEnvironment env;
    env.initStorage();
    AuthState::setLoggedIn(signedIn);
    NavigationService* nav = NavigationService::instance();
    // Each row must open at least one page, since the first one becomes the root.
    nav->offAllNamed(opened.first());
    for (const QString& route : opened.mid(1)) nav->toNamed(route);
    // The id belongs to one opened page. Paths alone would look the same if a page had been closed
    // and opened again; the ids would not.
    const auto ids = [nav] {
      QList<int> list;
      for (const auto& route : nav->stack()) list.append(route.id);
      return list;
    };
    const QList<int> before = ids();
    // Created after the pages are set up, so it counts only what toTopLevel() announces.
    QSignalSpy changes(nav, &NavigationService::currentRouteChanged);

    nav->toTopLevel(target);
    QStringList paths;
    for (const auto& route : nav->stack()) paths.append(route.path);
    QCOMPARE(paths, after);
    // Same ids in the same order means that no page was closed, opened or replaced.
    QCOMPARE(ids() == before, unchanged);
    QCOMPARE(changes.isEmpty(), unchanged);
    // The root stays the page it was when it was the dashboard.
    if (opened.first() == QStringLiteral("/dashboard")) QCOMPARE(ids().first(), before.first());
    // Empties the shared service, so that the next row or test does not begin with these pages.
    nav->resetForTesting();
  }

  // A page's controllers are its own: a page pushed over another of the same
  // kind gets new ones, a part built later asks for the shown page's, and
  // closing pages (by top-level navigation) closes their controllers.
  void pagesOwnTheirControllers() {
    TestEnvironment env;
    env.initStorage();
    AuthState::setLoggedIn(true);
    NavigationService* nav = NavigationService::instance();
    ControllerRegistry* registry = ControllerRegistry::instance();
    nav->offAllNamed(QStringLiteral("/dashboard"));
    // put() gives the controller to the page shown at that moment. A QPointer turns null when its
    // object is deleted, which is how this test sees a controller go.
    QPointer<AccordionController> root = registry->put<AccordionController>();
    nav->toNamed(QStringLiteral("/data-analytics"));
    QPointer<AccordionController> list = registry->put<AccordionController>();
    nav->toNamed(QStringLiteral("/data-analytics/7"));
    QPointer<AccordionController> detail = registry->put<AccordionController>();
    // All three must still be alive, although two of their pages are covered by others: being
    // covered does not close a controller.
    QVERIFY(root && list && detail);
    QVERIFY(list != root);
    QVERIFY(detail != list);
    // A second put() on the same page creates nothing; it returns the controller already there,
    // and find() gives the same one.
    QCOMPARE(registry->put<AccordionController>(), detail.data());
    QCOMPARE(registry->find<AccordionController>(), detail.data());

    // Tells apart two ways of closing pages: replacing them together with opening a new one, which
    // requests no pop, and going back to a root that is already open, which requests one.
    QSignalSpy popTo(nav, &NavigationService::popToRequested);

    nav->toTopLevel(QStringLiteral("/weather"));
    QCOMPARE(popTo.size(), 0);  // the pages above the root went in one replacement
    // The controllers are deleted through deferred delete events. The test does not return to the
    // event loop here, so they are sent by hand; otherwise the pointers below could still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(list.isNull());
    QVERIFY(detail.isNull());
    // The dashboard stayed at the bottom through the change of section, and its controller with
    // it.
    QVERIFY(root);
    QPointer<AccordionController> weather = registry->put<AccordionController>();
    QVERIFY(weather != root);

    // Back to the dashboard: the pages above it close; its own controller stays.
    nav->toTopLevel(QStringLiteral("/dashboard"));
    QCOMPARE(popTo.size(), 1);
    QCOMPARE(popTo.first().first().toInt(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(weather.isNull());
    // The dashboard is shown again as the same page, so put() finds its first controller instead
    // of making another.
    QCOMPARE(registry->put<AccordionController>(), root.data());
    // Closing the last page releases its controller too, which the final check confirms once the
    // deferred deletes have run.
    nav->resetForTesting();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(root.isNull());
  }

  // Each row bears the name of the function it checks, so a failure points straight to it. The
  // expected part starts with a slash, ends with one, and leaves out the base address.
  void endpoints_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("path");
    QTest::newRow("loginUrl") << AppConstant::loginUrl() << "/auth/login/check/";
    QTest::newRow("loginUrl2") << AppConstant::loginUrl2() << "/auth/login/finalize/";
    QTest::newRow("loginAccountsUrl") << AppConstant::loginAccountsUrl() << "/auth/login/accounts/";
    QTest::newRow("refreshTokenUrl") << AppConstant::refreshTokenUrl() << "/auth/token/refresh/";
    QTest::newRow("registerUrl") << AppConstant::registerUrl() << "/auth/register/";
    QTest::newRow("resetPasswordUrl") << AppConstant::resetPasswordUrl() << "/auth/password_reset/";
    QTest::newRow("changeLanguageUrl") << AppConstant::changeLanguageUrl() << "/auth/update-language/";
    QTest::newRow("dashboardStatsUrl") << AppConstant::dashboardStatsUrl() << "/auth/stats/";
    QTest::newRow("usersUrl") << AppConstant::usersUrl() << "/auth/business-users/";
    QTest::newRow("rolesUrl") << AppConstant::rolesUrl() << "/auth/business-roles/";
    QTest::newRow("permissionsUrl") << AppConstant::permissionsUrl() << "/auth/business-permissions/";
    QTest::newRow("faqUrl") << AppConstant::faqUrl() << "/faq/";
    QTest::newRow("contactUsUrl") << AppConstant::contactUsUrl() << "/contact/";
    QTest::newRow("notificationsUrl") << AppConstant::notificationsUrl() << "/notifications/";
    QTest::newRow("projectUrl") << AppConstant::projectUrl() << "/projects/";
    QTest::newRow("imageUrl") << AppConstant::imageUrl() << "/images/";
    QTest::newRow("imageCategoryUrl") << AppConstant::imageCategoryUrl() << "/image-categories/";
    QTest::newRow("cameraUrl") << AppConstant::cameraUrl() << "/cameras/";
    QTest::newRow("courseUrl") << AppConstant::courseUrl() << "/courses/";
    QTest::newRow("examsUrl") << AppConstant::examsUrl() << "/exam/";
    QTest::newRow("processorsUrl") << AppConstant::processorsUrl() << "/processors/";
    QTest::newRow("serviceUrl") << AppConstant::serviceUrl() << "/services/";
    QTest::newRow("kbFilesUrl") << AppConstant::kbFilesUrl() << "/kb/";
    QTest::newRow("weatherUrl") << AppConstant::weatherUrl() << "/weather/";
    QTest::newRow("datasetUrl") << AppConstant::datasetUrl() << "/data-studio/datasets/";
    QTest::newRow("uploadDatasetUrl") << AppConstant::uploadDatasetUrl() << "/data-studio/datasets/upload/";
    QTest::newRow("analyticsUrl") << AppConstant::analyticsUrl() << "/data-studio/analytics/";
    QTest::newRow("plotUrl") << AppConstant::plotUrl() << "/data-studio/plots/";
    QTest::newRow("modelsUrl") << AppConstant::modelsUrl() << "/model-hub/models/";
    QTest::newRow("modelsPredictionUrl") << AppConstant::modelsPredictionUrl() << "/model-hub/predictions/";
    QTest::newRow("taskApplicationUrl") << AppConstant::taskApplicationUrl() << "/model-hub/task-applications/";
    QTest::newRow("sckitAlgorithUrl") << AppConstant::sckitAlgorithUrl() << "/model-hub/supervised-model-algorithms/";
    QTest::newRow("modelIdentifierUrl") << AppConstant::modelIdentifierUrl() << "/model-hub/model-identifiers/";
    QTest::newRow("tasksUrl") << AppConstant::tasksUrl() << "/model-hub/tasks/";
    QTest::newRow("educationUrl") << AppConstant::educationUrl() << "/model-hub/education/";
    QTest::newRow("trainCnnModelUrl") << AppConstant::trainCnnModelUrl() << "/model-hub/train-custom-model-on-images/";
    QTest::newRow("trainSckitModelUrl") << AppConstant::trainSckitModelUrl() << "/model-hub/train-supervised-model/";
    QTest::newRow("retrainModelUrl") << AppConstant::retrainModelUrl() << "/model-hub/retrain/";
    QTest::newRow("todoTasksUrl") << AppConstant::todoTasksUrl() << "/personal/tasks/";
    QTest::newRow("expenseUrl") << AppConstant::expenseUrl() << "/personal/expenses/";
    QTest::newRow("outfitUrl") << AppConstant::outfitUrl() << "/personal/outfits/";
    QTest::newRow("recipeUrl") << AppConstant::recipeUrl() << "/personal/recipes/";
    // The id goes into the middle of the path, so these two take an argument: 12 gives
    // "/topics/12/exams/".
    QTest::newRow("topicExamUrl") << AppConstant::topicExamUrl(12) << "/topics/12/exams/";
    QTest::newRow("topicNoteUrl") << AppConstant::topicNoteUrl(12) << "/topics/12/notes/";
  }
  void endpoints() {
    QFETCH(QString, actual);
    QFETCH(QString, path);
    // The base is added here and not in the rows, so they hold for whichever server is configured.
    QCOMPARE(actual, AppConstant::apiBaseUrl() + path);
  }

  // These pages hang on the website's address, which is separate from the API base used by
  // endpoints().
  void sitePages() {
    QCOMPARE(AppConstant::termsUrl(), AppConstant::websiteUrl() + "/terms.html");
    // The downloads are a section of the home page, reached by its fragment, and not a page of
    // their own.
    QCOMPARE(AppConstant::platformsUrl(), AppConstant::websiteUrl() + "/#downloads");
    QCOMPARE(AppConstant::apiDocUrl(), AppConstant::websiteUrl() + "/api-documentation.html");
    QCOMPARE(AppConstant::userManualUrl(), AppConstant::websiteUrl() + "/user-manual.html");
    // The endpoint paths begin with a slash, so a base that ended with one would give
    // "/api//auth/login/check/".
    QVERIFY(!AppConstant::apiBaseUrl().endsWith('/'));
    QVERIFY(AppConstant::apiBaseUrl().endsWith("/api"));
  }
};

// Runs all the slots in one process, in the order in which they are declared, so state left in the
// shared services carries over from one test to the next.
QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
