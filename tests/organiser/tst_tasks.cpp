// To-do tasks: the record, the service against the fake gateway, and the task
// controller (the dialog's form and body, edits, the completion tick,
// deletion) and the table's cells.

#include "app_constant.h"
#include "controller/apps/tasks/task_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/task_service.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/message_spies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Ends in a slash, so a single task's address is this followed by the id and another slash, as in
// "7/".
const QString kTasks = QStringLiteral("/api/personal/tasks/");


// A complete record with every optional field null. Cases start from it and spoil or fill one
// field at a time, so a failure points at that field.
QJsonObject task(qint64 id, const QJsonValue& due = QJsonValue::Null, const QJsonValue& reminder = QJsonValue::Null) {
  return {{"id", id}, {"title", QStringLiteral("Task %1").arg(id)}, {"description", QJsonValue::Null},
          {"due_at", due}, {"reminder_at", reminder}, {"is_completed", false},
          {"created_at", "2026-12-01T08:00:00Z"}};
}

}  // namespace

class TestTasks : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordDecodesStrictly_data();
  void recordDecodesStrictly();
  void zonesAreKept();
  void listFailures();

  void titleChecks_data();
  void titleChecks();
  void bodyInKeyOrder();
  void editSendsTheDueDateBack();
  void successReloadsBeforeClosing();
  void toggle_data();
  void toggle();
  void tableCells();

 private:
  TaskController* openPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<QObject> m_form;
};

// The environment and its storage come first, then the gateway, then the base URL and tokens that
// the requests depend on.
void TestTasks::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // The order matters to the cases: task 7 is row 0 and task 8 is row 1.
  m_gateway->on("GET", kTasks, FakeResponse::json(200, QJsonArray{task(7), task(8)}));
  m_form = std::make_unique<QObject>();
}

// Undoes init() in reverse, leaving the environment until last.
void TestTasks::cleanup() {
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

// Returns a controller that has loaded its list. An answer meant for the first load has to be
// registered before this call, and it must hold at least one task, or the wait runs its full five
// seconds.
TaskController* TestTasks::openPage() {
  auto* controller = ControllerRegistry::instance()->put<TaskController>();
  controller->validator()->setFormKey(m_form.get());
  // Not loading is also true before the first load starts, so the wait asks for rows too. Its
  // result is left to the case's own checks.
  [[maybe_unused]] const bool listed =
      QTest::qWaitFor([controller] { return !controller->loading() && controller->tasks()->count() > 0; }, 5000);
  return controller;
}

void TestTasks::recordDecodesStrictly_data() {
  QTest::addColumn<QJsonObject>("json");
  QTest::addColumn<bool>("valid");
  // Each spoiled record starts from the valid one, which is also the first row; that row passing
  // shows that the later ones fail for their one change alone.
  QJsonObject withoutCreated = task(1);
  withoutCreated.remove("created_at");
  QJsonObject badCreated = task(1);
  badCreated.insert("created_at", "soon");
  // The text "true" must not be turned into a boolean.
  QJsonObject textFlag = task(1);
  textFlag.insert("is_completed", "true");
  // The description may be null, but a value of another type is not treated as absent.
  QJsonObject numberDescription = task(1);
  numberDescription.insert("description", 5);
  QTest::newRow("null optional fields") << task(1) << true;
  QTest::newRow("no created_at") << withoutCreated << false;
  QTest::newRow("unreadable created_at") << badCreated << false;
  QTest::newRow("text for is_completed") << textFlag << false;
  QTest::newRow("number for description") << numberDescription << false;
}

void TestTasks::recordDecodesStrictly() {
  QFETCH(QJsonObject, json);
  QFETCH(bool, valid);
  if (valid) {
    const TaskModel t = TaskModel::fromJson(json);
    // A JSON null has to arrive as an empty optional and not as an empty text or an invalid date.
    QVERIFY(!t.description && !t.dueAt && !t.reminderAt);
  } else {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)TaskModel::fromJson(json));
  }
}

// A time with "Z" stays in UTC and one without a zone is local. Writing it back keeps the
// difference: both get three digits of milliseconds, but only the UTC one ends in "Z".
void TestTasks::zonesAreKept() {
  const TaskModel utc = TaskModel::fromJson(task(1, "2026-12-20T09:00:00Z"));
  const TaskModel local = TaskModel::fromJson(task(1, "2026-12-20T09:00:00"));
  QCOMPARE(utc.dueAt->timeSpec(), Qt::UTC);
  QCOMPARE(local.dueAt->timeSpec(), Qt::LocalTime);
  QCOMPARE(TaskController::isoText(*utc.dueAt), QStringLiteral("2026-12-20T09:00:00.000Z"));
  QCOMPARE(TaskController::isoText(*local.dueAt), QStringLiteral("2026-12-20T09:00:00.000"));
}

