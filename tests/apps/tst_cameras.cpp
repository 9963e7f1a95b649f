// Camera predictions: the strict record, the service against the fake gateway
// (paging query, delete answers, the set-up text) and the page's controller
// (pages appended and counted, a failed next page asked for again, deletion
// showing page 1 again, the set-up text kept in the controller alone).

#include "app_constant.h"
#include "controller/apps/cameras/camera_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/camera_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/storage/secret_store.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/browser_spy.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSettings>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

const QString kCameraPredictions = QStringLiteral("/api/cameras/predictions/");
const QString kCameraConfiguration = QStringLiteral("/api/cameras/predictions/configuration-message/");
// setUpTextStaysInTheController searches for the part "s3cr3t", so a changed text has to keep it
// or that test would find nothing to object to.
const QString kSecret = QStringLiteral("agent_key: s3cr3t-7f3a");


// The id is a JSON value and not a number, so that the rows of recordDecodesStrictly can pass a
// text id as well.
QJsonObject prediction(const QJsonValue& id) {
  return {{"id", id}, {"camera_id", "gate"}, {"timestamp", "2026-12-01T08:30:00Z"},
          {"prediction", QJsonObject{{"label", "person"}, {"score", 0.93}}}, {"snapshot", "https://cdn.example/1.jpg"},
          {"created_at", "2026-12-01T08:30:01Z"}};
}

/// Page `page` (20 a page) of `total` predictions numbered from 1.
QJsonObject page(int page, int total) {
  QJsonArray results;
  // Page 3 of 45 runs from 41 to min(45, 60), which is five records. A page past the end gives
  // none.
  for (int i = (page - 1) * 20 + 1; i <= std::min(total, page * 20); ++i) results.append(prediction(i));
  // Page 2 of 45 has more to follow, as 40 < 45; page 3 does not, as 60 is not below 45, and its
  // "next" is null.
  const bool more = page * 20 < total;
  return {{"count", total}, {"next", more ? QJsonValue(QStringLiteral("next")) : QJsonValue()},
          {"previous", QJsonValue()}, {"results", results}};
}

QStringList ids(const CameraPredictionListModel* model) {
  QStringList out;
  for (const CameraPredictionModel& p : model->records()) out.append(p.id);
  return out;
}

/// Answers the predictions list by its "page" query from a gateway of `total`.
FakeHandler pages(std::shared_ptr<std::atomic<int>> total) {
  // The total is read at each request, so a test that stores a new one changes the next answer
  // without registering the handler again. The shared pointer keeps the number alive as long as
  // the handler.
  return [total](const RecordedRequest& request) {
    return FakeResponse::json(200, page(request.queryValue("page").toInt(), total->load()));
  };
}

}  // namespace

// Lets a FakeResponse be a column of a data table, which stores its values as QVariant.
Q_DECLARE_METATYPE(FakeResponse)

class TestCameras : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordDecodesStrictly_data();
  void recordDecodesStrictly();
  void pageQueryAndBareAnswer();
  void deleteAnswers_data();
  void deleteAnswers();
  void configurationMessage_data();
  void configurationMessage();

  void pagesAppendAndCount();
  void failedNextPageAsksAgain();
  void deleteConfirmedShowsPageOneOnly();
  void deleteCancelledOrRefused_data();
  void deleteCancelledOrRefused();
  void deleteWithoutSessionSaysSo();
  void setUpTextStaysInTheController();
  void storePageOpens();

 private:
  CameraController* openPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::shared_ptr<std::atomic<int>> m_total;
};

// Qt Test calls this before each test function and again for each data row, so no row sees the
// tokens, handlers or total of another. The storage is set up before the tokens are written to it,
// and the address of the gateway is known only once it exists.
void TestCameras::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // 45 makes two full pages and a last one of five, so both a middle page and an incomplete end
  // are met.
  m_total = std::make_shared<std::atomic<int>>(45);
  // These are the answers for a page that loads well. A test that needs another one registers the
  // same path again, often after openPage so that the first load still succeeds.
  m_gateway->on("GET", kCameraPredictions, pages(m_total));
  m_gateway->on("GET", kCameraConfiguration, FakeResponse::json(200, QJsonObject{{"message", kSecret}}));
}

void TestCameras::cleanup() {
  // Taken down in the reverse order of init, the gateway before the environment it was started in.
  m_gateway.reset();
  m_env.reset();
}

