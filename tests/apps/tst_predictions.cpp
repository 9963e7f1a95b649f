// Predictions with uploaded models: the service against the fake gateway
// (the history's query, bare answers, the prediction's multipart form, the
// deletion's path) and the controller (paging, a failed next page asked for
// again, a reset racing a next page, the form's checks and what a prediction
// sends, deletion, an expired session), its messages in the titled snack bar
// at the bottom.

#include "app_constant.h"
#include "controller/apps/predictions/model_prediction_controller.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/prediction_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/message_hub.h"
#include "helpers/utils/request_utils.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// Serves the history (GET), a new prediction (POST) and, with an id appended, the deletion.
const QString kPredictions = QStringLiteral("/api/model-hub/predictions/");
const QString kPredictionModels = QStringLiteral("/api/model-hub/models/");

using Query = QList<std::pair<QString, QString>>;


// Depends on nothing but its arguments, so a test can build the expected record again from the
// same id and compare whole objects.
QJsonObject record(const QString& id, const QString& inputType = QStringLiteral("text")) {
  return {{"id", id}, {"model_name", "Churn forecaster"}, {"input_type", inputType}, {"input_text", "in " + id},
          {"output_text", "out " + id}, {"task_key", "churn"}, {"predicted_at", "2026-12-01T08:30:00Z"}};
}

/// Page `page` (20 a page) of `total` records numbered from 1.
QJsonObject historyPage(int page, int total) {
  QJsonArray results;
  // Page 3 of 45 runs from 41 to min(45, 60), which gives the last five records; a page past the
  // end gives none.
  for (int i = (page - 1) * 20 + 1; i <= std::min(total, page * 20); ++i) results.append(record(QString::number(i)));
  // For 45 records page 2 still has a "next", as 40 < 45, and page 3 has null, as 60 is not below
  // 45.
  return {{"count", total}, {"next", page * 20 < total ? QJsonValue(QStringLiteral("next")) : QJsonValue()},
          {"previous", QJsonValue()}, {"results", results}};
}

// The total is captured by value, so the handler can stay registered after this call has returned.
FakeHandler history(int total) {
  return [total](const RecordedRequest& request) {
    return FakeResponse::json(200, historyPage(request.queryValue("page").toInt(), total));
  };
}

// The details are taken as any JSON value because the controller has to cope with lists, texts and
// other kinds there.
QJsonObject predictionTask(const QString& key, const QJsonValue& details) {
  return {{"key", key}, {"label", key.toUpper()},
          {"prediction_inputs", QJsonArray{QJsonObject{{"name", "row"}, {"details", details}}}}};
}

QJsonArray columns(const QStringList& names) {
  QJsonArray list;
  for (const QString& name : names) list.append(QJsonObject{{"column_name", name}});
  return list;
}

QJsonObject predictionModel(const QString& id, const QString& inputType, const QJsonArray& tasks) {
  return {{"id", id}, {"name", "Model " + id}, {"input_type", inputType}, {"tasks", tasks},
          {"created_at", "2026-11-01T08:00:00Z"}};
}

QStringList predictionIds(const ModelPredictionController& controller) {
  QStringList out;
  for (const PredictionRecord& r : controller.predictionRecords()) out.append(r.id());
  return out;
}

/// The titled snack bars shown at the bottom, in order: "title|message".
class BottomTitledSpy : public QObject {
 public:
  BottomTitledSpy() {
    // The hub is one shared instance, so a bar left over from earlier is cleared before listening
    // starts.
    MessageHub::instance()->resetForTesting();
    // Passing this as the context ties the connection to the spy: it ends when the spy is
    // destroyed, and the lambda cannot run on a dead object.
    connect(MessageHub::instance(), &MessageHub::bottomTitledSnackBarChanged, this, [this] {
      const QVariantMap state = MessageHub::instance()->bottomTitledSnackBar();
      // A change that leaves the bar invisible is skipped, so the list holds what was shown and
      // not each change of state.
      if (state.value("visible").toBool()) {
        shown.append(state.value("title").toString() + "|" + state.value("message").toString());
      }
    });
  }
  ~BottomTitledSpy() override { MessageHub::instance()->resetForTesting(); }
  QStringList shown;
};

}  // namespace

