// The contact and update-suggestion form: the request as sent (body order,
// trimming, headers), how the answer reads, and the controller's outcomes
// (checks before sending, messages under fields, success to the dashboard).

#include "app_constant.h"
#include "controller/apps/support/contact_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/contact_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/message_spies.h"

#include <QJsonArray>
#include <QSettings>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// Used both to set the fake gateway's answer and to compare or count the recorded requests, so the
// trailing slash counts.
const QString kContact = QStringLiteral("/api/contact/");
// The fields of the full contact page, mounted by openPage. The update suggestion mounts "message"
// alone.
const QStringList kFields{"name", "email", "message", "subject"};


}  // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so every run has its own
// storage, gateway, session and page stack. The first tests call ContactService directly and check
// bytes and answers; the later ones drive a ContactController made by openPage and filled by fill,
// then look at its messages, the requests recorded and the route.
class TestContact : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void bodyInItsOrderWithTheSessionHeaders();
  void answersRead_data();
  void answersRead();

  void nameAndEmailFilledFromTheUser();
  void checksStopTheSend_data();
  void checksStopTheSend();
  void sentTrimmedThenTheDashboard();
  void updateSuggestionSendsTheFixedSubject();
  void refusedSend_data();
  void refusedSend();
  void sendIgnoredWhileSending();
  void expiredSessionSaysSo();

 private:
  /// A page's controller with the given fields shown.
  ContactController* openPage(const QString& tag, const QStringList& shown);
  // Sets texts by field name and leaves the other fields as they are, so a name and e-mail filled
  // in from the user stay unless the map names them.
  void fill(ContactController* controller, const QMap<QString, QString>& texts);

  // Declared before the gateway, so that even without cleanup() the gateway would be destroyed
  // first.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

// The order matters: storage must be ready before tokens and user are written to it, and the
// gateway must exist before its address becomes the API's base.
void TestContact::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // Both tokens end in the future, so requests go out with a live session; expiredSessionSaysSo
  // replaces them with ended ones.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // Written before any controller is made, because the form takes its first name and e-mail from
  // here. Tests that fill only subject and message rely on these two passing the checks.
  LocalStorage::platformStore().setValue(LocalStorage::nameKey, "Amina Njeri");
  LocalStorage::platformStore().setValue(LocalStorage::emailKey, "amina@example.org");
  AuthState::setLoggedIn(true);
  NavigationService::instance()->offAllNamed("/dashboard");
  // Stacks the contact page over the dashboard, so a test can tell a return to the dashboard
  // (depth 1) from another page opened on top.
  NavigationService::instance()->toNamed("/contact");
}

// Controllers go first, while the gateway and the storage they may use still exist; the
// environment goes last.
void TestContact::cleanup() {
  ControllerRegistry::instance()->clear();
  m_gateway.reset();
  m_env.reset();
}

// Makes the controller without any view: mounting a field tells the validator that the page shows
// it, which decides whether it is checked and whether an answer's message can appear under it. The
// tag keeps two controllers of the same class apart. The registry holds the controller, so callers
// must not delete it.
ContactController* TestContact::openPage(const QString& tag, const QStringList& shown) {
  auto* controller = ControllerRegistry::instance()->put<ContactController>(tag);
  for (const QString& field : shown) controller->validator()->mountField(field);
  return controller;
}

void TestContact::fill(ContactController* controller, const QMap<QString, QString>& texts) {
  // Works for fields that are not mounted too: refusedSend sets a subject on the suggestion, which
  // shows only the message.
  for (auto it = texts.begin(); it != texts.end(); ++it) controller->validator()->getController(it.key())->setText(it.value());
}

// ---- the service -------------------------------------------------------------------

void TestContact::bodyInItsOrderWithTheSessionHeaders() {
  m_gateway->on("POST", kContact, FakeResponse::json(201, QJsonObject{{"id", 1}}));
  // Switched before the send, since the language decides the Accept-Language header, and before
  // translated() is called for the comparison below.
  TestEnvironment::useLanguage("es");
  // The members are given in the order name, subject, email, message. The blanks around the
  // subject must arrive unchanged: the service does not trim it.
  ContactMessage message{"Ana \"A\" López", " Billing ", "ana@example.org", "Line one\nline two"};
  const Utils::ResultMap result = awaitTask(ContactService::sendContact(message));

  QVERIFY(result.success);
  QCOMPARE(result.successMessage, translated("inquiry_send"));
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.method, QStringLiteral("POST"));
  QCOMPARE(sent.path, kContact);
  const QByteArray expected =
      "{\"name\":\"Ana \\\"A\\\" L\xC3\xB3pez\",\"subject\":\" Billing \",\"email\":\"ana@example.org\","
      "\"message\":\"Line one\\nline two\"}";
  QCOMPARE(sent.body, expected);
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("es"));
}

