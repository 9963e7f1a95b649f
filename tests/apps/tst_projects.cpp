// Projects: the record, the service against the fake gateway, and the page's
// controller (list, create/edit dialog, deletion, failures).

#include "app_constant.h"
#include "controller/apps/projects/project_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

const QString kProjects = QStringLiteral("/api/projects/");


// Both optional values are QJsonValue, so a test can pass QJsonValue::Null to get a null in the
// JSON instead of the default text.
QJsonObject project(const QString& id, const QString& name, const QJsonValue& description = QStringLiteral("About it"),
                    const QJsonValue& createdAt = QStringLiteral("2024-03-05T14:07:00Z")) {
  return {{"id", id}, {"name", name}, {"description", description}, {"created_at", createdAt}};
}

// Names keep the model's row order, so comparing the result checks the order as well as the
// content.
QStringList projectNames(const ProjectListModel* model) {
  QStringList out;
  for (const NewProjectModel& p : model->projects()) out.append(p.name);
  return out;
}

}  // namespace

// Each test, and each row of a data-driven one, runs between init() and cleanup() with its own
// gateway. Service tests register an answer, await a ProjectService call and inspect the recorded
// request. Page tests register the list answer, call openPage(), then often replace that answer
// before acting, so the opening load and the later reload can be told apart. Awaiting the Async
// methods lets results be checked without polling.
class TestProjects : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordFromJson_data();
  void recordFromJson();
  void recordToJson();

  void fetchSendsTheSessionHeaders();
  void fetchFailures_data();
  void fetchFailures();
  void writesSendTheirRequests();
  void idsAreEncodedAsOneSegment();
  void zipUploadParts();
  void zipUploadAnswers_data();
  void zipUploadAnswers();

  void pageLoadsOnceAndShowsRows();
  void failedLoadKeepsRowsAndSaysWhy();
  void expiredSessionOnThePage();
  void newestLoadWins();

  void validationStopsTheSave_data();
  void validationStopsTheSave();
  void createSendsTrimmedAndReloadsBeforeClosing();
  void editUpdatesTheChosenProject();
  void serverNameErrorShowsOnce();
  void openingTheDialogClearsOldMessages();


 private:
  ProjectController* openPage();

  // The reverse of this order is the one cleanup() uses: form, gateway, then environment.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // Handed to the validator as a raw pointer in openPage(); the test class keeps ownership.
  std::unique_ptr<QObject> m_form;
};

void TestProjects::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  // Needs the gateway to exist already, and must come before a test sends its first request. No
  // list answer is registered here, so a test whose page really asks for the list sets one before
  // opening it.
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // Two live tokens are stored; the expired-session test overwrites them with ones whose lifetimes
  // are negative.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_form = std::make_unique<QObject>();
}

void TestProjects::cleanup() {
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

// The opening load starts when the controller is created, so its answer must be registered
// beforehand. A message spy made before this call also sees that load's messages; one made after
// it sees only later ones.
ProjectController* TestProjects::openPage() {
  auto* controller = ControllerRegistry::instance()->put<ProjectController>();
  // The dialog's form is mounted: validation goes through it.
  controller->validator()->setFormKey(m_form.get());
  // Each test then checks the state it expects, loading included.
  [[maybe_unused]] const bool loaded = QTest::qWaitFor([controller] { return !controller->loading(); }, 5000);
  return controller;
}

// ---- the record ------------------------------------------------------------

void TestProjects::recordFromJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("description");
  QTest::addColumn<QString>("createdAt");

  QTest::newRow("complete") << QByteArray(R"({"id":"p1","name":"A","description":"D","created_at":"2024-01-02T03:04:05Z"})")
                            << true << "D" << "2024-01-02T03:04:05Z";
  // Null and missing optional values both read as empty texts, so callers need not tell them
  // apart.
  QTest::newRow("null description and time") << QByteArray(R"({"id":"p1","name":"A","description":null,"created_at":null})")
                                             << true << "" << "";
  QTest::newRow("only the required") << QByteArray(R"({"id":"p1","name":"A"})") << true << "" << "";
  // Id and name must be present and be texts. A number, a null or an array is refused rather than
  // converted.
  QTest::newRow("numeric id") << QByteArray(R"({"id":7,"name":"A"})") << false << "" << "";
  QTest::newRow("no id") << QByteArray(R"({"name":"A"})") << false << "" << "";
  QTest::newRow("null name") << QByteArray(R"({"id":"p1","name":null})") << false << "" << "";
  QTest::newRow("name not a text") << QByteArray(R"({"id":"p1","name":["A"]})") << false << "" << "";
}

