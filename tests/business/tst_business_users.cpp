// Business users: the record, the service against the fake gateway, the
// page's controller (users and the roles offered, the dialog with its chosen
// role, removal, failures) and the guard in front of the page.

#include "app_constant.h"
#include "controller/apps/business/user_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/user_service.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "route/auth_middleware.h"
#include "route/auth_state.h"
#include "route/routes_name.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The trailing slash matters: paths for one user are built by appending, as ":id/" when an answer
// is registered and "12/" when a request is checked.
const QString kUsers = QStringLiteral("/api/auth/business-users/");
const QString kUserRoles = QStringLiteral("/api/auth/business-roles/");


QJsonObject user(int id, const QString& name, const QJsonValue& roleName = QStringLiteral("Viewer")) {
  return {{"id", id},
          {"name", name},
          {"email", name.toLower() + "@duka.co.tz"},
          {"phone", QJsonValue::Null},
          {"role_name", roleName},
          {"date_joined", "2024-03-05T14:07:00Z"}};
}

QJsonObject userRole(int id, const QString& name) { return {{"id", id}, {"name", name}, {"permissions", QJsonArray{}}}; }

// The ids 3, 6 and 8 differ from the row positions 0 to 2, so code that took a row for an id would
// fail the checks. "Viewer", the default role of user(), is 6.
const QJsonArray kRoleList{userRole(3, "Administrator"), userRole(6, "Viewer"), userRole(8, "Steward")};

// The names keep the model's row order, so comparing them checks the order of the rows too.
QStringList userNames(const UserListModel* model) {
  QStringList out;
  for (const UserModel& u : model->records()) out.append(u.name);
  return out;
}

}  // namespace

// Qt Test runs init and cleanup around every test function and every data row, so a test starts
// with its own storage, gateway and controller. A test registers the users' answer before it opens
// the page, because the page loads them at once. Registering the same method and path again
// replaces the earlier answer, which is how a test makes a later load fail or return other rows.
class TestBusinessUsers : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordFromJson_data();
  void recordFromJson();

  void serviceSendsAndReads();
  void fetchFailures_data();
  void fetchFailures();

  void pageLoadsUsersAndRoles();
  void failedLoadKeepsRows();

  void withoutRoleNothingIsSent();
  void createSendsTheChosenRoleAndPasswordAsTyped();
  void createKeepsTheLastChosenRole();
  void editChoosesTheUsersOwnRole_data();
  void editChoosesTheUsersOwnRole();
  void editBeforeTheRolesArrive();
  void editKeepsTheRoleUnlessChanged();


  void guardRefusesThePage_data();
  void guardRefusesThePage();

 private:
  UserController* openPage();
  void fillForm(UserController* controller, const QString& password = QStringLiteral("secret1"));

  // Members are destroyed in reverse order of declaration, so the environment goes last here as
  // well, as it does in cleanup().
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // Stands in for the page's form object, whose address the validator is given as its form key.
  std::unique_ptr<QObject> m_form;
};

// The order counts: storage has to exist before the tokens are written to it, and the base URL has
// to point at the fake gateway before a controller sends its first request.
void TestBusinessUsers::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_form = std::make_unique<QObject>();
  // The default answer for roles, for tests that don't care about them; a test that does registers
  // its own over it.
  m_gateway->on("GET", kUserRoles, FakeResponse::json(200, kRoleList));
}

