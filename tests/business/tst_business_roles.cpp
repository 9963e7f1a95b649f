// Business roles: the records, the service against the fake gateway, and the
// page's controller (roles and permissions loaded side by side, the dialog
// with its chosen permissions, deletion, failures).

#include "app_constant.h"
#include "controller/apps/business/role_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/list_reader.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/role_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// Used both to register routes and to look requests up afterwards. Single-role routes and paths
// are made by appending to it, such as ":id/" or "8/", so the trailing slash has to stay.
const QString kRoles = QStringLiteral("/api/auth/business-roles/");
const QString kPermissions = QStringLiteral("/api/auth/business-permissions/");


// The code is built from the name, so "Images" gives "images.view". The description is null, which
// means a catalogue load also covers a permission without one.
QJsonObject permission(int id, const QString& name) {
  return {{"id", id}, {"name", name}, {"code", name.toLower() + ".view"}, {"description", QJsonValue::Null},
          {"created_at", "2024-01-15T08:00:00Z"}};
}

// editChoosesTheRolesPermissions expects the default description "About it" in the dialog, so
// changing it here breaks that test.
QJsonObject role(int id, const QString& name, const QJsonArray& permissions = {},
                 const QJsonValue& description = QStringLiteral("About it")) {
  return {{"id", id}, {"name", name}, {"description", description}, {"permissions", permissions},
          {"created_at", "2024-03-05T14:07:00Z"}};
}

// The ids have gaps on purpose of the checks: row 1 holds id 5, so code that mixes up a row with
// an id gives a wrong result.
const QJsonArray kCatalogue{permission(2, "Projects"), permission(5, "Images"), permission(9, "Models")};

// Keeps the model's own order, so comparing the result checks the order of the rows as well as
// their names.
QStringList names(const RoleListModel* model) {
  QStringList out;
  for (const RoleModel& r : model->records()) out.append(r.name);
  return out;
}

}  // namespace

// Qt Test runs init and cleanup around each test function and each data row, so a test starts with
// its own storage, gateway and form. Controllers live in a shared registry instead, which is why
// cleanup has to empty it.
class TestBusinessRoles : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  // Qt Test pairs a function with its table by the _data suffix; renaming one without the other
  // leaves the test without its rows.
  void recordsFromJson_data();
  void recordsFromJson();

  void fetchesSendTheSessionHeaders();
  void fetchFailures_data();
  void fetchFailures();
  void writesSendTheirRequests();

  void pageLoadsRolesAndPermissionsSideBySide();
  void failedLoadsKeepWhatWasThere();
  void retryAlsoMendsTheCatalogue();

  void createSendsPermissionsInTheOrderChosen();
  void editChoosesTheRolesPermissions();
  void createAfterAnEditStartsEmpty();
  void nameTooShortSendsNothing();
  void secondRefusalShowsOnlyItsOwnMessages();


 private:
  // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
  RoleController* openPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // A bare QObject takes the place of the dialog's form. The validator is handed a plain pointer
  // to it, so it must live as long as the controller is in use.
  std::unique_ptr<QObject> m_form;
};

// Storage is set up before the tokens are written to it, and the base address points to the fake
// gateway before a test can send anything.
void TestBusinessRoles::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_form = std::make_unique<QObject>();
  // A default answer, so tests about roles need not register the catalogue. Registering the same
  // method and path again replaces it, which the failure tests rely on.
  m_gateway->on("GET", kPermissions, FakeResponse::json(200, kCatalogue));
}

