// The task-applications and servers pages in the real root view, against the
// fake gateway: the search narrows the cards, a knowledge-base application's
// documents are uploaded from its dialog and its prediction page opens over
// it (a prediction sent there ends when the page is left), a prediction page
// shown again after another one above it shows its own application, the
// servers page
// shows the agent's set-up; the pages and their dialogs fit and read in both
// themes at 1280 and 390.
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/scripted_file_picker.h"
#include "support/signed_in_view.h"

#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The training type sets the models apart: application 1 gets one of either sort, application 3 a
// pretrained one alone and application 2 none.
QJsonObject appModel(const QString& id, const QString& trainingType) {
  return {{"id", id}, {"name", "Model " + id}, {"training_type", trainingType}, {"created_at", "2026-01-01T00:00:00Z"}};
}

// The description, label and task name are all built from the name, so a card has real text to
// wrap. The sentence is long enough to take several lines in a narrow card, which the checks of
// fit and card height depend on.
QJsonObject application(int id, const QString& name, const QString& key, const QJsonArray& models) {
  return {{"id", id}, {"task_name", "Task of " + name}, {"task_key", "task"}, {"name", name},
          {"description", "A longer description of what " + name + " does for the user, in a sentence or two."},
          {"key", key}, {"label", name}, {"data_link", QJsonValue::Null}, {"hf_models", models},
          {"created_at", "2026-01-01T00:00:00Z"}, {"updated_at", "2026-01-01T00:00:00Z"}};
}

}  // namespace

class TestViewTaskApps : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void searchNarrowsTheCards();
  void knowledgeBaseUploadOpensThePredictionPage();
  void predictionPageShownAgainShowsItsApplication();
  void serverConfigurationDialog();
  void pagesFitAndRead();
  void cardsShowTheirActionsWhole_data();
  void cardsShowTheirActionsWhole();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }

  // Owns the running application. The gateway and view pointers below are borrowed from it and are
  // valid from init() until cleanup() resets it.
  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

// Registers what the catalogue and the servers page need. Answers for single applications, the
// prediction history, uploads and predictions are left to the tests that open those pages, so a
// new test that goes there must add them itself before navigating.
void TestViewTaskApps::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_gateway->on("GET", "/api/model-hub/task-applications/",
                FakeResponse::json(200, QJsonArray{application(1, "Swahili translator", "translator",
                                                               {appModel("m1", "pretrained"), appModel("m2", "retrained")}),
                                                   application(2, "Handbook assistant", "kb_handbook", {}),
                                                   application(3, "Question matcher", "duplicates", {appModel("m3", "pretrained")})}));
  // Listing the key "kb_handbook" here makes application 2 a knowledge-base one, whose train
  // button opens the upload dialog.
  m_gateway->on("GET", "/api/model-hub/task-applications/allowed-content-data/",
                FakeResponse::json(200, QJsonObject{{"kb_task_apps", QJsonArray{"kb_handbook"}}}));
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Staff"}}}));
  m_gateway->on("GET", "/api/model-hub/tasks/", FakeResponse::json(200, QJsonArray{}));
  m_gateway->on("GET", "/api/model-hub/model-identifiers/", FakeResponse::json(200, QJsonArray{}));
  m_gateway->on("GET", "/api/model-hub/supervised-model-algorithms/", FakeResponse::json(200, QJsonArray{}));
  m_gateway->on("GET", "/api/processors/",
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Office GPU box"},
                                                               {"base_url", "https://gpu.example.org"},
                                                               {"created_at", "2026-03-05T14:07:00Z"}}}));
  // The message has two lines, so the dialog is measured with a line break in its text, and its
  // opening words are what serverConfigurationDialog() looks for.
  m_gateway->on("GET", "/api/processors/configuration-message/",
                FakeResponse::json(200, QJsonObject{{"message", "pip install norvia-agent\nnorvia-agent --username <user>"}}));
  // The figures agree with the answers above: one project and three applications. They are set
  // before start() so that they are in place when the view first asks.
  m_app->answerStatistics({{"projects", 1}, {"task_applications", 3}});
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

// Messages are read before the application is destroyed, and the check comes last because a
// failing QVERIFY2 leaves the function at once.
void TestViewTaskApps::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewTaskApps::searchNarrowsTheCards() {
  NavigationService::instance()->offAllNamed("/task/applications");
  QTRY_VERIFY(shown(anywhere("predict:3")));
  // The page says how many applications the catalogue holds, and how many the search found.
  QCOMPARE(textOf(anywhere("applicationsCount")), Translator::translate("applications_held").arg(3));
  // Capitals are typed on purpose: "MATCH" has to find "Question matcher" whatever the case. The
  // other two applications contain the word nowhere in their names or descriptions, so the count
  // becomes 1 of 3.
  QVERIFY(m_view->typeInto("applicationSearch", "MATCH"));
  // A card that the search leaves out is removed from the view, not just hidden, hence the test
  // for a null item.
  QTRY_VERIFY(anywhere("predict:1") == nullptr);
  QVERIFY(shown(anywhere("predict:3")));
  QCOMPARE(textOf(anywhere("applicationsCount")), Translator::translate("applications_found").arg(1).arg(3));
  QVERIFY(m_view->typeInto("applicationSearch", "zzz"));
  QTRY_VERIFY(shown(anywhere("noApplications")));
  QCOMPARE(textOf(anywhere("noApplications")), Translator::translate("no_applications_found") + ".");
}