// Each test function and each data row runs between its own init and cleanup, with a gateway whose
// handlers the test may replace freely.
class TestPredictions : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  // the service
  void historyQuery_data();
  void historyQuery();
  void bareAndFailedAnswers();
  void predictionMultipart();
  void deletePathAndFailure();

  // the controller
  void pagesAppendCountAndEnd();
  void failedNextPageAsksAgain();
  void resetRacingNextPageNeverDoubles();
  void refusedChecks_data();
  void refusedChecks();
  void imagePrediction();
  void tabularInputs_data();
  void tabularInputs();
  void deleteConfirmedOrCancelled_data();
  void deleteConfirmedOrCancelled();
  void expiredSession();
  void detailsReadAsListOrText_data();
  void detailsReadAsListOrText();

 private:
  QString writeImage(const QString& name);
  /// A controller with the models loaded, `type` chosen, the model and its
  /// first task selected.
  void prepareForm(ModelPredictionController& controller, const QString& type, const QString& modelId);

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // Holds the files written by writeImage; QTemporaryDir removes them when it is destroyed in
  // cleanup.
  std::unique_ptr<QTemporaryDir> m_dir;
};

// The API address must point at the fake gateway and the tokens must be stored before a test makes
// a request. Storage therefore comes first, and the default handlers are set last; a test that
// needs another answer registers the same method and path again.
void TestPredictions::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_dir = std::make_unique<QTemporaryDir>();
  // 45 records make pages of 20, 20 and 5, enough for a full next page and a short last one.
  m_gateway->on("GET", kPredictions, history(45));
  // One model for each input type. The tabular one has two tasks with different columns, so that a
  // test can switch tasks and see which values are sent.
  m_gateway->on("GET", kPredictionModels,
                FakeResponse::json(200, QJsonArray{predictionModel("m-img", "image", {predictionTask("leaf", QJsonArray{})}),
                                                   predictionModel("m-txt", "text", {predictionTask("sentiment", QJsonArray{})}),
                                                   predictionModel("m-tab", "tabular",
                                                         {predictionTask("churn", columns({"age", "colour"})),
                                                          predictionTask("price", columns({"rooms"}))})}));
}

// Released in reverse order of creation, the environment last because the others were set up
// inside it.
void TestPredictions::cleanup() {
  m_dir.reset();
  m_gateway.reset();
  m_env.reset();
}

QString TestPredictions::writeImage(const QString& name) {
  const QString path = m_dir->filePath(name);
  QFile file(path);
  // QVERIFY returns without a value and so does not fit a function that returns a path; qFatal
  // ends the run instead.
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  // The content carries the name on disk, which lets a test tell which file's bytes were sent even
  // when the file name sent is a different one.
  file.write("image " + name.toUtf8());
  return path;
}

// The order is fixed: models are loaded before one can be chosen, the type is set before the
// model, and the task comes last, once the model's history has arrived. A failing check in here
// returns from this helper alone, and the calling test goes on.
void TestPredictions::prepareForm(ModelPredictionController& controller, const QString& type, const QString& modelId) {
  awaitTask(controller.fetchAvailableModelsAsync());
  controller.chooseInputType(type);
  controller.chooseModel(modelId);
  // The history of that model is read anew.
  QTRY_VERIFY(!controller.loading());
  // Index 0 is the first task in the chosen model's own list, for "m-tab" the one with the key
  // "churn".
  controller.chooseTask(0);
  QCOMPARE(controller.selectedModelId(), modelId);
  QCOMPARE(controller.selectedTaskIndex(), 0);
}

// ---- the service -----------------------------------------------------------