// The registry is a singleton that outlives a single test, so it is emptied first, while the form
// object and the gateway its controllers were using still exist. The rest goes in the reverse
// order of init().
void TestBusinessUsers::cleanup() {
  ControllerRegistry::instance()->clear();
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

// Creates the controller, gives it the form key and waits until it is no longer loading. The
// answer for the users must be registered before this call; answers registered after it apply to
// later loads.
UserController* TestBusinessUsers::openPage() {
  auto* controller = ControllerRegistry::instance()->put<UserController>();
  controller->validator()->setFormKey(m_form.get());
  // As the page does once it is up.
  controller->fetchRoles();
  // QTRY_VERIFY can't be used here, since on failure it returns without a value and this function
  // returns a pointer. A load that takes longer than 5 seconds therefore shows up in the caller's
  // own checks.
  [[maybe_unused]] const bool loaded = QTest::qWaitFor([controller] { return !controller->loading(); }, 5000);
  return controller;
}

// Fills in everything but the role, which the tests choose or leave out themselves. The default
// password has 7 characters and passes the validator's length check.
void TestBusinessUsers::fillForm(UserController* controller, const QString& password) {
  controller->nameController()->setText("Rehema Ali");
  controller->emailController()->setText("rehema@duka.co.tz");
  controller->passwordController()->setText(password);
}

// ---- the record ------------------------------------------------------------

void TestBusinessUsers::recordFromJson_data() {
  // In the rows below, a roleId of -1 means that the record has none. The texts expected for
  // invalid rows are not looked at, since recordFromJson returns before it compares them.
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("roleName");
  QTest::addColumn<QString>("joinedText");
  QTest::addColumn<int>("roleId");

  // The expected date goes through the same formatter as the model's text, so the row doesn't
  // depend on how the formatter words a date.
  QTest::newRow("complete") << QByteArray(R"({"id":4,"name":"A","email":"a@b.c","phone":"+255","role_name":"Viewer","date_joined":"2024-03-05T14:07:00Z"})")
                            << true << "Viewer" << Utils::formatDjangoDateTime(QStringLiteral("2024-03-05T14:07:00Z")) << -1;
  QTest::newRow("role null, no date") << QByteArray(R"({"id":4,"name":"A","email":"a@b.c","role_name":null})") << true << ""
                                      << "-" << -1;
  QTest::newRow("with a role id") << QByteArray(R"({"id":4,"name":"A","email":"a@b.c","role_id":6})") << true << "" << "-" << 6;
  // An optional role_id of the wrong type is dropped and the record is kept, whereas the required
  // id given as text, in the last row, makes the whole record fail.
  QTest::newRow("role id of another type") << QByteArray(R"({"id":4,"name":"A","email":"a@b.c","role_name":"Viewer","role_id":"6"})")
                                          << true << "Viewer" << "-" << -1;
  QTest::newRow("no name") << QByteArray(R"({"id":4,"email":"a@b.c"})") << false << "" << "" << -1;
  QTest::newRow("no email") << QByteArray(R"({"id":4,"name":"A"})") << false << "" << "" << -1;
  // The phone may be missing, as in the rows above, but when present as a number it is refused
  // rather than converted.
  QTest::newRow("phone a number") << QByteArray(R"({"id":4,"name":"A","email":"a@b.c","phone":255})") << false << "" << ""
                                  << -1;
  QTest::newRow("text id") << QByteArray(R"({"id":"4","name":"A","email":"a@b.c"})") << false << "" << "" << -1;
}

void TestBusinessUsers::recordFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  QFETCH(int, roleId);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, UserModel::fromJson(object));
    return;
  }
  UserListModel model;
  // The record goes through the list model because roleName and dateJoinedText are read from the
  // model's rows, as a view would read them.
  model.setRecords({UserModel::fromJson(object)});
  QCOMPARE(model.at(0).id, 4);
  // Turns the -1 of the data table into an empty optional; a row with 6 expects exactly 6.
  QCOMPARE(model.at(0).roleId, roleId < 0 ? std::nullopt : std::optional<int>(roleId));
  // QTEST takes the expected value from the named data column, which is why roleName and
  // joinedText are not fetched above.
  QTEST(model.get(0).value("roleName").toString(), "roleName");
  QTEST(model.get(0).value("dateJoinedText").toString(), "joinedText");
}

// ---- the service -------------------------------------------------------------

