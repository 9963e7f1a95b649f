// The image gallery and the generated images: the records and the service
// against the fake gateway, and the pages' controller (paging, filtering,
// uploads, deletions, the reload after zip uploads, generation, downloads).

#include "app_constant.h"
#include "controller/apps/images/add_zipped_images_controller.h"
#include "controller/apps/images/image_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/image_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

const QString kImages = QStringLiteral("/api/images/");
// Lies below kImages, with "generated" in the place where an image id would stand. The two lists
// are registered and counted under their own full paths.
const QString kGenerated = QStringLiteral("/api/images/generated/");

/// A table's expected text: "tr:key" is the key's translation (the tables
/// are loaded only once a test runs).
QString expectedText(const QString& text) { return text.startsWith("tr:") ? Translator::translate(text.mid(3)) : text; }

// uploadedAt is a QJsonValue so that a table row can pass null for it. The thumbnail address is
// built from the id, which keeps records distinct.
QJsonObject image(const QString& id, const QJsonValue& uploadedAt = QStringLiteral("2024-03-05T14:07:00Z")) {
  return {{"id", id}, {"thumbnail", "https://cdn.example/" + id + ".png"}, {"category_name", "Rust"}, {"uploaded_at", uploadedAt}};
}

/// A page of `size` images named from `first` on.
QJsonObject page(int first, int size, int count, const QJsonValue& next) {
  QJsonArray results;
  // Covers first up to but not including first + size: page(20, 20, ...) gives i20 to i39. `count`
  // is passed separately because the server's total can exceed the rows on one page.
  for (int i = first; i < first + size; ++i) results.append(image("i" + QString::number(i)));
  return {{"count", count}, {"next", next}, {"previous", QJsonValue::Null}, {"results", results}};
}

QJsonObject generated(const QString& id, const QJsonValue& generatedAt = QStringLiteral("2024-03-05T14:07:00Z")) {
  return {{"id", id}, {"image", "https://cdn.example/g/" + id + ".png"}, {"prompt", "p"}, {"thumbnail", "t"},
          {"generated_at", generatedAt}};
}

// Ids in row order, so a comparison also notices rows that were reordered or doubled.
QStringList ids(const RecordListModel<ImageModel>* model) {
  QStringList out;
  for (const ImageModel& i : model->records()) out.append(i.id);
  return out;
}

}  // namespace

class TestImages : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void galleryQuery_data();
  void galleryQuery();
  void galleryAnswers_data();
  void galleryAnswers();
  void uploadParts();
  void uploadAnswers_data();
  void uploadAnswers();
  void generationAnswers_data();
  void generationAnswers();
  void generatedListIsStrict();

  void pagesAndAFailedNextPage();
  void refreshDuringALoadNeverDoublesTheGrid();
  void uploadChecksAndSuccess();
  void failedUploadKeepsTheFiles();
  void deleteCountsDownAndReloadsPageOne();
  void twoZipUploadsReloadTwice();
  void generationClearsThePromptOnlyWhenDone_data();
  void generationClearsThePromptOnlyWhenDone();
  void generatedDeleteRemovesLocally();
  void downloads();
  void expiredSessionOnEveryWrite();

 private:
  ImageController* openPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ScriptedFilePicker> m_picker;
  // Unlike the other members, this folder is not renewed by init. It lasts as long as the test
  // object, so tests that write into it share it and use file names of their own.
  QTemporaryDir m_dir;
};

void TestImages::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_picker = std::make_unique<ScriptedFilePicker>();
  // The default gallery is one complete page: i0 and i1, a count of 2 and no next page. Tests that
  // need paging replace it before opening the page.
  m_gateway->on("GET", kImages, FakeResponse::json(200, page(0, 2, 2, QJsonValue::Null)));
  m_gateway->on("GET", kGenerated, FakeResponse::json(200, QJsonObject{{"results", QJsonArray{generated("g1"), generated("g2")}}}));
}

void TestImages::cleanup() {
  // Goes first so that the controllers are released while the picker, the gateway and the
  // environment they work with still exist.
  ControllerRegistry::instance()->clear();
  m_picker.reset();
  m_gateway.reset();
  m_env.reset();
}

