// The preference store: use before init, typed reads, round trips, clearing.
#include "helpers/services/localizations/language.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/theme_customizer.h"
#include "model/login_response.h"
#include "model/user.h"
#include "route/auth_state.h"
#include "helpers/utils/async_latch.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QSettings>
#include <QTest>

namespace {

/// A credential store whose reads answer only when the test lets them.
class LateSecretStore final : public SecretStore {
 public:
  // Public so that a test can seed it directly, without going through write().
  QHash<QString, QString> values;
  // One latch serves every read: while it is closed, all of them stay suspended.
  AsyncLatch answer;
  // Raised before the read waits, so a test can tell that a read has begun although it has not
  // answered.
  int reads = 0;

  // The key is taken by value because the coroutine is suspended in the middle; its own copy stays
  // valid after the caller's string is gone.
  QCoro::Task<std::optional<QString>> read(QString key) override {
    ++reads;
    const AsyncLatch::Awaiter answered = answer.wait();
    co_await answered;
    // The lookup comes after the wait, so the answer is what the map holds once the latch is open,
    // including writes and removals made in the meantime. A missing key gives nullopt, not an
    // empty text.
    if (!values.contains(key)) co_return std::nullopt;
    co_return values.value(key);
  }
  // Writing and removing do not wait for the latch; only reads are held back.
  QCoro::Task<bool> write(QString key, QString value) override {
    values.insert(key, value);
    co_return true;
  }
  QCoro::Task<bool> remove(QString key) override {
    values.remove(key);
    co_return true;
  }
};

}  // namespace

// Each test builds its own TestEnvironment and starts the storage itself, because LocalStorage is
// static and shared by all of them. Qt Test runs the private slots; a slot ending in _data
// supplies the rows for the slot of the same name.
class TestLocalStorage : public QObject {
  Q_OBJECT

 private slots:
  void everyAccessorFailsBeforeInit() {
    // initStorage() is left out on purpose: this test is about the state before it.
    TestEnvironment env;
    const QString expected = QStringLiteral("Call LocalStorage.init() to initialize local storage");
    // True only when the call throws LocalStorageNotInitialized with exactly this text. A call
    // that returns normally gives false, and an exception of another type is not caught here.
    auto fails = [&](auto&& call) {
      try {
        call();
      } catch (const LocalStorageNotInitialized& error) {
        return error.message() == expected;
      }
      return false;
    };
    QVERIFY(fails([] { (void)LocalStorage::getAccessToken(); }));
    QVERIFY(fails([] { (void)LocalStorage::getRefreshToken(); }));
    QVERIFY(fails([] { (void)LocalStorage::getLanguage(); }));
    QVERIFY(fails([] { (void)LocalStorage::getAccountType(); }));
    QVERIFY(fails([] { (void)LocalStorage::getPermissions(); }));
    QVERIFY(fails([] { (void)LocalStorage::getLoggedInUser(); }));
    QVERIFY(fails([] { LocalStorage::setLanguage(Language::languages().first()); }));
    QVERIFY(fails([] { LocalStorage::clearAccessToken(); }));
    QVERIFY(fails([] { LocalStorage::setCustomizer(ThemeCustomizer{}); }));
    // The asynchronous calls are awaited inside the lambda, so that an exception kept in the task
    // comes out where the catch can see it.
    QVERIFY(fails([] { awaitTask(LocalStorage::setTokens("a", "r")); }));
    QVERIFY(fails([] { awaitTask(LocalStorage::clearAllPreferences()); }));
  }

  void emptyStore() {
    TestEnvironment env;
    env.initStorage();
    QVERIFY(!LocalStorage::getAccessToken());
    QVERIFY(!LocalStorage::getPermissions());
    QVERIFY(!LocalStorage::getAccountType());
    // A User comes back even with nothing stored: its texts are empty, while the optional phone is
    // absent.
    const User user = LocalStorage::getLoggedInUser();
    QCOMPARE(user.name, QString());
    QCOMPARE(user.email, QString());
    QCOMPARE(user.accountType, QString());
    QCOMPARE(user.businessId, QString());
    QVERIFY(!user.phone);
    QVERIFY(!AuthState::loggedIn());
  }

