// Study tools: the request against the fake gateway (its multipart parts in
// order, the file under its own name, the answers by status) and the
// controller (the checks in their order, typed numbers, what a success and a
// failure do, one request at a time).

#include "app_constant.h"
#include "controller/apps/education/education_controller.h"
#include "controller/apps/predictions/model_prediction_controller.h"
#include "controller/controller_registry.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/education_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The same constants name the routes in on() and filter count() and requestsTo(), so an answer and
// the counts asserted for it refer to one path.
const QString kEducation = QStringLiteral("/api/model-hub/education/");
const QString kHistory = QStringLiteral("/api/model-hub/predictions/");

// Expected texts are looked up by key, so the assertions follow the wording of the phrases. Qt
// Test runs a _data function before init() of its first row, so the lookups in answers_data() must
// work without that row's TestEnvironment.
QString educationPhrase(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

// Keeps the recorded order. Comparing the whole list therefore checks the order of the parts,
// their presence and the absence of extra ones in one step.
QStringList educationPartNames(const RecordedRequest& request) {
  QStringList names;
  for (const RecordedPart& part : request.parts) names.append(part.name);
  return names;
}

// Whatever the extension in the name, the content is the same eight bytes, which the request test
// compares with the uploaded part. The file goes away with the folder, so the QTemporaryDir must
// outlive the upload.
QString educationFile(const QTemporaryDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write("%PDF-1.4");
  return path;
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so no row sees
// the controllers, tokens or recorded requests of another. The request tests call EducationService
// directly; the controller tests start with openPage().
class TestEducation : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void revisionQuestionsSendTheirPartsInOrder();
  void generalQuestionSendsNoFile();
  void answers_data();
  void answers();

  void checks_data();
  void checks();
  void typedNumbers_data();
  void typedNumbers();
  void successShowsTheAnswerAndReloads();
  void emptyAnswerStillReloads();
  void failureKeepsTheForm();
  void secondSubmitWhileSendingIsIgnored();

 private:
  EducationController* openPage();

  // Declared before the gateway, so that even without cleanup() the gateway would be destroyed
  // first, members being destroyed in reverse order.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

void TestEducation::init() {
  m_env = std::make_unique<TestEnvironment>();
  // Storage has to be ready before setTokens() below writes to it.
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  // The address comes from the gateway built just above, so this cannot move before it.
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // The numbers are lifetimes in seconds: 3600 is an hour and 86400 a day. Both tokens outlast a
  // test, so requests carry a valid access token and no renewal mixes with the recorded requests.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  AuthState::setLoggedIn(true);
  // A successful submission reloads the history, so this route needs an answer in the controller
  // tests too. Count 0, no next page and no results make it an empty last page.
  m_gateway->on("GET", kHistory, FakeResponse::json(200, QJsonObject{{"count", 0}, {"next", QJsonValue()},
                                                                      {"results", QJsonArray{}}}));
}

// Runs in the reverse order of init(): the controllers go first, while the gateway and the storage
// they work with still exist.
void TestEducation::cleanup() {
  ControllerRegistry::instance()->clear();
  m_gateway.reset();
  m_env.reset();
}

// Gives null when the registry hands out another history controller than the one the education
// controller holds. In that case the reload after a submission would not reach the list the page
// shows.
EducationController* TestEducation::openPage() {
  // The registry holds the controller until clear() in cleanup(), so a test uses the pointer
  // without deleting it.
  auto* controller = ControllerRegistry::instance()->put<EducationController>();
  // The page registers the history's controller after it and shares it.
  if (ControllerRegistry::instance()->put<ModelPredictionController>() != controller->predictionController()) return nullptr;
  return controller;
}

// ---- the request -------------------------------------------------------------

void TestEducation::revisionQuestionsSendTheirPartsInOrder() {
  m_gateway->on("POST", kEducation, FakeResponse::json(200, QJsonObject{{"output_text", "1. Why?"}}));
  QTemporaryDir folder;
  EducationService::EducationRequest request;
  request.category = "revision_questions";
  request.topic = "Photosynthesis";
  request.level = "high_school";
  request.questionType = "mcq";
  request.difficultyLevel = "easy";
  request.answersProvided = "yes";
  // A name from another system: only its last segment is announced.
  request.file = PickedFile{educationFile(folder, "notes.pdf"), "C:\\Docs\\notes.pdf", 8};
  const Utils::ResultMap answer = awaitTask(EducationService::submitEducationData(request));
  QVERIFY(answer.success);
  QCOMPARE(answer.extraFields.value("output_text").toString(), QStringLiteral("1. Why?"));

  // The service is called without a controller, so no history reload follows and the last request
  // is the POST itself.
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.path, kEducation);
  // The text parts in the order sent, then the file.
  QCOMPARE(educationPartNames(sent),
           (QStringList{"category", "topic", "level", "no_of_paragraphs", "question_type", "difficulty_level",
                        "no_of_questions", "answers_provided", "lang_code", "document"}));
  // The request sets neither number: 1 paragraph and 5 questions are its defaults. typedNumbers()
  // expects the same two values when the typed text is no number.
  QCOMPARE(sent.part("no_of_paragraphs")->content, QByteArray("1"));
  QCOMPARE(sent.part("no_of_questions")->content, QByteArray("5"));
  QCOMPARE(sent.part("document")->fileName, QStringLiteral("notes.pdf"));
  // The type is the generic one although the name ends in .pdf, so it is not derived from the
  // extension.
  QCOMPARE(sent.part("document")->contentType, QStringLiteral("application/octet-stream"));
  QCOMPARE(sent.part("document")->content, QByteArray("%PDF-1.4"));
  // The bearer token is the access token stored in init().
  QVERIFY(sent.header("Authorization").startsWith("Bearer "));
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
}

// Covers the fields left unset. Topic, level, question type and difficulty disappear from the
// parts, while the two numbers, answers_provided and the language are still sent.
void TestEducation::generalQuestionSendsNoFile() {
  m_gateway->on("POST", kEducation, FakeResponse::json(200, QJsonObject{{"output_text", "Because."}}));
  EducationService::EducationRequest request;
  request.category = "general_question";
  request.question = "Why is the sky blue?";
  (void)awaitTask(EducationService::submitEducationData(request));
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(educationPartNames(sent), (QStringList{"category", "question", "no_of_paragraphs", "no_of_questions",
                                                  "answers_provided", "lang_code"}));  // and no file part
  // Unlike the other unset texts, this part goes out with empty content instead of being left out.
  QCOMPARE(sent.part("answers_provided")->content, QByteArray());
  QCOMPARE(sent.part("lang_code")->content, QByteArray("en"));
}

// The status decides which field of the body is quoted: detail for 403, error for 400. The two
// "without" rows put the text in the other status's field and expect the general phrase, which
// shows that the fields are not interchangeable.
void TestEducation::answers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("failure");  // empty: success

  QTest::newRow("200") << 200 << QByteArray(R"({"output_text":"x"})") << QString();
  QTest::newRow("403 detail") << 403 << QByteArray(R"({"detail":"No credits left."})") << "No credits left.";
  QTest::newRow("403 without detail") << 403 << QByteArray(R"({"error":"x"})") << educationPhrase("failed_to_submit_data");
  QTest::newRow("400 error") << 400 << QByteArray(R"({"error":"Unknown category."})") << "Unknown category.";
  QTest::newRow("400 without error") << 400 << QByteArray(R"({"detail":"x"})") << educationPhrase("failed_to_submit_data");
  // The body is the one of the 200 row, so the status alone makes the difference: another 2xx
  // status does not count as success here.
  QTest::newRow("201 is no success") << 201 << QByteArray(R"({"output_text":"x"})")
                                     << educationPhrase("failed_to_submit_data");
  // The star stands for a non-empty error whose wording is not compared. The status stays 200
  // although the result is a failure.
  QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "*";
}

