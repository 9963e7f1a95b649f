// The development gateway answers the application's own session calls: both
// sample accounts sign in, tokens renew, and refusals read as the gateway's.

#include "app_constant.h"
#include "dev_gateway.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/image_category_service.h"
#include "helpers/services/image_service.h"
#include "helpers/services/project_service.h"
#include "helpers/utils/permission_utils.h"
#include "route/auth_middleware.h"
#include "helpers/services/storage/local_storage.h"
#include "model/user.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QDateTime>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// Member order matters: the gateway is built on the server, so it must come after it, and it is
// destroyed before it. Storage is set up first and the base URL last, once the routes are in
// place; from then on the services under test talk to this server. The base URL is
// application-wide, so a test should have only one of these at a time.
struct Running {
  TestEnvironment env;
  FakeGateway server;
  DevGateway gateway{server, 300};
  Running() {
    env.initStorage();
    startDevGateway(gateway);
    AppConstant::setApiBaseUrl(server.apiBaseUrl());
  }
};

// The individual account, which signs in without having to choose a business.
QVariantMap demo() { return {{"email", "demo@norvia.ai"}, {"password", "demo1234"}}; }

// Signs in as the owner and takes the first business account (the administrator's).
void chooseOwnersShop() {
  // A failing QVERIFY returns from this helper only, not from the test that called it. Callers
  // must therefore check QTest::currentTestFailed() before they go on. Choosing takes three calls:
  // sign in, fetch the accounts, then sign in again with the chosen role.
  QVERIFY(awaitTask(AuthService::loginUser({{"email", "owner@norvia.ai"}, {"password", "demo1234"}})).success);
  const std::optional<LoginResponse> accounts = awaitTask(AuthService::fetchLoginAccounts());
  QVERIFY(accounts && !accounts->businessOptions.isEmpty());
  QVERIFY(awaitTask(AuthService::loginUser2(accounts->userId, accounts->businessOptions.first().businessUserRoleId)).success);
}
}  // namespace

// Qt Test runs the private slots in the order declared here. The tests that call the services each
// build their own Running; the last one starts the gateway as a separate program instead.
class TestDevGateway : public QObject {
  Q_OBJECT

 private slots:
  void individualSignsInAndReadsStatistics();
  void businessOwnerChoosesAnAccount();
  void tokensRenewOnceEach();
  void administratorIsOfferedEveryGuardedPage();
  // Not a test of its own: Qt Test calls it to get the rows for the slot of the same name without
  // "_data".
  void statisticsCountTheLists_data();
  void statisticsCountTheLists();
  void refusalsLookLikeTheGateway();
  void registeredBusinessIsOfferedAfterSignIn();
  void restartsOnItsPortAndRefusesABusyOne();
};

void TestDevGateway::individualSignsInAndReadsStatistics() {
  Running r;
  const Utils::ResultMap signedIn = awaitTask(AuthService::loginUser(demo()));
  QVERIFY2(signedIn.success, qPrintable(signedIn.error));
  // False means the sign-in is complete in one step, so the user is already in local storage for
  // the checks below.
  QCOMPARE(signedIn.toVariantMap().value("select_account").toBool(), false);
  QVERIFY(AuthState::loggedIn());
  QCOMPARE(LocalStorage::getLoggedInUser().email, QStringLiteral("demo@norvia.ai"));

  const DashboardStatModel stats = awaitTask(AuthService::dashboardStats());
  QVERIFY(stats.projects > 0);
  QVERIFY(!stats.donateUrl.isEmpty());
  awaitTask(AuthService::changeLanguage("sw"));
  // An individual account still gets an answer here, but with no business to choose from.
  QVERIFY(!awaitTask(AuthService::fetchLoginAccounts())->businessOptions.size());
}

