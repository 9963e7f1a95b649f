// The session against the fake gateway: the sign-in road, token validity and
// its single shared renewal, the other calls of the session service, and what
// each call puts on the wire.

#include "app_constant.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/push_messaging.h"
#include "helpers/services/storage/local_storage.h"
#include "model/user.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QMutex>
#include <QSettings>
#include <QTcpServer>
#include <QTest>

#include <atomic>
#include <coroutine>
#include <set>
#include <vector>

namespace {

// Both paths begin with /api because the base URL ends in it: apiBaseUrl() + "/things/" in
// fetchThings reaches the gateway as "/api/things/". Handlers must be registered under the full
// path.
const QString kLoginPath = QStringLiteral("/api/auth/login/check/");
const QString kRefreshPath = QStringLiteral("/api/auth/token/refresh/");

/// A clean store, English, and the gateway at the fake.
struct Session {
  // Members are destroyed in reverse order, so the gateway goes first and the storage environment
  // is still there while it shuts down.
  TestEnvironment env;
  FakeGateway gateway;
  // The base URL is process-wide state. Tests that point it at a closed port do not put it back,
  // so the next test relies on this constructor to aim it at its own gateway.
  Session() {
    env.initStorage();
    AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  }
  // Waits until the store call has finished, so the tokens are in place when the next line of a
  // test runs. It can be const because it changes only static state.
  void storeTokens(const QString& access, const QString& refresh) const {
    awaitTask(LocalStorage::setTokens(access, refresh));
  }
};

// The ids are derived from the role so that a test can tell options apart: role 2 gives
// business_user_role_id 20 and business_id "b-2", the values accountsAndAccountChoice looks for.
QJsonObject businessOption(int roleId) {
  return {{"business_user_role_id", roleId * 10},
          {"business_id", "b-" + QString::number(roleId)},
          {"business_name", "Duka"},
          {"role_id", roleId},
          {"role_name", "Admin"}};
}

// Builds a complete, well-formed answer. The malformed sign-in tests start from it and spoil one
// key, so a failure there comes from that key alone. The null phone is deliberate: a sign-in has
// to succeed with it.
QJsonObject loginAnswer(const QString& access, const QString& refresh, const QJsonArray& options) {
  return {{"refresh", refresh},          {"access", access},
          {"user_id", 7},                {"email", "amani@example.com"},
          {"name", "Amani"},             {"phone", QJsonValue::Null},
          {"can_login_as_individual", true}, {"business_options", options},
          {"account_type", "individual"}};
}

QVariantMap credentials() { return {{"email", "amani@example.com"}, {"password", "s3cret-pass"}}; }

// Gives an address where nobody listens, so a connection attempt fails instead of getting an HTTP
// status. Listening without a port number lets the system pick a free one. The port must be read
// before close(), since a closed server reports 0.
QString closedPortUrl() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1/api").arg(port);
}

/// A credential store that never answers (a keyring waiting forever for its
/// password): every call stays suspended.
class SilentSecretStore final : public SecretStore {
 public:
  // The co_return is not reached, because nothing resumes the coroutine after Never. It stays so
  // that the coroutine has a defined end with a value, as its return type requires; the two
  // methods below follow the same pattern.
  QCoro::Task<std::optional<QString>> read(QString) override {
    co_await Never{};
    co_return std::nullopt;
  }
  QCoro::Task<bool> write(QString, QString) override {
    co_await Never{};
    co_return true;
  }
  QCoro::Task<bool> remove(QString) override {
    co_await Never{};
    co_return true;
  }

 private:
  // An awaitable without a way back: await_ready returns false, so the coroutine really suspends,
  // and await_suspend drops the handle, so nobody can resume it. The caller gets control back at
  // once with a task that does not finish.
  struct Never {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
};

/// What a page's service does: a valid token, then an authorised GET.
QCoro::Task<int> fetchThings() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::apiBaseUrl() + "/things/"), headers);
  co_return response.status;
}

// Translated when called, so it matches the language chosen at that moment. The prefix is what
// AppException::toString() puts before the message.
QString sessionExpiredText() { return "Exception: " + Translator::translate("session_expired"); }

// Collects every log line, whatever its category or level.
QStringList& capturedLog() {
  static QStringList lines;
  return lines;
}
// Qt calls the handler on whichever thread writes the log line, so both the handler and the test
// that reads the list take this lock.
QMutex& captureMutex() {
  static QMutex mutex;
  return mutex;
}
// The category is kept in front of the text so that the search for secrets covers both. It may be
// null, hence the fallback.
void captureMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
  QMutexLocker lock(&captureMutex());
  capturedLog().append(QString::fromUtf8(context.category ? context.category : "") + QLatin1Char(' ') + message);
}

}  // namespace

// Qt Test runs the private slots one after another, and a slot ending in _data supplies the rows
// for its namesake. Tokens, login flag, base URL and navigation stack are static and shared by the
// whole process, so the tests cannot run side by side, and each one sets up the state it depends
// on.
class TestAuthService : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void signInSucceeds_data();
  void signInSucceeds();
  void signInRefused_data();
  void signInRefused();
  void signInSendsDeviceIdOnlyWhenOneExists();
  void signInWithoutConnectionFails();
  void signInWithMalformedAnswerStoresNothing_data();
  void signInWithMalformedAnswerStoresNothing();
  void signInWithTokensThatCannotBeReadIsRefused_data();
  void signInWithTokensThatCannotBeReadIsRefused();

  void validTokenIsReturnedWithoutRequest();
  void expiredTokenIsRefreshedOnce();
  void refreshAnswerWithoutRefreshKeepsTheOldOne();
  void refusedRefreshEndsTheSession_data();
  void refusedRefreshEndsTheSession();
  void noAccessTokenSendsNothing_data();
  void noAccessTokenSendsNothing();
  void concurrentCallersShareOneRefresh();
  void concurrentCallersShareAFailedRefresh();
  void refreshWithoutAnswerKeepsTheSession();
  void unreadableTokensFailWithoutTouchingTheSession_data();
  void unreadableTokensFailWithoutTouchingTheSession();
  void updateLoginStatus();

  void signOutDuringARenewalKeepsTheUserSignedOut();
  void refusedTokenIsRenewedOnceAndSentAgain();
  void refusedRenewalEndsTheSessionOnThePage();
  void storeThatNeverAnswersDelaysNothing();

  void accountsAndAccountChoice();
  void registerAndResetPassword();
  void changeLanguage();
  void dashboardStats();
  void languageFollowsTheChoice();
  void noSecretReachesTheLog();
};

// Runs after each test row, even a failed one. The token source is static, so one left behind
// would add a device_id to later sign-ins and registrations and break the tests that compare the
// whole request body.
void TestAuthService::cleanup() { PushMessaging::setTokenSource({}); }

// The second column is the expected select_account flag: no business options means there is
// nothing to choose, while two options ask the user to pick an account.
void TestAuthService::signInSucceeds_data() {
  QTest::addColumn<int>("options");
  QTest::addColumn<bool>("selectAccount");
  QTest::newRow("individual") << 0 << false;
  QTest::newRow("with business options") << 2 << true;
}

