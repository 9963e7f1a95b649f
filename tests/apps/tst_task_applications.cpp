// Task applications: the records, the service against the fake gateway (the
// catalogue, a prediction and the knowledge-base upload as multipart), the
// catalogue's controller (search, counts, card actions, prediction) and the
// knowledge-base upload's controller.

#include "app_constant.h"
#include "controller/apps/task_applications/task_application_controller.h"
#include "controller/apps/task_applications/upload_kb_files_controller.h"
#include "controller/controller_registry.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/task_application_service.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The list and the allowed data end in a slash while a single application's path does not. That
// keeps "allowed-content-data/" apart from the ":id" route registered in init().
const QString kCatalogue = QStringLiteral("/api/model-hub/task-applications/");
const QString kAllowed = QStringLiteral("/api/model-hub/task-applications/allowed-content-data/");
const QString kPredict = QStringLiteral("/api/model-hub/task-applications/predict/");
const QString kUpload = QStringLiteral("/api/kb/upload/");

// Looks the text up at the moment of the call, so it gives the words of the language loaded at
// that time.
QString phrase(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

// The training type decides what a model is good for: a "pretrained" one can be trained, a
// "retrained" one can make predictions.
QJsonObject model(const QString& id, const QString& trainingType) {
  return {{"id", id}, {"name", "Model " + id}, {"training_type", trainingType}, {"created_at", "2026-01-01T00:00:00Z"}};
}

// Makes an application with the keys the reader asks for. The description and the label are null,
// as is the link unless one is given, so tests start from the case where the optional texts are
// absent.
QJsonObject application(int id, const QString& name, const QString& taskName, const QString& key,
                        const QJsonArray& models, const QJsonValue& dataLink = QJsonValue::Null) {
  return {{"id", id},          {"task_name", taskName}, {"task_key", "task_" + key}, {"name", name},
          {"description", QJsonValue::Null}, {"key", key}, {"label", QJsonValue::Null}, {"data_link", dataLink},
          {"hf_models", models}, {"created_at", "2026-01-01T00:00:00Z"}, {"updated_at", "2026-01-02T00:00:00Z"}};
}

// Each of the four covers a case of its own: 1 has both kinds of model and a web link, 2 has just
// a model to train and an ftp link, 3 is a knowledge-base application without models, 4 works on
// documents and has one model to predict with. The ids are the row numbers plus one, which the
// tests use to go from a row to an application.
QJsonArray catalogue() {
  return {application(1, "Swahili translator", "Translation", "translator",
                      {model("m1", "pretrained"), model("m2", "retrained"), model("m3", "retrained")},
                      "https://norvia.ai/data/translation"),
          application(2, "Question matcher", "Sentence SIMILARITY", "duplicates", {model("m4", "pretrained")},
                      "ftp://norvia.ai/data"),
          application(3, "Handbook assistant", "Document search", "kb_handbook", {}),
          application(4, "Contract reader", "Document QA", "contract", {model("m5", "retrained")})};
}

// Names "contract" (application 4) as a document application and "kb_handbook" (application 3) as
// a knowledge-base one. Nothing in the catalogue itself says so, which is why the controller
// depends on this second answer.
QJsonObject allowed() {
  return {{"categories", QJsonArray{"Blog"}}, {"size_categories", QJsonArray{"Short"}},
          {"document_task_apps", QJsonArray{"contract"}}, {"kb_task_apps", QJsonArray{"kb_handbook"}}};
}

// The names of the visible rows in their order, so a search can be checked with one comparison.
QStringList names(const RecordListModel<TaskApplicationEntry>* rows) {
  QStringList out;
  for (const TaskApplicationEntry& app : rows->records()) out.append(app.name());
  return out;
}

// Returns the path even if the file could not be written; the test then fails where the file is
// used. The folder must stay alive as long as the path is needed, because QTemporaryDir removes
// its content when it is destroyed.
QString writeTaskFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(content);
  return path;
}

}  // namespace

