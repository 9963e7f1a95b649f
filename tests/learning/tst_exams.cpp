// Generated exams: the records, the service against the fake gateway, and the
// page's controller (list, generation form, taking and submitting an exam,
// attempts, deletion, failures).

#include "app_constant.h"
#include "controller/apps/learning/exam_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/exam_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "route/navigation_service.h"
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

// Every path in the tests is built by appending to this string, so the trailing slash has to stay:
// with "generate/" it gives "/api/exam/generate/". The bare value is itself the list's address.
const QString kExams = QStringLiteral("/api/exam/");

// Some messages carry this prefix before the translated words and some don't; a test picks this
// helper or plain translated() to say which form it expects. The key is looked up at the call, so
// the result follows the language in force then.
QString failure(const char* key) { return QStringLiteral("Exception: ") + translated(key); }

// Fills the optional keys the list's texts use, so a test that needs one absent builds its own
// object instead. Both education_level and stage_type are present, which lets the stage line show
// which of the two wins.
QJsonObject exam(qint64 id, const QString& subject = QStringLiteral("Biology")) {
  return {{"id", id}, {"subject", subject}, {"topic", "Cells"}, {"education_level", "Secondary"},
          {"stage_type", "Form"}, {"stage_value", 2}, {"country", "Kenya"}, {"question_type", "true_false"},
          {"created_at", "2026-12-01T08:30:00Z"}};
}

// Without an argument, choices is sent as an explicit JSON null rather than left out. The wording
// comes from the id, so id 11 reads "Q11".
QJsonObject question(qint64 id, const QString& type, const QJsonValue& choices = QJsonValue::Null) {
  return {{"id", id}, {"question", QStringLiteral("Q%1").arg(id)}, {"choices", choices},
          {"correct_answer", "True"}, {"type", type}};
}

// The time is passed as text so that a test can leave the zone off. The answers key is written
// even when the array is empty, because an attempt lacking it is refused by the decoder.
QJsonObject attempt(qint64 id, const QString& submittedAt, const QJsonArray& answers = {}) {
  return {{"id", id}, {"score", 1}, {"total", 2}, {"submitted_at", submittedAt}, {"answers", answers}};
}

// Ids 11, 12 and 13 sit at indexes 0, 1 and 2; answers and the pager go by index, not by id. The
// middle question has null choices.
QJsonArray threeQuestions() {
  return {question(11, "multiple_choice", QJsonArray{"A", "B"}), question(12, "short_answer"),
          question(13, "true_false", QJsonArray{"True", "False"})};
}

// Keeps the model's order, so comparing the result checks position as well as membership.
QList<qint64> ids(const ExamListModel* model) {
  QList<qint64> out;
  for (const Exam& e : model->records()) out.append(e.id);
  return out;
}

}  // namespace

// Runs exam decoding, the service and the controller against a fake HTTP gateway that is set up
// anew for each test row. A controller test opens the page first, which loads the metadata and the
// default list of exams 1 and 2, then registers the replies it needs and calls the controller. A
// later registration for the same method and path takes over from an earlier one, which is how a
// test turns a default reply into a failure. Results are read from the controller's state, the
// requests the gateway recorded, and spies on signals and messages; a spy has to exist before the
// call it watches.
class TestExams : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordsDecodeStrictly_data();
  void recordsDecodeStrictly();
  void examReadsOptionalKeys();

  void fetchExamsAsksForOneOrAll_data();
  void fetchExamsAsksForOneOrAll();
  void readFailuresSayWhich_data();
  void readFailuresSayWhich();

  void examIdFromRoute_data();
  void examIdFromRoute();
  void numberFieldBounds_data();
  void numberFieldBounds();

  void generationSendsTheFormInOrder();
  void generationNeedsACountry();
  void generationOtherThan201Fails();
  void generateIgnoresASecondTap();

  void questionsReplaceTheExamTaken();
  void failedQuestionLoadOpensNothing();
  void pagerStaysInsideTheQuestions();
  void submissionSendsAnswersInQuestionOrder();
  void failedSubmissionKeepsTheExam_data();
  void failedSubmissionKeepsTheExam();
  void doubleSubmitSendsOnce();

  void attemptsShowLocalTimes();
  void failedAttemptsLoadGivesNone();

  void deleteConfirmed_data();
  void deleteConfirmed();
  void deleteCancelledSendsNothing();

 private:
  ExamController* openPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // Serves only as the key handed to the controller's validator; no form is built.
  std::unique_ptr<QObject> m_form;
};