void TestAuthService::signInSucceeds() {
  QFETCH(int, options);
  QFETCH(bool, selectAccount);
  Session s;
  // The two lifetimes differ, so the tokens differ as well, and storing them the wrong way round
  // would fail the comparisons below.
  const QString access = FakeGateway::jwt(300);
  const QString refresh = FakeGateway::jwt(86400);
  QJsonArray list;
  // Counts from 1, so two options become roles 1 and 2; with 0 the loop does not run and the list
  // stays empty.
  for (int i = 1; i <= options; ++i) list.append(businessOption(i));
  s.gateway.on("POST", kLoginPath, FakeResponse::json(200, loginAnswer(access, refresh, list)));

  const Utils::ResultMap result = awaitTask(AuthService::loginUser(credentials()));

  QVERIFY(result.success);
  // The leading space is part of the expected message, which registerUser does not have but
  // resetPassword does.
  QCOMPARE(result.successMessage, " " + Translator::translate("login_was_successful"));
  QVERIFY(result.error.isEmpty());
  QVERIFY(result.errors.isEmpty());
  QCOMPARE(result.toVariantMap().value("select_account").toBool(), selectAccount);
  QCOMPARE(LocalStorage::getAccessToken(), std::optional(access));
  QCOMPARE(LocalStorage::getRefreshToken(), std::optional(refresh));
  QVERIFY(AuthState::loggedIn());
  const User user = LocalStorage::getLoggedInUser();
  QCOMPARE(user.name, QStringLiteral("Amani"));
  QCOMPARE(user.email, QStringLiteral("amani@example.com"));
  QCOMPARE(user.accountType, QStringLiteral("individual"));

  const RecordedRequest sent = s.gateway.last();
  QCOMPARE(sent.method, QStringLiteral("POST"));
  QCOMPARE(sent.path, kLoginPath);
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  QVERIFY(!sent.hasHeader("Authorization"));
  // Compares the whole object, not single keys, so an extra field fails too. That includes
  // device_id, which must be absent because no token source is set here.
  QCOMPARE(sent.json(), (QJsonObject{{"email", "amani@example.com"},
                                     {"password", "s3cret-pass"},
                                     {"platform", "Windows"},
                                     {"lang_code", "en"}}));
}

void TestAuthService::signInRefused_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QByteArray>("contentType");
  QTest::addColumn<QString>("error");
  QTest::addColumn<QVariantMap>("errors");

  const QByteArray json = "application/json";
  // A list of messages for a field is cut down to its first entry: the "x" after "This field is
  // required." must not show up. Field errors go to the map and leave the general error empty.
  QTest::newRow("400 field errors")
      << 400 << QByteArray(R"({"email":["Enter a valid email address."],"password":["This field is required.","x"]})")
      << json << "" << QVariantMap{{"email", "Enter a valid email address."}, {"password", "This field is required."}};
  QTest::newRow("400 detail") << 400 << QByteArray(R"({"detail":"No active account found"})") << json
                              << "No active account found" << QVariantMap();
  // Once a detail text is found it becomes the general error and the other keys are dropped:
  // "code" must not appear among the field errors.
  QTest::newRow("401") << 401 << QByteArray(R"({"detail":"Invalid credentials","code":"bad"})") << json
                       << "Invalid credentials" << QVariantMap();
  // A body that is not JSON has nothing to show the user, so the fixed general text takes its
  // place and the HTML does not reach the screen.
  QTest::newRow("500 html") << 500 << QByteArray("<html><body>Server Error (500)</body></html>")
                            << QByteArray("text/html") << "Error occured, try again latter" << QVariantMap();
  // Only 200 signs in: a 201 stores nothing, so it cannot count as success.
  QTest::newRow("201") << 201 << QByteArray(R"({"message":"queued"})") << json << ""
                       << QVariantMap{{"message", "queued"}};
  // With no body there is no field to report, so the general text is used. The row above has a
  // body, and its "message" lands in the field map instead.
  QTest::newRow("201 empty") << 201 << QByteArray() << json << "Error occured, try again latter" << QVariantMap();
}

void TestAuthService::signInRefused() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QByteArray, contentType);
  QFETCH(QString, error);
  QFETCH(QVariantMap, errors);
  Session s;
  s.gateway.on("POST", kLoginPath, FakeResponse::text(status, body, contentType));

  const Utils::ResultMap result = awaitTask(AuthService::loginUser(credentials()));

  QVERIFY(!result.success);
  QVERIFY(result.successMessage.isEmpty());
  QCOMPARE(result.error, error);
  QCOMPARE(result.errorsMap(), errors);
  // Compared as a QVariant rather than through toBool(), because a missing key would also read as
  // false. The key has to be there and hold false.
  QCOMPARE(result.toVariantMap().value("select_account"), QVariant(false));
  QVERIFY(!LocalStorage::getAccessToken());
  QVERIFY(!AuthState::loggedIn());
}

void TestAuthService::signInSendsDeviceIdOnlyWhenOneExists() {
  Session s;
  // The answer is a refusal because only the request matters here; both sign-ins below can then
  // run without storing a session.
  s.gateway.on("POST", kLoginPath, FakeResponse::json(400, QJsonObject{{"detail", "no"}}));

  awaitTask(AuthService::loginUser(credentials()));
  QVERIFY(!s.gateway.last().json().contains("device_id"));

  // Set between the two sign-ins to show that the source is asked at the time of the call: the
  // same credentials now carry the device id without any restart.
  PushMessaging::setTokenSource([] { return std::optional<QString>("device-123"); });
  awaitTask(AuthService::loginUser(credentials()));
  QCOMPARE(s.gateway.last().json().value("device_id").toString(), QStringLiteral("device-123"));
}

void TestAuthService::signInWithoutConnectionFails() {
  Session s;
  // Replaces the address set by Session. No HTTP answer means an exception, unlike the refusals
  // above, which come back as a ResultMap with success false.
  AppConstant::setApiBaseUrl(closedPortUrl());
  QVERIFY_THROWS_EXCEPTION(NetworkException, awaitTask(AuthService::loginUser(credentials())));
  QVERIFY(!LocalStorage::getAccessToken());
  QVERIFY(!AuthState::loggedIn());
}

// The tokens in these answers are not readable ones, yet JsonTypeError is expected. The shape of
// the answer must therefore be checked before the tokens are read; with the order turned round
// these rows would end in a returned refusal instead.
void TestAuthService::signInWithMalformedAnswerStoresNothing_data() {
  QTest::addColumn<QJsonObject>("answer");
  QJsonObject noType = loginAnswer("a.b.c", "d.e.f", {});
  noType.remove("account_type");
  // Carries one of the five keys that businessOption writes, so the option itself is incomplete
  // while the answer around it is whole.
  QJsonObject badOption = loginAnswer("a.b.c", "d.e.f", {QJsonObject{{"business_user_role_id", 1}}});
  QJsonObject optionNotObject = loginAnswer("a.b.c", "d.e.f", {QJsonValue(3)});
  // A number sent as text is not converted: "7" is a type error, where 7 would be accepted.
  QJsonObject textUserId = loginAnswer("a.b.c", "d.e.f", {});
  textUserId.insert("user_id", "7");
  QTest::newRow("no account type") << noType;
  QTest::newRow("option missing keys") << badOption;
  QTest::newRow("option not an object") << optionNotObject;
  QTest::newRow("user id as text") << textUserId;
}