void TestEducation::answers() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, failure);
  // The body is given as raw bytes because one row is not JSON. It is still announced as JSON, so
  // the failure has to come from reading it.
  m_gateway->on("POST", kEducation, FakeResponse::text(status, body, "application/json"));
  EducationService::EducationRequest request;
  request.category = "notes";
  const Utils::ResultMap result = awaitTask(EducationService::submitEducationData(request));
  // An empty expected failure doubles as the success flag. For the 200 row the last comparison
  // then also requires that a success carries no error text.
  QCOMPARE(result.success, failure.isEmpty());
  QCOMPARE(result.status, status);
  if (failure == "*") {
    QVERIFY(!result.error.isEmpty());
  } else {
    QCOMPARE(result.error, failure);
  }
}

// ---- the controller ------------------------------------------------------------

void TestEducation::checks_data() {
  QTest::addColumn<QString>("category");
  QTest::addColumn<bool>("file");
  QTest::addColumn<QString>("question");
  QTest::addColumn<QString>("summary");
  QTest::addColumn<QString>("topic");
  QTest::addColumn<QString>("level");
  QTest::addColumn<QString>("difficulty");
  QTest::addColumn<QString>("questionType");
  QTest::addColumn<QString>("refusal");  // empty: sent

  // Everything except the category is filled in, so the refusal can come from the missing category
  // alone.
  QTest::newRow("no kind") << "" << true << "q" << "s" << "t" << "l" << "d" << "mcq" << "please_select_category";
  // The summary type is missing as well, yet the document is asked for: the document check comes
  // before the one for the type.
  QTest::newRow("summary without document") << "document_summarizer" << false << "" << "" << "" << "" << "" << ""
                                            << "please_upload_document";
  QTest::newRow("document question, no question") << "document_question" << true << "" << "" << "" << "" << "" << ""
                                                  << "please_provide_question";
  QTest::newRow("summary without type") << "document_summarizer" << true << "" << "" << "" << "" << "" << ""
                                        << "please_provide_summary_type";
  QTest::newRow("notes without topic") << "notes" << false << "" << "" << "" << "college" << "" << ""
                                       << "please_provide_topic";
  QTest::newRow("notes without level") << "notes" << false << "" << "" << "Cells" << "" << "" << ""
                                       << "please_provide_level";
  QTest::newRow("revision without difficulty") << "revision_questions" << false << "" << "" << "Cells" << "college"
                                               << "" << "mcq" << "please_provide_difficulty_level";
  QTest::newRow("revision without type") << "revision_questions" << false << "" << "" << "Cells" << "college"
                                         << "easy" << "" << "invalid_question_type";
  // An unknown type gets the same refusal as the empty one in the row above, so the value is
  // compared with known types and not just tested for being filled.
  QTest::newRow("revision, unknown type") << "revision_questions" << false << "" << "" << "Cells" << "college"
                                          << "easy" << "essay" << "invalid_question_type";
  QTest::newRow("revision complete") << "revision_questions" << false << "" << "" << "Cells" << "college" << "easy"
                                     << "mcq" << "";
  // This kind has no check for its file: the request goes out without one. typedNumbers() and
  // other tests below use it as the shortest form that passes.
  QTest::newRow("image without image") << "image_to_notes" << false << "" << "" << "" << "" << "" << "" << "";
  // With a document chosen, this kind needs no topic, level, difficulty or question type, in
  // contrast to revision_questions in the rows above.
  QTest::newRow("document revision") << "revision_questions_from_document" << true << "" << "" << "" << "" << ""
                                     << "" << "";
}

