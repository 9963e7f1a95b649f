// The home dashboard's statistics and the links page's buttons, against the
// fake gateway.

#include "app_constant.h"
#include "controller/controller_registry.h"
#include "controller/dashboard/dashboard_controller.h"
#include "helpers/services/http_client.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "helpers/utils/request_utils.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/browser_spy.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// The same string registers the fake answer and counts the requests, so a call to another path
// would neither be answered by it nor be counted.
const QString kStats = QStringLiteral("/api/auth/stats/");

// Builds a complete statistics record. The numbers all differ, so a card reading the wrong field
// shows up, and total_credits is the sum 10 + 2 = 12. By default donate_url is sent as a JSON
// null, which is not the same as leaving the key out.
QJsonObject stats(qint64 projects = 3, const QJsonValue& donateUrl = QJsonValue::Null) {
  return {{"projects", projects}, {"image_categories", 4}, {"task_applications", 5}, {"images", 6},
          {"models", 7},          {"predictions", 8},      {"donate_url", donateUrl}, {"subscribe_link", "https://s/x"},
          {"credits", 10},        {"free_credits", 2},     {"total_credits", 12}};
}

// Cards are addressed by position: 0 is the credits card and 1 the projects card. The index must
// be below the number of cards, because at() does not check it in a release build.
QString value(const DashboardController* controller, int card) {
  return controller->cards().at(card).toMap().value("value").toString();
}

QStringList cardValues(const DashboardController* controller) {
  QStringList out;
  for (const QVariant& card : controller->cards()) out.append(card.toMap().value("value").toString());
  return out;
}

// Keeps the order of the page, which the tests rely on: a top-up link, when there is one, comes
// before the user manual.
QStringList linkLabels(const DashboardController* controller) {
  QStringList out;
  for (const QVariant& link : controller->links()) out.append(link.toMap().value("label").toString());
  return out;
}

}  // namespace

// Runs the real dashboard controller against a fake gateway on which each test registers its
// answers before the controller exists, since creating it already sends the first request. Tests
// then read the cards and links back as variant maps, as a page would, and find failures in the
// shared message hub. Environment, gateway and hub are set up afresh for every test, because the
// registry, the hub and the stored tokens are reached through global access.
class TestDashboard : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void statisticsRequest();
  void beforeTheFirstAnswer();
  void cardsShowTheRecord();
  void optionalCreditsMayBeMissing();
  void refusedOrBrokenRecordKeepsTheFigures_data();
  void refusedOrBrokenRecordKeepsTheFigures();
  void newestRefreshWins();
  void subscribeButton_data();
  void subscribeButton();
  void linksOpenTheirPages();
  void linksPageReadsTheDashboardsRecord();
  void languagePickerTellsTheGatewayOnly();

 private:
  DashboardController* openDashboard();
  QString lastSnackBar() const { return MessageHub::instance()->snackBar().value("message").toString(); }

  // Declared before the gateway and so destroyed after it, the same order that cleanup() follows.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

// The order matters: storage has to be ready before tokens are written, and the gateway has to
// exist before its address can become the API base. The tokens are awaited, so the first request
// of a test already finds them.
void TestDashboard::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  MessageHub::instance()->resetForTesting();
}

// A message left visible in the hub would end the wait in openDashboard() at once in the next
// test. The gateway goes before the environment, the reverse of init().
void TestDashboard::cleanup() {
  MessageHub::instance()->resetForTesting();
  m_gateway.reset();
  m_env.reset();
}

// Creates the controller and lets the event loop run until its first request has ended either way,
// with a record or with a message on the snack bar. The answer to that request must be registered
// beforehand.
DashboardController* TestDashboard::openDashboard() {
  auto* controller = ControllerRegistry::instance()->put<DashboardController>();
  // Running out of the five seconds is not reported here. The caller gets the controller all the
  // same and has to check what it expects, for example hasStats().
  [[maybe_unused]] const bool answered = QTest::qWaitFor(
      [&] { return controller->hasStats() || MessageHub::instance()->snackBar().value("visible").toBool(); }, 5000);
  return controller;
}

void TestDashboard::statisticsRequest() {
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats()));
  // Has to come before openDashboard(), because the request that carries the language leaves while
  // the dashboard opens.
  TestEnvironment::useLanguage("sw");
  DashboardController* controller = openDashboard();
  QVERIFY(controller->hasStats());

  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.method, QStringLiteral("POST"));
  QCOMPARE(sent.path, kStats);
  // Compares the whole query list, so an additional parameter would fail as well as a missing one.
  QCOMPARE(sent.query, (QList<std::pair<QString, QString>>{{"lang_code", "sw"}}));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  // The dereference relies on init() having stored a token.
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("sw"));
  QVERIFY(sent.body.isEmpty());
}