void TestPredictions::historyQuery_data() {
  QTest::addColumn<QString>("modelId");
  QTest::addColumn<QString>("taskAppId");
  QTest::addColumn<bool>("isEducation");
  // A list of pairs and not a map, so the comparison covers the order of the keys as well as their
  // values.
  QTest::addColumn<Query>("query");

  // The keys in the order sent.
  QTest::newRow("no model") << QString() << QString() << false
                            << Query{{"page", "2"}, {"page_size", "20"}, {"tai", ""}, {"is_education", "false"}};
  // The blank and the ampersand must be encoded on the way out; otherwise the value would split
  // into two query items and the comparison would fail.
  QTest::newRow("a model") << "m 7&x" << QString() << false
                           << Query{{"model", "m 7&x"}, {"page", "2"}, {"page_size", "20"}, {"tai", ""},
                                    {"is_education", "false"}};
  QTest::newRow("study tools of an application") << QString() << "12" << true
                                                 << Query{{"page", "2"}, {"page_size", "20"}, {"tai", "12"},
                                                          {"is_education", "true"}};
}

void TestPredictions::historyQuery() {
  QFETCH(QString, modelId);
  QFETCH(QString, taskAppId);
  QFETCH(bool, isEducation);
  QFETCH(Query, query);
  // An empty column stands for an argument not given. The two are sent differently: without a
  // model the "model" key is missing altogether, while a missing application still sends "tai"
  // with an empty value.
  const PredictionPage page = awaitTask(PredictionService::fetchModelPredictions(
      2, modelId.isEmpty() ? std::nullopt : std::optional(modelId),
      taskAppId.isEmpty() ? std::nullopt : std::optional(taskAppId), isEducation));
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.query, query);
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  QCOMPARE(page.rows.size(), 20);
  // Page 2 begins at (2 - 1) * 20 + 1 = 21.
  QCOMPARE(page.rows.first(), record("21"));  // kept as sent
  // The count is the gateway's total over all pages, not the 20 rows of this one.
  QCOMPARE(page.count, 45);
  QVERIFY(page.next);
}

void TestPredictions::bareAndFailedAnswers() {
  // An answer with neither results nor count is still a success: it is read as no rows and a count
  // of 0 instead of failing.
  m_gateway->on("GET", kPredictions, FakeResponse::json(200, QJsonObject{{"next", QJsonValue()}}));
  const PredictionPage bare = awaitTask(PredictionService::fetchModelPredictions(1, std::nullopt));
  QVERIFY(bare.rows.isEmpty());
  QCOMPARE(bare.count, 0);
  QVERIFY(!bare.next && !bare.previous);

  m_gateway->on("GET", kPredictions, FakeResponse::json(500, QJsonObject{}));
  try {
    (void)awaitTask(PredictionService::fetchModelPredictions(1, std::nullopt));
    // Reached when nothing was thrown. QFAIL records the failure and returns, so a fetch that
    // quietly succeeds cannot pass.
    QFAIL("a failed answer must fail");
  } catch (const AppException& error) {
    QCOMPARE(error.message(), translated("failed_to_fetch_prediction"));
  }
}

