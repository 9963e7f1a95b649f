// The data studio: the records, the service against the fake gateway, and the
// controller the three pages share (loads, upload, deletion, analytics, plots,
// download, and each failure's message).

#include "app_constant.h"
#include "controller/apps/data_studio/dataset_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/dataset_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "support/await_task.h"
#include "support/browser_spy.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The slash at the end is part of the value: tests append "d1/versions/" or "versions/:id/"
// straight to it, so dropping the slash would break those routes.
const QString kDatasets = QStringLiteral("/api/data-studio/datasets/");
const QString kDatasetUpload = QStringLiteral("/api/data-studio/datasets/upload/");
const QString kPlots = QStringLiteral("/api/data-studio/plots/");


// A version record with no "schema" key, so tests that read it also rely on that key being
// optional. Its time, 23:30 UTC, is half an hour before midnight, so a shift to an eastern zone
// would change the day as well as the hour.
QJsonObject versionJson(const QString& id, int number = 1) {
  return {{"id", id}, {"row_count", 3}, {"column_count", 2}, {"version", number}, {"created_at", "2024-03-05T23:30:00Z"}};
}

// Holds no "versions" key. Dataset::fromJson is expected to read that as an empty list, while the
// other keys stand for a complete record.
QJsonObject datasetJson(const QString& id, const QString& name = QStringLiteral("Sales")) {
  return {{"id", id}, {"name", name}, {"source_type", "csv"}, {"created_at", "2024-03-05T23:30:00Z"}};
}

}  // namespace

// QtTest runs init() and cleanup() around every test function, and around every row of a test that
// has a _data partner. No row therefore sees the controller, routes or recorded requests of the
// row before it.
class TestDataStudio : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void versionFromJson_data();
  void versionFromJson();
  void datasetFromJsonKeepsTheZone();
  void valueTexts_data();
  void valueTexts();
  void analyticsRows();

  void listSendsTheSessionHeaders();
  void detailsAndPreviewRead();
  void readFailures_data();
  void readFailures();
  void idsStayOneSegment_data();
  void idsStayOneSegment();
  void uploadIsMultipartWithTheBaseName();
  void plotBodyInOrder();

  void listLoad_data();
  void listLoad();
  void unknownDatasetIsNotFoundWithoutMessage();
  void versionPageLoadsPreview();
  void uploadOutcomes_data();
  void uploadOutcomes();
  void uploadFormChecksTypeAndFile();
  void attachingAFile();
  void plotRefusesIncompleteChoices_data();
  void plotRefusesIncompleteChoices();
  void plotKeepsItsImage();
  void analyticsFailureKeepsThePrevious();
  void downloadOpensOnlyWebLinks_data();
  void downloadOpensOnlyWebLinks();
  void pagesShareOneController();

 private:
  // Fetches the shared controller from the registry and makes its validator usable. A second call
  // within one test is expected to give the same object.
  DatasetController* controller();

  // Declared before the gateway, so plain destruction also releases the gateway first, in the same
  // order as cleanup().
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

// The order matters: storage must be ready before the tokens are written, and the gateway must
// exist before its address can be read. The tokens give the requests a session; the "no session"
// upload row removes them again.
void TestDataStudio::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  // The address is set through a static call and would outlive the gateway it came from, so it is
  // set again for each new gateway.
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
}

void TestDataStudio::cleanup() {
  // Clearing the registry first drops the controller while the gateway and environment it works
  // with still exist. Without this step the next test would be handed the old controller, with its
  // lists, plot and failure texts.
  ControllerRegistry::instance()->clear();
  m_gateway.reset();
  m_env.reset();
}

DatasetController* TestDataStudio::controller() {
  // The registry owns the lookup: pagesShareOneController calls this twice and expects the same
  // pointer both times, so put() must not replace an entry that is already there.
  auto* studio = ControllerRegistry::instance()->put<DatasetController>();
  // The upload form is mounted: validation goes through it.
  studio->validator()->setFormKey(studio);
  return studio;
}

// ---- records and texts -----------------------------------------------------

void TestDataStudio::versionFromJson_data() {
  // Each invalid row spoils one key of an otherwise complete record, so a failing row points at
  // the check that was lost.
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");

  QTest::newRow("complete") << QByteArray(R"({"id":"v","row_count":3,"column_count":2,"version":1,"schema":{"a":"int"},"created_at":"2024-03-05T10:00:00Z"})") << true;
  QTest::newRow("null schema") << QByteArray(R"({"id":"v","row_count":3,"column_count":2,"version":1,"schema":null,"created_at":"2024-03-05"})") << true;
  // A count of 3.5 must be refused. Reading it with a plain integer conversion would hide the bad
  // value behind a 3 or a default.
  QTest::newRow("fractional row count") << QByteArray(R"({"id":"v","row_count":3.5,"column_count":2,"version":1,"created_at":"2024-03-05"})") << false;
  QTest::newRow("no version") << QByteArray(R"({"id":"v","row_count":3,"column_count":2,"created_at":"2024-03-05"})") << false;
  // An id sent as a number is refused and not turned into the text "4".
  QTest::newRow("numeric id") << QByteArray(R"({"id":4,"row_count":3,"column_count":2,"version":1,"created_at":"2024-03-05"})") << false;
  QTest::newRow("no date") << QByteArray(R"({"id":"v","row_count":3,"column_count":2,"version":1})") << false;
  QTest::newRow("not a date") << QByteArray(R"({"id":"v","row_count":3,"column_count":2,"version":1,"created_at":"soon"})") << false;
}