// Creates the controller through the registry and returns once its first list and its set-up text
// are both there. Tests that replace a handler or clear the session do so after this call, so that
// they disturb only the later requests.
CameraController* TestCameras::openPage() {
  auto* controller = ControllerRegistry::instance()->put<CameraController>();
  // The outcome is not checked here: after 5 s without an answer the test goes on, and its own
  // comparisons fail.
  [[maybe_unused]] const bool loaded = QTest::qWaitFor(
      [controller] { return !controller->loading() && !controller->configurationMessage().isEmpty(); }, 5000);
  return controller;
}

// ---- the record and the service --------------------------------------------

void TestCameras::recordDecodesStrictly_data() {
  QTest::addColumn<QJsonValue>("id");
  QTest::addColumn<QJsonValue>("predictionValue");
  QTest::addColumn<bool>("withCreatedAt");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("idText");
  QTest::addColumn<QString>("label");
  // What a reader hears of it: the values, without keys or braces.
  QTest::addColumn<QString>("spoken");

  const QJsonObject object{{"label", "person"}, {"score", 0.93}};
  QTest::newRow("number id, object") << QJsonValue(12) << QJsonValue(object) << true << true << "12"
                                     << "{label: person, score: 0.93}" << "person, 0.93";
  // The text has "score" first, yet the label starts with "label": QJsonObject keeps its keys
  // sorted, so object and text rows come out alike.
  QTest::newRow("text id, JSON text") << QJsonValue("a7") << QJsonValue(R"({"score":0.93,"label":"person"})") << true
                                      << true << "a7" << "{label: person, score: 0.93}" << "person, 0.93";
  QTest::newRow("nested prediction")
      << QJsonValue(4) << QJsonValue(R"({"boxes":[{"label":"dog"},{"label":"cat"}],"count":2})") << true << true << "4"
      << "{boxes: [{label: dog}, {label: cat}], count: 2}" << "dog, cat, 2";
  // Null reads as an empty object, while a list or a number in the rows below is refused.
  QTest::newRow("null prediction") << QJsonValue(3) << QJsonValue() << true << true << "3" << "{}" << "";
  // In rows that must throw, the text columns stay empty, as the test returns before comparing
  // them.
  QTest::newRow("JSON text of a list") << QJsonValue(3) << QJsonValue("[1]") << true << false << "" << "" << "";
  QTest::newRow("number prediction") << QJsonValue(3) << QJsonValue(5) << true << false << "" << "" << "";
  QTest::newRow("no created_at") << QJsonValue(3) << QJsonValue(object) << false << false << "" << "" << "";
}

void TestCameras::recordDecodesStrictly() {
  QFETCH(QJsonValue, id);
  QFETCH(QJsonValue, predictionValue);
  QFETCH(bool, withCreatedAt);
  QFETCH(bool, valid);
  QFETCH(QString, idText);
  QFETCH(QString, label);
  QJsonObject json = prediction(id);
  json["prediction"] = predictionValue;
  // Null in every row, which shows that a missing picture is accepted and stays unset, whatever
  // the prediction looks like.
  json["snapshot"] = QJsonValue();
  if (!withCreatedAt) json.remove("created_at");
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)CameraPredictionModel::fromJson(json));
    return;
  }
  const CameraPredictionModel model = CameraPredictionModel::fromJson(json);
  QCOMPARE(model.id, idText);
  QCOMPARE(model.label(), label);
  // QTEST compares with the column of that name directly, so "spoken" needs no QFETCH.
  QTEST(model.spokenLabel(), "spoken");
  QVERIFY(!model.snapshot);
  const QJsonObject written = model.toJson();
  // Only three keys are written back: id, snapshot and created_at are left out.
  QCOMPARE(written.keys(), (QStringList{"camera_id", "prediction", "timestamp"}));
  // The prediction is written as JSON text and not as a nested object, so it is parsed again
  // before it is compared.
  QCOMPARE(QJsonDocument::fromJson(written["prediction"].toString().toUtf8()).object(), model.prediction);
}

void TestCameras::pageQueryAndBareAnswer() {
  // An object without any of the paging keys is read as an empty page with count 0, not as an
  // error.
  m_gateway->on("GET", kCameraPredictions, FakeResponse::json(200, QJsonObject{}));
  const CameraPredictionPage bare = awaitTask(CameraService::fetchCameraPredictions(3));
  QVERIFY(bare.rows.isEmpty());
  QCOMPARE(bare.count, 0);
  QVERIFY(!bare.next && !bare.previous);
  const RecordedRequest sent = m_gateway->last();
  // The order of the parameters is compared too. The size 20 is also what page() counts with, so
  // the two have to change together.
  QCOMPARE(sent.query, (QList<std::pair<QString, QString>>{{"page", "3"}, {"page_size", "20"}}));
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());

  m_gateway->on("GET", kCameraPredictions, FakeResponse::json(500, QJsonObject{}));
  try {
    (void)awaitTask(CameraService::fetchCameraPredictions(1));
    // Reached only when nothing was thrown; without it a read that wrongly succeeds would pass.
    QFAIL("the read succeeded");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), translated("failed_to_fetch_camera_predictions"));
  }
}