void TestPredictions::predictionMultipart() {
  m_gateway->on("POST", kPredictions,
                FakeResponse::json(201, QJsonArray{record("91", "image"), record("92", "image")}));
  // A name carried over from another system keeps only its last segment, whatever the separator.
  const PickedFile a{writeImage("a.png"), QStringLiteral("C:\\Users\\me\\leaf.png"), 7};
  const PickedFile b{writeImage("b.jpg"), QStringLiteral("photos/b.jpg"), 7};
  // With no name given, the last segment of the path is sent, here "c.jpg".
  const PickedFile c{writeImage("c.jpg"), QString(), 7};
  const QList<QJsonObject> made =
      awaitTask(PredictionService::modelPrediction({a, b, c}, QStringLiteral("some text"), QStringLiteral("leaf"),
                                                   QStringLiteral("m-img")));
  QCOMPARE(made, (QList<QJsonObject>{record("91", "image"), record("92", "image")}));

  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.header("Authorization"), "Bearer " + *LocalStorage::getAccessToken());
  QStringList names;
  for (const RecordedPart& part : sent.parts) names.append(part.name);
  // The order of the parts is part of the check: the text fields first, then one "input_file" for
  // each file, all under the same name.
  QCOMPARE(names, (QStringList{"model", "task_key", "input_text", "input_file", "input_file", "input_file"}));
  QCOMPARE(sent.part("model")->content, QByteArray("m-img"));
  QCOMPARE(sent.part("task_key")->content, QByteArray("leaf"));
  QCOMPARE(sent.part("input_text")->content, QByteArray("some text"));
  // The files are collected by hand because the three parts share one name, and a lookup by name
  // hands back a single part.
  QList<RecordedPart> files;
  for (const RecordedPart& part : sent.parts) {
    if (part.name == "input_file") files.append(part);
  }
  QCOMPARE(files.size(), 3);  // in picking order
  QCOMPARE(files.at(0).fileName, QStringLiteral("leaf.png"));
  QCOMPARE(files.at(1).fileName, QStringLiteral("b.jpg"));
  QCOMPARE(files.at(2).fileName, QStringLiteral("c.jpg"));
  // The bytes come from a.png on disk although the part is named leaf.png: the path decides what
  // is read, the given name what it is called.
  QCOMPARE(files.at(0).content, QByteArray("image a.png"));
  QCOMPARE(files.at(0).contentType, QStringLiteral("application/octet-stream"));

  // No task key: refused before anything is sent; a refused answer fails.
  m_gateway->clearRequests();
  // The requests were cleared just before, so the zero below shows that the missing task key was
  // noticed before anything went out.
  QVERIFY_THROWS_EXCEPTION(AppException, (void)awaitTask(PredictionService::modelPrediction(
                                             {}, QStringLiteral("x"), std::nullopt, QStringLiteral("m-txt"))));
  QCOMPARE(m_gateway->requests().size(), 0);
  m_gateway->on("POST", kPredictions, FakeResponse::json(400, QJsonObject{{"detail", "no"}}));
  try {
    (void)awaitTask(PredictionService::modelPrediction({}, QStringLiteral("x"), QStringLiteral("t"), QStringLiteral("m")));
    QFAIL("a refused prediction must fail");
  } catch (const AppException& error) {
    // The message is the translated text alone; the gateway's own "no" does not show up in it.
    QCOMPARE(error.message(), translated("prediction_failed"));
  }
}

void TestPredictions::deletePathAndFailure() {
  m_gateway->on("DELETE", kPredictions + ":id/", FakeResponse::empty(204));
  // The slashes inside the id are percent-encoded, so "7/../x" stays a single path segment and
  // matches ":id". The raw path is compared because a decoded one would look like three segments.
  const Utils::ResultMap deleted = awaitTask(PredictionService::deleteModelPrediction(QStringLiteral("7/../x")));
  QVERIFY(deleted.success);
  QCOMPARE(deleted.status, 204);
  QCOMPARE(m_gateway->last().rawPath, kPredictions + "7%2F..%2Fx/");

  m_gateway->clearRequests();
  // Encoding leaves dots as they are, so an id of ".." would still mean the parent path. It is
  // refused with an exception before a request is made.
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment,
                           awaitTask(PredictionService::deleteModelPrediction(QStringLiteral(".."))));
  QCOMPARE(m_gateway->requests().size(), 0);

  // A refusal says the page's words, not the gateway's.
  m_gateway->on("DELETE", kPredictions + ":id/", FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}));
  // Unlike the fetch and the prediction, a refused deletion does not throw: it comes back as a
  // result with success false and the status kept, so a caller has to look at success.
  const Utils::ResultMap refused = awaitTask(PredictionService::deleteModelPrediction(QStringLiteral("7")));
  QVERIFY(!refused.success);
  QCOMPARE(refused.status, 404);
  QCOMPARE(refused.error, translated("failed_to_delete_prediction"));
}

// ---- the controller: the history ---------------------------------------------