void TestProjects::recordFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  if (!valid) {
    // The whole record is rejected with an exception; no partly filled model comes back.
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, NewProjectModel::fromJson(object));
    return;
  }
  const NewProjectModel parsed = NewProjectModel::fromJson(object);
  // Every valid row uses the same id and name, so these two can be compared with constants instead
  // of columns.
  QCOMPARE(parsed.id, QStringLiteral("p1"));
  QCOMPARE(parsed.name, QStringLiteral("A"));
  QTEST(parsed.description, "description");
  QTEST(parsed.createdAt, "createdAt");
}

void TestProjects::recordToJson() {
  // The fields are set by position: name, description, id, creation time. The microseconds would
  // be lost if the time were parsed and formatted again, so the checks below show that it travels
  // as plain text.
  const NewProjectModel original{"Name", "", "id-1", "2024-01-02T03:04:05.123456Z"};
  const QJsonObject json = original.toJson();
  QCOMPARE(json.value("created_at").toString(), original.createdAt);
  QCOMPARE(NewProjectModel::fromJson(json), original);
}

// ---- the service -----------------------------------------------------------

void TestProjects::fetchSendsTheSessionHeaders() {
  // "b" is placed before "a" on purpose: sorting by id anywhere on the way would swap them and
  // fail the check below. The null covers the optional description.
  m_gateway->on("GET", kProjects,
                FakeResponse::json(200, QJsonArray{project("b", "Second"), project("a", "First", QJsonValue::Null)}));
  // The language must change before the call, because the request's header is expected to carry
  // it.
  TestEnvironment::useLanguage("fr");
  const QList<NewProjectModel> projects = awaitTask(ProjectService::fetchProjects());

  QCOMPARE(projects.size(), 2);
  QCOMPARE(projects.at(0).id, QStringLiteral("b"));  // the gateway's order
  QCOMPARE(projects.at(1).description, QString());
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.method, QStringLiteral("GET"));
  QCOMPARE(sent.path, kProjects);
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  // Compared with the stored token itself, so a header holding some other token would fail.
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("fr"));
}

void TestProjects::fetchFailures_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");

  // The gateway's own "No" is not passed on; the caller gets the translated phrase.
  QTest::newRow("refused") << 403 << QByteArray(R"({"detail":"No"})") << translated("failed_to_fetch_projects");
  // The body is not JSON although it is served as such. The status settles the failure, so no
  // decoding error appears.
  QTest::newRow("server error") << 500 << QByteArray("<html>oops</html>") << translated("failed_to_fetch_projects");
  // The body is a valid empty list, yet the read fails: a success status other than the expected
  // one is not accepted.
  QTest::newRow("201 is not a list answer") << 201 << QByteArray("[]") << translated("failed_to_fetch_projects");
  // With status 200 the body is decoded, and the failure names the offending field.
  QTest::newRow("element without a name") << 200 << QByteArray(R"([{"id":"a"}])") << R"(Unexpected value for "name")";
  QTest::newRow("not a list") << 200 << QByteArray(R"({"results":[]})") << "The project list is not a list";
}

void TestProjects::fetchFailures() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  m_gateway->on("GET", kProjects, FakeResponse::text(status, body, "application/json"));
  try {
    awaitTask(ProjectService::fetchProjects());
    // Reached only when the call threw nothing.
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
}