void TestViewTaskApps::knowledgeBaseUploadOpensThePredictionPage() {
  // The upload needs a file that really exists on disk. The folder and its contents are deleted
  // when this object goes out of scope, so it has to outlive the upload.
  QTemporaryDir folder;
  const QString path = folder.filePath("handbook.pdf");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("%PDF-1.4");
  // Closing flushes the bytes to disk before the page opens the same path for the upload.
  file.close();
  m_gateway->on("POST", "/api/kb/upload/", FakeResponse::json(201, QJsonObject{{"uploaded", 1}}));
  m_gateway->on("GET", "/api/model-hub/task-applications/2",
                FakeResponse::json(200, application(2, "Handbook assistant", "kb_handbook", {})));
  m_gateway->on("GET", "/api/model-hub/predictions/", FakeResponse::json(200, QJsonObject{{"count", 0}, {"results", QJsonArray{}}}));
  // Holds the prediction unanswered, so that the test can leave the page while the request is
  // still running and release the answer afterwards.
  const auto answer = std::make_shared<FakeGate>();
  m_gateway->on("POST", "/api/model-hub/task-applications/predict/",
                FakeResponse::json(200, QJsonObject{{"output_text", "From the handbook"}}).heldBy(answer));

  NavigationService::instance()->offAllNamed("/task/applications");
  QTRY_VERIFY(shown(anywhere("train:2")));
  // Counts the digit and ignores the words around it, so the check does not depend on the wording.
  // It waits because the figures may be filled in after the card is shown.
  QTRY_COMPARE(textOf(anywhere("applicationCounts:2")).count('1'), 2);
  QVERIFY(m_view->click("train:2"));
  QVERIFY(m_view->waitForPopup("kbUploadDialog"));
  QVERIFY(shown(anywhere("kbNoDocuments")));

  QVERIFY(m_view->click("kbProjectField"));
  QTRY_VERIFY(shown(anywhere("kbProjectChoice:Staff")));
  QVERIFY(m_view->click("kbProjectChoice:Staff"));
  ScriptedFilePicker picker;
  // The choice is queued before the button is clicked, since the click asks the picker for its
  // file straight away.
  picker.pickNext(path);
  QVERIFY(m_view->click("kbPickDocuments"));
  QTRY_VERIFY(shown(anywhere("kbDocument:0")));
  QVERIFY(!shown(anywhere("kbNoDocuments")));

  QVERIFY(m_view->click("kbUploadDialogSave"));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/task/applications/predictions"));
  const RecordedRequest sent = m_gateway->requestsTo("POST", "/api/kb/upload/").value(0);
  QCOMPARE(sent.part("project")->content, QByteArray("p1"));
  QCOMPARE(sent.part("files")->fileName, QStringLiteral("handbook.pdf"));
  // The route carries an encoded id; routeId() gives it back decoded, as the id of the application
  // whose card was used.
  QCOMPARE(NavigationService::instance()->routeId(), 2);
  // The dialog closed before the page opened: nothing of it stays over the
  // prediction page, and one upload went.
  QVERIFY(m_view->waitForPopupGone("kbUploadDialog"));
  QVERIFY(!m_view->popupOpen("kbUploadDialog"));
  // Leaves time for a second upload to show itself before the count is taken.
  ViewHarness::settle(200);
  QCOMPARE(m_gateway->count("POST", "/api/kb/upload/"), 1);

  // A prediction still to be answered when the user goes back ends with its
  // page: the applications beneath, whose controller the page worked on,
  // show their cards, and nothing of its answer opens over them.
  QTRY_VERIFY(shown(anywhere("predictButton")));
  QVERIFY(m_view->click("predictButton"));
  // One waiting request shows that the prediction has reached the gateway and is being held. Going
  // back before this point could leave the page with nothing in flight and test a different case.
  QTRY_COMPARE(answer->waiting(), 1);
  QTRY_VERIFY(shown(anywhere("predictSpinner")));
  NavigationService::instance()->back();
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/task/applications"));
  QTRY_VERIFY(shown(anywhere("train:2")));
  // The answer is let go only now that the applications page is back in front.
  answer->open();
  QTRY_COMPARE(answer->waiting(), 0);
  // The two checks that follow are for things that must not appear, so they need this pause;
  // without it they would pass before a late answer had any chance to open a dialog or a message.
  ViewHarness::settle(300);
  QVERIFY(!m_view->popupOpen("textDialog"));
  QVERIFY(!MessageHub::instance()->snackBar().value("visible").toBool());

  // Back on the applications: the dialog opens again with nothing picked.
  QVERIFY(m_view->click("train:2"));
  QVERIFY(m_view->waitForPopup("kbUploadDialog"));
  QVERIFY(shown(anywhere("kbNoDocuments")));
  QVERIFY(anywhere("kbDocument:0") == nullptr);
  QCOMPARE(textOf(anywhere("kbProjectText")), Translator::translate("select_project_docs"));
}