void TestContact::answersRead_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("success");
  QTest::addColumn<QString>("successMessage");
  QTest::addColumn<QString>("error");
  QTest::addColumn<QString>("emailError");

  // Qt Test calls a data function before init(), so this text is looked up outside the test's own
  // environment and must be in the language the rows then run in.
  const QString sent = translated("inquiry_send");
  QTest::newRow("201 without message") << 201 << QByteArray(R"({"id":3})") << true << sent << "" << "";
  QTest::newRow("200 with message") << 200 << QByteArray(R"({"message":"Thanks!"})") << true << "Thanks!" << "" << "";
  // A page that is not JSON is no answer of the gateway's (a proxy's or a portal's): the message was not sent.
  QTest::newRow("200 not JSON") << 200 << QByteArray("OK") << false << "" << Utils::answerNotJson() << "";
  // Only the first entry of a field's list is kept, and the general error stays empty because the
  // fault has a field to go under.
  QTest::newRow("field lists") << 400 << QByteArray(R"({"email":["Enter a valid email address.","Other"]})") << false
                               << "" << "" << "Enter a valid email address.";
  // With a detail present the field's list is dropped altogether: the e-mail error is expected
  // empty.
  QTest::newRow("detail wins") << 400 << QByteArray(R"({"detail":"Slow down","email":["Bad"]})") << false << ""
                               << "Slow down" << "";
  // The words come from the status, not from the body, which is not JSON here either.
  QTest::newRow("server error") << 500 << QByteArray("<html>") << false << "" << Utils::statusWords(500) << "";
}

void TestContact::answersRead() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  // Every body is labelled application/json, even "OK" and "<html>", so the outcome has to come
  // from parsing the body and not from its declared type.
  m_gateway->on("POST", kContact, FakeResponse::text(status, body, "application/json"));
  const Utils::ResultMap result = awaitTask(ContactService::sendContact(ContactMessage{"Ana", "Hi", "a@b.co", "Hello"}));
  QTEST(result.success, "success");
  QTEST(result.successMessage, "successMessage");
  QTEST(result.error, "error");
  QTEST(result.fieldError("email"), "emailError");
}

// ---- the controller ----------------------------------------------------------------

void TestContact::nameAndEmailFilledFromTheUser() {
  ContactController* controller = openPage(QString(), kFields);
  QCOMPARE(controller->validator()->getController("name")->text(), QStringLiteral("Amina Njeri"));
  QCOMPARE(controller->validator()->getController("email")->text(), QStringLiteral("amina@example.org"));
  QCOMPARE(controller->validator()->getController("subject")->text(), QString());
  QCOMPARE(controller->user().name, QStringLiteral("Amina Njeri"));
  QVERIFY(!controller->suggestion());
}

// Each row spoils one field of an otherwise valid form. The lengths sit just past the limits: 2
// characters where 3 are needed, 101 where 100 are allowed, 201 where 200 are.
void TestContact::checksStopTheSend_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");

  QTest::newRow("no name") << "name" << "" << "Name is required";
  QTest::newRow("short name") << "name" << "Al" << "Name should be at least 3 characters long";
  QTest::newRow("no email") << "email" << "" << "Email is required";
  QTest::newRow("bad email") << "email" << "amina@example" << "Please enter valid email";
  QTest::newRow("no subject") << "subject" << "" << "subject is required";
  QTest::newRow("long subject") << "subject" << QString(101, 's') << "Name should be at most 100 characters long";
  QTest::newRow("no message") << "message" << "" << "message is required";
  QTest::newRow("long message") << "message" << QString(201, 'm') << "Name should be at most 200 characters long";
}

void TestContact::checksStopTheSend() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  ContactController* controller = openPage(QString(), kFields);
  // The row's pair comes last because a later duplicate key replaces an earlier one in a QMap: for
  // "no subject" the map ends with an empty subject, not "Billing". For name and email it replaces
  // the text filled in from the user.
  fill(controller, {{"subject", "Billing"}, {"message", "Hello there"}, {field, text}});
  SnackBarSpy snacks;

  awaitTask(controller->submitContactAsync());
  QCOMPARE(m_gateway->requests().size(), 0);
  QCOMPARE(snacks.messages, QStringList{translated("please_fix_form_errors_before_proceeding")});
  QCOMPARE(snacks.colors.first(), Utils::kErrorColor);
  QCOMPARE(controller->validator()->fieldError(field), message);
  QVERIFY(!controller->submitting());
}

