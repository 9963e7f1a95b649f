// The sign-in road against the fake gateway: the sign-in page's controller,
// the account choice, the language menu and sign-out.
#include "app_constant.h"
#include "helpers/theme/app_notifier.h"
#include "controller/auth/login_controller.h"
#include "controller/controller_registry.h"
#include "controller/layout/layout_controller.h"
#include "controller/layout/top_bar_controller.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/storage/secret_store.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {
// Runs the sign-in flow against a fake gateway: a test sets the replies, opens a route, puts a
// controller in the registry, runs one of its tasks and then checks the route, the stored account,
// the snack bar and the requests sent. Navigation, the message hub and the login flag are shared
// by the whole process, so init() and cleanup() renew the storage, gateway and messages around
// each test, and tests set the route and flag they rely on. A reply has to be registered before
// the call that needs it. Tests of repeated taps hold the reply behind a gate, to act while a
// request is under way.
QJsonObject signInAnswer(const QJsonArray& businessOptions = {}) {
  return {{"refresh", FakeGateway::jwt(7200)},
          {"access", FakeGateway::jwt(3600)},
          {"user_id", 7},
          {"email", "ada@norvia.ai"},
          {"name", "Ada"},
          {"phone", QJsonValue::Null},
          {"account_type", "individual"},
          {"business_options", businessOptions}};
}

// The ids follow from roleId: 4 gives business_user_role_id 4 and business_id "b-4". role_id is 3
// in each option, so it can't stand in for the id that tells two offers apart.
QJsonObject businessOption(int roleId, const QString& name) {
  return {{"business_user_role_id", roleId},
          {"business_id", QStringLiteral("b-%1").arg(roleId)},
          {"business_name", name},
          {"role_id", 3},
          {"role_name", "Analyst"}};
}

// Gives an empty string when the hub has no message, so a comparison with expected words fails
// plainly.
QString snackBarMessage() { return MessageHub::instance()->snackBar().value("message").toString(); }
}  // namespace