/// Records what would have been opened in the browser.
class TaskAppUrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Qt finds the handler by the name given as a text, so open() has to be a slot with exactly that
  // name. "ftp" is taken over too: an ftp address opened by mistake is then recorded and fails the
  // test instead of going to the system.
  TaskAppUrlRecorder() {
    for (const char* scheme : {"http", "https", "ftp"}) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  // The handlers are global to the process and point to this object, so they have to be taken back
  // before it is gone.
  ~TaskAppUrlRecorder() override {
    for (const char* scheme : {"http", "https", "ftp"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// The tests go from the records through the service to the two controllers. Each runs between its
// own init() and cleanup(), which rebuild the environment and the gateway and empty the
// process-wide registry and navigation, so a test can leave a controller or a page behind without
// harm to the next.
class TestTaskApplications : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void applicationFromJson_data();
  void applicationFromJson();
  void allowedCategoryFromJson_data();
  void allowedCategoryFromJson();

  void catalogueReads();
  void catalogueElementsThatAreNoObjects_data();
  void catalogueElementsThatAreNoObjects();
  void oneApplicationHasNoTrailingSlash();
  void predictSendsItsFieldsInOrder();
  void predictAnswers_data();
  void predictAnswers();
  void uploadSendsProjectAndDocuments();
  void uploadAnswers_data();
  void uploadAnswers();
  void vanishedFileStopsTheUpload();

  void searchAppliesTheLastTextAfterTheQuiet();
  void countSaysWhatTheCatalogueHolds_data();
  void countSaysWhatTheCatalogueHolds();
  void countsAndActionsFollowTheAllowedData();
  void cardActions();
  void trainingDataOpensOnlyWebAddresses();
  void oneApplicationChoosesItsDataType();
  void languagesFromTheAsset();

  void predictionWithoutApplicationSendsNothing();
  void textPredictionSendsNoDocument();
  void predictionWithoutOutputStillReloads();
  void refusedPredictionShowsEveryMessage();
  void sizeIsAWholeNumberOfWords();
  void formRowsFollowKeyAndDataType_data();
  void formRowsFollowKeyAndDataType();
  void anotherApplicationStartsAfresh();
  void doubleTapSendsOnePrediction();

  void uploadChecksBeforeSending();
  void uploadOpensThePredictionPage();
  void failedUploadKeepsTheForm();

 private:
  // Both helpers return a controller that belongs to the registry, so a test must not delete it or
  // use it after the registry has been cleared.
  TaskApplicationController* openPage();
  TaskApplicationController* predictionPageFor(int applicationId);

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

// Prepares storage, gateway, tokens and login before a controller exists, since a controller
// starts to load as soon as it is made. The routes describe a gateway where everything succeeds;
// tests register a route again to replace its answer.
void TestTaskApplications::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  AuthState::setLoggedIn(true);
  m_gateway->on("GET", kCatalogue, FakeResponse::json(200, catalogue()));
  m_gateway->on("GET", kAllowed, FakeResponse::json(200, allowed()));
  // Answers from the same catalogue as the list, so that the list and a single read agree. The
  // numeric id is turned into a text because a path parameter is one. An id that is not there gets
  // a 404, which oneApplicationHasNoTrailingSlash uses with 99.
  m_gateway->on("GET", "/api/model-hub/task-applications/:id", [](const RecordedRequest& request) {
    for (const QJsonValue& app : catalogue()) {
      if (QString::number(app.toObject().value("id").toInt()) == request.pathParam("id")) {
        return FakeResponse::json(200, app);
      }
    }
    return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
  });
  // The one project the knowledge-base form offers; the upload tests wait for it before they
  // choose "p1".
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Staff"}}}));
}

void TestTaskApplications::cleanup() {
  // Controllers go first, while the gateway and the environment they were using still exist.
  ControllerRegistry::instance()->clear();
  // The navigation service is a singleton, so its page would carry over to the next test, and
  // failedUploadKeepsTheForm checks that the prediction page is not the current one.
  NavigationService::instance()->resetForTesting();
  m_gateway.reset();
  m_env.reset();
}

TaskApplicationController* TestTaskApplications::openPage() {
  // Waits for two answers, the catalogue and the allowed data, because card actions and data types
  // differ before the second has come. A timeout shows in the test's own comparisons.
  auto* controller = ControllerRegistry::instance()->put<TaskApplicationController>();
  [[maybe_unused]] const bool loaded = QTest::qWaitFor(
      [controller] { return !controller->loading() && controller->categoriesLoaded(); }, 5000);
  return controller;
}

// Opens the catalogue page first and then chooses an application, so the allowed data is there
// when the data type is worked out. The wait asks just whether an application is chosen, which is
// enough for a first choice. A test that changes to another one has to wait for the new id, since
// the old choice already fulfils this condition.
TaskApplicationController* TestTaskApplications::predictionPageFor(int applicationId) {
  TaskApplicationController* controller = openPage();
  controller->fetchTaskApplication(applicationId);
  [[maybe_unused]] const bool loaded =
      QTest::qWaitFor([controller] { return controller->selectedTaskApplication().has_value() && !controller->loading(); }, 5000);
  return controller;
}

// ---- the records ---------------------------------------------------------------

void TestTaskApplications::applicationFromJson_data() {
  QTest::addColumn<QJsonObject>("json");
  QTest::addColumn<bool>("valid");

  // The base of the other rows. The test compares the id 7, the key "k" and the name "A" of
  // whatever is valid, so a valid row has to keep these three.
  const QJsonObject complete = application(7, "A", "T", "k", {model("m", "retrained")}, "https://x");
  QTest::newRow("complete") << complete << true;
  // An empty list of models is an ordinary answer; a missing one is refused three rows further
  // down.
  QTest::newRow("no models") << application(7, "A", "T", "k", {}) << true;
  // The two helpers change a copy, so a row differs from the complete record in exactly one key.
  const auto without = [&complete](const char* key) {
    QJsonObject changed = complete;
    changed.remove(key);
    return changed;
  };
  const auto with = [&complete](const char* key, const QJsonValue& value) {
    QJsonObject changed = complete;
    changed.insert(key, value);
    return changed;
  };
  // Takes the key away altogether, whereas the complete record has it with null; both must be
  // readable.
  QTest::newRow("no description, label, link") << without("description") << true;
  QTest::newRow("id as text") << with("id", "7") << false;
  QTest::newRow("no task key") << without("task_key") << false;
  QTest::newRow("models missing") << without("hf_models") << false;
  QTest::newRow("models not a list") << with("hf_models", QJsonObject{}) << false;
  // The fault lies in a nested record: a model that cannot be read makes its application
  // unreadable.
  QTest::newRow("a model without id") << with("hf_models", QJsonArray{QJsonObject{{"created_at", "x"}}}) << false;
  QTest::newRow("no updated_at") << without("updated_at") << false;
  QTest::newRow("created_at not a text") << with("created_at", 5) << false;
}

void TestTaskApplications::applicationFromJson() {
  QFETCH(QJsonObject, json);
  QFETCH(bool, valid);
  if (!valid) {
    // The conversion is written inside the macro, so that the exception is raised where it is
    // expected.
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, TaskApplication::fromJson(json));
    return;
  }
  const TaskApplication read = TaskApplication::fromJson(json);
  QCOMPARE(read.id, qint64(7));
  QCOMPARE(read.key, QStringLiteral("k"));
  // Compared with the JSON's own list and not with a fixed number, since the valid rows hold one
  // model or none.
  QCOMPARE(read.hfModels.size(), json.value("hf_models").toArray().size());
  QCOMPARE(read.toVariantMap().value("name").toString(), QStringLiteral("A"));
}

void TestTaskApplications::allowedCategoryFromJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QStringList>("kb");

  // A null list next to a filled one: null reads as empty and does not spoil the rest.
  QTest::newRow("kb keys") << QByteArray(R"({"kb_task_apps":["a","b"],"categories":null})") << true << QStringList{"a", "b"};
  // No key is required here, unlike in an application, where a missing list of models is an error.
  QTest::newRow("nothing") << QByteArray("{}") << true << QStringList{};
  QTest::newRow("not a list") << QByteArray(R"({"kb_task_apps":"a"})") << false << QStringList{};
  // The elements are checked as well as the list, and a number is not turned into a text.
  QTest::newRow("not texts") << QByteArray(R"({"categories":[1]})") << false << QStringList{};
}

void TestTaskApplications::allowedCategoryFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, AllowedCategory::fromJson(object));
    return;
  }
  const AllowedCategory read = AllowedCategory::fromJson(object);
  QTEST(read.kbTaskApps, "kb");
  // Writing the record and reading it again must give an equal one. A list that toJson() left out
  // would come back empty and be noticed as soon as it had content.
  QCOMPARE(AllowedCategory::fromJson(read.toJson()), read);
}

// ---- the service -----------------------------------------------------------------

