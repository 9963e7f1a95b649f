// The zip upload of images into a project: its controller's checks, the one
// multipart request, the answers, the picker and the success signal.

#include "app_constant.h"
#include "controller/apps/images/add_zipped_images_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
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

// The tests script their answers under these paths and count requests by the same constants, so a
// count of 0 refers to the endpoint that would have been called.
const QString kUpload = QStringLiteral("/api/images/upload-zip/");
const QString kProjects = QStringLiteral("/api/projects/");


}  // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row. A row
// therefore starts with a fresh environment, gateway and picker, and nothing scripted or picked in
// one row reaches the next.
class TestZipUpload : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void checksSendNothing_data();
  void checksSendNothing();
  void fileAndUrlInOneRequestAndEverySuccessSignalled();
  void refusals_data();
  void refusals();
  void cancelledPickKeepsTheEarlierArchive();
  void failedProjectLoadSaysWhy();

 private:
  AddZippedImagesController* openPage();
  QString writeZip(const QString& name);

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ScriptedFilePicker> m_picker;
  // Unlike the three pointers above, this directory lasts for the whole run and is removed with
  // the test object. Archives of different tests share it, so their names should differ.
  QTemporaryDir m_dir;
};

// The order matters: storage is initialised before tokens are written to it, and the gateway must
// exist before its address can become the API base URL.
void TestZipUpload::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_picker = std::make_unique<ScriptedFilePicker>();
  // One project, "p1", is the default answer. A test that needs another calls on() for the same
  // path before openPage(), as failedProjectLoadSaysWhy() does.
  m_gateway->on("GET", kProjects, FakeResponse::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Crops"}}}));
}

// Takes things down in the reverse of the order in init(), so the environment outlives the gateway
// and picker that were made inside it.
void TestZipUpload::cleanup() {
  m_picker.reset();
  m_gateway.reset();
  m_env.reset();
}

// Waits for the project load to finish, so the choices, or the load's failure message, are there
// on return. A spy meant to catch that message has to be created before this call.
AddZippedImagesController* TestZipUpload::openPage() {
  auto* controller = ControllerRegistry::instance()->put<AddZippedImagesController>();
  awaitTask(controller->fetchProjectsAsync());
  return controller;
}

// The name is written into the content, so a test can tell which file was sent: "leaves.zip" holds
// the four leading bytes, a blank and "leaves.zip". It is no complete archive, which is enough
// because the fake gateway's answer is scripted.
QString TestZipUpload::writeZip(const QString& name) {
  const QString path = m_dir.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write("PK\x03\x04 " + name.toUtf8());
  return path;
}

void TestZipUpload::checksSendNothing_data() {
  QTest::addColumn<QString>("project");
  QTest::addColumn<QString>("url");
  QTest::addColumn<QString>("message");

  // Each row breaks one rule and meets the other: here a URL is given but no project, below a
  // project is given but the URL is blank. The last column is a translation key.
  QTest::newRow("no project") << "" << "https://files.example/a.zip" << "please_select_project";
  QTest::newRow("a URL of blanks and no file") << "p1" << "  \t " << "provide_zip_file_or_url";
}

void TestZipUpload::checksSendNothing() {
  QFETCH(QString, project);
  QFETCH(QString, url);
  QFETCH(QString, message);
  AddZippedImagesController* controller = openPage();
  // Shows that the project did load, so the first row is refused for its empty selection and not
  // for want of choices.
  QCOMPARE(controller->projectChoices().size(), 1);
  SnackBarSpy snacks;
  controller->setSelectedProjectId(project);
  controller->zipUrlController()->setText(url);
  awaitTask(controller->submitProjectZipAsync());

  // Exactly one message: the spy was created after the page opened, so it counts what the submit
  // says and nothing from the load.
  QCOMPARE(snacks.messages.size(), 1);
  QCOMPARE(snacks.messages.value(0), Translator::translate(message));
  QCOMPARE(snacks.colors.value(0), Utils::kErrorColor);
  QCOMPARE(m_gateway->count("POST", kUpload), 0);
  QVERIFY(!controller->uploaded());
}

