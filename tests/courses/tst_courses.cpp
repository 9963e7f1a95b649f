// Courses: the records, the service against the fake gateway, and the course
// controller (loads, the course form with its dates, the deletions of a course
// and of a topic, the read mark
// that leads to the note's exam, the row actions and routes).

#include "app_constant.h"
#include "controller/apps/courses/course_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/course_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/message_spies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// The root of the gateway paths used here. It ends in a slash, so what is added to it must not
// begin with one: kCourses + "topics/7/notes/" gives "/api/courses/topics/7/notes/".
const QString kCourses = QStringLiteral("/api/courses/");


// A complete course as the gateway sends it, but with no "topics" key; datesAndOptionalLists
// relies on that absence. Tests that need a bad course copy this one and spoil a single key.
QJsonObject course(qint64 id, const QString& name = QStringLiteral("Python")) {
  return {{"id", id}, {"name", name}, {"start_date", "2026-12-01"}, {"end_date", "2026-12-31"},
          {"created_at", "2026-11-30T10:00:00Z"}};
}

// The topic is fixed at 7, which is why the note tests use paths under "topics/7/". The two flags
// are independent, so a note can be marked read and still not be readable, as in
// noteNotYetReadableIsRefused.
QJsonObject note(qint64 id, bool canBeRead, bool isRead, const QString& content = QStringLiteral("Read this")) {
  return {{"id", id}, {"topic", 7}, {"day_number", 1}, {"topic_name", "Loops"}, {"course_name", "Python"},
          {"content", content}, {"is_read", isRead}, {"can_be_read", canBeRead},
          {"generated_at", "2026-12-01T06:00:00Z"}, {"read_at", QJsonValue::Null}};
}

// Takes the row's own id and the id of the exam it points to as separate values. Keep them
// different in tests, or opening the wrong one would go unnoticed.
QJsonObject topicExam(qint64 id, qint64 exam, bool locked) {
  return {{"id", id}, {"exam", exam}, {"topic_name", "Loops"}, {"course_name", "Python"}, {"day_number", 2},
          {"exam_date", "2026-12-02"}, {"is_locked", locked}, {"unlocked_at", QJsonValue::Null}};
}

// Returns the ids in the order the model holds them, so comparing the result with a list checks
// the order as well as the contents.
QList<qint64> courseIds(const CourseController* controller) {
  QList<qint64> out;
  for (const Course& c : controller->courses()->records()) out.append(c.id);
  return out;
}

}  // namespace

// Qt Test runs the private slots as tests and calls init() and cleanup() around each data row, not
// just around each function. A slot whose name ends in _data only supplies rows, and it runs
// before init(), so it must not touch m_env, m_gateway or m_form.
class TestCourses : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordsDecodeStrictly_data();
  void recordsDecodeStrictly();
  void datesAndOptionalLists();
  void readsFailAsAWhole_data();
  void readsFailAsAWhole();

  void failedLoadKeepsTheListAndSaysWhy();
  void loadsOfDifferentListsBothLand();

  void nameChecks_data();
  void nameChecks();
  void creationSendsTheFormInOrderAndReloadsBeforeClosing();
  void creationShowsEachFieldsMessage();
  void reopeningEmptiesTheForm();
  void endDateFollowsTheDuration_data();
  void endDateFollowsTheDuration();
  void endDateAcrossSummerTime();


  void topicDeletionAsksThenSays_data();
  void topicDeletionAsksThenSays();

  void noteNotYetReadableIsRefused();
  void unreadNoteMarkedLeadsToItsExam();
  void readMarkAnswers_data();
  void readMarkAnswers();
  void examRowOpensItsExamUnlessLocked();
  void todayWithoutListsIsEmpty();
  void rowsCutLongTexts();
  void routesCarryNamesWhole();

 private:
  // Kept out of the slots section, since Qt Test would otherwise try to treat it as a test
  // function.
  CourseController* openPage();

  // Members are destroyed in reverse order of declaration, which gives the same order as
  // cleanup(): form, gateway, environment.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<QObject> m_form;
};

// The order matters: storage is set up before the tokens are written to it, and the gateway must
// exist before its address can become the API base URL. The tokens and the logged-in state give
// the tests a session; the "no session" row of the topic deletion takes the tokens away again.
void TestCourses::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  AuthState::setLoggedIn(true);
  // The text dialog finds the course controller by its type's name, as QML registers it.
  qRegisterMetaType<CourseController*>("CourseController*");
  // The default list, with ids 1 and 2. openPage() waits for it to arrive, and a test that needs
  // another answer registers its own for the same path afterwards.
  m_gateway->on("GET", kCourses, FakeResponse::json(200, QJsonArray{course(1), course(2, "Maths")}));
  m_form = std::make_unique<QObject>();
}

