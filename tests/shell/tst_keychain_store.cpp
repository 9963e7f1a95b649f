// The desktop credential store through QtKeychain (run under a private D-Bus
// session with an unlocked keyring daemon), and the store's fallback.
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/storage/secret_store.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QTest>
#include <QUuid>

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
};

QTEST_MAIN(TestKeychainStore)
#include "tst_keychain_store.moc"
