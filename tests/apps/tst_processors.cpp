// Processors (servers): the record, the service against the fake gateway, and
// the page's controller (list, create/edit dialog with its credentials,
// deletion, the agent's set-up message).

#include "app_constant.h"
#include "controller/apps/processors/processor_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/processor_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The trailing slash belongs to the path: edit tests append the id and another slash, as in
// "/api/processors/p2/".
const QString kProcessors = QStringLiteral("/api/processors/");
const QString kConfiguration = QStringLiteral("/api/processors/configuration-message/");

// Qt Test calls a data function once, ahead of init() for its rows, so the phrases looked up there
// cannot depend on anything init() sets up.
QString processorPhrase(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

QJsonObject processor(const QString& id, const QString& name) {
  return {{"id", id}, {"name", name}, {"base_url", "https://" + id + ".example.org"}, {"created_at", "2026-03-05T14:07:00Z"}};
}

}  // namespace

// Qt Test runs init() and cleanup() around each test, and around each row of a data-driven one, so
// answers registered on the gateway do not carry over. The service tests await ProcessorService
// directly; the dialog tests go through openPage() and drive the controller. Both rely on a later
// on() for the same method and path taking the place of an earlier one.
class TestProcessors : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordFromJson_data();
  void recordFromJson();

  void listReadAndItsFailures_data();
  void listReadAndItsFailures();
  void configurationMessage_data();
  void configurationMessage();

  void createSendsTrimmedTextsAndThePasswordAsTyped();
  void editingKeepsTheCredentialsAsTheyStand();


 private:
  ProcessorController* openPage();
  void fill(ProcessorController* controller, const QString& name, const QString& url, const QString& user,
            const QString& password);

  // The members are declared in the order they are built, so their implicit destruction would run
  // in the same order as the resets in cleanup().
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // The validator receives this object as a raw pointer, while ownership stays here.
  std::unique_ptr<QObject> m_form;
};

void TestProcessors::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  // The address comes from the gateway just created, so this must follow its construction and
  // precede the first request.
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // Both lifetimes are positive, so requests find a session that is still valid.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // These are the default answers for both reads the page makes. openPage() waits for a non-empty
  // message, so the second one must carry some text.
  m_gateway->on("GET", kProcessors, FakeResponse::json(200, QJsonArray{processor("p1", "First"), processor("p2", "Second")}));
  m_gateway->on("GET", kConfiguration, FakeResponse::json(200, QJsonObject{{"message", "Install the agent."}}));
  m_form = std::make_unique<QObject>();
}

void TestProcessors::cleanup() {
  // The registry goes first, while the form and the gateway that its controllers were given to
  // work with still exist.
  ControllerRegistry::instance()->clear();
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

ProcessorController* TestProcessors::openPage() {
  // Creating the controller is what starts its reads, so the answers a test wants for the opening
  // must be registered before this call.
  auto* controller = ControllerRegistry::instance()->put<ProcessorController>();
  controller->validator()->setFormKey(m_form.get());
  // The list and the message come from separate requests, so the end of loading alone is not
  // enough. A timeout after 5 seconds is not reported here: the controller is returned anyway and
  // the test's own checks decide.
  [[maybe_unused]] const bool loaded = QTest::qWaitFor(
      [controller] { return !controller->loading() && !controller->configurationMessage().isEmpty(); }, 5000);
  return controller;
}

// Texts are set exactly as given, blanks included, so that trimming can be observed in the
// request. Call it after prepareCreate(), which empties the credentials.
void TestProcessors::fill(ProcessorController* controller, const QString& name, const QString& url,
                          const QString& user, const QString& password) {
  controller->field("name")->setText(name);
  controller->field("base_url")->setText(url);
  controller->field("username")->setText(user);
  controller->field("password")->setText(password);
}

// ---- the record --------------------------------------------------------------

void TestProcessors::recordFromJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("baseUrl");

  QTest::newRow("complete") << QByteArray(R"({"id":"a","name":"N","base_url":"https://x","created_at":"2026-01-01T00:00:00Z"})")
                            << true << "https://x";
  // A null URL reads as an empty text, and the missing time does not make the record invalid.
  QTest::newRow("null url") << QByteArray(R"({"id":"a","name":"N","base_url":null})") << true << "";
  // A number is not converted to a text id; the record is refused.
  QTest::newRow("numeric id") << QByteArray(R"({"id":3,"name":"N"})") << false << "";
  QTest::newRow("no name") << QByteArray(R"({"id":"a"})") << false << "";
  QTest::newRow("url not a text") << QByteArray(R"({"id":"a","name":"N","base_url":5})") << false << "";
}

void TestProcessors::recordFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  // The rejected rows never reach the "baseUrl" column, so its value there has no effect.
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, ProcessorModel::fromJson(object));
    return;
  }
  const ProcessorModel read = ProcessorModel::fromJson(object);
  QTEST(read.baseUrl, "baseUrl");
  // For the "null url" row this also shows that the empty URL written by toJson() reads back as an
  // equal record.
  QCOMPARE(ProcessorModel::fromJson(read.toJson()), read);
}