// Takes things down in the reverse order of init(), so the environment, which was made first, goes
// last.
void TestCourses::cleanup() {
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

// Puts a course controller in the registry, gives its validator a form key and waits until the
// first list is in. Tests that count requests or messages start from this state, so they clear the
// requests or create their spy after this call.
CourseController* TestCourses::openPage() {
  auto* controller = ControllerRegistry::instance()->put<CourseController>();
  controller->validator()->setFormKey(m_form.get());
  // The courses page's scaffold loads its list when it opens.
  controller->pageOpened();
  // Not loading is no proof that the list has arrived, so at least one course is required too.
  // With an empty course list this would wait the full five seconds. The result is not checked
  // here; a test that depends on the list fails in its own comparisons.
  [[maybe_unused]] const bool listed =
      QTest::qWaitFor([controller] { return !controller->loading() && controller->courses()->count() > 0; }, 5000);
  return controller;
}

// ---- records and service ---------------------------------------------------

void TestCourses::recordsDecodeStrictly_data() {
  QTest::addColumn<QString>("record");
  QTest::addColumn<QJsonObject>("json");
  QTest::addColumn<bool>("valid");

  // The spoiled records are copies of good ones with one kind of change, so a failing row points
  // at the key concerned. Notes and exams differ on purpose: a note may lack its topic and course
  // names, while an exam without topic_name must be refused.
  QJsonObject noteWithoutNames = note(1, true, false);
  noteWithoutNames.remove("topic_name");
  noteWithoutNames.remove("course_name");
  QJsonObject examWithoutTopicName = topicExam(1, 40, false);
  examWithoutTopicName.remove("topic_name");
  QJsonObject courseWithNullDate = course(1);
  courseWithNullDate.insert("end_date", QJsonValue::Null);
  QJsonObject noteWithTextFlag = note(1, true, false);
  noteWithTextFlag.insert("is_read", "false");
  QJsonObject examWithTextId = topicExam(1, 40, false);
  examWithTextId.insert("exam", "40");
  QJsonObject courseWithWrongDate = course(1);
  courseWithWrongDate.insert("start_date", "01/12/2026");

  QTest::newRow("course") << "course" << course(1) << true;
  QTest::newRow("course with a null end date") << "course" << courseWithNullDate << false;
  QTest::newRow("course with a date that is no ISO date") << "course" << courseWithWrongDate << false;
  QTest::newRow("note without topic and course names") << "note" << noteWithoutNames << true;
  QTest::newRow("note with a text for is_read") << "note" << noteWithTextFlag << false;
  QTest::newRow("topic exam without topic_name") << "exam" << examWithoutTopicName << false;
  QTest::newRow("topic exam with a text exam id") << "exam" << examWithTextId << false;
  QTest::newRow("topic without course_name")
      << "topic" << QJsonObject{{"id", 3}, {"name", "Loops"}, {"duration_days", 7}, {"order_index", 1},
                                {"start_date", "2026-12-01"}, {"end_date", "2026-12-08"},
                                {"created_at", "2026-11-30T10:00:00Z"}}
      << false;
  // The fault sits one level down: the answer itself is an object with a list, but its only note
  // has nothing except an id. One bad note must make the whole answer fail.
  QTest::newRow("today with a note lacking content")
      << "today" << QJsonObject{{"notes", QJsonArray{QJsonObject{{"id", 1}}}}} << false;
}

void TestCourses::recordsDecodeStrictly() {
  QFETCH(QString, record);
  QFETCH(QJsonObject, json);
  QFETCH(bool, valid);
  auto decode = [&] {
    // The final else takes whatever is left, so a new row with a misspelt record name would be
    // decoded as a "today" answer instead of being reported.
    if (record == "course") (void)Course::fromJson(json);
    else if (record == "note") (void)TopicNote::fromJson(json);
    else if (record == "exam") (void)TopicExam::fromJson(json);
    else if (record == "topic") (void)Topic::fromJson(json);
    else (void)TodayNotesExamResponse::fromJson(json);
  };
  // A good record needs no comparison here: an exception from decode() would leave the test
  // function and fail it. The values themselves are checked in datesAndOptionalLists.
  if (valid) {
    decode();
  } else {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, decode());
  }
}

