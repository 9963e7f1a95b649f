// The sign-in family's pages through their controllers, against the fake
// gateway: registration, password reset, and the lock, signed-out and
// mail-confirmation pages.
#include "app_constant.h"
#include "controller/auth/confirm_mail_controller.h"
#include "controller/auth/forgot_password_controller.h"
#include "controller/auth/lock_controller.h"
#include "controller/auth/log_out_controller.h"
#include "controller/auth/register_account_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/message_hub.h"
#include "helpers/utils/request_utils.h"
#include "model/login_response.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QColor>
#include <QJsonArray>
#include <QTest>

#include <memory>

namespace {
// The same constants serve for registering answers with on() and for counting requests, so a test
// that counts a path is counting the one it answered.
const QString kRegister = QStringLiteral("/api/auth/register/");
const QString kReset = QStringLiteral("/api/auth/password_reset/");
const QString kCheck = QStringLiteral("/api/auth/login/check/");

// The three snack bar readers fetch the hub's current state on every call, so they must be read
// after the awaited task, not kept from before it.
QString snackBarMessage() { return MessageHub::instance()->snackBar().value("message").toString(); }
QColor snackBarColor() { return MessageHub::instance()->snackBar().value("color").value<QColor>(); }
// Visibility is read apart from the text: a test that expects no snack bar checks this flag, not
// an empty message.
bool snackBarShown() { return MessageHub::instance()->snackBar().value("visible").toBool(); }
// Red goes with refusals, missing consent and a gateway that doesn't answer; green with a finished
// registration or reset.
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kGreen(0x4C, 0xAF, 0x50);

QString currentPath() { return NavigationService::instance()->currentPath(); }

// A successful answer to the password check. With the default empty business_options the lock page
// goes on to the dashboard; with one option in the array it goes to the account choice instead.
// The phone is JSON null on purpose, so each sign-in through this answer also covers a person
// without a number.
QJsonObject signInAnswer(const QJsonArray& businessOptions = {}) {
  return {{"refresh", FakeGateway::jwt(7200)}, {"access", FakeGateway::jwt(3600)},
          {"user_id", 7},                      {"email", "ada@norvia.ai"},
          {"name", "Ada Lovelace"},            {"phone", QJsonValue::Null},
          {"account_type", "individual"},      {"business_options", businessOptions}};
}

/// The fields a page shows, mounted as its FormFields mount them.
void show(MyFormValidator* validator, const QStringList& fields) {
  // Mounting decides which fields take part in the check and can carry an error. A refusal for a
  // field that isn't mounted ends up in the snack bar, so a test has to mount exactly what the
  // page would show.
  for (const QString& field : fields) validator->mountField(field);
}

// Writes only the named fields and leaves the others as they are. Tests rely on this to correct
// one value, such as the password, and submit the same form again.
void fill(MyFormValidator* validator, const QVariantMap& texts) {
  for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
    validator->getController(it.key())->setText(it.value().toString());
  }
}
}  // namespace