// Covers the list's failures first at the service, where they are exceptions, then at the page,
// where they become a message.
void TestTasks::listFailures() {
  // The second entry has nothing but an id. One unreadable task fails the whole list; the good one
  // beside it is not returned alone.
  m_gateway->on("GET", kTasks, FakeResponse::json(200, QJsonArray{task(1), QJsonObject{{"id", 2}}}));
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, (void)awaitTask(TaskService::fetchTasks()));
  m_gateway->on("GET", kTasks, FakeResponse::json(503, QJsonArray{}));
  // Written as a try block because the message has to be compared, not just the exception's type.
  try {
    (void)awaitTask(TaskService::fetchTasks());
    QFAIL("read");
  } catch (const AppException& error) {
    QCOMPARE(error.message(), translated("failed_to_load_tasks"));
  }
  // The page keeps what it had and says why.
  TaskController* controller = nullptr;
  // The page must open on a good answer first, or there would be no row for the later failure to
  // leave in place.
  m_gateway->on("GET", kTasks, FakeResponse::json(200, QJsonArray{task(7)}));
  controller = openPage();
  m_gateway->on("GET", kTasks, FakeResponse::json(500, QJsonArray{}));
  SnackBarSpy snacks;
  awaitTask(controller->fetchDataAsync());
  // Still the task from the first load: a failed reload does not empty the table.
  QCOMPARE(controller->tasks()->count(), 1);
  // A blank, the phrase, " : " and why: the status the gateway answered.
  QCOMPARE(snacks.messages, QStringList{" " + translated("failed_to_fetch_tasks") + " : Exception: " + Utils::statusWords(500)});
}

void TestTasks::titleChecks_data() {
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QByteArray>("sentTitle");
  QTest::newRow("two letters") << "ab" << "Name should be at least 3 characters long" << QByteArray();
  QTest::newRow("empty") << "" << "Title is required" << QByteArray();
  // The length check counts the blanks as typed, so three of them pass as three characters;
  // trimming happens when the body is made, and the title goes out empty.
  QTest::newRow("three blanks, sent empty") << "   " << "" << QByteArray(R"("title":"")");
}

void TestTasks::titleChecks() {
  QFETCH(QString, title);
  QFETCH(QString, message);
  QFETCH(QByteArray, sentTitle);
  TaskController* controller = openPage();
  controller->prepareCreate();
  controller->titleController()->setText(title);
  // The service refuses in every row, but only a title that passes the form's own checks gets this
  // far.
  m_gateway->on("POST", kTasks, FakeResponse::json(400, QJsonObject{{"detail", "No."}}));
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("title"), message);
  const QList<RecordedRequest> sent = m_gateway->requestsTo("POST", kTasks);
  // An expected title of no bytes means the form stopped the submission, so no request may have
  // been made.
  QCOMPARE(sent.size(), sentTitle.isEmpty() ? 0 : 1);
  if (!sentTitle.isEmpty()) QVERIFY(sent.first().body.contains(sentTitle));
}

// Compares whole bodies as bytes, so the order of the keys, the trimming and the form of each date
// are all fixed by this case.
void TestTasks::bodyInKeyOrder() {
  TaskController* controller = openPage();
  controller->prepareCreate();
  controller->titleController()->setText(" Buy seeds ");
  controller->descriptionController()->setText("  maize  ");
  controller->pickDueDate("2026-12-20");
  controller->pickReminder("2026-12-19", "17:30");
  // The reminder is picked in local time and sent in UTC, so the expected text is worked out in
  // the zone the test runs in. At UTC+3, for example, 17:30 becomes 14:30. The due date has no
  // such step: it goes as local midnight without a zone.
  const QString reminderUtc =
      QDateTime(QDate(2026, 12, 19), QTime(17, 30), Qt::LocalTime).toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");
  m_gateway->on("POST", kTasks, FakeResponse::json(201, QJsonObject{}));
  awaitTask(controller->submitAsync());
  QCOMPARE(m_gateway->requestsTo("POST", kTasks).value(0).body,
           QByteArray(R"({"title":"Buy seeds","description":"maize","due_at":"2026-12-20T00:00:00.000","reminder_at":")") +
               reminderUtc.toLatin1() + "\"}");

  // Nothing picked: both dates go as null.
  controller->prepareCreate();
  // The second task also shows that prepareCreate() clears the description and both dates left
  // from the first.
  controller->titleController()->setText("Water");
  awaitTask(controller->submitAsync());
  // Index 1, because the first submission is still in the gateway's record. An empty description
  // goes as empty text, unlike the dates.
  QCOMPARE(m_gateway->requestsTo("POST", kTasks).value(1).body,
           QByteArray(R"({"title":"Water","description":"","due_at":null,"reminder_at":null})"));
}