void TestDataStudio::versionFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  if (!valid) {
    // The exception type is part of the contract: another exception class, or a record filled with
    // defaults, fails the row.
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, DatasetVersion::fromJson(object));
    return;
  }
  const DatasetVersion version = DatasetVersion::fromJson(object);
  QCOMPARE(version.rowCount, 3);
  // Writes the record out and reads it back. A compared field that toJson() leaves out, or writes
  // in a form fromJson() reads differently, shows up here, including the null schema row.
  QCOMPARE(DatasetVersion::fromJson(version.toJson()), version);
}

void TestDataStudio::datasetFromJsonKeepsTheZone() {
  // 23:30 UTC is the next day east of Greenwich: the page shows the UTC day.
  qputenv("TZ", "Asia/Tokyo");
  // Tokyo is nine hours ahead of UTC, so a conversion to local time would give 2024-03-06 08:30
  // and the comparison below would fail on both day and hour.
  const Dataset dataset = Dataset::fromJson(datasetJson("d1"));
  QCOMPARE(dataset.createdAt.toString("yyyy-MM-dd HH:mm"), QStringLiteral("2024-03-05 23:30"));
  // A missing list is tolerated and reads as empty, whereas the missing "source_type" checked next
  // must throw.
  QVERIFY(dataset.versions.isEmpty());
  QJsonObject withoutType = datasetJson("d1");
  withoutType.remove("source_type");
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, Dataset::fromJson(withoutType));
  // Environment variables belong to the whole process, so the zone would otherwise carry over into
  // the tests that follow.
  qunsetenv("TZ");
}

// "text" is what datasetValueText() must return and "twoDecimals" what datasetTwoDecimals() must
// return for the same JSON value. Values that are not numbers pass through the second one
// unchanged: "Nairobi" stays "Nairobi" and null stays empty.
void TestDataStudio::valueTexts_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("twoDecimals");

  QTest::newRow("whole number") << QByteArray("5") << "5" << "5.00";
  QTest::newRow("real number") << QByteArray("1.5") << "1.5" << "1.50";
  // The JSON reader keeps no trace of a ".0": such a number reads as whole.
  QTest::newRow("real written whole") << QByteArray("3.0") << "3" << "3.00";
  QTest::newRow("text") << QByteArray(R"("Nairobi")") << "Nairobi" << "Nairobi";
  QTest::newRow("true") << QByteArray("true") << "true" << "true";
  QTest::newRow("null") << QByteArray("null") << "" << "";
  // A list is shown as compact JSON. Its last column is a filler, since the test does not call the
  // two-decimal form for lists.
  QTest::newRow("list") << QByteArray("[1,2]") << "[1,2]" << "";
}

void TestDataStudio::valueTexts() {
  QFETCH(QByteArray, json);
  // A bare 5 or "Nairobi" is not a document QJsonDocument can hold, so the value is wrapped as
  // {"v":5} and taken out again as a QVariant.
  const QVariant value =
      QJsonDocument::fromJson("{\"v\":" + json + "}").object().toVariantMap().value(QStringLiteral("v"));
  QTEST(datasetValueText(value), "text");
  if (value.typeId() != QMetaType::QVariantList) QTEST(datasetTwoDecimals(value), "twoDecimals");
}

void TestDataStudio::analyticsRows() {
  // The sample leaves out "std" and "nulls" on purpose, to show what absent statistics become.
  // Mean and median are written with two decimals (5 gives 5.00, 2.345 gives 2.35), while min
  // keeps its own precision, 1.5.
  const NumericStat numeric = NumericStat::fromJson(
      QJsonDocument::fromJson(R"({"column":"units","count":8,"mean":5,"median":2.345,"min":1.5,"max":9})").object());
  QCOMPARE(numeric.count, QStringLiteral("8"));
  QCOMPARE(numeric.mean, QStringLiteral("5.00"));
  QCOMPARE(numeric.median, QStringLiteral("2.35"));
  QCOMPARE(numeric.min, QStringLiteral("1.5"));
  QCOMPARE(numeric.std, QString());  // absent: an empty cell
  QCOMPARE(numeric.nulls, QString());
  // In the language's form.
  TestEnvironment::useLanguage(QStringLiteral("fr"));
  // The texts are formed inside fromJson(), so the record must be read while French is active.
  // Changing the language later does not alter a record that was already read, which is why the
  // checks can follow the switch back.
  const NumericStat french = NumericStat::fromJson(
      QJsonDocument::fromJson(R"({"column":"units","count":8,"mean":5,"median":2.345,"min":1.5,"max":9})").object());
  // English comes back before the comparisons, because a failing QCOMPARE leaves the function at
  // once and would skip a reset placed after it.
  TestEnvironment::useLanguage(QStringLiteral("en"));
  QCOMPARE(french.mean, QStringLiteral("5,00"));
  QCOMPARE(french.median, QStringLiteral("2,35"));
  QCOMPARE(french.min, QStringLiteral("1,5"));

  // Absent categorical values get visible defaults, "-" for the top value and "0" for the counts,
  // unlike the numeric row above, where an absent value is an empty cell.
  const CategoricalStat bare = CategoricalStat::fromJson(QJsonDocument::fromJson(R"({"column":"region"})").object());
  QCOMPARE(bare.top, QStringLiteral("-"));
  QCOMPARE(bare.unique, QStringLiteral("0"));
  QCOMPARE(bare.topCount, QStringLiteral("0"));
  const CategoricalStat full = CategoricalStat::fromJson(
      QJsonDocument::fromJson(R"({"column":"region","unique":4,"top":"Nairobi","top_count":3,"nulls":1})").object());
  QCOMPARE(full.top, QStringLiteral("Nairobi"));
  QCOMPARE(full.topCount, QStringLiteral("3"));
}