void TestCameras::deleteAnswers_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<FakeResponse>("answer");
  QTest::addColumn<bool>("success");
  QTest::addColumn<QString>("message");
  QTest::newRow("204") << "12" << FakeResponse::empty(204) << true << translated("prediction_deleted_successfully");
  // Only 204 counts as deleted. Another success status gives the general failure text.
  QTest::newRow("200") << "12" << FakeResponse::json(200, QJsonObject{}) << false << translated("delete_failed");
  // The gateway's own "error" text takes the place of the general one.
  QTest::newRow("refused with its error") << "12" << FakeResponse::json(403, QJsonObject{{"error", "Not yours"}}) << false
                                          << "Not yours";
  // An answer that is not JSON reads as the failure status it came with.
  QTest::newRow("not JSON") << "12" << FakeResponse::text(500, "oops") << false << "Exception: status:500";
  // The slash has to arrive as part of the id: sent as it stands, it would split the path in two
  // and not match the ":id/" route.
  QTest::newRow("id with a slash, one segment") << "a/b" << FakeResponse::empty(204) << true
                                                << translated("prediction_deleted_successfully");
}

void TestCameras::deleteAnswers() {
  QFETCH(QString, id);
  QFETCH(FakeResponse, answer);
  QFETCH(bool, success);
  QFETCH(QString, message);
  // The table holds only a marker for the status; its wording is put in here. Rows without the
  // marker are left as they are.
  message.replace(QStringLiteral("status:500"), Utils::statusWords(500));
  m_gateway->on("DELETE", kCameraPredictions + ":id/", answer);
  const Utils::ResultMap result = awaitTask(CameraService::deleteCameraPrediction(id));
  QCOMPARE(result.success, success);
  // One column serves both outcomes, so the flag picks the field to compare it with.
  QCOMPARE(success ? result.successMessage : result.error, message);
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.pathParam("id"), id);
  QVERIFY(!sent.hasHeader("Content-Type"));
}

void TestCameras::configurationMessage_data() {
  QTest::addColumn<FakeResponse>("answer");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("fails");
  QTest::newRow("message") << FakeResponse::json(200, QJsonObject{{"message", "run it"}}) << "run it" << false;
  // A missing or null message is no failure: the call returns a fallback text. Only a refused
  // request throws.
  QTest::newRow("no message") << FakeResponse::json(200, QJsonObject{}) << translated("no_conf_mes") << false;
  QTest::newRow("null message") << FakeResponse::json(200, QJsonObject{{"message", QJsonValue()}})
                                << translated("no_conf_mes") << false;
  QTest::newRow("refused") << FakeResponse::json(404, QJsonObject{})
                           << translated("failed_to_load_processor_configuration_message") << true;
}

void TestCameras::configurationMessage() {
  QFETCH(FakeResponse, answer);
  QFETCH(QString, text);
  QFETCH(bool, fails);
  m_gateway->on("GET", kCameraConfiguration, answer);
  try {
    // The text column holds either the returned message or the words of the exception. The flag
    // checked after it catches a row that ended the other way, even when the words match.
    QCOMPARE(awaitTask(CameraService::fetchConfigurationMessage()), text);
    QVERIFY(!fails);
  } catch (const AppException& error) {
    QVERIFY(fails);
    QCOMPARE(failureWords(error), text);
  }
}

// ---- the controller ----------------------------------------------------------