void TestTaskApplications::catalogueReads() {
  const TaskApplicationCatalogue read = awaitTask(TaskApplicationService::fetchTaskApplications());
  QCOMPARE(read.entries.size(), 4);
  // Application 1 has m2 and m3 retrained and m1 pretrained, hence two models to predict with and
  // one to train.
  QCOMPARE(read.entries.at(0).predictionModelCount, 2);
  QCOMPARE(read.entries.at(0).trainingModelCount, 1);
  // Each application is made again with all that its card, its dialogs and
  // its models' retraining read.
  for (qsizetype i = 0; i < read.entries.size(); ++i) {
    // An entry is a compact form of an application, and the catalogue is needed to make the whole
    // one from it. The result is compared with a direct reading of the same JSON, field by field,
    // so a field lost on the way is named by the line that fails.
    const TaskApplication application = read.application(read.entries.at(i));
    const TaskApplication sent = TaskApplication::fromJson(catalogue().at(i).toObject());
    QCOMPARE(application.id, sent.id);
    QCOMPARE(application.name, sent.name);
    QCOMPARE(application.taskName, sent.taskName);
    QCOMPARE(application.taskKey, sent.taskKey);
    QCOMPARE(application.key, sent.key);
    QCOMPARE(application.label, sent.label);
    QCOMPARE(application.description, sent.description);
    QCOMPARE(application.dataLink, sent.dataLink);
    QCOMPARE(application.hfModels, sent.hfModels);
    QCOMPARE(application.toVariantMap().value("hf_models").toList().size(), sent.hfModels.size());
    QCOMPARE(read.entries.at(i).name(), application.name);
  }
  // The catalogue has been asked for once so far, so the last request is that read.
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QVERIFY(sent.header("Authorization").startsWith("Bearer "));

  // A long catalogue (read in runs side by side) keeps the answer's order,
  // and one unreadable application far into it fails the whole list. (With
  // a charset the test server sends it as it is, without compressing it.)
  QJsonArray many;
  for (int id = 1; id <= 4500; ++id) {
    many.append(application(id, QStringLiteral("App %1").arg(id), "Translation", QStringLiteral("app%1").arg(id), {}));
  }
  // Registers the catalogue route again with a given list; the calls below use it to go from one
  // answer to the next.
  const auto serve = [this](const QJsonArray& list) {
    m_gateway->on("GET", kCatalogue,
                  FakeResponse::text(200, QJsonDocument(list).toJson(QJsonDocument::Compact), "application/json; charset=utf-8"));
  };
  serve(many);
  const TaskApplicationCatalogue longRead = awaitTask(TaskApplicationService::fetchTaskApplications());
  QCOMPARE(longRead.entries.size(), 4500);
  // The ids count from 1, so position 1999 must hold id 2000 and position 2000 id 2001. Runs put
  // together in the wrong order would show at these places, and a lost one at the end.
  for (const qsizetype at : {0, 1999, 2000, 4499}) QCOMPARE(longRead.entries.at(at).id, at + 1);
  // Goes back from the last entry to its text, which would be wrong if an entry pointed into the
  // texts of another run.
  QCOMPARE(longRead.application(longRead.entries.at(4499)).name, QStringLiteral("App 4500"));
  // A zero character inside a text keeps the texts after it whole.
  QJsonObject zeros = application(7, QStringLiteral("Zero\u0000app"), QStringLiteral("Trans\u0000lation"),
                                  QStringLiteral("k\u0000"), {}, QStringLiteral("https://norvia.ai/d"));
  zeros.insert("description", QStringLiteral("\u0000"));
  serve({zeros});
  // The catalogue is a temporary that is gone after this statement, while the entry is read below.
  // The accessors must therefore work on a copied entry alone.
  const TaskApplicationEntry zero = awaitTask(TaskApplicationService::fetchTaskApplications()).entries.value(0);
  QCOMPARE(zero.name(), QStringLiteral("Zero\u0000app"));
  QCOMPARE(zero.taskName(), QStringLiteral("Trans\u0000lation"));
  // A text that consists of nothing but the zero character has to stay different from an empty
  // one.
  QCOMPARE(zero.description(), QStringLiteral("\u0000"));
  QCOMPARE(zero.key(), QStringLiteral("k\u0000"));
  QCOMPARE(zero.dataLink(), QStringLiteral("https://norvia.ai/d"));
  // Position 4100 carries id 4101 and lies well inside the list, so the failure must be carried
  // out of a later run and not just noticed at the start.
  many.replace(4100, QJsonObject{{"id", 4101}});
  serve(many);
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, awaitTask(TaskApplicationService::fetchTaskApplications()));
  QJsonArray broken = catalogue();
  // The same fault in a short list, at its end, after four applications that can be read.
  broken.append(QJsonObject{{"id", 9}});
  m_gateway->on("GET", kCatalogue, FakeResponse::json(200, broken));
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, awaitTask(TaskApplicationService::fetchTaskApplications()));
  m_gateway->on("GET", kCatalogue, FakeResponse::json(503, QJsonObject{}));
  try {
    (void)awaitTask(TaskApplicationService::fetchTaskApplications());
    QFAIL("the read should have failed");
  } catch (const AppException& error) {
    // A refused request gets the phrase of the catalogue, which differs from the one for a single
    // application further down.
    QCOMPARE(error.message(), phrase("failed_to_load_task_applications"));
  }
}

// An element that is no object fails the whole catalogue, named as the list
// names it: an application's model is read on a worker thread after the
// call that named it has returned, and must still say "model" (run under
// the sanitizers, a name held by reference to that call's temporary reads
// freed memory there).
void TestTaskApplications::catalogueElementsThatAreNoObjects_data() {
  QTest::addColumn<QJsonArray>("answer");
  QTest::addColumn<QString>("detail");
  // QJsonArray::at() gives a copy. The changed application therefore has to be put back with
  // replace(), or the catalogue would stay as it was.
  QJsonArray numberModel = catalogue();
  QJsonObject first = numberModel.at(0).toObject();
  // The readable model in front makes sure that the second element is looked at too.
  first.insert("hf_models", QJsonArray{model("m1", "pretrained"), 7});
  numberModel.replace(0, first);
  QJsonArray nullModel = catalogue();
  // Uses the last application, where the row before uses the first, so the fault is placed at both
  // ends of the list.
  QJsonObject last = nullModel.at(nullModel.size() - 1).toObject();
  last.insert("hf_models", QJsonArray{QJsonValue::Null});
  nullModel.replace(nullModel.size() - 1, last);
  QJsonArray textApplication = catalogue();
  textApplication.append(QStringLiteral("an application"));
  QTest::newRow("a model that is a number") << numberModel << R"(Unexpected value for "model")";
  QTest::newRow("a model that is null") << nullModel << R"(Unexpected value for "model")";
  // Here the element of the outer list is wrong, so the name in the message changes from "model"
  // to "task application".
  QTest::newRow("an application that is a text") << textApplication << R"(Unexpected value for "task application")";
}

void TestTaskApplications::catalogueElementsThatAreNoObjects() {
  QFETCH(QJsonArray, answer);
  QFETCH(QString, detail);
  m_gateway->on("GET", kCatalogue, FakeResponse::json(200, answer));
  try {
    (void)awaitTask(TaskApplicationService::fetchTaskApplications());
    QFAIL("a catalogue with an element that is no object was read");
  } catch (const Utils::ReadFailure& error) {
    // detail() holds the technical cause; the sentence for the user is checked through message()
    // in other tests.
    QCOMPARE(error.detail(), detail);
  }
}

void TestTaskApplications::oneApplicationHasNoTrailingSlash() {
  const TaskApplication read = awaitTask(TaskApplicationService::fetchTaskApplication(3));
  QCOMPARE(read.name, QStringLiteral("Handbook assistant"));
  // rawPath is the path as it was sent, so a slash added at the end would be seen here.
  QCOMPARE(m_gateway->last().rawPath, QStringLiteral("/api/model-hub/task-applications/3"));
  // init() answers 404 for an id outside the catalogue.
  try {
    (void)awaitTask(TaskApplicationService::fetchTaskApplication(99));
    QFAIL("the read should have failed");
  } catch (const AppException& error) {
    QCOMPARE(error.message(), phrase("failed_to_load_task_application"));
  }
}