// The registry is emptied first, since its controller was given the form's address and talks to
// the gateway. Only then do the form, the gateway and the environment go.
void TestBusinessRoles::cleanup() {
  ControllerRegistry::instance()->clear();
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

// Creating the controller starts its loads, so a test must register its answer for the roles
// before calling this. An answer registered afterwards is seen by later requests only.
RoleController* TestBusinessRoles::openPage() {
  auto* controller = ControllerRegistry::instance()->put<RoleController>();
  // The dialog's form is mounted: validation goes through it.
  controller->validator()->setFormKey(m_form.get());
  // loading() stays true until both the roles and the catalogue have been answered, whether with
  // data or with a failure, so the caller finds both settled.
  [[maybe_unused]] const bool loaded = QTest::qWaitFor([controller] { return !controller->loading(); }, 5000);
  return controller;
}

// ---- the records -------------------------------------------------------------

void TestBusinessRoles::recordsFromJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  // Rows marked invalid still fill this column and the next because Qt Test needs a value for each
  // column; the test returns before reading them.
  QTest::addColumn<QString>("description");
  QTest::addColumn<QList<int>>("permissionIds");

  // One complete permission, spliced into the first row's role to give the expected id list {1}.
  const QByteArray full = R"({"id":1,"name":"P","code":"p.view","description":"d","created_at":"2024-01-01T00:00:00Z"})";
  QTest::newRow("complete") << QByteArray(R"({"id":3,"name":"Admin","description":"Runs it","permissions":[)" + full +
                                          R"(],"created_at":"2024-01-02T03:04:05Z"})")
                            << true << "Runs it" << QList<int>{1};
  // A missing permissions key and a null description are both accepted and read as an empty list
  // and an empty text.
  QTest::newRow("no permissions key, null description")
      << QByteArray(R"({"id":3,"name":"Admin","description":null})") << true << "" << QList<int>{};
  QTest::newRow("permission without a description")
      << QByteArray(R"({"id":3,"name":"A","permissions":[{"id":4,"name":"P","code":"c","created_at":"t"}]})") << true
      << "" << QList<int>{4};
  // A fault inside one permission refuses the whole role; the permission is not dropped quietly.
  // The next two rows expect the same for a missing date and for a description of the wrong type.
  QTest::newRow("permission without code") << QByteArray(R"({"id":3,"name":"A","permissions":[{"id":4,"name":"P","created_at":"t"}]})")
                                           << false << "" << QList<int>{};
  QTest::newRow("permission without created_at")
      << QByteArray(R"({"id":3,"name":"A","permissions":[{"id":4,"name":"P","code":"c"}]})") << false << "" << QList<int>{};
  QTest::newRow("permission description a number")
      << QByteArray(R"({"id":3,"name":"A","permissions":[{"id":4,"name":"P","code":"c","created_at":"t","description":7}]})")
      << false << "" << QList<int>{};
  // An id sent as text is refused even though "3" could be converted to a number.
  QTest::newRow("text id") << QByteArray(R"({"id":"3","name":"A"})") << false << "" << QList<int>{};
  QTest::newRow("no name") << QByteArray(R"({"id":3})") << false << "" << QList<int>{};
  // An absent permissions key is fine, but one that holds an object is an error.
  QTest::newRow("permissions not a list") << QByteArray(R"({"id":3,"name":"A","permissions":{}})") << false << ""
                                          << QList<int>{};
}

// Reads the same JSON in two ways, through fromJson and through the list reader, and expects the
// same records or the same error wording from both.
void TestBusinessRoles::recordsFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  // A list's reader says what fromJson says, for the role and for the same
  // role again (whose permissions the first reading kept).
  const QByteArray list = "[" + json + "," + json + "]";
  if (!valid) {
    // Keeps the wording of the first error outside the try block, so the list reader's error can
    // be compared with it.
    QString said;
    try {
      (void)RoleModel::fromJson(object);
      QFAIL("read");
    } catch (const JsonTypeError& error) {
      said = error.detail();
    }
    try {
      (void)ListReader::listOf<RoleModel>(list, QStringLiteral("role"), RoleModel::Reader());
      QFAIL("read as a list");
    } catch (const JsonTypeError& error) {
      QCOMPARE(error.detail(), said);
    }
    return;
  }
  const RoleModel parsed = RoleModel::fromJson(object);
  QCOMPARE(parsed.id, 3);
  QTEST(parsed.description, "description");
  QTEST(parsed.permissionIds(), "permissionIds");
  // The list holds the same role twice, so the second entry checks that reusing the permissions
  // already read gives an equal record.
  const QList<RoleModel> listed = ListReader::listOf<RoleModel>(list, QStringLiteral("role"), RoleModel::Reader());
  // The inner parentheses are needed: without them the preprocessor would split the macro's
  // arguments at the comma inside the braces.
  QCOMPARE(listed, (QList<RoleModel>{parsed, parsed}));
}

// ---- the service -------------------------------------------------------------