void TestProjects::writesSendTheirRequests() {
  // This answer has no "message", so the success text is the translated phrase. The PUT answer
  // below has one, and "Renamed" is used in its place.
  m_gateway->on("POST", kProjects, FakeResponse::json(201, QJsonObject{{"id", "n1"}}));
  // ":id" stands for one path segment, so the same route answers for whichever project is updated.
  m_gateway->on("PUT", kProjects + ":id/", FakeResponse::json(200, QJsonObject{{"message", "Renamed"}}));
  m_gateway->on("DELETE", kProjects + ":id/", FakeResponse::empty(204));
  const QJsonObject body{{"name", "Fish"}, {"description", "Counting fish"}};

  const Utils::ResultMap added = awaitTask(ProjectService::addProject(body));
  QVERIFY(added.success);
  QCOMPARE(added.successMessage, translated("project_added_successfully"));
  QCOMPARE(m_gateway->last().json(), body);
  QCOMPARE(m_gateway->last().header("Content-Type"), QStringLiteral("application/json"));

  const Utils::ResultMap updated = awaitTask(ProjectService::updateProject("n1", body));
  QVERIFY(updated.success);
  QCOMPARE(updated.successMessage, QStringLiteral("Renamed"));
  QCOMPARE(m_gateway->last().method, QStringLiteral("PUT"));
  QCOMPARE(m_gateway->last().path, kProjects + "n1/");
  QCOMPARE(m_gateway->last().json(), body);

  const Utils::ResultMap deleted = awaitTask(ProjectService::deleteProject("n1"));
  QVERIFY(deleted.success);
  QCOMPARE(deleted.successMessage, translated("project_deleted_successfully"));
  // A success has no "error" key at all. QVariantMap sorts its keys, so the expected list can be
  // written in a fixed order.
  QCOMPARE(deleted.toVariantMap().keys(), (QStringList{"success", "successMessage"}));
  QCOMPARE(m_gateway->last().method, QStringLiteral("DELETE"));

  // A delete answered 200 is not the gateway's "deleted".
  m_gateway->on("DELETE", kProjects + ":id/", FakeResponse::json(200, QJsonObject{}));
  QVERIFY(awaitTask(ProjectService::deleteProject("n1")).success);  // parseErrors: 200 succeeds
  m_gateway->on("DELETE", kProjects + ":id/", FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}));
  // A refused write comes back as an unsuccessful result with the gateway's "detail" as its error;
  // it does not throw as the list read does.
  const Utils::ResultMap missing = awaitTask(ProjectService::deleteProject("n1"));
  QVERIFY(!missing.success);
  QCOMPARE(missing.error, QStringLiteral("Not found."));
}

void TestProjects::idsAreEncodedAsOneSegment() {
  // The catch-all routes answer whatever path is sent, so a wrongly encoded id is seen in the
  // recorded path rather than as an unmatched request.
  m_gateway->on("PUT", "*", FakeResponse::json(200, QJsonObject{}));
  m_gateway->on("DELETE", "*", FakeResponse::empty(204));
  awaitTask(ProjectService::updateProject("../users/7", QJsonObject{}));
  // Each slash inside the id becomes %2F, so "../users/7" remains one segment under the projects
  // path and cannot lead to another resource. The raw path is compared because the encoding itself
  // is what matters.
  QCOMPARE(m_gateway->last().rawPath, kProjects + "..%2Fusers%2F7/");
  awaitTask(ProjectService::deleteProject("a b?c"));
  // An unescaped "?" would start the query and cut the id short, so it is sent as %3F and the
  // blank as %20.
  QCOMPARE(m_gateway->last().rawPath, kProjects + "a%20b%3Fc/");

  // Forgets the two requests above, so the count at the end covers only the refused ids.
  m_gateway->clearRequests();
  // Percent-encoding cannot help with these two: an empty id leaves no segment, and ".." consists
  // of characters that need no escaping but means the parent path. Both throw before a request is
  // sent.
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, awaitTask(ProjectService::deleteProject("")));
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, awaitTask(ProjectService::updateProject("..", QJsonObject{})));
  QCOMPARE(m_gateway->requests().size(), 0);
}