void TestCourses::datesAndOptionalLists() {
  const Course c = Course::fromJson(course(1));
  // A date alone is local midnight; a "Z" time is UTC.
  QCOMPARE(c.startDate, QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::LocalTime));
  // The time spec is checked as well as the value, because QDateTime compares moments: the same
  // instant expressed in local time would be equal and hide the difference.
  QCOMPARE(c.createdAt.timeSpec(), Qt::UTC);
  QVERIFY(!c.topics.has_value());
  // A null "topics" must read the same as a missing one: no value, rather than an empty list.
  QJsonObject withNull = course(1);
  withNull.insert("topics", QJsonValue::Null);
  QVERIFY(!Course::fromJson(withNull).topics.has_value());

  QJsonObject bare = note(1, true, false);
  // The helper sends read_at as null, so it is removed here to cover the missing key as well. A
  // missing topic name becomes an empty string while the course name beside it is kept.
  bare.remove("topic_name");
  bare.remove("read_at");
  const TopicNote n = TopicNote::fromJson(bare);
  QCOMPARE(n.topicName, QString());
  QCOMPARE(n.courseName, QStringLiteral("Python"));
  QVERIFY(!n.readAt.has_value());

  // Covers two cases at once: "notes" is null and "exam" is missing, and both must give empty
  // lists without an exception.
  const TodayNotesExamResponse none = TodayNotesExamResponse::fromJson({{"notes", QJsonValue::Null}});
  QVERIFY(none.notes.isEmpty() && none.exam.isEmpty());
}

void TestCourses::readsFailAsAWhole_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");  // empty: a decoding failure

  // The body is a valid empty list, so only the status can make this read fail. If the status were
  // ignored, the read would succeed with no courses.
  QTest::newRow("courses 500") << "" << 500 << QByteArray("[]") << translated("failed_to_fetch_courses");
  QTest::newRow("courses as an object") << "" << 200 << QByteArray("{}") << QString();
  QTest::newRow("topics 404") << "4/topics/" << 404 << QByteArray("{}") << translated("failed_to_fetch_course_topics");
  QTest::newRow("notes 403") << "topics/4/notes/" << 403 << QByteArray("{}") << translated("failed_to_fetch_topic_notes");
  // The first exam is complete and the second has only an id. The read must throw and not return
  // the one good exam.
  QTest::newRow("exams with one bad item")
      << "topics/4/exams/" << 200 << QJsonDocument(QJsonArray{topicExam(1, 40, true), QJsonObject{{"id", 2}}}).toJson()
      << QString();
  QTest::newRow("today 500") << "notes-exams/today/" << 500 << QByteArray("{}") << translated("failed_to_load_notes_exams");
}

// Two kinds of failure are told apart by the message column: an empty one expects a ReadFailure
// from an answer that cannot be decoded, another expects an AppException whose words match.
void TestCourses::readsFailAsAWhole() {
  QFETCH(QString, path);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  m_gateway->on("GET", kCourses + path, FakeResponse::text(status, body, "application/json"));
  auto read = [&]() -> void {
    // The call is chosen by the end of the path: "4/topics/" ends in "/topics/", "topics/4/notes/"
    // in "/notes/", and "notes-exams/today/" falls through to the last branch. The id 4 in the
    // calls must match the one in the rows, or the request would miss the prepared answer.
    if (path.isEmpty()) (void)awaitTask(CourseService::fetchCourses());
    else if (path.endsWith("/topics/")) (void)awaitTask(CourseService::fetchCourseTopics(4));
    else if (path.endsWith("/notes/")) (void)awaitTask(CourseService::fetchTopicNotes(4));
    else if (path.endsWith("/exams/")) (void)awaitTask(CourseService::fetchTopicExams(4));
    else (void)awaitTask(CourseService::fetchTodayNotesAndExam());
  };
  if (message.isEmpty()) {
    QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, read());
    return;
  }
  // QFAIL records the failure and returns, so a read that wrongly succeeds cannot pass by skipping
  // the catch block.
  try {
    read();
    QFAIL("the read succeeded");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
}

// ---- loads -------------------------------------------------------------------