void TestPredictions::pagesAppendCountAndEnd() {
  ModelPredictionController controller;
  // The first load fills page 1; each later page is appended, so the list grows 20, 40, 45 while
  // the total stays at 45 from the start.
  awaitTask(controller.fetchPredictionsAsync());
  QCOMPARE(controller.predictionList()->count(), 20);
  QCOMPARE(controller.totalPredictions(), 45);
  QVERIFY(controller.hasMorePredictions());
  awaitTask(controller.loadMorePredictionsAsync());
  QCOMPARE(controller.predictionList()->count(), 40);
  QCOMPARE(controller.currentPage(), 2);
  awaitTask(controller.loadMorePredictionsAsync());
  QCOMPARE(controller.predictionList()->count(), 45);
  QVERIFY(!controller.hasMorePredictions());
  QCOMPARE(predictionIds(controller).first(), QStringLiteral("1"));
  QCOMPARE(predictionIds(controller).last(), QStringLiteral("45"));

  // The last page asks for nothing more.
  const qsizetype asked = m_gateway->requestsTo("GET", kPredictions).size();
  awaitTask(controller.loadMorePredictionsAsync());
  QCOMPARE(m_gateway->requestsTo("GET", kPredictions).size(), asked);

  // A reset shows page 1 alone again.
  awaitTask(controller.fetchPredictionsAsync(false, true));
  QCOMPARE(controller.predictionList()->count(), 20);
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("1"));
  QVERIFY(controller.hasMorePredictions());
}

void TestPredictions::failedNextPageAsksAgain() {
  BottomTitledSpy spy;
  ModelPredictionController controller;
  awaitTask(controller.fetchPredictionsAsync());
  m_gateway->on("GET", kPredictions, FakeResponse::json(502, QJsonObject{}));
  awaitTask(controller.loadMorePredictionsAsync());
  // The page number must be back at 1 after the failure. Had it stayed at 2, the next attempt
  // would ask for page 3 and records 21 to 40 would be missing from the list.
  QCOMPARE(controller.currentPage(), 1);
  QCOMPARE(controller.predictionList()->count(), 20);
  QCOMPARE(spy.shown, QStringList{"Error|" + translated("failed_to_load_more_predictions") + ": Exception: " +
                                  Utils::statusWords(502)});

  // With the gateway answering again, the same call repeats page 2 and the list goes on from 20 to
  // 40.
  m_gateway->on("GET", kPredictions, history(45));
  awaitTask(controller.loadMorePredictionsAsync());
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("2"));
  QCOMPARE(controller.predictionList()->count(), 40);
}

// A next page is still under way when the list is reset. Its late answer belongs to the old list
// and must be dropped; appended, it would put rows on the fresh list that the next call for page 2
// would add a second time.
void TestPredictions::resetRacingNextPageNeverDoubles() {
  ModelPredictionController controller;
  awaitTask(controller.fetchPredictionsAsync());
  // Shared, because the registered handler holds the gate as well as the test.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kPredictions, [gate](const RecordedRequest& request) {
    const int page = request.queryValue("page").toInt();
    FakeResponse response = FakeResponse::json(200, historyPage(page, 45));
    // Just page 2 waits at the gate; the reset's page 1 is answered at once and can overtake it.
    return page == 2 ? response.heldBy(gate) : response;
  });
  // A QCoro task starts running when it is called, so the request goes out now, and keeping the
  // task lets the test finish it later.
  QCoro::Task<> more = controller.loadMorePredictionsAsync();
  // The reset must not begin until page 2 has really reached the gateway, or there would be no
  // race to test.
  QTRY_COMPARE(gate->waiting(), 1);
  awaitTask(controller.fetchPredictionsAsync(false, true));
  // While the reset load ran, no next page could be asked for.
  QCOMPARE(controller.predictionList()->count(), 20);
  gate->open();
  awaitTask(std::move(more));
  // The late page has arrived and changed nothing: still 20 rows starting with "1", still page 1,
  // and the loading flag is down so that another page can be asked for.
  QCOMPARE(controller.predictionList()->count(), 20);
  QCOMPARE(predictionIds(controller).first(), QStringLiteral("1"));
  QCOMPARE(controller.currentPage(), 1);
  QVERIFY(!controller.moreLoading());

  awaitTask(controller.loadMorePredictionsAsync());
  QCOMPARE(controller.predictionList()->count(), 40);
  // Index 20 is the 21st row. Finding "21" there means that page 2 was read again and joined on
  // without a gap or a repeat.
  QCOMPARE(predictionIds(controller).at(20), QStringLiteral("21"));
}

// ---- the controller: predictions ---------------------------------------------