void TestBusinessUsers::serviceSendsAndReads() {
  // The ids run 12, 11 on purpose: the second record must still be Neema, so the service keeps the
  // gateway's order and doesn't sort.
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{user(12, "Baraka"), user(11, "Neema", "Administrator")}));
  // This answer carries no message, so the service falls back on its own translated text; the PUT
  // answer below has "Saved", which is passed on instead.
  m_gateway->on("POST", kUsers, FakeResponse::json(201, QJsonObject{{"id", 13}}));
  // ":id" matches one segment of the path, so this answers a PUT to
  // "/api/auth/business-users/12/".
  m_gateway->on("PUT", kUsers + ":id/", FakeResponse::json(200, QJsonObject{{"message", "Saved"}}));
  m_gateway->on("DELETE", kUsers + ":id/", FakeResponse::empty(204));

  const QList<UserModel> users = awaitTask(UserService::fetchUsers());
  QCOMPARE(users.size(), 2);
  QCOMPARE(users.at(1).roleName, QStringLiteral("Administrator"));
  QCOMPARE(m_gateway->last().bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(m_gateway->last().header("Accept-Language"), QStringLiteral("en"));

  // The body's keys go in the order given.
  const Utils::OrderedFields body{{"name", "Rehema"}, {"role_id", 6}, {"email", "r@d.tz"}, {"password", " pw "}};
  // Compared as bytes, so the order of the keys and the spaces around the password count. A
  // QJsonObject would sort its keys and hide a change of order.
  const QByteArray sentBody = R"({"name":"Rehema","role_id":6,"email":"r@d.tz","password":" pw "})";
  QCOMPARE(awaitTask(UserService::addUser(body)).successMessage, translated("user_added_successfully"));
  QCOMPARE(m_gateway->last().body, sentBody);
  QCOMPARE(m_gateway->last().header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(awaitTask(UserService::updateUser(12, body)).successMessage, QStringLiteral("Saved"));
  QCOMPARE(m_gateway->last().path, kUsers + "12/");
  QCOMPARE(m_gateway->last().body, sentBody);
  const Utils::ResultMap deleted = awaitTask(UserService::deleteUser(12));
  // The whole map is compared, so an extra key in the result would fail the test too. The 204
  // answer has no body, and the success text comes from the service.
  QCOMPARE(deleted.toVariantMap(),
           (QVariantMap{{"success", true}, {"successMessage", translated("user_deleted_successfully")}}));
  QCOMPARE(m_gateway->last().method, QStringLiteral("DELETE"));
  QCOMPARE(m_gateway->last().path, kUsers + "12/");
}

void TestBusinessUsers::fetchFailures_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");

  // The words expected are the translated ones; the gateway's own detail, "No", is not among them.
  QTest::newRow("refused") << 403 << QByteArray(R"({"detail":"No"})") << translated("failed_to_load_users");
  // An object that wraps the list is refused even with status 200: "results" is not unwrapped.
  QTest::newRow("not a list") << 200 << QByteArray(R"({"results":[]})") << "The user list is not a list";
  // One malformed element fails the whole fetch; it is not skipped to return the rest.
  QTest::newRow("element without a name") << 200 << QByteArray(R"([{"id":1,"email":"a@b.c"}])")
                                          << R"(Unexpected value for "name")";
}

void TestBusinessUsers::fetchFailures() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  m_gateway->on("GET", kUsers, FakeResponse::text(status, body, "application/json"));
  // QFAIL returns from the test, so it is reached when fetchUsers gives a result instead of
  // throwing. Wrong statuses and wrong shapes alike must arrive as AppException, since no other
  // type is caught here.
  try {
    awaitTask(UserService::fetchUsers());
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
}

// ---- the page's loads ------------------------------------------------------------

void TestBusinessUsers::pageLoadsUsersAndRoles() {
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{user(12, "Baraka"), user(13, "Amina", QJsonValue::Null)}));
  // openPage() isn't used, because the model tester has to be attached before the rows arrive in
  // order to check the model's signals while they are inserted.
  auto* controller = ControllerRegistry::instance()->put<UserController>();
  QAbstractItemModelTester usersTester(controller->users());
  controller->fetchRoles();
  // loaded() is asked as well, because not loading would also be true of a controller that had not
  // started yet.
  QTRY_VERIFY(!controller->loading() && controller->loaded());
  QCOMPARE(userNames(controller->users()), (QStringList{"Baraka", "Amina"}));
  QCOMPARE(controller->users()->get(1).value("roleName").toString(), QString());
  QCOMPARE(controller->roles()->count(), 3);
  QCOMPARE(controller->roles()->get(2).value("name").toString(), QStringLiteral("Steward"));
  // The test asks for the roles alone, so the single request for users comes from the controller
  // itself. A second one would mean that opening the page loads the list twice.
  QCOMPARE(m_gateway->count("GET", kUsers), 1);
  QCOMPARE(m_gateway->count("GET", kUserRoles), 1);
}

