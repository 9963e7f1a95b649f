// Trained models: the records, the service against the fake gateway (lists,
// deletion, the three trainings and their uploads), and the controller behind
// the models page and its training and retraining dialogs.

#include "app_constant.h"
#include "controller/apps/models/models_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/models_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/files.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kModels = QStringLiteral("/api/model-hub/models/");
const QString kTrainCnn = QStringLiteral("/api/model-hub/train-custom-model-on-images/");
const QString kTrainSckit = QStringLiteral("/api/model-hub/train-supervised-model/");
// The :id segment is a placeholder used when registering the answer. Recorded requests carry the
// real id, so the tests count and look up "/api/model-hub/retrain/m1/" instead.
const QString kRetrain = QStringLiteral("/api/model-hub/retrain/:id/");


// Builds a complete, valid record from the id: "a" gives the name "Model a" and a file named a.h5.
// The default scope is "user", the one the page treats as deletable; pass "public" for a row that
// is not.
QJsonObject modelJson(const QString& id, const QString& inputType = QStringLiteral("image"),
                      const QString& scope = QStringLiteral("user")) {
  return {{"id", id}, {"name", "Model " + id}, {"input_type", inputType}, {"scope", scope},
          {"url", "http://files.example/" + id + ".h5"}, {"created_at", "2026-03-05T10:00:00Z"}};
}

// The tests look for the key in the request and for the inputs in the retraining form. An empty
// input list is valid, but such a task is not offered there.
QJsonObject task(const QString& key, const QJsonArray& inputs) {
  return {{"key", key}, {"label", "Task " + key}, {"description", "About " + key}, {"training_inputs", inputs}};
}

// The description repeats the name, so messages that use the label show the name unless a test
// replaces the description, as retrainingForm() does.
QJsonObject input(const QString& name, const QString& type) { return {{"name", name}, {"type", type}, {"description", name}}; }

/// Writes a small file and gives its path.
QString writeFile(const QTemporaryDir& folder, const QString& relative, const QByteArray& content) {
  const QString path = folder.filePath(relative);
  // The relative name may hold a folder, as in "private/sales.csv", and opening a file for writing
  // does not create missing folders.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(content);
  return path;
}

}  // namespace

// Works in three layers: the records alone, ModelsService against the fake gateway, and
// ModelsController with its forms. Tests of the last layer mostly start with controller(), so
// answers to the loads of its start have to be registered before that call.
class TestModels : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void modelFromJson_data();
  void modelFromJson();
  void catalogueRecords();

  void scopeGoesInTheQuery_data();
  void scopeGoesInTheQuery();
  void pageRowsHoldTheWholeModel();
  void pageRowsFailAsTheList_data();
  void pageRowsFailAsTheList();
  void deleteAnswers();
  void cnnTrainingRequest();
  void trainingAnswers_data();
  void trainingAnswers();
  void supervisedTrainingIsMultipart();
  void retrainingSendsEveryFileAsTrainingFile();
  void aVanishedFileStopsTheUpload();

  void pageLoadsShareOneRefresh();
  void pageRowsByInputType();
  void deleteFromThePage();
  void downloadIsSavedUnderASafeName();
  void cnnTrainingChecks();
  void cnnTrainingSuccessReloadsThePageScope();
  void supervisedTrainingChecks();
  void retrainingForm();
  void retrainingSuccessAndRefusal();
  void taskApplicationModelChoice();

 private:
  /// The page's controller once the loads of its start have ended; null when they never end.
  ModelsController* controller();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // One folder serves the whole run, unlike the environment and the gateway, which init() builds
  // anew. A test that writes a name used earlier replaces that file's content.
  QTemporaryDir m_files;
};

void TestModels::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // These are the lists the controller loads when it starts. Empty answers let those loads succeed
  // without messages; a test that needs entries registers the path again, and the later answer
  // replaces this one.
  for (const char* path : {"/api/model-hub/tasks/", "/api/model-hub/model-identifiers/",
                           "/api/model-hub/supervised-model-algorithms/", "/api/projects/"}) {
    m_gateway->on("GET", path, FakeResponse::json(200, QJsonArray{}));
  }
  // The models list has its own constant because many tests replace this answer or count the
  // requests to it.
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{}));
}

// The controllers go before the gateway and the storage, so that none of them outlives what its
// loads depend on.
void TestModels::cleanup() {
  ControllerRegistry::instance()->clear();
  m_gateway.reset();
  m_env.reset();
}

ModelsController* TestModels::controller() {
  // The registry keeps the controller until cleanup(), so the returned pointer is borrowed.
  ModelsController* models = ControllerRegistry::instance()->put<ModelsController>();
  // The catalogue loads of its start have ended; none when they never do.
  if (!QTest::qWaitFor([this] { return m_gateway->count("GET", "/api/model-hub/supervised-model-algorithms/") == 1; }))
    return nullptr;
  // The count above shows just that the request has arrived. These 20 ms let the event loop
  // deliver the answers too, so that a late one does not overwrite what the test sets next.
  QTest::qWait(20);
  return models;
}

// ---- records ------------------------------------------------------------------

