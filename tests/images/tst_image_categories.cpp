// Image categories: the record, the service against the fake gateway, and the
// page's controller (list, project choices, create/edit dialog, deletion).

#include "app_constant.h"
#include "controller/apps/images/image_category_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/image_category_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Both paths end in a slash, so a record's path is the list path plus the id and a closing slash:
// "c1" gives "/api/image-categories/c1/". Tests join them by hand, so dropping the slash here
// would break those comparisons.
const QString kCategories = QStringLiteral("/api/image-categories/");
const QString kCategoryProjects = QStringLiteral("/api/projects/");

/// A table's expected text: "tr:key" is the key's translation (the tables
/// are loaded only once a test runs).
QString expectedCategoryText(const QString& text) { return text.startsWith("tr:") ? Translator::translate(text.mid(3)) : text; }

// projectName is a QJsonValue rather than a string so that a row can pass QJsonValue::Null and
// still have the key present, which differs from leaving it out.
QJsonObject category(const QString& id, const QString& name, const QJsonValue& projectName = QStringLiteral("Crops"),
                     const QString& projectId = QStringLiteral("p1")) {
  return {{"id", id},
          {"name", name},
          {"project_id", projectId},
          {"project_name", projectName},
          {"created_at", "2024-03-05T14:07:00Z"}};
}

// The order counts: pageLoadsCategoriesAndProjects expects the first choice to be p1, "Crops". p2
// is there so that a test can pick a project other than the one the default category belongs to.
QJsonArray projectList() {
  return {QJsonObject{{"id", "p1"}, {"name", "Crops"}}, QJsonObject{{"id", "p2"}, {"name", "Receipts"}}};
}

// Keeps the model's row order, so comparing the result checks the order of the rows as well as
// their names.
QStringList names(const ImageCategoryListModel* model) {
  QStringList out;
  for (const ImageCategoryModel& c : model->categories()) out.append(c.name);
  return out;
}

}  // namespace

class TestImageCategories : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init and cleanup around each test function and around each row of a data table,
  // so an answer registered or a token stored by one row does not carry over to the next.
  void init();
  void cleanup();

  void recordFromJson_data();
  void recordFromJson();
  void listReadsStrictly_data();
  void listReadsStrictly();
  void writesSendTheirRequests();

  void pageLoadsCategoriesAndProjects();
  void createWithoutProjectShowsBothMessages();
  void nameLengths_data();
  void nameLengths();
  void createSendsTrimmedAndReloadsBeforeClosing();
  void editSendsPut();

 private:
  ImageCategoryController* openPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // A bare object that serves only as the key handed to the validator in openPage. It has to
  // outlive the controller's use of it within a test.
  std::unique_ptr<QObject> m_form;
};

void TestImageCategories::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  // The address comes from the gateway, so the gateway has to be running first. From here on
  // requests built on the API base URL reach the fake.
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // The arguments are lifetimes in seconds: one hour for the first token and one day for the
  // second. The requests need a live session, and listReadsStrictly checks that a bearer token was
  // sent.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_form = std::make_unique<QObject>();
  // Default answers for a page that opens normally. A test that registers the same method and path
  // again replaces them from that point on, which is how reloads and failures are staged.
  m_gateway->on("GET", kCategories, FakeResponse::json(200, QJsonArray{category("c1", "Leaf rust")}));
  m_gateway->on("GET", kCategoryProjects, FakeResponse::json(200, projectList()));
}

void TestImageCategories::cleanup() {
  // Taken down in the reverse order of init, so the environment that was set up first is still
  // there while the gateway goes.
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

ImageCategoryController* TestImageCategories::openPage() {
  // The form key is set before any test can submit, since submitAsync reports its field errors
  // through this validator. fetchProjects is only started here; the wait below lets it and the
  // category load finish.
  auto* controller = ControllerRegistry::instance()->put<ImageCategoryController>();
  controller->validator()->setFormKey(m_form.get());
  controller->fetchProjects();
  // Gives up after 5000 ms without failing. The result is ignored on purpose of the attribute, so
  // a load that never ends shows up in the caller's own comparisons instead.
  [[maybe_unused]] const bool loaded = QTest::qWaitFor([controller] { return !controller->loading(); }, 5000);
  return controller;
}

// ---- the record and the service ---------------------------------------------

void TestImageCategories::recordFromJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("projectText");

  // The members without their braces, so that a row can append a project_name or nothing before
  // closing the object. Rows that break one of these members spell out the whole object instead.
  const QByteArray base = R"("id":"c1","name":"Rust","project_id":"p1","created_at":"2024-01-02T03:04:05Z")";
  QTest::newRow("complete") << "{" + base + R"(,"project_name":"Crops"})" << true << "Crops";
  QTest::newRow("null project name") << "{" + base + R"(,"project_name":null})" << true << "N/A";
  QTest::newRow("no project name") << "{" + base + "}" << true << "N/A";
  QTest::newRow("numeric id") << QByteArray(R"({"id":7,"name":"Rust","project_id":"p1","created_at":"x"})") << false << "";
  QTest::newRow("no created_at") << QByteArray(R"({"id":"c1","name":"Rust","project_id":"p1"})") << false << "";
  // A null or absent project name is accepted, but one of another type is not: the field is
  // optional, not loosely typed.
  QTest::newRow("numeric project name") << "{" + base + R"(,"project_name":4})" << false << "";
}