void TestDevGateway::businessOwnerChoosesAnAccount() {
  Running r;
  const Utils::ResultMap signedIn =
      awaitTask(AuthService::loginUser({{"email", "owner@norvia.ai"}, {"password", "demo1234"}}));
  QVERIFY(signedIn.success);
  // The password alone is not enough for this account: the application has to ask which business
  // to enter, and loginUser2 completes the sign-in.
  QCOMPARE(signedIn.toVariantMap().value("select_account").toBool(), true);

  const std::optional<LoginResponse> accounts = awaitTask(AuthService::fetchLoginAccounts());
  QVERIFY(accounts);
  QCOMPARE(accounts->businessOptions.size(), 2);
  // A reference into accounts, which must therefore outlive it; it is read again after the second
  // sign-in.
  const BusinessOption& shop = accounts->businessOptions.first();

  const Utils::ResultMap chosen = awaitTask(AuthService::loginUser2(accounts->userId, shop.businessUserRoleId));
  QVERIFY2(chosen.success, qPrintable(chosen.error));
  // getAccountType returns an optional, so the expected value is wrapped in one too; a missing
  // account type then fails the comparison instead of being dereferenced.
  QCOMPARE(LocalStorage::getAccountType(), std::optional(QStringLiteral("business")));
  QCOMPARE(LocalStorage::getLoggedInUser().businessId, shop.businessId);
  QVERIFY(LocalStorage::getPermissions()->contains("roles.view"));

  // No option carries the role id 999. The refusal has to name the field, so that the application
  // can show it in the right place.
  const Utils::ResultMap wrongRole = awaitTask(AuthService::loginUser2(accounts->userId, 999));
  QVERIFY(!wrongRole.success);
  QVERIFY(!wrongRole.fieldError("business_user_role_id").isEmpty());
}

void TestDevGateway::tokensRenewOnceEach() {
  Running r;
  QVERIFY(awaitTask(AuthService::loginUser(demo())).success);
  // A copy is needed because renewing replaces the stored token, and the old one is presented
  // again at the end.
  const QString refresh = *LocalStorage::getRefreshToken();

  // An access token that has run out: the next call renews the pair.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-1), refresh));
  const std::optional<QString> renewed = awaitTask(AuthService::getValidAccessToken());
  QVERIFY(renewed);
  QVERIFY(*LocalStorage::getRefreshToken() != refresh);
  // A real call shows that the gateway accepts the renewed access token, not just that one was
  // handed out.
  QVERIFY(awaitTask(AuthService::dashboardStats()).projects > 0);

  // The gateway takes each refresh token once: presenting the old one again ends the session.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-1), refresh));
  QCOMPARE(awaitTask(AuthService::getValidAccessToken()), std::nullopt);
  // The refused renewal must also sign the user out locally, rather than leave a session that
  // can't make calls.
  QVERIFY(!AuthState::loggedIn());
}

void TestDevGateway::administratorIsOfferedEveryGuardedPage() {
  Running r;
  chooseOwnersShop();
  // Without this the test would go on after a failed sign-in and report missing permissions
  // instead of the real cause.
  if (QTest::currentTestFailed()) return;
  // If no permissions were stored, the test goes on with an empty list rather than dereferencing
  // an empty optional.
  const QStringList permissions = LocalStorage::getPermissions().value_or(QStringList());
  for (const QString path : {"/projects", "/image-categories", "/images", "/generated-images", "/models/text",
                             "/predictions/text", "/processors", "/business/roles", "/business/users"}) {
    // The required permissions come from the application's own route guard, so the test follows
    // changes made there. The path is the failure message and shows which page was refused.
    QVERIFY2(Utils::checkPermission(permissions, AuthMiddleware::requiredPermissions(path), "business"), qPrintable(path));
  }
}

void TestDevGateway::statisticsCountTheLists_data() {
  // The column name and type must match the QFETCH in the test. Each row runs the whole test once,
  // with a new gateway.
  QTest::addColumn<bool>("business");
  QTest::newRow("individual") << false;
  QTest::newRow("business") << true;
}