void TestModels::modelFromJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("url");
  QTest::addColumn<int>("tasks");  // -1: no list

  QTest::newRow("defaults") << QByteArray(R"({"id":"m","created_at":"2026-01-01"})") << true << "" << -1;
  QTest::newRow("model_url") << QByteArray(R"({"id":"m","model_url":"http://a/m.h5","created_at":"x"})") << true << "http://a/m.h5" << -1;
  // url wins over model_url when both are given. The empty tasks array gives 0, a list without
  // entries, as opposed to -1 for no list at all.
  QTest::newRow("url first") << QByteArray(R"({"id":"m","url":"http://a/u","model_url":"http://a/m","tasks":[],"created_at":"x"})") << true << "http://a/u" << 0;
  // A null url counts as missing, so model_url is used in its place.
  QTest::newRow("null url") << QByteArray(R"({"id":"m","url":null,"model_url":"http://a/m","tasks":[{"key":"k"}],"created_at":"x"})") << true << "http://a/m" << 1;
  QTest::newRow("no id") << QByteArray(R"({"name":"m","created_at":"x"})") << false << "" << -1;
  // The number is not turned into text: a wrong type is refused the same way as a missing id.
  QTest::newRow("numeric id") << QByteArray(R"({"id":4,"created_at":"x"})") << false << "" << -1;
  QTest::newRow("no date") << QByteArray(R"({"id":"m"})") << false << "" << -1;
  QTest::newRow("uploader as text") << QByteArray(R"({"id":"m","uploaded_by":"ann","created_at":"x"})") << false << "" << -1;
  QTest::newRow("business as number") << QByteArray(R"({"id":"m","business":7,"created_at":"x"})") << false << "" << -1;
  // The business is the same number that fails in the row above. With business_name present it is
  // not looked at, so its wrong type does no harm.
  QTest::newRow("business_name first") << QByteArray(R"({"id":"m","business_name":"Shop","business":7,"created_at":"x"})") << true << "" << -1;
  QTest::newRow("shape as text") << QByteArray(R"({"id":"m","input_shape":"[3]","created_at":"x"})") << false << "" << -1;
}

void TestModels::modelFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, Model::fromJson(object));
    return;
  }
  const Model model = Model::fromJson(object);
  // QTEST compares with the column of that name in the current row, so no QFETCH is needed for it.
  QTEST(model.url, "url");
  QFETCH(int, tasks);
  // The number in the row carries two facts: below zero the list must be unset, otherwise it must
  // exist and have that size.
  QCOMPARE(model.tasks.has_value(), tasks >= 0);
  if (tasks >= 0) QCOMPARE(model.tasks->size(), tasks);
  // These are the values a record gets for fields the answer leaves out.
  if (!object.contains("scope")) {
    QCOMPARE(model.scope, QStringLiteral("user"));
    QCOMPARE(model.inputType, QStringLiteral("image"));
    QCOMPARE(model.framework, QStringLiteral("tensorflow"));
    QCOMPARE(model.trainingType, QStringLiteral("custom"));
  }
}

void TestModels::catalogueRecords() {
  const QJsonObject identifierJson{{"id", "i1"}, {"model_identifier", "resnet"}, {"display_name", "ResNet"},
                                   {"architecture", "CNN"}, {"framework", "torch"}, {"category", "vision"},
                                   {"is_active", true}, {"created_at", "2026-01-02T03:04:05Z"},
                                   {"updated_at", "2026-01-02T03:04:05Z"}};
  const ModelIdentifier identifier = ModelIdentifier::fromJson(identifierJson);
  QVERIFY(!identifier.url);
  const QJsonObject written = identifier.toJson();
  // The input has nine keys and the output eleven: unset fields are written too, description among
  // them as null, instead of being dropped.
  QCOMPARE(written.size(), 11);
  QVERIFY(written.value("description").isNull());
  // Reading back what was written gives an equal record, so the nulls must be read as unset
  // values.
  QCOMPARE(ModelIdentifier::fromJson(written), identifier);
  QJsonObject badDate = identifierJson;
  // Here the text has to be a date, unlike the created_at of a model, which takes any text.
  badDate.insert("updated_at", "later");
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, ModelIdentifier::fromJson(badDate));

  const SckitModelAlgorithm withoutId =
      SckitModelAlgorithm::fromJson({{"name", "Random forest"}, {"code", "rf"}, {"model_type", "regression"}});
  // An algorithm without an id leaves the key out, where ModelIdentifier would write a null.
  QVERIFY(!withoutId.toJson().contains("id"));
  QCOMPARE(withoutId.toString(), QStringLiteral("Random forest [regression]"));
  // Name, code and a numeric id are present, so it is the missing model_type that makes the record
  // unreadable.
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, SckitModelAlgorithm::fromJson({{"id", 3}, {"name", "x"}, {"code", "x"}}));
}

// ---- the service ----------------------------------------------------------------

void TestModels::scopeGoesInTheQuery_data() {
  QTest::addColumn<QString>("scope");
  // An empty scope must leave the parameter out of the query altogether, not send it with an empty
  // value.
  QTest::newRow("models pages") << "";
  QTest::newRow("public") << "public";
  QTest::newRow("all") << "all";
}

void TestModels::scopeGoesInTheQuery() {
  QFETCH(QString, scope);
  // The answer lists b before a, so finding b first below shows that the gateway's order is kept
  // and nothing is sorted by id.
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{modelJson("b"), modelJson("a")}));
  const QList<Model> models = awaitTask(ModelsService::fetchModels(scope));
  QCOMPARE(models.size(), 2);
  QCOMPARE(models.first().id, QStringLiteral("b"));
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.hasQuery("scope"), !scope.isEmpty());
  if (!scope.isEmpty()) QCOMPARE(sent.queryValue("scope"), scope);
  // A GET has no body to describe, so no content type is announced, while the language header is
  // still sent.
  QVERIFY(!sent.hasHeader("Content-Type"));
  QVERIFY(sent.hasHeader("Accept-Language"));

  // One unreadable model fails the whole list; another status fails with the call's text.
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{modelJson("a"), QJsonObject{{"id", 5}}}));
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, awaitTask(ModelsService::fetchModels(scope)));
  m_gateway->on("GET", kModels, FakeResponse::json(500, QJsonObject{}));
  // Written as try and catch because the words of the failure are compared, not just its type.
  // QFAIL covers the case that nothing is thrown.
  try {
    awaitTask(ModelsService::fetchModels(scope));
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), translated("failed_to_fetch_models"));
  }
}