void TestAuthService::signInWithMalformedAnswerStoresNothing() {
  QFETCH(QJsonObject, answer);
  Session s;
  s.gateway.on("POST", kLoginPath, FakeResponse::json(200, answer));
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, awaitTask(AuthService::loginUser(credentials())));
  QVERIFY(!LocalStorage::getAccessToken());
  // An empty name shows that no part of the user was saved either. The answer carries "Amani", so
  // saving the user before the check had passed would show here.
  QVERIFY(!LocalStorage::getLoggedInUser().name.size());
  QVERIFY(!AuthState::loggedIn());
}

// Apart from the row without tokens, each row pairs one bad token with a good one, so it proves
// that both tokens are examined. One unreadable token is enough to refuse the whole answer.
void TestAuthService::signInWithTokensThatCannotBeReadIsRefused_data() {
  QTest::addColumn<bool>("accountChoice");
  QTest::addColumn<QString>("access");
  QTest::addColumn<QString>("refresh");
  const QString good = FakeGateway::jwt(300);
  QTest::newRow("access not a token") << false << "opaque-session-id" << good;
  QTest::newRow("refresh not a token") << false << good << "opaque";
  QTest::newRow("no tokens") << false << "" << "";
  // Well formed on the outside but without an expiry. It is refused at sign-in because its
  // validity could not be judged later.
  QTest::newRow("payload without exp") << false << "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.x" << good;
  QTest::newRow("account choice, access not a token") << true << "opaque" << good;
}

void TestAuthService::signInWithTokensThatCannotBeReadIsRefused() {
  QFETCH(bool, accountChoice);
  QFETCH(QString, access);
  QFETCH(QString, refresh);
  Session s;
  Utils::ResultMap result;
  if (accountChoice) {
    // The account choice starts from an existing session. A refused answer must leave that session
    // as it was: the first access token stays and no account type is written.
    const QString first = FakeGateway::jwt(300);
    s.storeTokens(first, FakeGateway::jwt(86400));
    s.gateway.on("POST", "/api/auth/login/finalize/",
                 FakeResponse::json(200, QJsonObject{{"refresh", refresh}, {"access", access},
                                                     {"account_type", "business"}, {"business_id", "b-1"}}));
    result = awaitTask(AuthService::loginUser2(7, 10));
    QCOMPARE(LocalStorage::getAccessToken(), std::optional(first));
    QVERIFY(!LocalStorage::getAccountType());
  } else {
    // A first sign-in has nothing to fall back on, so here the refusal has to leave no trace: no
    // token, no login flag in memory and none in the platform store, from which the next start
    // would read it.
    s.gateway.on("POST", kLoginPath, FakeResponse::json(200, loginAnswer(access, refresh, {})));
    result = awaitTask(AuthService::loginUser(credentials()));
    QCOMPARE(result.toVariantMap().value("select_account"), QVariant(false));
    QVERIFY(!LocalStorage::getAccessToken());
    QVERIFY(!LocalStorage::getRefreshToken());
    QVERIFY(!AuthState::loggedIn());
    QVERIFY(!LocalStorage::platformStore().contains(LocalStorage::loggedInKey));
  }
  QVERIFY(!result.success);
  QCOMPARE(result.error, Translator::translate("session_token_unreadable"));
  QVERIFY(result.error != "session_token_unreadable");  // the text exists in the tables
}

void TestAuthService::validTokenIsReturnedWithoutRequest() {
  Session s;
  // A token with only 5 left is still handed out unchanged, so renewing 5 or more ahead of the
  // expiry would break this test. No refresh handler is registered, and the request count must
  // stay at 0.
  const QString access = FakeGateway::jwt(5);
  s.storeTokens(access, FakeGateway::jwt(86400));

  QCOMPARE(awaitTask(AuthService::getValidAccessToken()), std::optional(access));
  QVERIFY(AuthState::loggedIn());
  QCOMPARE(s.gateway.requests().size(), 0);
}

void TestAuthService::expiredTokenIsRefreshedOnce() {
  Session s;
  // The "n" claim keeps tokens apart. Old and new refresh token have the same lifetime and could
  // otherwise come out identical, which would hide whether the new one was stored.
  const QString oldRefresh = FakeGateway::jwt(86400, {{"n", 1}});
  const QString newAccess = FakeGateway::jwt(300, {{"n", 2}});
  const QString newRefresh = FakeGateway::jwt(86400, {{"n", 3}});
  s.storeTokens(FakeGateway::jwt(-1), oldRefresh);
  s.gateway.on("POST", kRefreshPath, FakeResponse::json(200, QJsonObject{{"access", newAccess}, {"refresh", newRefresh}}));

  QCOMPARE(awaitTask(AuthService::getValidAccessToken()), std::optional(newAccess));
  // The second call has to be served from the token stored by the first, so the count below stays
  // at 1.
  QCOMPARE(awaitTask(AuthService::getValidAccessToken()), std::optional(newAccess));

  QCOMPARE(s.gateway.count("POST", kRefreshPath), 1);
  const RecordedRequest sent = s.gateway.last();
  // The refresh token travels in the body and no Authorization header goes with it, since the
  // access token has already expired.
  QCOMPARE(sent.json(), (QJsonObject{{"refresh", oldRefresh}}));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  QVERIFY(!sent.hasHeader("Authorization"));
  QCOMPARE(LocalStorage::getAccessToken(), std::optional(newAccess));
  QCOMPARE(LocalStorage::getRefreshToken(), std::optional(newRefresh));
  // Looks into the secret store itself, because getRefreshToken() could be right from memory while
  // the stored copy still held the old token.
  QCOMPARE(s.env.secrets()->values().value(LocalStorage::refreshKey), newRefresh);
  QVERIFY(AuthState::loggedIn());
}

void TestAuthService::refreshAnswerWithoutRefreshKeepsTheOldOne() {
  Session s;
  const QString oldRefresh = FakeGateway::jwt(86400);
  const QString newAccess = FakeGateway::jwt(300);
  s.storeTokens(FakeGateway::jwt(-60), oldRefresh);
  // Some gateways issue only a new access token. The missing key must not erase the refresh token,
  // or the next expiry would end the session.
  s.gateway.on("POST", kRefreshPath, FakeResponse::json(200, QJsonObject{{"access", newAccess}}));

  // Calls the renewal directly, without the validity check that getValidAccessToken makes first.
  QCOMPARE(awaitTask(AuthService::refreshAccessToken()), std::optional(newAccess));
  QCOMPARE(LocalStorage::getRefreshToken(), std::optional(oldRefresh));
}

void TestAuthService::refusedRefreshEndsTheSession_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("answer");
  const QByteArray refused = R"({"detail":"Token is invalid"})";
  const QByteArray good = FakeGateway::jwt(300).toLatin1();
  QTest::newRow("401") << 401 << refused;
  QTest::newRow("400") << 400 << refused;
  // An answer with status 500 ends the session just as a 401 does. Only a renewal that gets no
  // answer at all keeps it, as refreshWithoutAnswerKeepsTheSession shows.
  QTest::newRow("500") << 500 << refused;
  // A renewal whose tokens cannot be read is refused as well.
  QTest::newRow("access not a token") << 200 << QByteArray(R"({"access":"not-a-token"})");
  QTest::newRow("access without exp") << 200 << QByteArray(R"({"access":"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.x"})");
  QTest::newRow("access a number") << 200 << QByteArray(R"({"access":5})");
  // The raw strings are cut around the token: the first ends with the opening quote of the value
  // and the last begins with its closing quote. A JWT consists of base64url characters and dots,
  // so it needs no escaping in JSON.
  QTest::newRow("no access") << 200 << QByteArray(R"({"refresh":")" + good + R"("})");
  // Half an answer is not used: the access token is good, but the unreadable refresh token beside
  // it makes the whole renewal count as refused.
  QTest::newRow("refresh not a token") << 200 << QByteArray(R"({"access":")" + good + R"(","refresh":"x"})");
  QTest::newRow("not json") << 200 << QByteArray("<html>ok</html>");
}