void TestBusinessRoles::fetchesSendTheSessionHeaders() {
  // Viewer with id 7 comes before Admin with id 3, so sorting by name or by id would swap them and
  // fail the order check below.
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{role(7, "Viewer"), role(3, "Admin", kCatalogue)}));
  TestEnvironment::useLanguage("sw");
  const QList<RoleModel> roles = awaitTask(RoleService::fetchRoles());
  QCOMPARE(roles.size(), 2);
  QCOMPARE(roles.at(0).name, QStringLiteral("Viewer"));  // the gateway's order
  QCOMPARE(roles.at(1).permissions.at(1), (PermissionModel{5, "Images"}));
  // A copy is kept because last() moves on to the permissions request further down.
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.method, QStringLiteral("GET"));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("sw"));

  const QList<PermissionModel> permissions = awaitTask(RoleService::fetchPermissions());
  QCOMPARE(permissions.size(), 3);
  QCOMPARE(permissions.at(2), (PermissionModel{9, "Models"}));
  QCOMPARE(m_gateway->last().path, kPermissions);
  QCOMPARE(m_gateway->last().header("Accept-Language"), QStringLiteral("sw"));
}

void TestBusinessRoles::fetchFailures_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");

  QTest::newRow("roles refused") << kRoles << 403 << QByteArray(R"({"detail":"No"})") << translated("failed_to_load_roles");
  // Only 200 counts for a load: the body is a valid empty list, yet the 201 status alone makes it
  // fail.
  QTest::newRow("roles 201") << kRoles << 201 << QByteArray("[]") << translated("failed_to_load_roles");
  // A list wrapped in an object is refused; the service does not look inside "results".
  QTest::newRow("roles not a list") << kRoles << 200 << QByteArray(R"({"results":[]})") << "The role list is not a list";
  QTest::newRow("a role's permission incomplete")
      << kRoles << 200 << QByteArray(R"([{"id":1,"name":"A","permissions":[{"id":2,"name":"P","code":"c"}]}])")
      << R"(Unexpected value for "created_at")";
  // Both roles in the next row carry this identical text, so the second can reuse the permissions
  // read for the first. Its own id is still checked, and the text "2" must be reported.
  const QByteArray granted = R"("permissions":[{"id":2,"name":"P","code":"c","created_at":"t"}])";
  QTest::newRow("a role granting what the one before grants, its id a text")
      << kRoles << 200 << QByteArray(R"([{"id":1,"name":"A",)" + granted + R"(},{"id":"2","name":"B",)" + granted + "}]")
      << R"(Unexpected value for "id")";
  // The body is not JSON, and the expected words are still those of the failed load, not of a
  // parsing error.
  QTest::newRow("permissions down") << kPermissions << 500 << QByteArray("<html/>")
                                    << translated("failed_to_load_permissions");
  QTest::newRow("permission without id") << kPermissions << 200 << QByteArray(R"([{"name":"P","code":"c","created_at":"t"}])")
                                         << R"(Unexpected value for "id")";
}