// ---- the service -----------------------------------------------------------

void TestDataStudio::listSendsTheSessionHeaders() {
  // "b" is sent before "a" so that the check on the first id proves the service keeps the
  // gateway's order and does not sort.
  m_gateway->on("GET", kDatasets, FakeResponse::json(200, QJsonArray{datasetJson("b", "B"), datasetJson("a", "A")}));
  const QList<Dataset> datasets = awaitTask(DatasetService::fetchDatasets());
  QCOMPARE(datasets.size(), 2);
  QCOMPARE(datasets.first().id, QStringLiteral("b"));
  const RecordedRequest sent = m_gateway->last();
  // Compares with the token in storage, which init() wrote, so the request must carry the session
  // currently stored.
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QVERIFY(sent.hasHeader("Accept-Language"));

  // Analytics and the download link send no content type.
  m_gateway->on("GET", "/api/data-studio/analytics/:id/", FakeResponse::json(200, QJsonObject{}));
  // The ":id" in the route stands for one path segment, here "v1". An empty object is enough for
  // the call to finish without an exception.
  awaitTask(DatasetService::fetchAnalytics("v1"));
  QVERIFY(!m_gateway->last().hasHeader("Content-Type"));
  QVERIFY(m_gateway->last().hasHeader("Authorization"));
}

void TestDataStudio::detailsAndPreviewRead() {
  m_gateway->on("GET", kDatasets + "d1/versions/",
                FakeResponse::json(200, QJsonObject{{"dataset", datasetJson("d1")},
                                                    {"versions", QJsonArray{versionJson("v2", 2), versionJson("v1", 1)}}}));
  // The versions are sent newest first, number 2 and then 1, and must come back in that order.
  const DatasetService::DatasetDetails details = awaitTask(DatasetService::fetchDatasetVersions("d1"));
  QCOMPARE(details.dataset.id, QStringLiteral("d1"));
  QCOMPARE(details.versions.size(), 2);
  QCOMPARE(details.versions.first().version, 2);

  // The second row has no "region" and a fractional "units". Rows may lack columns, and such a row
  // must still be counted.
  const QJsonObject preview{{"columns", QJsonArray{"region", "units"}},
                            {"rows", QJsonArray{QJsonObject{{"region", "Nairobi"}, {"units", 4}}, QJsonObject{{"units", 2.5}}}}};
  // Registering the same method and path again further down replaces this answer, which lets one
  // test step through several replies.
  m_gateway->on("GET", kDatasets + "versions/v1/", FakeResponse::json(200, QJsonObject{{"version", versionJson("v1")}, {"preview", preview}}));
  const DatasetService::VersionDetails version = awaitTask(DatasetService::fetchVersionDetails("v1"));
  QCOMPARE(version.columns, (QStringList{"region", "units"}));
  QCOMPARE(version.rows.size(), 2);

  // An answer without a preview is no version.
  m_gateway->on("GET", kDatasets + "versions/v1/", FakeResponse::json(200, QJsonObject{{"version", versionJson("v1")}}));
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, awaitTask(DatasetService::fetchVersionDetails("v1")));
}

// QtTest runs this function once, before init() is called for the first row, so translated() works
// here without that row's environment. The expected texts hold as long as the language is the same
// when the rows run.
void TestDataStudio::readFailures_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("notFound");

  QTest::newRow("server error") << 500 << QByteArray("Internal error") << translated("failed_to_fetch_datasets") + ": Internal error" << false;
  // The words are built as for any other refusal; what sets 404 apart is the exception type,
  // NotFound, which the controller uses to stay silent.
  QTest::newRow("unknown") << 404 << QByteArray(R"({"detail":"Not found."})") << translated("failed_to_fetch_datasets") + ": Not found." << true;
  // The gateway's words, not its JSON.
  QTest::newRow("refused") << 403 << QByteArray(R"({"detail":"You may not read these datasets.","code":"permission_denied"})")
                           << translated("failed_to_fetch_datasets") + ": You may not read these datasets." << false;
  QTest::newRow("field messages") << 400 << QByteArray(R"({"file":["Too big.","Wrong type."]})")
                                  << translated("failed_to_fetch_datasets") + ": Too big. Wrong type." << false;
  // Nothing to quote: the status it came with.
  QTest::newRow("201 is no list") << 201 << QByteArray("[]") << translated("failed_to_fetch_datasets") + ": 201 Created" << false;
  // The status is fine but a record is not, so the message names the unreadable key and has no
  // "failed to fetch" prefix. The controller words the same kind of failure differently, as the
  // "unreadable" row of listLoad shows.
  QTest::newRow("a dataset without a name") << 200 << QByteArray(R"([{"id":"a","source_type":"csv","created_at":"2024-01-01"}])") << R"(Unexpected value for "name")" << false;
  // Of the 400 characters sent, 300 are kept and an ellipsis (U+2026) marks the cut, so a long
  // error page cannot fill the message.
  QTest::newRow("long page cut") << 502 << QByteArray(400, 'x') << translated("failed_to_fetch_datasets") + ": " + QString(300, 'x') + QChar(0x2026) << false;
}