void TestCourses::failedLoadKeepsTheListAndSaysWhy() {
  CourseController* controller = openPage();
  QCOMPARE(courseIds(controller), (QList<qint64>{1, 2}));
  m_gateway->on("GET", kCourses, FakeResponse::json(500, QJsonObject{}));
  // Created after openPage(), so it hears only what the failing load says.
  SnackBarSpy snacks;
  awaitTask(controller->fetchCoursesAsync());
  // The failed load must leave the earlier records in place. Compare todayWithoutListsIsEmpty,
  // where a successful answer without lists does empty them.
  QCOMPARE(courseIds(controller), (QList<qint64>{1, 2}));
  QCOMPARE(snacks.messages, QStringList{translated("failed_to_fetch_courses") + ": Exception: " + Utils::statusWords(500)});
  QVERIFY(!controller->loading());
}

void TestCourses::loadsOfDifferentListsBothLand() {
  CourseController* controller = openPage();
  m_gateway->on("GET", kCourses + "topics/7/notes/", FakeResponse::json(200, QJsonArray{note(1, true, false)}));
  m_gateway->on("GET", kCourses + "topics/7/exams/", FakeResponse::json(200, QJsonArray{topicExam(3, 40, false)}));
  // Both loads are started without waiting, so they overlap. The second must not cancel or replace
  // the first.
  controller->fetchTopicNotes(7);
  controller->fetchTopicExams(7);
  // Checked before the event loop runs again, so the loading flags must already be set when the
  // fetch calls return.
  QVERIFY(controller->notesLoading() && controller->examsLoading() && controller->busy());
  QTRY_VERIFY(!controller->busy());
  QCOMPARE(controller->topicNotes()->count(), 1);
  QCOMPARE(controller->topicExams()->count(), 1);
}

// ---- a topic's deletion -------------------------------------------------------

// A topic is deleted at "courses/topics/<id>/" once the user says yes; the
// topics of the course last shown are read again after a success, and every
// outcome is said in the feature's words: the gateway's, "Failed to delete
// record" for a refusal without words, "Failed to delete tpic: " and why for a
// call that could not be made.
void TestCourses::topicDeletionAsksThenSays_data() {
  QTest::addColumn<bool>("confirmed");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("said");
  QTest::addColumn<bool>("reloaded");
  // The status is 204 although nothing is sent: the row shows that the user's answer alone stops
  // the deletion, as the gateway would have accepted it.
  QTest::newRow("cancelled") << false << 204 << QByteArray() << QString() << false;
  QTest::newRow("204") << true << 204 << QByteArray() << translated("topic_deleted_successfully") << true;
  QTest::newRow("200 with a message") << true << 200 << QByteArray(R"({"message":"Topic gone."})") << "Topic gone." << true;
  QTest::newRow("refused with words") << true << 403 << QByteArray(R"({"detail":"Not yours."})") << "Not yours." << false;
  QTest::newRow("refused without words") << true << 400 << QByteArray(R"({"id":["In use"]})")
                                         << translated("failed_to_delete_record") << false;
  // A status of -1 is no HTTP status but a mark for the test, which then clears the tokens before
  // deleting. No DELETE may reach the gateway in this row.
  QTest::newRow("no session") << true << -1 << QByteArray()
                              << "Failed to delete tpic: Exception: " + translated("session_expired") << false;
}

void TestCourses::topicDeletionAsksThenSays() {
  QFETCH(bool, confirmed);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, said);
  QFETCH(bool, reloaded);
  CourseController* controller = openPage();
  m_gateway->on("GET", kCourses + "4/topics/", FakeResponse::json(200, QJsonArray{}));
  // Loads the topics of course 4 so that the controller has a course to read again after the
  // deletion. This is also the first of the GET requests counted below: 1 means no reload, 2 means
  // one.
  awaitTask(controller->fetchCourseTopicsAsync(4));
  m_gateway->on("DELETE", kCourses + "topics/9/", status == 204 ? FakeResponse::empty(204)
                                                                 : FakeResponse::text(status, body, "application/json"));
  // Must come after the topics are loaded, since that load needs the session too.
  if (status < 0) awaitTask(LocalStorage::clearTokens());
  ConfirmAnswerer answers(confirmed);
  SnackBarSpy snacks;
  const bool deleted = awaitTask(controller->deleteCourseTopicAsync(9));
  // The question is expected in every row, even without a session, so the user is asked before the
  // call is attempted.
  QCOMPARE(answers.questions, QStringList{"Are you sure you want to delete this topic?"});
  // Confirmation is part of the condition because the cancelled row also carries a 204: 204
  // without a yes is false, 204 with a yes is true, 403 is false.
  QCOMPARE(deleted, status >= 200 && status < 300 && confirmed);
  QCOMPARE(m_gateway->count("DELETE", kCourses + "topics/9/"), confirmed && status > 0 ? 1 : 0);
  QCOMPARE(m_gateway->count("GET", kCourses + "4/topics/"), reloaded ? 2 : 1);
  QCOMPARE(snacks.messages, said.isEmpty() ? QStringList() : QStringList{said});
  if (!said.isEmpty()) QCOMPARE(snacks.colors.value(0), deleted ? Utils::kSuccessColor : Utils::kErrorColor);
  QVERIFY(!controller->busy() && !controller->topicsLoading());
}