void TestEducation::checks() {
  QFETCH(QString, category);
  QFETCH(bool, file);
  QFETCH(QString, question);
  QFETCH(QString, summary);
  QFETCH(QString, topic);
  QFETCH(QString, level);
  QFETCH(QString, difficulty);
  QFETCH(QString, questionType);
  QFETCH(QString, refusal);
  // Registered for the refused rows too. A count of 0 then shows that the controller held the
  // request back, not that the gateway had no answer for it.
  m_gateway->on("POST", kEducation, FakeResponse::json(200, QJsonObject{{"output_text", ""}}));
  EducationController* controller = openPage();
  QVERIFY(controller != nullptr);
  QTemporaryDir folder;
  ScriptedFilePicker picker;
  if (file) {
    picker.pickNext(educationFile(folder, "a.pdf"));
    controller->selectFile();
    // The pick ends asynchronously. Submitting before the name appears would run the checks as if
    // no file had been chosen.
    QTRY_VERIFY(!controller->selectedFileName().isEmpty());
  }
  controller->setSelectedCategory(category);
  // Properties are set by name. For a name the class does not declare, setProperty() just adds a
  // dynamic property and the controller's value stays unchanged, so a renamed property must be
  // renamed here as well.
  controller->setProperty("question", question);
  controller->setProperty("summaryType", summary);
  controller->setProperty("topic", topic);
  controller->setProperty("level", level);
  controller->setProperty("difficultyLevel", difficulty);
  controller->setProperty("questionType", questionType);
  SnackBarSpy snacks;
  controller->submit();
  if (refusal.isEmpty()) {
    QTRY_COMPARE(snacks.messages, QStringList{educationPhrase("prediction_successful")});
    QCOMPARE(m_gateway->count("POST", kEducation), 1);
  } else {
    QTRY_COMPARE(snacks.messages, QStringList{Translator::translate(refusal)});
    // The exact colour of a refusal is left open; it just has to differ from the success colour.
    QVERIFY(snacks.colors.value(0) != Utils::kSuccessColor);
    QCOMPARE(m_gateway->count("POST", kEducation), 0);
  }
}