void TestDataStudio::readFailures() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  QFETCH(bool, notFound);
  // Plain words such as "Internal error" are also labelled as JSON here, so the service must cope
  // with a body that does not match its content type.
  m_gateway->on("GET", kDatasets, FakeResponse::text(status, body, "application/json"));
  try {
    awaitTask(DatasetService::fetchDatasets());
    // Reached only when the call returns normally, which would mean a bad answer was accepted as a
    // list.
    QFAIL("no failure");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
    // The cast tells whether the caught object really is a NotFound. Checking the words alone
    // would miss a 404 thrown as the general failure.
    QCOMPARE(dynamic_cast<const DatasetService::NotFound*>(&error) != nullptr, notFound);
  }
}

// In the expected paths the slashes of the id appear as %2F, while the dots stay as they are. Each
// row names one service call, chosen by its text in the test.
void TestDataStudio::idsStayOneSegment_data() {
  QTest::addColumn<QString>("call");
  QTest::addColumn<QString>("rawPath");

  QTest::newRow("versions") << "versions" << "/api/data-studio/datasets/a%2F..%2Fupload/versions/";
  QTest::newRow("version") << "version" << "/api/data-studio/datasets/versions/a%2F..%2Fupload/";
  // Left unescaped, this would be datasets/a/../upload/, which resolves to the upload address, so
  // a deletion would be aimed at a different endpoint.
  QTest::newRow("delete") << "delete" << "/api/data-studio/datasets/a%2F..%2Fupload/";
  QTest::newRow("download") << "download" << "/api/data-studio/datasets/versions/a%2F..%2Fupload/download-link/";
  QTest::newRow("analytics") << "analytics" << "/api/data-studio/analytics/a%2F..%2Fupload/";
}

void TestDataStudio::idsStayOneSegment() {
  QFETCH(QString, call);
  QFETCH(QString, rawPath);
  // Once its two slashes are escaped, this id is a single segment and the ".." inside it no longer
  // means "one level up".
  const QString id = QStringLiteral("a/../upload");
  try {
    if (call == "versions") awaitTask(DatasetService::fetchDatasetVersions(id));
    if (call == "version") awaitTask(DatasetService::fetchVersionDetails(id));
    if (call == "delete") awaitTask(DatasetService::deleteDataset(id));
    if (call == "download") awaitTask(DatasetService::downloadVersion(id));
    if (call == "analytics") awaitTask(DatasetService::fetchAnalytics(id));
  } catch (const AppException&) {
    // Nothing answers there; only the path matters.
  }
  // One request proves that the call was really sent and not refused beforehand. Without it, the
  // path check could not tell which call it was looking at.
  QCOMPARE(m_gateway->requests().size(), 1);
  QCOMPARE(m_gateway->last().rawPath, rawPath);
  QCOMPARE(m_gateway->count("POST", kDatasetUpload), 0);

  // An id that names no segment at all sends nothing.
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, awaitTask(DatasetService::deleteDataset("..")));
  // Still the one request from above. Escaping cannot help with "..", because dots are not escaped
  // in a path, so the service has to throw before it sends.
  QCOMPARE(m_gateway->requests().size(), 1);
}