ImageController* TestImages::openPage() {
  // No fetch is called here: putting the controller into the registry is enough to start the first
  // gallery load. Answers for that load therefore have to be registered before openPage.
  auto* controller = ControllerRegistry::instance()->put<ImageController>();
  [[maybe_unused]] const bool loaded = QTest::qWaitFor([controller] { return !controller->loading(); }, 5000);
  return controller;
}

// ---- the service -------------------------------------------------------------

void TestImages::galleryQuery_data() {
  QTest::addColumn<QString>("category");
  QTest::addColumn<int>("page");
  QTest::addColumn<QStringList>("query");

  // A null QString stands for "no category" and becomes an empty optional, so the parameter must
  // be missing from the query rather than sent empty.
  QTest::newRow("unfiltered") << QString() << 1 << QStringList{"page=1", "page_size=20"};
  // The blank and the ampersand test the escaping. Unescaped, "c 1&x" would be cut at the
  // ampersand and arrive as a category "c 1" plus a stray parameter "x".
  QTest::newRow("by category") << "c 1&x" << 3 << QStringList{"category=c 1&x", "page=3", "page_size=20"};
}

void TestImages::galleryQuery() {
  QFETCH(QString, category);
  QFETCH(int, page);
  awaitTask(ImageService::fetchImages(category.isNull() ? std::nullopt : std::optional<QString>(category), page));
  const RecordedRequest sent = m_gateway->last();
  QStringList query;
  // Rebuilt as "key=value" in the order received, so the table fixes the order of the parameters
  // as well as their values.
  for (const auto& [key, value] : sent.query) query.append(key + "=" + value);
  QTEST(query, "query");
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QVERIFY(!sent.bearerToken().isEmpty());
}

void TestImages::galleryAnswers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QJsonObject>("body");
  QTest::addColumn<QString>("failure");  // empty: read
  QTest::addColumn<int>("images");
  QTest::addColumn<int>("count");

  // Three rows with a count of 45: the total is taken from the answer and not worked out from the
  // rows.
  QTest::newRow("page") << 200 << page(0, 3, 45, "https://x/?page=2") << "" << 3 << 45;
  // Missing "results" and "count" read as no rows and zero, in contrast to a bad value inside a
  // row, which fails the page.
  QTest::newRow("no results, no count") << 200 << QJsonObject{{"next", QJsonValue::Null}} << "" << 0 << 0;
  // The first image is sound, yet the whole page fails. The error has to name the offending field,
  // so the expected text is the key itself.
  QTest::newRow("null uploaded_at fails the page")
      << 200 << QJsonObject{{"count", 1}, {"results", QJsonArray{image("a"), image("b", QJsonValue::Null)}}} << "uploaded_at"
      << 0 << 0;
  QTest::newRow("refused") << 500 << QJsonObject{} << "tr:failed_to_fetch_images" << 0 << 0;
}

void TestImages::galleryAnswers() {
  QFETCH(int, status);
  QFETCH(QJsonObject, body);
  QFETCH(QString, failure);
  failure = expectedText(failure);
  m_gateway->on("GET", kImages, FakeResponse::json(status, body));
  try {
    const ImagePage read = awaitTask(ImageService::fetchImages(std::nullopt, 1));
    QVERIFY(failure.isEmpty());
    QTEST(int(read.rows.size()), "images");
    QTEST(int(read.count), "count");
    // Holds for both readable rows: the link in the first gives a next page, the null in the
    // second gives none.
    QCOMPARE(read.next.has_value(), body.value("next").isString());
  } catch (const AppException& error) {
    QVERIFY2(!failure.isEmpty() && failureWords(error).contains(failure), qPrintable(failureWords(error)));
  }
}

