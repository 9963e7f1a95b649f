// The desktop credential store through QtKeychain (run under a private D-Bus
// session with an unlocked keyring daemon), and the store's fallback: a
// keyring that refused once is not asked again that run.
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/storage/secret_store.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QTest>
#include <QUuid>

namespace {

/// A keyring whose every job fails, as one whose prompt the user refused:
/// it counts the jobs it was asked.
class RefusingKeychain : public KeychainSecretStore {
 public:
  RefusingKeychain() : KeychainSecretStore(QStringLiteral("norvia-refusing")) {}
  int asked = 0;

 protected:
  QCoro::Task<Outcome> run(QKeychain::Job*) override {
    ++asked;
    co_return Outcome::Failed;
  }
};

}  // namespace

class TestKeychainStore : public QObject {
  Q_OBJECT

 private slots:
  void roundTrip() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no D-Bus session: run through ctest");
    KeychainSecretStore store(QStringLiteral("norvia-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    QVERIFY(!awaitTask(store.read("access")));
    QVERIFY(awaitTask(store.write("access", "token-1")));
    QCOMPARE(awaitTask(store.read("access")).value_or(QString()), QStringLiteral("token-1"));
    QVERIFY(awaitTask(store.write("access", "token-2")));
    QCOMPARE(awaitTask(store.read("access")).value_or(QString()), QStringLiteral("token-2"));
    QVERIFY(awaitTask(store.remove("access")));
    QVERIFY(!awaitTask(store.read("access")));
    QVERIFY(awaitTask(store.remove("access")));  // removing an absent secret is fine
  }

  // Tokens written through the preference store reach the real credential
  // store and come back at the next start.
  void tokensAcrossARestart() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no D-Bus session: run through ctest");
    TestEnvironment env;
    const QString service = QStringLiteral("norvia-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    LocalStorage::setSecretStore(std::make_unique<KeychainSecretStore>(service));
    awaitTask(LocalStorage::init());
    awaitTask(LocalStorage::setTokens("a-1", "r-1"));
    awaitTask(LocalStorage::secretWritesDone());
    LocalStorage::resetForTesting();
    awaitTask(LocalStorage::init());
    awaitTask(LocalStorage::secretsLoaded());
    QCOMPARE(LocalStorage::getAccessToken().value_or(QString()), QStringLiteral("a-1"));
    QCOMPARE(LocalStorage::getRefreshToken().value_or(QString()), QStringLiteral("r-1"));
    awaitTask(LocalStorage::clearAllPreferences());
    awaitTask(LocalStorage::secretWritesDone());
    KeychainSecretStore check(service);
    QVERIFY(!awaitTask(check.read("access")));
    QVERIFY(!awaitTask(check.read("refresh")));
  }

  // Refused at the first sign-in: the keyring is asked once (not once a
  // token), and never again that run, neither at a renewal, a read, nor the
  // sign-out; the session goes on with the tokens in memory.
  void refusedOnceAskedNoMore() {
    TestEnvironment env;
    auto keyring = std::make_unique<RefusingKeychain>();
    RefusingKeychain* refusing = keyring.get();
    LocalStorage::setSecretStore(std::move(keyring));
    awaitTask(LocalStorage::init());
    awaitTask(LocalStorage::setTokens("a-1", "r-1"));
    awaitTask(LocalStorage::secretWritesDone());
    QCOMPARE(refusing->asked, 1);
    QVERIFY(refusing->givenUp());
    awaitTask(LocalStorage::setTokens("a-2", "r-2"));  // the renewal
    awaitTask(LocalStorage::secretWritesDone());
    QVERIFY(!awaitTask(refusing->read("access")));
    QCOMPARE(refusing->asked, 1);
    QCOMPARE(LocalStorage::getAccessToken().value_or(QString()), QStringLiteral("a-2"));
    QCOMPARE(LocalStorage::getRefreshToken().value_or(QString()), QStringLiteral("r-2"));
    awaitTask(LocalStorage::clearAllPreferences());
    awaitTask(LocalStorage::secretWritesDone());
    QCOMPARE(refusing->asked, 1);
  }
};

QTEST_MAIN(TestKeychainStore)
#include "tst_keychain_store.moc"