void TestDashboard::beforeTheFirstAnswer() {
  // The gate is shared between the test and the held answer, so it stays alive for whichever of
  // them lets go last.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats(3, "https://pay.example")).heldBy(gate));
  // Created directly and not through openDashboard(), which would wait its full five seconds for
  // an answer that is being held back.
  auto* controller = ControllerRegistry::instance()->put<DashboardController>();
  QCOMPARE(cardValues(controller), QStringList(7, "0"));
  QVERIFY(!controller->showSubscribeButton());
  QCOMPARE(linkLabels(controller).first(), QStringLiteral("user_manual"));
  gate->open();
  // The answer arrives through the event loop, so the check is repeated until the record has been
  // taken in. The link list is compared only after that.
  QTRY_VERIFY(controller->showSubscribeButton());
  QCOMPARE(linkLabels(controller).first(), QStringLiteral("subscribe_topup_credits"));
}

void TestDashboard::cardsShowTheRecord() {
  // Projects and images get the same number on purpose: the first is shown grouped as "1,234,567",
  // the second as plain "1234567". With 98765 the categories card must read "98,765".
  QJsonObject record = stats(1234567);
  record["image_categories"] = 98765;
  record["images"] = 1234567;
  m_gateway->on("POST", kStats, FakeResponse::json(200, record));
  DashboardController* controller = openDashboard();

  struct Expected {
    const char* label;
    const char* value;
    const char* route;
  };
  // Listed in the order of the cards. The credits card shows the total of 12 and not the 10 in
  // credits, and it shares its route with the predictions card.
  const Expected expected[] = {
      {"credits", "12", "/model-predictions"},       {"projects", "1,234,567", "/projects"},
      {"image_categories", "98,765", "/image-categories"}, {"images", "1234567", "/images"},
      {"task_apps", "5", "/task/applications"},      {"models", "7", "/models/image"},
      {"predictions", "8", "/model-predictions"},
  };
  const QVariantList cards = controller->cards();
  // Checked before the loop, which reads seven entries by index.
  QCOMPARE(cards.size(), 7);
  for (int i = 0; i < 7; ++i) {
    const QVariantMap card = cards.at(i).toMap();
    QCOMPARE(card.value("label").toString(), QString::fromLatin1(expected[i].label));
    QCOMPARE(card.value("value").toString(), QString::fromLatin1(expected[i].value));
    QCOMPARE(card.value("route").toString(), QString::fromLatin1(expected[i].route));
  }
}

void TestDashboard::optionalCreditsMayBeMissing() {
  QJsonObject record = stats();
  record.remove("credits");
  record.remove("free_credits");
  record.remove("total_credits");
  record.remove("donate_url");
  record.remove("subscribe_link");
  m_gateway->on("POST", kStats, FakeResponse::json(200, record));
  DashboardController* controller = openDashboard();
  QVERIFY(controller->hasStats());
  // Without a total the credits card falls back to 0, while the 3 on the projects card shows that
  // the rest of the record was still accepted.
  QCOMPARE(value(controller, 0), QStringLiteral("0"));
  QCOMPARE(value(controller, 1), QStringLiteral("3"));
  QCOMPARE(controller->statModel()->subscribeLink, QString());
  QVERIFY(!controller->showSubscribeButton());
}

// Qt Test calls this once before init() runs for the first row, so the gateway and the environment
// do not exist here and the rows hold plain data only.
void TestDashboard::refusedOrBrokenRecordKeepsTheFigures_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");

  // The call's words, then the status the gateway answered, or what was
  // wrong with its answer.
  const QString failed = QStringLiteral("Exception: ") + Translator::translate("failed_to_fetch_stats") + QStringLiteral(": ");
  const QString wrongShape = failed + Translator::translate("answer_wrong_shape");
  // The gateway's own "Down" is not part of the expected message; the words for the status are
  // used instead.
  QTest::newRow("server error") << 500 << QByteArray(R"({"detail":"Down"})") << failed + Utils::statusWords(500);
  // (A 401 ends the session instead: the session tests cover it.)
  QTest::newRow("forbidden") << 403 << QByteArray() << failed + Utils::statusWords(403);
  QTest::newRow("missing count") << 200 << QByteArray(R"({"image_categories":1,"task_applications":1,"images":1,"models":1,"predictions":1})")
                                 << wrongShape;
  // A count of 3.5 is refused as the wrong shape, not rounded to 3 or 4.
  QTest::newRow("fractional count") << 200 << QByteArray(R"({"projects":3.5,"image_categories":1,"task_applications":1,"images":1,"models":1,"predictions":1})")
                                    << wrongShape;
  QTest::newRow("a portal's page") << 200 << QByteArray("<html><body>Sign in</body></html>")
                                   << failed + Translator::translate("answer_not_json");
}