void TestDevGateway::statisticsCountTheLists() {
  QFETCH(bool, business);
  Running r;
  if (business) {
    chooseOwnersShop();
    if (QTest::currentTestFailed()) return;
  } else {
    QVERIFY(awaitTask(AuthService::loginUser(demo())).success);
  }
  const qsizetype listed = awaitTask(ProjectService::fetchProjects()).size();
  // Without this, two empty answers would agree at 0 and the comparisons below would prove
  // nothing.
  QVERIFY(listed > 0);
  const DashboardStatModel stats = awaitTask(AuthService::dashboardStats());
  QCOMPARE(stats.projects, listed);
  // Each figure is what its page lists.
  QCOMPARE(stats.images, qint64(awaitTask(ImageService::fetchImages(std::nullopt, 1)).count));
  QCOMPARE(stats.imageCategories, qint64(awaitTask(ImageCategoryService::fetchCategories()).size()));

  // The time in milliseconds keeps the name from clashing with that of an earlier run.
  const QString name = QStringLiteral("Counted %1").arg(QDateTime::currentMSecsSinceEpoch());
  QVERIFY(awaitTask(ProjectService::addProject({{"name", name}, {"description", ""}})).success);
  QCOMPARE(awaitTask(AuthService::dashboardStats()).projects, listed + 1);
  const QList<NewProjectModel> projects = awaitTask(ProjectService::fetchProjects());
  QCOMPARE(projects.size(), listed + 1);
  // Whichever project comes first in the list is deleted. The test checks numbers only, so the
  // total must simply be back at the starting figure.
  QVERIFY(awaitTask(ProjectService::deleteProject(projects.first().id)).success);
  QCOMPARE(awaitTask(AuthService::dashboardStats()).projects, listed);
}

void TestDevGateway::refusalsLookLikeTheGateway() {
  Running r;
  const Utils::ResultMap wrong = awaitTask(AuthService::loginUser({{"email", "demo@norvia.ai"}, {"password", "nope"}}));
  // A wrong password gives one general message, while the empty form below gives one error per
  // field and no general message. The application shows the two in different places.
  QVERIFY(!wrong.success);
  QVERIFY(!wrong.error.isEmpty());

  const Utils::ResultMap empty = awaitTask(AuthService::loginUser({{"email", ""}, {"password", ""}}));
  QVERIFY(empty.error.isEmpty());
  QCOMPARE(empty.errors.size(), 2);

  const QVariantMap newcomer{{"name", "Baraka"}, {"email", "baraka@example.com"}, {"password", "longenough"}};
  QVERIFY(awaitTask(AuthService::registerUser(newcomer)).success);
  // The same details a second time: the address is now taken, and the refusal must be tied to the
  // email field.
  QVERIFY(!awaitTask(AuthService::registerUser(newcomer)).fieldError("email").isEmpty());
  QVERIFY(awaitTask(AuthService::loginUser({{"email", "baraka@example.com"}, {"password", "longenough"}})).success);

  QVERIFY(awaitTask(AuthService::resetPassword({{"email", "demo@norvia.ai"}})).success);
  // An unknown address is refused, unlike the known one above.
  QVERIFY(!awaitTask(AuthService::resetPassword({{"email", "ghost@example.com"}})).success);

  // A token signed elsewhere is refused, and the statistics call fails.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(300), FakeGateway::jwt(3600)));
  QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(AuthService::dashboardStats()));
}