void TestTaskApplications::predictSendsItsFieldsInOrder() {
  QTemporaryDir folder;
  const QString path = writeTaskFile(folder, "notes.txt", "minutes");
  m_gateway->on("POST", kPredict, FakeResponse::json(200, QJsonObject{{"output_text", "ok"}}));

  TaskApplicationService::PredictInput input;
  // The values are set in another order than the one they are sent in, so the order checked below
  // comes from the service and not from the test.
  input.category = "Blog";
  // The name carries a folder while the path points to the real file; the 7 matches the length of
  // "minutes".
  input.documentFile = PickedFile{path, "folder/notes.txt", 7};
  input.modelId = "m2";
  input.projectId = "p1";
  input.sourceLanguage = "English";
  input.targetLanguage = "Kiswahili";
  input.taskApplicationKey = "translator";
  input.prompt = "Hello";
  const Utils::ResultMap answer = awaitTask(TaskApplicationService::predict(input));
  QVERIFY(answer.success);
  // The keys of the answer that the result has no member for are kept in extraFields, where the
  // controller finds the prediction's text.
  QCOMPARE(answer.extraFields.value("output_text").toString(), QStringLiteral("ok"));

  // The parts in the order they went out: the document first, then the texts.
  const RecordedRequest sent = m_gateway->last();
  QStringList order;
  for (const RecordedPart& part : sent.parts) order.append(part.name);
  // Both sentences, the size and the context were never set, yet they are sent as empty parts. The
  // document, the project and the category are left out when they have no value, as the second
  // request shows.
  QCOMPARE(order, (QStringList{"document", "project", "sentence1", "sentence2", "prompt", "source_language",
                               "target_language", "category", "size", "context", "task_app_key", "model"}));
  // The folder is cut off the name, so the gateway learns nothing of where the file lay.
  QCOMPARE(sent.part("document")->fileName, QStringLiteral("notes.txt"));
  QCOMPARE(sent.part("document")->contentType, QStringLiteral("application/octet-stream"));
  QCOMPARE(sent.part("document")->content, QByteArray("minutes"));
  QCOMPARE(sent.part("sentence1")->content, QByteArray());
  // The JSON type that the reads send must not appear here, since a multipart body can be taken
  // apart only with the boundary in its own header.
  QVERIFY(!sent.hasHeader("Content-Type") || sent.header("Content-Type").startsWith("multipart/form-data"));
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));

  // Without the optional values their fields are not sent at all.
  TaskApplicationService::PredictInput bare;
  bare.taskApplicationKey = "translator";
  (void)awaitTask(TaskApplicationService::predict(bare));
  // The list is used a second time, so the names of the first request have to go.
  order.clear();
  for (const RecordedPart& part : m_gateway->last().parts) order.append(part.name);
  // The model is sent even though it is empty; this is what the gateway gets for an application
  // without models.
  QCOMPARE(order, (QStringList{"sentence1", "sentence2", "prompt", "source_language", "target_language", "size",
                               "context", "task_app_key", "model"}));
}

void TestTaskApplications::predictAnswers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("failure");

  // An empty failure text stands for success, and 201 counts as well as 200.
  QTest::newRow("accepted") << 201 << QByteArray(R"({"output_text":"x"})") << "";
  // The messages of the fields are put in one line, those of one field staying together in their
  // order.
  QTest::newRow("field errors") << 400 << QByteArray(R"({"model":["Choose one."],"prompt":["Too long.","Empty."]})")
                                << "Choose one. | Too long. | Empty.";
  // A list has no field names to take messages from, so a fixed sentence replaces its content.
  QTest::newRow("400 with a list") << 400 << QByteArray(R"(["nope"])") << "Error occured, try again latter";
  QTest::newRow("server error") << 500 << QByteArray(R"({"detail":"boom"})") << phrase("an_error_occurred");
  // The asterisk stands for an error of unknown wording, since the text comes from the JSON
  // decoder.
  QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "*";
}

void TestTaskApplications::predictAnswers() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, failure);
  // Sent as a raw text labelled as JSON, so that a body which is not JSON reaches the decoder
  // unchanged.
  m_gateway->on("POST", kPredict, FakeResponse::text(status, body, "application/json"));
  TaskApplicationService::PredictInput input;
  input.taskApplicationKey = "translator";
  const Utils::ResultMap result = awaitTask(TaskApplicationService::predict(input));
  QCOMPARE(result.success, failure.isEmpty());
  // Holds for the unreadable row too: the result is a failure while its status stays 200, so
  // success cannot be told from the status.
  QCOMPARE(result.status, status);
  if (failure == QLatin1String("*")) {
    QVERIFY(!result.error.isEmpty());  // the decoder's own words
  } else if (result.error.isEmpty()) {
    // Refused field by field: every message of every field.
    QCOMPARE(result.allMessages().join(" | "), failure);
  } else {
    QCOMPARE(result.error, failure);
  }
}

void TestTaskApplications::uploadSendsProjectAndDocuments() {
  QTemporaryDir folder;
  const QString first = writeTaskFile(folder, "leave.pdf", "%PDF");
  const QString second = writeTaskFile(folder, "pay.docx", "PK");
  m_gateway->on("POST", kUpload, FakeResponse::json(201, QJsonObject{{"uploaded", 2}}));
  (void)awaitTask(TaskApplicationService::uploadKbFiles({PickedFile::fromPath(first), PickedFile::fromPath(second)}, "p1"));

  const RecordedRequest sent = m_gateway->last();
  // One part for the project and one for each of the two documents.
  QCOMPARE(sent.parts.size(), 3);
  QCOMPARE(sent.part("project")->content, QByteArray("p1"));
  QStringList files;
  for (const RecordedPart& part : sent.parts) {
    // Both documents use the part name "files", so the parts are walked through; a lookup by name
    // could not show the two of them.
    if (part.name == QLatin1String("files")) files.append(part.fileName + "=" + QString::fromUtf8(part.content));
  }
  QCOMPARE(files, (QStringList{"leave.pdf=%PDF", "pay.docx=PK"}));
}

void TestTaskApplications::uploadAnswers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("failure");

  // The refusal by fields is written as {field: [messages]}, the form the upload page shows after
  // its own phrase.
  QTest::newRow("refused fields") << 400 << QByteArray(R"({"files":["Empty file."]})") << "{files: [Empty file.]}";
  // A detail that belongs to no field is filed under "non_field_errors", so it is shown the same
  // way as a refusal by fields.
  QTest::newRow("forbidden detail") << 403 << QByteArray(R"({"detail":"No credits."})") << "{non_field_errors: [No credits.]}";
  // The body is a JSON text and not an object, so it ends up in the error and not among the
  // fields.
  QTest::newRow("forbidden text") << 403 << QByteArray(R"("No credits")") << "Exception: Bad request: No credits";
  QTest::newRow("server error") << 502 << QByteArray("{}") << "Exception: " + phrase("an_error_occurred");
}

void TestTaskApplications::uploadAnswers() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, failure);
  QTemporaryDir folder;
  const QString path = writeTaskFile(folder, "a.txt", "a");
  m_gateway->on("POST", kUpload, FakeResponse::text(status, body, "application/json"));
  const Utils::ResultMap result = awaitTask(TaskApplicationService::uploadKbFiles({PickedFile::fromPath(path)}, "p1"));
  QVERIFY(!result.success);
  // A failed result carries either an error text or messages by field. The empty error is what
  // tells the two apart, and each has its own way of being written.
  QCOMPARE(result.error.isEmpty() ? result.fieldsText() : refusalText(result.error), failure);
}

