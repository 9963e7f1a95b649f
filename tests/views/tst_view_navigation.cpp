// How pages open and close in the real root view, against the fake gateway:
// a page opened again from the menu loads again (the dashboard too), every
// road to the dashboard leaves no page beneath it, a page
// opened over one that holds what it shows reads it there, what a page showed
// goes with it however the user leaves (the notifications page's
// banner), signing out closes every signed-in page with its controllers, and
// the account choice builds only the business cards in sight, and leaving a
// page while a screen reader listens is safe.
#include "controller/component/notification_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/auth_service.h"
#include "helpers/utils/message_area.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

#include <QAccessible>
#include <QJsonArray>
#include <QMap>
#include <QPointer>
#include <QScopeGuard>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString kNavigationProjects = QStringLiteral("/api/projects/");
const QString kNavigationStats = QStringLiteral("/api/auth/stats/");
const QString kNavigationTaskApps = QStringLiteral("/api/model-hub/task-applications/");
const QString kNavigationTaskAppContent = QStringLiteral("/api/model-hub/task-applications/allowed-content-data/");

bool navigationBannerShown() { return MessageArea::instance()->banner().value(QStringLiteral("visible")).toBool(); }

/// What the platform's bridge does for a screen reader listening to the
/// tree when an element's visibility changes (it sends AT-SPI's "showing"
/// change): asks the element for its role and states, there and then.
void askWhenShownOrHidden(QQuickItem* item, int* asked) {
  QObject::connect(item, &QQuickItem::visibleChanged, item, [item, asked] {
    if (QAccessibleInterface* element = QAccessible::queryAccessibleInterface(item)) {
      (void)element->role();
      (void)element->state();
      ++*asked;
    }
  });
}

}  // namespace