void TestAuthService::refusedRefreshEndsTheSession() {
  QFETCH(int, status);
  QFETCH(QByteArray, answer);
  Session s;
  s.storeTokens(FakeGateway::jwt(-1), FakeGateway::jwt(86400));
  // Switched on first, so that the check for a false flag further down proves the refusal turned
  // it off.
  AuthState::setLoggedIn(true);
  s.gateway.on("POST", kRefreshPath, FakeResponse::text(status, answer, "application/json"));

  // A refused renewal is a normal outcome here: the caller gets an empty optional, not an
  // exception, and the stored session is already gone when it returns.
  QCOMPARE(awaitTask(AuthService::getValidAccessToken()), std::nullopt);
  QVERIFY(!LocalStorage::getAccessToken());
  QVERIFY(!LocalStorage::getRefreshToken());
  QVERIFY(s.env.secrets()->values().isEmpty());
  QVERIFY(!AuthState::loggedIn());

  // The next service call fails with the session text and sends nothing.
  s.gateway.clearRequests();
  // Written as try and catch because the text is compared as well as the type. QFAIL records the
  // failure and leaves the function, so a call that does not throw cannot pass unnoticed.
  try {
    (void)awaitTask(Utils::sessionHeaders());
    QFAIL("a lapsed session must fail");
  } catch (const AppException& error) {
    QCOMPARE(error.toString(), sessionExpiredText());
  }
  QCOMPARE(s.gateway.requests().size(), 0);
}

void TestAuthService::noAccessTokenSendsNothing_data() {
  QTest::addColumn<bool>("hasAccess");
  QTest::addColumn<int>("refreshExpiresIn");
  // The refresh token alone is not enough: with no access token stored, the session is ended
  // without trying a renewal, even though this refresh token would still be accepted.
  QTest::newRow("no access, valid refresh") << false << 86400;
  QTest::newRow("expired access, expired refresh") << true << -1;
}

void TestAuthService::noAccessTokenSendsNothing() {
  QFETCH(bool, hasAccess);
  QFETCH(int, refreshExpiresIn);
  Session s;
  // setTokens takes both tokens together, so the case without an access token is made by storing
  // the pair and then clearing one.
  s.storeTokens(FakeGateway::jwt(-1), FakeGateway::jwt(refreshExpiresIn));
  if (!hasAccess) LocalStorage::clearAccessToken();
  AuthState::setLoggedIn(true);

  QCOMPARE(awaitTask(AuthService::getValidAccessToken()), std::nullopt);
  QCOMPARE(s.gateway.requests().size(), 0);
  QVERIFY(!LocalStorage::getRefreshToken());
  QVERIFY(!LocalStorage::getAccessToken());
  QVERIFY(!AuthState::loggedIn());
}

// Five loads at once with an expired token, against a gateway that accepts
// each refresh token only once.
void TestAuthService::concurrentCallersShareOneRefresh() {
  Session s;
  const QString firstRefresh = FakeGateway::jwt(86400, {{"n", 0}});
  s.storeTokens(FakeGateway::jwt(-1), firstRefresh);
  // The handler captures these pointers by value, so the state lives as long as any copy of the
  // handler does, and the copies all work on the same set and counter.
  auto used = std::make_shared<std::set<QString>>();
  auto mutex = std::make_shared<std::mutex>();
  auto issued = std::make_shared<std::atomic<int>>(0);
  auto gate = std::make_shared<FakeGate>();
  s.gateway.on("POST", kRefreshPath, [used, mutex, issued, gate](const RecordedRequest& request) {
    std::lock_guard lock(*mutex);
    const QString presented = request.json().value("refresh").toString();
    // insert reports false in .second when the token was presented before. A second renewal with
    // the same refresh token would then get 401 and end the session, so a lost sharing shows up as
    // signed-out callers and not just as a higher count.
    if (!used->insert(presented).second) {
      return FakeResponse::json(401, QJsonObject{{"detail", "Token is blacklisted"}});
    }
    // Counts from 1, so the issued tokens carry n = 1 and upwards and differ from the first
    // refresh token, which has n = 0.
    const int n = ++*issued;
    return FakeResponse::json(200, QJsonObject{{"access", FakeGateway::jwt(300, {{"n", n}})},
                                               {"refresh", FakeGateway::jwt(86400, {{"n", n}})}})
        .heldBy(gate);
  });

  // Starts all five calls before awaiting the first. QCoro tasks begin running when they are
  // created, so the calls overlap; awaiting inside the first loop would run them one by one and
  // prove nothing about sharing.
  const auto fiveAtOnce = []() -> QCoro::Task<QList<std::optional<QString>>> {
    std::vector<QCoro::Task<std::optional<QString>>> running;
    for (int i = 0; i < 5; ++i) running.push_back(AuthService::getValidAccessToken());
    QList<std::optional<QString>> tokens;
    for (auto& task : running) tokens.append(co_await std::move(task));
    co_return tokens;
  };
  // Runs up to its first suspension, by which time all five calls have been started. The gate
  // holds back the answer, so none of them can finish before the others have joined.
  auto running = fiveAtOnce();
  QTRY_COMPARE(gate->waiting(), 1);  // every caller is waiting by now
  gate->open();
  const QList<std::optional<QString>> tokens = awaitTask(std::move(running));

  QCOMPARE(s.gateway.count("POST", kRefreshPath), 1);
  QCOMPARE(tokens.size(), 5);
  for (const auto& token : tokens) {
    QVERIFY(token);
    // Compared with the stored token, so callers must not just get some token but the one that
    // later requests will use.
    QCOMPARE(*token, *LocalStorage::getAccessToken());
  }
  QVERIFY(AuthState::loggedIn());
  QVERIFY(LocalStorage::getRefreshToken() != firstRefresh);
}

void TestAuthService::concurrentCallersShareAFailedRefresh() {
  Session s;
  s.storeTokens(FakeGateway::jwt(-1), FakeGateway::jwt(86400));
  auto gate = std::make_shared<FakeGate>();
  // The same gate as above, but with a refusal behind it: the waiting callers must share the
  // failure too, and none may start a renewal of its own afterwards.
  s.gateway.on("POST", kRefreshPath, FakeResponse::json(401, QJsonObject{{"detail", "no"}}).heldBy(gate));

  const auto threeAtOnce = []() -> QCoro::Task<int> {
    std::vector<QCoro::Task<std::optional<QString>>> running;
    for (int i = 0; i < 3; ++i) running.push_back(AuthService::getValidAccessToken());
    int none = 0;
    // Adds 1 for each caller that got no token, so the expected result is 3 for three callers.
    for (auto& task : running) none += (co_await std::move(task)).has_value() ? 0 : 1;
    co_return none;
  };
  auto running = threeAtOnce();
  QTRY_COMPARE(gate->waiting(), 1);
  gate->open();
  QCOMPARE(awaitTask(std::move(running)), 3);
  QCOMPARE(s.gateway.count("POST", kRefreshPath), 1);
  QVERIFY(!AuthState::loggedIn());
}