void TestTasks::editSendsTheDueDateBack() {
  // Registered before the page opens, since the edit is filled from the loaded list and not from a
  // request of its own.
  m_gateway->on("GET", kTasks, FakeResponse::json(200, QJsonArray{task(7, "2026-12-20T08:15:00Z", "2026-12-19T17:30:00Z")}));
  TaskController* controller = openPage();
  QVERIFY(controller->prepareEdit("7"));
  QVERIFY(controller->form()->editing());
  QCOMPARE(controller->titleController()->text(), QStringLiteral("Task 7"));
  m_gateway->on("PUT", kTasks + "7/", FakeResponse::json(200, QJsonObject{}));
  // Submitted without touching a date: both must go back as the same instant, with only the
  // milliseconds added to the text.
  awaitTask(controller->submitAsync());
  const QJsonObject sent = QJsonDocument::fromJson(m_gateway->requestsTo("PUT", kTasks + "7/").value(0).body).object();
  QCOMPARE(sent.value("due_at").toString(), QStringLiteral("2026-12-20T08:15:00.000Z"));
  QCOMPARE(sent.value("reminder_at").toString(), QStringLiteral("2026-12-19T17:30:00.000Z"));
  QVERIFY(!controller->form()->editing());
}

void TestTasks::successReloadsBeforeClosing() {
  TaskController* controller = openPage();
  controller->prepareCreate();
  controller->titleController()->setText("Read");
  m_gateway->on("POST", kTasks, FakeResponse::json(201, QJsonObject{}));
  // Changed only after the page has loaded two tasks, so a count of three can come from nothing
  // but the reload after the submission.
  m_gateway->on("GET", kTasks, FakeResponse::json(200, QJsonArray{task(7), task(8), task(9)}));
  bool reloaded = false;
  // The count is taken at the moment the form asks to close. Closing before the reload would find
  // two tasks, and not closing at all would leave the flag false, so the one check below catches
  // both.
  connect(controller->form(), &RecordForm::closeRequested, this, [&] { reloaded = controller->tasks()->count() == 3; });
  SnackBarSpy snacks;
  awaitTask(controller->submitAsync());
  QVERIFY(reloaded);
  QCOMPARE(snacks.messages, QStringList{translated("task_created_successfully")});
  QCOMPARE(controller->titleController()->text(), QString());
}

void TestTasks::toggle_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<bool>("completed");
  QTest::newRow("agreed") << 200 << true;
  QTest::newRow("refused") << 400 << false;
}

// The tick follows the service's answer: it stays set when the service agrees, and the task ends
// up unticked with a message when it refuses.
void TestTasks::toggle() {
  QFETCH(int, status);
  QFETCH(bool, completed);
  TaskController* controller = openPage();
  m_gateway->on("PATCH", kTasks + "8/", FakeResponse::json(status, QJsonObject{}));
  SnackBarSpy snacks;
  awaitTask(controller->toggleTaskAsync(8, true));
  // Only the changed field is sent, not the whole task.
  QCOMPARE(m_gateway->requestsTo("PATCH", kTasks + "8/").value(0).body, QByteArray(R"({"is_completed":true})"));
  // Row 1 is task 8, the one toggled; it starts out not completed.
  QCOMPARE(controller->tasks()->at(1).isCompleted, completed);
  QCOMPARE(snacks.messages, completed ? QStringList() : QStringList{translated("failed_to_update_task_status")});
}

void TestTasks::tableCells() {
  // Kept so that the zone can be put back for the cases that follow in the same process.
  const QByteArray saved = qgetenv("TZ");
  qputenv("TZ", "Africa/Nairobi");  // UTC+3 all year
  // The C library reads TZ again only when told to, so the change needs this call, both here and
  // after restoring.
  tzset();
  m_gateway->on("GET", kTasks, FakeResponse::json(200, QJsonArray{task(7), task(8, "2026-03-05T09:00:00Z", "2026-03-05T09:00:00Z")}));
  TaskController* controller = openPage();
  const QVariantMap empty = controller->tasks()->get(0);
  QCOMPARE(empty.value("descriptionText").toString(), QStringLiteral("—"));
  QCOMPARE(empty.value("dueText").toString(), QStringLiteral("—"));
  QCOMPARE(empty.value("reminderText").toString(), QStringLiteral("—"));
  QCOMPARE(empty.value("statusText").toString(), translated("pending"));
  // The due date as decoded (UTC, 9:00), the reminder in local time (12:00).
  const QVariantMap dated = controller->tasks()->get(1);
  // Only the end of the cell is compared, which leaves the date's wording free; on failure the
  // whole cell is printed.
  QVERIFY2(dated.value("dueText").toString().endsWith("9:00 AM"), qPrintable(dated.value("dueText").toString()));
  QVERIFY2(dated.value("reminderText").toString().endsWith("12:00 PM"), qPrintable(dated.value("reminderText").toString()));
  // An unset variable reads as empty here. It is removed again and not set to empty text, because
  // an empty TZ can mean UTC instead of the system's zone.
  if (saved.isEmpty()) qunsetenv("TZ");
  else qputenv("TZ", saved);
  tzset();
}

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