// ---- the service ---------------------------------------------------------------

void TestProcessors::listReadAndItsFailures_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QString>("failure");

  QTest::newRow("two servers") << 200 << QByteArray(R"([{"id":"a","name":"A"},{"id":"b","name":"B"}])")
                               << QStringList{"A", "B"} << "";
  QTest::newRow("refused") << 500 << QByteArray(R"({"detail":"boom"})") << QStringList{}
                           << processorPhrase("failed_to_fetch_servers");
  // The status is 200 here, so the failure comes from the shape of the body rather than from a
  // refusal.
  QTest::newRow("not a list") << 200 << QByteArray(R"({"results":[]})") << QStringList{} << "The server list is not a list";
  // One bad record fails the whole read: the valid "A" before it is not returned on its own. The
  // "*" accepts whatever wording the exception has.
  QTest::newRow("a numeric id") << 200 << QByteArray(R"([{"id":"a","name":"A"},{"id":2,"name":"B"}])")
                                << QStringList{} << "*";
}

void TestProcessors::listReadAndItsFailures() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QStringList, names);
  QFETCH(QString, failure);
  m_gateway->on("GET", kProcessors, FakeResponse::text(status, body, "application/json"));
  try {
    const QList<ProcessorModel> read = awaitTask(ProcessorService::fetchProcessors());
    // A row that expects a failure gets here only if nothing was thrown.
    QVERIFY2(failure.isEmpty(), "the read should have failed");
    QStringList got;
    for (const ProcessorModel& p : read) got.append(p.name);
    QCOMPARE(got, names);
    const RecordedRequest sent = m_gateway->last();
    QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
    QVERIFY(sent.header("Authorization").startsWith("Bearer "));
    // No language is chosen in this test, so the header carries the environment's "en".
    QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  } catch (const AppException& error) {
    // An unexpected exception in a successful row ends here, with its own words as the test's
    // message.
    QVERIFY2(!failure.isEmpty(), qPrintable(failureWords(error)));
    if (failure != "*") QCOMPARE(failureWords(error), failure);
  }
}

void TestProcessors::configurationMessage_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("fails");

  QTest::newRow("the message") << 200 << QByteArray(R"({"message":"Run the agent."})") << "Run the agent." << false;
  // A 200 without a usable text is no failure: a missing key and a null both give the translated
  // default phrase.
  QTest::newRow("no message") << 200 << QByteArray(R"({"other":1})") << processorPhrase("no_conf_mes") << false;
  QTest::newRow("null message") << 200 << QByteArray(R"({"message":null})") << processorPhrase("no_conf_mes") << false;
  QTest::newRow("refused") << 404 << QByteArray(R"({"detail":"x"})")
                           << processorPhrase("failed_to_load_processor_configuration_message") << true;
}

void TestProcessors::configurationMessage() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  QFETCH(bool, fails);
  m_gateway->on("GET", kConfiguration, FakeResponse::text(status, body, "application/json"));
  if (fails) {
    try {
      (void)awaitTask(ProcessorService::fetchConfigurationMessage());
      QFAIL("the read should have failed");
    } catch (const AppException& error) {
      QCOMPARE(failureWords(error), message);
    }
    // The page keeps the message it had and says why in red.
    m_gateway->on("GET", kConfiguration, FakeResponse::json(200, QJsonObject{{"message", "Kept"}}));
    // The page opens on a good answer, so that there is a message to keep when the next read is
    // refused.
    ProcessorController* controller = openPage();
    QCOMPARE(controller->configurationMessage(), QStringLiteral("Kept"));
    m_gateway->on("GET", kConfiguration, FakeResponse::text(status, body, "application/json"));
    // Created after the page has opened, so it collects the messages of the refused read alone.
    SnackBarSpy snacks;
    // This call is not awaited, so the check below has to poll for the snack bar.
    controller->fetchConfigurationMessage();
    // The status the gateway answered is named after the call's own words.
    QTRY_COMPARE(snacks.messages, QStringList{"Exception: " + message + ": " + Utils::statusWords(status)});
    QCOMPARE(controller->configurationMessage(), QStringLiteral("Kept"));
  } else {
    QCOMPARE(awaitTask(ProcessorService::fetchConfigurationMessage()), message);
  }
}