void TestEducation::typedNumbers_data() {
  QTest::addColumn<QString>("questions");
  QTest::addColumn<QString>("paragraphs");
  QTest::addColumn<QByteArray>("sentQuestions");
  QTest::addColumn<QByteArray>("sentParagraphs");

  QTest::newRow("whole numbers") << "12" << "3" << QByteArray("12") << QByteArray("3");
  // Text that is no number falls back to the defaults, 5 questions and 1 paragraph, instead of
  // stopping the submission.
  QTest::newRow("not numbers") << "abc" << "two" << QByteArray("5") << QByteArray("1");
  QTest::newRow("emptied") << "" << "" << QByteArray("5") << QByteArray("1");
  // " 40 " is sent as 40 and 25 stays 25: the blanks are dropped, but the number is not pulled
  // into the range that the label shows.
  QTest::newRow("out of the label's range") << " 40 " << "25" << QByteArray("40") << QByteArray("25");
}

void TestEducation::typedNumbers() {
  QFETCH(QString, questions);
  QFETCH(QString, paragraphs);
  QFETCH(QByteArray, sentQuestions);
  QFETCH(QByteArray, sentParagraphs);
  m_gateway->on("POST", kEducation, FakeResponse::json(200, QJsonObject{{"output_text", ""}}));
  EducationController* controller = openPage();
  controller->setSelectedCategory("image_to_notes");
  // A valid 7 is typed first so that the fallback can be told apart from keeping the last good
  // number. For "abc" the expected 5 must be the default, since a kept value would send 7.
  controller->setQuestionCountText("7");
  controller->setQuestionCountText(questions);
  controller->setParagraphsText(paragraphs);
  controller->submit();
  QTRY_COMPARE(m_gateway->count("POST", kEducation), 1);
  QCOMPARE(m_gateway->requestsTo("POST", kEducation).last().part("no_of_questions")->content, sentQuestions);
  QCOMPARE(m_gateway->requestsTo("POST", kEducation).last().part("no_of_paragraphs")->content, sentParagraphs);
  QVERIFY(m_gateway->requestsTo("POST", kEducation).last().part("document") == nullptr);
}

void TestEducation::successShowsTheAnswerAndReloads() {
  m_gateway->on("POST", kEducation, FakeResponse::json(200, QJsonObject{{"output_text", "Notes on cells"}}));
  EducationController* controller = openPage();
  // A topic typed for one kind is still sent after switching to another.
  controller->setSelectedCategory("notes");
  controller->setProperty("topic", "Cells");
  controller->setSelectedCategory("general_question");
  controller->setProperty("question", "What is a cell?");
  // The dialog is requested through the shared MessageHub, so the spy sits there and not on the
  // controller.
  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  SnackBarSpy snacks;
  // The assertions compare against this count, so loads recorded before the submission do not
  // matter: exactly one more is expected.
  const int loadsBefore = m_gateway->count("GET", kHistory);
  controller->submit();
  QTRY_COMPARE(snacks.messages, QStringList{educationPhrase("prediction_successful")});
  QCOMPARE(snacks.colors.value(0), Utils::kSuccessColor);
  QCOMPARE(dialogs.size(), 1);
  QCOMPARE(dialogs.at(0).at(0).toString(), educationPhrase("prediction"));
  QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Notes on cells"));
  QCOMPARE(m_gateway->requestsTo("POST", kEducation).last().part("topic")->content, QByteArray("Cells"));
  QTRY_COMPARE(m_gateway->count("GET", kHistory), loadsBefore + 1);
  const RecordedRequest reload = m_gateway->requestsTo("GET", kHistory).last();
  // The reload asks for the education entries and starts again at page 1, where a new entry would
  // be expected.
  QCOMPARE(reload.queryValue("is_education"), QStringLiteral("true"));
  QCOMPARE(reload.queryValue("page"), QStringLiteral("1"));
  QVERIFY(!controller->loading());
  // The form is kept for the next request.
  QCOMPARE(controller->property("question").toString(), QStringLiteral("What is a cell?"));
}