void TestCameras::pagesAppendAndCount() {
  CameraController* controller = openPage();
  QCOMPARE(controller->cameraPredictions()->count(), 20);
  QCOMPARE(controller->countText(), translated("showing") + " 20 of 45 " + translated("camera_predictions"));
  QVERIFY(controller->hasNextPage());

  // Each load is awaited before the next, so the list grows from 20 to 40 and then to 45.
  awaitTask(controller->loadMoreCameraPredictionsAsync());
  awaitTask(controller->loadMoreCameraPredictionsAsync());
  QCOMPARE(controller->cameraPredictions()->count(), 45);
  QCOMPARE(controller->currentPage(), 3);
  QVERIFY(!controller->hasNextPage());
  // Indexes 18 to 21 lie across the join of pages 1 and 2, where a repeated, lost or misplaced
  // record would show.
  QCOMPARE(ids(controller->cameraPredictions()).mid(18, 4), (QStringList{"19", "20", "21", "22"}));

  // The last page reached: asking for more sends nothing.
  const qsizetype sent = m_gateway->requestsTo("GET", kCameraPredictions).size();
  awaitTask(controller->loadMoreCameraPredictionsAsync());
  QCOMPARE(m_gateway->requestsTo("GET", kCameraPredictions).size(), sent);

  // No count: no count text, whatever is shown.
  m_gateway->on("GET", kCameraPredictions, FakeResponse::json(200, QJsonObject{{"results", QJsonArray{prediction(1)}}}));
  // Fetching with true starts over: the one new record replaces the 45 shown and is not added to
  // them.
  awaitTask(controller->fetchCameraPredictionsAsync(true));
  QCOMPARE(controller->cameraPredictions()->count(), 1);
  QVERIFY(controller->countText().isEmpty());
}

void TestCameras::failedNextPageAsksAgain() {
  CameraController* controller = openPage();
  // Replaced only after the page has opened, so page 1 is in place and just the next page fails.
  m_gateway->on("GET", kCameraPredictions, FakeResponse::json(502, QJsonObject{}));
  SnackBarSpy messages;
  awaitTask(controller->loadMoreCameraPredictionsAsync());
  // The phrase says what failed, the status why.
  QCOMPARE(messages.messages,
           QStringList{translated("failed_to_load_more_camera_predictions") + ": Exception: " + Utils::statusWords(502)});
  // The page number moves on only with a successful load. Had it become 2 here, the retry below
  // would ask for page 3 and leave a gap of 20 records.
  QCOMPARE(controller->currentPage(), 1);
  QCOMPARE(controller->cameraPredictions()->count(), 20);
  QVERIFY(!controller->moreLoading());

  m_gateway->on("GET", kCameraPredictions, pages(m_total));
  awaitTask(controller->loadMoreCameraPredictionsAsync());
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("2"));
  QCOMPARE(controller->cameraPredictions()->count(), 40);
}

void TestCameras::deleteConfirmedShowsPageOneOnly() {
  CameraController* controller = openPage();
  awaitTask(controller->loadMoreCameraPredictionsAsync());
  QCOMPARE(controller->cameraPredictions()->count(), 40);

  // The total drops when the DELETE arrives, as it would on a real gateway, so the reload that
  // follows already counts 44.
  m_gateway->on("DELETE", kCameraPredictions + ":id/", [this](const RecordedRequest&) {
    m_total->store(44);
    return FakeResponse::empty(204);
  });
  // The reload of page 1 is held: the tile goes, the total drops and the
  // success is said before it answers.
  auto reload = std::make_shared<FakeGate>();
  // The answer is built as usual but held until the gate opens, which gives the test time to look
  // at the state between the deletion and the reload.
  m_gateway->on("GET", kCameraPredictions, [this, reload](const RecordedRequest& request) {
    return pages(m_total)(request).heldBy(reload);
  });
  ConfirmAnswerer yes(true);
  SnackBarSpy messages;
  int tilesWhenSaid = -1;
  qint64 totalWhenSaid = -1;
  QObject listening;
  // Records the list and the total at the very moment the message is sent, which a check made
  // afterwards could not tell. The lambda refers to locals, and since listening is declared after
  // them it goes first and takes the connection with it.
  connect(MessageHub::instance(), &MessageHub::snackBarChanged, &listening, [&] {
    tilesWhenSaid = controller->cameraPredictions()->count();
    totalWhenSaid = controller->totalCount();
  });
  // Kept as a task and not awaited yet: it cannot finish while the gate is shut.
  QCoro::Task<bool> deleting = controller->deleteRecordAsync("7");
  // Once the reload waits at the gate, the question, the DELETE and the message are behind it, so
  // the checks below need no waiting of their own.
  QTRY_COMPARE(reload->waiting(), 1);
  QCOMPARE(yes.questions, QStringList{translated("are_you_sure_you_want_to_delete_this_camera_prediction")});
  QCOMPARE(m_gateway->requestsTo("DELETE", kCameraPredictions + "7/").size(), 1);
  QCOMPARE(messages.messages, QStringList{translated("prediction_deleted_successfully")});
  QCOMPARE(messages.colors, QList<QColor>{Utils::kSuccessColor});
  // One tile fewer than the 40 shown, and the total down from 45 to 44, both before any new list
  // arrived.
  QCOMPARE(tilesWhenSaid, 39);
  QCOMPARE(totalWhenSaid, 44);
  QVERIFY(controller->loading());

  // Must come before the task is awaited, which would otherwise wait for a reload that cannot
  // answer.
  reload->open();
  QVERIFY(awaitTask(std::move(deleting)));
  // The 39 tiles give way to page 1 alone, so the second page loaded earlier is dropped.
  QCOMPARE(controller->cameraPredictions()->count(), 20);
  QCOMPARE(controller->currentPage(), 1);
  QCOMPARE(controller->totalCount(), 44);
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("1"));
  QVERIFY(!controller->loading());
}