// ---- the dialog ----------------------------------------------------------------

void TestProcessors::createSendsTrimmedTextsAndThePasswordAsTyped() {
  m_gateway->on("POST", kProcessors, FakeResponse::json(201, processor("p3", "Third")));
  ProcessorController* controller = openPage();
  controller->prepareCreate();
  fill(controller, "  Lab box ", " https://lab.example.org ", " agent ", "  s3cret pass ");
  // The spies must be in place before submit(), which only starts the save.
  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  SnackBarSpy snacks;
  // Opening the page has already read the list, so the reload is measured as a difference.
  const int listReads = m_gateway->count("GET", kProcessors);
  controller->submit();
  // Waiting for the close signal is enough: the checks below do not poll, so the request, the
  // reload and the field clearing must be finished by then.
  QTRY_COMPARE(closed.size(), 1);

  const QJsonObject body = m_gateway->requestsTo("POST", kProcessors).value(0).json();
  // Name, URL and user name lose their outer blanks, while the password keeps its two leading and
  // one trailing blank, since they may be part of the secret.
  QCOMPARE(body, (QJsonObject{{"name", "Lab box"}, {"base_url", "https://lab.example.org"},
                              {"username", "agent"}, {"password", "  s3cret pass "}}));
  // The list was read again before the dialog closed.
  QCOMPARE(m_gateway->count("GET", kProcessors), listReads + 1);
  QCOMPARE(snacks.messages, QStringList{processorPhrase("server_added_successfully")});
  QCOMPARE(snacks.colors.value(0), Utils::kSuccessColor);
  // A successful save empties the password, so the next opening does not show it.
  QCOMPARE(controller->field("password")->text(), QString());
  QVERIFY(!controller->form()->submitting());
}

void TestProcessors::editingKeepsTheCredentialsAsTheyStand() {
  m_gateway->on("PUT", "/api/processors/:id/", FakeResponse::json(200, processor("p2", "Renamed")));
  ProcessorController* controller = openPage();
  // Typed in the dialog, which was then closed without saving.
  controller->prepareCreate();
  fill(controller, "Other", "https://other.example.org", "someone", "password1");
  // Name and URL are overwritten from the listed record "p2", but the credentials typed for the
  // abandoned creation remain.
  QVERIFY(controller->prepareEdit("p2"));
  QVERIFY(controller->form()->editing());
  QCOMPARE(controller->field("name")->text(), QStringLiteral("Second"));
  QCOMPARE(controller->field("base_url")->text(), QStringLiteral("https://p2.example.org"));
  QCOMPARE(controller->field("username")->text(), QStringLiteral("someone"));
  QCOMPARE(controller->field("password")->text(), QStringLiteral("password1"));

  // The add button empties them, and an edit then finds them empty.
  controller->prepareCreate();
  QCOMPARE(controller->field("username")->text(), QString());
  QVERIFY(controller->prepareEdit("p2"));
  QCOMPARE(controller->field("password")->text(), QString());
  // Both are required, so they must be typed for the update.
  controller->submit();
  // The password error is polled for because submit() returns before validation is known to have
  // finished; the user name's error must be there by the same moment.
  QTRY_VERIFY(!controller->validator()->fieldError("password").isEmpty());
  QVERIFY(!controller->validator()->fieldError("username").isEmpty());
  // A failed validation stops the save before any request is sent.
  QCOMPARE(m_gateway->count("PUT", "/api/processors/p2/"), 0);

  // The rejected save leaves the dialog editing "p2", so typing the missing values and submitting
  // again is enough.
  controller->field("username")->setText("agent");
  controller->field("password")->setText("secret1");
  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  controller->submit();
  QTRY_COMPARE(closed.size(), 1);
  // value(0) yields an empty request if none was recorded, so a missing PUT shows up as a failed
  // comparison instead of an index error.
  const QJsonObject body = m_gateway->requestsTo("PUT", "/api/processors/p2/").value(0).json();
  QCOMPARE(body.value("username").toString(), QStringLiteral("agent"));
  // The save ends the edit and clears the credentials, so reopening the same record finds them
  // empty.
  QVERIFY(!controller->form()->editing());
  QVERIFY(controller->prepareEdit("p2"));
  QCOMPARE(controller->field("username")->text(), QString());
  QCOMPARE(controller->field("password")->text(), QString());
  // An id that is not in the loaded list is refused with false.
  QVERIFY(!controller->prepareEdit("unknown"));
}

// ---- deletion --------------------------------------------------------------------

QTEST_MAIN(TestProcessors)
#include "tst_processors.moc"