// The order matters: storage has to be ready before the tokens are written, and the gateway has to
// exist before its address can become the API base URL.
void TestExams::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // Stores a signed-in session. The service sends the stored access token as its bearer token, and
  // the "no session" row later removes it.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // The page's opening wait ends once metadata has arrived, so this reply is needed by every test
  // that opens the page.
  m_gateway->on("GET", kExams + "metadata/",
                FakeResponse::json(200, QJsonObject{{"education_levels", QJsonArray{"Primary"}},
                                                    {"countries", QJsonArray{"Ghana", "Kenya"}},
                                                    {"stages", QJsonArray{"Form"}},
                                                    {"question_types", QJsonArray{"true_false"}}}));
  // The baseline list. Tests that add or delete an exam compare against ids 1 and 2 in this order.
  m_gateway->on("GET", kExams, FakeResponse::json(200, QJsonArray{exam(1), exam(2)}));
  m_form = std::make_unique<QObject>();
}

// Takes things down in the reverse of the order init() made them. Qt calls this after every data
// row, so nothing held by these pointers carries over to the next one.
void TestExams::cleanup() {
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

// Gives a test a controller with metadata and list loaded. Neither wait is asserted: if one runs
// out after 5 seconds the controller is returned all the same, and the fault shows up in the
// calling test's own checks.
ExamController* TestExams::openPage() {
  auto* controller = ControllerRegistry::instance()->put<ExamController>();
  controller->validator()->setFormKey(m_form.get());
  // Nothing here asks for the metadata, so this relies on the controller requesting it unprompted.
  // qWaitFor keeps the event loop turning, without which no reply could be delivered.
  [[maybe_unused]] const bool loaded = QTest::qWaitFor([controller] { return controller->hasMetaData(); }, 5000);
  controller->fetchExams();
  // This wait has meaning only because loading is raised before fetchExams() returns; qWaitFor
  // tests its condition at once and would otherwise end before the list had come.
  [[maybe_unused]] const bool listed = QTest::qWaitFor([controller] { return !controller->loading(); }, 5000);
  return controller;
}

// ---- records ---------------------------------------------------------------

void TestExams::recordsDecodeStrictly_data() {
  // Each refused row spoils one thing in a record that would otherwise decode, so a failing row
  // points at a single rule.
  QTest::addColumn<QString>("record");
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");

  QTest::newRow("exam complete") << "exam" << QJsonDocument(exam(3)).toJson() << true;
  QTest::newRow("exam without created_at") << "exam" << QByteArray(R"({"id":3})") << false;
  QTest::newRow("exam with a text id") << "exam" << QByteArray(R"({"id":"3","created_at":"2026-01-01T00:00:00Z"})") << false;
  QTest::newRow("exam with an unreadable time") << "exam" << QByteArray(R"({"id":3,"created_at":"yesterday"})") << false;
  // An optional key may be missing, but when present it must have the right type: the text "2" is
  // not taken as the number 2.
  QTest::newRow("exam with a text stage value")
      << "exam" << QByteArray(R"({"id":3,"created_at":"2026-01-01T00:00:00Z","stage_value":"2"})") << false;
  // Only the id is needed here; wording, type, correct answer and choices may all be absent.
  QTest::newRow("question without choices") << "question" << QByteArray(R"({"id":1})") << true;
  QTest::newRow("question with a number among the choices") << "question" << QByteArray(R"({"id":1,"choices":["a",2]})")
                                                            << false;
  QTest::newRow("attempt without answers")
      << "attempt" << QByteArray(R"({"id":1,"score":1,"total":2,"submitted_at":"2026-01-01T00:00:00Z"})") << false;
  QTest::newRow("attempt with a text score")
      << "attempt" << QByteArray(R"({"id":1,"score":"1","total":2,"submitted_at":"2026-01-01T00:00:00Z","answers":[]})")
      << false;
  QTest::newRow("answer without is_correct") << "answer" << QByteArray(R"({"question":{"id":1},"user_answer":"a"})")
                                             << false;
  QTest::newRow("answer complete") << "answer"
                                   << QByteArray(R"({"question":{"id":1},"user_answer":"a","is_correct":false})") << true;
  QTest::newRow("metadata with a number") << "metadata" << QByteArray(R"({"countries":["Kenya",5]})") << false;
  // Every metadata list may be missing, yet a list that is there must hold nothing but text, as
  // the row before shows.
  QTest::newRow("metadata empty") << "metadata" << QByteArray("{}") << true;
}

// A record name that matches no branch is decoded as metadata, where even an empty object passes.
// A new record type therefore needs a branch of its own.
void TestExams::recordsDecodeStrictly() {
  QFETCH(QString, record);
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  auto decode = [&] {
    if (record == "exam") (void)Exam::fromJson(object);
    else if (record == "question") (void)ExamQuestion::fromJson(object);
    else if (record == "attempt") (void)ExamAttempt::fromJson(object);
    else if (record == "answer") (void)ExamAnswer::fromJson(object);
    else (void)ExamMetaData::fromJson(object);
  };
  // A valid row passes simply by not throwing; the decoded values are not looked at here.
  if (valid) {
    decode();
  } else {
    // Only JsonTypeError will do; any other exception fails the row.
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, decode());
  }
}