// The models pages keep small rows; a row gives back the model the full
// reading gives, tasks included (what a retraining reads).
void TestModels::pageRowsHoldTheWholeModel() {
  // The task needs inputs to be of use here: retrainableTasks() is compared with this whole array
  // further down.
  const QJsonArray tasks{task("churn", {input("train", "file"), input("notes", "string")})};
  QJsonObject first = modelJson("a", "text");
  first.insert("tasks", tasks);
  QJsonObject second = modelJson("b", "tabular", "public");
  second.insert("tasks", tasks);
  // Leaves out most fields, gives the address as model_url and sets the description to null, so
  // the rows have to apply the same defaults as the full reading.
  const QJsonObject defaults{{"id", "c"}, {"model_url", "http://files.example/c.bin"}, {"tasks", QJsonArray{}},
                             {"description", QJsonValue::Null}, {"created_at", "2026-03-05T10:00:00Z"}};
  // Texts holding a zero character keep every field after them whole.
  QJsonObject zeros = modelJson(QStringLiteral("z\u0000z"), "text");
  // A reading that stopped at the zero character would give "Zero" here, or shift the fields
  // stored after it. The scope, project and input type of this record are there to show such a
  // shift.
  zeros.insert("name", QStringLiteral("Zero\u0000name"));
  zeros.insert("description", QStringLiteral("Cut\u0000here\u0000"));
  zeros.insert("project_name", "Sales");
  zeros.insert("tasks", tasks);
  // The positions matter for the checks below: 0 to 4 are these five records, 5 to 4104 the
  // generated ones, and 4105 to 4107 the three appended as raw text.
  QJsonArray answer{first, second, modelJson("é ü 名", "image"), defaults, zeros};
  // A long list is read in runs: the order holds across them.
  for (int i = 0; i < 4100; ++i) answer.append(modelJson(QString::number(i)));
  // Tasks as a gateway may write them: spaced, under a key given twice (the
  // last counts), under a key written with an escape.
  QByteArray body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
  // Takes off the closing bracket so that three items can be added as text. A QJsonObject could
  // hold neither a key given twice nor the spacing and the escape in a key.
  body.chop(1);
  body += R"(,{"id":"s","tasks" : [ {"key":"k"} ] ,"created_at":"x"},)"
          R"({"id":"t","tasks":5,"tasks":[{"key":"k2"}],"created_at":"x"},)"
          R"({"id":"u","ta\u0073ks":[{"key":"k3"}],"created_at":"x"}])";
  m_gateway->on("GET", kModels, FakeResponse::text(200, body, "application/json"));
  // Both readings get the same registered body, so a difference between a row and its model can
  // come from the reading alone.
  const QList<Model> models = awaitTask(ModelsService::fetchModels(""));
  const QList<ModelEntry> rows = awaitTask(ModelsService::fetchModelEntries(""));
  QCOMPARE(rows.size(), models.size());
  for (qsizetype i = 0; i < rows.size(); ++i) {
    QCOMPARE(rows.at(i).model(), models.at(i));
    QCOMPARE(rows.at(i).id(), models.at(i).id);
  }
  QCOMPARE(rows.at(1).model().retrainableTasks(), tasks);
  QCOMPARE(rows.at(2).id(), QStringLiteral("é ü 名"));
  // Position 5 is the first generated record, which has no tasks key. The row must keep that apart
  // from the empty list of position 3.
  QVERIFY(!rows.at(5).model().tasks.has_value());
  QCOMPARE(rows.at(3).url(), QStringLiteral("http://files.example/c.bin"));
  QCOMPARE(rows.at(3).scope(), QStringLiteral("user"));
  QCOMPARE(rows.at(4).name(), QStringLiteral("Zero\u0000name"));
  QCOMPARE(rows.at(4).description(), QStringLiteral("Cut\u0000here\u0000"));
  QCOMPARE(rows.at(4).projectName(), QStringLiteral("Sales"));
  QCOMPARE(rows.at(4).inputType(), QStringLiteral("text"));
  // There are 4108 rows, so this is position 4104, the last generated record with i = 4099. It
  // shows that no entry was lost or moved between the runs.
  QCOMPARE(rows.at(rows.size() - 4).id(), QStringLiteral("4099"));
  // The second row from the end gave tasks twice, first as 5 and then as a list. Finding k2 means
  // the last value counted and the wrong type of the first did no harm.
  QCOMPARE(rows.at(rows.size() - 2).model().taskWithKey("k2").has_value(), true);
  QCOMPARE(rows.last().model().taskWithKey("k3").has_value(), true);
}

void TestModels::pageRowsFailAsTheList_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  // "type": JSON of another shape; "not json": an answer that is not JSON;
  // "refused": a status the call does not take. Each names the call.
  QTest::addColumn<QString>("reading");
  // Builds 4100 items with the unreadable one at 3000, far from the start, so the failure has to
  // be noticed in a later run and still fail the whole list.
  QByteArray late = "[";
  for (int i = 0; i < 4100; ++i) {
    late += QJsonDocument(i == 3000 ? QJsonObject{{"id", 5}} : modelJson(QString::number(i))).toJson(QJsonDocument::Compact) + ',';
  }
  // Each item was written with a comma after it; the last comma becomes the closing bracket.
  late.back() = ']';
  QTest::newRow("one unreadable model") << 200 << QByteArray(R"([{"id":"a","created_at":"x"},{"id":5,"created_at":"x"}])") << "type";
  QTest::newRow("one unreadable model in a later run") << 200 << late << "type";
  QTest::newRow("tasks that are no list") << 200 << QByteArray(R"([{"id":"a","tasks":"t","created_at":"x"}])") << "type";
  // The stray comma makes the whole body invalid JSON, so this is no matter of a wrong type,
  // although the fault sits inside tasks. A reader that sets the tasks aside unread would miss it.
  QTest::newRow("broken tasks") << 200 << QByteArray(R"([{"id":"a","tasks":[1,],"created_at":"x"}])") << "not json";
  QTest::newRow("an item that is no object") << 200 << QByteArray(R"([{"id":"a","created_at":"x"},7])") << "type";
  // A page object with results is refused too: the call expects the bare list and does not unwrap
  // one.
  QTest::newRow("an object") << 200 << QByteArray(R"({"results":[]})") << "type";
  QTest::newRow("a portal's page") << 200 << QByteArray("<html><body>Sign in</body></html>") << "not json";
  QTest::newRow("cut short") << 200 << QByteArray(R"([{"id":"a","created_at":"x"},{"id":"b")") << "not json";
  QTest::newRow("refused") << 500 << QByteArray("{}") << "refused";
}

void TestModels::pageRowsFailAsTheList() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, reading);
  m_gateway->on("GET", kModels, FakeResponse::text(status, body, "application/json"));
  try {
    awaitTask(ModelsService::fetchModelEntries(""));
    QFAIL("no failure");
  } catch (const Utils::ReadFailure& error) {
    // What failed, then what was wrong with the answer.
    QCOMPARE(error.message(), translated("failed_to_fetch_models"));
    // The message names the call in both cases; the cause tells an answer that is not JSON from
    // JSON of another shape.
    QCOMPARE(error.cause(), reading == QLatin1String("not json") ? Utils::answerNotJson() : Utils::answerWrongShape());
    // A refused status has to arrive in the other clause, as an AppException that is no
    // ReadFailure.
    QVERIFY(reading != QLatin1String("refused"));
  } catch (const AppException& error) {
    QCOMPARE(reading, QStringLiteral("refused"));
    QCOMPARE(error.message(), translated("failed_to_fetch_models"));
  }
}