void TestEducation::emptyAnswerStillReloads() {
  // The answer has no output_text at all. It still counts as a success with its message and
  // reload; just the dialog is left out, as there is nothing to show.
  m_gateway->on("POST", kEducation, FakeResponse::json(200, QJsonObject{}));
  EducationController* controller = openPage();
  controller->setSelectedCategory("image_to_notes");
  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  SnackBarSpy snacks;
  const int loadsBefore = m_gateway->count("GET", kHistory);
  controller->submit();
  QTRY_COMPARE(snacks.messages, QStringList{educationPhrase("prediction_successful")});
  QCOMPARE(dialogs.size(), 0);
  QTRY_COMPARE(m_gateway->count("GET", kHistory), loadsBefore + 1);
}

void TestEducation::failureKeepsTheForm() {
  m_gateway->on("POST", kEducation, FakeResponse::json(403, QJsonObject{{"detail", "No credits left."}}));
  EducationController* controller = openPage();
  QTemporaryDir folder;
  ScriptedFilePicker picker;
  picker.pickNext(educationFile(folder, "board.png"));
  // The script answers the picks in order: the image for the first and a cancellation for the
  // second.
  picker.cancelNext();
  controller->setSelectedCategory("answer_questions_from_image");
  controller->selectImageFile();
  QTRY_COMPARE(controller->selectedFileName(), QStringLiteral("board.png"));
  QCOMPARE(picker.requests().value(0).extensions, (QStringList{"png", "jpeg", "jpg"}));
  controller->selectImageFile();  // cancelled: the image stays
  // A cancelled pick changes nothing that could be waited for, so the test waits for the second
  // request to the picker before it looks at the name.
  QTRY_COMPARE(picker.requests().size(), 2);
  QCOMPARE(controller->selectedFileName(), QStringLiteral("board.png"));
  SnackBarSpy snacks;
  const int loadsBefore = m_gateway->count("GET", kHistory);
  controller->submit();
  // The service returns the bare detail, as the 403 row of answers() shows; the "Exception: " in
  // front is added on the controller's side.
  QTRY_COMPARE(snacks.messages, QStringList{"Exception: No credits left."});
  QCOMPARE(m_gateway->requestsTo("POST", kEducation).last().part("document")->fileName, QStringLiteral("board.png"));
  QCOMPARE(controller->selectedFileName(), QStringLiteral("board.png"));
  // A failed submission leaves the history alone, so the count is the one taken before it.
  QCOMPARE(m_gateway->count("GET", kHistory), loadsBefore);
  QVERIFY(!controller->loading());
}

void TestEducation::secondSubmitWhileSendingIsIgnored() {
  // The answer is held back until open() is called, which keeps the first request in flight while
  // the second submit() is made. The test and the response share the gate.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("POST", kEducation, FakeResponse::json(200, QJsonObject{{"output_text", ""}}).heldBy(gate));
  EducationController* controller = openPage();
  controller->setSelectedCategory("image_to_notes");
  SnackBarSpy snacks;
  controller->submit();
  // Checked without waiting: submit() has to raise the flag before it returns, because that flag
  // is what the next call meets.
  QVERIFY(controller->loading());
  controller->submit();
  gate->open();
  QTRY_COMPARE(snacks.messages.size(), 1);
  QTRY_VERIFY(!controller->loading());
  // Counted after loading has ended, when a second request would have had its chance to go out.
  QCOMPARE(m_gateway->count("POST", kEducation), 1);
}

// Generates main() with the application object that event loop and signals need. The moc output is
// included below it because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestEducation)
#include "tst_education.moc"