void TestDataStudio::uploadIsMultipartWithTheBaseName() {
  QTemporaryDir folder;
  // The extra "private" folder gives the path a directory part that would be noticed if the full
  // path were used as the file name.
  const QString path = folder.filePath("private/sales.csv");
  QDir().mkpath(folder.filePath("private"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("region,units\nNairobi,4\n");
  // Closing writes the buffered bytes to disk. The upload reads the file by its path and could
  // otherwise find it empty.
  file.close();
  m_gateway->on("POST", kDatasetUpload, FakeResponse::json(201, QJsonObject{{"message", "Stored."}}));

  const Utils::ResultMap result = awaitTask(DatasetService::uploadDataset(PickedFile::fromPath(path), "csv"));
  QVERIFY(result.success);
  QCOMPARE(result.successMessage, QStringLiteral("Stored."));
  const RecordedRequest sent = m_gateway->last();
  QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
  QCOMPARE(sent.part("source_type")->content, QByteArray("csv"));
  QCOMPARE(sent.part("file")->fileName, QStringLiteral("sales.csv"));
  QCOMPARE(sent.part("file")->content, QByteArray("region,units\nNairobi,4\n"));
  // Searches the raw body and not just the file name, so the local folder may not appear in any
  // part or part header.
  QVERIFY(!sent.body.contains(folder.path().toUtf8()));
}

void TestDataStudio::plotBodyInOrder() {
  m_gateway->on("POST", kPlots, FakeResponse::json(200, QJsonObject{{"image_path", "http://x/p.png"}}));
  // The arguments come in another order than the keys of the body: field, groups, operation,
  // version, x, y. Most of them are plain strings, so a swapped pair would still compile.
  awaitTask(DatasetService::generatePlot("units", {"region"}, "avg", "v1", "region", "units"));
  // Compares bytes, so the order of the keys counts. A QJsonObject sorts its keys and would put
  // "field" first, so the body cannot simply be serialized from one.
  QCOMPARE(m_gateway->last().body,
           QByteArray(R"({"version_id":"v1","group_by":["region"],"field":"units","op":"avg","x":"region","y":"units"})"));
  QCOMPARE(m_gateway->last().header("Content-Type"), QStringLiteral("application/json"));
}

// ---- the controller --------------------------------------------------------

void TestDataStudio::listLoad_data() {
  // An empty "failure" means the load must succeed. It is needed beside "rows", because an empty
  // list and a failed load both leave zero rows.
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<int>("rows");
  QTest::addColumn<QString>("failure");

  QTest::newRow("two") << 200 << QJsonDocument(QJsonArray{datasetJson("a"), datasetJson("b")}).toJson() << 2 << QString();
  QTest::newRow("empty") << 200 << QByteArray("[]") << 0 << QString();
  QTest::newRow("server error") << 500 << QByteArray("down") << 0
                                << "Exception: " + translated("failed_to_fetch_datasets") + ": down";
  // Said as the server error is: what failed, then why.
  QTest::newRow("unreadable") << 200 << QByteArray("[{\"id\":1}]") << 0
                              << "Exception: " + translated("failed_to_fetch_datasets") + ": " + translated("answer_wrong_shape");
}

void TestDataStudio::listLoad() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(int, rows);
  QFETCH(QString, failure);
  // The spy must exist before the load starts, or the message it is meant to catch would already
  // be gone.
  SnackBarSpy snacks;
  m_gateway->on("GET", kDatasets, FakeResponse::text(status, body, "application/json"));
  DatasetController* studio = controller();
  awaitTask(studio->fetchDatasetsAsync());
  QVERIFY(!studio->loading());
  QCOMPARE(studio->datasets()->count(), rows);
  QCOMPARE(studio->failureText(), failure);
  // A failure is said in red; the empty state is for a real empty answer.
  QCOMPARE(snacks.messages, failure.isEmpty() ? QStringList() : QStringList{failure});
  // Guarded because a successful load leaves no colour, and first() on an empty list is not
  // allowed.
  if (!failure.isEmpty()) QCOMPARE(snacks.colors.first(), Utils::kErrorColor);
}

void TestDataStudio::unknownDatasetIsNotFoundWithoutMessage() {
  SnackBarSpy snacks;
  DatasetController* studio = controller();
  m_gateway->on("GET", kDatasets + ":id/versions/", FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}));
  // A 404 leaves no dataset, no failure text and no message. The page can tell "not found" from
  // "failed" by the empty failure text alone.
  awaitTask(studio->fetchDatasetDetailsAsync("nope"));
  QVERIFY(!studio->hasDataset());
  QVERIFY(studio->datasetFailureText().isEmpty());
  QVERIFY(snacks.messages.isEmpty());

  m_gateway->on("GET", kDatasets + ":id/versions/", FakeResponse::text(503, "busy"));
  // The same call with a 503 does fill the failure text and says it once, so the silence above
  // belongs to the 404 and not to failures in general.
  awaitTask(studio->fetchDatasetDetailsAsync("d1"));
  QVERIFY(!studio->hasDataset());
  QCOMPARE(studio->datasetFailureText(), "Exception: " + translated("failed_to_fetch_dataset_versions") + ": busy");
  QCOMPARE(snacks.messages.size(), 1);

  m_gateway->on("GET", kDatasets + ":id/versions/",
                FakeResponse::json(200, QJsonObject{{"dataset", datasetJson("d1", "An exactly twenty ch")}, {"versions", QJsonArray{}}}));
  awaitTask(studio->fetchDatasetDetailsAsync("d1"));
  QVERIFY(studio->hasDataset());
  // The name has exactly 20 characters and is shown whole, which puts the limit at 20 inclusive.
  QCOMPARE(studio->datasetName(), QStringLiteral("An exactly twenty ch"));
  QCOMPARE(studio->versions()->count(), 0);
  // The 503 above left a text here; a successful load must clear it, or the page would show an
  // error beside the data.
  QVERIFY(studio->datasetFailureText().isEmpty());

  m_gateway->on("GET", kDatasets + ":id/versions/",
                FakeResponse::json(200, QJsonObject{{"dataset", datasetJson("d1", "Twenty-one characters")}, {"versions", QJsonArray{versionJson("v1")}}}));
  awaitTask(studio->fetchDatasetDetailsAsync("d1"));
  // With 21 characters the name is cut to its first 20, losing the final "s", and the ellipsis is
  // added after them. The shown text is thus 21 characters long.
  QCOMPARE(studio->datasetName(), QStringLiteral("Twenty-one character") + QChar(0x2026));
  // The time is formatted as the UTC value that was sent, matching what
  // datasetFromJsonKeepsTheZone expects of the record.
  QCOMPARE(studio->versions()->get(0).value("createdAtText").toString(), QStringLiteral("2024-03-05 23:30"));
}