class TestViewNavigation : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void revisitedPagesLoadAgain();
  void roadsToTheDashboardLeaveNothingBeneath_data();
  void roadsToTheDashboardLeaveNothingBeneath();
  void pagesReadTheRecordBeneath_data();
  void pagesReadTheRecordBeneath();
  void bannerGoesWithItsPage_data();
  void bannerGoesWithItsPage();
  void signOutClosesEveryPage();
  void businessAccountsChosenFromTheirCards();
  void leavingTheDashboardWithAReaderListening();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void goTo(const QString& route);

  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewNavigation::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_gateway->on("GET", kNavigationProjects, FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Staff"}}}));
  // One task application that answers from a project's documents.
  const QJsonObject handbook{{"id", 2}, {"task_name", "Questions"}, {"task_key", "qa"}, {"name", "Handbook"},
                             {"key", "kb_handbook"}, {"hf_models", QJsonArray{}}, {"created_at", "2026-01-01T00:00:00Z"},
                             {"updated_at", "2026-01-01T00:00:00Z"}};
  m_gateway->on("GET", kNavigationTaskApps, FakeResponse::json(200, QJsonArray{handbook}));
  m_gateway->on("GET", kNavigationTaskApps + "2", FakeResponse::json(200, handbook));
  m_gateway->on("GET", kNavigationTaskAppContent,
                FakeResponse::json(200, QJsonObject{{"kb_task_apps", QJsonArray{"kb_handbook"}}}));
  m_gateway->on("GET", "/api/model-hub/predictions/", FakeResponse::json(200, QJsonObject{{"count", 0}, {"results", QJsonArray{}}}));
  m_gateway->on("GET", "/api/*", FakeResponse::json(200, QJsonArray{}));
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewNavigation::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewNavigation::goTo(const QString& route) {
  m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
  QVERIFY(m_view->waitForPopup("goToRoute"));
  m_view->typeText(route);
  m_view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
  QTRY_VERIFY(m_view->popupGone("goToRoute"));
}

// The projects page asks for its list each time the menu opens it; the
// dashboard asks for its statistics each time it is shown again.
void TestViewNavigation::revisitedPagesLoadAgain() {
  // The dashboard's first load has gone before counting.
  QTRY_COMPARE(m_gateway->count("POST", kNavigationStats), 1);
  const int statsAtStart = m_gateway->count("POST", kNavigationStats);
  for (int visit = 1; visit <= 2; ++visit) {
    QVERIFY(m_view->click("menu:/projects"));
    QTRY_COMPARE(m_gateway->count("GET", kNavigationProjects), visit);
    QVERIFY(m_view->click("menu:/weather"));
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/weather"));
  }
  QVERIFY(m_view->click("menu:/dashboard"));
  QTRY_COMPARE(m_gateway->count("POST", kNavigationStats), statsAtStart + 1);
  QCOMPARE(NavigationService::instance()->depth(), 1);
}

// Every road to the dashboard from the frame (the breadcrumb's root, the
// logo, the menu) starts afresh: the section's pages close with their
// controllers, the dashboard beneath shows again (and loads again), and Back
// finds no page beneath it, so it shows nothing again and asks for nothing.
void TestViewNavigation::roadsToTheDashboardLeaveNothingBeneath_data() {
  QTest::addColumn<QString>("section");   // opened by the menu
  QTest::addColumn<QString>("within");    // a button of the section's page that opens a page over it ("" none)
  QTest::addColumn<QString>("road");      // what is clicked to reach the dashboard
  QTest::newRow("breadcrumb root, from a section") << "/projects" << "" << "breadcrumb:norvia";
  QTest::newRow("breadcrumb root, from a page within a section") << "/task/applications" << "predict:2"
                                                                 << "breadcrumb:norvia";
  QTest::newRow("logo, from a page within a section") << "/task/applications" << "predict:2" << "topBarLogo";
  QTest::newRow("menu, from a page within a section") << "/task/applications" << "predict:2" << "menu:/dashboard";
}
void TestViewNavigation::roadsToTheDashboardLeaveNothingBeneath() {
  QFETCH(QString, section);
  QFETCH(QString, within);
  QFETCH(QString, road);
  QTRY_COMPARE(m_gateway->count("POST", kNavigationStats), 1);
  const QPointer<QQuickItem> dashboard = m_view->currentPage();
  QVERIFY(m_app->openByMenu(section));
  QList<QPointer<QQuickItem>> pages{m_view->currentPage()};
  if (!within.isEmpty()) {
    QTRY_VERIFY(shown(m_view->findInPage(within)));
    QVERIFY(m_view->click(within));
    QTRY_COMPARE(NavigationService::instance()->depth(), 3);
    pages.append(m_view->currentPage());
  }

  // The page's own breadcrumb, not the one of the dashboard beneath.
  QQuickItem* control = m_view->findInPage(road);
  QVERIFY(m_view->click(control != nullptr ? control : anywhere(road)));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  QCOMPARE(NavigationService::instance()->depth(), 1);
  QCOMPARE(m_view->currentPage(), dashboard.data());
  for (const QPointer<QQuickItem>& page : pages) QTRY_VERIFY(page.isNull());
  const auto controllers = [] {
    QStringList types;
    for (QObject* controller : ControllerRegistry::instance()->routeControllers())
      types << QString::fromLatin1(controller->metaObject()->className());
    return types;
  };
  QTRY_COMPARE(controllers(), QStringList{QStringLiteral("DashboardController")});
  // Shown again, the dashboard loads again, once.
  QTRY_COMPARE(m_gateway->count("POST", kNavigationStats), 2);

  m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(NavigationService::instance()->depth(), 1);
  QCOMPARE(m_view->currentPage(), dashboard.data());
  // The refresh's request is the next one: Back sent none before it.
  QVERIFY(m_view->click("refreshStats"));
  QTRY_COMPARE(m_gateway->count("POST", kNavigationStats), 3);
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(m_gateway->count("POST", kNavigationStats), 3);
}

// A page opened from a page that holds what it shows reads it there and asks
// the gateway for none of it: the links page and the service request page the
// statistics of the dashboard beneath them, as it was last refreshed; the
// task application's prediction page, opened by a card's Predict, the
// catalogue's categories (its project choice) and projects, and the catalogue
// opened again by that page's "go back" button the catalogue beneath. Opened
// with nothing beneath, a page asks for its own.
void TestViewNavigation::pagesReadTheRecordBeneath_data() {
  QTest::addColumn<QString>("beneath");  // opened by the menu first; "" for the dashboard
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("way");  // "menu", "go to", "alone" or the buttons pressed, from the page beneath
  QTest::addColumn<QString>("shows");
  QTest::addColumn<QStringList>("requests");  // "METHOD path" the page beneath sent
  QTest::addColumn<int>("asked");             // how many more times each one is sent
  const QStringList stats{"POST " + kNavigationStats};
  const QStringList catalogue{"GET " + kNavigationTaskApps, "GET " + kNavigationTaskAppContent, "GET " + kNavigationProjects};
  const QString prediction = "/task/applications/predictions?s=" + NavigationService::encodeRouteId(2);
  QTest::newRow("links by the menu") << "" << "/links" << "menu" << "link:subscribe_topup_credits" << stats << 0;
  QTest::newRow("links by Go to") << "" << "/links" << "go to" << "link:subscribe_topup_credits" << stats << 0;
  QTest::newRow("service requests by the menu") << "" << "/request-service" << "menu" << "noRequests" << stats << 0;
  QTest::newRow("links alone") << "" << "/links" << "alone" << "link:subscribe_topup_credits" << stats << 1;
  QTest::newRow("prediction by a card") << "/task/applications" << prediction << "predict:2" << "knowledgeProjectField"
                                        << catalogue << 0;
  QTest::newRow("prediction alone") << "/task/applications" << prediction << "alone" << "knowledgeProjectField"
                                    << catalogue << 1;
  QTest::newRow("catalogue by the prediction's go back") << "/task/applications" << "/task/applications"
                                                         << "predict:2,backToTaskApps" << "predict:2" << catalogue << 0;
}
void TestViewNavigation::pagesReadTheRecordBeneath() {
  QFETCH(QString, beneath);
  QFETCH(QString, route);
  QFETCH(QString, way);
  QFETCH(QString, shows);
  QFETCH(QStringList, requests);
  QFETCH(int, asked);
  const auto sent = [this](const QString& request) {
    return m_gateway->count(request.section(' ', 0, 0), request.section(' ', 1));
  };
  if (beneath.isEmpty()) {
    QTRY_COMPARE(m_gateway->count("POST", kNavigationStats), 1);
    // The dashboard refreshed: its record now carries a donation address.
    m_app->answerStatistics(QJsonObject{{"donate_url", "https://pay.example"}});
    QVERIFY(m_view->click("refreshStats"));
    QTRY_VERIFY(shown(anywhere("subscribeButton")));
    QCOMPARE(m_gateway->count("POST", kNavigationStats), 2);
  } else {
    QVERIFY(m_app->openByMenu(beneath));
    for (const QString& request : requests) QTRY_COMPARE(sent(request), 1);
  }
  QMap<QString, int> before;
  for (const QString& request : requests) before.insert(request, sent(request));

  if (way == QStringLiteral("menu")) {
    QVERIFY(m_app->openByMenu(route));
  } else if (way == QStringLiteral("go to")) {
    goTo(route);
  } else if (way == QStringLiteral("alone")) {
    NavigationService::instance()->offAllNamed(route);
  } else {
    for (const QString& button : way.split(',')) {
      QTRY_VERIFY(shown(m_view->findInPage(button)));
      QVERIFY(m_view->click(button));
    }
    QTRY_COMPARE(NavigationService::instance()->currentRoute(), route);
  }
  QTRY_VERIFY(shown(m_view->findInPage(shows)));
  QVERIFY(m_view->waitForFrame());
  for (const QString& request : requests) QCOMPARE(sent(request), before.value(request) + asked);
}

// The notifications page's banner that cannot be dismissed ("Infinite", no
// close icon) goes when the page goes, whichever way the user leaves it.
void TestViewNavigation::bannerGoesWithItsPage_data() {
  QTest::addColumn<QString>("leaving");
  QTest::newRow("menu") << "menu";
  QTest::newRow("go to") << "go to";
  QTest::newRow("back") << "back";
  QTest::newRow("sign-out") << "sign-out";
}
void TestViewNavigation::bannerGoesWithItsPage() {
  QFETCH(QString, leaving);
  goTo(QStringLiteral("/base_ui/notification"));
  QTRY_VERIFY(shown(anywhere("showNotification")));
  auto* controller = ControllerRegistry::instance()->find<NotificationController>();
  QVERIFY(controller != nullptr);
  controller->setBannerType(true);
  controller->onChangeShowCloseIcon(false);
  controller->onChangeSticky(true);
  QVERIFY(m_view->click("showNotification"));
  QTRY_VERIFY(shown(anywhere("areaBanner")));
  QVERIFY(navigationBannerShown());

  if (leaving == QStringLiteral("menu")) {
    QVERIFY(m_view->click("menu:/weather"));
  } else if (leaving == QStringLiteral("go to")) {
    goTo(QStringLiteral("/projects"));
  } else if (leaving == QStringLiteral("back")) {
    m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
  } else {
    AuthService::signOut();
  }
  QTRY_VERIFY(NavigationService::instance()->currentPath() != QStringLiteral("/base_ui/notification"));
  QTRY_VERIFY(!navigationBannerShown());
  QTRY_VERIFY(!shown(anywhere("areaBanner")));
}

// Signing out closes the signed-in pages with their controllers: none is
// left in the registry, and the pages are gone.
void TestViewNavigation::signOutClosesEveryPage() {
  QList<QPointer<QQuickItem>> pages{m_view->currentPage()};
  for (const QString& route : {QStringLiteral("/projects"), QStringLiteral("/weather")}) {
    QVERIFY(m_view->click("menu:" + route));
    QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
    pages.append(m_view->currentPage());
  }
  NavigationService::instance()->toNamed(QStringLiteral("/course/topics?s=") + NavigationService::encodeRouteId(3));
  QTRY_COMPARE(NavigationService::instance()->depth(), 3);
  pages.append(m_view->currentPage());
  QVERIFY(!ControllerRegistry::instance()->routeControllers().isEmpty());

  AuthService::signOut();
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  QCOMPARE(NavigationService::instance()->depth(), 1);
  // The sign-in page's own controllers are all that is left.
  const auto others = [] {
    QStringList types;
    for (QObject* controller : ControllerRegistry::instance()->routeControllers()) {
      const QString type = QString::fromLatin1(controller->metaObject()->className());
      if (type != QLatin1String("LoginController")) types << type;
    }
    return types;
  };
  QTRY_COMPARE(others(), QStringList());
  for (const QPointer<QQuickItem>& page : pages) QTRY_VERIFY(page.isNull());
}

// The account choice offers every business account of the answer, building
// only the cards in sight (an adviser may work for very many businesses); a
// card reached by the keyboard confirms its account.
void TestViewNavigation::businessAccountsChosenFromTheirCards() {
  QJsonArray options;
  for (int role = 1; role <= 500; ++role) {
    options.append(QJsonObject{{"business_user_role_id", role},
                               {"business_id", QStringLiteral("b-%1").arg(role)},
                               {"business_name", QStringLiteral("Business %1").arg(role)},
                               {"role_id", 3},
                               {"role_name", "Analyst"}});
  }
  const QJsonObject accounts{{"refresh", FakeGateway::jwt(7200)},
                            {"access", FakeGateway::jwt(3600)},
                            {"user_id", 7},
                            {"email", "ada@norvia.ai"},
                            {"name", "Ada"},
                            {"phone", QJsonValue::Null},
                            {"account_type", "individual"},
                            {"business_options", options}};
  // (The answer for every other read stays the empty list.)
  m_gateway->on("GET", "/api/*", [accounts](const RecordedRequest& request) {
    return request.path == QLatin1String("/api/auth/login/accounts/") ? FakeResponse::json(200, accounts)
                                                                      : FakeResponse::json(200, QJsonArray{});
  });
  m_gateway->on("POST", "/api/auth/login/finalize/",
                FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                    {"access", FakeGateway::jwt(3600)},
                                                    {"account_type", "business"},
                                                    {"business_id", "b-2"},
                                                    {"permissions", QJsonArray{"projects.view"}}}));
  NavigationService::instance()->offAllNamed(QStringLiteral("/select-account"));
  QTRY_VERIFY(shown(anywhere("businessCard:1")));
  QVERIFY(m_view->waitForFrame());
  int built = 0;
  const std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
    if (item->objectName().startsWith(QLatin1String("businessCard:"))) ++built;
    for (QQuickItem* child : item->childItems()) count(child);
  };
  count(m_view->window()->contentItem());
  QVERIFY2(built > 0 && built < 50, qPrintable(QString::number(built)));

  QVERIFY(m_view->tabTo("businessCard:2"));
  m_view->pressKey(Qt::Key_Space);
  QTRY_COMPARE(m_gateway->count("POST", "/api/auth/login/finalize/"), 1);
  QCOMPARE(m_gateway->requestsTo("POST", "/api/auth/login/finalize/").constFirst().json().value("business_user_role_id").toInt(), 2);
}