void TestAuthService::refreshWithoutAnswerKeepsTheSession() {
  Session s;
  const QString access = FakeGateway::jwt(-1);
  const QString refresh = FakeGateway::jwt(86400);
  s.storeTokens(access, refresh);
  AuthState::setLoggedIn(true);
  AppConstant::setApiBaseUrl(closedPortUrl());

  // Both calls are started before the first co_await, so they wait on the same failing renewal.
  // The exception must reach each of them, not only the one that began it.
  const auto twoAtOnce = []() -> QCoro::Task<int> {
    auto first = AuthService::getValidAccessToken();
    auto second = AuthService::getValidAccessToken();
    int failures = 0;
    // One try block per task: with a shared block the first exception would skip the second
    // co_await and the count would stop at 1.
    try {
      co_await std::move(first);
    } catch (const NetworkException&) {
      ++failures;
    }
    try {
      co_await std::move(second);
    } catch (const NetworkException&) {
      ++failures;
    }
    co_return failures;
  };
  QCOMPARE(awaitTask(twoAtOnce()), 2);
  // Without an answer nothing is known about the tokens, so both stay as they were and the user
  // remains signed in. A later call can try the renewal again.
  QCOMPARE(LocalStorage::getAccessToken(), std::optional(access));
  QCOMPARE(LocalStorage::getRefreshToken(), std::optional(refresh));
  QVERIFY(AuthState::loggedIn());
}

void TestAuthService::unreadableTokensFailWithoutTouchingTheSession_data() {
  QTest::addColumn<QString>("access");
  QTest::addColumn<QString>("refresh");
  const QString expired = FakeGateway::jwt(-1);
  const QString valid = FakeGateway::jwt(86400);
  QTest::newRow("not a token") << "garbage" << valid;
  QTest::newRow("payload not json") << "a.bm90IGpzb24.c" << valid;
  QTest::newRow("no exp claim") << "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.x" << valid;
  // The access token has to be expired here, because the refresh token comes into play only when a
  // renewal is due. The rows above have a good refresh token and fail on the access token.
  QTest::newRow("unreadable refresh") << expired << "garbage";
}

void TestAuthService::unreadableTokensFailWithoutTouchingTheSession() {
  QFETCH(QString, access);
  QFETCH(QString, refresh);
  Session s;
  s.storeTokens(access, refresh);
  AuthState::setLoggedIn(true);

  // An unreadable token is reported as an exception, whereas a refused renewal gives an empty
  // optional and clears the session. Here tokens and flag must stay untouched.
  QVERIFY_THROWS_EXCEPTION(InvalidTokenException, awaitTask(AuthService::getValidAccessToken()));
  QCOMPARE(LocalStorage::getAccessToken(), std::optional(access));
  QCOMPARE(LocalStorage::getRefreshToken(), std::optional(refresh));
  QVERIFY(AuthState::loggedIn());
}

void TestAuthService::updateLoginStatus() {
  Session s;
  // Starts from true with no tokens stored, so the call has to turn the flag off by itself.
  AuthState::setLoggedIn(true);
  AuthService::updateLoginStatus();
  QVERIFY(!AuthState::loggedIn());

  s.storeTokens(FakeGateway::jwt(60), FakeGateway::jwt(86400));
  AuthService::updateLoginStatus();
  QVERIFY(AuthState::loggedIn());

  // Only the access token counts for the flag: the refresh token is still valid, yet the status
  // becomes signed out.
  s.storeTokens(FakeGateway::jwt(-1), FakeGateway::jwt(86400));
  AuthService::updateLoginStatus();
  QVERIFY(!AuthState::loggedIn());
  // The status is judged from the stored token alone, without asking the gateway. The expired
  // token stays in place as well, so a later call can still renew it.
  QCOMPARE(s.gateway.requests().size(), 0);
  QVERIFY(LocalStorage::getAccessToken());
}

// The user signs out while the renewal of an expired token is on its way; its
// late answer must not bring the session back, and the call that waited for
// it must send nothing.
void TestAuthService::signOutDuringARenewalKeepsTheUserSignedOut() {
  Session s;
  s.storeTokens(FakeGateway::jwt(-1), FakeGateway::jwt(86400));
  // Writes the stored login flag directly, as an earlier sign-in would have left it, so that the
  // check for an empty platform store below has something to prove.
  TestEnvironment::writeRaw(LocalStorage::loggedInKey, true);
  AuthState::setLoggedIn(true);
  NavigationService::instance()->offAllNamed("/projects");
  auto gate = std::make_shared<FakeGate>();
  s.gateway.on("POST", kRefreshPath,
               FakeResponse::json(200, QJsonObject{{"access", FakeGateway::jwt(300)}, {"refresh", FakeGateway::jwt(86400)}})
                   .heldBy(gate));
  // The GET would be answered with 200 if it were sent, so a request that slipped through after
  // sign-out would succeed and be caught by the count.
  s.gateway.on("GET", "/api/things/", FakeResponse::json(200, QJsonArray{}));

  // The order matters: the page call starts the renewal, the gate shows that the request has
  // reached the gateway, the user signs out, and only then is the good answer let go. Opening the
  // gate earlier would test an ordinary renewal.
  auto page = fetchThings();
  QTRY_COMPARE(gate->waiting(), 1);
  AuthService::signOut();
  gate->open();

  try {
    (void)awaitTask(std::move(page));
    QFAIL("the call of an ended session must fail");
  } catch (const AppException& error) {
    QCOMPARE(error.toString(), sessionExpiredText());
  }
  // Writes to the secret store may still be under way after the sign-out, so they are waited for
  // before the store is checked. Otherwise a late write of the renewed tokens could land after the
  // check.
  awaitTask(LocalStorage::secretWritesDone());
  QVERIFY(s.env.secrets()->values().isEmpty());
  QVERIFY(!LocalStorage::getAccessToken());
  QVERIFY(!LocalStorage::getRefreshToken());
  QVERIFY(!AuthState::loggedIn());
  QVERIFY(LocalStorage::platformStore().allKeys().isEmpty());  // the next start is signed out
  // The route is the bare sign-in page. A user who signs out is not led back, unlike the one whose
  // renewal is refused, who gets a "next" parameter.
  QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
  QCOMPARE(NavigationService::instance()->depth(), 1);
  QCOMPARE(s.gateway.count("GET", "/api/things/"), 0);

  // Nothing goes out afterwards either.
  QCOMPARE(awaitTask(AuthService::getValidAccessToken()), std::nullopt);
  // The single request is the renewal sent before the sign-out; the recorded requests are not
  // cleared in this test, so any later one would make it 2.
  QCOMPARE(s.gateway.requests().size(), 1);
}