void TestImages::uploadParts() {
  m_gateway->on("POST", kImages, FakeResponse::json(201, QJsonObject{}));
  QFile a(m_dir.filePath("a.png"));
  QVERIFY(a.open(QIODevice::WriteOnly));
  a.write("png-a");
  // Closing flushes the five bytes to disk before the upload opens the file by its path.
  a.close();
  // The picker's name is announced, reduced to a base name.
  const QList<UploadFile> files{{"leaf.png", a.fileName()}, {"sub/dir/second.png", a.fileName()}};
  // Both entries point at the same file on disk under different names, so the names checked below
  // can only come from the entries and not from the path.
  const Utils::ResultMap result = awaitTask(ImageService::uploadImagesUniversal(files, "c1"));
  QVERIFY(result.success);
  const RecordedRequest sent = m_gateway->last();
  QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
  // One part for the category and one for each of the two files. The category comes first, and the
  // files share the field name "images".
  QCOMPARE(sent.parts.size(), 3);
  QCOMPARE(sent.parts.at(0).name, QStringLiteral("category"));
  QCOMPARE(sent.parts.at(0).content, QByteArray("c1"));
  QCOMPARE(sent.parts.at(1).name, QStringLiteral("images"));
  QCOMPARE(sent.parts.at(1).fileName, QStringLiteral("leaf.png"));
  QCOMPARE(sent.parts.at(1).content, QByteArray("png-a"));
  QCOMPARE(sent.parts.at(2).fileName, QStringLiteral("second.png"));
}

void TestImages::uploadAnswers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("success");
  QTest::addColumn<QString>("error");

  QTest::newRow("201") << 201 << QByteArray("{}") << true << "";
  QTest::newRow("204") << 204 << QByteArray() << true << "";
  // The words are taken out of the answer even though they sit in a list under a field name rather
  // than under "detail".
  QTest::newRow("400 text") << 400 << QByteArray(R"({"images":["No files were submitted."]})") << false
                            << "No files were submitted.";
  // An empty "detail" counts as no words, so the translated fallback is shown instead of a blank
  // error.
  QTest::newRow("400 without words") << 400 << QByteArray(R"({"detail":""})") << false << "tr:failed_to_upload_images";
}

void TestImages::uploadAnswers() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  m_gateway->on("POST", kImages, FakeResponse::text(status, body, "application/json"));
  const Utils::ResultMap result = awaitTask(ImageService::uploadImagesUniversal({}, "c1"));
  QFETCH(QString, error);
  QTEST(result.success, "success");
  // Success rows expect an empty error, so a success that still carried an error text would fail
  // here.
  QCOMPARE(result.error, expectedText(error));
  if (result.success) QCOMPARE(result.successMessage, translated("images_uploaded_successfully"));
  // An empty list still sends the category alone.
  QCOMPARE(m_gateway->last().parts.size(), 1);
}

void TestImages::generationAnswers_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("success");
  QTest::addColumn<QString>("error");  // a prefix of it

  // The answer is a list, and its first object becomes the result's data; the id "g9" is read back
  // from it below.
  QTest::newRow("201 with an object") << 201 << QByteArray(R"([{"id":"g9"}])") << true << "";
  // The same body as the row above, so only the status differs: generation counts as done on 201
  // and on nothing else tried here, not even 200.
  QTest::newRow("200 fails") << 200 << QByteArray(R"([{"id":"g9"}])") << false << "Error ";
  // The right status without an image is still a failure. Only the start of the text is fixed, as
  // the rest describes the cause.
  QTest::newRow("201 with []") << 201 << QByteArray("[]") << false << "Exception: ";
  QTest::newRow("detail") << 400 << QByteArray(R"({"detail":"Refused by the filter"})") << false << "Refused by the filter";
  QTest::newRow("no detail") << 500 << QByteArray(R"({"detail":null})") << false << "Error ";
}