void TestPredictions::refusedChecks_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<bool>("withImage");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("modelId");
  QTest::addColumn<bool>("withTask");
  QTest::addColumn<QString>("key");

  QTest::newRow("image without images") << "image" << false << "" << "m-img" << true
                                        << "please_select_at_least_one_image";
  QTest::newRow("text left empty") << "text" << false << "" << "m-txt" << true << "please_enter_text_to_be_predicted";
  QTest::newRow("no model") << "image" << true << "" << "" << true << "please_select_a_model";
  QTest::newRow("no task") << "text" << false << "words" << "m-txt" << false << "please_select_a_task";
  // Everything is missing here, yet one message appears: the input is looked at before the model
  // and the task.
  QTest::newRow("image checked first") << "image" << false << "" << "" << false << "please_select_at_least_one_image";
}

void TestPredictions::refusedChecks() {
  QFETCH(QString, type);
  QFETCH(bool, withImage);
  QFETCH(QString, text);
  QFETCH(QString, modelId);
  QFETCH(bool, withTask);
  QFETCH(QString, key);
  BottomTitledSpy spy;
  ScriptedFilePicker picker;
  ModelPredictionController controller;
  awaitTask(controller.fetchAvailableModelsAsync());
  controller.chooseInputType(type);
  // An empty id stands for a model never chosen; the same empty id is passed to
  // makePredictionAsync further down.
  if (!modelId.isEmpty()) controller.chooseModel(modelId);
  QTRY_VERIFY(!controller.loading());
  if (withTask) controller.chooseTask(0);
  if (withImage) {
    picker.pickNext(writeImage("x.png"));
    awaitTask(controller.pickImagesAsync());
  }
  controller.inputTextController()->setText(text);
  // Loading the models and the history made requests of their own; clearing them leaves the zero
  // below to speak for the prediction alone.
  m_gateway->clearRequests();
  awaitTask(controller.makePredictionAsync(modelId));
  QCOMPARE(spy.shown, QStringList{"Error|" + translated(key.toLatin1().constData())});
  QCOMPARE(m_gateway->requests().size(), 0);
  // A refused check must not leave the page in its loading state.
  QVERIFY(!controller.loading());
}

void TestPredictions::imagePrediction() {
  BottomTitledSpy spy;
  ScriptedFilePicker picker;
  ModelPredictionController controller;
  // Loaded first so that there are older rows for the new ones to be placed in front of.
  awaitTask(controller.fetchPredictionsAsync());
  prepareForm(controller, "image", "m-img");
  picker.pickNext(PickedFiles{PickedFile::fromPath(writeImage("1.png")), PickedFile::fromPath(writeImage("2.png")),
                              PickedFile::fromPath(writeImage("3.png"))});
  awaitTask(controller.pickImagesAsync());
  // The picker must be opened for several files, or the three scripted ones could not come from a
  // single pick.
  QVERIFY(picker.requests().first().multiple);
  QCOMPARE(controller.selectedImages().size(), 3);

  m_gateway->on("POST", kPredictions, FakeResponse::json(201, QJsonArray{record("n1", "image"), record("n2", "image"),
                                                                         record("n3", "image")}));
  awaitTask(controller.makePredictionAsync("m-img"));
  QStringList files;
  for (const RecordedPart& part : m_gateway->last().parts) {
    if (part.name == "input_file") files.append(part.fileName);
  }
  QCOMPARE(files, (QStringList{"1.png", "2.png", "3.png"}));
  QCOMPARE(m_gateway->last().part("task_key")->content, QByteArray("leaf"));
  // The new records go to the front in the order of the answer, so "1", the first of the old rows,
  // moves to index 3.
  QCOMPARE(predictionIds(controller).mid(0, 4), (QStringList{"n1", "n2", "n3", "1"}));
  // The total grows by the number of records made, 45 + 3 = 48, without the history being read
  // again.
  QCOMPARE(controller.totalPredictions(), 48);
  // A success empties the selection, so the next prediction does not send the same images again.
  QVERIFY(controller.selectedImages().isEmpty());
  QCOMPARE(spy.shown, QStringList{"Success|" + translated("prediction_completed") + "!"});

  // A failed prediction keeps the picked images.
  picker.pickNext(writeImage("4.png"));
  awaitTask(controller.pickImagesAsync());
  m_gateway->on("POST", kPredictions, FakeResponse::json(500, QJsonObject{}));
  // The hub and the spy's list are both cleared, so that the next check sees the failure's message
  // and not the earlier success.
  MessageHub::instance()->resetForTesting();
  spy.shown.clear();
  awaitTask(controller.makePredictionAsync("m-img"));
  QCOMPARE(controller.selectedImages().size(), 1);
  // A request that fails has the title "Error : ", unlike the plain "Error" of the form checks,
  // and its message ends in the words for the status.
  QCOMPARE(spy.shown, QStringList{"Error : |Exception: " + translated("prediction_failed") + ": " + Utils::statusWords(500)});
  QCOMPARE(controller.totalPredictions(), 48);
}