void TestDashboard::refusedOrBrokenRecordKeepsTheFigures() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  // A good record with 42 projects comes first, so there is a figure that the failed refresh could
  // damage.
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats(42)));
  DashboardController* controller = openDashboard();
  QCOMPARE(value(controller, 1), QStringLiteral("42"));

  // Registering the same method and path again replaces the earlier answer. Even the HTML page is
  // sent as application/json, so it has to be refused for its content and not for its header.
  m_gateway->on("POST", kStats, FakeResponse::text(status, body, "application/json"));
  // Created after the first load, so it counts the failed refresh alone; zero updates means that
  // the page is not redrawn.
  QSignalSpy updates(controller, &ReactiveController::updated);
  awaitTask(controller->fetchStatsAsync());
  QCOMPARE(lastSnackBar(), message);
  QCOMPARE(MessageHub::instance()->snackBar().value("color").value<QColor>(), Utils::kErrorColor);
  QCOMPARE(updates.count(), 0);
  QCOMPARE(value(controller, 1), QStringLiteral("42"));
}

// Two refreshes overlap: the older one is answered with 2 but held at the gate, the newer one with
// 3 at once. The card must show 3 both before and after the late answer arrives.
void TestDashboard::newestRefreshWins() {
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats(1)));
  DashboardController* controller = openDashboard();
  // Atomic, so the handler may count on another thread than the one on which the test reads.
  std::atomic<int> calls{0};
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("POST", kStats, [&calls, gate](const RecordedRequest&) {
    if (calls.fetch_add(1) == 0) return FakeResponse::json(200, stats(2)).heldBy(gate);
    return FakeResponse::json(200, stats(3));
  });
  // Counts finished replies of the shared network manager from here on, leaving out the first load
  // that brought the 1.
  QSignalSpy answered(HttpClient::manager(), &QNetworkAccessManager::finished);
  controller->fetchStats();
  // The older request must have reached the gateway before the newer one is sent; otherwise the
  // newer could become call 0 and be the one held back.
  QTRY_COMPARE(calls.load(), 1);
  awaitTask(controller->fetchStatsAsync());
  QCOMPARE(value(controller, 1), QStringLiteral("3"));
  gate->open();
  QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 5000);  // the older answer arrives, and is dropped
  // Lets work queued by the late reply run first. Without it the last comparison could pass before
  // the old answer had been handled.
  QCoreApplication::processEvents();
  QCOMPARE(value(controller, 1), QStringLiteral("3"));
}

void TestDashboard::subscribeButton_data() {
  QTest::addColumn<QJsonValue>("donateUrl");
  QTest::addColumn<bool>("shown");
  QTest::addColumn<QString>("opened");  // empty: refused, with the shared message

  QTest::newRow("address") << QJsonValue("https://pay.example/top-up?a=1") << true << "https://pay.example/top-up?a=1";
  QTest::newRow("blanks only") << QJsonValue("   ") << false << "";
  QTest::newRow("missing") << QJsonValue(QJsonValue::Null) << false << "";
  // Handed over untrimmed; the shared rule opens only absolute http(s) URLs.
  QTest::newRow("blanks around") << QJsonValue("  https://pay.example  ") << true << "";
  QTest::newRow("not a web page") << QJsonValue("file:///etc/passwd") << true << "";
}

void TestDashboard::subscribeButton() {
  QFETCH(QJsonValue, donateUrl);
  QFETCH(bool, shown);
  QFETCH(QString, opened);
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats(3, donateUrl)));
  DashboardController* controller = openDashboard();
  QCOMPARE(controller->showSubscribeButton(), shown);
  const QStringList labels = linkLabels(controller);
  // The top-up link adds one entry to the five fixed ones and moves the user manual from index 0
  // to index 1.
  QCOMPARE(labels.size(), shown ? 6 : 5);
  QCOMPARE(labels.at(shown ? 1 : 0), QStringLiteral("user_manual"));
  if (!shown) return;

  QCOMPARE(controller->links().first().toMap().value("url").toString(), donateUrl.toString());
  // Has to exist before openDonateUrl() is called, so that the opened address ends up in its list.
  BrowserSpy browser;
  controller->openDonateUrl();
  if (opened.isEmpty()) {
    QVERIFY(browser.opened.isEmpty());
    QCOMPARE(lastSnackBar(), QStringLiteral("Could not load user manual page"));
  } else {
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(opened)});
  }
}