void TestDataStudio::versionPageLoadsPreview() {
  DatasetController* studio = controller();
  const QJsonObject preview{{"columns", QJsonArray{"index", "units"}},
                            {"rows", QJsonArray{QJsonObject{{"index", "a"}, {"units", 1.5}}, QJsonObject{{"index", true}}}}};
  m_gateway->on("GET", kDatasets + "versions/:id/",
                FakeResponse::json(200, QJsonObject{{"version", versionJson("v1", 3)}, {"preview", preview}}));
  awaitTask(studio->fetchVersionDetailsAsync("v1"));
  QVERIFY(studio->hasVersion());
  QCOMPARE(studio->versionNumber(), 3);
  QCOMPARE(studio->versionCreatedAt(), QStringLiteral("2024-03-05 23:30"));
  QCOMPARE(studio->columns(), (QStringList{"index", "units"}));
  QCOMPARE(studio->previewRows()->count(), 2);
  // Cells are keyed by column position, "c0", "c1" and so on, not by column name. "units" is the
  // second column, hence "c1". This also keeps a data column called "index" apart from the index a
  // QML delegate already has.
  QCOMPARE(studio->previewRows()->get(0).value("c1").toString(), QStringLiteral("1.5"));
  QCOMPARE(studio->previewRows()->get(1).value("c0").toString(), QStringLiteral("true"));
  QCOMPARE(studio->previewRows()->get(1).value("c1").toString(), QString());  // a missing value: an empty cell

  // A preview without rows keeps the version; a failed load clears it all.
  m_gateway->on("GET", kDatasets + "versions/:id/",
                FakeResponse::json(200, QJsonObject{{"version", versionJson("v1")}, {"preview", QJsonObject{{"columns", QJsonArray{"a"}}, {"rows", QJsonArray{}}}}}));
  awaitTask(studio->fetchVersionDetailsAsync("v1"));
  // Having a version and having rows are separate facts: an empty preview is still a complete
  // answer.
  QVERIFY(studio->hasVersion());
  QCOMPARE(studio->previewRows()->count(), 0);
  m_gateway->on("GET", kDatasets + "versions/:id/", FakeResponse::json(200, QJsonObject{{"version", versionJson("v1")}}));
  awaitTask(studio->fetchVersionDetailsAsync("v1"));
  // The answer without a preview makes the whole load fail, and the version from the previous load
  // goes too. Compare analytics, where a failure keeps the earlier result.
  QVERIFY(!studio->hasVersion());
  QVERIFY(studio->columns().isEmpty());
  QVERIFY(!studio->versionFailureText().isEmpty());
}

void TestDataStudio::uploadOutcomes_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  // How many times the dataset list must be fetched after the upload: once when it was stored, not
  // at all when it was refused.
  QTest::addColumn<int>("reloads");

  // A refusal says the gateway's general message alone in red, or
  // "upload_failed" when it has none (field messages are not read); an upload
  // that cannot be made says "Upload error: " and why.
  QTest::newRow("stored with a message") << 201 << QByteArray(R"({"message":"Queued."})") << "Queued." << 1;
  // A 200 counts as stored just like a 201, and an answer without a message falls back to the
  // translated text.
  QTest::newRow("stored") << 200 << QByteArray("{}") << translated("dataset_uploaded") << 1;
  QTest::newRow("field errors") << 400 << QByteArray(R"({"file":["Empty file."]})") << translated("upload_failed") << 0;
  QTest::newRow("refused with a detail") << 413 << QByteArray(R"({"detail":"Too large."})") << "Too large." << 0;
  // An empty body gives the words of the status, not the "upload_failed" text that an answer
  // holding only field messages gets.
  QTest::newRow("no words") << 500 << QByteArray() << Utils::statusWords(500) << 0;
  // The -1 is no HTTP status but a mark for the test, which then removes the tokens before
  // uploading.
  QTest::newRow("no session") << -1 << QByteArray() << "Upload error: Exception: " + translated("session_expired") << 0;
}