void TestImages::generationAnswers() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, error);
  m_gateway->on("POST", kGenerated, FakeResponse::text(status, body, "application/json"));
  const GenerationResult generated = awaitTask(ImageService::generateAiImage("a red fox"));
  const Utils::ResultMap& result = generated.result;
  QTEST(result.success, "success");
  // Most failures are compared by prefix, but "Error " must match in full. Otherwise an answer
  // without words could pass with any text after it; the exact match shows that nothing was added.
  const bool expected = error.isEmpty() ? result.error.isEmpty()
                                        : result.error.startsWith(error) && (error != "Error " || result.error == error);
  QVERIFY2(expected, qPrintable(result.error));
  if (result.success) QCOMPARE(generated.data.value("id").toString(), QStringLiteral("g9"));
  // The caller passes only the prompt; the size is added by the service. It is checked for the
  // failing rows too, since the request is the same whatever the answer.
  QCOMPARE(m_gateway->last().body, QByteArray(R"({"prompt":"a red fox","size":"1024x1024"})"));
}

void TestImages::generatedListIsStrict() {
  GeneratedImagesResult read = awaitTask(ImageService::fetchAiImages());
  QVERIFY(read.result.success);
  QCOMPARE(read.images.size(), 2);
  // "yesterday" is a string but not a date. The valid record before it must be dropped as well, so
  // the result holds no images instead of half a list.
  m_gateway->on("GET", kGenerated, FakeResponse::json(200, QJsonObject{{"results", QJsonArray{generated("a"), generated("b", "yesterday")}}}));
  read = awaitTask(ImageService::fetchAiImages());
  // Failures come back inside the result here, while fetchImages throws them. Callers of the two
  // therefore handle errors differently.
  QVERIFY(!read.result.success);
  QVERIFY(read.images.isEmpty());
  QCOMPARE(read.result.error, "Exception: " + translated("failed_to_fetch_ai_images") + ": " + translated("answer_wrong_shape"));
  m_gateway->on("GET", kGenerated, FakeResponse::json(403, QJsonObject{{"detail", "No access"}}));
  read = awaitTask(ImageService::fetchAiImages());
  // The server's own "detail" is shown as it stands, without the "Exception: " prefix and the
  // translated lead of the case above.
  QCOMPARE(read.result.error, QStringLiteral("No access"));
}

// ---- the gallery ---------------------------------------------------------------

void TestImages::pagesAndAFailedNextPage() {
  // "next" is not a usable address, and it need not be: its presence says that there is another
  // page, and the controller asks for that page by number.
  m_gateway->on("GET", kImages, FakeResponse::json(200, page(0, 20, 45, "next")));
  ImageController* controller = openPage();
  QCOMPARE(controller->images()->count(), 20);
  QCOMPARE(controller->totalCount(), 45);
  QVERIFY(controller->hasNextPage());

  SnackBarSpy snacks;
  m_gateway->on("GET", kImages, FakeResponse::json(502, QJsonObject{}));
  awaitTask(controller->loadMoreImagesAsync());
  QCOMPARE(snacks.messages, QStringList{translated("failed_to_load_more_images") + " Exception: " + Utils::statusWords(502)});
  // A failed load must not move the page on. Had it become 2, the retry would ask for page 3 and
  // the images i20 to i39 would be skipped.
  QCOMPARE(controller->currentPage(), 1);

  m_gateway->on("GET", kImages, FakeResponse::json(200, page(20, 20, 45, QJsonValue::Null)));
  awaitTask(controller->loadMoreImagesAsync());
  // Three requests by now: page 1, the failed page 2 and its retry. The last two must both carry
  // page=2.
  const QList<RecordedRequest> gets = m_gateway->requestsTo("GET", kImages);
  QCOMPARE(gets.at(gets.size() - 2).queryValue("page"), QStringLiteral("2"));
  QCOMPARE(gets.last().queryValue("page"), QStringLiteral("2"));
  QCOMPARE(controller->images()->count(), 40);
  // Only 40 of the 45 counted images are loaded, yet there is no next page, because the answer's
  // "next" was null. The link decides, not the count.
  QVERIFY(!controller->hasNextPage());
  // On the last page nothing more is asked for.
  awaitTask(controller->loadMoreImagesAsync());
  QCOMPARE(m_gateway->count("GET", kImages), gets.size());

  // A category filters from page 1.
  controller->setSelectedCategory("c7");
  // setSelectedCategory starts the load without handing back a task, so the test polls until it
  // has ended.
  QTRY_VERIFY(!controller->loading());
  QCOMPARE(m_gateway->last().queryValue("category"), QStringLiteral("c7"));
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("1"));
  // The filtered page replaces the grid: 20 rows, where appending to the earlier 40 would give 60.
  QCOMPARE(controller->images()->count(), 20);
}