// Missing keys must stay empty optionals instead of turning into "" or 0, and an explicit null for
// questions must read as an empty list.
void TestExams::examReadsOptionalKeys() {
  const Exam bare = Exam::fromJson(QJsonObject{{"id", 4}, {"created_at", "2026-01-01T10:00:00"}, {"questions", QJsonValue::Null}});
  QVERIFY(!bare.stageType && !bare.educationLevel && !bare.stageValue && !bare.country);
  QVERIFY(bare.questions.isEmpty());
  QCOMPARE(bare.createdAt.timeSpec(), Qt::LocalTime);  // no zone: local time

  // The list's stage line: the type, else the level, else nothing; the number when given.
  ExamListModel model;
  // Three cases in index order: neither type nor level, both of them with a number, and a level
  // alone.
  model.setRecords({bare, Exam::fromJson(exam(5)),
                    Exam::fromJson(QJsonObject{{"id", 6}, {"education_level", "Primary"}, {"created_at", "2026-01-01T10:00:00Z"}})});
  const int role = model.roleOf("stageText");
  // The space between the parts is kept even when a part is empty: nothing and nothing gives " ",
  // "Form" and 2 give "Form 2", "Primary" without a number gives "Primary ". The second record
  // also has the level "Secondary", which the type overrides.
  QCOMPARE(model.data(model.index(0), role).toString(), QStringLiteral(" "));
  QCOMPARE(model.data(model.index(1), role).toString(), QStringLiteral("Form 2"));
  QCOMPARE(model.data(model.index(2), role).toString(), QStringLiteral("Primary "));
  QCOMPARE(model.data(model.index(1), model.roleOf("title")).toString(), QStringLiteral("Biology - Cells"));
}

// ---- the service -----------------------------------------------------------

void TestExams::fetchExamsAsksForOneOrAll_data() {
  // The given column tells a call without an argument from a call with 0. Both must ask for the
  // whole list, so both expect no query.
  QTest::addColumn<bool>("given");
  QTest::addColumn<qint64>("examId");
  QTest::addColumn<QString>("query");
  QTest::newRow("no id") << false << qint64(0) << QString();
  QTest::newRow("id 0") << true << qint64(0) << QString();
  QTest::newRow("id 12") << true << qint64(12) << QStringLiteral("12");
}

void TestExams::fetchExamsAsksForOneOrAll() {
  QFETCH(bool, given);
  QFETCH(qint64, examId);
  QFETCH(QString, query);
  // Set before the call so that the language header can be compared with a known code.
  TestEnvironment::useLanguage("sw");
  const QList<Exam> exams = awaitTask(given ? ExamService::fetchExams(examId) : ExamService::fetchExams());
  // Two exams come back even for id 12, because the fake reply is chosen by method and path and
  // takes no account of the query. What the id changes is checked on the request below.
  QCOMPARE(exams.size(), 2);
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.path, kExams);
  // For id 12 there must be exactly one query item; for 0 or no id there must be none at all, not
  // an empty examId.
  QCOMPARE(sent.query.size(), query.isEmpty() ? 0 : 1);
  QCOMPARE(sent.queryValue("examId"), query);
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("sw"));
}

// Qt runs a _data function once, before init() is called for its first row. Rows must therefore
// not touch m_env or m_gateway, which are null at that point, and translated() here uses whatever
// language holds then.
void TestExams::readFailuresSayWhich_data() {
  QTest::addColumn<QString>("method");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("message");
  QTest::newRow("list") << "GET" << kExams << translated("failed_to_fetch_exams");
  QTest::newRow("metadata") << "GET" << kExams + "metadata/" << translated("failed_to_load_countries_and_exam_levels");
  QTest::newRow("questions") << "GET" << kExams + "7/questions/" << translated("failed_to_fetch_exam_questions");
  QTest::newRow("attempts") << "GET" << kExams + "7/attempts/" << translated("failed_to_fetch_exam_attempts");
}