void TestBusinessUsers::failedLoadKeepsRows() {
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{user(12, "Baraka")}));
  UserController* controller = openPage();
  // Made after the page is open, so it records the messages of the failing loads that follow.
  SnackBarSpy snacks;
  m_gateway->on("GET", kUsers, FakeResponse::json(500, QJsonObject{}));
  awaitTask(controller->fetchDataAsync());
  // The failed reload leaves the earlier row in place instead of emptying the table.
  QCOMPARE(userNames(controller->users()), QStringList{"Baraka"});
  QCOMPARE(snacks.messages, QStringList{"Exception: " + translated("failed_to_load_users") + ": " + Utils::statusWords(500)});

  // The spy and the message hub both start afresh, so the comparison below sees the roles' failure
  // alone.
  snacks.messages.clear();
  MessageHub::instance()->resetForTesting();
  m_gateway->on("GET", kUserRoles, FakeResponse::json(500, QJsonObject{}));
  awaitTask(controller->fetchRolesAsync());
  QCOMPARE(controller->roles()->count(), 3);
  QCOMPARE(snacks.messages, QStringList{"Exception: " + translated("failed_to_load_roles") + ": " + Utils::statusWords(500)});
  QVERIFY(!controller->loading());
}

// ---- the dialog --------------------------------------------------------------

void TestBusinessUsers::withoutRoleNothingIsSent() {
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{}));
  UserController* controller = openPage();
  controller->prepareCreate();
  // Two characters, one short of the minimum of 3, while the email and password stay empty: every
  // check of the form fails at once.
  controller->nameController()->setText("ab");
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("role"), translated("please_select_a_role"));
  // The other fields' messages show with it.
  QCOMPARE(controller->validator()->fieldError("name"), QStringLiteral("Name should be at least 3 characters long"));
  QCOMPARE(controller->validator()->fieldError("email"), QStringLiteral("Email is required"));
  QCOMPARE(controller->validator()->fieldError("password"), QStringLiteral("Password is required"));
  QCOMPARE(m_gateway->count("POST", kUsers), 0);

  // Now the name, email and role pass and the 5 characters of "five5" don't, so the password alone
  // holds the request back and the role's earlier message must be gone.
  fillForm(controller, "five5");
  controller->updateRole(6);
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("role"), QString());
  QCOMPARE(controller->validator()->fieldError("password"), QStringLiteral("Longer than 6 characters"));
  QCOMPARE(m_gateway->count("POST", kUsers), 0);
}

void TestBusinessUsers::createSendsTheChosenRoleAndPasswordAsTyped() {
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{}));
  UserController* controller = openPage();
  m_gateway->on("POST", kUsers, FakeResponse::json(201, QJsonObject{{"id", 20}}));
  // Replaces the empty list the page opened with, so a row can appear only through a reload after
  // the user is created.
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{user(20, "Rehema")}));

  SnackBarSpy snacks;
  // -1 tells a dialog that was not closed from one closed before the reload, which would give 0.
  int rowsWhenClosed = -1;
  // The context object of the connection. It is declared after the locals the lambda captures by
  // reference and so is destroyed before them, which ends the connection while they still exist.
  QObject listening;
  connect(controller->form(), &RecordForm::closeRequested, &listening,
          [&] { rowsWhenClosed = controller->users()->count(); });
  controller->prepareCreate();
  // The outer spaces of the name are trimmed before sending; those of the password are kept, since
  // they may be part of it.
  controller->nameController()->setText("  Rehema Ali ");
  controller->emailController()->setText("rehema@duka.co.tz");
  controller->passwordController()->setText(" pass word ");
  controller->updateRole(8);
  awaitTask(controller->submitAsync());

  // The keys in the form's order.
  QCOMPARE(m_gateway->requestsTo("POST", kUsers).value(0).body,
           QByteArray(R"({"name":"Rehema Ali","role_id":8,"email":"rehema@duka.co.tz","password":" pass word "})"));
  // The one row shows that the list was reloaded before the dialog was asked to close.
  QCOMPARE(rowsWhenClosed, 1);
  QCOMPARE(snacks.messages, QStringList{translated("user_added_successfully")});
  QCOMPARE(snacks.colors.first(), Utils::kSuccessColor);
  // The fields are emptied after a success, so the next user doesn't start with this one's
  // details.
  QCOMPARE(controller->nameController()->text(), QString());
  QCOMPARE(controller->emailController()->text(), QString());
  QCOMPARE(controller->passwordController()->text(), QString());
  QVERIFY(!controller->form()->submitting());
}