void TestImages::refreshDuringALoadNeverDoublesTheGrid() {
  // Holds back the first answer until the test opens it, which makes the overlap of two loads
  // repeatable instead of a matter of timing.
  auto gate = std::make_shared<FakeGate>();
  std::atomic<int> calls{0};
  m_gateway->on("GET", kImages, [&calls, gate](const RecordedRequest&) {
    const FakeResponse answer = FakeResponse::json(200, page(0, 20, 20, QJsonValue::Null));
    // fetch_add returns the value before the increment, so only the first request sees 0 and is
    // held. Later ones are answered at once.
    return calls.fetch_add(1) == 0 ? answer.heldBy(gate) : answer;
  });
  // openPage is not used because it waits for loading to end, and that cannot happen while the
  // first answer is held.
  auto* controller = ControllerRegistry::instance()->put<ImageController>();
  // Makes sure that the first request has reached the gateway. Without this wait the refresh could
  // arrive first and be the one that is held.
  QTRY_COMPARE(calls.load(), 1);
  // The refresh runs to its end while the older load is still waiting; then the gate lets the
  // older answer arrive late.
  awaitTask(controller->fetchImagesAsync(true));
  gate->open();
  QTRY_VERIFY(!controller->loading());
  // Both answers carry the same 20 images. If the late one were appended to the refreshed grid,
  // there would be 40.
  QCOMPARE(controller->images()->count(), 20);
}

void TestImages::uploadChecksAndSuccess() {
  ImageController* controller = openPage();
  SnackBarSpy snacks;
  // No category has been chosen and no file picked. The category is asked for first, so its
  // message is the only one.
  controller->uploadSelected();
  QCOMPARE(snacks.messages, QStringList{translated("please_select_category")});

  // The hub and the spy are both cleared, so the next comparison sees only what the next call
  // shows.
  MessageHub::instance()->resetForTesting();
  snacks.messages.clear();
  awaitTask(controller->uploadFilesAsync("c1"));
  QCOMPARE(snacks.messages, QStringList{translated("no_files_selected")});
  QCOMPARE(m_gateway->count("POST", kImages), 0);

  QFile picture(m_dir.filePath("one.png"));
  QVERIFY(picture.open(QIODevice::WriteOnly));
  picture.write("png");
  picture.close();
  controller->onSelectMultipleFile(false);
  m_picker->pickNext(picture.fileName());
  awaitTask(controller->pickFilesAsync());
  m_picker->pickNext(picture.fileName());
  awaitTask(controller->pickFilesAsync());
  QCOMPARE(controller->selectedFiles().size(), 2);  // a pick adds to the earlier ones
  // Shows that onSelectMultipleFile(false) reached the file dialog. Two picks were still allowed,
  // as the switch limits one dialog and not the whole selection.
  QVERIFY(!m_picker->requests().value(0).multiple);
  controller->removeFile(1);
  QCOMPARE(controller->selectedFiles().size(), 1);

  m_gateway->on("POST", kImages, FakeResponse::empty(204));
  MessageHub::instance()->resetForTesting();
  snacks.messages.clear();
  snacks.colors.clear();
  // Taken after the page has loaded, so the difference below counts only the reload that the
  // upload causes.
  const int gets = m_gateway->count("GET", kImages);
  awaitTask(controller->uploadFilesAsync("c1"));
  QCOMPARE(snacks.messages, QStringList{translated("images_uploaded_successfully")});
  QCOMPARE(snacks.colors.value(0), Utils::kSuccessColor);
  // A successful upload empties the selection, so the same files are not sent again by the next
  // one. failedUploadKeepsTheFiles covers the opposite case.
  QVERIFY(controller->selectedFiles().isEmpty());
  QCOMPARE(m_gateway->count("GET", kImages), gets + 1);
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("1"));
  QVERIFY(!controller->uploading());
}