void TestProjects::zipUploadParts() {
  const QString upload = QStringLiteral("/api/images/upload-zip/");
  m_gateway->on("POST", upload, FakeResponse::json(201, QJsonObject{{"id", "p9"}}));

  // No file and a link: the form then has just the project's id and the link.
  awaitTask(ProjectService::addZippedImages("p9", std::nullopt, QStringLiteral("https://files.example/a.zip")));
  RecordedRequest sent = m_gateway->last();
  QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
  QVERIFY(!sent.bearerToken().isEmpty());
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  QCOMPARE(sent.parts.size(), 2);
  QCOMPARE(sent.part("project")->content, QByteArray("p9"));
  QCOMPARE(sent.part("zip_url")->content, QByteArray("https://files.example/a.zip"));
  // part() gives a null pointer for a name that was not sent, which is how absence is checked
  // here.
  QVERIFY(sent.part("zip_file") == nullptr);

  QTemporaryDir dir;
  // The name on disk differs from the picked one, so the test can tell which of them is sent as
  // the file name.
  const QString path = dir.filePath("stored-under-another-name.bin");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("PK\x03\x04 zip bytes");
  // Closing flushes the buffered bytes, so the upload reads the complete content from disk.
  file.close();
  // Only the first picked file is uploaded: two are given, yet the form holds one file part beside
  // the project's id, and it is named "cats.zip".
  awaitTask(ProjectService::addZippedImages("p9", PickedFiles{{path, "cats.zip"}, {path, "ignored.zip"}}, std::nullopt));
  sent = m_gateway->last();
  QCOMPARE(sent.parts.size(), 2);
  QCOMPARE(sent.part("project")->content, QByteArray("p9"));
  QVERIFY(sent.part("zip_url") == nullptr);
  QCOMPARE(sent.part("zip_file")->fileName, QStringLiteral("cats.zip"));
  QCOMPARE(sent.part("zip_file")->content, QByteArray("PK\x03\x04 zip bytes"));

  // An empty pick is no file at all.
  awaitTask(ProjectService::addZippedImages("p9", PickedFiles{}, QStringLiteral("https://files.example/b.zip")));
  QVERIFY(m_gateway->last().part("zip_file") == nullptr);
}

void TestProjects::zipUploadAnswers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QVariantMap>("expected");

  const QString failed = translated("an_error_occurred");
  // The body has no "project_id"; it is expected in the result because the service adds it to the
  // answer's own keys.
  QTest::newRow("201 with keys") << 201 << QByteArray(R"({"id":"p9","images":12,"message":"Queued"})")
                                 << QVariantMap{{"success", true}, {"project_id", "p9"}, {"id", "p9"},
                                                {"images", 12}, {"message", "Queued"}};
  // The gateway's "error" text is passed through unchanged when there is one.
  QTest::newRow("400 with error") << 400 << QByteArray(R"({"error":"Not a zip archive"})")
                                  << QVariantMap{{"success", false}, {"error", "Not a zip archive"}};
  // A refusal without the gateway's "error" reads as its status.
  QTest::newRow("400 error null") << 400 << QByteArray(R"({"error":null,"detail":"x"})")
                                  << QVariantMap{{"success", false}, {"error", Utils::statusWords(400)}};
  QTest::newRow("502 html") << 502 << QByteArray("<html>Bad gateway</html>")
                            << QVariantMap{{"success", false}, {"error", Utils::statusWords(502)}};
  // A 200 whose body is not an object counts as a failure with the general phrase, while the
  // result still reports status 200.
  QTest::newRow("200 not an object") << 200 << QByteArray("[1,2]") << QVariantMap{{"success", false}, {"error", failed}};
}

void TestProjects::zipUploadAnswers() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QVariantMap, expected);
  m_gateway->on("POST", "/api/images/upload-zip/", FakeResponse::text(status, body, "application/json"));
  const Utils::ResultMap answer =
      awaitTask(ProjectService::addZippedImages("p9", std::nullopt, QStringLiteral("https://a/b.zip")));
  QCOMPARE(answer.status, status);
  // The outcome, its message on a refusal, and the answer's keys on a success.
  QVariantMap result = answer.extraFields;
  // The outcome is merged into the extra fields so that a single map can be compared with the
  // expected one. "error" is added only for a refusal, so it would show as a surplus key on a
  // success.
  result.insert("success", answer.success);
  if (!answer.success) result.insert("error", answer.error);
  // Comparing the keys first catches a surplus field, which the loop over the expected ones would
  // miss.
  QCOMPARE(result.keys(), expected.keys());
  // Values are compared as texts, so the 12 decoded from JSON equals the int 12 in the table
  // whatever numeric type it was stored as.
  for (auto it = expected.cbegin(); it != expected.cend(); ++it) QCOMPARE(result.value(it.key()).toString(), it.value().toString());
}