void TestDataStudio::uploadOutcomes() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  QFETCH(int, reloads);
  QTemporaryDir folder;
  QFile file(folder.filePath("a.csv"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("x\n1\n");
  file.close();
  m_gateway->on("POST", kDatasetUpload, FakeResponse::text(status, body, "application/json"));
  // The list holds exactly one dataset, so the expected number of rows equals the expected number
  // of reloads, and "reloads" can serve for both checks.
  m_gateway->on("GET", kDatasets, FakeResponse::json(200, QJsonArray{datasetJson("new")}));
  SnackBarSpy snacks;
  DatasetController* studio = controller();
  // Done after init() has stored the tokens and before the upload starts, so the upload finds no
  // session.
  if (status < 0) awaitTask(LocalStorage::clearTokens());

  awaitTask(studio->uploadDataset(PickedFile::fromPath(file.fileName()), "csv"));
  QCOMPARE(snacks.messages, QStringList{message});
  // value(0) yields a default colour when nothing was said, so a missing message fails the
  // comparison and does not read past the end of the list.
  QCOMPARE(snacks.colors.value(0), reloads ? Utils::kSuccessColor : Utils::kErrorColor);
  // Nothing stands under the card or the fields.
  QCOMPARE(studio->form()->failureText(), QString());
  QCOMPARE(studio->validator()->fieldError("file"), QString());
  QCOMPARE(m_gateway->count("GET", kDatasets), reloads);
  QCOMPARE(studio->datasets()->count(), reloads);
  QVERIFY(!studio->loading());
}

void TestDataStudio::uploadFormChecksTypeAndFile() {
  SnackBarSpy snacks;
  ScriptedFilePicker picker;
  DatasetController* studio = controller();

  // Nothing is chosen yet, and both fields must report their error in the same pass, not one after
  // the other.
  awaitTask(studio->submitAsync());
  QCOMPARE(studio->validator()->fieldError("source_type"), translated("select_source_type"));
  QCOMPARE(studio->validator()->fieldError("file"), translated("pick_file"));

  QTemporaryDir folder;
  QFile file(folder.filePath("b.csv"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("x\n");
  file.close();
  // The type has to come first: attachFileAsync() refuses to open the picker without one, as
  // attachingAFile shows.
  studio->setSourceType("csv");
  picker.pickNext(file.fileName());
  awaitTask(studio->attachFileAsync());
  QCOMPARE(studio->pickedFileName(), QStringLiteral("b.csv"));

  // Another type drops the file: the form refuses until a new one is picked.
  studio->setSourceType("json");
  QVERIFY(studio->pickedFileName().isEmpty());
  awaitTask(studio->submitAsync());
  // The error from the first submit must be gone now that a type is set; only the dropped file is
  // still missing.
  QVERIFY(studio->validator()->fieldError("source_type").isEmpty());
  QCOMPARE(studio->validator()->fieldError("file"), translated("pick_file"));
  // Covers both submits: a form that fails its checks sends nothing, and its errors stand at the
  // fields and not in a message.
  QVERIFY(m_gateway->requests().isEmpty());
  QVERIFY(snacks.messages.isEmpty());
}

void TestDataStudio::attachingAFile() {
  SnackBarSpy snacks;
  ScriptedFilePicker picker;
  DatasetController* studio = controller();

  awaitTask(studio->attachFileAsync());
  QCOMPARE(snacks.messages, QStringList{translated("select_source_type")});
  // The refusal comes before the dialog, since the type decides which extensions the dialog
  // offers.
  QVERIFY(picker.requests().isEmpty());

  QTemporaryDir folder;
  QFile file(folder.filePath("c.xlsx"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The file is created empty and is still accepted: attaching does not refuse a file for having
  // no content.
  file.close();
  studio->setSourceType("xlsx");
  picker.pickNext(file.fileName());
  awaitTask(studio->attachFileAsync());
  // The filter follows the chosen type, and one file at a time may be picked.
  QCOMPARE(picker.requests().last().extensions, QStringList{"xlsx"});
  QVERIFY(!picker.requests().last().multiple);
  QCOMPARE(studio->pickedFileName(), QStringLiteral("c.xlsx"));

  // Cancelling keeps the earlier pick.
  picker.cancelNext();
  awaitTask(studio->attachFileAsync());
  QCOMPARE(studio->pickedFileName(), QStringLiteral("c.xlsx"));
}

// The operation is not a column because the test passes "sum" in every row. The first row
// therefore shows that an operation alone is not enough, and the others each leave out one more
// choice.
void TestDataStudio::plotRefusesIncompleteChoices_data() {
  QTest::addColumn<QStringList>("groupBy");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("x");
  QTest::addColumn<QString>("y");

  QTest::newRow("only the operation") << QStringList{} << "" << "" << "";
  QTest::newRow("no group") << QStringList{} << "units" << "region" << "units";
  QTest::newRow("no field") << QStringList{"region"} << "" << "region" << "units";
  QTest::newRow("no y") << QStringList{"region"} << "units" << "region" << "";
}

void TestDataStudio::plotRefusesIncompleteChoices() {
  QFETCH(QStringList, groupBy);
  QFETCH(QString, field);
  QFETCH(QString, x);
  QFETCH(QString, y);
  SnackBarSpy snacks;
  awaitTask(controller()->createPlotAsync(field, groupBy, "sum", "v1", x, y));
  QCOMPARE(snacks.messages, QStringList{translated("please_fill_all_plot_fields")});
  // The check runs before any request, so an incomplete choice costs no call to the gateway.
  QVERIFY(m_gateway->requests().isEmpty());
}

void TestDataStudio::plotKeepsItsImage() {
  SnackBarSpy snacks;
  DatasetController* studio = controller();
  m_gateway->on("POST", kPlots, FakeResponse::json(200, QJsonObject{{"image_path", "https://cdn.example/p.png"}}));
  awaitTask(studio->createPlotAsync("units", {"region"}, "sum", "v1", "region", "units"));
  QCOMPARE(studio->plotImage(), QUrl("https://cdn.example/p.png"));
  QCOMPARE(snacks.messages.last(), translated("plot_generated_success"));

  // A path that is no web address is never loaded.
  m_gateway->on("POST", kPlots, FakeResponse::json(200, QJsonObject{{"image_path", "file:///etc/passwd"}}));
  awaitTask(studio->createPlotAsync("units", {"region"}, "sum", "v1", "region", "units"));
  // The raw path is kept as it was received, while plotImage(), the value meant for loading, stays
  // empty. Code that shows the plot must use the latter.
  QCOMPARE(studio->imagePath(), QStringLiteral("file:///etc/passwd"));
  QVERIFY(studio->plotImage().isEmpty());

  // No image: the old one goes, and nothing is said.
  const qsizetype said = snacks.messages.size();
  m_gateway->on("POST", kPlots, FakeResponse::json(200, QJsonObject{{"image_path", QJsonValue::Null}}));
  awaitTask(studio->createPlotAsync("units", {"region"}, "sum", "v1", "region", "units"));
  // A null path counts as an answer without an image. It also replaces the "file:" path kept from
  // the step before.
  QVERIFY(studio->imagePath().isEmpty());
  QCOMPARE(snacks.messages.size(), said);

  // Puts an image back, so that the failing call below has something to clear.
  m_gateway->on("POST", kPlots, FakeResponse::json(200, QJsonObject{{"image_path", "https://cdn.example/p.png"}}));
  awaitTask(studio->createPlotAsync("units", {"region"}, "sum", "v1", "region", "units"));
  SnackBarSpy fresh;  // a queue of earlier messages would hold the next back
  m_gateway->on("POST", kPlots, FakeResponse::text(400, "bad op"));
  awaitTask(studio->createPlotAsync("units", {"region"}, "sum", "v1", "region", "units"));
  // A failed plot removes the earlier image, unlike failed analytics, which leave the earlier
  // tables in place.
  QVERIFY(studio->imagePath().isEmpty());
  QCOMPARE(fresh.messages,
           QStringList{"Failed to generate plot: Exception: " + translated("failed_to_generate_plot") + ": bad op"});
  QVERIFY(!studio->plotLoading());
}

void TestDataStudio::analyticsFailureKeepsThePrevious() {
  SnackBarSpy snacks;
  DatasetController* studio = controller();
  m_gateway->on("GET", "/api/data-studio/analytics/:id/",
                FakeResponse::json(200, QJsonObject{{"numeric", QJsonArray{QJsonObject{{"column", "units"}, {"mean", 5}}}},
                                                    {"categorical", QJsonArray{}}}));
  awaitTask(studio->runAnalyticsAsync("v1"));
  QVERIFY(studio->hasAnalytics());
  QCOMPARE(studio->numericStats()->count(), 1);
  // The statistic reaches the list already as text, with the two decimals that
  // NumericStat::fromJson gives it.
  QCOMPARE(studio->numericStats()->at(0).mean, QStringLiteral("5.00"));

  m_gateway->on("GET", "/api/data-studio/analytics/:id/", FakeResponse::text(500, "x"));
  awaitTask(studio->runAnalyticsAsync("v1"));
  // The literal alone, without the cause.
  QCOMPARE(snacks.messages, QStringList{"Failed to fetch analytics"});
  // The cause is kept in the failure text even though the message leaves it out.
  QVERIFY(!studio->analyticsFailureText().isEmpty());
  // The row from the first, successful run is still there.
  QCOMPARE(studio->numericStats()->count(), 1);

  // Two empty lists are analytics (neither section shows); an empty object is none.
  m_gateway->on("GET", "/api/data-studio/analytics/:id/",
                FakeResponse::json(200, QJsonObject{{"numeric", QJsonArray{}}, {"categorical", QJsonArray{}}}));
  awaitTask(studio->runAnalyticsAsync("v1"));
  QVERIFY(studio->hasAnalytics());
  // A successful but empty answer does replace the earlier row; only a failure keeps it.
  QCOMPARE(studio->numericStats()->count(), 0);
  m_gateway->on("GET", "/api/data-studio/analytics/:id/", FakeResponse::json(200, QJsonObject{}));
  awaitTask(studio->runAnalyticsAsync("v1"));
  QVERIFY(!studio->hasAnalytics());
}

// An empty "opened" means that nothing may be opened and the failure message is expected instead.
void TestDataStudio::downloadOpensOnlyWebLinks_data() {
  QTest::addColumn<QByteArray>("answer");
  QTest::addColumn<QString>("opened");

  QTest::newRow("https link") << QByteArray(R"({"url":"https://files.example/v1.csv?sig=1"})")
                              << "https://files.example/v1.csv?sig=1";
  // The link is good but stands under another key, and only "url" is read.
  QTest::newRow("no url") << QByteArray(R"({"link":"https://files.example/v1.csv"})") << "";
  QTest::newRow("a file on this machine") << QByteArray(R"({"url":"file:///etc/passwd"})") << "";
  // A relative address has no scheme, so it is refused and not completed with the gateway's
  // address.
  QTest::newRow("relative") << QByteArray(R"({"url":"/media/v1.csv"})") << "";
}

void TestDataStudio::downloadOpensOnlyWebLinks() {
  QFETCH(QByteArray, answer);
  QFETCH(QString, opened);
  SnackBarSpy snacks;
  // The "file" scheme is watched as well, so an attempt to open a local file would be recorded and
  // fail the test.
  BrowserSpy browser({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
  DatasetController* studio = controller();
  m_gateway->on("GET", kDatasets + "versions/:id/download-link/", FakeResponse::text(200, answer, "application/json"));
  awaitTask(studio->downloadVersionAsync("v1"));
  QCOMPARE(m_gateway->last().rawPath, kDatasets + "versions/v1/download-link/");
  if (opened.isEmpty()) {
    QVERIFY(browser.opened.isEmpty());
    // The three refused answers share one general message, which does not say what was wrong with
    // the link.
    QCOMPARE(snacks.messages, QStringList{translated("download_failed")});
  } else {
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(opened)});
    QVERIFY(snacks.messages.isEmpty());
  }
  QVERIFY(!studio->loading());
}

void TestDataStudio::pagesShareOneController() {
  // The dataset page opened after a plot was made shows that plot.
  DatasetController* first = controller();
  m_gateway->on("POST", kPlots, FakeResponse::json(200, QJsonObject{{"image_path", "http://127.0.0.1/p.svg"}}));
  awaitTask(first->createPlotAsync("units", {"region"}, "sum", "v1", "region", "units"));
  // This call goes through put() and setFormKey() once more. Neither may replace the controller or
  // reset its state, or the image checked next would be lost.
  QCOMPARE(controller(), first);
  QCOMPARE(controller()->plotImage(), QUrl("http://127.0.0.1/p.svg"));
}

// Supplies main(), which creates the application object and runs the private slots as tests. The
// .moc include after it is needed because a class with Q_OBJECT is defined in this source file;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(TestDataStudio)
#include "tst_data_studio.moc"