class TestSignIn : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  // Reset before m_env in cleanup(), so the gateway is gone before the environment is. A test may
  // also reset it early to get a sign-in without an answer.
  std::unique_ptr<FakeGateway> m_gateway;

  /// The sign-in page's controller, made as the page makes it, on the route given.
  LoginController* openLogin(const QString& route = QStringLiteral("/auth/login")) {
    // Navigation comes first, so the controller is made while this route is current. Its query
    // matters: with "?next=/projects" a successful sign-in goes on to /projects.
    NavigationService::instance()->offAllNamed(route);
    auto* controller = ControllerRegistry::instance()->put<LoginController>(QStringLiteral("login_controller"));
    // No page is built here, so the controller itself serves as the form key. This has to be done
    // before a test fills or validates the fields.
    controller->validator()->setFormKey(controller);
    return controller;
  }

  // The field names are also the keys of the JSON body and the names by which field errors are
  // looked up.
  static void fill(LoginController* controller, const QString& email, const QString& password) {
    controller->validator()->getController(QStringLiteral("email"))->setText(email);
    controller->validator()->getController(QStringLiteral("password"))->setText(password);
  }

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_gateway = std::make_unique<FakeGateway>();
    // The address comes from the gateway just made, so this has to follow its construction and
    // come before a test sends anything.
    AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
    // The hub outlives a test. Without the reset, a snack bar left by an earlier test could
    // satisfy or break a check in the next.
    MessageHub::instance()->resetForTesting();
  }
  void cleanup() {
    MessageHub::instance()->resetForTesting();
    m_gateway.reset();
    m_env.reset();
  }

  // A destination is kept, with its query, only if it is a known route outside the sign-in pages.
  // Anything else, including an empty one, becomes /dashboard.
  void safeNextRoute_data() {
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("destination");
    QTest::newRow("none") << "" << "/dashboard";
    QTest::newRow("a page") << "/projects" << "/projects";
    QTest::newRow("a page with a query") << "/models/image?s=7919" << "/models/image?s=7919";
    QTest::newRow("a page with a path parameter") << "/data-analytics/12" << "/data-analytics/12";
    QTest::newRow("a sign-in page") << "/auth/register_account" << "/dashboard";
    // Judged by its own path, which is a sign-in page; the /projects nested in its query is not
    // followed.
    QTest::newRow("the sign-in page itself") << "/auth/login?next=/projects" << "/dashboard";
    QTest::newRow("not a route") << "/nowhere" << "/dashboard";
    QTest::newRow("another site") << "https://example.com/dashboard" << "/dashboard";
  }
  void safeNextRoute() {
    QFETCH(QString, next);
    QFETCH(QString, destination);
    QCOMPARE(LoginController::safeNextRoute(next), destination);
  }

  void signInGoesOn_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QJsonArray>("businessOptions");
    QTest::addColumn<QString>("destination");
    QTest::newRow("dashboard") << "/auth/login" << QJsonArray{} << "/dashboard";
    QTest::newRow("next") << "/auth/login?next=/projects" << QJsonArray{} << "/projects";
    QTest::newRow("next is a sign-in page") << "/auth/login?next=/auth/lock" << QJsonArray{} << "/dashboard";
    // Business options win over "next": the account has to be chosen first, so /projects isn't
    // opened yet.
    QTest::newRow("business options") << "/auth/login?next=/projects" << QJsonArray{businessOption(4, "Acme")}
                                      << "/select-account";
  }
  void signInGoesOn() {
    QFETCH(QString, route);
    QFETCH(QJsonArray, businessOptions);
    QFETCH(QString, destination);
    m_gateway->on("POST", "/api/auth/login/check/", FakeResponse::json(200, signInAnswer(businessOptions)));

    LoginController* controller = openLogin(route);
    fill(controller, QStringLiteral("ada@norvia.ai"), QStringLiteral("secret-1"));
    // Awaiting the task instead of calling onLogin() means that navigation and storage are
    // finished when the checks below begin.
    awaitTask(controller->onLoginTask());

    QCOMPARE(NavigationService::instance()->currentRoute(), destination);
    QVERIFY(AuthState::loggedIn());
    // The sign-in has to be the latest request for this to hold, so it also shows that nothing was
    // sent after it, even on the way to the account choice.
    const QJsonObject sent = m_gateway->last().json();
    QCOMPARE(sent.value("email").toString(), QStringLiteral("ada@norvia.ai"));
    QCOMPARE(sent.value("password").toString(), QStringLiteral("secret-1"));
    QVERIFY(!MessageHub::instance()->snackBar().value("visible").toBool());
  }

  void emptyFieldsSendNothing() {
    LoginController* controller = openLogin();
    awaitTask(controller->onLoginTask());
    // Validation comes before the request: with both fields empty, each gets its own error and the
    // gateway hears nothing.
    QCOMPARE(m_gateway->requests().size(), 0);
    QCOMPARE(controller->validator()->fieldError("email"), QStringLiteral("Email is required"));
    QCOMPARE(controller->validator()->fieldError("password"), QStringLiteral("Password is required"));

    // A one-letter password passes the form's check, so the badly formed email alone holds the
    // request back this time.
    fill(controller, QStringLiteral("not-an-address"), QStringLiteral("x"));
    awaitTask(controller->onLoginTask());
    QCOMPARE(m_gateway->requests().size(), 0);
    QCOMPARE(controller->validator()->fieldError("email"), QStringLiteral("Please enter valid email"));
  }

  void fieldErrorsShowUnderTheFields() {
    // A 400 whose body maps field names to lists of messages is shown under those fields. No snack
    // bar appears, so the same error isn't told twice.
    m_gateway->on("POST", "/api/auth/login/check/",
                  FakeResponse::json(400, QJsonObject{{"password", QJsonArray{"Too short."}}}));
    LoginController* controller = openLogin();
    fill(controller, QStringLiteral("ada@norvia.ai"), QStringLiteral("x"));
    awaitTask(controller->onLoginTask());

    QCOMPARE(controller->validator()->fieldError("password"), QStringLiteral("Too short."));
    QVERIFY(controller->validator()->fieldError("email").isEmpty());
    QVERIFY(!MessageHub::instance()->snackBar().value("visible").toBool());
    // The loading flag has to be cleared on failure too, or onLogin() would ignore the next tap.
    QVERIFY(!controller->loading());
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
    // Shown once: the next validation checks the field again.
    controller->validator()->validateForm();
    QVERIFY(controller->validator()->fieldError("password").isEmpty());
  }

  void refusedSignInShowsRedSnackBar() {
    // "detail" names no field of the form, so its text goes to the snack bar as the gateway wrote
    // it.
    m_gateway->on("POST", "/api/auth/login/check/",
                  FakeResponse::json(401, QJsonObject{{"detail", "No active account found"}}));
    LoginController* controller = openLogin();
    fill(controller, QStringLiteral("ada@norvia.ai"), QStringLiteral("wrong"));
    awaitTask(controller->onLoginTask());

    QCOMPARE(snackBarMessage(), QStringLiteral("No active account found"));
    QCOMPARE(MessageHub::instance()->snackBar().value("color").value<QColor>(), QColor(0xF4, 0x43, 0x36));
    QVERIFY(!AuthState::loggedIn());
    QVERIFY(!controller->loading());
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  }

  void unreadableAnswerShowsTheFailure() {
    QJsonObject answer = signInAnswer();
    // The status is still 200, but the answer can't be read without this key, so the sign-in must
    // end as a failure and not go on with half an account.
    answer.remove("account_type");
    m_gateway->on("POST", "/api/auth/login/check/", FakeResponse::json(200, answer));
    LoginController* controller = openLogin();
    fill(controller, QStringLiteral("ada@norvia.ai"), QStringLiteral("secret-1"));
    awaitTask(controller->onLoginTask());

    // Only the start is compared: two translated phrases joined by a comma and ended by a space.
    // What follows depends on the failure.
    QVERIFY2(snackBarMessage().startsWith(Translator::translate("error_occurred_while_trying_to_log_you_in") + ", " +
                                          Translator::translate("please_try_again_later") + " "),
             qPrintable(snackBarMessage()));
    QVERIFY(!controller->loading());
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  }

  void tapWhileLoadingSendsNothing() {
    // Shared between the test and the reply: the reply waits on the gate until the test opens it.
    auto gate = std::make_shared<FakeGate>();
    m_gateway->on("POST", "/api/auth/login/check/", FakeResponse::json(200, signInAnswer()).heldBy(gate));
    LoginController* controller = openLogin();
    fill(controller, QStringLiteral("ada@norvia.ai"), QStringLiteral("secret-1"));
    controller->onLogin();
    // Waits in the event loop until the first tap is under way. The next two taps then fall into
    // the loading time, which can't end before the gate opens.
    QTRY_VERIFY(controller->loading());
    controller->onLogin();
    controller->onLogin();
    gate->open();
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    // Three taps, one request: a tap while loading is dropped, not queued for later.
    QCOMPARE(m_gateway->count("POST", "/api/auth/login/check/"), 1);
  }

  // The lives are in seconds from now, so a negative one gives a token that has already expired.
  // The last column is the number of refresh calls expected.
  void validTokenIsForwarded_data() {
    QTest::addColumn<qint64>("accessLife");
    QTest::addColumn<qint64>("refreshLife");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("refreshes");
    QTest::newRow("valid access") << qint64(3600) << qint64(7200) << "/projects" << 0;
    // The access token ran out ten seconds ago, so the refresh token is traded for a new one
    // before the page goes on to "next".
    QTest::newRow("expired access, valid refresh") << qint64(-10) << qint64(7200) << "/projects" << 1;
    // An expired refresh token isn't sent at all, hence no refresh call; the user stays on the
    // sign-in page.
    QTest::newRow("both expired") << qint64(-10) << qint64(-5) << "/auth/login" << 0;
  }
  void validTokenIsForwarded() {
    QFETCH(qint64, accessLife);
    QFETCH(qint64, refreshLife);
    QFETCH(QString, destination);
    QFETCH(int, refreshes);
    // Registered for all rows, though only the one with an expired access token and a valid
    // refresh token uses it. The answer carries just a new access token.
    m_gateway->on("POST", "/api/auth/token/refresh/",
                  FakeResponse::json(200, QJsonObject{{"access", FakeGateway::jwt(3600)}}));
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(accessLife), FakeGateway::jwt(refreshLife)));
    // Starts from signed out, so a true flag afterwards can only come from the token check.
    AuthState::setLoggedIn(false);

    LoginController* controller = openLogin(QStringLiteral("/auth/login?next=/projects"));
    awaitTask(controller->checkLoginTask());
    // currentPath() leaves out the query, so staying on "/auth/login?next=/projects" compares
    // equal to "/auth/login".
    QCOMPARE(NavigationService::instance()->currentPath(), destination);
    QCOMPARE(AuthState::loggedIn(), destination != QLatin1String("/auth/login"));
    QCOMPARE(m_gateway->count("POST", "/api/auth/token/refresh/"), refreshes);
  }

  void noTokenStaysSignedOut() {
    // Starts from signed in, to show that the check clears a flag no stored token backs up.
    AuthState::setLoggedIn(true);
    LoginController* controller = openLogin();
    awaitTask(controller->checkLoginTask());
    QVERIFY(!AuthState::loggedIn());
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
    QVERIFY(!LocalStorage::getAccessToken());
  }

  void accountChoiceStoresTheBusiness() {
    // The account choice is the second step of a sign-in, so the tokens of the first step are
    // stored before it begins.
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
    AuthState::setLoggedIn(true);
    m_gateway->on("GET", "/api/auth/login/accounts/",
                  FakeResponse::json(200, signInAnswer({businessOption(4, "Acme"), businessOption(9, "Globex")})));
    auto gate = std::make_shared<FakeGate>();
    // Held back so that a second choice can be made while the first is still waiting. The answer
    // brings new tokens along with the business and its permissions.
    m_gateway->on("POST", "/api/auth/login/finalize/",
                  FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                      {"access", FakeGateway::jwt(3600)},
                                                      {"account_type", "business"},
                                                      {"business_id", "b-9"},
                                                      {"permissions", QJsonArray{"projects.view", "users.view"}}})
                      .heldBy(gate));
    NavigationService::instance()->offAllNamed(QStringLiteral("/select-account"));
    // The class serves both pages; the tag given here keeps this instance apart from the sign-in
    // page's "login_controller".
    auto* controller = ControllerRegistry::instance()->put<LoginController>(QStringLiteral("select_account_controller"));

    // Before the list arrives a choice sends nothing.
    controller->onLogin2(7, 0);
    QVERIFY(!controller->accountsLoaded());

    awaitTask(controller->fetchLoginAccountsTask());
    QVERIFY(controller->accountsLoaded());
    // The id comes from the "user_id" of the account list, and the choice below sends it back.
    QCOMPARE(controller->userId(), 7);
    const QVariantList offers = controller->businessOptions();
    QCOMPARE(offers.size(), 2);
    QCOMPARE(offers.at(1).toMap().value("businessName").toString(), QStringLiteral("Globex"));
    QCOMPARE(offers.at(1).toMap().value("businessUserRoleId").toInt(), 9);

    // Offer 9 is Globex, the second in the list: the choice goes by the role id of the offer, not
    // by its position.
    controller->onLogin2(controller->userId(), 9);
    QTRY_VERIFY(controller->loading());
    controller->onLogin2(controller->userId(), 4);  // busy: sends nothing
    gate->open();
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
    // This one count covers both dropped choices: the one made before the list arrived and the one
    // for offer 4 made while busy.
    QCOMPARE(m_gateway->count("POST", "/api/auth/login/finalize/"), 1);
    const QJsonObject sent = m_gateway->requestsTo("POST", "/api/auth/login/finalize/").first().json();
    QCOMPARE(sent.value("user_id").toInt(), 7);
    QCOMPARE(sent.value("business_user_role_id").toInt(), 9);
    // The optional falls back to an empty string, so an account type that was never stored fails
    // the comparison.
    QCOMPARE(LocalStorage::getAccountType().value_or(QString()), QStringLiteral("business"));
    QCOMPARE(LocalStorage::getPermissions().value_or(QStringList()), (QStringList{"projects.view", "users.view"}));
    QCOMPARE(LocalStorage::getLoggedInUser().businessId, QStringLiteral("b-9"));
  }

  void individualChoiceSendsRoleZero() {
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
    AuthState::setLoggedIn(true);
    m_gateway->on("GET", "/api/auth/login/accounts/", FakeResponse::json(200, signInAnswer()));
    auto gate = std::make_shared<FakeGate>();
    // An individual's answer has neither a business id nor permissions, and must still be
    // accepted.
    m_gateway->on("POST", "/api/auth/login/finalize/",
                  FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                      {"access", FakeGateway::jwt(3600)},
                                                      {"account_type", "individual"}}));
    NavigationService::instance()->offAllNamed(QStringLiteral("/select-account"));
    auto* controller = ControllerRegistry::instance()->put<LoginController>(QStringLiteral("select_account_controller"));
    awaitTask(controller->fetchLoginAccountsTask());
    QVERIFY(controller->businessOptions().isEmpty());

    // Role id 0 stands for the individual account, which has no offer in the list to take an id
    // from.
    awaitTask(controller->onLogin2Task(controller->userId(), 0));
    QCOMPARE(m_gateway->last().json().value("business_user_role_id").toInt(), 0);
    QCOMPARE(m_gateway->last().json().value("user_id").toInt(), 7);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  }

  void failedChoiceShowsRedSnackBar() {
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
    AuthState::setLoggedIn(true);
    m_gateway->on("GET", "/api/auth/login/accounts/", FakeResponse::json(200, signInAnswer()));
    NavigationService::instance()->offAllNamed(QStringLiteral("/select-account"));
    auto* controller = ControllerRegistry::instance()->put<LoginController>(QStringLiteral("select_account_controller"));
    awaitTask(controller->fetchLoginAccountsTask());

    // Refused: the gateway's words.
    m_gateway->on("POST", "/api/auth/login/finalize/",
                  FakeResponse::json(403, QJsonObject{{"detail", "You are no longer a member."}}));
    // Being refused leaves the user on the page with the loading flag cleared, so another account
    // can be tried.
    awaitTask(controller->onLogin2Task(7, 4));
    QCOMPARE(snackBarMessage(), QStringLiteral("You are no longer a member."));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/select-account"));
    QVERIFY(!controller->loading());

    // No answer at all: the sign-in's failure words, and the page stays usable.
    MessageHub::instance()->resetForTesting();
    // With the gateway gone, the request gets no reply. The hub was reset just before, so the
    // words checked next can't be those of the refusal above; cleanup() may reset the empty
    // pointer again without harm.
    m_gateway.reset();
    awaitTask(controller->onLogin2Task(7, 4));
    QVERIFY2(snackBarMessage().startsWith(Translator::translate("error_occurred_while_trying_to_log_you_in")),
             qPrintable(snackBarMessage()));
    QVERIFY(!controller->loading());
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/select-account"));
  }

  void failedAccountListShowsSnackBar() {
    // The "detail" of this answer isn't shown. Unlike a refused sign-in, a failed account list has
    // its own fixed, translated message.
    m_gateway->on("GET", "/api/auth/login/accounts/", FakeResponse::json(401, QJsonObject{{"detail", "no"}}));
    auto* controller = ControllerRegistry::instance()->put<LoginController>(QStringLiteral("select_account_controller"));
    awaitTask(controller->fetchLoginAccountsTask());
    QVERIFY(!controller->accountsLoaded());
    QCOMPARE(snackBarMessage(), Translator::translate("error_occurred_while_fetching_your_accounts"));
  }

  void languageMenuChangesTextsAndTellsTheGateway() {
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
    m_gateway->on("GET", "/api/auth/update-language/", FakeResponse::json(200, QJsonObject{}));
    auto* topBar = ControllerRegistry::instance()->put<TopBarController>();
    // Taken before the switch. The later check asks only for a higher number, so it doesn't depend
    // on how many redraws a language change causes.
    const int before = topBar->revision();
    // Changes the texts and the stored language, and makes the top bar redraw. The gateway is told
    // as well, with the code in the query of a GET request.
    awaitTask(AppNotifier::switchLanguage(QStringLiteral("fr")));

    QCOMPARE(Translator::translate("logout"), QStringLiteral("Se déconnecter"));
    QCOMPARE(LocalStorage::getLanguage().value_or(QString()), QStringLiteral("fr"));
    QVERIFY(topBar->revision() > before);
    // The count is polled because the call to the gateway may arrive after the awaited switch has
    // ended.
    QTRY_COMPARE(m_gateway->count("GET", "/api/auth/update-language/"), 1);
    QCOMPARE(m_gateway->last().queryValue("lang_code"), QStringLiteral("fr"));
  }

  void topBarShowsTheStoredUser() {
    LoginResponse response;
    response.name = QStringLiteral("Ada");
    response.email = QStringLiteral("ada@norvia.ai");
    response.accountType = QStringLiteral("business");
    // Stored before the top bar's controller is made, so the name and account type are there for
    // it to show.
    LocalStorage::setLoggedInUser(response);
    auto* topBar = ControllerRegistry::instance()->put<TopBarController>();
    QCOMPARE(topBar->userName(), QStringLiteral("Ada"));
    QCOMPARE(topBar->userAccountType(), QStringLiteral("business"));
    QVERIFY(!topBar->fullScreen());
    // The same call goes both ways: the first turns full screen on, the second turns it off again.
    topBar->goFullScreen();
    QVERIFY(topBar->fullScreen());
    topBar->goFullScreen();
    QVERIFY(!topBar->fullScreen());
  }

  void signOutClearsEverything() {
    LoginResponse response;
    response.name = QStringLiteral("Ada");
    response.access = FakeGateway::jwt(3600);
    response.refresh = FakeGateway::jwt(7200);
    response.accountType = QStringLiteral("individual");
    LocalStorage::setLoggedInUser(response);
    // Tokens are stored on their own besides the user record, so sign-out has two places to clear.
    awaitTask(LocalStorage::setTokens(response.access, response.refresh));
    AuthState::setLoggedIn(true);
    NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
    NavigationService::instance()->toNamed(QStringLiteral("/projects"));
    NavigationService::instance()->toNamed(QStringLiteral("/weather"));
    // Three pages deep: the dashboard, then projects and weather pushed on top. Sign-out has to
    // remove them all, not just the top one.
    QCOMPARE(NavigationService::instance()->depth(), 3);

    awaitTask(LayoutController::signOut());

    // Sign-out empties the whole platform store, not only the account's keys, and the secret store
    // with it.
    QVERIFY(LocalStorage::platformStore().allKeys().isEmpty());
    QVERIFY(m_env->secrets()->values().isEmpty());
    QVERIFY(!LocalStorage::getAccessToken());
    QVERIFY(!AuthState::loggedIn());
    QCOMPARE(NavigationService::instance()->depth(), 1);
    QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    // The sign-in page is the only one left, so going back stays there and can't bring up a page
    // of the former account.
    NavigationService::instance()->back();
    QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    // Every later page is guarded again.
    NavigationService::instance()->toNamed(QStringLiteral("/projects"));
    // With the login flag cleared, asking for /projects ends at the sign-in page. The path alone
    // is compared, so a query on that route makes no difference.
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
    // Neither sign-out nor the guarded navigation after it contacts the gateway: the account is
    // cleared on this side alone.
    QCOMPARE(m_gateway->requests().size(), 0);
  }
};

QTEST_MAIN(TestSignIn)
#include "tst_sign_in.moc"
