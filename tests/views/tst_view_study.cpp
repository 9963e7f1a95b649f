// The task-application prediction page and the study tools in the real root
// view, against the fake gateway: the page reads its application from "s",
// a translation runs end to end (its multipart, the dialog, the history
// reloaded for that application), a double tap sends one prediction; a study
// tool is sent and its history reloaded; both pages fit and read in both
// themes at 1280 and 390.
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/signed_in_view.h"
#include "support/view_harness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The tests use these paths both to register a canned answer and to look up the recorded requests,
// so one constant keeps the two sides on the same route.
const QString kStudyPredict = QStringLiteral("/api/model-hub/task-applications/predict/");
const QString kStudyHistory = QStringLiteral("/api/model-hub/predictions/");
const QString kStudyEducation = QStringLiteral("/api/model-hub/education/");

// The id doubles as the visible name: "m2" is shown as "Model m2" while the bare "m2" is what a
// prediction sends. The training type decides whether the prediction page offers the model.
QJsonObject studyModel(const QString& id, const QString& trainingType) {
  return {{"id", id}, {"name", "Model " + id}, {"training_type", trainingType}, {"created_at", "2026-01-01T00:00:00Z"}};
}

// The id goes out as a JSON number, which the single-application handler in init() turns back into
// text to compare with the path. The key ties the application to the lists of allowed content,
// which name applications by key and not by id.
QJsonObject studyApplication(int id, const QString& name, const QString& key, const QJsonArray& models) {
  return {{"id", id}, {"task_name", "Task"}, {"task_key", "task"}, {"name", name}, {"description", QJsonValue::Null},
          {"key", key}, {"label", QJsonValue::Null}, {"data_link", QJsonValue::Null}, {"hf_models", models},
          {"created_at", "2026-01-01T00:00:00Z"}, {"updated_at", "2026-01-01T00:00:00Z"}};
}

// The date is a QJsonValue so that a caller can pass Undefined and get a record with no
// "predicted_at" key at all, which is not the same as a key holding null. Record r2 in init() is
// made this way.
QJsonObject studyRecord(const QString& id, const QString& input, const QString& output, const QJsonValue& when) {
  QJsonObject record{{"id", id}, {"model_name", "Model m2"}, {"input_text", input}, {"output_text", output},
                     {"task_key", "translation"}, {"input_type", "text"}};
  if (!when.isUndefined()) record.insert("predicted_at", when);
  return record;
}

bool shownInStudy(const QQuickItem* item) { return ViewHarness::shown(item); }
QString studyTextOf(const QQuickItem* item) { return ViewHarness::textOf(item); }

// Keeps the order of the parts and any repeated name, so comparing the result with a fixed list
// also fails on a reordered, doubled or extra part.
QStringList studyPartNames(const RecordedRequest& request) {
  QStringList names;
  for (const RecordedPart& part : request.parts) names.append(part.name);
  return names;
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row, so a test
// starts with a new signed-in view and no requests left over from the one before.
class TestViewStudy : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  // Qt Test pairs this slot with the test of the same name through the _data suffix and calls it
  // first to fill the table; it is not run as a test itself.
  void pageReadsItsApplicationFromTheRoute_data();
  void pageReadsItsApplicationFromTheRoute();
  void translationRunsEndToEnd();
  void studyToolRunsEndToEnd();
  void pagesFitAndRead();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }

  // The two raw pointers below are taken from this object and never deleted here. Once cleanup()
  // resets it they must not be used until init() has set them again.
  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