  // A value of the wrong type is read as absent and removed, so it cannot
  // break the next start as well.
  void wrongTypedValues_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text under logged_in") << "logged_in" << QVariant(QStringLiteral("yes"));
    // This row and the next are well-formed JSON, but neither is a list of texts.
    QTest::newRow("number list under permissions") << "permissions" << QVariant(QStringLiteral("[1,2]"));
    QTest::newRow("object under permissions") << "permissions" << QVariant(QStringLiteral("{\"a\":1}"));
    QTest::newRow("list under account_type") << "account_type" << QVariant(QStringList{"a", "b"});
  }
  void wrongTypedValues() {
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    TestEnvironment env;
    // Written before the storage starts, like a value left behind by an earlier run.
    TestEnvironment::writeRaw(key, value);
    env.initStorage();
    // All three readers are asked in every row, since the keys that were not written must read as
    // absent too. Asking them before the last check also means that a removal made during a read
    // has already happened.
    QVERIFY(!AuthState::loggedIn());
    QVERIFY(!LocalStorage::getPermissions());
    QVERIFY(!LocalStorage::getAccountType());
    QVERIFY(!LocalStorage::platformStore().contains(key));
  }

  void signInRoundTrip() {
    TestEnvironment env;
    env.initStorage();
    LoginResponse answer;
    answer.access = "access-1";
    answer.refresh = "refresh-1";
    answer.userId = 17;
    answer.email = "ada@example.com";
    answer.name = "Ada";
    answer.accountType = "individual";
    LocalStorage::setLoggedInUser(answer);
    QCOMPARE(LocalStorage::getAccessToken().value_or(QString()), QStringLiteral("access-1"));
    QCOMPARE(LocalStorage::getRefreshToken().value_or(QString()), QStringLiteral("refresh-1"));
    User user = LocalStorage::getLoggedInUser();
    QCOMPARE(user.name, QStringLiteral("Ada"));
    QCOMPARE(user.email, QStringLiteral("ada@example.com"));
    // The fallback "absent" tells the two cases apart: a missing phone would yield "absent" and
    // fail, so this passes only for a phone that is present and empty. In emptyStore() it is
    // missing.
    QCOMPARE(user.phone.value_or("absent"), QString());  // no phone in the answer: the empty text
    // toString() compares the text form, so 17 matches whether it is held as a number or as text.
    QCOMPARE(LocalStorage::platformStore().value("user_id").toString(), QStringLiteral("17"));
    QCOMPARE(LocalStorage::platformStore().value("logged_in").toString(), QStringLiteral("true"));

    // The second answer goes over the first, so the checks below also show that the account type
    // and the tokens are replaced.
    LoginResponse2 choice;
    choice.access = "access-2";
    choice.refresh = "refresh-2";
    choice.accountType = "business";
    choice.businessId = "b-9";
    choice.permissions = QStringList{"projects.view"};
    LocalStorage::setLoggedInUser2(choice);
    QCOMPARE(LocalStorage::getAccountType().value_or(QString()), QStringLiteral("business"));
    QCOMPARE(LocalStorage::getPermissions().value_or(QStringList()), QStringList{"projects.view"});
    QCOMPARE(LocalStorage::getLoggedInUser().businessId, QStringLiteral("b-9"));

    // The tokens never reach the preference file; the credential store has them.
    QTRY_COMPARE(env.secrets()->values().value("access"), QStringLiteral("access-2"));
    // Checked only after the wait above has seen the new token arrive in the credential store;
    // that wait polls because setLoggedInUser2() gives nothing to await here.
    QVERIFY(!LocalStorage::platformStore().contains("access"));
    QVERIFY(!LocalStorage::platformStore().contains("refresh"));
  }

  void tokens() {
    TestEnvironment env;
    env.initStorage();
    // Once this task is done the credential store holds both tokens, so plain comparisons are
    // enough.
    awaitTask(LocalStorage::setTokens("a1", "r1"));
    QCOMPARE(env.secrets()->values().value("access"), QStringLiteral("a1"));
    QCOMPARE(env.secrets()->values().value("refresh"), QStringLiteral("r1"));
    LocalStorage::clearAccessToken();
    QVERIFY(!LocalStorage::getAccessToken());
    QCOMPARE(LocalStorage::getRefreshToken().value_or(QString()), QStringLiteral("r1"));
    awaitTask(LocalStorage::clearTokens());
    QVERIFY(!LocalStorage::getRefreshToken());
    QVERIFY(env.secrets()->values().isEmpty());
  }

  void tokensSurviveARestart() {
    TestEnvironment env;
    env.initStorage();
    awaitTask(LocalStorage::setTokens("a1", "r1"));
    // Stands for the end of the process: what LocalStorage holds in memory goes, while the
    // environment and its credential store stay.
    LocalStorage::resetForTesting();
    awaitTask(LocalStorage::init());
    // Needed before the getter: init() does not fetch the tokens, and until they are loaded the
    // getter reports none.
    awaitTask(LocalStorage::secretsLoaded());
    QCOMPARE(LocalStorage::getAccessToken().value_or(QString()), QStringLiteral("a1"));
  }

  // Start-up does not wait for the credential store; a token set before its
  // first answer keeps the new value, and one cleared stays cleared.
  void credentialStoreIsReadOnFirstNeed() {
    TestEnvironment env;
    auto owned = std::make_unique<LateSecretStore>();
    // Ownership moves to LocalStorage below; this pointer may be used only until the store is
    // replaced further down.
    LateSecretStore* store = owned.get();
    store->values = {{"access", "old-a"}, {"refresh", "old-r"}};
    LocalStorage::setSecretStore(std::move(owned));
    env.initStorage();
    QCOMPARE(store->reads, 0);
    // The getter does not block: it returns nothing while the store has yet to answer, although
    // "old-a" is there.
    QVERIFY(!LocalStorage::getAccessToken());

    const StartedTask loading(LocalStorage::secretsLoaded());
    // One read for each token. Both have begun before either is answered, because the latch is
    // still closed.
    QCOMPARE(store->reads, 2);
    // Clears the token while its old value may still be on the way; that late answer must not
    // bring it back.
    LocalStorage::clearAccessToken();
    // Gives the event loop time to finish the task wrongly. The refresh token is still awaited, so
    // it must not be done.
    QTest::qWait(20);
    QVERIFY(!loading.done());

    store->answer.open();
    QTRY_VERIFY(loading.done());
    QVERIFY(!loading.failed());
    QVERIFY(!LocalStorage::getAccessToken());
    QCOMPARE(LocalStorage::getRefreshToken().value_or(QString()), QStringLiteral("old-r"));

    // Once both are set, nothing waits for the store at all.
    LocalStorage::resetForTesting();
    // The latch of this store is never opened, so a wait for one of its reads would not end.
    auto silent = std::make_unique<LateSecretStore>();
    LocalStorage::setSecretStore(std::move(silent));
    awaitTask(LocalStorage::init());
    awaitTask(LocalStorage::setTokens("new-a", "new-r"));
    awaitTask(LocalStorage::secretsLoaded(), 1000);
    QCOMPARE(LocalStorage::getAccessToken().value_or(QString()), QStringLiteral("new-a"));
  }

  void clearAllPreferences() {
    TestEnvironment env;
    env.initStorage();
    LoginResponse answer;
    answer.access = "a";
    answer.refresh = "r";
    answer.accountType = "individual";
    LocalStorage::setLoggedInUser(answer);
    // Language and theme are set away from their defaults, so that the checks after the restart
    // can tell a real reset from values that never changed.
    LocalStorage::setLanguage(Language::getLanguageFromCode("fr"));
    ThemeCustomizer dark;
    dark.theme = ThemeMode::dark;
    LocalStorage::setCustomizer(dark);
    awaitTask(LocalStorage::clearAllPreferences());
    // No key at all may remain, not just the ones this test knows.
    QVERIFY(LocalStorage::platformStore().allKeys().isEmpty());
    QVERIFY(!LocalStorage::getAccessToken());
    QTRY_VERIFY(env.secrets()->values().isEmpty());

    // The next start: signed out, light, English.
    LocalStorage::resetForTesting();
    // Starts from the emptied store, so "fr" and the dark theme must not live on in memory either.
    awaitTask(LocalStorage::init());
    QVERIFY(!AuthState::loggedIn());
    QCOMPARE(ThemeCustomizer::instance().theme, ThemeMode::light);
    QCOMPARE(Language::getLanguage().code(), QStringLiteral("en"));
  }
};

// Supplies main(). The .moc include below is needed because a class with Q_OBJECT is defined in
// this source file.
QTEST_MAIN(TestLocalStorage)
#include "tst_local_storage.moc"