void TestContact::sentTrimmedThenTheDashboard() {
  m_gateway->on("POST", kContact, FakeResponse::json(201, QJsonObject{{"id", 1}}));
  // A QPointer, since a successful send closes the page and deletes its controller; it turns null
  // instead of dangling.
  QPointer<ContactController> controller = openPage(QString(), kFields);
  // (Blanks around the e-mail address fail its check before anything is sent.)
  fill(controller, {{"name", "  Amina N.  "}, {"subject", "  Billing "}, {"message", "\n Two invoices arrived.  "}});
  // The fields' last texts, read as they change: the form goes with its page.
  QMap<QString, QString> lastTexts;
  // Seeded with the current texts, so a field that is never cleared keeps its old text and fails
  // the check below.
  for (const QString& field : kFields) {
    TextFieldController* text = controller->validator()->getController(field);
    lastTexts.insert(field, text->text());
    connect(text, &TextFieldController::textChanged, this, [&lastTexts, field, text] { lastTexts[field] = text->text(); });
  }
  SnackBarSpy snacks;

  awaitTask(controller->submitContactAsync());
  // Name and message lose their outer blanks and line break, while the subject goes out as typed,
  // "  Billing " with its blanks.
  QCOMPARE(m_gateway->last().body, QByteArray(R"({"name":"Amina N.","subject":"  Billing ","email":"amina@example.org",)"
                                              R"("message":"Two invoices arrived."})"));
  QCOMPARE(snacks.messages, QStringList{translated("inquiry_send")});
  QCOMPARE(snacks.colors.first(), Utils::kSuccessColor);
  // All four are emptied, the name and e-mail filled in from the user included.
  for (const QString& field : kFields) QCOMPARE(lastTexts.value(field), QString());
  // The dashboard beneath took the contact page's place, none stacked over
  // it: going back leaves the form behind, and the page's controller went
  // with it.
  QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/dashboard"));
  QCOMPARE(NavigationService::instance()->depth(), 1);
  // Objects released with deleteLater() wait for the event loop; sending the deferred deletes by
  // hand carries them out before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(controller.isNull());
}