void TestBusinessRoles::fetchFailures() {
  QFETCH(QString, path);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  // The body goes out as raw bytes, so a row can send text that is not valid JSON at all.
  m_gateway->on("GET", path, FakeResponse::text(status, body, "application/json"));
  // A refused status and a body of the wrong shape both arrive as an AppException, so one handler
  // serves all the rows.
  try {
    if (path == kRoles) {
      awaitTask(RoleService::fetchRoles());
    } else {
      awaitTask(RoleService::fetchPermissions());
    }
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
}

void TestBusinessRoles::writesSendTheirRequests() {
  // This answer carries no message, so the translated success text is expected. The PUT answer
  // below has one, and "Saved" is then shown in its place.
  m_gateway->on("POST", kRoles, FakeResponse::json(201, QJsonObject{{"id", 8}}));
  m_gateway->on("PUT", kRoles + ":id/", FakeResponse::json(200, QJsonObject{{"message", "Saved"}}));
  // A 204 has no body to read and must still count as a success.
  m_gateway->on("DELETE", kRoles + ":id/", FakeResponse::empty(204));
  // The body's keys go in the order given.
  const Utils::OrderedFields body{{"name", "Viewer"}, {"description", " "}, {"permission_ids", QJsonArray{5, 2}}};
  // Compared byte for byte, which fixes the key order and shows that the service sends the single
  // space untrimmed. A QJsonObject would not do for the body, as it sorts its keys and would put
  // description first.
  const QByteArray sentBody = R"({"name":"Viewer","description":" ","permission_ids":[5,2]})";

  const Utils::ResultMap added = awaitTask(RoleService::addRole(body));
  QVERIFY(added.success);
  QCOMPARE(added.successMessage, translated("role_added_successfully"));
  QCOMPARE(m_gateway->last().body, sentBody);

  const Utils::ResultMap updated = awaitTask(RoleService::updateRole(8, body));
  QCOMPARE(updated.successMessage, QStringLiteral("Saved"));
  QCOMPARE(m_gateway->last().method, QStringLiteral("PUT"));
  QCOMPARE(m_gateway->last().path, kRoles + "8/");
  QCOMPARE(m_gateway->last().body, sentBody);

  const Utils::ResultMap deleted = awaitTask(RoleService::deleteRole(8));
  // Comparing the whole map also shows that a success carries no error entries.
  QCOMPARE(deleted.toVariantMap(),
           (QVariantMap{{"success", true}, {"successMessage", translated("role_deleted_successfully")}}));
  QCOMPARE(m_gateway->last().method, QStringLiteral("DELETE"));
  QCOMPARE(m_gateway->last().path, kRoles + "8/");

  // Replaces the 201 answer given above, so the same body is now refused.
  m_gateway->on("POST", kRoles, FakeResponse::json(400, QJsonObject{{"name", QJsonArray{"Taken"}}}));
  const Utils::ResultMap refused = awaitTask(RoleService::addRole(body));
  QVERIFY(!refused.success);
  // The gateway sends a list of messages for the field; with one entry, the field's error is that
  // plain text.
  QCOMPARE(refused.fieldError("name"), QStringLiteral("Taken"));
}

// ---- the page's loads ------------------------------------------------------------

void TestBusinessRoles::pageLoadsRolesAndPermissionsSideBySide() {
  // The catalogue is held back: the roles land first, the page stays busy.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kPermissions, FakeResponse::json(200, kCatalogue).heldBy(gate));
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{role(3, "Admin"), role(6, "Viewer")}));
  // openPage is not used here because it waits for loading to end, which cannot happen while the
  // gate is closed.
  auto* controller = ControllerRegistry::instance()->put<RoleController>();
  // The testers watch the models while the rows arrive and report signals or indexes that break
  // the item model rules.
  QAbstractItemModelTester rolesTester(controller->roles());
  QAbstractItemModelTester permissionsTester(controller->permissions());
  QTRY_COMPARE(names(controller->roles()), (QStringList{"Admin", "Viewer"}));
  // The roles are already in place while the page is still busy, so neither request waits for the
  // other before showing its rows.
  QVERIFY(controller->loading());
  gate->open();
  QTRY_VERIFY(!controller->loading());
  QCOMPARE(controller->permissions()->count(), 3);
  QCOMPARE(controller->permissions()->get(1).value("name").toString(), QStringLiteral("Images"));
  QCOMPARE(controller->roles()->get(0).value("createdAtText").toString(),
           Utils::formatDjangoDateTime(QStringLiteral("2024-03-05T14:07:00Z")));
  QCOMPARE(m_gateway->count("GET", kRoles), 1);
  QCOMPARE(m_gateway->count("GET", kPermissions), 1);

  // The same page opened again shares the controller: nothing loads twice.
  QCOMPARE(ControllerRegistry::instance()->put<RoleController>(), controller);
  controller->pageOpened();
  QCOMPARE(m_gateway->count("GET", kRoles), 1);
}

void TestBusinessRoles::failedLoadsKeepWhatWasThere() {
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{role(3, "Admin")}));
  RoleController* controller = openPage();
  // Created after the first load, so it records only the messages of the failures that follow.
  SnackBarSpy snacks;
  m_gateway->on("GET", kRoles, FakeResponse::json(500, QJsonObject{{"detail", "Down"}}));
  awaitTask(controller->fetchDataAsync());
  QCOMPARE(names(controller->roles()), QStringList{"Admin"});
  // The two loads word their failures differently: here "Exception: " comes first, while for the
  // permissions it stands between the label and the status words.
  QCOMPARE(snacks.messages, QStringList{"Exception: " + translated("failed_to_load_roles") + ": " + Utils::statusWords(500)});
  QCOMPARE(snacks.colors.first(), Utils::kErrorColor);

  // Both resets are needed: the spy forgets the first message, and the hub lets go of it so that
  // it does not hold the next one back.
  snacks.messages.clear();
  MessageHub::instance()->resetForTesting();
  m_gateway->on("GET", kPermissions, FakeResponse::json(403, QJsonObject{{"detail", "No"}}));
  awaitTask(controller->fetchPermissionsAsync());
  // The three permissions come from the answer registered in init, and the refused request leaves
  // them alone.
  QCOMPARE(controller->permissions()->count(), 3);
  QCOMPARE(snacks.messages,
           QStringList{translated("failed_to_load_permissions") + ": Exception: " + Utils::statusWords(403)});
  QVERIFY(!controller->loading());
}