void TestCameras::deleteCancelledOrRefused_data() {
  QTest::addColumn<bool>("confirm");
  QTest::addColumn<FakeResponse>("answer");
  QTest::addColumn<QStringList>("shown");
  // The answer would be a success if the request were sent, so an unchanged list shows that the
  // cancelled question stopped it.
  QTest::newRow("cancelled") << false << FakeResponse::empty(204) << QStringList{};
  QTest::newRow("refused") << true << FakeResponse::json(400, QJsonObject{{"error", "Busy"}}) << QStringList{"Busy"};
  QTest::newRow("200 is no deletion") << true << FakeResponse::json(200, QJsonObject{})
                                      << QStringList{translated("delete_failed")};
}

void TestCameras::deleteCancelledOrRefused() {
  QFETCH(bool, confirm);
  QFETCH(FakeResponse, answer);
  QFETCH(QStringList, shown);
  CameraController* controller = openPage();
  m_gateway->on("DELETE", kCameraPredictions + ":id/", answer);
  ConfirmAnswerer answerer(confirm);
  SnackBarSpy messages;
  awaitTask(controller->deleteRecordAsync("3"));
  QCOMPARE(messages.messages, shown);
  // A confirmed deletion is sent once even when it is refused; a cancelled one is not sent at all.
  QCOMPARE(m_gateway->requestsTo("DELETE", kCameraPredictions + "3/").size(), confirm ? 1 : 0);
  QCOMPARE(controller->cameraPredictions()->count(), 20);
  QCOMPARE(controller->totalCount(), 45);
  QVERIFY(!controller->loading());
}

void TestCameras::deleteWithoutSessionSaysSo() {
  CameraController* controller = openPage();
  // Cleared only after the page has opened, because its first load needs the tokens.
  awaitTask(LocalStorage::clearTokens());
  ConfirmAnswerer yes(true);
  SnackBarSpy messages;
  awaitTask(controller->deleteRecordAsync("3"));
  QCOMPARE(messages.messages, QStringList{translated("delete_failed") + ": Exception: " + translated("session_expired")});
  QCOMPARE(messages.colors, QList<QColor>{Utils::kErrorColor});
  // The missing session is noticed before anything is sent, so the message comes from the app and
  // not from a refusal by the gateway.
  QVERIFY(m_gateway->requestsTo("DELETE", kCameraPredictions + "3/").isEmpty());
  QVERIFY(!controller->loading());
}

void TestCameras::setUpTextStaysInTheController() {
  // Every log line of the run, whatever its category and level.
  static QStringList logged;
  // The list is static because a message handler is a plain function pointer and its lambda can
  // capture nothing. It is emptied here as it outlives the call.
  logged.clear();
  // Switches on the debug lines of the logging categories, so that the search covers more than the
  // default output.
  QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { logged.append(message); });
  CameraController* controller = openPage();
  // Restored before the checks, so that the list no longer grows while it is walked and later
  // messages take their usual way.
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules(QString());
  QCOMPARE(controller->configurationMessage(), kSecret);
  // An empty log would let the search below pass without having looked at anything.
  QVERIFY(!logged.isEmpty());  // the requests were logged...
  for (const QString& line : logged) QVERIFY2(!line.contains("s3cr3t"), qPrintable(line));  // ...never the text

  // Neither the preference files nor the credential store hold it.
  QSettings().sync();
  QDirIterator files(m_env->settingsFolder(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    // A file that cannot be read fails the test and is not passed over.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(!file.readAll().contains("s3cr3t"), qPrintable(file.fileName()));
  }
  for (const QString& value : m_env->secrets()->values()) QVERIFY(!value.contains("s3cr3t"));
}

void TestCameras::storePageOpens() {
  CameraController* controller = openPage();
  // Has to exist before the page is opened, so that the address is recorded by it.
  BrowserSpy browser;
  controller->openWebPage();
  QCOMPARE(browser.opened, QList<QUrl>{QUrl(AppConstant::cameraAppUrl())});
}

// Supplies main, which creates the application and runs the private slots. The moc file is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestCameras)
#include "tst_cameras.moc"