// ---- the page's list -------------------------------------------------------

void TestProjects::pageLoadsOnceAndShowsRows() {
  // The first record has neither description nor time, to show how an empty value appears in a
  // row.
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{project("a", "Alpha", QJsonValue::Null, QJsonValue::Null),
                                                                    project("b", "Beta")}));
  ProjectListModel* model = nullptr;
  std::unique_ptr<QAbstractItemModelTester> tester;
  {
    // put() is used directly instead of openPage(), which would already have waited for the load
    // to end.
    auto* controller = ControllerRegistry::instance()->put<ProjectController>();
    model = controller->projects();
    // Attached while the load is still out, so the tester watches the rows being inserted. In
    // QtTest mode a broken model rule is reported as a test failure.
    tester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The load is already under way when put() returns; nothing else has to start it.
    QVERIFY(controller->loading());
    QTRY_VERIFY(!controller->loading());
  }
  QCOMPARE(projectNames(model), (QStringList{"Alpha", "Beta"}));
  QCOMPARE(model->count(), 2);
  const QModelIndex first = model->index(0);
  QCOMPARE(first.data(ProjectListModel::IdRole).toString(), QStringLiteral("a"));
  QCOMPARE(first.data(ProjectListModel::DescriptionRole).toString(), QString());
  // A missing time is shown as a dash, not as an empty cell.
  QCOMPARE(first.data(ProjectListModel::CreatedAtTextRole).toString(), QStringLiteral("-"));
  QVERIFY(model->index(1).data(ProjectListModel::CreatedAtTextRole).toString().contains("2024"));

  // A second page over the first reuses the controller and loads nothing.
  QCOMPARE(ControllerRegistry::instance()->put<ProjectController>()->projects(), model);
  QCOMPARE(m_gateway->count("GET", kProjects), 1);
}

void TestProjects::failedLoadKeepsRowsAndSaysWhy() {
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{project("a", "Alpha")}));
  ProjectController* controller = openPage();
  SnackBarSpy snacks;
  // Replaces the good answer after the page has its row, so that only the reload fails.
  m_gateway->on("GET", kProjects, FakeResponse::json(500, QJsonObject{{"detail", "Down"}}));
  awaitTask(controller->fetchDataAsync());

  // The failed load leaves the earlier row in place instead of emptying the list.
  QCOMPARE(projectNames(controller->projects()), QStringList{"Alpha"});
  QVERIFY(!controller->loading());
  // The text is the phrase, then the exception's words made from the status; the gateway's "Down"
  // does not appear in it.
  QCOMPARE(snacks.messages, QStringList{translated("failed_to_fetch_projects") + ": Exception: " + Utils::statusWords(500)});
  QCOMPARE(snacks.colors.first(), Utils::kErrorColor);
}

void TestProjects::expiredSessionOnThePage() {
  // Both tokens have run out: no refresh is possible.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-60), FakeGateway::jwt(-30)));
  // Set to true first, so that the false found below must come from the expired session.
  AuthState::setLoggedIn(true);
  // Must exist before the page opens, because the opening load is the one that fails.
  SnackBarSpy snacks;
  ProjectController* controller = openPage();

  QCOMPARE(snacks.messages, QStringList{translated("failed_to_fetch_projects") + ": Exception: " + translated("session_expired")});
  QVERIFY(!AuthState::loggedIn());
  // The expired session is noticed before sending, so the gateway sees no list request.
  QCOMPARE(m_gateway->count("GET", kProjects), 0);
  QCOMPARE(controller->projects()->count(), 0);

  // The dialog's save says so on its error line, the deletion in a snack bar.
  controller->nameController()->setText("Fish");
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->form()->failureText(), translated("an_error_occurred") + ": Exception: " + translated("session_expired"));
  QVERIFY(!controller->form()->submitting());

  // Answers the confirmation with yes, since the deletion would otherwise stop before reaching the
  // session check.
  ConfirmAnswerer yes(true);
  // The opening load's message is dropped here and the hub is reset, so the comparison below
  // concerns the deletion alone.
  snacks.messages.clear();
  MessageHub::instance()->resetForTesting();
  awaitTask(controller->deleteRecordAsync("a"));
  QCOMPARE(snacks.messages, QStringList{translated("failed_to_delete_project") + ": Exception: " + translated("session_expired")});
  QVERIFY(!controller->loading());
}