// The dashboard left for the projects by its card, with a screen reader
// listening: the projects page's spinner, shown while the list loads, goes
// once the list is in. The kit destroyed such a control in place, still in
// the page; as it left the page halfway through its destruction it became
// visible again, and asked for its role then, Qt 6.4 made a call through its
// destroyed virtual table that wrote over it: the window crashed.
void TestViewNavigation::leavingTheDashboardWithAReaderListening() {
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kNavigationProjects,
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Staff"}}}).heldBy(gate));
  QVERIFY(m_view->click(m_view->findInPage("statCard:projects")));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/projects"));
  QTRY_VERIFY(shown(m_view->findInPage("pageSpinner")));
  const QPointer<QQuickItem> spinner = m_view->findInPage("pageSpinner");
  // The reader comes: the controls shown answer it from now on.
  QAccessible::setActive(true);
  const auto readerGone = qScopeGuard([] { QAccessible::setActive(false); });
  int asked = 0;
  askWhenShownOrHidden(spinner, &asked);
  gate->open();
  QTRY_VERIFY(shown(m_view->findInPage("editProject:p1")));
  QTRY_VERIFY(spinner.isNull());
  QVERIFY(asked > 0);
}

QTEST_MAIN(TestViewNavigation)
#include "tst_view_navigation.moc"