void TestImageCategories::recordFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  // Malformed JSON parses to an empty object, which would make the invalid rows throw for the
  // wrong reason. This catches a typing slip in the table itself.
  QVERIFY(!object.isEmpty());
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, ImageCategoryModel::fromJson(object));
    return;
  }
  const ImageCategoryModel parsed = ImageCategoryModel::fromJson(object);
  // Round trip: writing the record and reading it back must give an equal record, so a field that
  // toJson dropped or renamed would show here, including the case without a project name.
  QCOMPARE(ImageCategoryModel::fromJson(parsed.toJson()), parsed);
  // The table shows "N/A" for a category without a project name.
  ImageCategoryListModel rows;
  rows.setRecords({parsed});
  QTEST(rows.get(0).value("projectText").toString(), "projectText");
  // Only the year is checked, which keeps the test independent of the display format and the time
  // zone: 03:04 UTC on 2 January is still 1 January 2024 twelve hours to the west.
  QVERIFY(rows.get(0).value("createdAtText").toString().contains("2024"));
}

void TestImageCategories::listReadsStrictly_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QJsonArray>("body");
  QTest::addColumn<QString>("failure");  // empty: the list reads

  QTest::newRow("two rows") << 200 << QJsonArray{category("a", "A", QJsonValue::Null), category("b", "B")} << "";
  QJsonObject numeric = category("x", "X");
  // insert replaces the string id "x" with a number, leaving the rest of the row valid. The good
  // row before it shows that one bad record fails the list instead of being skipped.
  numeric.insert("id", 7);
  QTest::newRow("a numeric id fails the list") << 200 << QJsonArray{category("a", "A"), numeric} << "id";
  QTest::newRow("refused") << 403 << QJsonArray{} << "tr:failed_to_load_image_categories";
}

void TestImageCategories::listReadsStrictly() {
  QFETCH(int, status);
  QFETCH(QJsonArray, body);
  QFETCH(QString, failure);
  failure = expectedCategoryText(failure);
  m_gateway->on("GET", kCategories, FakeResponse::json(status, body));
  try {
    const QList<ImageCategoryModel> list = awaitTask(ImageCategoryService::fetchCategories());
    // Reached only when the service returned normally, so a row that names a failure must stop
    // here. The checks after it describe the single readable row of the table.
    QVERIFY2(failure.isEmpty(), "the read should have failed");
    QCOMPARE(list.size(), 2);
    // A JSON null becomes an empty optional rather than an empty string; the second row's name
    // arrives as a value.
    QVERIFY(!list.first().projectName.has_value());
    QCOMPARE(list.last().projectName, std::optional<QString>("Crops"));
  } catch (const AppException& error) {
    QVERIFY2(!failure.isEmpty(), qPrintable(failureWords(error)));
    // A substring is enough because the words wrap the cause: for the numeric id the text has to
    // mention the field "id", for the 403 the translated message.
    QVERIFY2(failureWords(error).contains(failure), qPrintable(failureWords(error)));
  }
  // Runs for the failing rows too, since the request had already gone out with its headers when
  // the answer was judged.
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  QVERIFY(!sent.bearerToken().isEmpty());
}