void TestImages::failedUploadKeepsTheFiles() {
  ImageController* controller = openPage();
  QFile picture(m_dir.filePath("two.png"));
  // Opening for writing creates the file, and it stays empty. That is enough here, because the
  // answer is fixed and the content is not looked at.
  QVERIFY(picture.open(QIODevice::WriteOnly));
  picture.close();
  m_picker->pickNext(picture.fileName());
  awaitTask(controller->pickFilesAsync());
  m_gateway->on("POST", kImages, FakeResponse::json(400, QJsonObject{{"category", QJsonArray{"Invalid pk."}}}));
  SnackBarSpy snacks;
  awaitTask(controller->uploadFilesAsync("c1"));
  QCOMPARE(snacks.messages, QStringList{"Invalid pk."});
  // The file stays selected after the refusal, so the user can correct the category and try again
  // without picking it anew.
  QCOMPARE(controller->selectedFiles().size(), 1);
}

void TestImages::deleteCountsDownAndReloadsPageOne() {
  m_gateway->on("GET", kImages, FakeResponse::json(200, page(0, 3, 3, QJsonValue::Null)));
  ImageController* controller = openPage();
  m_gateway->on("DELETE", kImages + ":id/", FakeResponse::empty(204));
  // Registered after the page has opened with i0, i1 and i2. A reload after the deletion therefore
  // finds the gallery as the server would have it: i1 and i2, with a count of 2.
  m_gateway->on("GET", kImages, FakeResponse::json(200, page(1, 2, 2, QJsonValue::Null)));

  SnackBarSpy snacks;
  // -1 marks that nothing has been recorded yet. The check for a negative value below keeps the
  // state at the first visible message and ignores later changes of the hub.
  int countWhenShown = -1;
  QStringList rowsWhenShown;
  // Declared after the variables the lambda writes to, so it is destroyed before them and takes
  // the connection along.
  QObject listening;
  connect(MessageHub::instance(), &MessageHub::snackBarChanged, &listening, [&] {
    if (countWhenShown < 0 && MessageHub::instance()->snackBar().value("visible").toBool()) {
      countWhenShown = controller->totalCount();
      rowsWhenShown = ids(controller->images());
    }
  });
  // Answers the confirmation with yes and records the question. Without an answer the deletion
  // would have no go-ahead to send its request.
  ConfirmAnswerer yes(true);
  awaitTask(controller->deleteImageAsync("i0"));

  QCOMPARE(yes.questions, QStringList{translated("are_you_sure_you_want_to_delete_this_image")});
  QCOMPARE(m_gateway->requestsTo("DELETE", kImages + "i0/").size(), 1);
  // By the time the message appears, the count has gone from 3 to 2 and i0 has left the grid, so
  // the user never reads "deleted" beside the deleted image.
  QCOMPARE(countWhenShown, 2);
  QCOMPARE(rowsWhenShown, (QStringList{"i1", "i2"}));
  QCOMPARE(snacks.messages, QStringList{translated("image_deleted_successfully")});
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("1"));
  QCOMPARE(ids(controller->images()), (QStringList{"i1", "i2"}));
}

void TestImages::twoZipUploadsReloadTwice() {
  ImageController* controller = openPage();
  // The zip upload has a controller of its own. The gallery controller is not called in this test,
  // so each reload counted below is its own reaction to the upload.
  auto* zip = ControllerRegistry::instance()->put<AddZippedImagesController>();
  m_gateway->on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "A"}}}));
  // Both uploads get the same answer with the same id "p1". The second must still cause a reload,
  // which would be missed if the gallery reacted only to a changed value.
  m_gateway->on("POST", "/api/images/upload-zip/", FakeResponse::json(201, QJsonObject{{"id", "p1"}}));
  zip->setSelectedProjectId("p1");
  zip->zipUrlController()->setText("https://files.example/a.zip");

  const int before = m_gateway->count("GET", kImages);
  awaitTask(zip->submitProjectZipAsync());
  // The reload is not part of the awaited submit, so its request may arrive a little later and has
  // to be polled for.
  QTRY_COMPARE(m_gateway->count("GET", kImages), before + 1);
  // Lets the first reload finish before the second upload, so that the two stay separate requests
  // and the count rises by one each time.
  QTRY_VERIFY(!controller->loading());
  awaitTask(zip->submitProjectZipAsync());
  QTRY_COMPARE(m_gateway->count("GET", kImages), before + 2);
  QTRY_VERIFY(!controller->loading());
  QCOMPARE(controller->images()->count(), 2);
  QCOMPARE(m_gateway->last().queryValue("page"), QStringLiteral("1"));
}