void TestModels::deleteAnswers() {
  m_gateway->on("DELETE", kModels + ":id/", FakeResponse::empty(204));
  // The id holds slashes and dots on purpose. They have to be escaped so that the id stays one
  // segment of the path; unescaped, the dots could be resolved and another address be called.
  Utils::ResultMap result = awaitTask(ModelsService::deleteModel("m/../1"));
  QVERIFY(result.success);
  QCOMPARE(result.successMessage, translated("model_deleted_successfully"));
  // Compares the raw path, since a decoded one would show plain slashes and hide whether they were
  // escaped.
  QCOMPARE(m_gateway->last().rawPath, QStringLiteral("/api/model-hub/models/m%2F..%2F1/"));

  // A refused deletion comes back as a result with the gateway's detail and is not thrown, unlike
  // the failures of the list calls.
  m_gateway->on("DELETE", kModels + ":id/", FakeResponse::json(404, QJsonObject{{"detail", "No such model."}}));
  result = awaitTask(ModelsService::deleteModel("m1"));
  QVERIFY(!result.success);
  QCOMPARE(result.error, QStringLiteral("No such model."));
}

void TestModels::cnnTrainingRequest() {
  m_gateway->on("POST", kTrainCnn, FakeResponse::json(201, QJsonObject{{"status", "queued"}}));
  const Utils::ResultMap answer = awaitTask(ModelsService::trainModel("huggingface", "[3,128,128]", "Cats", "p1"));
  QVERIFY(answer.success);
  QCOMPARE(answer.extraFields.value("status").toString(), QStringLiteral("queued"));
  const RecordedRequest sent = m_gateway->last();
  // The whole body is compared byte for byte, so the order of the keys counts as well. The input
  // shape travels as a text in quotes, not as an array of numbers.
  QCOMPARE(sent.body, QByteArray(R"({"project":"p1","name":"Cats","input_shape":"[3,128,128]","framework":"huggingface"})"));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));

  // Without tokens the call has to fail before anything is sent. The recorded requests are cleared
  // first so that the empty list at the end proves it.
  awaitTask(LocalStorage::clearTokens());
  m_gateway->clearRequests();
  try {
    awaitTask(ModelsService::trainModel("huggingface", "[3]", "Cats", "p1"));
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), QStringLiteral("Session expired. Please log in again."));
  }
  QVERIFY(m_gateway->requests().isEmpty());
}

void TestModels::trainingAnswers_data() {
  QTest::addColumn<QString>("call");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("failure");  // "bad request" (refused field by field) or the message

  // Two messages for one field and one for another: the result must keep both the fields and the
  // order of their messages.
  const QByteArray fields = R"({"name":["Taken.","Too short."],"project":["Unknown."]})";
  QTest::newRow("image, field errors") << "cnn" << 400 << fields << "bad request";
  // The 400 body is a list, so there are no field names to read, and the general text is used. The
  // supervised training quotes the list's words instead, as its row below shows.
  QTest::newRow("image, 400 list") << "cnn" << 400 << QByteArray(R"(["no"])") << translated("training_failed");
  QTest::newRow("image, 500") << "cnn" << 500 << QByteArray("{}") << translated("training_failed");
  QTest::newRow("image, not JSON") << "cnn" << 200 << QByteArray("<html>") << Utils::answerNotJson();
  // For this call the field errors are taken from a 403 too, not just from a 400.
  QTest::newRow("supervised, 403 object") << "sckit" << 403 << fields << "bad request";
  // A refusal quotes the answer's plain words; a page of markup, or nothing
  // to quote, reads as the status.
  QTest::newRow("supervised, 400 list") << "sckit" << 400 << QByteArray(R"(["no"])")
                                        << translated("upload_failed") + ": no";
  QTest::newRow("supervised, 502") << "sckit" << 502 << QByteArray(R"({"e":"Down"})")
                                   << translated("upload_failed") + ": Down";
  QTest::newRow("supervised, 502 page") << "sckit" << 502
                                        << QByteArray(R"(<html><h1>Down</h1><img src="http://127.0.0.1:9/x.png"></html>)")
                                        << "502 " + translated("http_status_502");
  QTest::newRow("retraining, 500") << "retrain" << 500 << QByteArray("{}")
                                   << translated("retraining_failed") + ": 500 " + translated("http_status_500");
  // The status is a success, but the body is a list where an object is expected, so the call still
  // reports a failure.
  QTest::newRow("retraining, 2xx list") << "retrain" << 200 << QByteArray("[]") << Utils::answerWrongShape();
}

void TestModels::trainingAnswers() {
  QFETCH(QString, call);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, failure);
  const FakeResponse answer = FakeResponse::text(status, body, "application/json");
  // All three routes get the same answer, and the call column decides which one is used. The rows
  // thus differ just in the call made and the text expected.
  m_gateway->on("POST", kTrainCnn, answer);
  m_gateway->on("POST", kTrainSckit, answer);
  m_gateway->on("POST", kRetrain, answer);
  const QString data = writeFile(m_files, "data.csv", "a,b\n1,2\n");
  Utils::ResultMap result;
  if (call == "cnn") result = awaitTask(ModelsService::trainModel("tensorflow", "[3]", "n", "p"));
  if (call == "sckit") result = awaitTask(ModelsService::trainSckitModel(3, PickedFile::fromPath(data), "n", "p", "b"));
  if (call == "retrain") result = awaitTask(ModelsService::retrainModel({}, {}, "m1", "n", "p", std::nullopt, "k"));
  QVERIFY(!result.success);
  QCOMPARE(result.status, status);
  // A refusal by field and a refusal by message exclude each other: either error is empty and the
  // fields are filled, or the other way round.
  if (failure == QLatin1String("bad request")) {
    QVERIFY(result.error.isEmpty());
    QCOMPARE(result.fieldMessages("name"), (QStringList{"Taken.", "Too short."}));
    QCOMPARE(result.fieldMessages("project"), QStringList{"Unknown."});
  } else {
    QCOMPARE(result.error, failure);
    QVERIFY(result.errors.isEmpty());
  }
}