void TestBusinessRoles::retryAlsoMendsTheCatalogue() {
  // Replaces the catalogue answer from init before the page opens, so the very first load of both
  // lists fails.
  m_gateway->on("GET", kPermissions, FakeResponse::json(500, QJsonObject{}));
  m_gateway->on("GET", kRoles, FakeResponse::json(500, QJsonObject{}));
  RoleController* controller = openPage();
  QCOMPARE(controller->failureText(), "Exception: " + translated("failed_to_load_roles") + ": " + Utils::statusWords(500));
  QCOMPARE(controller->permissions()->count(), 0);

  m_gateway->on("GET", kPermissions, FakeResponse::json(200, kCatalogue));
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{role(3, "Admin")}));
  controller->reload();
  // loading() alone would also be false after another failure, so loaded() is needed to show that
  // the retry brought the roles in.
  QTRY_VERIFY(controller->loaded() && !controller->loading());
  QCOMPARE(controller->permissions()->count(), 3);

  // Once the catalogue is in, a reload asks for the roles alone.
  controller->reload();
  QTRY_VERIFY(!controller->loading());
  // Failed requests count too. The catalogue was asked for at opening and at the first reload,
  // making 2; the roles were asked for at opening and at both reloads, making 3.
  QCOMPARE(m_gateway->count("GET", kPermissions), 2);
  QCOMPARE(m_gateway->count("GET", kRoles), 3);
}

// ---- the dialog --------------------------------------------------------------

void TestBusinessRoles::createSendsPermissionsInTheOrderChosen() {
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{}));
  RoleController* controller = openPage();
  m_gateway->on("POST", kRoles, FakeResponse::json(201, QJsonObject{{"id", 8}}));
  // Replaced only after the page has opened with an empty list, so the one row can come only from
  // the reload that follows the save.
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{role(8, "Steward")}));

  SnackBarSpy snacks;
  // Stays at -1 if the dialog is never asked to close, and would be 0 if it closed before the
  // reloaded list arrived.
  int rowsWhenClosed = -1;
  // Gives the connection an owner. Declared after the captured counter, it is destroyed first, so
  // the handler is disconnected before the counter goes out of scope.
  QObject listening;
  connect(controller->form(), &RecordForm::closeRequested, &listening,
          [&] { rowsWhenClosed = controller->roles()->count(); });
  controller->prepareCreate();
  controller->nameController()->setText("  Steward ");
  controller->descriptionController()->setText("  ");
  // The choice grows to 5, then 5 and 2, then 5, 2 and 9; the second toggle of 2 removes it and
  // leaves 5 and 9 in order.
  controller->togglePermission(5);
  controller->togglePermission(2);
  controller->togglePermission(9);
  controller->togglePermission(2);
  QCOMPARE(controller->selectedPermissionIdList(), (QVariantList{5, 9}));
  awaitTask(controller->submitAsync());

  // The name is trimmed, the description goes as typed; the keys in the form's order.
  QCOMPARE(m_gateway->requestsTo("POST", kRoles).value(0).body,
           QByteArray(R"({"name":"Steward","description":"  ","permission_ids":[5,9]})"));
  QCOMPARE(rowsWhenClosed, 1);  // closed once the reloaded list was in place
  QCOMPARE(snacks.messages, QStringList{translated("role_added_successfully")});
  QCOMPARE(snacks.colors.first(), Utils::kSuccessColor);
  // A successful save empties the dialog, so the next role starts without the texts and
  // permissions of this one.
  QCOMPARE(controller->nameController()->text(), QString());
  QCOMPARE(controller->descriptionController()->text(), QString());
  QVERIFY(controller->selectedPermissionIds().isEmpty());
  QVERIFY(!controller->form()->submitting());
}