// The gateway refuses a token the client still thinks valid (its keys
// changed): one renewal, shared by the calls refused together, and each call
// goes again with the new token.
void TestAuthService::refusedTokenIsRenewedOnceAndSentAgain() {
  Session s;
  // Still has lifetime left, so the client sees no reason to renew it and the 401 from the gateway
  // is what sets the renewal off.
  const QString old = FakeGateway::jwt(300, {{"n", 1}});
  const QString renewed = FakeGateway::jwt(300, {{"n", 2}});
  s.storeTokens(old, FakeGateway::jwt(86400));
  // Judges each request by its token: anything but the renewed one is refused, so a repeated
  // request succeeds only if it was built with the new header.
  s.gateway.on("GET", "/api/things/", [renewed](const RecordedRequest& request) {
    if (request.bearerToken() != renewed) return FakeResponse::json(401, QJsonObject{{"detail", "Invalid token"}});
    return FakeResponse::json(200, QJsonArray{});
  });
  s.gateway.on("POST", kRefreshPath,
               FakeResponse::json(200, QJsonObject{{"access", renewed}, {"refresh", FakeGateway::jwt(86400, {{"n", 3}})}}));

  const auto twoAtOnce = []() -> QCoro::Task<QList<int>> {
    auto first = fetchThings();
    auto second = fetchThings();
    QList<int> statuses;
    statuses.append(co_await std::move(first));
    statuses.append(co_await std::move(second));
    co_return statuses;
  };
  QCOMPARE(awaitTask(twoAtOnce()), (QList<int>{200, 200}));
  QCOMPARE(s.gateway.count("POST", kRefreshPath), 1);
  const QList<RecordedRequest> sent = s.gateway.requestsTo("GET", "/api/things/");
  // Two calls go out with the old token and are refused, then each goes again with the renewed
  // one: 2 + 2 = 4 requests around a single renewal.
  QCOMPARE(sent.size(), 4);
  QCOMPARE(sent.last().bearerToken(), renewed);
  QCOMPARE(LocalStorage::getAccessToken(), std::optional(renewed));

  // A gateway that refuses the renewed token too gets one more try, no more.
  s.gateway.on("GET", "/api/things/", FakeResponse::json(401, QJsonObject{{"detail", "Invalid token"}}));
  // Starts the counts afresh, so the 2 and 1 below belong to this call alone: the first GET, one
  // renewal, the second GET. The second 401 is then handed to the caller as a status, not as an
  // exception.
  s.gateway.clearRequests();
  QCOMPARE(awaitTask(fetchThings()), 401);
  QCOMPARE(s.gateway.count("GET", "/api/things/"), 2);
  QCOMPARE(s.gateway.count("POST", kRefreshPath), 1);
}

void TestAuthService::refusedRenewalEndsTheSessionOnThePage() {
  Session s;
  s.storeTokens(FakeGateway::jwt(300), FakeGateway::jwt(86400));
  TestEnvironment::writeRaw(LocalStorage::loggedInKey, true);
  AuthState::setLoggedIn(true);
  // Two pages are put on the stack so that the checks can tell them apart: the depth must drop
  // from 2 to 1, and "next" must name the top page, /dashboard, not the one beneath it.
  NavigationService::instance()->offAllNamed("/projects?s=7");
  NavigationService::instance()->toNamed("/dashboard");
  s.gateway.on("GET", "/api/things/", FakeResponse::json(401, QJsonObject{{"detail", "Invalid token"}}));
  s.gateway.on("POST", kRefreshPath, FakeResponse::json(401, QJsonObject{{"detail", "Token is invalid or expired"}}));

  try {
    (void)awaitTask(fetchThings());
    QFAIL("a refused session must fail the call");
  } catch (const AppException& error) {
    QCOMPARE(error.toString(), sessionExpiredText());
  }
  QCOMPARE(s.gateway.count("POST", kRefreshPath), 1);
  // The GET is not repeated, because the refused renewal left no new token to send it with.
  QCOMPARE(s.gateway.count("GET", "/api/things/"), 1);
  // Signed out as the menu's sign-out does, on the sign-in page that leads back.
  QVERIFY(!AuthState::loggedIn());
  QVERIFY(LocalStorage::platformStore().allKeys().isEmpty());
  QVERIFY(!LocalStorage::getAccessToken());
  QVERIFY(s.env.secrets()->values().isEmpty());
  QCOMPARE(NavigationService::instance()->depth(), 1);
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  QCOMPARE(NavigationService::instance()->parameter("next"), QStringLiteral("/dashboard"));

  // From a page with a query, the query comes back too.
  s.storeTokens(FakeGateway::jwt(300), FakeGateway::jwt(86400));
  // The first half ended the session, so tokens, flag and page are set up again. The handlers that
  // refuse both requests are still in place.
  AuthState::setLoggedIn(true);
  NavigationService::instance()->offAllNamed("/projects?s=7&q=a b");
  QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(fetchThings()));
  // The query contains "?", "&", "=" and a space. If the route were put into the sign-in address
  // unescaped, "q" would be split off as a parameter of its own and "next" would end at "s=7".
  QCOMPARE(NavigationService::instance()->parameter("next"), QStringLiteral("/projects?s=7&q=a b"));
}

// A credential store that never answers holds up no request: sign-in, calls,
// a renewal and sign-out all go on with the tokens in memory.
void TestAuthService::storeThatNeverAnswersDelaysNothing() {
  // Does not use Session, because its constructor initialises the storage at once. The silent
  // store has to be installed before initStorage().
  TestEnvironment env;
  LocalStorage::setSecretStore(std::make_unique<SilentSecretStore>());
  env.initStorage();
  FakeGateway gateway;
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  const QString access = FakeGateway::jwt(300);
  gateway.on("POST", kLoginPath, FakeResponse::json(200, loginAnswer(access, FakeGateway::jwt(86400), {})));
  gateway.on("GET", "/api/things/", FakeResponse::json(200, QJsonArray{}));
  const QString renewed = FakeGateway::jwt(300, {{"n", 2}});
  // The answer has no refresh token, so the renewal keeps the one already held in memory.
  gateway.on("POST", kRefreshPath, FakeResponse::json(200, QJsonObject{{"access", renewed}}));

  QVERIFY(awaitTask(AuthService::loginUser(credentials()), 3000).success);
  QCOMPARE(awaitTask(AuthService::getValidAccessToken(), 3000), std::optional(access));
  QCOMPARE(awaitTask(fetchThings(), 3000), 200);

  // This call has to return as well, although the store's write stays suspended. The expired
  // access token then makes the next fetchThings go through a renewal.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-1), FakeGateway::jwt(86400)), 3000);
  QCOMPARE(awaitTask(fetchThings(), 3000), 200);
  // The GET is the last request after the renewal, so its bearer token shows that the new token
  // was used without waiting for the store to save it.
  QCOMPARE(gateway.last().bearerToken(), renewed);

  AuthService::signOut();
  QVERIFY(!AuthState::loggedIn());
  QCOMPARE(awaitTask(AuthService::getValidAccessToken(), 3000), std::nullopt);
}