void TestDashboard::linksOpenTheirPages() {
  // A failed load leaves the controller without a record, hence without a top-up link, so exactly
  // the five fixed links remain. The error message is what ends the wait in openDashboard().
  m_gateway->on("POST", kStats, FakeResponse::json(500, QJsonObject{}));
  DashboardController* controller = openDashboard();
  BrowserSpy browser;
  QStringList urls;
  for (const QVariant& link : controller->links()) {
    urls.append(link.toMap().value("url").toString());
    DashboardController::openLink(urls.last());
  }
  QCOMPARE(urls, (QStringList{AppConstant::websiteUrl() + "/user-manual.html", AppConstant::trainingDataUrl(),
                              AppConstant::websiteUrl(), AppConstant::websiteUrl() + "/api-documentation.html",
                              AppConstant::websiteUrl() + "/#downloads"}));
  QCOMPARE(browser.opened.size(), 5);
  QCOMPARE(linkLabels(controller), (QStringList{"user_manual", "get_training_data", "our_website", "api_documentaion",
                                                "access_platforms"}));
}

void TestDashboard::linksPageReadsTheDashboardsRecord() {
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats(3, "https://pay.example")));
  AuthState::setLoggedIn(true);
  NavigationService* navigation = NavigationService::instance();
  navigation->offAllNamed(QStringLiteral("/dashboard"));
  DashboardController* dashboard = openDashboard();
  // The links page over the dashboard reads the dashboard's record and asks
  // for nothing.
  navigation->toNamed(QStringLiteral("/links"));
  // The same pointer proves that share() handed out the existing controller, and the unchanged
  // count that no second request was sent.
  QCOMPARE(ControllerRegistry::instance()->share<DashboardController>(), dashboard);
  QCOMPARE(m_gateway->count("POST", kStats), 1);

  // A refresh of the dashboard is what the links page shows; leaving the
  // links page leaves the dashboard's record.
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats(3, "https://pay.example/other")));
  awaitTask(dashboard->fetchStatsAsync());
  QCOMPARE(ControllerRegistry::instance()->share<DashboardController>()->links().first().toMap().value("url").toString(),
           QStringLiteral("https://pay.example/other"));
  navigation->back();
  // Deletions put off with deleteLater() wait for the event loop. Forcing them here means that a
  // dashboard wrongly released by going back would already be gone when find() looks for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(ControllerRegistry::instance()->find<DashboardController>(), dashboard);

  // Opened in the dashboard's place, the links page has a record of its own.
  navigation->offAllNamed(QStringLiteral("/links"));
  // A guarded pointer turns null if the controller is deleted while the test waits for its record.
  QPointer<DashboardController> alone = ControllerRegistry::instance()->share<DashboardController>();
  QVERIFY(alone != nullptr);
  QTRY_VERIFY(alone->hasStats());
  // One request for the dashboard, one for its refresh and one for the links page standing alone
  // make three.
  QCOMPARE(m_gateway->count("POST", kStats), 3);
  // Needed here because cleanup() does not touch the navigation stack, which would otherwise carry
  // over into the next test.
  navigation->resetForTesting();
}

void TestDashboard::languagePickerTellsTheGatewayOnly() {
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats()));
  m_gateway->on("GET", "/api/auth/update-language/", FakeResponse::json(200, QJsonObject{}));
  DashboardController* controller = openDashboard();
  // Set up after the first load, so the single update counted below comes from the language
  // change.
  QSignalSpy updates(controller, &ReactiveController::updated);
  awaitTask(AppNotifier::switchLanguage("es"));

  QCOMPARE(AppNotifier::instance()->languageCode(), QStringLiteral("es"));
  QCOMPARE(LocalStorage::getLanguage(), std::optional<QString>("es"));
  // Waited for, because the switch may be complete before its request has reached the gateway.
  QTRY_COMPARE(m_gateway->count("GET", "/api/auth/update-language/"), 1);
  QCOMPARE(m_gateway->requestsTo("GET", "/api/auth/update-language/").first().queryValue("lang_code"), QStringLiteral("es"));
  QCOMPARE(updates.count(), 1);  // the page redraws once; the figures are not loaded again
  QCOMPARE(m_gateway->count("POST", kStats), 1);
}

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