// The answers are registered before start(), so requests made while the view comes up already find
// them. The view pointer is fetched last, after start() has succeeded.
void TestViewStudy::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  // The first application lists a pretrained model ahead of a retrained one, so a page that simply
  // took the first entry would choose m1 and fail translationRunsEndToEnd().
  const QJsonArray catalogue{
      studyApplication(1, "Swahili translator", "translation", {studyModel("m1", "pretrained"), studyModel("m2", "retrained")}),
      studyApplication(2, "Handbook search", "document_search", {studyModel("m3", "retrained")})};
  m_gateway->on("GET", "/api/model-hub/task-applications/", FakeResponse::json(200, catalogue));
  // The form takes its rows from these lists. The key "document_search" stands in two of them, so
  // application 2 shows both the document section and the project field, while "translation" is
  // listed as text only.
  m_gateway->on("GET", "/api/model-hub/task-applications/allowed-content-data/",
                FakeResponse::json(200, QJsonObject{{"text_only_task_apps", QJsonArray{"translation"}},
                                                    {"kb_task_apps", QJsonArray{"document_search"}},
                                                    {"document_task_apps", QJsonArray{"document_search"}}}));
  // The catalogue is captured by value because the handler runs long after init() has returned and
  // its local array is gone. For the path id "2" the loop skips application 1 and answers with the
  // second object alone; an id outside the catalogue gets a 404.
  m_gateway->on("GET", "/api/model-hub/task-applications/:id", [catalogue](const RecordedRequest& request) {
    for (const QJsonValue& app : catalogue) {
      if (QString::number(app.toObject().value("id").toInt()) == request.pathParam("id")) {
        return FakeResponse::json(200, app);
      }
    }
    return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
  });
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Staff"}}}));
  // Rows come back for application 1 and for the study tools; a request for application 2 gets an
  // empty page with a count of 0. The three records cover a 31-letter output, a missing date and a
  // plain dated row, and they are not sent in date order. The null "next" marks the page as the
  // last.
  m_gateway->on("GET", kStudyHistory, [](const RecordedRequest& request) {
    QJsonArray results;
    if (request.queryValue("tai") == "1" || request.queryValue("is_education") == "true") {
      results = {studyRecord("r1", "notes", QString(31, QLatin1Char('o')), "2026-03-01T09:00:00Z"),
                 studyRecord("r2", "Habari", "Hello", QJsonValue::Undefined),
                 studyRecord("r3", "Asante", "Thank you", "2026-03-05T09:00:00Z")};
    }
    return FakeResponse::json(200, QJsonObject{{"count", results.size()}, {"next", QJsonValue()}, {"results", results}});
  });
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

// The messages are collected while the application still exists, and it is destroyed before the
// check. QVERIFY2 returns on failure, so checking first would leave the old view alive.
void TestViewStudy::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// The second column is the id expected in the request path, after decoding. "0" also tells the
// test to take the branch in which the page must ask for nothing.
void TestViewStudy::pageReadsItsApplicationFromTheRoute_data() {
  QTest::addColumn<QString>("query");
  QTest::addColumn<QString>("requested");

  QTest::newRow("the id times the factor") << "?s=" + NavigationService::encodeRouteId(2) << "2";
  QTest::newRow("not a number") << "?s=abc" << "0";
  QTest::newRow("no s") << "" << "0";
}

void TestViewStudy::pageReadsItsApplicationFromTheRoute() {
  QFETCH(QString, query);
  QFETCH(QString, requested);
  // The spy is created before the page opens, so a message shown during loading is caught as well.
  SnackBarSpy snacks;
  NavigationService::instance()->offAllNamed("/task/applications/predictions" + query);
  const QString path = "/api/model-hub/task-applications/" + requested;
  if (requested == "0") {
    // No application named: the page says so and asks for nothing.
    QTRY_VERIFY(shownInStudy(anywhere("pageMissing")));
    QVERIFY(!shownInStudy(anywhere("pageSpinner")));
    QVERIFY(!shownInStudy(anywhere("predictButton")));
    // A count of zero proves little straight after the page appears. The pause gives a stray
    // request time to reach the gateway before the counts are read.
    ViewHarness::settle(50);
    QCOMPARE(m_gateway->count("GET", path), 0);
    QCOMPARE(m_gateway->count("GET", kStudyHistory), 0);
    QVERIFY(snacks.messages.isEmpty());
    return;
  }
  QTRY_COMPARE(m_gateway->count("GET", path), 1);
  QTRY_COMPARE(m_gateway->count("GET", kStudyHistory), 1);
  QCOMPARE(m_gateway->requestsTo("GET", kStudyHistory).value(0).queryValue("tai"), requested);
  // A document search over a knowledge base: its question, the document and the project.
  QTRY_VERIFY(shownInStudy(anywhere("predictButton")));
  QCOMPARE(studyTextOf(anywhere("pageTitle")), "Handbook search " + Translator::translate("predictions"));
  // The form's rows follow the kinds of data the gateway allows, which may
  // answer after the application.
  QTRY_VERIFY(shownInStudy(anywhere("promptField")));
  QTRY_VERIFY(shownInStudy(anywhere("documentSection")));
  QTRY_VERIFY(shownInStudy(anywhere("knowledgeProjectField")));
  // These absences are checked after the expected rows have appeared. Earlier they would hold for
  // any application, since the allowed content might not have arrived yet.
  QVERIFY(!shownInStudy(anywhere("contextField")));
  QVERIFY(!shownInStudy(anywhere("sourceLanguageField")));
}