// ---- generated images ----------------------------------------------------------

void TestImages::generationClearsThePromptOnlyWhenDone_data() {
  QTest::addColumn<QString>("prompt");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("cleared");

  // Blanks and a newline trim to nothing: the message appears, no request is sent, and the field
  // is still cleared. The status in this row is never used.
  QTest::newRow("blank") << " \n " << 201 << QByteArray() << "tr:prompt_cannot_be_empty" << true;
  QTest::newRow("generated") << " fox " << 201 << QByteArray(R"([{"id":"g3"}])") << "tr:image_generated" << true;
  QTest::newRow("refused") << "fox" << 400 << QByteArray(R"({"detail":"Refused"})") << "Refused" << false;
  // A 200 is not a success for generation, so the prompt is kept just as after a 400, and the bare
  // "Error " is shown.
  QTest::newRow("refused without words") << "fox" << 200 << QByteArray("{}") << "Error " << false;
}

void TestImages::generationClearsThePromptOnlyWhenDone() {
  QFETCH(QString, prompt);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(bool, cleared);
  ImageController* controller = openPage();
  // Loads the list once up front, so that the count taken below is a settled starting point for
  // the reload check.
  awaitTask(controller->fetchAiImagesAsync());
  m_gateway->on("POST", kGenerated, FakeResponse::text(status, body, "application/json"));
  SnackBarSpy snacks;
  const int lists = m_gateway->count("GET", kGenerated);
  controller->promptController()->setText(prompt);
  awaitTask(controller->generateAiImageAsync());

  QFETCH(QString, message);
  // Compares the first message only; value(0) gives an empty string if none was shown, which
  // matches no row.
  QCOMPARE(snacks.messages.value(0), expectedText(message));
  QCOMPARE(controller->promptController()->text().isEmpty(), cleared);
  QVERIFY(!controller->generating());
  // Worked out from the prompt as the controller should see it: " fox " trims to "fox" and is
  // sent, while " \n " trims to nothing.
  const bool sent = !prompt.trimmed().isEmpty();
  QCOMPARE(m_gateway->count("POST", kGenerated), sent ? 1 : 0);
  if (sent) QCOMPARE(m_gateway->requestsTo("POST", kGenerated).first().json().value("prompt").toString(), prompt.trimmed());
  // Only a success reloads the list.
  QTRY_COMPARE(m_gateway->count("GET", kGenerated), lists + (status == 201 && sent ? 1 : 0));
}

void TestImages::generatedDeleteRemovesLocally() {
  ImageController* controller = openPage();
  awaitTask(controller->fetchAiImagesAsync());
  m_gateway->on("DELETE", kGenerated + ":id/", FakeResponse::empty(204));
  // Starting count, compared again after the deletion to show that the list was not fetched a
  // second time.
  const int lists = m_gateway->count("GET", kGenerated);
  SnackBarSpy snacks;
  ConfirmAnswerer yes(true);
  awaitTask(controller->deleteAiImageAsync("g1"));
  QCOMPARE(yes.questions, QStringList{translated("flag_warning")});
  QCOMPARE(m_gateway->requestsTo("DELETE", kGenerated + "g1/").size(), 1);
  // Two images minus the deleted one, taken out of the loaded rows. The gallery's own deletion
  // differs: it asks for page 1 again.
  QCOMPARE(controller->generatedImages()->count(), 1);
  QCOMPARE(controller->generatedImages()->at(0).id, QStringLiteral("g2"));
  QCOMPARE(m_gateway->count("GET", kGenerated), lists);
  QCOMPARE(snacks.messages, QStringList{translated("image_deleted_successfully")});
}