// ---- the course form ---------------------------------------------------------

void TestCourses::nameChecks_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  QTest::newRow("empty") << "" << "Course Name is required";
  QTest::newRow("two letters") << "ab" << "Name should be at least 3 characters long";
  // One letter over the limit of 255, as "ab" is one short of the minimum of 3 and "abc" just
  // reaches it.
  QTest::newRow("256 letters") << QString(256, 'a') << "Name should be at most 255 characters long";
  QTest::newRow("three letters") << "abc" << "";
}

void TestCourses::nameChecks() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  CourseController* controller = openPage();
  controller->prepareCreate();
  controller->nameController()->setText(name);
  // Both dates are filled in, so the name is the only thing that can hold the form back.
  controller->pickStartDate("2026-12-01");
  controller->pickEndDate("2026-12-20");
  m_gateway->on("POST", kCourses, FakeResponse::json(201, QJsonObject{}));
  m_gateway->clearRequests();
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), message);
  // An empty message means the name is accepted and one POST goes out; otherwise the check must
  // stop the form before anything is sent.
  QCOMPARE(m_gateway->requestsTo("POST", kCourses).size(), message.isEmpty() ? 1 : 0);
}

// Follows a creation from the typed form to its closing. The request body is compared as bytes
// because a QJsonObject sorts its keys, so comparing parsed objects would not show the order of
// name, start_date and end_date.
void TestCourses::creationSendsTheFormInOrderAndReloadsBeforeClosing() {
  CourseController* controller = openPage();
  controller->prepareCreate();
  controller->nameController()->setText(" Rust ");
  controller->pickStartDate("2026-12-01");
  // One week is seven days: 1 December plus 7 gives 8 December. The start date was picked first
  // here; endDateFollowsTheDuration chooses the duration first.
  controller->chooseDuration("one_week");
  QCOMPARE(controller->endDateController()->text(), QStringLiteral("2026-12-08"));
  m_gateway->on("POST", kCourses, FakeResponse::json(201, QJsonObject{{"message", "Created."}}));
  m_gateway->on("GET", kCourses, FakeResponse::json(200, QJsonArray{course(3, "Rust"), course(1), course(2)}));
  // Set at the moment the form asks to close. The list had two courses and the new answer has
  // three, so a close before the reload would see 2 and leave this false.
  bool reloadedWhenClosed = false;
  connect(controller->form(), &RecordForm::closeRequested, this,
          [&] { reloadedWhenClosed = controller->courses()->count() == 3; });
  SnackBarSpy snacks;
  awaitTask(controller->submitAsync());

  // The name as typed, the dates as picked, in this order.
  QCOMPARE(m_gateway->requestsTo("POST", kCourses).value(0).body,
           QByteArray(R"({"name":" Rust ","start_date":"2026-12-01","end_date":"2026-12-08"})"));
  QVERIFY(reloadedWhenClosed);
  QCOMPARE(snacks.messages, QStringList{"Created."});
  QCOMPARE(snacks.colors.value(0), Utils::kSuccessColor);
  QCOMPARE(controller->nameController()->text(), QString());
  QCOMPARE(controller->startDateController()->text(), QString());
}

void TestCourses::creationShowsEachFieldsMessage() {
  CourseController* controller = openPage();
  controller->prepareCreate();
  controller->nameController()->setText("Python");
  controller->pickStartDate("2026-12-01");
  controller->pickEndDate("2026-12-20");
  // Mixes keys the form has fields for with two it does not know. The messages for name and
  // start_date go to their fields; those for x and y are joined, with nothing between them, in the
  // form's general failure text.
  m_gateway->on("POST", kCourses,
                FakeResponse::text(400,
                                   R"({"name":["Taken."],"x":["First."],"start_date":["Too early."],"y":["Second."]})",
                                   "application/json"));
  // A refused creation must leave the form open, so no close request may be seen.
  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), QStringLiteral("Taken."));
  QCOMPARE(controller->validator()->fieldError("start_date"), QStringLiteral("Too early."));
  QCOMPARE(controller->validator()->fieldError("end_date"), QString());
  QCOMPARE(controller->form()->failureText(), QStringLiteral("First.Second."));
  QCOMPARE(closed.size(), 0);

  // The next submission checks what is typed, not the gateway's old messages;
  // the empty dates show their own messages.
  controller->startDateController()->clear();
  // With the dates emptied, the second submission stops at the form's own checks. "Python" passes
  // them, so the gateway's "Taken." must be gone.
  controller->endDateController()->clear();
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("name"), QString());
  QCOMPARE(controller->validator()->fieldError("start_date"), translated("start_date_required"));
  QCOMPARE(controller->validator()->fieldError("end_date"), translated("end_date_required"));
}

