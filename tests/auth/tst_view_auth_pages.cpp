// The registration, reset and lock pages in the real root view, against the
// fake gateway: the business fields appear only for a business account, the
// form is typed and sent and the sign-in page follows; the reset page is used
// from the keyboard; the lock page starts with its hidden sample password and
// opens the dashboard only for the right one.
#include "app_constant.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/message_hub.h"
#include "model/login_response.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {
QString authPagePath() { return NavigationService::instance()->currentPath(); }
QString authSnackBar() { return MessageHub::instance()->snackBar().value("message").toString(); }
}  // namespace

class TestViewAuthPages : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ViewHarness> m_view;

  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  /// Opens the account type's list, moves down one entry and chooses it, as
  /// the keyboard does.
  void chooseTheNextAccountType() {
    QVERIFY(m_view->click("accountTypeField"));
    QVERIFY(m_view->waitForPopup("accountTypePopup"));
    m_view->pressKey(Qt::Key_Down);
    m_view->pressKey(Qt::Key_Return);
  }

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_gateway = std::make_unique<FakeGateway>();
    AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
    MessageHub::instance()->resetForTesting();
    m_view = std::make_unique<ViewHarness>();
    // Tall enough for the whole business form without scrolling.
    QVERIFY(m_view->start(1280, 1200));
    ViewHarness::settle(50);
    ViewHarness::clearMessages();
  }
  void cleanup() {
    const QStringList messages = ViewHarness::messages();
    m_view.reset();
    m_gateway.reset();
    m_env.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  void resetFromTheKeyboard() {
    m_gateway->on("POST", "/api/auth/password_reset/", [](const RecordedRequest& request) {
      if (request.json().value("email").toString() != QLatin1String("ada@norvia.ai")) {
        return FakeResponse::json(400, QJsonObject{{"email", QJsonArray{"We couldn't find an account."}}});
      }
      return FakeResponse::json(200, QJsonObject{{"status", "OK"}});
    });
    QVERIFY(m_view->click("forgotButton"));
    QTRY_COMPARE(authPagePath(), QStringLiteral("/auth/forgot_password"));
    // The field has the focus: the address is typed and sent with Enter.
    QTRY_COMPARE(m_view->window()->activeFocusItem(), m_view->findInPage("emailField"));
    m_view->typeText("ghost@example.com");
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(textOf(m_view->findInPage("emailError")), QStringLiteral("We couldn't find an account."));

    m_view->pressKey(Qt::Key_A, Qt::ControlModifier);
    m_view->typeText("ada@norvia.ai");
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(authPagePath(), QStringLiteral("/auth/login"));
    // In place of the reset page: back does not return to it.
    QCOMPARE(NavigationService::instance()->depth(), 2);
    QCOMPARE(authSnackBar(),
             " " + Translator::translate("check_your_email_after_resetting_come_back_to_app_to_login"));
  }

  // English shows the two kinds as they are sent, French in its own words.
  void accountTypesReadInTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("individual");
    QTest::addColumn<QString>("business");
    QTest::newRow("en") << "en" << "individual" << "business";
    QTest::newRow("fr") << "fr" << "Particulier" << "Entreprise";
  }
  void accountTypesReadInTheLanguage() {
    QFETCH(QString, code);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
    NavigationService::instance()->offAllNamed("/auth/register_account");
    QTRY_VERIFY(shown(anywhere("nameField")));
    auto* accountType = anywhere("accountType");
    QVERIFY(accountType);
    QTEST(accountType->property("displayText").toString(), "individual");
    chooseTheNextAccountType();
    QTRY_VERIFY(shown(anywhere("business_nameField")));
    QTEST(accountType->property("displayText").toString(), "business");
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
  }

  // A business's registration with every field's message showing, in each
  // language at the smallest and the default width: every text fits and
  // reads (the hints whole too), and the messages and labels are whole
  // phrases of the language.
  void businessRegistrationFitsInEveryLanguage_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("businessNameMessage");
    for (const int width : {390, 1280}) {
      QTest::addRow("%d en", width) << width << "en" << "Business Name is required";
      QTest::addRow("%d sw", width) << width << "sw" << "Sehemu ya “Jina la biashara” inahitajika";
      QTest::addRow("%d es", width) << width << "es" << "El campo «Nombre de la empresa» es obligatorio";
      QTest::addRow("%d fr", width) << width << "fr" << "Le champ « Nom de l'entreprise » est obligatoire";
    }
  }
  void businessRegistrationFitsInEveryLanguage() {
    QFETCH(int, width);
    QFETCH(QString, code);
    QFETCH(QString, businessNameMessage);
    m_view->resize(width, 1200);
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
    NavigationService::instance()->offAllNamed("/auth/register_account");
    QTRY_VERIFY(shown(anywhere("nameField")));
    chooseTheNextAccountType();
    QTRY_VERIFY(shown(anywhere("business_nameField")));
    QVERIFY(m_view->clickInSight("signUpBtn"));
    QTRY_COMPARE(textOf(anywhere("business_nameError")), businessNameMessage);
    QVERIFY(m_view->scrollIntoSight(anywhere("business_nameField")));
    QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
    // A hint has no tooltip to finish it: each shows whole.
    for (const char* name : {"business_nameField", "business_emailField", "nameField", "emailField", "passwordField"})
      for (QQuickItem* child : anywhere(name)->childItems())
        if (child->inherits("QQuickText") && child->property("truncated").toBool())
          faults << QStringLiteral("hint cut: ") + child->property("text").toString();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
  }

  void registerABusiness() {
    m_gateway->on("POST", "/api/auth/register/", FakeResponse::json(201, QJsonObject{{"email", "neema@example.com"}}));
    NavigationService::instance()->offAllNamed("/auth/register_account");
    QTRY_VERIFY(shown(anywhere("nameField")));
    QVERIFY(!shown(anywhere("business_nameField")));

    // Sign-up without the terms: the fields' messages first.
    QVERIFY(m_view->click("signUpBtn"));
    QTRY_COMPARE(textOf(anywhere("nameError")), QStringLiteral("Name is required"));
    QCOMPARE(textOf(anywhere("passwordError")), QStringLiteral("Password is required"));

    // The business fields come with the business type.
    chooseTheNextAccountType();
    QTRY_VERIFY(shown(anywhere("business_nameField")));
    QVERIFY(shown(anywhere("business_emailField")));

    QVERIFY(m_view->typeInto("business_nameField", "Duka Langu"));
    QVERIFY(m_view->typeInto("business_emailField", "duka@example.com"));
    QVERIFY(m_view->typeInto("nameField", "Neema Mushi"));
    QVERIFY(m_view->typeInto("emailField", "neema@example.com"));
    QVERIFY(m_view->typeInto("passwordField", "longenough"));
    QVERIFY(m_view->click("signUpBtn"));
    QTRY_COMPARE(authSnackBar(), Translator::translate("please_accept_terms_and_conditions"));
    QCOMPARE(m_gateway->requests().size(), 0);

    MessageHub::instance()->resetForTesting();  // the terms message would hold the next one back
    QVERIFY(m_view->click("termsBox"));
    QVERIFY(m_view->click("signUpBtn"));
    QTRY_COMPARE(authPagePath(), QStringLiteral("/auth/login"));
    const QJsonObject sent = m_gateway->last().json();
    QCOMPARE(sent.value("account_type").toString(), QStringLiteral("business"));
    QCOMPARE(sent.value("business_name").toString(), QStringLiteral("Duka Langu"));
    QCOMPARE(sent.value("business_email").toString(), QStringLiteral("duka@example.com"));
    QCOMPARE(sent.value("name").toString(), QStringLiteral("Neema Mushi"));
    QCOMPARE(authSnackBar(), Translator::translate("user_registered_successfully"));
  }

  void lockOpensForTheRightPasswordOnly() {
    LoginResponse stored;
    stored.name = QStringLiteral("Ada Lovelace");
    stored.email = QStringLiteral("ada@norvia.ai");
    stored.accountType = QStringLiteral("individual");
    LocalStorage::setLoggedInUser(stored);
    m_gateway->on("POST", "/api/auth/login/check/", [](const RecordedRequest& request) {
      if (request.json().value("password").toString() != QLatin1String("right-pw")) {
        return FakeResponse::json(401, QJsonObject{{"detail", "No active account found with the given credentials"}});
      }
      return FakeResponse::json(200, QJsonObject{{"refresh", FakeGateway::jwt(7200)},
                                                 {"access", FakeGateway::jwt(3600)},
                                                 {"user_id", 7},
                                                 {"email", "ada@norvia.ai"},
                                                 {"name", "Ada Lovelace"},
                                                 {"account_type", "individual"},
                                                 {"business_options", QJsonArray{}}});
    });
    m_gateway->on("POST", "/api/auth/stats/", FakeResponse::json(200, QJsonObject{}));

    NavigationService::instance()->offAllNamed("/auth/lock");
    QTRY_VERIFY(shown(anywhere("passwordField")));
    QCOMPARE(textOf(anywhere("lockGreeting")), QStringLiteral("Hi ! Ada"));
    auto* field = anywhere("passwordField");
    QCOMPARE(field->property("text").toString(), QStringLiteral("580247193"));
    QCOMPARE(field->property("echoMode").toInt(), 2);  // TextInput.Password

    QVERIFY(m_view->click("unlockBtn"));
    QTRY_COMPARE(authSnackBar(), QStringLiteral("No active account found with the given credentials"));
    QCOMPARE(authPagePath(), QStringLiteral("/auth/lock"));

    QVERIFY(m_view->click(field));
    m_view->pressKey(Qt::Key_A, Qt::ControlModifier);
    m_view->typeText("right-pw");
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(authPagePath(), QStringLiteral("/dashboard"));
    QVERIFY(AuthState::loggedIn());
  }
};

QTEST_MAIN(TestViewAuthPages)
#include "tst_view_auth_pages.moc"