void TestAuthService::accountsAndAccountChoice() {
  Session s;
  const QString access = FakeGateway::jwt(300);
  s.storeTokens(access, FakeGateway::jwt(86400));
  // The accounts come in the same shape as a sign-in answer. The tokens in it must not be taken
  // over, which the comparison with the stored access token below makes sure of.
  s.gateway.on("GET", "/api/auth/login/accounts/",
               FakeResponse::json(200, loginAnswer("", "", {businessOption(1), businessOption(2)})));

  const std::optional<LoginResponse> accounts = awaitTask(AuthService::fetchLoginAccounts());
  QVERIFY(accounts);
  QCOMPARE(accounts->businessOptions.size(), 2);
  QCOMPARE(accounts->businessOptions.at(1).businessId, QStringLiteral("b-2"));
  QCOMPARE(accounts->businessOptions.at(1).businessUserRoleId, 20);
  QCOMPARE(s.gateway.last().bearerToken(), access);
  QCOMPARE(s.gateway.last().header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(LocalStorage::getAccessToken(), std::optional(access));

  // Registering a path again replaces its earlier answer. A refused list comes back as an empty
  // optional, not as an exception.
  s.gateway.on("GET", "/api/auth/login/accounts/", FakeResponse::json(403, QJsonObject{{"detail", "no"}}));
  QCOMPARE(awaitTask(AuthService::fetchLoginAccounts()).has_value(), false);

  // The extra claim makes these tokens differ from the first pair, so the test can see that
  // choosing an account replaces both.
  const QString businessAccess = FakeGateway::jwt(300, {{"business", true}});
  const QString businessRefresh = FakeGateway::jwt(86400, {{"business", true}});
  s.gateway.on("POST", "/api/auth/login/finalize/",
               FakeResponse::json(200, QJsonObject{{"refresh", businessRefresh},
                                                   {"access", businessAccess},
                                                   {"account_type", "business"},
                                                   {"business_id", "b-2"},
                                                   {"permissions", QJsonArray{"projects.view", "users.view"}}}));
  // The second argument is the business_user_role_id, not the role: option 2 carries 2 * 10 = 20.
  const Utils::ResultMap chosen = awaitTask(AuthService::loginUser2(7, 20));
  QVERIFY(chosen.success);
  QCOMPARE(chosen.successMessage, " " + Translator::translate("login_was_successful"));
  QCOMPARE(s.gateway.last().json(), (QJsonObject{{"user_id", 7}, {"business_user_role_id", 20}}));
  // The choice is still authorised with the token from the first sign-in; the business token
  // replaces it only after the answer has been accepted.
  QCOMPARE(s.gateway.last().bearerToken(), access);
  QCOMPARE(LocalStorage::getAccessToken(), std::optional(businessAccess));
  QCOMPARE(LocalStorage::getRefreshToken(), std::optional(businessRefresh));
  QCOMPARE(LocalStorage::getAccountType(), std::optional(QStringLiteral("business")));
  QCOMPARE(LocalStorage::getPermissions(), std::optional(QStringList{"projects.view", "users.view"}));
  QCOMPARE(LocalStorage::getLoggedInUser().businessId, QStringLiteral("b-2"));
  QVERIFY(AuthState::loggedIn());

  s.gateway.on("POST", "/api/auth/login/finalize/",
               FakeResponse::json(400, QJsonObject{{"business_user_role_id", QJsonArray{"Invalid role."}}}));
  const Utils::ResultMap refused = awaitTask(AuthService::loginUser2(7, 99));
  QVERIFY(!refused.success);
  QCOMPARE(refused.fieldError("business_user_role_id"), QStringLiteral("Invalid role."));
}

void TestAuthService::registerAndResetPassword() {
  Session s;
  // Registration counts 201 as success, whereas signInRefused expects the same status to fail a
  // sign-in.
  s.gateway.on("POST", "/api/auth/register/", FakeResponse::json(201, QJsonObject{{"id", 9}}));
  const QVariantMap form{{"name", "Amani"}, {"email", "amani@example.com"}, {"password", "pw-123456"}};

  const Utils::ResultMap registered = awaitTask(AuthService::registerUser(form));
  QVERIFY(registered.success);
  QCOMPARE(registered.successMessage, Translator::translate("user_registered_successfully"));
  // The expected body is the form itself plus the two added fields, so a dropped or renamed form
  // field fails the comparison too.
  QJsonObject expected = QJsonObject::fromVariantMap(form);
  expected.insert("platform", "Windows");
  expected.insert("lang_code", "en");
  QCOMPARE(s.gateway.last().json(), expected);
  QVERIFY(!s.gateway.last().hasHeader("Authorization"));

  s.gateway.on("POST", "/api/auth/register/",
               FakeResponse::json(400, QJsonObject{{"email", QJsonArray{"user with this email already exists."}}}));
  const Utils::ResultMap taken = awaitTask(AuthService::registerUser(form));
  QVERIFY(!taken.success);
  QCOMPARE(taken.fieldError("email"), QStringLiteral("user with this email already exists."));

  const QString sentText = " " + Translator::translate("check_your_email_after_resetting_come_back_to_app_to_login");
  // This answer has no "message", so the app's own translated text is shown. The next answer has
  // one, and then the gateway's text is passed on unchanged.
  s.gateway.on("POST", "/api/auth/password_reset/", FakeResponse::json(200, QJsonObject{{"status", "OK"}}));
  const Utils::ResultMap reset = awaitTask(AuthService::resetPassword({{"email", "amani@example.com"}}));
  QVERIFY(reset.success);
  QCOMPARE(reset.successMessage, sentText);
  // The password reset sends nothing but the email: no platform and no lang_code are added, and
  // the language goes in the header alone.
  QCOMPARE(s.gateway.last().json(), (QJsonObject{{"email", "amani@example.com"}}));
  QCOMPARE(s.gateway.last().header("Accept-Language"), QStringLiteral("en"));

  s.gateway.on("POST", "/api/auth/password_reset/", FakeResponse::json(200, QJsonObject{{"message", "Mail sent"}}));
  QCOMPARE(awaitTask(AuthService::resetPassword({{"email", "amani@example.com"}})).successMessage,
           QStringLiteral("Mail sent"));

  s.gateway.on("POST", "/api/auth/password_reset/",
               FakeResponse::json(400, QJsonObject{{"email", QJsonArray{"No user with this email."}}}));
  const Utils::ResultMap unknown = awaitTask(AuthService::resetPassword({{"email", "x@example.com"}}));
  QVERIFY(!unknown.success);
  QCOMPARE(unknown.fieldError("email"), QStringLiteral("No user with this email."));
}

void TestAuthService::changeLanguage() {
  Session s;
  s.gateway.on("GET", "/api/auth/update-language/", FakeResponse::json(200, QJsonObject{}));

  // With no session stored, the call returns quietly and sends nothing, as there is no account to
  // update.
  awaitTask(AuthService::changeLanguage("sw"));
  QCOMPARE(s.gateway.requests().size(), 0);

  const QString access = FakeGateway::jwt(300);
  s.storeTokens(access, FakeGateway::jwt(86400));
  // Changes the language the app itself uses, which is where the Accept-Language header comes
  // from. The argument of changeLanguage ends up in the lang_code query.
  TestEnvironment::useLanguage("sw");
  awaitTask(AuthService::changeLanguage("sw"));
  QCOMPARE(s.gateway.count("GET", "/api/auth/update-language/"), 1);
  const RecordedRequest sent = s.gateway.last();
  QCOMPARE(sent.queryValue("lang_code"), QStringLiteral("sw"));
  QCOMPARE(sent.bearerToken(), access);
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("sw"));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));

  // Refusals, broken tokens and a missing gateway are all swallowed.
  s.gateway.on("GET", "/api/auth/update-language/", FakeResponse::text(500, "<html/>", "text/html"));
  // No checks follow these calls on purpose: awaitTask passes an exception on, so the test fails
  // by itself if one escapes.
  awaitTask(AuthService::changeLanguage("fr"));
  AppConstant::setApiBaseUrl(closedPortUrl());
  awaitTask(AuthService::changeLanguage("fr"));
  s.storeTokens("garbage", "garbage");
  awaitTask(AuthService::changeLanguage("fr"));
}