void TestBusinessRoles::editChoosesTheRolesPermissions() {
  // Permission 40 is not in the catalogue: it stays chosen and goes back.
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{role(3, "Admin", {permission(9, "Models"), permission(40, "Old")}),
                                                                   QJsonObject{{"id", 6}, {"name", "Viewer"}}}));
  RoleController* controller = openPage();
  m_gateway->on("PUT", kRoles + ":id/", FakeResponse::json(200, QJsonObject{{"id", 3}}));

  // An id that is not in the loaded list is refused with false, and ids are passed as text here.
  QVERIFY(!controller->prepareEdit("99"));
  QVERIFY(controller->prepareEdit("3"));
  QVERIFY(controller->form()->editing());
  QCOMPARE(controller->nameController()->text(), QStringLiteral("Admin"));
  QCOMPARE(controller->descriptionController()->text(), QStringLiteral("About it"));
  QCOMPARE(controller->selectedPermissionIds(), (QList<int>{9, 40}));
  // A newly chosen permission goes to the end, giving 9, 40, 2; the list is not sorted by id.
  controller->togglePermission(2);
  awaitTask(controller->submitAsync());
  QCOMPARE(m_gateway->requestsTo("PUT", kRoles + "3/").value(0).json().value("permission_ids").toArray(),
           (QJsonArray{9, 40, 2}));
  // Saving ends the edit, so the dialog no longer points at role 3 when the next one is opened.
  QVERIFY(!controller->form()->editing());

  // A role without permissions opens with none chosen and sends none.
  QVERIFY(controller->prepareEdit("6"));
  QCOMPARE(controller->descriptionController()->text(), QString());
  QVERIFY(controller->selectedPermissionIds().isEmpty());
  awaitTask(controller->submitAsync());
  // The role came without a description and goes back with an empty text, not null. Compared as an
  // object, so the key order plays no part here.
  QCOMPARE(m_gateway->requestsTo("PUT", kRoles + "6/").value(0).json(),
           (QJsonObject{{"name", "Viewer"}, {"description", ""}, {"permission_ids", QJsonArray{}}}));
}

void TestBusinessRoles::createAfterAnEditStartsEmpty() {
  // The role grants the whole catalogue, so a permission left over from the edit would show up in
  // the create dialog.
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{role(3, "Admin", kCatalogue)}));
  RoleController* controller = openPage();
  QVERIFY(controller->prepareEdit("3"));
  QCOMPARE(controller->selectedPermissionIds().size(), 3);
  // Closed without saving, then "Create role".
  controller->prepareCreate();
  QVERIFY(!controller->form()->editing());
  QVERIFY(controller->selectedPermissionIds().isEmpty());
  QCOMPARE(controller->nameController()->text(), QString());
  QCOMPARE(controller->descriptionController()->text(), QString());
}

void TestBusinessRoles::nameTooShortSendsNothing() {
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{}));
  RoleController* controller = openPage();
  controller->prepareCreate();
  // Two characters, one below the minimum of three, so the check stops the form before a request
  // is made.
  controller->nameController()->setText("ab");
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), QStringLiteral("Name should be at least 3 characters long"));
  QCOMPARE(m_gateway->count("POST", kRoles), 0);
  // A form stopped by validation must not stay marked as submitting.
  QVERIFY(!controller->form()->submitting());
}

void TestBusinessRoles::secondRefusalShowsOnlyItsOwnMessages() {
  m_gateway->on("GET", kRoles, FakeResponse::json(200, QJsonArray{}));
  RoleController* controller = openPage();
  // The refusal names permission_ids, and its message is expected in the form's failure text.
  m_gateway->on("POST", kRoles, FakeResponse::json(400, QJsonObject{{"permission_ids", QJsonArray{"First"}}}));
  controller->nameController()->setText("Steward");
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->form()->failureText(), QStringLiteral("First"));
  m_gateway->on("POST", kRoles, FakeResponse::json(400, QJsonObject{{"permission_ids", QJsonArray{"Second"}}}));
  // Nothing is typed again: the refused form keeps its name, so the second attempt passes
  // validation and reaches the gateway.
  awaitTask(controller->submitAsync());
  // Exactly "Second": the text of the earlier refusal is replaced, not added to.
  QCOMPARE(controller->form()->failureText(), QStringLiteral("Second"));
}

// ---- deletion ----------------------------------------------------------------

QTEST_MAIN(TestBusinessRoles)
#include "tst_business_roles.moc"