void TestViewStudy::translationRunsEndToEnd() {
  // The gate holds back the answer to the prediction until open() is called. That keeps the
  // request running long enough for the spinner to be seen and for the second tap to fall inside
  // it.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("POST", kStudyPredict, FakeResponse::json(200, QJsonObject{{"output_text", "Hello"}}).heldBy(gate));
  NavigationService::instance()->offAllNamed("/task/applications/predictions?s=" + NavigationService::encodeRouteId(1));
  QTRY_VERIFY(shownInStudy(anywhere("predictButton")));
  QTRY_COMPARE(studyTextOf(anywhere("sourceLanguageText")), QStringLiteral("English"));
  // The pretrained first model is not offered; the retrained one is chosen.
  QCOMPARE(studyTextOf(anywhere("taskAppModelText")), QStringLiteral("Model m2"));
  // History: newest first, undated last, long texts cut.
  QTRY_VERIFY(shownInStudy(anywhere("viewOutput:r3")));
  QCOMPARE(studyTextOf(anywhere("predictionCount")), QStringLiteral("3 of 3"));

  QVERIFY(m_view->typeInto("promptField", "Habari yako"));
  QVERIFY(m_view->click("targetLanguageField"));
  QTRY_VERIFY(shownInStudy(anywhere("targetLanguageFilter")));
  // Unlike typeInto(), this call names no field, so the filter must already have the keyboard
  // focus when the list opens. The letters "swa" are found in "Kiswahili" from its third letter
  // on.
  m_view->typeText("swa");
  QTRY_VERIFY(shownInStudy(anywhere("targetLanguageChoice:Kiswahili")));
  QVERIFY(m_view->click("targetLanguageChoice:Kiswahili"));
  QTRY_COMPARE(studyTextOf(anywhere("targetLanguageText")), QStringLiteral("Kiswahili"));

  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  SnackBarSpy snacks;
  // Taken after the history rows have appeared, so the load made on opening the page is already
  // counted and the later "+ 1" stands for the reload alone.
  const int loadsBefore = m_gateway->count("GET", kStudyHistory);
  QVERIFY(m_view->click("predictButton"));
  QTRY_VERIFY(shownInStudy(anywhere("predictSpinner")));
  QVERIFY(m_view->click("predictButton"));  // a second tap while it runs
  gate->open();
  // The whole list is compared, so a second success message arriving by then would fail the test
  // as a missing one does.
  QTRY_COMPARE(snacks.messages, QStringList{Translator::translate("prediction_was_successful")});
  QCOMPARE(m_gateway->count("POST", kStudyPredict), 1);
  const RecordedRequest sent = m_gateway->requestsTo("POST", kStudyPredict).value(0);
  // Fields the test never filled, such as sentence1 and context, are expected as parts too, and
  // the order is fixed.
  QCOMPARE(studyPartNames(sent), (QStringList{"sentence1", "sentence2", "prompt", "source_language", "target_language",
                                              "size", "context", "task_app_key", "model"}));
  // The parts can be dereferenced here because the comparison of names above has already returned
  // from the test if one was absent.
  QCOMPARE(sent.part("prompt")->content, QByteArray("Habari yako"));
  QCOMPARE(sent.part("target_language")->content, QByteArray("Kiswahili"));
  QCOMPARE(sent.part("model")->content, QByteArray("m2"));
  QTRY_COMPARE(dialogs.size(), 1);
  QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Hello"));
  QTRY_COMPARE(m_gateway->count("GET", kStudyHistory), loadsBefore + 1);
  const RecordedRequest reload = m_gateway->requestsTo("GET", kStudyHistory).last();
  // The reload asks for the first page of this application's history, where a new prediction would
  // be looked for.
  QCOMPARE(reload.queryValue("tai"), QStringLiteral("1"));
  QCOMPARE(reload.queryValue("page"), QStringLiteral("1"));
  // The typed text stays on screen and in the controller.
  QCOMPARE(studyTextOf(anywhere("promptField")), QStringLiteral("Habari yako"));
}