void TestTaskApplications::vanishedFileStopsTheUpload() {
  QTemporaryDir folder;
  const QString path = writeTaskFile(folder, "gone.pdf", "x");
  // The file is picked while it exists and removed afterwards, as happens when a user deletes it
  // between choosing and sending.
  const PickedFile picked = PickedFile::fromPath(path);
  QFile::remove(path);
  try {
    (void)awaitTask(TaskApplicationService::uploadKbFiles({picked}, "p1"));
    QFAIL("the upload should have stopped");
  } catch (const AppException& error) {
    // The phrase has a place for the file's name, so a user with many documents learns which one
    // to pick again.
    QCOMPARE(error.message(), phrase("file_no_longer_there_named").arg("gone.pdf"));
  }
  // The upload stops before the request is made, so the gateway never receives a part of the
  // documents.
  QCOMPARE(m_gateway->count("POST", kUpload), 0);
}

// ---- the catalogue page's controller ----------------------------------------------------

void TestTaskApplications::searchAppliesTheLastTextAfterTheQuiet() {
  TaskApplicationController* controller = openPage();
  QCOMPARE(controller->applications()->count(), 4);

  // Started before the first change, so the time measured cannot be shorter than the delay itself.
  QElapsedTimer clock;
  clock.start();
  controller->setSearch("t");
  controller->setSearch("tr");
  controller->setSearch("TRANS");
  // The text is not applied at once: three quick changes leave the search as it was until the
  // delay has passed.
  QCOMPARE(controller->searchText(), QString());
  QTRY_COMPARE(controller->searchText(), QStringLiteral("TRANS"));
  // The ten milliseconds allow for a timer that fires slightly early.
  QVERIFY(clock.elapsed() >= TaskApplicationController::kSearchDelayMs - 10);
  // "TRANS" is found in "Swahili translator" although the case differs; the other three have it
  // neither in the name nor in the task name.
  QCOMPARE(names(controller->applications()), QStringList{"Swahili translator"});

  // The task name counts too, whatever its case.
  controller->setSearch("similarity");
  QTRY_COMPARE(names(controller->applications()), QStringList{"Question matcher"});
  controller->setSearch("nothing like it");
  QTRY_COMPARE(controller->applications()->count(), 0);
  controller->setSearch("");
  // An empty text brings back the whole list, so a search hides rows and does not lose them.
  QTRY_COMPARE(controller->applications()->count(), 4);
}

void TestTaskApplications::countSaysWhatTheCatalogueHolds_data() {
  QTest::addColumn<int>("found");
  QTest::addColumn<int>("held");
  QTest::addColumn<bool>("searching");
  QTest::addColumn<QString>("text");
  // Without a search the number found is ignored: it is 0 here and the text still says 1.
  QTest::newRow("one") << 0 << 1 << false << "1 application";
  QTest::newRow("many, grouped") << 0 << 50000 << false << "50,000 applications";
  // With a search the noun follows the number held, 3, and not the number found, 1.
  QTest::newRow("found") << 1 << 3 << true << "1 of 3 applications";
  QTest::newRow("none found") << 0 << 3 << true << "0 of 3 applications";
}

void TestTaskApplications::countSaysWhatTheCatalogueHolds() {
  QFETCH(int, found);
  QFETCH(int, held);
  QFETCH(bool, searching);
  // The text is made from the three arguments, so there is no need to wait for the catalogue.
  auto* controller = ControllerRegistry::instance()->put<TaskApplicationController>();
  QTEST(controller->countText(found, held, searching), "text");
}

void TestTaskApplications::countsAndActionsFollowTheAllowedData() {
  // Before the allowed data arrives, a knowledge-base application is an ordinary one.
  auto gate = std::make_shared<FakeGate>();
  // The answer is held back until the gate opens, which keeps the controller in the short state
  // between its two reads for as long as the test needs.
  m_gateway->on("GET", kAllowed, FakeResponse::json(200, allowed()).heldBy(gate));
  // openPage() would wait in vain here, since the allowed data cannot arrive before the gate is
  // opened.
  auto* controller = ControllerRegistry::instance()->put<TaskApplicationController>();
  QTRY_COMPARE(controller->applications()->count(), 4);
  // Read through get(), by role name, so this checks the text a card would show.
  const auto countsOf = [controller](int row) { return controller->applications()->get(row).value("countsText").toString(); };
  // One model to train is one "model_for_training".
  const auto counts = [](int training, int prediction) {
    // The blanks at both ends and the two in the middle are part of the text and are compared too.
    return QStringLiteral(" %1 %2,  %3 ")
               .arg(training)
               .arg(phrase(training == 1 ? "model_for_training" : "models_for_training"))
               .arg(prediction) +
           phrase("for_prediction");
  };
  QCOMPARE(countsOf(0), counts(1, 2));
  QCOMPARE(countsOf(2), counts(0, 0));
  SnackBarSpy snacks;
  // Application 3 has no models and is not yet known as a knowledge-base one, so there is nothing
  // to train: an empty answer and a message.
  QCOMPARE(controller->prepareTraining(3), QString());
  QTRY_COMPARE(snacks.messages, QStringList{phrase("no_retrain_models")});

  gate->open();
  QTRY_VERIFY(controller->categoriesLoaded());
  // The same row now shows one and one without having a model, so the counts of rows that are
  // already visible must be worked out again when the allowed data comes.
  QCOMPARE(countsOf(2), counts(1, 1));
  QVERIFY(controller->applications()->get(2).value("knowledgeBase").toBool());
  // The returned text tells the page which dialog to open: "knowledgeBase" for an upload,
  // "retrain" for a model, empty for none.
  QCOMPARE(controller->prepareTraining(3), QStringLiteral("knowledgeBase"));
}

void TestTaskApplications::cardActions() {
  TaskApplicationController* controller = predictionPageFor(1);
  controller->setCategory("Blog");
  QTemporaryDir folder;
  ScriptedFilePicker picker;
  // The answer has to be waiting in the picker before selectFile() asks for it.
  picker.pickNext(writeTaskFile(folder, "a.pdf", "x"));
  controller->selectFile();
  QTRY_COMPARE(controller->documentFileName(), QStringLiteral("a.pdf"));
  // A prediction takes just these three kinds of document; the knowledge-base upload sets no such
  // limit.
  QCOMPARE(picker.requests().value(0).extensions, (QStringList{"pdf", "txt", "docx"}));

  // Predict: the category and the document are reset and the page opens.
  QVERIFY(controller->openPrediction(1));
  // The category and document chosen above must not reach the prediction that is opened now.
  QCOMPARE(controller->category(), QString());
  QCOMPARE(controller->documentFileName(), QString());
  QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/task/applications/predictions"));
  // The id travels with the route, so the page that opens knows which application it is for.
  QCOMPARE(NavigationService::instance()->routeId(),  1);

  // Only models to train: nothing to predict with.
  SnackBarSpy snacks;
  // Application 2 has m4 alone, which is pretrained.
  QVERIFY(!controller->openPrediction(2));
  QTRY_COMPARE(snacks.messages, QStringList{phrase("no_prediction_models")});

  // Train chooses the first model; a knowledge-base application without models keeps it.
  QCOMPARE(controller->prepareTraining(2), QStringLiteral("retrain"));
  QCOMPARE(controller->selectedModelId(), QStringLiteral("m4"));
  QCOMPARE(controller->prepareTraining(3), QStringLiteral("knowledgeBase"));
  // Left over from the call before: application 3 has no first model that could replace it.
  QCOMPARE(controller->selectedModelId(), QStringLiteral("m4"));
  // It has no models either, yet it opens, because a knowledge-base application counts as having
  // one to predict with.
  QVERIFY(controller->openPrediction(3));
  QCOMPARE(controller->application(3).value("key").toString(), QStringLiteral("kb_handbook"));
}