void TestExams::readFailuresSayWhich() {
  QFETCH(QString, method);
  QFETCH(QString, path);
  QFETCH(QString, message);
  // Replaces the reply of 200 that init() registered for the list and the metadata. The server's
  // own word, "Broken", must not appear in the message.
  m_gateway->on(method, path, FakeResponse::json(500, QJsonObject{{"detail", "Broken"}}));
  try {
    // The path alone decides which service function is called, and the last branch takes whatever
    // is left as attempts. The id 7 has to match the one written in the rows' paths.
    if (path == kExams) awaitTask(ExamService::fetchExams());
    else if (path.endsWith("metadata/")) awaitTask(ExamService::fetchExamMetaData());
    else if (path.endsWith("questions/")) awaitTask(ExamService::fetchExamQuestions(7));
    else awaitTask(ExamService::fetchExamAttempts(7));
    // Reached only when the call returned normally, which would mean the status 500 had gone
    // unnoticed.
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
}

// ---- the controller --------------------------------------------------------

void TestExams::examIdFromRoute_data() {
  // A route carries the exam id multiplied by this factor. Reading it from the service keeps the
  // rows right if the factor changes.
  const qint64 factor = NavigationService::routeIdFactor();
  QTest::addColumn<QString>("s");
  QTest::addColumn<qint64>("examId");
  QTest::newRow("absent") << QString() << qint64(0);
  QTest::newRow("not a number") << "x" << qint64(0);
  QTest::newRow("negative") << QString::number(-12 * factor) << qint64(0);
  // Division drops the remainder: one less than the factor gives 0, and 12 times the factor plus 3
  // gives 12. Text that is no number and negative values also end as 0, which stands for no
  // particular exam.
  QTest::newRow("below the factor") << QString::number(factor - 1) << qint64(0);
  QTest::newRow("12 times the factor") << QString::number(12 * factor) << qint64(12);
  QTest::newRow("a little over") << QString::number(12 * factor + 3) << qint64(12);
}

void TestExams::examIdFromRoute() {
  QFETCH(QString, s);
  QFETCH(qint64, examId);
  QCOMPARE(ExamController::examIdFromRoute(s), examId);

  // The page asks for that one exam, or for every exam.
  ExamController* controller = openPage();
  // Opening the page has already fetched the list, so those requests are dropped before the one
  // under test is made.
  m_gateway->clearRequests();
  awaitTask(controller->fetchExamsAsync(ExamController::examIdFromRoute(s)));
  QCOMPARE(m_gateway->last().queryValue("examId"), examId == 0 ? QString() : QString::number(examId));
}

// The class is held between 1 and 12: 0 becomes 1, while 13 and 99 become 12. The count has only
// an upper limit, so 61 becomes 60 but 0 stays. Emptied text is left empty in both fields and is
// not raised to a minimum.
void TestExams::numberFieldBounds_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("kept");
  QTest::newRow("class 0") << "stage" << "0" << "1";
  QTest::newRow("class 13") << "stage" << "13" << "12";
  QTest::newRow("class 99") << "stage" << "99" << "12";
  QTest::newRow("class 7") << "stage" << "7" << "7";
  QTest::newRow("class emptied") << "stage" << "" << "";
  QTest::newRow("count 61") << "count" << "61" << "60";
  QTest::newRow("count 0") << "count" << "0" << "0";
  QTest::newRow("count emptied") << "count" << "" << "";
}

void TestExams::numberFieldBounds() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, kept);
  // The limits belong to the text controllers, so a bare controller is enough and the page need
  // not be opened.
  ExamController controller;
  TextFieldController* text = field == "stage" ? controller.stageValueController() : controller.questionCountController();
  // Starting from "5" makes every row a real change, including the emptied ones. The result is
  // read straight after the second setText(), so the correction has to happen within that call.
  text->setText(QStringLiteral("5"));
  text->setText(typed);
  QCOMPARE(text->text(), kept);
}