void TestCourses::reopeningEmptiesTheForm() {
  CourseController* controller = openPage();
  controller->prepareCreate();
  controller->nameController()->setText("Python");
  controller->pickStartDate("2026-12-01");
  controller->chooseDuration("two_weeks");
  // The refusal leaves a failure text, a name, dates and a duration behind, which gives the next
  // prepareCreate() something to clear.
  m_gateway->on("POST", kCourses, FakeResponse::json(400, QJsonObject{{"detail", "No."}}));
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->form()->failureText(), QStringLiteral("No."));
  controller->prepareCreate();
  QCOMPARE(controller->form()->failureText(), QString());
  QCOMPARE(controller->selectedDuration(), QString());
  QCOMPARE(controller->nameController()->text(), QString());
  QCOMPARE(controller->endDateController()->text(), QString());
  // The position counts as well as the number: one month must stay fourth in the list of six.
  QCOMPARE(controller->durations().size(), 6);
  QCOMPARE(controller->durations().at(3).toMap().value("text").toString(), translated("one_month"));
}

void TestCourses::endDateFollowsTheDuration_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("duration");
  QTest::addColumn<QString>("end");
  // The expected dates count a month as 30 days, not as a calendar month. From 31 January 2027, 28
  // days lead to 28 February and 2 more to 2 March; in 2028 the 29th of February takes one of
  // them, which gives 1 March.
  QTest::newRow("31 January + one month, 28-day February") << "2027-01-31" << "one_month" << "2027-03-02";
  QTest::newRow("leap year") << "2028-01-31" << "one_month" << "2028-03-01";
  // Three months count as 90 days: 16 to the end of December, 31 in January, 28 in February and 15
  // in March. Here the result happens to equal the calendar date.
  QTest::newRow("three months across the year") << "2026-12-15" << "three_months" << "2027-03-15";
  QTest::newRow("duration before the start: nothing yet") << "" << "one_week" << "";
}

void TestCourses::endDateFollowsTheDuration() {
  QFETCH(QString, start);
  QFETCH(QString, duration);
  QFETCH(QString, end);
  CourseController* controller = openPage();
  controller->prepareCreate();
  // The duration comes before the start date, so the end date has to be worked out when the start
  // is picked. Without a start it stays empty.
  controller->chooseDuration(duration);
  if (!start.isEmpty()) controller->pickStartDate(start);
  QCOMPARE(controller->endDateController()->text(), end);
}

void TestCourses::endDateAcrossSummerTime() {
  // Europe/Paris moves its clocks on 28 March 2027: a week from the 27th is still the 3rd of April.
  const QByteArray saved = qgetenv("TZ");
  qputenv("TZ", "Europe/Paris");
  // The C library reads TZ again on this call; changing the variable alone may not take effect.
  // The same pair of steps at the end puts the former zone back for the tests that follow.
  tzset();
  QCOMPARE(CourseController::endDateFor("2027-03-27", 7), QStringLiteral("2027-04-03"));
  // The clocks go back on 31 October 2027, so this covers the day that is an hour longer, after
  // the shorter one in March.
  QCOMPARE(CourseController::endDateFor("2027-10-30", 1), QStringLiteral("2027-10-31"));
  QCOMPARE(CourseController::endDateFor("not a date", 7), QString());
  if (saved.isEmpty()) qunsetenv("TZ");
  else qputenv("TZ", saved);
  tzset();
}

// ---- notes, the read mark and exams ---------------------------------------------

void TestCourses::noteNotYetReadableIsRefused() {
  CourseController* controller = openPage();
  // Not readable yet, whatever "is_read" says.
  m_gateway->on("GET", kCourses + "topics/7/notes/", FakeResponse::json(200, QJsonArray{note(5, false, true)}));
  awaitTask(controller->fetchTopicNotesAsync(7));
  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  SnackBarSpy snacks;
  // The argument is the row in the notes list, not the note's id, which is 5 here.
  controller->viewTopicNote(0);
  QCOMPARE(dialogs.size(), 0);
  QCOMPARE(snacks.messages, QStringList{translated("to_be_read_in_future") + "!"});
}