void TestTaskApplications::trainingDataOpensOnlyWebAddresses() {
  TaskApplicationController* controller = openPage();
  // Has to be in place before the first address is opened, or that address would go to the real
  // browser.
  TaskAppUrlRecorder browser;
  controller->openTrainingData(2);  // an ftp address
  controller->openTrainingData(3);  // none
  controller->openTrainingData(1);
  // Both refused calls come first, so a recorded ftp address or an empty one would stand in front
  // of the expected one.
  QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://norvia.ai/data/translation")});
}

void TestTaskApplications::oneApplicationChoosesItsDataType() {
  TaskApplicationController* controller = predictionPageFor(4);
  // "contract" is listed among the document applications, which makes the data type "document".
  QCOMPARE(controller->dataType(), QStringLiteral("document"));
  QCOMPARE(controller->selectedModelId(), QStringLiteral("m5"));
  controller->fetchTaskApplication(3);  // no models: none is chosen
  // An application is already chosen, so the wait asks for the new id and not just for a choice.
  QTRY_COMPARE(controller->selectedTaskApplication()->id, qint64(3));
  // Choosing an application replaces the model even when there is none to take its place; m5 must
  // not be sent for application 3.
  QCOMPARE(controller->selectedModelId(), QString());
  QCOMPARE(controller->dataType(), QStringLiteral("text"));
  // Removes the controller that has the allowed data, so that the next one starts without it.
  ControllerRegistry::instance()->clear();

  // The allowed data not there yet: "text".
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kAllowed, FakeResponse::json(200, allowed()).heldBy(gate));
  auto* early = ControllerRegistry::instance()->put<TaskApplicationController>();
  early->fetchTaskApplication(4);
  QTRY_VERIFY(early->selectedTaskApplication().has_value());
  // Application 4 was a "document" one above. Without the allowed data this cannot be known, so
  // the simpler type is taken.
  QCOMPARE(early->dataType(), QStringLiteral("text"));
  // Lets the held answer go before cleanup() takes the gateway down.
  gate->open();
}

void TestTaskApplications::languagesFromTheAsset() {
  TaskApplicationController* controller = openPage();
  // Two names are looked for and the list is not compared as a whole, so languages can be added
  // without changing the test.
  QVERIFY(controller->languages().contains("Kiswahili"));
  QVERIFY(controller->languages().contains("English"));
  // Both sides start with the same language, so a form that was not touched still sends one for
  // each.
  QCOMPARE(controller->sourceLanguage(), QStringLiteral("English"));
  QCOMPARE(controller->targetLanguage(), QStringLiteral("English"));
}

// ---- predictions ---------------------------------------------------------------------------

void TestTaskApplications::predictionWithoutApplicationSendsNothing() {
  TaskApplicationController* controller = openPage();
  SnackBarSpy snacks;
  // openPage() chooses no application, so there is neither a key nor a model to send.
  controller->makePrediction();
  QTRY_COMPARE(snacks.messages, QStringList{"Exception: " + phrase("task_application_data_is_missing")});
  QCOMPARE(m_gateway->count("POST", kPredict), 0);
  // The flags are released on the way out of a failure too; left on, they would keep the button
  // from sending again.
  QVERIFY(!controller->loading() && !controller->submitting());
}

void TestTaskApplications::textPredictionSendsNoDocument() {
  m_gateway->on("POST", kPredict, FakeResponse::json(200, QJsonObject{{"output_text", "Habari"}}));
  TaskApplicationController* controller = predictionPageFor(1);
  QTemporaryDir folder;
  ScriptedFilePicker picker;
  // A document is picked on purpose although application 1 works on text, to show that it is held
  // back and not just absent.
  picker.pickNext(writeTaskFile(folder, "a.txt", "x"));
  controller->selectFile();
  QTRY_VERIFY(!controller->documentFileName().isEmpty());
  controller->setProperty("prompt", "Hello");
  controller->setProperty("targetLanguage", "Kiswahili");
  // The spies are made before the prediction, because its signals come while the test is waiting.
  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  QSignalSpy reloads(controller, &TaskApplicationController::predictionsReloadRequested);
  controller->makePrediction();
  // The reload request is taken as the sign that the prediction is over.
  QTRY_COMPARE(reloads.size(), 1);

  const RecordedRequest sent = m_gateway->last();
  // The part is missing altogether, which is not the same as an empty document.
  QVERIFY(sent.part("document") == nullptr);
  QCOMPARE(sent.part("model")->content, QByteArray("m2"));  // the first retrained model
  QCOMPARE(sent.part("task_app_key")->content, QByteArray("translator"));
  QCOMPARE(sent.part("target_language")->content, QByteArray("Kiswahili"));
  // The document is dropped after the prediction even though it was never sent.
  QCOMPARE(controller->documentFileName(), QString());
  QCOMPARE(dialogs.size(), 1);
  QCOMPARE(dialogs.at(0).at(0).toString(), phrase("prediction"));
  QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Habari"));
  // The signal carries the application's id as a text, so that a list of predictions can tell
  // whether it is meant.
  QCOMPARE(reloads.at(0).at(0).toString(), QStringLiteral("1"));
  // The form keeps its values.
  QCOMPARE(controller->property("prompt").toString(), QStringLiteral("Hello"));
}

void TestTaskApplications::predictionWithoutOutputStillReloads() {
  // The request succeeds but has no text to show, so a snack bar takes the place of the dialog and
  // the predictions are still read again.
  m_gateway->on("POST", kPredict, FakeResponse::json(200, QJsonObject{{"output_text", ""}}));
  TaskApplicationController* controller = predictionPageFor(4);
  QTemporaryDir folder;
  ScriptedFilePicker picker;
  picker.pickNext(writeTaskFile(folder, "lease.pdf", "%PDF"));
  controller->selectFile();
  QTRY_VERIFY(!controller->documentFileName().isEmpty());
  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  QSignalSpy reloads(controller, &TaskApplicationController::predictionsReloadRequested);
  SnackBarSpy snacks;
  controller->makePrediction();
  QTRY_COMPARE(snacks.messages, QStringList{phrase("prediction_was_successful")});
  QCOMPARE(snacks.colors.value(0), Utils::kSuccessColor);
  QCOMPARE(reloads.size(), 1);
  QCOMPARE(dialogs.size(), 0);
  // A document application sends its document.
  QCOMPARE(m_gateway->last().part("document")->fileName, QStringLiteral("lease.pdf"));
}