void TestContact::updateSuggestionSendsTheFixedSubject() {
  m_gateway->on("POST", kContact, FakeResponse::json(200, QJsonObject{{"message", "Noted, thank you."}}));
  // The contact page lies beneath with text of its own.
  QPointer<ContactController> contact = openPage(QString(), kFields);
  fill(contact, {{"subject", "Billing"}, {"message", "About my invoice"}});
  NavigationService::instance()->toNamed("/suggest-update");
  // The tag gives the suggestion a controller of its own; an empty one would name the contact
  // page's.
  ContactController* controller = openPage("update_suggestion", {"message"});
  controller->startUpdateSuggestion();
  QVERIFY(controller != contact);
  QVERIFY(controller->suggestion());

  // Only the message is shown, so only it is checked.
  awaitTask(controller->submitContactAsync());
  QCOMPARE(controller->validator()->fieldError("message"), QStringLiteral("message is required"));
  QCOMPARE(m_gateway->requests().size(), 0);

  // Made after the failed check, so that the snack bar of that attempt is not among those
  // recorded.
  SnackBarSpy snacks;
  fill(controller, {{"message", "A dark map style, please."}});
  // The suggestion's fields are its own: the contact page's text stands.
  QCOMPARE(contact->validator()->getController("subject")->text(), QStringLiteral("Billing"));
  QCOMPARE(contact->validator()->getController("message")->text(), QStringLiteral("About my invoice"));
  awaitTask(controller->submitContactAsync());
  // Name and e-mail come from the user although this page shows neither, and the subject is the
  // fixed one.
  QCOMPARE(m_gateway->last().body, QByteArray(R"({"name":"Amina Njeri","subject":"App Update Suggestion",)"
                                              R"("email":"amina@example.org","message":"A dark map style, please."})"));
  QCOMPARE(snacks.messages.last(), QStringLiteral("Noted, thank you."));
  // Sent, the dashboard starts afresh as the menu's road does: the pages
  // that stood over it closed with their controllers.
  QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/dashboard"));
  // Two pages stood over the dashboard, contact and suggestion; both must be gone.
  QCOMPARE(NavigationService::instance()->depth(), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(contact.isNull());
}

// The gateway refuses each row with 400. A message goes under its field when the page shows that
// field, and to a snack bar otherwise: the same e-mail error lands under the field on the contact
// page but in a snack bar on the suggestion.
void TestContact::refusedSend_data() {
  QTest::addColumn<bool>("suggestion");
  QTest::addColumn<QByteArray>("answer");
  QTest::addColumn<QStringList>("snacks");
  QTest::addColumn<QString>("emailError");

  QTest::newRow("general error") << false << QByteArray(R"({"detail":"Too many messages today."})")
                                 << QStringList{"Too many messages today."} << "";
  QTest::newRow("field error under its field") << false << QByteArray(R"({"email":["Enter a valid email address."]})")
                                               << QStringList{} << "Enter a valid email address.";
  QTest::newRow("field this page hides") << true << QByteArray(R"({"email":["Enter a valid email address."]})")
                                         << QStringList{"Enter a valid email address."} << "";
  QTest::newRow("field no page has") << false << QByteArray(R"({"non_field_errors":["Blocked sender."]})")
                                     << QStringList{"Blocked sender."} << "";
}

void TestContact::refusedSend() {
  QFETCH(bool, suggestion);
  QFETCH(QByteArray, answer);
  QFETCH(QStringList, snacks);
  QFETCH(QString, emailError);
  m_gateway->on("POST", kContact, FakeResponse::text(400, answer, "application/json"));
  ContactController* controller = openPage(QString(), suggestion ? QStringList{"message"} : kFields);
  if (suggestion) controller->startUpdateSuggestion();
  fill(controller, {{"subject", "Billing"}, {"message", "Hello there"}});
  SnackBarSpy shown;

  awaitTask(controller->submitContactAsync());
  QCOMPARE(shown.messages, snacks);
  // Runs no comparison when no snack bar is expected, as in the row whose error goes under its
  // field.
  for (const QColor& color : shown.colors) QCOMPARE(color, Utils::kErrorColor);
  QCOMPARE(controller->validator()->fieldError("email"), emailError);
  // The form keeps its content; the gateway's word goes at the next check.
  QCOMPARE(controller->validator()->getController("message")->text(), QStringLiteral("Hello there"));
  // The gateway's message is kept apart from the form's own check results: fieldError() can return
  // it while errors() is empty.
  QVERIFY(controller->validator()->errors().isEmpty());
  QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/contact"));
  // The e-mail itself is valid, so after this check nothing is left under it.
  controller->validator()->validateForm();
  QCOMPARE(controller->validator()->fieldError("email"), QString());
}

void TestContact::sendIgnoredWhileSending() {
  // Shared by the response that waits on it and by the test that opens it, which keeps the first
  // send under way as long as needed.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("POST", kContact, FakeResponse::json(201, QJsonObject{}).heldBy(gate));
  ContactController* controller = openPage(QString(), kFields);
  fill(controller, {{"subject", "Billing"}, {"message", "Hello there"}});

  controller->submitContact();
  QVERIFY(controller->submitting());
  // Waits until the gateway really holds the first request, so that the second send below falls
  // while it is unanswered.
  QTRY_COMPARE(gate->waiting(), 1);
  controller->submitContact();
  // Sent, the page gives way to the dashboard, with its controller.
  const QPointer<ContactController> page(controller);
  gate->open();
  // The pointer is tested first because the controller may already be gone with its page; either
  // state means the send has ended.
  QTRY_VERIFY(!page || !page->submitting());
  QCOMPARE(m_gateway->count("POST", kContact), 1);
}

void TestContact::expiredSessionSaysSo() {
  // The refresh token has ended too, so the session cannot be renewed and the send must fail.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(-60), FakeGateway::jwt(-30)));
  ContactController* controller = openPage(QString(), kFields);
  fill(controller, {{"subject", "Billing"}, {"message", "Hello there"}});
  SnackBarSpy snacks;

  awaitTask(controller->submitContactAsync());
  QCOMPARE(snacks.messages,
           QStringList{translated("an_error_occurred") + " Exception: " + translated("session_expired")});
  // The flag must fall after a failure as well, or the form would ignore every later send.
  QVERIFY(!controller->submitting());
  // Counts the contact path only; a request to another path would not fail this.
  QCOMPARE(m_gateway->count("POST", kContact), 0);
}

QTEST_MAIN(TestContact)
#include "tst_contact.moc"