void TestViewStudy::studyToolRunsEndToEnd() {
  m_gateway->on("POST", kStudyEducation, FakeResponse::json(200, QJsonObject{{"output_text", "Because of scattering."}}));
  NavigationService::instance()->offAllNamed("/education");
  QTRY_VERIFY(shownInStudy(anywhere("viewInput:r1")));
  QVERIFY(!shownInStudy(anywhere("historyHeading")));
  // Only the task drop-down and the send button until a kind is chosen.
  QVERIFY(!shownInStudy(anywhere("studyTopicField")));
  QVERIFY(!shownInStudy(anywhere("studyFileSection")));

  QVERIFY(m_view->click("studyTaskField"));
  // The choices are named after their translated labels, so the test asks the translator instead
  // of fixing an English word. What is sent later is the untranslated key, "general_question".
  QTRY_VERIFY(shownInStudy(anywhere("studyTaskChoice:" + Translator::translate("general_question"))));
  QVERIFY(m_view->click("studyTaskChoice:" + Translator::translate("general_question")));
  QTRY_VERIFY(shownInStudy(anywhere("studyQuestionField")));
  QVERIFY(!shownInStudy(anywhere("studyFileSection")));
  QVERIFY(m_view->typeInto("studyQuestionField", "Why is the sky blue?"));

  SnackBarSpy snacks;
  const int loadsBefore = m_gateway->count("GET", kStudyHistory);
  QVERIFY(m_view->click("studySubmit"));
  QTRY_COMPARE(snacks.messages, QStringList{Translator::translate("prediction_successful")});
  const RecordedRequest sent = m_gateway->requestsTo("POST", kStudyEducation).value(0);
  QCOMPARE(sent.part("category")->content, QByteArray("general_question"));
  QCOMPARE(sent.part("question")->content, QByteArray("Why is the sky blue?"));
  QTRY_COMPARE(m_gateway->count("GET", kStudyHistory), loadsBefore + 1);
  QCOMPARE(m_gateway->requestsTo("GET", kStudyHistory).last().queryValue("is_education"), QStringLiteral("true"));
  // The answer opens in the text dialog; Escape closes it.
  QTRY_VERIFY(shownInStudy(anywhere("textDialogBody")));
  QCOMPARE(anywhere("textDialogBody")->property("text").toString(), QStringLiteral("Because of scattering."));
  // The dialog has to be gone before the next step, which clicks the task drop-down on the page
  // beneath it.
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(!shownInStudy(anywhere("textDialogBody")));

  // Revision questions show their inputs, in order.
  QVERIFY(m_view->click("studyTaskField"));
  QTRY_VERIFY(shownInStudy(anywhere("studyTaskChoice:" + Translator::translate("revision_questions"))));
  QVERIFY(m_view->click("studyTaskChoice:" + Translator::translate("revision_questions")));
  QTRY_VERIFY(shownInStudy(anywhere("studyTopicField")));
  QStringList order;
  // The names are listed from top to bottom as the form should show them. All are checked for
  // visibility first, so the loop below compares positions of items known to exist.
  for (const QString name : {"studyTopicField", "studyQuestionCountField", "studyLevelField", "studyQuestionTypeField",
                             "studyAnswersField", "studyDifficultyField"}) {
    QVERIFY2(shownInStudy(anywhere(name)), qPrintable(name));
    order.append(name);
  }
  // Each field is compared with the one before it, six names giving five pairs. Scene coordinates
  // are used because the fields may have different parents, and the strict comparison rejects two
  // fields on the same line.
  for (int i = 1; i < order.size(); ++i) {
    const QQuickItem* above = anywhere(order.at(i - 1));
    const QQuickItem* below = anywhere(order.at(i));
    QVERIFY(above->mapToScene(QPointF()).y() < below->mapToScene(QPointF()).y());
  }
  QVERIFY(!shownInStudy(anywhere("studyQuestionField")));
}

void TestViewStudy::pagesFitAndRead() {
  // Each page once, in both themes and at both widths, as a user switching
  // the theme and narrowing the window sees it.
  const QStringList routes{"/task/applications/predictions?s=" + NavigationService::encodeRouteId(1), "/education"};
  for (const QString& route : routes) {
    NavigationService::instance()->offAllNamed(route);
    // Both routes can wait for the same row, because the history handler returns record r3 for
    // application 1 and for the study tools alike.
    QTRY_VERIFY(shownInStudy(anywhere("viewOutput:r3")));
    for (const auto theme : {AppNotifier::Light, AppNotifier::Dark}) {
      AppNotifier::instance()->setThemeMode(theme);
      for (const int width : {1280, 390}) {
        m_view->resize(width, 800);
        // The pointer is parked in the corner so that no control is measured in its hover colours.
        // The frame awaited next lets the new size and theme be drawn before texts and contrast
        // are judged.
        QTest::mouseMove(static_cast<QWindow*>(m_view->window()), QPoint(1, 1));
        m_view->waitForFrame();
        const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(route + ": " + faults.join('\n')));
        // At 1280 the history's whole row stands in sight, its delete button
        // too: the table does not scroll sideways.
        if (width == 1280) {
          QQuickItem* table = anywhere("predictionTable");
          // The wait allows the columns to settle after the resize, and half a pixel is tolerated
          // for fractional widths.
          QTRY_VERIFY2(table->property("contentWidth").toReal() <= table->width() + 0.5,
                       qPrintable(route + QStringLiteral(": %1 in %2").arg(table->property("contentWidth").toReal()).arg(table->width())));
        }
      }
    }
    // The notifier is a shared instance, so the theme is put back before the next route is opened.
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    ViewHarness::settle(30);
  }
}

QTEST_MAIN(TestViewStudy)
#include "tst_view_study.moc"