void TestProjects::newestLoadWins() {
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{}));
  ProjectController* controller = openPage();

  // The first answer is held back and old; the second is quick and new.
  std::atomic<int> calls{0};
  // Shared, because the handler and the answer it holds back both need the gate after this line.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kProjects, [&calls, gate](const RecordedRequest&) {
    // fetch_add() returns the count before adding: the first request gets 0 and is held, the
    // second gets 1 and is answered at once.
    if (calls.fetch_add(1) == 0) return FakeResponse::json(200, QJsonArray{project("old", "Old")}).heldBy(gate);
    return FakeResponse::json(200, QJsonArray{project("new", "New")});
  });
  // Not awaited: its answer stays held until the gate opens further down, so waiting here would
  // never end.
  controller->fetchData();
  // Makes sure the first request has reached the handler. Without this wait the second load could
  // arrive first and take the held answer.
  QTRY_COMPARE(calls.load(), 1);
  awaitTask(controller->fetchDataAsync());
  QCOMPARE(projectNames(controller->projects()), QStringList{"New"});
  // Loading covers all loads in progress, so it does not end with the newest one.
  QVERIFY(controller->loading());  // the older load is still out
  gate->open();
  QTRY_VERIFY(!controller->loading());
  // The old answer has now arrived and was dropped: what counts is the order in which loads start,
  // not the order in which answers come back.
  QCOMPARE(projectNames(controller->projects()), QStringList{"New"});
}

// ---- the dialog --------------------------------------------------------------

void TestProjects::validationStopsTheSave_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");

  QTest::newRow("empty") << "" << "Name is required";
  // Two characters is one below the lower limit and the 101 of the next row one above the upper,
  // so both limits are tested at their edge.
  QTest::newRow("two characters") << "ab" << "Name should be at least 3 characters long";
  QTest::newRow("101 characters") << QString(101, 'x') << "Name should be at most 100 characters long";
}

// The name's own rules: its label, and 3 to 100 characters (that nothing is
// sent then is the record kit's).
void TestProjects::validationStopsTheSave() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{}));
  ProjectController* controller = openPage();
  controller->prepareCreate();
  // Set after prepareCreate(), which empties the field and would wipe the text.
  controller->nameController()->setText(name);
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), message);
}

void TestProjects::createSendsTrimmedAndReloadsBeforeClosing() {
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{}));
  ProjectController* controller = openPage();
  // Both answers are registered after the opening load, which therefore found no rows. The one row
  // seen later can only come from the reload.
  m_gateway->on("POST", kProjects, FakeResponse::json(201, QJsonObject{{"id", "n1"}, {"name", "Fish"}}));
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{project("n1", "Fish")}));

  SnackBarSpy snacks;
  // Stays at -1 if the dialog never closes, which differs from closing on a list that is still
  // empty.
  int rowsWhenClosed = -1;
  // The lambda refers to local variables, so the connection is tied to this object. It is
  // destroyed before them when the test returns, and the connection ends with it.
  QObject listening;
  connect(controller->form(), &RecordForm::closeRequested, &listening,
          [&] { rowsWhenClosed = controller->projects()->count(); });
  controller->prepareCreate();
  QVERIFY(!controller->form()->editing());
  // Two characters and blanks around them pass the length check as typed.
  controller->nameController()->setText("  Fi ");
  controller->descriptionController()->setText("\n counting fish \n");
  awaitTask(controller->submitAsync());

  QCOMPARE(m_gateway->requestsTo("POST", kProjects).first().json(),
           (QJsonObject{{"name", "Fi"}, {"description", "counting fish"}}));
  QCOMPARE(rowsWhenClosed, 1);  // closed only once the reloaded list was in place
  // One read for the opening and one for the reload after the save.
  QCOMPARE(m_gateway->count("GET", kProjects), 2);
  QCOMPARE(snacks.messages, QStringList{translated("project_added_successfully")});
  QCOMPARE(snacks.colors.first(), Utils::kSuccessColor);
  // Both fields are emptied by a successful save, ready for the next entry.
  QCOMPARE(controller->nameController()->text(), QString());
  QCOMPARE(controller->descriptionController()->text(), QString());
  QVERIFY(!controller->form()->submitting());
  QCOMPARE(controller->form()->failureText(), QString());
}