// Predict, "go back", Predict on another card: the catalogue opened again and
// the second prediction page work on the first catalogue's controller. A
// prediction sent there reloads its own page's history alone; back down to the
// first prediction page, it shows its own application again.
void TestViewTaskApps::predictionPageShownAgainShowsItsApplication() {
  m_gateway->on("GET", "/api/model-hub/task-applications/1",
                FakeResponse::json(200, application(1, "Swahili translator", "translator", {appModel("m2", "retrained")})));
  m_gateway->on("GET", "/api/model-hub/task-applications/2",
                FakeResponse::json(200, application(2, "Handbook assistant", "kb_handbook", {})));
  m_gateway->on("GET", "/api/model-hub/predictions/", FakeResponse::json(200, QJsonObject{{"count", 0}, {"results", QJsonArray{}}}));
  m_gateway->on("POST", "/api/model-hub/task-applications/predict/", FakeResponse::json(200, QJsonObject{{"output_text", ""}}));
  // Searches the page in front and not the whole view. Later in this test two prediction pages and
  // two catalogues are stacked, and their items carry the same names.
  const auto title = [this] { return textOf(m_view->findInPage("pageTitle")); };
  // Counts the history requests of one application by their "tai" value. A plain total would not
  // show which of the two prediction pages had asked.
  const auto historiesOf = [this](const QString& application) {
    int asked = 0;
    for (const RecordedRequest& request : m_gateway->requestsTo("GET", "/api/model-hub/predictions/")) {
      if (request.query.contains({QStringLiteral("tai"), application})) ++asked;
    }
    return asked;
  };

  NavigationService::instance()->offAllNamed("/task/applications");
  QTRY_VERIFY(shown(anywhere("predict:1")));
  QVERIFY(m_view->click("predict:1"));
  QTRY_VERIFY(title().contains("Swahili translator"));
  QVERIFY(m_view->click("backToTaskApps"));
  QTRY_VERIFY(shown(m_view->findInPage("predict:2")));
  QVERIFY(m_view->click("predict:2"));
  QTRY_VERIFY(title().contains("Handbook assistant"));
  // The four pages are the catalogue, the prediction page of application 1, the catalogue again
  // and the prediction page of application 2. The page's own back button therefore adds a
  // catalogue on top, unlike back(), which removes a page.
  QCOMPARE(NavigationService::instance()->depth(), 4);
  QTRY_VERIFY(shown(m_view->findInPage("predictButton")));
  QVERIFY(m_view->click(m_view->findInPage("predictButton")));
  // The first of the two requests comes from opening the page and the second from the reload after
  // the prediction. The pause and repeated comparison below make sure that no third one follows.
  QTRY_COMPARE(historiesOf("2"), 2);
  ViewHarness::settle(300);
  QCOMPARE(historiesOf("2"), 2);
  // The first prediction page still lies in the stack, but the prediction sent above it must not
  // make it load its history again.
  QCOMPARE(historiesOf("1"), 1);

  // Two steps take the stack from four pages to two: the first uncovers the second catalogue, the
  // next the prediction page of application 1.
  NavigationService::instance()->back();
  NavigationService::instance()->back();
  QTRY_VERIFY(title().contains("Swahili translator"));
  QTRY_VERIFY(shown(m_view->findInPage("predictButton")));
  // One request dates from opening the page and one from its being shown again, when it fetches
  // its application anew instead of keeping what the page above had loaded.
  QCOMPARE(m_gateway->count("GET", "/api/model-hub/task-applications/1"), 2);
}

void TestViewTaskApps::serverConfigurationDialog() {
  NavigationService::instance()->offAllNamed("/processors");
  QTRY_VERIFY(shown(anywhere("editServer:s1")));
  QVERIFY(m_view->click("configureServerButton"));
  QVERIFY(m_view->waitForPopup("serverConfigurationDialog"));
  QVERIFY(textOf(anywhere("serverConfigurationText")).startsWith("pip install"));
}