// Each test opens a page with open(), mounts its fields with show(), types with fill() and then
// runs the controller's task. The result is read from three places: the requests recorded by the
// gateway, the message hub, and the navigation path and depth. The hub, registry and navigation
// are singletons that outlive a single test, which is why init() and cleanup() reset the hub and
// registry, and why open() starts a fresh route stack.
class TestAuthPages : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  // Some tests reset this pointer midway to leave the application without a server. After that it
  // is null, so such a test can't ask it for counts or requests any more.
  std::unique_ptr<FakeGateway> m_gateway;

  // Puts the route on an otherwise empty stack, then registers the page's controller under its
  // tag. The depth is therefore 1 afterwards, and a page pushed from here makes it 2. The returned
  // pointer isn't for the test to delete: cleanup() clears the registry.
  template <typename T>
  T* open(const QString& route, const QString& tag) {
    NavigationService::instance()->offAllNamed(route);
    return ControllerRegistry::instance()->put<T>(tag);
  }

  /// The registration page as it stands for the account type.
  RegisterAccountController* openRegistration(const QString& accountType) {
    auto* controller = open<RegisterAccountController>(QStringLiteral("/auth/register_account"),
                                                       QStringLiteral("register-account_controller"));
    // The type has to be set before the fields are mounted, because shownFields() depends on it:
    // for an individual it leaves out the business fields.
    controller->setSelectedAccountType(accountType);
    show(controller->validator(), controller->shownFields());
    return controller;
  }

  // Values that pass every local rule, so that a test using them fails only for the reason it sets
  // up itself. The terms are not accepted here; each test does that on its own.
  static void fillPerson(RegisterAccountController* controller) {
    fill(controller->validator(),
         {{"name", "Baraka Mollel"}, {"email", "baraka@example.com"}, {"password", "longenough"}});
  }

  LockController* openLock() {
    return open<LockController>(QStringLiteral("/auth/lock"), QStringLiteral("lock_controller"));
  }

  // Leaves the state in which the lock page is met: a known person, but no open session. The lock
  // page takes the e-mail for its password check from this record, and the name it greets with is
  // the first word of the stored one.
  static void storeUser(const QString& email) {
    LoginResponse stored;
    stored.name = QStringLiteral("Ada Lovelace");
    stored.email = email;
    stored.accountType = QStringLiteral("individual");
    LocalStorage::setLoggedInUser(stored);
    // Starting from false makes a later loggedIn() that returns true proof that the unlock itself
    // signed the person in.
    AuthState::setLoggedIn(false);
  }

 private slots:
  // Qt Test calls this before every test function and again before every data row, so rows don't
  // share storage, requests or messages.
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_gateway = std::make_unique<FakeGateway>();
    // Each test has its own gateway, so the base address must be set again each time, before a
    // controller sends anything.
    AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
    // The hub is shared by the whole process; without this a snack bar from an earlier test could
    // satisfy a comparison in this one.
    MessageHub::instance()->resetForTesting();
  }
  void cleanup() {
    MessageHub::instance()->resetForTesting();
    // Controllers go first, while the gateway and environment they may still use exist. Keep this
    // order when adding something to tear down.
    ControllerRegistry::instance()->clear();
    // Harmless when the test has already dropped the gateway: resetting an empty unique_ptr does
    // nothing.
    m_gateway.reset();
    m_env.reset();
  }

  // Registration ------------------------------------------------------------

  void registrationSendsTheForm_data() {
    // The business columns serve both as the typed text and as the expected text in the request,
    // so the individual row expects two empty strings.
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QString>("businessName");
    QTest::addColumn<QString>("businessEmail");
    QTest::newRow("individual") << "individual" << "" << "";
    QTest::newRow("business") << "business" << "Duka Langu" << "duka@example.com";
  }
  void registrationSendsTheForm() {
    QFETCH(QString, accountType);
    QFETCH(QString, businessName);
    QFETCH(QString, businessEmail);
    m_gateway->on("POST", kRegister, FakeResponse::json(201, QJsonObject{{"email", "baraka@example.com"}}));
    RegisterAccountController* controller = openRegistration(accountType);
    fillPerson(controller);
    // Only the business page has these fields mounted; for an individual they are left untouched,
    // which is what the empty values in the request stand for.
    if (accountType == QLatin1String("business")) {
      fill(controller->validator(), {{"business_name", businessName}, {"business_email", businessEmail}});
    }
    // Without the acceptance the controller stops before sending, and the count below would be 0.
    controller->termAndConditionsToggle();
    awaitTask(controller->onRegsiterTask());

    // The count is checked before last() is read, so the body below is known to come from the one
    // registration request.
    QCOMPARE(m_gateway->count("POST", kRegister), 1);
    const QJsonObject sent = m_gateway->last().json();
    QCOMPARE(sent.value("name").toString(), QStringLiteral("Baraka Mollel"));
    QCOMPARE(sent.value("email").toString(), QStringLiteral("baraka@example.com"));
    QCOMPARE(sent.value("password").toString(), QStringLiteral("longenough"));
    // The business fields travel for both types, empty unless typed.
    QVERIFY(sent.contains("business_name") && sent.contains("business_email"));
    QCOMPARE(sent.value("business_name").toString(), businessName);
    QCOMPARE(sent.value("business_email").toString(), businessEmail);
    QCOMPARE(sent.value("account_type").toString(), accountType);
    QCOMPARE(sent.value("platform").toString(), QStringLiteral("Windows"));
    QCOMPARE(sent.value("lang_code").toString(), QStringLiteral("en"));

    // Success: the green message, and the sign-in page in place of this one.
    QCOMPARE(snackBarMessage(), Translator::translate("user_registered_successfully"));
    QCOMPARE(snackBarColor(), kGreen);
    QCOMPARE(currentPath(), QStringLiteral("/auth/login"));
    // A depth of 1 shows that the registration page was replaced. Had the sign-in page been pushed
    // on top, the depth would be 2 with the same current path.
    QCOMPARE(NavigationService::instance()->depth(), 1);
  }

  // Each row spoils a single thing in an otherwise valid form and names the field that must carry
  // the message.
  void registrationChecksTheFormFirst_data() {
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QVariantMap>("texts");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QVariantMap person{{"name", "Baraka"}, {"email", "baraka@example.com"}, {"password", "longenough"}};
    // Copies the valid person and overwrites one key, since insert() replaces an existing value.
    // For example with("name", "Al") keeps the good address and password and leaves a
    // two-character name, one short of the minimum of three.
    auto with = [&person](const QString& key, const QString& value) {
      QVariantMap texts = person;
      texts.insert(key, value);
      return texts;
    };
    QTest::newRow("empty name") << "individual" << with("name", "") << "name" << "Name is required";
    QTest::newRow("short name") << "individual" << with("name", "Al") << "name"
                                << "Name should be at least 3 characters long";
    QTest::newRow("bad address") << "individual" << with("email", "baraka") << "email" << "Please enter valid email";
    QTest::newRow("empty password") << "individual" << with("password", "") << "password" << "Password is required";
    // Five characters, below the lower limit.
    QTest::newRow("short password") << "individual" << with("password", "12345") << "password"
                                    << "Longer than 6 characters";
    // 101 characters, one more than the 100 named in the message.
    QTest::newRow("long password") << "individual" << with("password", QString(101, QLatin1Char('x'))) << "password"
                                   << "Lesser than 100 characters";
    // The person map has no business texts, so on the business page both business fields stay
    // empty. This row and the next submit the same form and look at a different field each.
    QTest::newRow("business name missing") << "business" << person << "business_name" << "Business Name is required";
    QTest::newRow("business e-mail missing") << "business" << person << "business_email"
                                             << "Business Email is required";
  }
  void registrationChecksTheFormFirst() {
    QFETCH(QString, accountType);
    QFETCH(QVariantMap, texts);
    QFETCH(QString, field);
    QFETCH(QString, message);
    RegisterAccountController* controller = openRegistration(accountType);
    fill(controller->validator(), texts);
    // Accepting the terms leaves the form rules as the only thing that can stop the request.
    controller->termAndConditionsToggle();
    awaitTask(controller->onRegsiterTask());
    QCOMPARE(controller->validator()->fieldError(field), message);
    // No request of any kind may have left, not just no registration: the local check comes before
    // the network.
    QCOMPARE(m_gateway->requests().size(), 0);
    QCOMPARE(currentPath(), QStringLiteral("/auth/register_account"));
  }

  // Switching the account type hides fields without clearing them. The check must skip what is
  // hidden, though the text still goes out with the request.
  void individualIgnoresTheHiddenBusinessFields() {
    m_gateway->on("POST", kRegister, FakeResponse::json(201, QJsonObject{}));
    // Chosen and left again: the business texts stay, but are not checked.
    RegisterAccountController* controller = openRegistration(QStringLiteral("business"));
    fill(controller->validator(), {{"business_name", "X"}});
    // Unmounting by hand does what the page's fields do when they leave the screen. If they stayed
    // mounted, the empty business e-mail would block the registration.
    controller->validator()->unmountField(QStringLiteral("business_name"));
    controller->validator()->unmountField(QStringLiteral("business_email"));
    controller->setSelectedAccountType(QStringLiteral("individual"));
    QCOMPARE(controller->shownFields().contains("business_name"), false);
    fillPerson(controller);
    controller->termAndConditionsToggle();
    awaitTask(controller->onRegsiterTask());
    QCOMPARE(m_gateway->count("POST", kRegister), 1);
    // The hidden text is sent along with account_type "individual", so the type, not the presence
    // of a business name, tells the gateway what was chosen.
    QCOMPARE(m_gateway->last().json().value("business_name").toString(), QStringLiteral("X"));
    QCOMPARE(m_gateway->last().json().value("account_type").toString(), QStringLiteral("individual"));
  }

  // Three submissions in a row: one without consent, one with consent but a short password, one
  // complete. Only the last may reach the gateway.
  void termsMustBeAccepted() {
    m_gateway->on("POST", kRegister, FakeResponse::json(201, QJsonObject{}));
    RegisterAccountController* controller = openRegistration(QStringLiteral("individual"));
    fillPerson(controller);
    // The form is valid here, so the stop can only come from the missing consent.
    awaitTask(controller->onRegsiterTask());
    QCOMPARE(m_gateway->requests().size(), 0);
    QCOMPARE(snackBarMessage(), Translator::translate("please_accept_terms_and_conditions"));
    QCOMPARE(snackBarColor(), kRed);
    // The early exit must leave loading off; while it is on, further taps are ignored.
    QVERIFY(!controller->loading());

    // Accepted once, the acceptance holds through a failed check.
    controller->termAndConditionsToggle();
    // Three characters fail the local rule, and only the password changes; name and address stay
    // from fillPerson().
    fill(controller->validator(), {{"password", "123"}});
    awaitTask(controller->onRegsiterTask());
    QCOMPARE(m_gateway->requests().size(), 0);
    QVERIFY(controller->termsAccepted());
    // (Registered, the page gives way to the sign-in page, with its controller.)
    fill(controller->validator(), {{"password", "longenough"}});
    // The terms are not toggled again, so this submission passes on the earlier acceptance.
    awaitTask(controller->onRegsiterTask());
    // The count covers the whole test, so 1 also confirms that the first two submissions sent
    // nothing.
    QCOMPARE(m_gateway->count("POST", kRegister), 1);
  }

  // The gateway's field errors are spread over the mounted fields by key. When every key finds its
  // field, no snack bar is raised as well.
  void registrationRefusalShowsUnderTheFields() {
    m_gateway->on("POST", kRegister,
                  FakeResponse::json(400, QJsonObject{{"email", QJsonArray{"user with this email already exists."}},
                                                      {"password", QJsonArray{"This password is too common.", "x"}}}));
    RegisterAccountController* controller = openRegistration(QStringLiteral("individual"));
    fillPerson(controller);
    controller->termAndConditionsToggle();
    awaitTask(controller->onRegsiterTask());

    QCOMPARE(controller->validator()->fieldError("email"), QStringLiteral("user with this email already exists."));
    // The answer lists two messages for the password, and only the first one is shown.
    QCOMPARE(controller->validator()->fieldError("password"), QStringLiteral("This password is too common."));
    QVERIFY(controller->validator()->fieldError("name").isEmpty());
    QVERIFY(!snackBarShown());
    QVERIFY(!controller->loading());
    QCOMPARE(currentPath(), QStringLiteral("/auth/register_account"));
    // Shown once: the next check runs the local rules only.
    QVERIFY(controller->validator()->validateForm());
    // A refusal is not a local rule: the same text passes the next check and the old message goes
    // away, so the person can submit again without being held back by it.
    QVERIFY(controller->validator()->fieldError("email").isEmpty());
  }

  // Covers the answers that have no mounted field to land on; their text must reach the snack bar
  // so that the person learns why nothing happened.
  void refusalsWithoutAFieldOnScreenAreShownToo_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("detail") << 403 << QJsonObject{{"detail", "Registrations are closed."}}
                            << "Registrations are closed.";
    // The individual page doesn't mount business_name, so this field error is shown in the snack
    // bar, as its first message without the field's key.
    QTest::newRow("a field not shown") << 400 << QJsonObject{{"business_name", QJsonArray{"Taken."}}} << "Taken.";
    // With an empty body there are no words to quote, and the message falls back to the one for
    // the status code.
    QTest::newRow("nothing readable") << 500 << QJsonObject{} << Utils::statusWords(500);
  }
  void refusalsWithoutAFieldOnScreenAreShownToo() {
    QFETCH(int, status);
    QFETCH(QJsonObject, answer);
    QFETCH(QString, message);
    m_gateway->on("POST", kRegister, FakeResponse::json(status, answer));
    RegisterAccountController* controller = openRegistration(QStringLiteral("individual"));
    fillPerson(controller);
    controller->termAndConditionsToggle();
    awaitTask(controller->onRegsiterTask());
    QCOMPARE(snackBarMessage(), message);
    QCOMPARE(snackBarColor(), kRed);
    QCOMPARE(currentPath(), QStringLiteral("/auth/register_account"));
  }

  // A request that gets no answer must end like a refusal: loading off, a red message, and the
  // same page with its form.
  void registrationWithoutAnswerClearsLoading() {
    RegisterAccountController* controller = openRegistration(QStringLiteral("individual"));
    fillPerson(controller);
    controller->termAndConditionsToggle();
    // Dropped only after the page is open and filled, so that the send itself is the first thing
    // to fail.
    m_gateway.reset();  // nobody listens
    awaitTask(controller->onRegsiterTask());
    QVERIFY(!controller->loading());
    QCOMPARE(snackBarColor(), kRed);
    // Only the start is compared, because more text may follow it; the second argument prints the
    // whole message if the check fails.
    QVERIFY2(snackBarMessage().startsWith(Translator::translate("an_error_occurred")), qPrintable(snackBarMessage()));
    QCOMPARE(currentPath(), QStringLiteral("/auth/register_account"));
  }

  // The gate keeps the first request unanswered, so the second tap certainly falls while loading
  // is on. Without it the answer could arrive first and the test would prove nothing.
  void tapWhileRegisteringSendsNothing() {
    auto gate = std::make_shared<FakeGate>();
    m_gateway->on("POST", kRegister, FakeResponse::json(201, QJsonObject{}).heldBy(gate));
    RegisterAccountController* controller = openRegistration(QStringLiteral("individual"));
    fillPerson(controller);
    controller->termAndConditionsToggle();
    // The plain slot is used in place of the awaited task, since the test has to go on while the
    // request is under way.
    controller->onRegsiter();
    // QTRY_VERIFY keeps the event loop turning until the condition holds, which lets the started
    // task get far enough to set loading.
    QTRY_VERIFY(controller->loading());
    controller->onRegsiter();
    gate->open();
    // Waits for the first registration to finish after the gate opens; only then is the count
    // final.
    QTRY_COMPARE(currentPath(), QStringLiteral("/auth/login"));
    QCOMPARE(m_gateway->count("POST", kRegister), 1);
  }

  // An unknown type is ignored and the last valid choice stays. It doesn't fall back to
  // "individual", which is why the test moves to "business" before trying "admin".
  void accountTypeTakesKnownTypesOnly() {
    RegisterAccountController* controller = openRegistration(QStringLiteral("individual"));
    QCOMPARE(controller->selectedAccountType(), QStringLiteral("individual"));
    controller->setSelectedAccountType(QStringLiteral("business"));
    QCOMPARE(controller->selectedAccountType(), QStringLiteral("business"));
    controller->setSelectedAccountType(QStringLiteral("admin"));
    QCOMPARE(controller->selectedAccountType(), QStringLiteral("business"));
  }

  // Password reset ----------------------------------------------------------

  void resetSucceeds_data() {
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("the gateway's words") << QJsonObject{{"message", "Mail sent."}} << "Mail sent.";
    // The fallback text is expected with a leading space. Data functions run before init(), so the
    // translation here is looked up without the environment that init() prepares.
    QTest::newRow("no message") << QJsonObject{{"status", "OK"}}
                                << " " + Translator::translate(
                                             "check_your_email_after_resetting_come_back_to_app_to_login");
  }
  void resetSucceeds() {
    QFETCH(QJsonObject, answer);
    QFETCH(QString, message);
    m_gateway->on("POST", kReset, FakeResponse::json(200, answer));
    // Two steps instead of open(), because this test needs the sign-in page underneath: the stack
    // is then sign-in and forgot-password, a depth of 2.
    NavigationService::instance()->offAllNamed(QStringLiteral("/auth/login"));
    NavigationService::instance()->toNamed(QStringLiteral("/auth/forgot_password"));
    auto* controller = ControllerRegistry::instance()->put<ForgotPasswordController>("forgot_password_controller");
    show(controller->validator(), {"email"});
    fill(controller->validator(), {{"email", "ada@norvia.ai"}});
    awaitTask(controller->onResetPasswordTask());

    // The whole body is compared, so any extra field in the reset request fails the test.
    QCOMPARE(m_gateway->last().json(), (QJsonObject{{"email", "ada@norvia.ai"}}));
    // The person can't sign in at this point, so the request must go out without a session header.
    QVERIFY(!m_gateway->last().hasHeader("Authorization"));
    QCOMPARE(snackBarMessage(), message);
    QCOMPARE(snackBarColor(), kGreen);
    QCOMPARE(currentPath(), QStringLiteral("/auth/login"));
    // The sign-in page takes the place of the top entry, so the depth stays 2; a push would have
    // made it 3.
    QCOMPARE(NavigationService::instance()->depth(), 2);  // replaced, not pushed
  }

  // In each row one of the two expected texts is empty: a refusal shows either under the field or
  // in the snack bar, not in both.
  void resetRefused_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("fieldMessage");
    QTest::addColumn<QString>("snackBar");
    QTest::newRow("unknown address") << 400 << QJsonObject{{"email", QJsonArray{"We couldn't find an account."}}}
                                     << "We couldn't find an account." << "";
    QTest::newRow("detail") << 429 << QJsonObject{{"detail", "Too many requests."}} << "" << "Too many requests.";
  }
  void resetRefused() {
    QFETCH(int, status);
    QFETCH(QJsonObject, answer);
    QFETCH(QString, fieldMessage);
    QFETCH(QString, snackBar);
    m_gateway->on("POST", kReset, FakeResponse::json(status, answer));
    auto* controller = open<ForgotPasswordController>("/auth/forgot_password", "forgot_password_controller");
    show(controller->validator(), {"email"});
    fill(controller->validator(), {{"email", "ghost@example.com"}});
    awaitTask(controller->onResetPasswordTask());

    QCOMPARE(controller->validator()->fieldError("email"), fieldMessage);
    // The message is read only while the bar is visible, so an empty expected text stands for "no
    // snack bar".
    QCOMPARE(snackBarShown() ? snackBarMessage() : QString(), snackBar);
    QVERIFY(!controller->loading());
    QCOMPARE(currentPath(), QStringLiteral("/auth/forgot_password"));
  }

  // Two failures on one page: first an empty address, stopped locally, then a valid address with
  // no gateway to receive it.
  void resetChecksTheAddressAndTheLine() {
    auto* controller = open<ForgotPasswordController>("/auth/forgot_password", "forgot_password_controller");
    show(controller->validator(), {"email"});
    awaitTask(controller->onResetPasswordTask());
    QCOMPARE(controller->validator()->fieldError("email"), QStringLiteral("Email is required"));
    // This has to be asked before the gateway is dropped below.
    QCOMPARE(m_gateway->requests().size(), 0);

    fill(controller->validator(), {{"email", "ada@norvia.ai"}});
    m_gateway.reset();
    awaitTask(controller->onResetPasswordTask());
    QVERIFY(!controller->loading());
    QCOMPARE(snackBarColor(), kRed);
    QCOMPARE(currentPath(), QStringLiteral("/auth/forgot_password"));
  }

  // Lock --------------------------------------------------------------------

  void lockStartsWithTheSamplePassword() {
    LockController* controller = openLock();
    QCOMPARE(LockController::lockSamplePassword(), QStringLiteral("580247193"));
    QCOMPARE(controller->validator()->getController("password")->text(), QStringLiteral("580247193"));
    QCOMPARE(controller->firstName(), QStringLiteral("Amani"));
    storeUser(QStringLiteral("ada@norvia.ai"));
    // "Ada Lovelace" is cut to its first word.
    QCOMPARE(controller->firstName(), QStringLiteral("Ada"));
  }

  // The gateway answers by what it receives, so one registered handler covers both the refusal and
  // the success, and the test shows that the typed password is what decides.
  void lockOpensOnlyForTheRightPassword() {
    storeUser(QStringLiteral("ada@norvia.ai"));
    m_gateway->on("POST", kCheck, [](const RecordedRequest& request) {
      const QJsonObject body = request.json();
      // Both values must match: the e-mail isn't typed on this page, so a match also proves it
      // came from the stored person.
      if (body.value("email").toString() == QLatin1String("ada@norvia.ai") &&
          body.value("password").toString() == QLatin1String("right-pw")) {
        return FakeResponse::json(200, signInAnswer());
      }
      return FakeResponse::json(401, QJsonObject{{"detail", "No active account found with the given credentials"}});
    });
    LockController* controller = openLock();
    show(controller->validator(), {"password"});

    // The sample password opens nothing.
    awaitTask(controller->onLoginTask());
    // The sample is nine characters long and passes the local rules, so it really is sent, and it
    // is the gateway that refuses it.
    QCOMPARE(m_gateway->last().json().value("password").toString(), QStringLiteral("580247193"));
    QCOMPARE(snackBarMessage(), QStringLiteral("No active account found with the given credentials"));
    QCOMPARE(snackBarColor(), kRed);
    QCOMPARE(currentPath(), QStringLiteral("/auth/lock"));
    QVERIFY(!AuthState::loggedIn());
    // value_or() treats a missing token and an empty one alike; either means that the refusal
    // stored nothing.
    QVERIFY(LocalStorage::getAccessToken().value_or(QString()).isEmpty());
    QVERIFY(!controller->loading());

    fill(controller->validator(), {{"password", "right-pw"}});
    awaitTask(controller->onLoginTask());
    const QJsonObject sent = m_gateway->last().json();
    QCOMPARE(sent.value("email").toString(), QStringLiteral("ada@norvia.ai"));
    QCOMPARE(sent.value("password").toString(), QStringLiteral("right-pw"));
    // One refused and one accepted check; the unlock itself needs no further request to this path.
    QCOMPARE(m_gateway->count("POST", kCheck), 2);
    QVERIFY(AuthState::loggedIn());
    QCOMPARE(currentPath(), QStringLiteral("/dashboard"));
    // Pushed: the back action returns to the lock page.
    NavigationService::instance()->back();
    QCOMPARE(currentPath(), QStringLiteral("/auth/lock"));
  }

  void lockPasswordFieldErrorShowsUnderIt() {
    // Nothing is typed in this test: the sample password already in the field is what gets sent
    // and refused.
    storeUser(QStringLiteral("ada@norvia.ai"));
    m_gateway->on("POST", kCheck, FakeResponse::json(400, QJsonObject{{"password", QJsonArray{"Wrong password."}}}));
    LockController* controller = openLock();
    show(controller->validator(), {"password"});
    awaitTask(controller->onLoginTask());
    QCOMPARE(controller->validator()->fieldError("password"), QStringLiteral("Wrong password."));
    QCOMPARE(currentPath(), QStringLiteral("/auth/lock"));
  }

  // The password is right, but a person with business accounts must choose one first, so the
  // unlock leads to the choice and not to the dashboard.
  void lockWithBusinessAccountsLeadsToTheChoice() {
    storeUser(QStringLiteral("ada@norvia.ai"));
    const QJsonObject option{{"business_user_role_id", 4}, {"business_id", "b-4"}, {"business_name", "Acme"},
                             {"role_id", 3}, {"role_name", "Analyst"}};
    // The braces build an array with one option; a single one is enough to open the choice page.
    m_gateway->on("POST", kCheck, FakeResponse::json(200, signInAnswer({option})));
    LockController* controller = openLock();
    show(controller->validator(), {"password"});
    awaitTask(controller->onLoginTask());
    QCOMPARE(currentPath(), QStringLiteral("/select-account"));
  }

  // The lock page has a shorter upper limit than registration: eleven characters are refused here,
  // while registration accepts up to 100.
  void lockChecksTheFieldFirst_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "Password is required";
    QTest::newRow("five") << "12345" << "Longer than 6 characters";
    QTest::newRow("eleven") << "12345678901" << "Lesser than 10 characters";
  }
  void lockChecksTheFieldFirst() {
    QFETCH(QString, password);
    QFETCH(QString, message);
    storeUser(QStringLiteral("ada@norvia.ai"));
    LockController* controller = openLock();
    show(controller->validator(), {"password"});
    fill(controller->validator(), {{"password", password}});
    awaitTask(controller->onLoginTask());
    QCOMPARE(controller->validator()->fieldError("password"), message);
    // A person is stored, so it is the field rule that stops the request, not a missing e-mail.
    QCOMPARE(m_gateway->requests().size(), 0);
    QCOMPARE(currentPath(), QStringLiteral("/auth/lock"));
  }

  // storeUser() is left out on purpose. With no e-mail to check the password against, the page
  // sends nothing and hands over to the full sign-in.
  void lockWithoutAStoredPersonOpensTheSignInPage() {
    LockController* controller = openLock();
    show(controller->validator(), {"password"});
    awaitTask(controller->onLoginTask());
    QCOMPARE(m_gateway->requests().size(), 0);
    QCOMPARE(currentPath(), QStringLiteral("/auth/login"));
  }

  // The same gate as in the registration test: the second tap comes while the first check is held,
  // and must not start another.
  void tapWhileUnlockingSendsNothing() {
    storeUser(QStringLiteral("ada@norvia.ai"));
    auto gate = std::make_shared<FakeGate>();
    m_gateway->on("POST", kCheck, FakeResponse::json(200, signInAnswer()).heldBy(gate));
    LockController* controller = openLock();
    show(controller->validator(), {"password"});
    controller->onLogin();
    QTRY_VERIFY(controller->loading());
    controller->onLogin();
    gate->open();
    QTRY_COMPARE(currentPath(), QStringLiteral("/dashboard"));
    // Counted after the dashboard has opened, when a second request would already have been
    // recorded.
    QCOMPARE(m_gateway->count("POST", kCheck), 1);
  }

  // Links of the static pages ----------------------------------------------

  void linksPushTheirPages() {
    // Signed in, so that the guard lets the dashboard open.
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
    // The flag is set along with the stored tokens; the last step of this test clears only the
    // flag, and that alone is enough to turn the guard.
    AuthState::setLoggedIn(true);

    // Each open() starts again from a single entry, so the depth of 2 after each link means one
    // page pushed on top of the opened one.
    open<LockController>("/auth/lock", "lock_controller")->goToRegisterScreen();
    QCOMPARE(currentPath(), QStringLiteral("/auth/register_account"));
    QCOMPARE(NavigationService::instance()->depth(), 2);

    open<LogOutController>("/auth/log_out", "log_out_controller")->goToLogInScreen();
    QCOMPARE(currentPath(), QStringLiteral("/auth/login"));
    QCOMPARE(NavigationService::instance()->depth(), 2);

    open<ConfirmMailController>("/auth/confirm_mail", "confirm_mail_controller")->onLogin();
    QCOMPARE(currentPath(), QStringLiteral("/dashboard"));
    QCOMPARE(NavigationService::instance()->depth(), 2);

    // Signed out, the guard's sign-in page opens instead.
    AuthState::setLoggedIn(false);
    // The same link as before, with the tokens still stored: only the signed-in flag has changed,
    // and the guard sends the person to sign in.
    open<ConfirmMailController>("/auth/confirm_mail", "confirm_mail_controller")->onLogin();
    QCOMPARE(currentPath(), QStringLiteral("/auth/login"));
  }
};

// Generates main() with an application object and runs every private slot as a test. The moc file
// is included after it because a class with Q_OBJECT declared in a source file needs its generated
// code in the same file.
QTEST_MAIN(TestAuthPages)
#include "tst_auth_pages.moc"