void TestProjects::editUpdatesTheChosenProject() {
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{project("a", "Alpha"), project("b", "Beta", "Second")}));
  ProjectController* controller = openPage();
  m_gateway->on("PUT", kProjects + ":id/", FakeResponse::json(200, QJsonObject{{"id", "b"}}));

  // An id that is not in the list returns false, so there is nothing to edit.
  QVERIFY(!controller->prepareEdit("missing"));
  QVERIFY(controller->prepareEdit("b"));
  QVERIFY(controller->form()->editing());
  QCOMPARE(controller->nameController()->text(), QStringLiteral("Beta"));
  QCOMPARE(controller->descriptionController()->text(), QStringLiteral("Second"));

  SnackBarSpy snacks;
  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  // Only the name changes, yet the request below is expected to carry the description too: an
  // update sends both fields.
  controller->nameController()->setText("Beta two");
  awaitTask(controller->submitAsync());

  // value(0) gives an empty request when no PUT was recorded, and the comparison then fails
  // cleanly.
  const RecordedRequest sent = m_gateway->requestsTo("PUT", kProjects + "b/").value(0);
  QCOMPARE(sent.json(), (QJsonObject{{"name", "Beta two"}, {"description", "Second"}}));
  // The PUT answer has no "message", so the translated phrase is shown.
  QCOMPARE(snacks.messages, QStringList{translated("project_updated_successfully")});
  QCOMPARE(closed.count(), 1);
  QVERIFY(!controller->form()->editing());  // the next opening creates unless told otherwise
  QCOMPARE(m_gateway->count("GET", kProjects), 2);
}

void TestProjects::serverNameErrorShowsOnce() {
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{}));
  ProjectController* controller = openPage();
  // The gateway reports field errors as a list of texts under the field's name; the text ends up
  // at that field.
  m_gateway->on("POST", kProjects, FakeResponse::json(400, QJsonObject{{"name", QJsonArray{"Taken"}}}));
  // The dialog is not editing at this point, so submitting creates with a POST.
  controller->nameController()->setText("Fish");
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), QStringLiteral("Taken"));

  // The next validation checks the field itself again.
  controller->nameController()->setText("");
  // The empty name is stopped by the field's own rule, whose message replaces "Taken". Nothing is
  // sent, so the POST count remains one.
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), QStringLiteral("Name is required"));
  QCOMPARE(m_gateway->count("POST", kProjects), 1);
}

void TestProjects::openingTheDialogClearsOldMessages() {
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{project("a", "Alpha")}));
  ProjectController* controller = openPage();
  m_gateway->on("POST", kProjects, FakeResponse::json(400, QJsonObject{{"detail", "Quota reached"}}));
  // One character fails the length rule and leaves a message at the field, the first of the two
  // kinds that opening the dialog must clear.
  controller->nameController()->setText("x");
  awaitTask(controller->submitAsync());
  QVERIFY(!controller->validator()->fieldError("name").isEmpty());
  // This name passes validation, so the refusal comes from the gateway. Its "detail" belongs to no
  // field and goes to the form's failure text.
  controller->nameController()->setText("Fish");
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->form()->failureText(), QStringLiteral("Quota reached"));

  // Opening for an edit clears the failure text and the field messages, then fills in the record.
  QVERIFY(controller->prepareEdit("a"));
  QCOMPARE(controller->form()->failureText(), QString());
  QCOMPARE(controller->validator()->fieldErrors(), QVariantMap());
  QCOMPARE(controller->nameController()->text(), QStringLiteral("Alpha"));

  // Follows an edit on purpose: it must end the editing state and remove the texts of "Alpha", or
  // the next save would update that project instead of adding one.
  controller->prepareCreate();
  QVERIFY(!controller->form()->editing());
  QCOMPARE(controller->nameController()->text(), QString());
  QCOMPARE(controller->descriptionController()->text(), QString());
}

// ---- deletion ----------------------------------------------------------------

QTEST_MAIN(TestProjects)
#include "tst_projects.moc"