void TestExams::generationSendsTheFormInOrder() {
  ExamController* controller = openPage();
  m_gateway->on("POST", kExams + "generate/", FakeResponse::json(201, exam(9, "Physics")));
  SnackBarSpy snacks;
  controller->subjectController()->setText("Physics");
  controller->topicController()->setText("Light");
  // A count of 0 is not held back by the form; it goes out as the text "0".
  controller->questionCountController()->setText("0");
  QSignalSpy finished(controller, &ExamController::generationFinished);

  const std::optional<qint64> id = awaitTask(controller->generateExamAsync());
  QCOMPARE(id, std::optional<qint64>(9));
  // The raw bytes are compared, which fixes the key order and the types: numbers travel as text,
  // and unchosen fields as "" rather than being left out. A QJsonObject would sort its keys and
  // put country first, failing this check. Kenya is sent although the test never chose a country.
  QCOMPARE(m_gateway->last().body,
           QByteArray(R"({"subject":"Physics","topic":"Light","education_level":"","country":"Kenya",)"
                      R"("question_count":"0","question_type":"","stage_type":"","stage_value":""})"));
  // The new exam goes to the front and comes from the POST reply, since the gateway's list still
  // holds only 1 and 2.
  QCOMPARE(ids(controller->exams()), (QList<qint64>{9, 1, 2}));
  QCOMPARE(snacks.titled, QStringList{"Success: " + translated("exam_generated_successfully")});
  QCOMPARE(finished.size(), 1);
  // The form keeps its values for the next generation.
  QCOMPARE(controller->subjectController()->text(), QStringLiteral("Physics"));
}

void TestExams::generationNeedsACountry() {
  ExamController* controller = openPage();
  SnackBarSpy snacks;
  // The page already has a country once it is open, so it must be emptied to reach this case.
  controller->setSelectedCountry(QString());
  m_gateway->clearRequests();
  QSignalSpy finished(controller, &ExamController::generationFinished);
  QCOMPARE(awaitTask(controller->generateExamAsync()), std::nullopt);
  QCOMPARE(snacks.titled, QStringList{"Error: " + translated("fill_required_fi")});
  QCOMPARE(controller->validator()->fieldError("country"), translated("select_country"));
  // The check happens before anything is sent; the page's own opening requests were cleared above.
  QCOMPARE(m_gateway->requests().size(), 0);
  QCOMPARE(finished.size(), 0);  // the dialog stays open
}

void TestExams::generationOtherThan201Fails() {
  ExamController* controller = openPage();
  // The body is a perfectly readable exam, so the status alone makes this fail. Generation counts
  // as done only on 201, and exam 9 must not enter the list.
  m_gateway->on("POST", kExams + "generate/", FakeResponse::json(200, exam(9)));
  SnackBarSpy snacks;
  QSignalSpy finished(controller, &ExamController::generationFinished);
  QCOMPARE(awaitTask(controller->generateExamAsync()), std::nullopt);
  QCOMPARE(ids(controller->exams()), (QList<qint64>{1, 2}));
  QCOMPARE(snacks.titled, QStringList{"Error: " + failure("failed_to_generate_exam")});
  QCOMPARE(finished.size(), 1);  // the dialog closes; the controller has said why
  QVERIFY(!controller->loading());
}

void TestExams::generateIgnoresASecondTap() {
  ExamController* controller = openPage();
  // The gate holds the reply back, which keeps the first generation under way while the second
  // call is made.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("POST", kExams + "generate/", FakeResponse::json(201, exam(9)).heldBy(gate));
  controller->generateExam();
  // Waits until the request has reached the gateway; a second call made earlier might not overlap
  // with it there.
  QTRY_COMPARE(gate->waiting(), 1);
  controller->generateExam();
  gate->open();
  QTRY_VERIFY(!controller->generating());
  // Leaves a wrongly sent second request time to arrive; without the pause the count could be
  // taken too soon and pass by luck.
  QTest::qWait(50);
  QCOMPARE(m_gateway->count("POST", kExams + "generate/"), 1);
  QCOMPARE(ids(controller->exams()), (QList<qint64>{9, 1, 2}));
}

// Exam 1 is left with an answer at index 1 and the pager on index 1. Loading exam 2, which has a
// single question, must discard both, or an old answer and an index past the end would remain.
void TestExams::questionsReplaceTheExamTaken() {
  ExamController* controller = openPage();
  m_gateway->on("GET", kExams + "1/questions/", FakeResponse::json(200, threeQuestions()));
  QSignalSpy loaded(controller, &ExamController::questionsLoaded);
  QVERIFY(awaitTask(controller->fetchExamQuestionsAsync(1)));
  QCOMPARE(loaded.size(), 1);
  QCOMPARE(loaded.at(0).at(0).toLongLong(), 1);
  // Loading makes one blank answer per question, so the answers always line up with the questions
  // by index.
  QCOMPARE(controller->answers(), (QStringList{"", "", ""}));
  controller->setAnswer(1, "Mitochondria");
  controller->nextQuestion();

  m_gateway->on("GET", kExams + "2/questions/", FakeResponse::json(200, QJsonArray{question(21, "true_false")}));
  QVERIFY(awaitTask(controller->fetchExamQuestionsAsync(2)));
  QCOMPARE(controller->questionsExamId(), 2);
  QCOMPARE(controller->answers(), QStringList{""});
  QCOMPARE(controller->currentQuestionIndex(), 0);
}