void TestDevGateway::registeredBusinessIsOfferedAfterSignIn() {
  Running r;
  QVariantMap newcomer{{"name", "Neema"}, {"email", "neema@example.com"}, {"password", "longenough"},
                       {"business_name", ""}, {"business_email", ""}, {"account_type", "business"}};
  // The refused attempt must leave no account behind: the same email address registers
  // successfully further down.
  const Utils::ResultMap missing = awaitTask(AuthService::registerUser(newcomer));
  QVERIFY(!missing.fieldError("business_name").isEmpty());
  QVERIFY(!missing.fieldError("business_email").isEmpty());

  // insert replaces the empty values, and the rest of the form stays as it was.
  newcomer.insert("business_name", "Duka Langu");
  newcomer.insert("business_email", "duka@example.com");
  QVERIFY(awaitTask(AuthService::registerUser(newcomer)).success);
  const Utils::ResultMap signedIn =
      awaitTask(AuthService::loginUser({{"email", "neema@example.com"}, {"password", "longenough"}}));
  QCOMPARE(signedIn.toVariantMap().value("select_account").toBool(), true);
  const std::optional<LoginResponse> accounts = awaitTask(AuthService::fetchLoginAccounts());
  // Exactly one option, the business just registered; its name is compared next. The optional is
  // tested first, as the size can't be read without a value.
  QVERIFY(accounts && accounts->businessOptions.size() == 1);
  QCOMPARE(accounts->businessOptions.first().businessName, QStringLiteral("Duka Langu"));
  QVERIFY(awaitTask(AuthService::loginUser2(accounts->userId, accounts->businessOptions.first().businessUserRoleId)).success);
  // Whoever registers a business must be able to manage its users, so the permission has to arrive
  // with the chosen role.
  QVERIFY(LocalStorage::getPermissions()->contains("users.view"));
}

namespace {
/// Starts the gateway program on the port; true once it says it listens.
bool startGatewayProgram(QProcess& program, quint16 port) {
  // Joins standard output and error, so the message is found whichever of the two the program
  // writes it to.
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QStringLiteral(NORVIA_DEV_GATEWAY_PROGRAM), {QString::number(port)});
  // The wait ends early if the program exits, so a refused port doesn't cost the full ten seconds.
  // Both endings satisfy the wait, which is why the state is checked again afterwards. readAll
  // takes the output away, so a caller no longer finds what was read here.
  return QTest::qWaitFor([&program] {
    return program.state() == QProcess::NotRunning || program.readAll().contains("dev-gateway: http://");
  }, 10000) && program.state() == QProcess::Running;
}
}  // namespace

void TestDevGateway::restartsOnItsPortAndRefusesABusyOne() {
  quint16 port = 0;
  {
    // Listening on port 0 lets the system pick a free port. The block closes the server again
    // before the program is started, as it would otherwise hold the port itself.
    QTcpServer free;
    QVERIFY(free.listen(QHostAddress::LocalHost, 0));
    port = free.serverPort();
  }
  QProcess first;
  QVERIFY(startGatewayProgram(first, port));
  // A kept-alive connection that the gateway closes when it stops: its end of
  // it then waits out the close on the gateway's port for a minute.
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, port);
  QVERIFY(client.waitForConnected(5000));
  client.write("GET /api/ HTTP/1.1\r\nHost: localhost\r\nConnection: keep-alive\r\n\r\n");
  // An answer proves that the program has accepted the connection; without one, the stop below
  // might not leave a connection to wait out.
  QVERIFY(client.waitForReadyRead(5000));
  first.terminate();
  // The restart is only a fair test once the first program has really gone; until then the port
  // would still be in use.
  QVERIFY(first.waitForFinished(10000));

  // Started again at once on the same port, it listens.
  QProcess second;
  QVERIFY2(startGatewayProgram(second, port), second.readAll().constData());
  // A third beside it is refused: it would share the port and answer with its own keys.
  QProcess third;
  third.setProcessChannelMode(QProcess::MergedChannels);
  third.start(QStringLiteral(NORVIA_DEV_GATEWAY_PROGRAM), {QString::number(port)});
  // The third program must end by itself. Exit code 1 and its message show that it refused the
  // port and did not just crash.
  QVERIFY(third.waitForFinished(10000));
  QCOMPARE(third.exitCode(), 1);
  QVERIFY(third.readAll().contains("is in use"));
  // Stopped and waited for here, because a QProcess destroyed while its program is running kills
  // it.
  second.terminate();
  QVERIFY(second.waitForFinished(10000));
}

// Supplies main() for the test class. The .moc include after it is needed because a class with
// Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(TestDevGateway)
#include "tst_dev_gateway.moc"