void TestModels::supervisedTrainingIsMultipart() {
  m_gateway->on("POST", kTrainSckit, FakeResponse::json(201, QJsonObject{}));
  // The file sits in a subfolder so that the checks below can tell its base name from its path.
  const QString data = writeFile(m_files, "private/sales.csv", "a,b\n1,2\n");
  awaitTask(ModelsService::trainSckitModel(12, PickedFile::fromPath(data), "Sales", "p1", "b"));
  const RecordedRequest sent = m_gateway->last();
  QStringList names;
  for (const RecordedPart& part : sent.parts) names.append(part.name);
  // The file comes after the text parts, and the algorithm number 12 is sent as the text "12".
  QCOMPARE(names, (QStringList{"project", "algorithm", "target_column", "name", "file"}));  // in the order sent
  QCOMPARE(sent.part("algorithm")->content, QByteArray("12"));
  QCOMPARE(sent.part("file")->fileName, QStringLiteral("sales.csv"));
  QCOMPARE(sent.part("file")->contentType, QStringLiteral("application/octet-stream"));
  // The local folder must not show up anywhere in the body, neither in the file name nor in
  // another part.
  QVERIFY(!sent.body.contains(m_files.path().toUtf8()));

  // A file named with a Windows-style path still announces its base name only.
  PickedFile windows = PickedFile::fromPath(data);
  windows.name = QStringLiteral("C:\\Users\\ann\\sales.csv");
  awaitTask(ModelsService::trainSckitModel(12, windows, "Sales", "p1", "b"));
  QCOMPARE(m_gateway->last().part("file")->fileName, QStringLiteral("sales.csv"));
}

void TestModels::retrainingSendsEveryFileAsTrainingFile() {
  m_gateway->on("POST", kRetrain, FakeResponse::json(200, QJsonObject{}));
  const QString first = writeFile(m_files, "one.csv", "1");
  const QString second = writeFile(m_files, "two.csv", "2");
  // The inputs are an ordered list, and one of them has no file. That one is skipped, so two file
  // parts are sent for three entries.
  const ModelsService::FileInputs files{{"train", PickedFile::fromPath(first)},
                                        {"images", std::nullopt},
                                        {"labels", PickedFile::fromPath(second)}};
  // The project is empty but still sent as a part, while the missing application key gives no part
  // at all. The blanks around 5 stay, as the service does not trim the inputs' texts.
  awaitTask(ModelsService::retrainModel({{"epochs", " 5 "}}, files, "m1", "New", "", std::nullopt, "classify"));
  RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.path, QStringLiteral("/api/model-hub/retrain/m1/"));
  QStringList names;
  for (const RecordedPart& part : sent.parts) names.append(part.name);
  // In the order sent: the fixed texts, the inputs' texts, then the files,
  // without the input names of the files.
  QCOMPARE(names, (QStringList{"task_key", "name", "project", "epochs", "training_file", "training_file"}));
  QCOMPARE(sent.part("epochs")->content, QByteArray(" 5 "));
  QCOMPARE(sent.part("task_key")->content, QByteArray("classify"));
  // Both files share the part name training_file, so they are reached by position: 4 and 5 follow
  // the four text parts.
  QCOMPARE(sent.parts.at(4).fileName + "," + sent.parts.at(5).fileName, QStringLiteral("one.csv,two.csv"));

  // With an application key given, one more part appears; with no inputs and no files, just the
  // fixed texts remain.
  awaitTask(ModelsService::retrainModel({}, {}, "m1", "New", "p1", QStringLiteral("app-key"), "classify"));
  sent = m_gateway->last();
  QCOMPARE(sent.part("task_application_key")->content, QByteArray("app-key"));
  QCOMPARE(sent.part("project")->content, QByteArray("p1"));
}

void TestModels::aVanishedFileStopsTheUpload() {
  const QString path = writeFile(m_files, "gone.csv", "1");
  // Picked while the file exists and removed afterwards, as when a file is deleted between
  // choosing it and sending the form.
  const PickedFile picked = PickedFile::fromPath(path);
  QFile::remove(path);
  m_gateway->on("POST", kRetrain, FakeResponse::json(200, QJsonObject{}));
  m_gateway->on("POST", kTrainSckit, FakeResponse::json(200, QJsonObject{}));
  const QString message = translated("file_no_longer_there_named").arg("gone.csv");
  try {
    awaitTask(ModelsService::retrainModel({}, {{"train", picked}}, "m1", "n", "", std::nullopt, "k"));
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
  // The supervised training builds its own upload, so it is tried separately and has to give the
  // same message.
  try {
    awaitTask(ModelsService::trainSckitModel(1, picked, "n", "p", ""));
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
  // Both routes would have answered with success, so a sum of 0 shows that the missing file is
  // noticed before a request is made.
  QCOMPARE(m_gateway->count("POST", "/api/model-hub/retrain/m1/") + m_gateway->count("POST", kTrainSckit), 0);
}

// ---- the controller ----------------------------------------------------------------

void TestModels::pageLoadsShareOneRefresh() {
  // The access token has run out: the page's five loads renew it once.
  const QString refreshPath = QStringLiteral("/api/auth/token/refresh/");
  // The refresh gives back a full pair, and its new access token is valid for an hour, so the
  // loads that waited can go on with it.
  m_gateway->on("POST", refreshPath, FakeResponse::json(200, QJsonObject{{"access", FakeGateway::jwt(3600)},
                                                                          {"refresh", FakeGateway::jwt(86400)}}));
  // Replaces the tokens of init(): -60 makes an access token that ran out a minute ago, while the
  // refresh token still holds.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-60), FakeGateway::jwt(86400)));
  // Put directly and not through controller(), which would wait until the starting loads had
  // ended. The page has to open while those loads still need the refresh.
  ModelsController* models = ControllerRegistry::instance()->put<ModelsController>();
  models->openPage("public", "");
  for (const QString& path : {kModels, QStringLiteral("/api/projects/"), QStringLiteral("/api/model-hub/tasks/"),
                              QStringLiteral("/api/model-hub/model-identifiers/"),
                              QStringLiteral("/api/model-hub/supervised-model-algorithms/")}) {
    // Each of the five lists is requested once, so no load is sent again after the refresh.
    QTRY_COMPARE(m_gateway->count("GET", path), 1);
  }
  // Checked after the five loads have arrived; a load that renewed the token on its own would have
  // raised this count.
  QCOMPARE(m_gateway->count("POST", refreshPath), 1);
  QCOMPARE(m_gateway->requestsTo("GET", kModels).first().queryValue("scope"), QStringLiteral("public"));
  QTRY_VERIFY(!models->loading());
  // The identifiers are a load of their own beside the list, which may end
  // after it.
  QTRY_COMPARE(models->modelIdentifiers().size(), 1);  // the built-in custom model alone
  QTRY_VERIFY(models->selectedModelIdentifier().has_value());
  QCOMPARE(models->selectedModelIdentifier()->modelIdentifier, QStringLiteral("custom_model"));
}

void TestModels::pageRowsByInputType() {
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{modelJson("a", "image"), modelJson("b", "tabular"),
                                                                   modelJson("c", "image", "public")}));
  ModelsController* models = controller();
  QVERIFY(models);
  models->setDataType("text");
  awaitTask(models->fetchModelsAsync(""));
  // No text model: the table is empty, yet "no models" is only for an empty answer.
  QCOMPARE(models->rows()->count(), 0);
  // modelCount() counts the loaded models and rows() the ones the input type lets through, so an
  // empty table can be told from an empty answer.
  QCOMPARE(models->modelCount(), 3);
  models->setDataType("image");
  QCOMPARE(models->rows()->count(), 2);
  // Of the image models a and c, row 1 is c with the scope "public", which may not be deleted. Row
  // 0 has the default scope "user" and may be.
  QCOMPARE(models->rows()->get(1).value("deletable").toBool(), false);
  QCOMPARE(models->rows()->get(0).value("deletable").toBool(), true);
  // An empty input type switches the filter off, so the three models are back without another
  // load.
  models->setDataType("");
  QCOMPARE(models->rows()->count(), 3);

  SnackBarSpy snacks;
  m_gateway->on("GET", kModels, FakeResponse::json(500, QJsonObject{}));
  awaitTask(models->fetchModelsAsync(""));
  QCOMPARE(models->modelCount(), 3);  // a failed load keeps the list
  // The phrase once, joined to the failure by one blank (no colon): the
  // failure's own text is that phrase, so the status stands for it.
  QCOMPARE(snacks.messages, QStringList{translated("failed_to_fetch_models") + " Exception: " + Utils::statusWords(500)});
}