void TestExams::failedQuestionLoadOpensNothing() {
  ExamController* controller = openPage();
  m_gateway->on("GET", kExams + "1/questions/", FakeResponse::json(200, threeQuestions()));
  QVERIFY(awaitTask(controller->fetchExamQuestionsAsync(1)));
  controller->setAnswer(0, "A");
  controller->nextQuestion();

  // Created after the first load succeeded, so both spies see only the failing one.
  SnackBarSpy snacks;
  QSignalSpy loaded(controller, &ExamController::questionsLoaded);
  m_gateway->on("GET", kExams + "2/questions/", FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}));
  QVERIFY(!awaitTask(controller->fetchExamQuestionsAsync(2)));
  QCOMPARE(loaded.size(), 0);
  // A refused status is added to the message: the prefixed failure, a colon, then the words for
  // 404.
  QCOMPARE(snacks.titled, QStringList{"Error: " + failure("failed_to_fetch_exam_questions") + ": " + Utils::statusWords(404)});
  // Nothing of exam 1 is left to be submitted under exam 2's id.
  QVERIFY(controller->questions().isEmpty());
  QVERIFY(controller->answers().isEmpty());
  QCOMPARE(controller->currentQuestionIndex(), 0);
  // An id of 0 means that no exam is being taken.
  QCOMPARE(controller->questionsExamId(), 0);
}

void TestExams::pagerStaysInsideTheQuestions() {
  ExamController* controller = openPage();
  m_gateway->on("GET", kExams + "1/questions/", FakeResponse::json(200, threeQuestions()));
  QVERIFY(awaitTask(controller->fetchExamQuestionsAsync(1)));
  controller->previousQuestion();
  QCOMPARE(controller->currentQuestionIndex(), 0);
  // Four steps over three questions: the index goes 1, 2, 2, 2.
  for (int i = 0; i < 4; ++i) controller->nextQuestion();
  QCOMPARE(controller->currentQuestionIndex(), 2);
  // Indexes outside 0 to 2 are ignored; they neither lengthen the list nor change a neighbouring
  // answer.
  controller->setAnswer(3, "beyond");
  controller->setAnswer(-1, "before");
  QCOMPARE(controller->answers(), (QStringList{"", "", ""}));
}

void TestExams::submissionSendsAnswersInQuestionOrder() {
  ExamController* controller = openPage();
  // Ids out of numeric order: the questions' order is what counts.
  m_gateway->on("GET", kExams + "1/questions/",
                FakeResponse::json(200, QJsonArray{question(30, "true_false"), question(4, "short_answer"),
                                                   question(17, "unknown")}));
  // Holds one graded answer for three questions, so a count of 1 further down proves that the
  // result comes from the server's reply and not from the answers typed here.
  const QJsonObject graded = attempt(77, "2026-12-14T09:05:00Z",
                                     QJsonArray{QJsonObject{{"question", question(30, "true_false")},
                                                            {"user_answer", "True"},
                                                            {"is_correct", true}}});
  m_gateway->on("POST", kExams + "1/submit/", FakeResponse::json(200, graded));
  QVERIFY(awaitTask(controller->fetchExamQuestionsAsync(1)));
  controller->setAnswer(0, "True");
  controller->setAnswer(2, "ignored \"quoted\"");
  // An answer typed and then cleared is the same as one never given: both questions 17 and 4 are
  // sent as "".
  controller->setAnswer(2, "");
  SnackBarSpy snacks;
  QSignalSpy submitted(controller, &ExamController::submitted);

  QVERIFY(awaitTask(controller->submitExamAsync(1)));
  // Questions arrive as 30, 4, 17 and must leave in that order. Sorted keys, as QJsonObject writes
  // them, would give 17, 30, 4. An unknown question type is still sent.
  QCOMPARE(m_gateway->last().body, QByteArray(R"({"answers":{"30":"True","4":"","17":""}})"));
  QCOMPARE(submitted.size(), 1);
  QCOMPARE(controller->examResult()->id, 77);
  QCOMPARE(controller->examResultMap().value("answers").toList().size(), 1);
  QCOMPARE(snacks.titled, QStringList{"Success: " + translated("exam_submitted_successfully")});
}