void TestImageCategories::writesSendTheirRequests() {
  m_gateway->on("POST", kCategories, FakeResponse::json(201, QJsonObject{{"id", "n"}}));
  // The star lets one answer serve whatever id follows, including the escaped one below, while the
  // POST above is registered for the bare list path.
  m_gateway->on("PUT", kCategories + "*", FakeResponse::json(200, QJsonObject{{"message", "Saved."}}));
  m_gateway->on("DELETE", kCategories + "*", FakeResponse::empty(204));

  const QJsonObject body{{"name", "Rust"}, {"project", "p1"}};
  Utils::ResultMap result = awaitTask(ImageCategoryService::addCategory(body));
  QVERIFY(result.success);
  // The answer carried no message, so the translated text is used. The update below answers with a
  // "message", and that text is shown instead.
  QCOMPARE(result.successMessage, translated("category_added"));
  QCOMPARE(m_gateway->last().json(), body);

  // Ids go into the path as one segment.
  result = awaitTask(ImageCategoryService::updateCategory("a/b c", body));
  QCOMPARE(result.successMessage, QStringLiteral("Saved."));
  QCOMPARE(m_gateway->last().method, QStringLiteral("PUT"));
  // rawPath is compared because a decoded path would hide the difference: "a/b c" must travel as
  // "a%2Fb%20c". With a plain slash the id would split into two segments and address another
  // resource.
  QCOMPARE(m_gateway->last().rawPath, kCategories + "a%2Fb%20c/");

  result = awaitTask(ImageCategoryService::deleteCategory("c1"));
  QVERIFY(result.success);
  QCOMPARE(result.successMessage, translated("category_deleted"));
  QCOMPARE(m_gateway->last().path, kCategories + "c1/");
  QCOMPARE(m_gateway->last().header("Content-Type"), QStringLiteral("application/json"));
}

// ---- the page ----------------------------------------------------------------

void TestImageCategories::pageLoadsCategoriesAndProjects() {
  // Created before the page opens so that a message shown during the first load would be caught as
  // well.
  SnackBarSpy snacks;
  ImageCategoryController* controller = openPage();
  QCOMPARE(names(controller->categories()), QStringList{"Leaf rust"});
  QCOMPARE(controller->projectChoices().size(), 2);
  QCOMPARE(controller->projectChoices().first().toMap(), (QVariantMap{{"text", "Crops"}, {"value", "p1"}}));
  QVERIFY(snacks.messages.isEmpty());

  // A failed project load says so and keeps the choices it had.
  m_gateway->on("GET", kCategoryProjects, FakeResponse::json(500, QJsonObject{}));
  // The awaitable variant returns once the answer has been handled, so the checks below need no
  // polling.
  awaitTask(controller->fetchProjectsAsync());
  QCOMPARE(controller->projectChoices().size(), 2);
  QCOMPARE(snacks.messages,
           QStringList{translated("failed_to_fetch_projects") + ": Exception: " + Utils::statusWords(500)});
  QVERIFY(!controller->loading());
}

void TestImageCategories::createWithoutProjectShowsBothMessages() {
  ImageCategoryController* controller = openPage();
  controller->prepareCreate();
  // Two characters, one short of the minimum, with no project chosen. Both errors must appear
  // after one submit, so validation may not stop at the first field that fails.
  controller->nameController()->setText("ab");
  awaitTask(controller->submitAsync());

  QCOMPARE(controller->validator()->fieldError("project"), translated("please_select_project"));
  QCOMPARE(controller->validator()->fieldError("name"), QStringLiteral("Name should be at least 3 characters long"));
  // Failed validation holds the request back altogether; the server is never asked to judge an
  // invalid form.
  QCOMPARE(m_gateway->count("POST", kCategories), 0);

  // The empty name's own message shows beside the project's.
  controller->nameController()->clear();
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), QStringLiteral("Category Name is required"));
  QCOMPARE(controller->validator()->fieldError("project"), translated("please_select_project"));
  QCOMPARE(m_gateway->count("POST", kCategories), 0);
}

void TestImageCategories::nameLengths_data() {
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("message");  // empty: sent

  // The rows sit on both sides of each limit: 2 and 101 are refused, 3 and 100 are sent, so both
  // bounds are inclusive.
  QTest::newRow("2") << 2 << "Name should be at least 3 characters long";
  QTest::newRow("3") << 3 << "";
  QTest::newRow("100") << 100 << "";
  QTest::newRow("101") << 101 << "Name should be at most 100 characters long";
}

void TestImageCategories::nameLengths() {
  QFETCH(int, length);
  QFETCH(QString, message);
  m_gateway->on("POST", kCategories, FakeResponse::json(201, QJsonObject{}));
  ImageCategoryController* controller = openPage();
  controller->prepareCreate();
  // With a valid project chosen, only the name can stop the submit, so the POST count below
  // depends on the length alone.
  controller->setSelectedProject("p2");
  // Each of these letters is one QChar but two bytes in UTF-8. The 100 row would be 200 bytes, so
  // it passes only if the limit counts characters and not bytes.
  controller->nameController()->setText(QString(length, QChar(0x00E9)));
  awaitTask(controller->submitAsync());

  QCOMPARE(controller->validator()->fieldError("name"), message);
  QCOMPARE(m_gateway->count("POST", kCategories), message.isEmpty() ? 1 : 0);
}