void TestPredictions::tabularInputs_data() {
  QTest::addColumn<bool>("switchTask");
  QTest::addColumn<QString>("inputText");
  // Values typed for the task's columns go as texts, in the columns' order; a
  // column never typed is left out; values typed for another task's column are
  // not sent, and neither are images picked while the type was "image".
  QTest::newRow("the task's columns") << false << R"({"age":"42","colour":"blue"})";
  QTest::newRow("after another task") << true << R"({"rooms":"3"})";
}

void TestPredictions::tabularInputs() {
  QFETCH(bool, switchTask);
  QFETCH(QString, inputText);
  ScriptedFilePicker picker;
  ModelPredictionController controller;
  awaitTask(controller.fetchAvailableModelsAsync());
  // Picked before the tabular type is chosen, so the selection is not empty when the prediction is
  // sent; the check for "input_file" below relies on that.
  picker.pickNext(writeImage("stale.png"));
  awaitTask(controller.pickImagesAsync());
  prepareForm(controller, "tabular", "m-tab");
  // Typed in the reverse of the columns' order, so "age" coming first in what is sent cannot be
  // owed to the order of typing.
  controller.updatePredictionInputValues("colour", "blue");
  controller.updatePredictionInputValues("age", "42");
  if (switchTask) {
    // Choosing the second task leaves "age" and "colour" typed for a task that is no longer
    // selected; only "rooms" may be sent.
    controller.chooseTask(1);
    controller.updatePredictionInputValues("rooms", "3");
  }
  m_gateway->on("POST", kPredictions, FakeResponse::json(201, QJsonArray{record("t1", "tabular")}));
  awaitTask(controller.makePredictionAsync("m-tab"));
  const RecordedRequest sent = m_gateway->last();
  // Compared as text and not as parsed JSON, so the order of the members and the compact form
  // count too.
  QCOMPARE(QString::fromUtf8(sent.part("input_text")->content), inputText);
  QCOMPARE(sent.part("task_key")->content, switchTask ? QByteArray("price") : QByteArray("churn"));
  QVERIFY(!sent.part("input_file"));
  QCOMPARE(predictionIds(controller).first(), QStringLiteral("t1"));
}

void TestPredictions::detailsReadAsListOrText_data() {
  QTest::addColumn<QJsonValue>("details");
  QTest::addColumn<QStringList>("names");
  QTest::newRow("list") << QJsonValue(columns({"age", "colour"})) << QStringList{"age", "colour"};
  QTest::newRow("JSON text") << QJsonValue(R"([{"column_name":"age"},{"column_name":"colour"}])")
                             << QStringList{"age", "colour"};
  QTest::newRow("unreadable text") << QJsonValue("[{") << QStringList{};
  // This one parses, but to an object: a text must hold a list to give columns, and anything else
  // ends as an empty list without an error.
  QTest::newRow("text of an object") << QJsonValue(R"({"column_name":"age"})") << QStringList{};
  QTest::newRow("a number") << QJsonValue(4) << QStringList{};
  QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QStringList{};
}