void TestTaskApplications::refusedPredictionShowsEveryMessage() {
  m_gateway->on("POST", kPredict,
                FakeResponse::json(400, QJsonObject{{"model", QJsonArray{"Unknown model."}}, {"prompt", QJsonArray{"Empty."}}}));
  TaskApplicationController* controller = predictionPageFor(1);
  SnackBarSpy snacks;
  controller->makePrediction();
  // The messages of both fields share one snack bar and lose their field names.
  QTRY_COMPARE(snacks.messages, QStringList{"Unknown model. | Empty."});
  QVERIFY(!controller->loading() && !controller->submitting());
}

// The content writer's size is a whole number of words as the user's
// language writes it: "12,5" is refused before anything is sent, and stays as
// typed; "1,000" goes as its digits.
void TestTaskApplications::sizeIsAWholeNumberOfWords() {
  const QJsonObject writer = application(5, "Blog writer", "Content writing", "content_writing", {model("m6", "retrained")});
  // Application 5 is not in the catalogue, so the single read is made to answer with it for any
  // id.
  m_gateway->on("GET", "/api/model-hub/task-applications/:id", FakeResponse::json(200, writer));
  m_gateway->on("POST", kPredict, FakeResponse::json(200, QJsonObject{{"output_text", "ok"}}));
  TaskApplicationController* controller = predictionPageFor(5);
  // The size is checked for a form that has a row for it; content writing is the case that does.
  QVERIFY(controller->formRows().contains(QStringLiteral("size")));
  SnackBarSpy snacks;
  controller->setProperty("size", "12,5");
  controller->makePrediction();
  // The field's name stands in front of the message, since a snack bar is not placed next to the
  // field it speaks of.
  QTRY_COMPARE(snacks.messages, QStringList{phrase("size") + ": " + phrase("enter_whole_number")});
  QCOMPARE(m_gateway->count("POST", kPredict), 0);
  QCOMPARE(controller->property("size").toString(), QStringLiteral("12,5"));

  controller->setProperty("size", "1,000");
  controller->makePrediction();
  // Counts from zero, which also confirms that the refused attempt sent nothing later on.
  QTRY_COMPARE(m_gateway->count("POST", kPredict), 1);
  // The group sign is for the user; the gateway gets plain digits.
  QCOMPARE(m_gateway->last().part("size")->content, QByteArray("1000"));
}

void TestTaskApplications::formRowsFollowKeyAndDataType_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("dataType");
  QTest::addColumn<bool>("allowedLoaded");
  QTest::addColumn<QStringList>("rows");

  // The rows come back in the order in which the form shows them, so the lists are compared with
  // their order.
  QTest::newRow("duplicates, text") << "duplicate_detection" << "text" << true << QStringList{"sentence1", "sentence2"};
  QTest::newRow("content writing") << "content_writing" << "text" << true
                                   << QStringList{"contentCategory", "sizeCategory", "size", "prompt"};
  QTest::newRow("synopsis, document") << "synopsis" << "document" << true << QStringList{"summaryCategory", "document"};
  // No rows at all is a possible result: with text as its data, this key asks for nothing from
  // this list.
  QTest::newRow("summaries, text") << "text_summarization" << "text" << true << QStringList{};
  QTest::newRow("summaries, document") << "text_summarization" << "document" << true << QStringList{"document"};
  // The same key has its second row chosen by the data type: a context for text, a document for
  // documents.
  QTest::newRow("search, text") << "document_search" << "text" << true << QStringList{"prompt", "context"};
  QTest::newRow("search, document") << "document_search" << "document" << true << QStringList{"prompt", "document"};
  QTest::newRow("translation") << "translation" << "text" << true
                               << QStringList{"prompt", "sourceLanguage", "targetLanguage"};
  // A key listed as text only loses its document row even though the data type says "document".
  QTest::newRow("text only, document") << "text_only" << "document" << true << QStringList{};
  // Without the lists the same key cannot be recognised as text only, so the data type alone
  // decides and the document row appears.
  QTest::newRow("text only, no allowed data") << "text_only" << "document" << false << QStringList{"document"};
  // "kb_docs" is in two lists, and each adds its row: the document first, then the project.
  QTest::newRow("knowledge base and document") << "kb_docs" << "document" << true << QStringList{"document", "project"};
  // Unknown as a knowledge-base key at this point, it gets the plain prompt and no project.
  QTest::newRow("knowledge base, no allowed data") << "kb_docs" << "text" << false << QStringList{"prompt"};
}

void TestTaskApplications::formRowsFollowKeyAndDataType() {
  QFETCH(QString, key);
  QFETCH(QString, dataType);
  QFETCH(bool, allowedLoaded);
  QFETCH(QStringList, rows);
  AllowedCategory allowed;
  // The lists are set by hand and not read from the gateway, so the keys here need not exist in
  // the catalogue.
  allowed.textOnlyTaskApps = {"text_only", "translation"};
  allowed.kbTaskApps = {"kb_docs"};
  allowed.documentTaskApps = {"kb_docs"};
  // Both sides of the choice have to be given a type the compiler can bring together, hence the
  // explicit optional around the record.
  const std::optional<AllowedCategory> given = allowedLoaded ? std::optional(allowed) : std::nullopt;
  // The function is static and gets all it depends on as arguments, so no page is opened.
  QCOMPARE(TaskApplicationController::formRowsFor(key, dataType, given), rows);
}

void TestTaskApplications::anotherApplicationStartsAfresh() {
  m_gateway->on("POST", kPredict, FakeResponse::json(200, QJsonObject{{"output_text", "ok"}}));
  TaskApplicationController* controller = predictionPageFor(1);
  QCOMPARE(controller->selectedModelId(), QStringLiteral("m2"));  // m1 is pretrained
  // m2 and m3; the pretrained m1 is not offered for a prediction.
  QCOMPARE(controller->modelChoices().size(), 2);
  controller->setProperty("prompt", "Habari");
  controller->setProperty("sentence1", "one");
  // The project and the size category are filled although application 1 needs neither, so that
  // something would be left over if the change of application did not clear them.
  controller->setProjectId("p1");
  controller->setSizeCategory("Short");

  // The same application again (the refresh): what was typed stays.
  controller->fetchTaskApplication(1);
  // The application was chosen before this call, so the end of loading is what shows that the
  // refresh is over.
  QTRY_VERIFY(!controller->loading());
  QCOMPARE(controller->property("prompt").toString(), QStringLiteral("Habari"));

  // Another one with models: its own first retrained model, an empty form.
  controller->fetchTaskApplication(4);
  // The id is the sign of the change; the model and the form are compared right after it, so they
  // must have been changed together with it.
  QTRY_COMPARE(controller->selectedTaskApplication()->id, qint64(4));
  QCOMPARE(controller->selectedModelId(), QStringLiteral("m5"));
  QCOMPARE(controller->property("prompt").toString(), QString());
  QCOMPARE(controller->property("sentence1").toString(), QString());
  QCOMPARE(controller->projectId(), QString());

  // One without models: no model at all, and none is sent.
  controller->fetchTaskApplication(3);
  QTRY_COMPARE(controller->selectedTaskApplication()->id, qint64(3));
  // The prediction must not start while the application is still loading.
  QTRY_VERIFY(!controller->loading());
  QCOMPARE(controller->selectedModelId(), QString());
  QVERIFY(controller->modelChoices().isEmpty());
  controller->makePrediction();
  QTRY_COMPARE(m_gateway->count("POST", kPredict), 1);
  const RecordedRequest sent = m_gateway->last();
  // An empty part and not a missing one. With the m5 of the application before, the gateway would
  // run the wrong model.
  QCOMPARE(sent.part("model")->content, QByteArray());
  QCOMPARE(sent.part("task_app_key")->content, QByteArray("kb_handbook"));
  QCOMPARE(sent.part("prompt")->content, QByteArray());
  // The project chosen for application 1 is gone, and an unset project has no part.
  QVERIFY(sent.part("project") == nullptr);
  QVERIFY(sent.part("size_category") == nullptr);
}