// The record pages' tables ask, delete and refuse; here: every row of the id goes.
void TestModels::deleteFromThePage() {
  // The id a comes twice, so removing just the first match would leave two rows instead of one.
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{modelJson("a"), modelJson("b"), modelJson("a")}));
  ModelsController* models = controller();
  QVERIFY(models);
  awaitTask(models->fetchModelsAsync(""));
  m_gateway->on("DELETE", kModels + ":id/", FakeResponse::empty(204));
  // Answers yes when the deletion asks for confirmation; without an answer the awaited task could
  // not go on to the request.
  ConfirmAnswerer yes(true);
  // Clears the load made above, so that the count of 0 at the end speaks for the deletion alone.
  m_gateway->clearRequests();
  QVERIFY(awaitTask(models->deleteRecordAsync("a")));
  QCOMPARE(models->modelCount(), 1);  // both rows with that id, without a reload
  QCOMPARE(m_gateway->count("GET", kModels), 0);
}

void TestModels::downloadIsSavedUnderASafeName() {
  QTemporaryDir documents;
  // Sends downloads into the temporary folder. The setting is not tied to this test's environment,
  // so the last line sets it back.
  Utils::setDocumentsFolder(documents.path());
  m_gateway->on("GET", "/files/:name", FakeResponse::text(200, "weights"));
  ModelsController* models = controller();
  QVERIFY(models);
  const QString url = m_gateway->baseUrl() + "/files/cats.h5";
  SnackBarSpy snacks;
  awaitTask(models->downloadModelAsync(url));
  // The second download of the same file must not replace the first: it is saved as "cats (1).h5"
  // beside cats.h5.
  awaitTask(models->downloadModelAsync(url));
  QCOMPARE(QDir(documents.path()).entryList(QDir::Files), (QStringList{"cats (1).h5", "cats.h5"}));
  QVERIFY(snacks.messages.isEmpty());

  // An empty address and one with the file scheme are both refused with one message, and the
  // folder still holds two files afterwards.
  for (const QString& refused : {QString(), QStringLiteral("file:///etc/hostname")}) {
    SnackBarSpy failure;
    awaitTask(models->downloadModelAsync(refused));
    QCOMPARE(failure.messages.size(), 1);
    QVERIFY(failure.messages.first().startsWith(translated("download_failed") + ": "));
  }
  QCOMPARE(QDir(documents.path()).entryList(QDir::Files).size(), 2);
  Utils::setDocumentsFolder(QString());
}

void TestModels::cnnTrainingChecks() {
  // Registered before controller(); the project is needed below, where its name is turned into the
  // training's name.
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Cats"}}}));
  ModelsController* models = controller();
  QVERIFY(models);
  awaitTask(models->fetchProjectsAsync());
  models->prepareCnnTraining();
  QCOMPARE(models->inputShapeController()->text(), QStringLiteral("[3,128,128]"));
  SnackBarSpy snacks;

  // Without a project nothing else is checked.
  models->inputShapeController()->clear();
  awaitTask(models->startTrainingAsync());
  QCOMPARE(models->trainingFailureText(), translated("please_select_project"));
  QVERIFY(snacks.messages.isEmpty());

  // Choosing a project writes its name into the field, even over typed text: "typed" becomes "Cats
  // model".
  models->nameController()->setText("typed");
  models->setSelectedProject("p1");
  QCOMPARE(models->nameController()->text(), QStringLiteral("Cats model"));
  // Blanks do not count as a name, so the field is refused although it is not empty.
  models->nameController()->setText("  ");
  awaitTask(models->startTrainingAsync());
  QCOMPARE(snacks.messages, QStringList{translated("please_enter_a_name_for_the_training")});

  // A new spy starts with an empty list, so this refusal is compared without the earlier one. The
  // shape is still the one emptied above.
  SnackBarSpy shape;
  models->nameController()->setText("Cats");
  awaitTask(models->startTrainingAsync());
  QCOMPARE(shape.messages, QStringList{translated("please_enter_an_input_shape_for_the_training")});
  QCOMPARE(m_gateway->count("POST", kTrainCnn), 0);

  // A refusal listing two fields leaves the last one's entry.
  m_gateway->on("POST", kTrainCnn, FakeResponse::json(400, QJsonObject{{"name", QJsonArray{"Taken."}},
                                                                        {"project", QJsonArray{"Gone.", "Archived."}}}));
  // Puts the default shape back, without which the check above would stop the request again. The
  // chosen project stays, so the form gets as far as the gateway's refusal.
  models->prepareCnnTraining();
  awaitTask(models->startTrainingAsync());
  // The fields are gone through in order and each replaces the text before it, so name's "Taken."
  // is lost. The messages of one field are joined with a comma.
  QCOMPARE(models->trainingFailureText(), QStringLiteral("project: Gone., Archived."));
  QVERIFY(!models->trainingSubmitting());
}