void TestExams::failedSubmissionKeepsTheExam_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QJsonValue>("body");
  QTest::addColumn<bool>("signedIn");
  QTest::addColumn<QString>("text");
  QTest::newRow("refused") << 500 << QJsonValue(QJsonObject{{"detail", "Broken"}}) << true
                           << translated("failed_to_submit_exam");
  // The reverse of generation: here only 200 counts, so a readable attempt sent with 201 is still
  // a failure.
  QTest::newRow("created is not graded") << 201 << QJsonValue(attempt(5, "2026-12-14T09:05:00Z")) << true
                                         << translated("failed_to_submit_exam");
  QTest::newRow("attempt unreadable") << 200 << QJsonValue(QJsonArray{}) << true
                                      << translated("answer_wrong_shape");
  // The gateway is ready to answer with a good attempt, so the missing session alone causes this
  // failure. Its text is built differently, with a general opening and then the prefixed reason.
  QTest::newRow("no session") << 200 << QJsonValue(attempt(5, "2026-12-14T09:05:00Z")) << false
                              << translated("an_error_occurred") + ": " + failure("session_expired");
}

void TestExams::failedSubmissionKeepsTheExam() {
  QFETCH(int, status);
  QFETCH(QJsonValue, body);
  QFETCH(bool, signedIn);
  QFETCH(QString, text);
  ExamController* controller = openPage();
  m_gateway->on("GET", kExams + "1/questions/", FakeResponse::json(200, threeQuestions()));
  m_gateway->on("POST", kExams + "1/submit/", FakeResponse::json(status, body));
  QVERIFY(awaitTask(controller->fetchExamQuestionsAsync(1)));
  controller->setAnswer(0, "B");
  // The tokens go only after the questions have loaded, so that the submission is the one step
  // without a session.
  if (!signedIn) awaitTask(LocalStorage::clearTokens());
  SnackBarSpy snacks;
  QSignalSpy submitted(controller, &ExamController::submitted);

  QVERIFY(!awaitTask(controller->submitExamAsync(1)));
  QCOMPARE(submitted.size(), 0);  // the exam dialog stays open
  QVERIFY(!controller->hasExamResult());
  // The answers survive, so the user can submit again without retyping them.
  QCOMPARE(controller->answers().at(0), QStringLiteral("B"));
  QCOMPARE(snacks.titled, QStringList{"Error: " + text});
  // The same words are kept on the submission for the dialog to show, without the "Error: " title
  // of the message.
  QCOMPARE(controller->submission()->failureText(), text);
  QVERIFY(!controller->submitting());
  QVERIFY(!controller->loading());
}

// Works as the double generation test does: the held reply keeps the first submission open while
// the second is tried, and the short wait at the end would let a stray request show itself.
void TestExams::doubleSubmitSendsOnce() {
  ExamController* controller = openPage();
  m_gateway->on("GET", kExams + "1/questions/", FakeResponse::json(200, threeQuestions()));
  QVERIFY(awaitTask(controller->fetchExamQuestionsAsync(1)));
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("POST", kExams + "1/submit/", FakeResponse::json(200, attempt(5, "2026-12-14T09:05:00Z")).heldBy(gate));
  controller->submitExam(1);
  QTRY_COMPARE(gate->waiting(), 1);
  QVERIFY(controller->submitting());
  controller->submitExam(1);
  gate->open();
  QTRY_VERIFY(!controller->submitting());
  QTest::qWait(50);
  QCOMPARE(m_gateway->count("POST", kExams + "1/submit/"), 1);
}