void TestTaskApplications::doubleTapSendsOnePrediction() {
  auto gate = std::make_shared<FakeGate>();
  // The answer is held back, so that the second tap surely falls while the first prediction is
  // still under way.
  m_gateway->on("POST", kPredict, FakeResponse::json(200, QJsonObject{{"output_text", "ok"}}).heldBy(gate));
  TaskApplicationController* controller = predictionPageFor(1);
  QSignalSpy reloads(controller, &TaskApplicationController::predictionsReloadRequested);
  controller->makePrediction();
  // The flag is already on when the call returns, without the event loop having run. This is what
  // lets the second call be recognised as a repetition.
  QVERIFY(controller->submitting());
  controller->makePrediction();
  gate->open();
  QTRY_COMPARE(reloads.size(), 1);
  QTRY_VERIFY(!controller->submitting());
  // Counted after the first answer is complete, so a second request that was merely late would be
  // found too.
  QCOMPARE(m_gateway->count("POST", kPredict), 1);
  // Once it has answered, the button sends again.
  controller->makePrediction();
  QTRY_COMPARE(reloads.size(), 2);
  QCOMPARE(m_gateway->count("POST", kPredict), 2);
}

// ---- the knowledge-base upload ------------------------------------------------------------------

void TestTaskApplications::uploadChecksBeforeSending() {
  auto* controller = ControllerRegistry::instance()->put<UploadKbFilesController>();
  // opened() starts the reading of the projects, and the form can be filled once they have come.
  controller->opened();
  QTRY_COMPARE(controller->projectChoices().size(), 1);
  // Neither a project nor a document is chosen yet, and the message about the project comes first.
  controller->submitRetrain("/task/applications/predictions?s=3");
  QTRY_COMPARE(controller->failureText(), phrase("please_select_project"));
  controller->setSelectedProject("p1");

  QTemporaryDir folder;
  ScriptedFilePicker picker;
  // The picker gives its three prepared answers in this order: two files at once, one file, then a
  // cancellation.
  picker.pickNext(PickedFiles{PickedFile::fromPath(writeTaskFile(folder, "a.txt", "a")),
                              PickedFile::fromPath(writeTaskFile(folder, "b.txt", "b"))});
  picker.pickNext(writeTaskFile(folder, "c.md", "c"));
  picker.cancelNext();
  controller->updateRetrainFileInput();
  QTRY_COMPARE(controller->documentNames(), (QStringList{"a.txt", "b.txt"}));
  // Several documents may be taken in one go and of any kind, since no extensions are asked for.
  QVERIFY(picker.requests().value(0).multiple);
  QVERIFY(picker.requests().value(0).extensions.isEmpty());
  // A second pick replaces the first; a cancelled one changes nothing.
  controller->updateRetrainFileInput();
  QTRY_COMPARE(controller->documentNames(), QStringList{"c.md"});
  controller->updateRetrainFileInput();
  // A cancelled pick changes nothing that could be waited for, so the number of times the picker
  // was asked is used. Without this wait the comparison would pass before the third pick had taken
  // place.
  QTRY_COMPARE(picker.requests().size(), 3);
  QCOMPARE(controller->documentNames(), QStringList{"c.md"});

  // There is one file, so 5 is outside the list and must be ignored; the next call removes the
  // file at 0.
  controller->removeFile(5);
  controller->removeFile(0);
  QCOMPARE(controller->documentNames(), QStringList{});
  // The project is chosen by now, so the check for documents is the one that stops the upload.
  controller->submitRetrain("/task/applications/predictions?s=3");
  QTRY_COMPARE(controller->failureText(), phrase("please_select_at_least_one_document"));
  QCOMPARE(m_gateway->count("POST", kUpload), 0);
}

void TestTaskApplications::uploadOpensThePredictionPage() {
  m_gateway->on("POST", kUpload, FakeResponse::json(201, QJsonObject{{"uploaded", 1}}));
  auto* controller = ControllerRegistry::instance()->put<UploadKbFilesController>();
  controller->opened();
  QTRY_COMPARE(controller->projectChoices().size(), 1);
  controller->setSelectedProject("p1");
  QTemporaryDir folder;
  ScriptedFilePicker picker;
  picker.pickNext(writeTaskFile(folder, "handbook.pdf", "%PDF"));
  controller->updateRetrainFileInput();
  QTRY_COMPARE(controller->documentNames().size(), 1);
  // Takes the application's id where submitRetrain() takes a whole address; the page it opens is
  // the same.
  controller->submitFor(3);
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/task/applications/predictions"));
  QCOMPARE(NavigationService::instance()->routeId(), 3);
  // Waited for on its own, because the page can change before the upload has put its flag back.
  QTRY_VERIFY(!controller->submitting());
  QCOMPARE(controller->failureText(), QString());
  QCOMPARE(m_gateway->last().part("files")->fileName, QStringLiteral("handbook.pdf"));
}

void TestTaskApplications::failedUploadKeepsTheForm() {
  m_gateway->on("POST", kUpload, FakeResponse::json(400, QJsonObject{{"files", QJsonArray{"Unsupported type."}}}));
  auto* controller = ControllerRegistry::instance()->put<UploadKbFilesController>();
  controller->opened();
  QTRY_COMPARE(controller->projectChoices().size(), 1);
  controller->setSelectedProject("p1");
  QTemporaryDir folder;
  ScriptedFilePicker picker;
  // The extension is not checked before sending, so it is the gateway that turns the file down.
  picker.pickNext(writeTaskFile(folder, "x.exe", "MZ"));
  controller->updateRetrainFileInput();
  QTRY_COMPARE(controller->documentNames().size(), 1);
  controller->submitFor(3);
  // The phrase is followed by the refusal in the form that uploadAnswers checks for the service.
  QTRY_COMPARE(controller->failureText(), phrase("retraining_failed") + ": {files: [Unsupported type.]}");
  QVERIFY(!controller->submitting());
  // The project and the document stay, so the user can correct the choice and send again without
  // filling in the form anew.
  QCOMPARE(controller->selectedProjectId(), QStringLiteral("p1"));
  QCOMPARE(controller->documentNames(), QStringList{"x.exe"});
  // Means something only because cleanup() resets the navigation; otherwise the page opened by an
  // earlier test would still be the current one.
  QVERIFY(NavigationService::instance()->currentPath() != QStringLiteral("/task/applications/predictions"));
}

// The two classes above are declared in this source file, so their moc output is included after
// them. The recorder needs it too, since Qt calls its open() by name.
QTEST_MAIN(TestTaskApplications)
#include "tst_task_applications.moc"