void TestZipUpload::fileAndUrlInOneRequestAndEverySuccessSignalled() {
  AddZippedImagesController* controller = openPage();
  m_gateway->on("POST", kUpload, FakeResponse::json(201, QJsonObject{{"id", "p1"}}));
  // The pick is queued before the controller asks, since the picker answers from what has been set
  // up in advance.
  m_picker->pickNext(writeZip("leaves.zip"));
  awaitTask(controller->pickZipFileAsync());
  QCOMPARE(controller->pickedZipName(), QStringLiteral("leaves.zip"));
  QCOMPARE(m_picker->requests().value(0).extensions, QStringList{"zip"});
  QVERIFY(!m_picker->requests().value(0).multiple);

  // The spies start after the pick, so the counts below belong to the submits.
  SnackBarSpy snacks;
  QSignalSpy succeeded(controller, &AddZippedImagesController::uploadSucceeded);
  QSignalSpy uploadedChanged(controller, &AddZippedImagesController::uploadedChanged);
  controller->setSelectedProjectId("p1");
  controller->zipUrlController()->setText("  https://files.example/more.zip ");
  awaitTask(controller->submitProjectZipAsync());

  QCOMPARE(m_gateway->count("POST", kUpload), 1);
  const RecordedRequest sent = m_gateway->last();
  // The size rules out extra parts, while the lookups by name below leave the order of the parts
  // open.
  QCOMPARE(sent.parts.size(), 3);
  QCOMPARE(sent.part("project")->content, QByteArray("p1"));
  // The blanks typed around the URL are gone from what is sent.
  QCOMPARE(sent.part("zip_url")->content, QByteArray("https://files.example/more.zip"));
  QCOMPARE(sent.part("zip_file")->fileName, QStringLiteral("leaves.zip"));
  QCOMPARE(sent.part("zip_file")->content, QByteArray("PK\x03\x04 leaves.zip"));
  QCOMPARE(snacks.messages, QStringList{translated("images_uploaded_successfully")});
  QCOMPARE(snacks.colors.value(0), Utils::kSuccessColor);
  QVERIFY(controller->uploaded());
  QCOMPARE(succeeded.count(), 1);
  QVERIFY(!controller->loading());

  // A second success through the same instance is signalled too.
  awaitTask(controller->submitProjectZipAsync());
  // The form is not filled in again before this submit, so what it kept from the first one still
  // passes the checks, and the scripted 201 answers both.
  QCOMPARE(succeeded.count(), 2);
  QCOMPARE(controller->uploadCount(), 2);
  // The flag went from false to true once and stayed there, so its change signal cannot announce a
  // second success. That is why listeners need uploadSucceeded.
  QCOMPARE(uploadedChanged.count(), 1);
  QVERIFY(controller->uploaded());
}

void TestZipUpload::refusals_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("expired");
  QTest::addColumn<QString>("message");

  // The bodies are wrapped in QByteArray because Qt Test stores a bare literal as a QString, which
  // would not match the column's type.
  QTest::newRow("refused with error") << 400 << QByteArray(R"({"error":"The file is not a zip archive."})") << false
                                      << "The file is not a zip archive.";
  // Without the gateway's own words, a refusal reads as its status.
  QTest::newRow("a page") << 502 << QByteArray("<html>Bad gateway</html>") << false << "status:502";
  QTest::newRow("too large") << 413 << QByteArray("<html><h1>413 Request Entity Too Large</h1></html>") << false
                             << "status:413";
  QTest::newRow("refused without error") << 413 << QByteArray(R"({"detail":"Too large"})") << false
                                         << "status:413";
  // A success status alone is not enough: a body that is an array and not an object counts as a
  // failure.
  QTest::newRow("2xx not an object") << 200 << QByteArray("[]") << false << "an_error_occurred";
  // The scripted answer is a success, so the expected message can come only from the expired
  // tokens.
  QTest::newRow("expired session") << 201 << QByteArray("{}") << true << "session_expired";
}