void TestViewTaskApps::pagesFitAndRead() {
  for (const auto theme : {AppNotifier::Light, AppNotifier::Dark}) {
    AppNotifier::instance()->setThemeMode(theme);
    for (const int width : {1280, 390}) {
      // The size is set before the page is opened, so the page is built at this width. The study
      // pages are tested the other way round, by resizing a page already open.
      m_view->resize(width, 800);
      NavigationService::instance()->offAllNamed("/task/applications");
      QTRY_VERIFY(shown(anywhere("predict:1")));
      QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
      QVERIFY(m_view->click("train:2"));
      QVERIFY(m_view->waitForPopup("kbUploadDialog"));
      faults = m_view->textFitFaults() + m_view->contrastFaults();
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
      // The dialog must have gone completely before the next page is opened, or its texts would be
      // measured along with that page.
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("kbUploadDialog"));

      NavigationService::instance()->offAllNamed("/processors");
      QTRY_VERIFY(shown(anywhere("addServerButton")));
      // The pointer left where the card's button was would hover a table row.
      QTest::mouseMove(static_cast<QWindow*>(m_view->window()), QPoint(1, 1));
      faults = m_view->textFitFaults() + m_view->contrastFaults();
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
      QVERIFY(m_view->click("configureServerButton"));
      QVERIFY(m_view->waitForPopup("serverConfigurationDialog"));
      faults = m_view->textFitFaults() + m_view->contrastFaults();
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("serverConfigurationDialog"));
    }
  }
  AppNotifier::instance()->setThemeMode(AppNotifier::Light);
}

void TestViewTaskApps::cardsShowTheirActionsWhole_data() {
  QTest::addColumn<int>("width");
  // The widths fall on both sides of the column limits used at the end of the test: 390 gives one
  // column, 700 two, and 1280 and above three. The limits 700 and 1280 are themselves among the
  // values.
  for (const int width : {390, 700, 1280, 1440, 1920}) QTest::addRow("%d", width) << width;
}

// A card grows with its texts: in every language its last action, the
// training-data link, stands whole inside the card.
void TestViewTaskApps::cardsShowTheirActionsWhole() {
  QFETCH(int, width);
  m_view->resize(width, 800);
  NavigationService::instance()->offAllNamed("/task/applications");
  QTRY_VERIFY(shown(anywhere("predict:1")));
  QStringList faults;
  // Faults are gathered over all languages and cards instead of stopping at the first, so that one
  // run names each place that needs more room.
  for (const QString& code : {QStringLiteral("en"), QStringLiteral("sw"), QStringLiteral("es"), QStringLiteral("fr")}) {
    // The change of language is a task of its own and has to finish before the frame is awaited,
    // otherwise the old texts could still be measured.
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
    (void)m_view->waitForFrame();
    for (const int id : {1, 2, 3}) {
      const QQuickItem* card = anywhere(QStringLiteral("applicationCard:%1").arg(id));
      const QQuickItem* link = anywhere(QStringLiteral("trainingData:%1").arg(id));
      QVERIFY(shown(card) && shown(link));
      // The link is nested inside the card, so its rectangle is moved into the card's coordinates
      // before the two are compared.
      const QRectF box = link->mapRectToItem(card, QRectF(0, 0, link->width(), link->height()));
      // A link touching the edge still counts as inside. In a card 200 high, a link at 190 that is
      // 20 high ends at 210 and is reported.
      if (!QRectF(0, 0, card->width(), card->height()).contains(box))
        faults << QStringLiteral("%1: card %2 (%3 x %4) cuts its link at %5, %6")
                      .arg(code).arg(id).arg(card->width()).arg(card->height()).arg(box.x()).arg(box.bottom());
    }
    faults << m_view->textFitFaults();
  }
  // English is restored before the check, because a failing QVERIFY2 returns at once and would
  // leave the shared notifier in French for the tests that follow.
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(QStringLiteral("en"))));
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  // The cards stand in the page as high as all their rows (the page
  // scrolls): no box of their own cuts a row at its edge.
  const QQuickItem* cards = anywhere(QStringLiteral("applicationCards"));
  // The height of a row is that of the first card plus a gap of 16, so the comparison below relies
  // on the rows being equally high.
  const qreal rowHeight = anywhere(QStringLiteral("applicationCard:1"))->height() + 16;
  const int columns = width >= 1280 ? 3 : width >= 700 ? 2 : 1;
  // Three cards need three, two or one rows for one, two or three columns. Dividing 3.0 keeps the
  // fraction: with two columns 1.5 is rounded up to 2, where whole numbers would give 1. With
  // cards 300 high that makes 2 times 316, or 632.
  QCOMPARE(cards->height(), std::ceil(3.0 / columns) * rowHeight);
}

QTEST_MAIN(TestViewTaskApps)
#include "tst_view_task_apps.moc"