void TestCourses::unreadNoteMarkedLeadsToItsExam() {
  CourseController* controller = openPage();
  const QString notes = kCourses + "topics/7/notes/";
  m_gateway->on("GET", notes, FakeResponse::json(200, QJsonArray{note(5, true, false, "The whole note")}));
  awaitTask(controller->fetchTopicNotesAsync(7));

  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  controller->viewTopicNote(0);
  QCOMPARE(dialogs.size(), 1);
  // The signal's arguments by position: title, text, whether the read mark is offered, topic,
  // note. A change to their order in the signal must be followed here.
  const QList<QVariant> shown = dialogs.first();
  QCOMPARE(shown.at(0).toString(), translated("topic_notes"));
  QCOMPARE(shown.at(1).toString(), QStringLiteral("The whole note"));
  QCOMPARE(shown.at(2).toBool(), true);   // mark as read offered
  QCOMPARE(shown.at(3).toInt(), 7);       // topic
  QCOMPARE(shown.at(4).toInt(), 5);       // note

  // The dialog's button reaches the registered controller.
  m_gateway->on("POST", notes + "5/read/", FakeResponse::json(200, QJsonObject{{"exam", 41}}));
  // From now on the gateway lists the note as read, as it would after a real read mark.
  m_gateway->on("GET", notes, FakeResponse::json(200, QJsonArray{note(5, true, true, "The whole note")}));
  SnackBarSpy snacks;
  // Topic first, then note. The call returns before the work is done, so the next check waits for
  // the route; the checks after it do not wait, so the list and the message must be in place by
  // the time the route is seen.
  MessageHub::instance()->markAsRead(7, 5);
  QTRY_COMPARE(NavigationService::instance()->currentRoute(), CourseController::examRoute(41));
  QVERIFY(controller->topicNotes()->at(0).isRead);
  QCOMPARE(snacks.messages, QStringList{translated("note_marked_as_read")});
  // The read mark is a POST with an empty body; the topic and the note are named by the path
  // alone.
  QCOMPARE(m_gateway->requestsTo("POST", notes + "5/read/").value(0).body, QByteArray());

  // Already read: the dialog offers no read mark.
  controller->viewTopicNote(0);
  QCOMPARE(dialogs.last().at(2).toBool(), false);
}

void TestCourses::readMarkAnswers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("route");  // where it leads
  QTest::newRow("201 with an exam") << 201 << QByteArray(R"({"exam":3})") << translated("note_marked_as_read")
                                    << CourseController::examRoute(3);
  // An answer that names no exam leads to the exam page's whole list ("s" 0).
  QTest::newRow("204 without a body") << 204 << QByteArray() << translated("note_marked_as_read")
                                      << CourseController::examRoute(0);
  // A null exam counts as no exam and is still a success, while the text "3" in the next row is an
  // answer of the wrong shape: it gives a failure message and no navigation.
  QTest::newRow("200 with a null exam") << 200 << QByteArray(R"({"exam":null})") << translated("note_marked_as_read")
                                        << CourseController::examRoute(0);
  QTest::newRow("200 with a text exam") << 200 << QByteArray(R"({"exam":"3"})")
                                        << "Failed to mark note as read: Exception: " + translated("answer_wrong_shape")
                                        << RoutesName::courses();
  QTest::newRow("400 without error") << 400 << QByteArray("{}") << Utils::statusWords(400) << RoutesName::courses();
  QTest::newRow("400 with detail") << 400 << QByteArray(R"({"detail":"Not yet."})") << "Not yet." << RoutesName::courses();
}

void TestCourses::readMarkAnswers() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  QFETCH(QString, route);
  CourseController* controller = openPage();
  // Starts from a known route, so the rows that expect the courses page show that a failed mark
  // leads nowhere.
  NavigationService::instance()->offAllNamed(RoutesName::courses());
  m_gateway->on("GET", kCourses + "topics/7/notes/", FakeResponse::json(200, QJsonArray{note(5, true, true)}));
  m_gateway->on("POST", kCourses + "topics/7/notes/5/read/", FakeResponse::text(status, body, "application/json"));
  SnackBarSpy snacks;
  awaitTask(controller->markTopicNoteAsReadAsync(7, 5));
  // Comparing the whole list also rules out a second message beside the expected one.
  QCOMPARE(snacks.messages, QStringList{message});
  QCOMPARE(NavigationService::instance()->currentRoute(), route);
  QVERIFY(!controller->loading());
}