void TestBusinessUsers::createKeepsTheLastChosenRole() {
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{user(12, "Baraka")}));
  UserController* controller = openPage();
  m_gateway->on("POST", kUsers, FakeResponse::json(201, QJsonObject{}));

  // Before any choice, a new user has no role: nothing is sent without one.
  controller->prepareCreate();
  // The QVariant form of the selected role is an invalid variant, not 0 or -1, when nothing is
  // chosen.
  QCOMPARE(controller->selectedRoleIdValue(), QVariant());
  fillForm(controller);
  awaitTask(controller->submitAsync());
  QCOMPARE(m_gateway->count("POST", kUsers), 0);
  QCOMPARE(controller->validator()->fieldError("role"), translated("please_select_a_role"));

  controller->updateRole(3);
  // Submitted again without filling in the form: the refused attempt must have left the typed
  // fields as they were.
  awaitTask(controller->submitAsync());
  QCOMPARE(m_gateway->count("POST", kUsers), 1);

  // The next user starts with the role chosen last, also after an edit that
  // showed the edited user's own role.
  controller->prepareCreate();
  QCOMPARE(controller->selectedRoleId(), std::optional<int>(3));
  QVERIFY(controller->prepareEdit("12"));
  // Baraka's role is "Viewer", id 6. It is shown for the edit without becoming the role remembered
  // for new users.
  QCOMPARE(controller->selectedRoleId(), std::optional<int>(6));
  controller->prepareCreate();
  QCOMPARE(controller->selectedRoleId(), std::optional<int>(3));
  // Filled again because the successful create emptied the fields. The role is not chosen again,
  // yet the second POST must carry 3.
  fillForm(controller);
  awaitTask(controller->submitAsync());
  QCOMPARE(m_gateway->requestsTo("POST", kUsers).value(1).json().value("role_id").toInt(), 3);
}

void TestBusinessUsers::editChoosesTheUsersOwnRole_data() {
  QTest::addColumn<QJsonArray>("roles");
  QTest::addColumn<QJsonObject>("edited");
  QTest::addColumn<int>("chosen");  // -1: none

  QTest::newRow("by name") << kRoleList << user(12, "Baraka", "Steward") << 8;
  // The id wins over the name: "Viewer" alone would lead to 6, but role_id says 3.
  QTest::newRow("by the id the gateway sends") << kRoleList
                                               << QJsonObject{{"id", 12}, {"name", "B"}, {"email", "b@d.tz"},
                                                              {"role_name", "Viewer"}, {"role_id", 3}}
                                               << 3;
  // With two roles of that name the choice would be a guess, so none is preselected and the
  // administrator has to choose.
  QTest::newRow("a name two roles share") << QJsonArray{userRole(3, "Viewer"), userRole(6, "Viewer")} << user(12, "Baraka") << -1;
  QTest::newRow("a name no role has") << kRoleList << user(12, "Baraka", "Ghost") << -1;
  QTest::newRow("no role") << kRoleList << user(12, "Baraka", QJsonValue::Null) << -1;
}

void TestBusinessUsers::editChoosesTheUsersOwnRole() {
  QFETCH(QJsonArray, roles);
  QFETCH(QJsonObject, edited);
  QFETCH(int, chosen);
  // Replaces the role list from init(), and has to do so before openPage() loads the roles.
  m_gateway->on("GET", kUserRoles, FakeResponse::json(200, roles));
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{edited}));
  UserController* controller = openPage();
  // A password left from another user must be cleared by prepareEdit, or saving would give it to
  // the user now edited.
  controller->passwordController()->setText("typed for someone else");
  QVERIFY(controller->prepareEdit("12"));
  QVERIFY(controller->form()->editing());
  QCOMPARE(controller->nameController()->text(), edited.value("name").toString());
  QCOMPARE(controller->emailController()->text(), edited.value("email").toString());
  QCOMPARE(controller->passwordController()->text(), QString());
  QCOMPARE(controller->selectedRoleId(), chosen < 0 ? std::nullopt : std::optional<int>(chosen));
}

void TestBusinessUsers::editBeforeTheRolesArrive() {
  // Holds back the answer for roles until open() is called. The users' answer isn't held, so the
  // users arrive first whatever the timing.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kUserRoles, FakeResponse::json(200, kRoleList).heldBy(gate));
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{user(12, "Baraka", "Steward"), user(13, "Amina")}));
  auto* controller = ControllerRegistry::instance()->put<UserController>();
  controller->validator()->setFormKey(m_form.get());
  controller->fetchRoles();
  QTRY_COMPARE(controller->users()->count(), 2);
  QVERIFY(controller->prepareEdit("12"));
  // "Steward" can't be matched to an id while the role list is empty, so nothing is selected yet.
  // When the gate opens, the waiting edit picks up id 8.
  QCOMPARE(controller->selectedRoleId(), std::nullopt);
  gate->open();
  QTRY_COMPARE(controller->selectedRoleId(), std::optional<int>(8));

  // A role the administrator chose first is not replaced when the roles come in.
  controller->fetchRoles();
  QVERIFY(controller->prepareEdit("13"));
  // Amina's own role, "Viewer", would be 6. The choice of 3 is made while the reload is under way
  // and must still stand when it ends.
  controller->updateRole(3);
  QTRY_VERIFY(!controller->loading());
  QCOMPARE(controller->selectedRoleId(), std::optional<int>(3));
}