void TestZipUpload::refusals() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(bool, expired);
  AddZippedImagesController* controller = openPage();
  // The HTML bodies are labelled as JSON too, so the content type gives the controller no help in
  // telling a page from an error object.
  m_gateway->on("POST", kUpload, FakeResponse::text(status, body, "application/json"));
  if (expired) {
    // This comes after openPage(), because the project load needs valid tokens. Both tokens are
    // already past their time, so neither can carry the upload.
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-60), FakeGateway::jwt(-30)));
    AuthState::setLoggedIn(true);
  }
  SnackBarSpy snacks;
  QSignalSpy succeeded(controller, &AddZippedImagesController::uploadSucceeded);
  controller->setSelectedProjectId("p1");
  controller->zipUrlController()->setText("https://files.example/a.zip");
  awaitTask(controller->submitProjectZipAsync());

  QFETCH(QString, message);
  // Three kinds of expectation share one column. "status:413" loses its seven leading characters,
  // becomes the number 413 and then that status's words; "session_expired" gets the exception
  // prefix; the rest goes through the translator.
  const QString expected = message == "session_expired" ? "Error: Exception: " + translated("session_expired")
                           : message.startsWith("status:") ? Utils::statusWords(message.mid(7).toInt())
                                                           : Translator::translate(message);
  QCOMPARE(snacks.messages.value(0), expected);
  QCOMPARE(snacks.colors.value(0), Utils::kErrorColor);
  QCOMPARE(succeeded.count(), 0);
  QVERIFY(!controller->uploaded());
  // A failure has to end the loading state as well, or the page would stay busy.
  QVERIFY(!controller->loading());
  // The form stays as it was for another try.
  QCOMPARE(controller->zipUrlController()->text(), QStringLiteral("https://files.example/a.zip"));
  QCOMPARE(controller->selectedProjectId(), std::optional<QString>("p1"));
}

void TestZipUpload::cancelledPickKeepsTheEarlierArchive() {
  AddZippedImagesController* controller = openPage();
  m_picker->pickNext(writeZip("first.zip"));
  awaitTask(controller->pickZipFileAsync());
  // The cancelled pick comes between two real ones: the name must survive it, and the later pick
  // must still replace the name.
  m_picker->cancelNext();
  awaitTask(controller->pickZipFileAsync());
  QCOMPARE(controller->pickedZipName(), QStringLiteral("first.zip"));
  m_picker->pickNext(writeZip("second.zip"));
  awaitTask(controller->pickZipFileAsync());
  QCOMPARE(controller->pickedZipName(), QStringLiteral("second.zip"));
}

void TestZipUpload::failedProjectLoadSaysWhy() {
  // Replaces the answer set in init(), which must happen before openPage() sends its request.
  m_gateway->on("GET", kProjects, FakeResponse::json(500, QJsonObject{}));
  SnackBarSpy snacks;
  AddZippedImagesController* controller = openPage();
  // The empty object carries no error text, so the reason falls back to the words for status 500.
  QCOMPARE(snacks.messages,
           QStringList{translated("failed_to_fetch_projects") + " Exception: " + Utils::statusWords(500)});
  QVERIFY(controller->projectChoices().isEmpty());
  QVERIFY(!controller->loading());
  // With no choices the upload stops at the project.
  controller->zipUrlController()->setText("https://files.example/a.zip");
  awaitTask(controller->submitProjectZipAsync());
  QCOMPARE(snacks.messages.size(), 1);  // the second waits behind the first
  // Since the refusal's own message is not seen by the spy, this count is what proves that the
  // upload was stopped.
  QCOMPARE(m_gateway->count("POST", kUpload), 0);
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file;
// without it the program would not link.
QTEST_MAIN(TestZipUpload)
#include "tst_zip_upload.moc"