void TestCourses::examRowOpensItsExamUnlessLocked() {
  CourseController* controller = openPage();
  NavigationService::instance()->offAllNamed(RoutesName::courses());
  m_gateway->on("GET", kCourses + "topics/7/exams/",
                FakeResponse::json(200, QJsonArray{topicExam(3, 40, true), topicExam(4, 42, false)}));
  awaitTask(controller->fetchTopicExamsAsync(7));
  SnackBarSpy snacks;
  controller->openTopicExam(0);
  // The locked row must give a message and leave the route as it was; the next check confirms the
  // latter.
  QCOMPARE(snacks.messages, QStringList{translated("exam_locked")});
  QCOMPARE(NavigationService::instance()->currentRoute(), RoutesName::courses());
  controller->openTopicExam(1);  // its exam (42), not its own id (4)
  QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/exam?s=") + NavigationService::encodeRouteId(42));
  QCOMPARE(controller->topicExams()->get(0).value("statusText").toString(), translated("locked"));
}

void TestCourses::todayWithoutListsIsEmpty() {
  CourseController* controller = openPage();
  m_gateway->on("GET", kCourses + "notes-exams/today/",
                FakeResponse::json(200, QJsonObject{{"notes", QJsonArray{note(1, true, false)}}, {"exam", QJsonArray{topicExam(1, 40, false)}}}));
  awaitTask(controller->fetchTodaysNotesExamAsync());
  // The first load puts a note in the list, so the empty answer that follows has something to
  // clear. Without it, the zero counts would prove nothing.
  QCOMPARE(controller->todayNotes()->count(), 1);
  m_gateway->on("GET", kCourses + "notes-exams/today/", FakeResponse::json(200, QJsonObject{}));
  awaitTask(controller->fetchTodaysNotesExamAsync());
  QCOMPARE(controller->todayNotes()->count(), 0);
  QCOMPARE(controller->todayExams()->count(), 0);
}

void TestCourses::rowsCutLongTexts() {
  CourseController* controller = openPage();
  const QString thirty(30, QChar(0x00E9));  // "é" thirty times: letters, not bytes
  QJsonObject longNames = note(1, true, false, thirty);
  // One letter more than the content: 30 letters stay whole, while 31 are cut to 30 and followed
  // by "...". In UTF-8 the 30 letters take 60 bytes, so a limit counted in bytes would cut the
  // content too.
  longNames.insert("course_name", thirty + "x");
  m_gateway->on("GET", kCourses + "notes-exams/today/", FakeResponse::json(200, QJsonObject{{"notes", QJsonArray{longNames}}}));
  awaitTask(controller->fetchTodaysNotesExamAsync());
  const QVariantMap row = controller->todayNotes()->get(0);
  QCOMPARE(row.value("contentShort").toString(), thirty);
  QCOMPARE(row.value("courseNameShort").toString(), thirty + "...");
  // The record has no created_at; the day shown comes from its generated_at,
  // "2026-12-01T06:00:00Z", without the time.
  QCOMPARE(row.value("createdOnText").toString(), QStringLiteral("2026-12-01"));
}

void TestCourses::routesCarryNamesWhole() {
  // The name holds characters with a meaning in a URL: a raw "&" would end the parameter and "#"
  // would start the fragment, while "+" may be read as a space. It must come back unchanged, with
  // the id 12 still readable beside it.
  const QString route = CourseController::topicsRoute(12, QStringLiteral("A&B=C #1+2"));
  NavigationService::instance()->offAllNamed(route);
  QCOMPARE(NavigationService::instance()->parameter("course-name"), QStringLiteral("A&B=C #1+2"));
  QCOMPARE(NavigationService::instance()->routeId(), 12);
  // Adds a letter outside ASCII and checks the other route builder, whose parameter is called
  // "topic-name".
  NavigationService::instance()->offAllNamed(CourseController::topicNotesRoute(3, QStringLiteral("Café & co")));
  QCOMPARE(NavigationService::instance()->parameter("topic-name"), QStringLiteral("Café & co"));
  QCOMPARE(NavigationService::instance()->currentPath(), RoutesName::courseTopicsNotes());
}

QTEST_MAIN(TestCourses)
#include "tst_courses.moc"