void TestImageCategories::createSendsTrimmedAndReloadsBeforeClosing() {
  ImageCategoryController* controller = openPage();
  m_gateway->on("POST", kCategories, FakeResponse::json(201, QJsonObject{{"id", "n1"}}));
  // Replaced after the page has loaded its single row, so the two-row answer can only come from
  // the reload that follows the creation.
  m_gateway->on("GET", kCategories, FakeResponse::json(200, QJsonArray{category("n1", "Mildew"), category("c1", "Leaf rust")}));

  SnackBarSpy snacks;
  // Stays -1 if the dialog never asks to close. A close before the reload would record 1, a close
  // after it records 2.
  int rowsWhenClosed = -1;
  // Context object of the connection. It is declared after the counter the lambda writes to, so it
  // is destroyed first and the connection ends while the counter still exists.
  QObject listening;
  connect(controller->form(), &RecordForm::closeRequested, &listening,
          [&] { rowsWhenClosed = controller->categories()->count(); });
  controller->prepareCreate();
  controller->setSelectedProject("p1");
  controller->nameController()->setText("  Mildew \n");
  awaitTask(controller->submitAsync());

  // value(0) yields a default record when no POST was sent, so the comparison below fails cleanly
  // instead of indexing past the end.
  const RecordedRequest sent = m_gateway->requestsTo("POST", kCategories).value(0);
  // Compared as raw bytes: the name has lost its outer blanks and newline, and the project goes
  // out as its id under "project", not "project_id" as in the records.
  QCOMPARE(sent.body, QByteArray(R"({"name":"Mildew","project":"p1"})"));
  QCOMPARE(rowsWhenClosed, 2);  // closed once the reloaded list was in place
  QCOMPARE(snacks.messages, QStringList{translated("category_added")});
  QCOMPARE(snacks.colors.first(), Utils::kSuccessColor);
  // A successful creation also empties the form, so neither the name nor the project is left over
  // for the next one.
  QCOMPARE(controller->nameController()->text(), QString());
  QVERIFY(!controller->selectedProject().has_value());
  QVERIFY(!controller->form()->submitting());
}

void TestImageCategories::editSendsPut() {
  ImageCategoryController* controller = openPage();
  m_gateway->on("PUT", kCategories + ":id/", FakeResponse::json(200, QJsonObject{{"id", "c1"}}));

  // An earlier failed creation's error line goes with the opening it belongs to.
  m_gateway->on("POST", kCategories, FakeResponse::json(400, QJsonObject{{"detail", "Quota reached"}}));
  // Leaves behind a failure line, a name and a project "p2". Each must be replaced when the edit
  // opens, which the checks after prepareEdit confirm.
  controller->prepareCreate();
  controller->setSelectedProject("p2");
  controller->nameController()->setText("Receipts");
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->form()->failureText(), QStringLiteral("Quota reached"));

  // An id that is not in the loaded list is refused with false, so the caller can tell that there
  // is nothing to edit.
  QVERIFY(!controller->prepareEdit("missing"));
  QVERIFY(controller->prepareEdit("c1"));
  QVERIFY(controller->form()->editing());
  QCOMPARE(controller->form()->failureText(), QString());
  QCOMPARE(controller->nameController()->text(), QStringLiteral("Leaf rust"));
  // Filled from the row, whose project is p1. A leftover from the failed creation would show p2
  // here.
  QCOMPARE(controller->selectedProject(), std::optional<QString>("p1"));

  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  controller->setSelectedProject("p2");
  awaitTask(controller->submitAsync());
  const RecordedRequest sent = m_gateway->requestsTo("PUT", kCategories + "c1/").value(0);
  // The untouched name is sent along with the changed project: an edit sends the full form, not
  // just the difference.
  QCOMPARE(sent.json(), (QJsonObject{{"name", "Leaf rust"}, {"project", "p2"}}));
  QCOMPARE(closed.count(), 1);
  QVERIFY(!controller->form()->editing());
  QCOMPARE(controller->form()->failureText(), QString());

  // A new creation starts from an empty form.
  controller->prepareCreate();
  QCOMPARE(controller->nameController()->text(), QString());
  QVERIFY(!controller->selectedProject().has_value());
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp file rather than in a header.
QTEST_MAIN(TestImageCategories)
#include "tst_image_categories.moc"