void TestPredictions::detailsReadAsListOrText() {
  QFETCH(QJsonValue, details);
  QFETCH(QStringList, names);
  ModelPredictionController controller;
  QJsonObject input{{"name", "row"}};
  // The "absent" row leaves the key out, so parseDetails meets an input that has no details at
  // all.
  if (!details.isUndefined()) input.insert("details", details);
  // The task is set directly, so neither a loaded model nor a request is needed to test the
  // reading of its details.
  controller.setSelectedTask(QJsonObject{{"key", "k"}, {"prediction_inputs", QJsonArray{input}}});
  QStringList read;
  for (const QJsonObject& column : controller.parseDetails()) read.append(column.value("column_name").toString());
  QCOMPARE(read, names);
}

// ---- the controller: deletion and the session --------------------------------

void TestPredictions::deleteConfirmedOrCancelled_data() {
  QTest::addColumn<bool>("confirm");
  QTest::newRow("confirmed") << true;
  QTest::newRow("cancelled") << false;
}

void TestPredictions::deleteConfirmedOrCancelled() {
  QFETCH(bool, confirm);
  BottomTitledSpy spy;
  // Answers the confirmation question with the row's value and notes it; without an answer the
  // deletion would have nothing to go on.
  ConfirmAnswerer answerer(confirm);
  // The same record twice (a page shifted by a prediction made meanwhile).
  m_gateway->on("GET", kPredictions, FakeResponse::json(200, QJsonObject{{"count", 45},
                                                                         {"next", "next"},
                                                                         {"results", QJsonArray{record("3"), record("4"),
                                                                                                record("3")}}}));
  m_gateway->on("DELETE", kPredictions + ":id/", FakeResponse::empty(204));
  ModelPredictionController controller;
  awaitTask(controller.fetchPredictionsAsync());
  awaitTask(controller.deletePredictionAsync("3"));
  // The question is asked once in both rows; the answer decides what follows, not whether it is
  // asked.
  QCOMPARE(answerer.questions, QStringList{translated("are_you_sure_you_want_to_delete_this_prediction")});
  QCOMPARE(m_gateway->requestsTo("DELETE", kPredictions + "3/").size(), confirm ? 1 : 0);
  // Both rows with the id "3" go at once, since removal is by id and not by position.
  QCOMPARE(predictionIds(controller), confirm ? QStringList{"4"} : (QStringList{"3", "4", "3"}));
  // One record went from the gateway, however often the page showed it.
  QCOMPARE(controller.totalPredictions(), confirm ? 44 : 45);
  // Cancelling is silent: no request, no message, and the list as it was.
  QCOMPARE(spy.shown, confirm ? QStringList{"Success|" + translated("prediction_deleted_successfully")} : QStringList{});
  QVERIFY(!controller.loading());

  // A refused deletion keeps the list.
  if (confirm) {
    m_gateway->on("DELETE", kPredictions + ":id/", FakeResponse::json(500, QJsonObject{}));
    MessageHub::instance()->resetForTesting();
    spy.shown.clear();
    awaitTask(controller.deletePredictionAsync("4"));
    // The row is taken out after the gateway has agreed, so a failure leaves "4" in place and the
    // total at 44.
    QCOMPARE(predictionIds(controller), QStringList{"4"});
    QCOMPARE(controller.totalPredictions(), 44);
    QCOMPARE(spy.shown, QStringList{"Error|" + translated("failed_to_delete_prediction")});
    QVERIFY(!controller.loading());
  }
}

void TestPredictions::expiredSession() {
  // Replaces the tokens stored by init. The refresh token has expired along with the access token,
  // so the session cannot be renewed.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-60), FakeGateway::jwt(-60)));
  BottomTitledSpy spy;
  ModelPredictionController controller;
  // The failure does not come out of the awaited call: the controller turns it into a snack bar
  // message, so no try block is needed.
  awaitTask(controller.fetchPredictionsAsync(false, true));
  QCOMPARE(spy.shown, QStringList{"Error : |Exception: Session expired. Please log in again."});
  QVERIFY(controller.predictionRecords().isEmpty());
  // The expiry is noticed from the stored tokens, before the history is asked for at the gateway.
  QCOMPARE(m_gateway->requestsTo("GET", kPredictions).size(), 0);
  // The loading flag must come down on this early way out as well, or the page would go on
  // waiting.
  QVERIFY(!controller.loading());
}

QTEST_MAIN(TestPredictions)
#include "tst_predictions.moc"