void TestAuthService::dashboardStats() {
  Session s;
  const QString access = FakeGateway::jwt(300);
  s.storeTokens(access, FakeGateway::jwt(86400));
  // The subscribe link and the credits are left out to show that they are optional: they read as
  // an empty text and 0. The spaces around the donate URL must survive unchanged.
  const QJsonObject stats{{"projects", 1234567}, {"image_categories", 4}, {"task_applications", 3}, {"images", 1234567},
                          {"models", 2}, {"predictions", 10}, {"donate_url", " https://pay.example.com/x "},
                          {"total_credits", 50}};
  s.gateway.on("POST", "/api/auth/stats/", FakeResponse::json(200, stats));

  const DashboardStatModel model = awaitTask(AuthService::dashboardStats());
  QCOMPARE(model.projects, 1234567);
  QCOMPARE(model.taskApplications, 3);
  QCOMPARE(model.donateUrl, QStringLiteral(" https://pay.example.com/x "));
  QCOMPARE(model.subscribeLink, QString());
  QCOMPARE(model.credits, 0);
  QCOMPARE(model.totalCredits, 50);
  const RecordedRequest sent = s.gateway.last();
  QCOMPARE(sent.method, QStringLiteral("POST"));
  QCOMPARE(sent.queryValue("lang_code"), QStringLiteral("en"));
  // A POST without a body; the language travels in the query instead.
  QVERIFY(sent.body.isEmpty());
  QCOMPARE(sent.bearerToken(), access);
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));

  QJsonObject fractional = stats;
  // A count has to be a whole number: 3.5 is neither rounded nor cut to 3 but fails the reading.
  fractional.insert("models", 3.5);
  s.gateway.on("POST", "/api/auth/stats/", FakeResponse::json(200, fractional));
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, awaitTask(AuthService::dashboardStats()));
  QJsonObject missing = stats;
  // Unlike the credits, this count is required, so its absence is a failure and does not become 0.
  missing.remove("predictions");
  s.gateway.on("POST", "/api/auth/stats/", FakeResponse::json(200, missing));
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, awaitTask(AuthService::dashboardStats()));

  s.gateway.on("POST", "/api/auth/stats/", FakeResponse::json(403, QJsonObject{{"detail", "no"}}));
  try {
    (void)awaitTask(AuthService::dashboardStats());
    QFAIL("a refusal must fail");
  } catch (const AppException& error) {
    // message() holds only the translated text, while toString() adds the prefix in front and the
    // words for the status behind it.
    QCOMPARE(error.message(), Translator::translate("failed_to_fetch_stats"));
    QCOMPARE(error.toString(), "Exception: " + Translator::translate("failed_to_fetch_stats") + ": " + Utils::statusWords(403));
  }

  // Without a session the request still goes, and its refusal is the failure.
  awaitTask(LocalStorage::clearTokens());
  s.gateway.clearRequests();
  QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(AuthService::dashboardStats()));
  // Shows that the failure came from the gateway's 403, which is still registered. fetchThings
  // differs here: without a session it throws before anything is sent.
  QCOMPARE(s.gateway.count("POST", "/api/auth/stats/"), 1);
  QVERIFY(!s.gateway.last().hasHeader("Authorization"));
}

void TestAuthService::languageFollowsTheChoice() {
  Session s;
  // Both answers are refusals, since only the language in the request matters and no session is
  // needed.
  s.gateway.on("POST", kLoginPath, FakeResponse::json(400, QJsonObject{{"detail", "no"}}));
  s.gateway.on("POST", "/api/auth/register/", FakeResponse::json(400, QJsonObject{{"detail", "no"}}));
  TestEnvironment::useLanguage("es");

  awaitTask(AuthService::loginUser(credentials()));
  QCOMPARE(s.gateway.last().header("Accept-Language"), QStringLiteral("es"));
  QCOMPARE(s.gateway.last().json().value("lang_code").toString(), QStringLiteral("es"));

  // Switched between two calls in the same run, so a language remembered from the first request
  // would show up in the second.
  TestEnvironment::useLanguage("fr");
  awaitTask(AuthService::registerUser({{"email", "a@b.c"}}));
  QCOMPARE(s.gateway.last().header("Accept-Language"), QStringLiteral("fr"));
  QCOMPARE(s.gateway.last().json().value("lang_code").toString(), QStringLiteral("fr"));
}

void TestAuthService::noSecretReachesTheLog() {
  Session s;
  // Already expired when it is issued, so the next getValidAccessToken has to renew it. That way a
  // renewal with its tokens is part of the captured log as well.
  const QString access = FakeGateway::jwt(-1);
  const QString refresh = FakeGateway::jwt(86400);
  const QString newAccess = FakeGateway::jwt(300, {{"n", 2}});
  s.gateway.on("POST", kLoginPath, FakeResponse::json(200, loginAnswer(access, refresh, {})));
  s.gateway.on("POST", kRefreshPath, FakeResponse::json(200, QJsonObject{{"access", newAccess}}));
  s.gateway.on("POST", "/api/auth/stats/", FakeResponse::json(500, QJsonObject{}));

  {
    // The block releases the lock before the calls below. The handler takes the same lock for each
    // line, so holding it while they log would bring the test to a halt.
    QMutexLocker lock(&captureMutex());
    capturedLog().clear();
  }
  // Turns on debug output for all categories, so that lines normally held back are searched too.
  QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
  const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
  awaitTask(AuthService::loginUser(credentials()));
  awaitTask(AuthService::getValidAccessToken());
  // The failure is expected and its text does not matter. The call is made for what a refused
  // request writes to the log.
  try {
    (void)awaitTask(AuthService::dashboardStats());
  } catch (const AppException&) {
  }
  // The second sign-in fails without a connection, so the log lines for a network error are
  // captured with the password in play.
  AppConstant::setApiBaseUrl(closedPortUrl());
  try {
    (void)awaitTask(AuthService::loginUser(credentials()));
  } catch (const AppException&) {
  }
  // The old handler is put back before the first check, because a failing QVERIFY leaves the
  // function at once and would otherwise leave the capture running for later tests.
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules(QString());

  QMutexLocker lock(&captureMutex());
  const QString log = capturedLog().join(QLatin1Char('\n'));
  // Guards the search below: an empty log would contain no secret either and would pass without
  // proving anything.
  QVERIFY2(log.contains("/api/auth/login/check/"), qPrintable(log));  // requests are logged
  for (const QString& secret : {QStringLiteral("s3cret-pass"), access, refresh, newAccess}) {
    QVERIFY2(!log.contains(secret), qPrintable(log));
  }
}

// Generates main() with the application object and event loop the tests need. The moc file is
// included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAuthService)
#include "tst_auth_service.moc"