void TestBusinessUsers::editKeepsTheRoleUnlessChanged() {
  m_gateway->on("GET", kUsers, FakeResponse::json(200, QJsonArray{user(12, "Baraka", "Steward"), user(13, "Amina")}));
  UserController* controller = openPage();
  m_gateway->on("PUT", kUsers + ":id/", FakeResponse::json(200, QJsonObject{}));

  // Another user's role was chosen before; editing Baraka keeps his own.
  QVERIFY(controller->prepareEdit("13"));
  controller->updateRole(3);
  // Preparing another edit drops the 3 chosen for Amina and selects Baraka's own role, "Steward",
  // id 8, which the PUT below must carry.
  QVERIFY(controller->prepareEdit("12"));
  controller->passwordController()->setText("newpass1");
  SnackBarSpy snacks;
  awaitTask(controller->submitAsync());
  // Compared as JSON objects, so the order of the keys doesn't count here. The name and email come
  // from the row, as the test sets the password alone.
  QCOMPARE(m_gateway->requestsTo("PUT", kUsers + "12/").value(0).json(),
           (QJsonObject{{"name", "Baraka"}, {"role_id", 8}, {"email", "baraka@duka.co.tz"}, {"password", "newpass1"}}));
  QCOMPARE(snacks.messages, QStringList{translated("user_updated_successfully")});
  QVERIFY(!controller->form()->editing());

  // Changed on purpose, it goes as chosen.
  QVERIFY(controller->prepareEdit("13"));
  controller->updateRole(8);
  controller->passwordController()->setText("newpass2");
  awaitTask(controller->submitAsync());
  // requestsTo takes the real path with the id, not the ":id" pattern, so value(0) is the first
  // PUT for user 13 and not the one for Baraka.
  QCOMPARE(m_gateway->requestsTo("PUT", kUsers + "13/").value(0).json().value("role_id").toInt(), 8);
}

// ---- removal -----------------------------------------------------------------

// ---- the guard -----------------------------------------------------------------

void TestBusinessUsers::guardRefusesThePage_data() {
  QTest::addColumn<QString>("accountType");
  QTest::addColumn<QStringList>("permissions");
  QTest::addColumn<bool>("opens");

  QTest::newRow("business with users.view") << "business" << QStringList{"users.view"} << true;
  // Permissions for other views don't open this page; users.view itself is needed.
  QTest::newRow("business without the business views") << "business" << QStringList{"projects.view", "models.view"}
                                                         << false;
  QTest::newRow("business without permissions") << "business" << QStringList{} << false;
  // The permission alone isn't enough: the account must also be a business one.
  QTest::newRow("individual holding users.view") << "individual" << QStringList{"users.view"} << false;
}

void TestBusinessUsers::guardRefusesThePage() {
  QFETCH(QString, accountType);
  QFETCH(QStringList, permissions);
  QFETCH(bool, opens);
  // Logged in, so that a refusal comes from the account type or the permissions and not from a
  // missing session.
  AuthState::setLoggedIn(true);
  QSettings& store = LocalStorage::platformStore();
  // Written straight to the store the guard reads, without a sign-in. init() gives each row its
  // own environment, so one row's values don't reach the next.
  store.setValue(LocalStorage::accountTypeKey, accountType);
  LocalStorage::writeStringList(store, LocalStorage::permissionsKey, permissions);
  const std::optional<QString> redirect = AuthMiddleware().redirect(RoutesName::businessUsers());
  // An empty optional lets the navigation go on; a refusal leads to the dashboard.
  QCOMPARE(redirect, opens ? std::nullopt : std::optional<QString>(RoutesName::dashboard()));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object would be missing at link time.
QTEST_MAIN(TestBusinessUsers)
#include "tst_business_users.moc"