void TestImages::downloads() {
  QTemporaryDir documents;
  // Sends downloads into a temporary folder, so the test neither reads nor writes the real
  // documents folder of the user running it.
  Utils::setDocumentsFolder(documents.path());
  m_gateway->on("GET", "/media/fox.png", FakeResponse::text(200, "png-bytes", "image/png"));
  m_gateway->on("GET", "/media/gone.png", FakeResponse::text(404, "", "text/plain"));
  ImageController* controller = openPage();
  SnackBarSpy snacks;
  awaitTask(controller->downloadImageAsync(m_gateway->baseUrl() + "/media/fox.png"));
  // A finished download is silent; only a failure shows a message.
  QVERIFY(snacks.messages.isEmpty());
  // The file takes its name from the last part of the address, here "fox.png".
  QFile saved(documents.filePath("fox.png"));
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), QByteArray("png-bytes"));

  awaitTask(controller->downloadImageAsync(m_gateway->baseUrl() + "/media/gone.png"));
  QCOMPARE(snacks.messages, QStringList{"Download failed: Exception: Failed to download model: 404"});
  // A 404 must not leave an empty or partial file behind under the image's name.
  QVERIFY(!QFile::exists(documents.filePath("gone.png")));
  // Drops the path before `documents` goes out of scope and deletes the folder it names.
  Utils::setDocumentsFolder(QString());
}

void TestImages::expiredSessionOnEveryWrite() {
  ImageController* controller = openPage();
  QFile picture(m_dir.filePath("three.png"));
  QVERIFY(picture.open(QIODevice::WriteOnly));
  picture.close();
  m_picker->pickNext(picture.fileName());
  // The upload needs a selected file. Without one it would stop at the "no files selected" message
  // and never reach the session check.
  awaitTask(controller->pickFilesAsync());
  // Negative lifetimes put both expiry times in the past, by 60 and 30 seconds, so neither token
  // can serve. The page was opened before this, while the session was still valid.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-60), FakeGateway::jwt(-30)));
  AuthState::setLoggedIn(true);
  // Forgets the requests from opening the page, so the final count covers only the calls made
  // after the session ended.
  m_gateway->clearRequests();
  const QString expired = QStringLiteral("Exception: ") + translated("session_expired");
  ConfirmAnswerer yes(true);

  // Stored as functions rather than tasks because a QCoro task starts running when it is created.
  // Each call has to begin inside the loop, once its own message spy is listening.
  const QList<std::function<QCoro::Task<>()>> writes{
      [&] { return controller->uploadFilesAsync("c1"); },
      [&] { return controller->deleteImageAsync("i0"); },
      [&] { return controller->fetchAiImagesAsync(); },
      [&] {
        // A blank prompt would be turned away with its own message before the session is looked
        // at.
        controller->promptController()->setText("fox");
        return controller->generateAiImageAsync();
      },
      [&] { return controller->deleteAiImageAsync("g1"); },
  };
  for (const auto& write : writes) {
    // A new spy for each call, so the comparison demands exactly one message per action and not
    // one for the whole series.
    SnackBarSpy snacks;
    awaitTask(write());
    QCOMPARE(snacks.messages, QStringList{expired});
  }
  // The failed generation keeps its prompt, as in the refused rows of
  // generationClearsThePromptOnlyWhenDone.
  QCOMPARE(controller->promptController()->text(), QStringLiteral("fox"));
  // An early stop must still switch the busy flags off again, or the page would stay blocked after
  // the session message.
  QVERIFY(!controller->loading() && !controller->uploading() && !controller->generating());
  // The expiry is noticed from the stored tokens alone: none of the five calls sends anything, not
  // even an attempt to renew the session.
  QCOMPARE(m_gateway->requests().size(), 0);
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