void TestExams::attemptsShowLocalTimes() {
  ExamController* controller = openPage();
  // The first time ends in Z and is UTC; the second has no zone and is read as local time.
  m_gateway->on("GET", kExams + "1/attempts/",
                FakeResponse::json(200, QJsonArray{attempt(1, "2026-03-05T14:07:00Z"), attempt(2, "2026-12-14T09:05:00")}));
  QSignalSpy finished(controller, &ExamController::attemptsFinished);
  // Returns nothing to wait on, so the signal is the only sign that the load has ended.
  controller->fetchExamAttempts(1);
  QTRY_COMPARE(finished.size(), 1);
  const QVariantList attempts = controller->attemptList();
  QCOMPARE(attempts.size(), 2);
  const QDateTime utc(QDate(2026, 3, 5), QTime(14, 7), Qt::UTC);
  // The expected text is converted with the zone of the machine running the test, so it holds
  // anywhere. The C locale keeps the month names in English.
  QCOMPARE(attempts.at(0).toMap().value("submittedText").toString(),
           QLocale::c().toString(utc.toLocalTime(), "dd MMM yyyy, h:mm AP"));
  // Already local, so 09:05 stays 9:05 AM in every zone and can be written out.
  QCOMPARE(attempts.at(1).toMap().value("submittedText").toString(), QStringLiteral("14 Dec 2026, 9:05 AM"));

  // Takes a position in the list, not an id: index 1 is the attempt with id 2.
  controller->showAttempt(1);
  QCOMPARE(controller->examResult()->id, 2);
}

void TestExams::failedAttemptsLoadGivesNone() {
  ExamController* controller = openPage();
  m_gateway->on("GET", kExams + "1/attempts/", FakeResponse::json(200, QJsonArray{attempt(1, "2026-03-05T14:07:00Z")}));
  QSignalSpy finished(controller, &ExamController::attemptsFinished);
  // Exam 1's attempts are loaded first so that there is something to be left over when exam 2's
  // load fails.
  controller->fetchExamAttempts(1);
  QTRY_COMPARE(finished.size(), 1);
  m_gateway->on("GET", kExams + "2/attempts/", FakeResponse::json(403, QJsonObject{}));
  SnackBarSpy snacks;
  controller->fetchExamAttempts(2);
  // The signal is sent after a failure too, which brings the count to 2; anything waiting on it
  // would otherwise never end.
  QTRY_COMPARE(finished.size(), 2);
  QVERIFY(controller->attemptList().isEmpty());  // the dialog says "No attempts yet"
  QCOMPARE(snacks.titled, QStringList{"Error: " + failure("failed_to_fetch_exam_attempts") + ": " + Utils::statusWords(403)});
}

void TestExams::deleteConfirmed_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("removed");
  QTest::addColumn<QString>("message");
  QTest::newRow("204") << 204 << QByteArray() << true << translated("exam_deleted_successfully");
  // A detail from the server is shown word for word. When the body is not JSON, as with "oops",
  // the words for the status are used instead.
  QTest::newRow("404 with detail") << 404 << QByteArray(R"({"detail":"Exam not found."})") << false
                                   << QStringLiteral("Exam not found.");
  QTest::newRow("500 without words") << 500 << QByteArray("oops") << false << Utils::statusWords(500);
}

void TestExams::deleteConfirmed() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(bool, removed);
  QFETCH(QString, message);
  ExamController* controller = openPage();
  m_gateway->on("DELETE", kExams + "2/delete/",
                status == 204 ? FakeResponse::empty(204) : FakeResponse::text(status, body, "application/json"));
  // Answers the confirmation with yes, and must stay in scope until the deletion has been awaited.
  ConfirmAnswerer yes(true);
  SnackBarSpy snacks;
  awaitTask(controller->deleteExamAsync(2));
  QCOMPARE(yes.questions, QStringList{translated("are_you_sure_you_want_to_delete_this_exam")});
  // The gateway's list still holds exam 2, so {1} shows that the row is taken out of the model
  // rather than fetched again. A failed deletion leaves both.
  QCOMPARE(ids(controller->exams()), removed ? QList<qint64>{1} : (QList<qint64>{1, 2}));
  QCOMPARE(snacks.messages, QStringList{message});
  QCOMPARE(snacks.colors.at(0), removed ? Utils::kSuccessColor : Utils::kErrorColor);
  QVERIFY(!controller->loading());
}

void TestExams::deleteCancelledSendsNothing() {
  ExamController* controller = openPage();
  ConfirmAnswerer no(false);
  // Drops the requests made by opening the page, so the count of 0 below speaks for the deletion
  // alone.
  m_gateway->clearRequests();
  awaitTask(controller->deleteExamAsync(2));
  // The question was really put once; without this check the test would also pass if deletion did
  // nothing at all.
  QCOMPARE(no.questions.size(), 1);
  QCOMPARE(m_gateway->requests().size(), 0);
  QCOMPARE(ids(controller->exams()), (QList<qint64>{1, 2}));
}

// Supplies main() with the application object that the event loop waits depend on, and runs the
// test slots in the order they are declared.
QTEST_MAIN(TestExams)
#include "tst_exams.moc"