void TestModels::cnnTrainingSuccessReloadsThePageScope() {
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Cats"}}}));
  m_gateway->on("POST", kTrainCnn, FakeResponse::json(201, QJsonObject{}));
  ModelsController* models = controller();
  QVERIFY(models);
  awaitTask(models->fetchProjectsAsync());
  // This load sets the scope that the page remembers. The reload after the training has to use it
  // and not fall back to an empty one.
  awaitTask(models->fetchModelsAsync("public"));
  models->setSelectedProject("p1");
  models->prepareCnnTraining();
  QSignalSpy finished(models, &ModelsController::cnnTrainingFinished);
  m_gateway->clearRequests();
  awaitTask(models->startTrainingAsync());
  QCOMPARE(finished.size(), 1);
  QCOMPARE(m_gateway->requestsTo("GET", kModels).size(), 1);
  QCOMPARE(m_gateway->requestsTo("GET", kModels).first().queryValue("scope"), QStringLiteral("public"));
  // After a success the name and the project are emptied, so the next training starts from a fresh
  // form. The supervised form keeps its values instead.
  QVERIFY(models->nameController()->text().isEmpty());
  QVERIFY(!models->selectedProject());
  // The form offers no framework here; the controller sends this value itself.
  QCOMPARE(m_gateway->requestsTo("POST", kTrainCnn).first().json().value("framework").toString(),
           QStringLiteral("huggingface"));
}

void TestModels::supervisedTrainingChecks() {
  // Two algorithms of different types, registered before controller() because they are loaded at
  // its start.
  m_gateway->on("GET", "/api/model-hub/supervised-model-algorithms/",
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 7}, {"name", "Forest"}, {"code", "rf"}, {"model_type", "classification"}},
                                                   QJsonObject{{"id", 9}, {"name", "Linear"}, {"code", "lr"}, {"model_type", "regression"}}}));
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Sales"}}}));
  m_gateway->on("POST", kTrainSckit, FakeResponse::json(201, QJsonObject{}));
  ModelsController* models = controller();
  QVERIFY(models);
  // One of the two remains because the type starts as classification, which just Forest has.
  QTRY_COMPARE(models->filteredAlgorithms().size(), 1);
  awaitTask(models->fetchProjectsAsync());

  // Everything missing is recorded at once.
  awaitTask(models->trainSckitModelAsync());
  // The three field errors are found in one attempt instead of stopping at the first. The missing
  // algorithm is reported apart from them, as the text of the form.
  QCOMPARE(models->sckitFieldErrors(), (QVariantMap{{"project", translated("select_a_project")},
                                                    {"name", translated("enter_a_name")},
                                                    {"file", translated("select_a_file")}}));
  QCOMPARE(models->sckitFailureText(), translated("select_an_algorithm"));

  models->setSelectedAlgorith("7");
  // Switching the type drops the chosen algorithm, since 7 is a classification and no longer among
  // the choices. Otherwise a hidden choice would be sent.
  models->setSelectedAlgorithmType("regression");
  QVERIFY(!models->selectedAlgorithm());
  // The numeric id 9 becomes the text "9" in the choices, and setSelectedAlgorith() takes it in
  // that form.
  QCOMPARE(models->algorithmChoices(), (QVariantList{QVariantMap{{"text", "Linear"}, {"value", "9"}}}));
  models->setSelectedAlgorith("9");

  ScriptedFilePicker picker;
  picker.pickNext(writeFile(m_files, "sales.xlsx", "x"));
  awaitTask(models->selectFileAsync());
  QCOMPARE(picker.requests().first().extensions, ModelsController::sckitFileExtensions());
  QCOMPARE(models->selectedFileName(), QStringLiteral("sales.xlsx"));
  models->setSelectedProject("p1");
  QSignalSpy finished(models, &ModelsController::sckitTrainingFinished);
  awaitTask(models->trainSckitModelAsync());
  QCOMPARE(finished.size(), 1);
  QCOMPARE(m_gateway->last().method, QStringLiteral("GET"));  // the reload after the training
  const RecordedRequest sent = m_gateway->requestsTo("POST", kTrainSckit).first();
  QCOMPARE(sent.part("algorithm")->content, QByteArray("9"));
  // No name was typed: choosing the project Sales filled it in, as it does in the other training
  // form.
  QCOMPARE(sent.part("name")->content, QByteArray("Sales model"));
  QCOMPARE(models->selectedFileName(), QStringLiteral("sales.xlsx"));  // the form keeps its values
}

void TestModels::retrainingForm() {
  QJsonObject model = modelJson("m1");
  QJsonObject notes = input("notes", "string");
  notes.insert("description", "Notes for the trainer");
  QJsonObject train = input("train", "file");
  // The first column has a description and the second just a type. The requirement lines below
  // show the description where there is one and the type otherwise.
  train.insert("details", QJsonArray{QJsonObject{{"column_name", "text"}, {"description", "The review"}},
                                     QJsonObject{{"column_name", "label"}, {"type", "int"}}});
  // Three tasks: one with an empty input list, one without the key, and one with inputs. The last
  // also holds an input of an unknown type, "video".
  model.insert("tasks", QJsonArray{task("empty", {}), QJsonObject{{"key", "none"}},
                                   task("full", {notes, train, input("dir", "folder"), input("images", "file"),
                                                 input("other", "video")})});
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{model}));
  ModelsController* models = controller();
  QVERIFY(models);
  awaitTask(models->fetchModelsAsync(""));
  // Finds the model by its id among the loaded ones, so the list has to be fetched first. It also
  // fills in the name.
  QVERIFY(models->prepareRetrain("m1"));
  QCOMPARE(models->nameController()->text(), QStringLiteral("Model m1"));
  // Only tasks that ask for inputs are offered.
  QCOMPARE(models->retrainTaskChoices().size(), 1);
  SnackBarSpy none;
  awaitTask(models->submitRetrainModel(models->models().first().model()));
  QCOMPARE(models->retrainFailureText(), translated("please_select_a_task"));

  // The index counts the offered choices, not the model's tasks: 0 is the task "full", which
  // stands third in the model.
  models->selectRetrainTaskAt(0);
  QStringList kinds;
  for (const RetrainInput& item : models->retrainInputs()->records()) kinds.append(item.kind);
  // Five inputs give four rows, so one type has no place in the form. The rows hold kinds of the
  // form's own, not the types written in the task.
  QCOMPARE(kinds, (QStringList{"text", "file", "file", "project"}));
  // A heading for the input that asks for columns, and a line per column;
  // nothing for the inputs that ask for none.
  QStringList requirements;
  RetrainRequirementListModel* lines = models->retrainRequirements();
  for (int row = 0; row < lines->rowCount(); ++row)
    requirements.append(lines->data(lines->index(row), lines->roleOf("lineText")).toString());
  QCOMPARE(requirements, (QStringList{translated("required_columns") + " train:", "text: The review", "label: int"}));

  // Blanks are no text; the images input needs no file. A text input is
  // named by its label.
  SnackBarSpy blank;
  // The text input is checked before the file, so the missing file is not mentioned until the
  // notes are filled in.
  models->retrainTextInput("notes")->setText("   ");
  awaitTask(models->submitRetrainModel(models->models().first().model()));
  QCOMPARE(blank.messages, QStringList{"Please fill Notes for the trainer"});
  SnackBarSpy file;
  models->retrainTextInput("notes")->setText(" keep ");
  awaitTask(models->submitRetrainModel(models->models().first().model()));
  // With the notes accepted, the file is the next thing missing. File messages use the input's
  // name, "train", and not a label.
  QCOMPARE(file.messages, QStringList{translated("please_upload_file_for") + " train"});
  QCOMPARE(m_gateway->count("POST", "/api/model-hub/retrain/m1/"), 0);

  // Choosing the task again forgets what was typed.
  models->selectRetrainTaskAt(0);
  QVERIFY(models->retrainTextInput("notes")->text().isEmpty());
}

void TestModels::retrainingSuccessAndRefusal() {
  QJsonObject model = modelJson("m1");
  model.insert("tasks", QJsonArray{task("full", {input("notes", "string"), input("train", "file")})});
  m_gateway->on("GET", kModels, FakeResponse::json(200, QJsonArray{model}));
  ModelsController* models = controller();
  QVERIFY(models);
  // Loaded with a scope so that the reload at the end of the test can be seen to use the same one.
  awaitTask(models->fetchModelsAsync("public"));
  models->prepareRetrain("m1");
  models->selectRetrainTaskAt(0);
  models->retrainTextInput("notes")->setText(" keep ");
  ScriptedFilePicker picker;
  picker.pickNext(writeFile(m_files, "folder/train.csv", "1"));
  awaitTask(models->updateRetrainFileInputAsync("train"));
  // Row 1 is the train input, after the notes. It shows the base name without the folder the file
  // was picked from.
  QCOMPARE(models->retrainInputs()->get(1).value("fileText").toString(), QStringLiteral("train.csv"));

  m_gateway->on("POST", kRetrain, FakeResponse::json(400, QJsonObject{{"name", QJsonArray{"Taken."}},
                                                                       {"train", QJsonArray{"Empty.", "Bad."}}}));
  awaitTask(models->submitRetrainModel(models->models().first().model()));
  // The last field's messages win again, but here without the field name in front, unlike the
  // image training's "project: Gone., Archived.".
  QCOMPARE(models->retrainFailureText(), QStringLiteral("Empty., Bad."));

  // The form is not filled in again: the values of the refused attempt are still there and are
  // what the second one sends.
  m_gateway->on("POST", kRetrain, FakeResponse::json(200, QJsonObject{}));
  QSignalSpy finished(models, &ModelsController::retrainFinished);
  m_gateway->clearRequests();
  awaitTask(models->submitRetrainModel(models->models().first().model()));
  QCOMPARE(finished.size(), 1);
  const RecordedRequest sent = m_gateway->requestsTo("POST", "/api/model-hub/retrain/m1/").first();
  QCOMPARE(sent.part("task_key")->content, QByteArray("full"));
  // The blanks around the text reach the gateway. Trimming is used to decide whether something was
  // typed, not to change it.
  QCOMPARE(sent.part("notes")->content, QByteArray(" keep "));
  QCOMPARE(sent.part("training_file")->fileName, QStringLiteral("train.csv"));
  QCOMPARE(m_gateway->requestsTo("GET", kModels).first().queryValue("scope"), QStringLiteral("public"));
}

void TestModels::taskApplicationModelChoice() {
  ModelsController* models = controller();
  QVERIFY(models);
  QJsonObject matching = modelJson("m1");
  // The wanted task stands second, so picking the first one would give "other" and fail the check.
  matching.insert("tasks", QJsonArray{task("other", {input("a", "string")}), task("detect", {input("train", "file")})});
  QJsonObject without = modelJson("m2");
  without.insert("tasks", QJsonArray{task("other", {input("a", "string")})});

  // Choosing a model together with a task key selects that task and fills the inputs in one step,
  // without selectRetrainTaskAt().
  models->setSelectedModel(Model::fromJson(matching), "detect");
  QCOMPARE(models->selectedRetrainTask()->value("key").toString(), QStringLiteral("detect"));
  QCOMPARE(models->retrainInputs()->count(), 1);

  // A model without the application's task clears the task: the form asks for one.
  models->setSelectedModel(Model::fromJson(without), "detect");
  // The model itself is still taken over although its task is missing; the earlier task and its
  // inputs must not stay behind with it.
  QCOMPARE(models->selectedModel()->id, QStringLiteral("m2"));
  QVERIFY(!models->hasRetrainTask());
  QCOMPARE(models->retrainInputs()->count(), 0);
  // The route and the application key are given, yet without a task the submission stops at the
  // same refusal as the plain retraining form.
  awaitTask(models->submitRetrainModel(*models->selectedModel(), "/task/applications/predictions?s=1", QStringLiteral("k")));
  QCOMPARE(models->retrainFailureText(), translated("please_select_a_task"));
}

// Like the other test program, this one gets its main() here and its moc output right after, as
// TestModels is defined in this source file.
QTEST_MAIN(TestModels)
#include "tst_models.moc"
