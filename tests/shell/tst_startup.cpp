// Start-up restores the sign-in flag, theme and language, in that order.
#include "app_constant.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_theme.h"
#include "helpers/theme/theme_customizer.h"
#include "route/auth_state.h"
#include "startup.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// Seeds a preference store with raw values, runs Startup::restore() and checks what reaches
// AuthState, ThemeCustomizer, AppTheme and Translator. The restoring tests build a TestEnvironment
// first, write the stored values next and await the restore last, because it can only act on what
// is already stored. The remaining tests follow a gateway from the command line or environment to
// its base URL, and from that URL to the preference file and credential store it uses. Qt Test
// runs storedTheme and chooseGateway once for each row of their _data slots.
class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void emptyStore() {
    TestEnvironment env;
    awaitTask(Startup::restore());
    QVERIFY(!AuthState::loggedIn());
    QCOMPARE(ThemeCustomizer::instance().theme, ThemeMode::light);
    QCOMPARE(ThemeCustomizer::instance().currentLanguage->code(), QStringLiteral("en"));
    QVERIFY(!AppTheme::isDark());
    // Start-up stores nothing.
    QVERIFY(!LocalStorage::platformStore().contains("lang_code"));
    // Looking for the keys themselves tells a default held in memory from one written back to the
    // store.
    QVERIFY(!LocalStorage::platformStore().contains("theme_customizer"));
  }

  // "de" is not an offered language, so the code falls back to "en"; the sign-in flag and the dark
  // theme from the same store must still be applied.
  void darkModeAndUnknownLanguage() {
    TestEnvironment env;
    TestEnvironment::writeRaw("theme_customizer", R"({"theme":"dark"})");
    TestEnvironment::writeRaw("lang_code", "de");
    TestEnvironment::writeRaw("logged_in", true);
    awaitTask(Startup::restore());
    QVERIFY(AuthState::loggedIn());
    QCOMPARE(ThemeCustomizer::instance().theme, ThemeMode::dark);
    QVERIFY(AppTheme::isDark());
    QCOMPARE(ThemeCustomizer::instance().currentLanguage->code(), QStringLiteral("en"));
  }

  void storedLanguage() {
    TestEnvironment env;
    TestEnvironment::writeRaw("lang_code", "fr");
    awaitTask(Startup::restore());
    QCOMPARE(ThemeCustomizer::instance().currentLanguage->languageName, QStringLiteral("Français"));
    // The translated text is checked beside the language object, since the customizer could name
    // French while lookups still used another table.
    QCOMPARE(Translator::translate("session_expired"), QStringLiteral("Votre session a expiré. Veuillez vous reconnecter."));
  }

  void storedTheme_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    QTest::newRow("dark") << R"({"theme":"dark"})" << int(ThemeMode::dark);
    QTest::newRow("system") << R"({"theme":"system"})" << int(ThemeMode::system);
    // Mode names match by exact case: "DARK" is not "dark" and ends as light.
    QTest::newRow("capitals") << R"({"theme":"DARK"})" << int(ThemeMode::light);
    QTest::newRow("null") << R"({"theme":null})" << int(ThemeMode::light);
    QTest::newRow("no member") << "{}" << int(ThemeMode::light);
    QTest::newRow("blank") << "   " << int(ThemeMode::light);
    // The bare word spells a mode but is not a JSON object with a "theme" member, so it gives
    // light.
    QTest::newRow("not JSON") << "dark" << int(ThemeMode::light);
    QTest::newRow("an array") << "[1]" << int(ThemeMode::light);
  }
  void storedTheme() {
    QFETCH(QString, stored);
    QFETCH(int, mode);
    TestEnvironment env;
    TestEnvironment::writeRaw("theme_customizer", stored);
    awaitTask(Startup::restore());
    QCOMPARE(int(ThemeCustomizer::instance().theme), mode);
  }

  // The gateway chosen when norvia starts: the argument wins over the
  // environment, and only an absolute http(s) base URL is taken.
  void chooseGateway_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("chosen");
    // The option or variable that the error message must mention; empty where the choice must
    // succeed.
    QTest::addColumn<QString>("errorNames");
    // Arguments other than the option are passed over, without an error.
    QTest::newRow("none") << QStringList{"a", "b c"} << QString() << QString() << QString();
    QTest::newRow("argument") << QStringList{"--gateway", "http://127.0.0.1:8765/api"} << QString()
                              << "http://127.0.0.1:8765/api" << QString();
    // The trailing slash is dropped, so the path "/v2/api/" comes out as "/v2/api".
    QTest::newRow("argument with =, trailing slash") << QStringList{"--gateway=https://gw.example.com/v2/api/"}
                                                     << QString() << "https://gw.example.com/v2/api" << QString();
    // Blanks around the value are trimmed before it is judged.
    QTest::newRow("environment") << QStringList{} << " http://10.0.0.2:9000/api " << "http://10.0.0.2:9000/api"
                                 << QString();
    QTest::newRow("argument over environment") << QStringList{"--gateway", "http://a.test:1/api"}
                                               << "http://b.test:2/api" << "http://a.test:1/api" << QString();
    // A faulty argument is an error even when the environment holds a usable URL; there is no
    // falling back to it.
    QTest::newRow("no value") << QStringList{"--gateway"} << "http://b.test/api" << QString() << "--gateway";
    QTest::newRow("empty value") << QStringList{"--gateway", ""} << QString() << QString() << "--gateway";
    QTest::newRow("other scheme") << QStringList{"--gateway", "ftp://127.0.0.1/api"} << QString() << QString()
                                  << "--gateway";
    // The error names the source of the bad value, here the environment variable and not the
    // option.
    QTest::newRow("no scheme") << QStringList{} << "127.0.0.1:8765/api" << QString() << "NORVIA_GATEWAY";
    // The third slash starts the path, which leaves the host empty.
    QTest::newRow("no host") << QStringList{"--gateway", "http:///api"} << QString() << QString() << "--gateway";
    QTest::newRow("query") << QStringList{"--gateway", "http://h.test/api?x=1"} << QString() << QString()
                           << "--gateway";
    QTest::newRow("fragment") << QStringList{"--gateway", "http://h.test/api#x"} << QString() << QString()
                              << "--gateway";
    QTest::newRow("user") << QStringList{"--gateway", "http://u:p@h.test/api"} << QString() << QString()
                          << "--gateway";
  }
  void chooseGateway() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, chosen);
    QFETCH(QString, errorNames);
    const Startup::GatewayChoice choice = Startup::chooseGateway(arguments, environment);
    QCOMPARE(choice.apiBaseUrl, chosen);
    // This carries the check for the good rows: contains() with an empty string is true of any
    // text, so the next line can fail only where an error is expected.
    QCOMPARE(choice.error.isEmpty(), errorNames.isEmpty());
    QVERIFY2(choice.error.contains(errorNames), qPrintable(choice.error));
  }

  // The build's gateway keeps the usual preference file and credential store;
  // any other gateway keeps its session apart, the same one however it is written.
  void eachGatewayHasItsProfile() {
    // The added slash must not turn the build's own gateway into a foreign one.
    const Startup::GatewayProfile usual = Startup::profileOf(AppConstant::defaultApiBaseUrl() + "/");
    // An empty folder stands for the usual preference file.
    QCOMPARE(usual.settingsFolder, QString());
    QCOMPARE(usual.secretService, QStringLiteral("norvia"));

    const Startup::GatewayProfile local = Startup::profileOf("http://127.0.0.1:8765/api");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The folder name starts with host and port, and more follows the last hyphen. That prefix
    // alone could not tell "/api" from "/api2", which the last checks here require.
    QVERIFY2(local.settingsFolder.startsWith(config + "/norvia/gateways/127.0.0.1-8765-"), qPrintable(local.settingsFolder));
    QVERIFY(local.secretService != usual.secretService);
    const Startup::GatewayProfile same = Startup::profileOf("http://127.0.0.1:8765/api//");
    QCOMPARE(same.settingsFolder, local.settingsFolder);
    QCOMPARE(same.secretService, local.secretService);
    const Startup::GatewayProfile other = Startup::profileOf("http://127.0.0.1:8765/api2");
    QVERIFY(other.settingsFolder != local.settingsFolder);
    QVERIFY(other.secretService != local.secretService);
  }

  void useGatewayOpensItsProfile() {
    TestEnvironment env;
    // Nothing lands in the user's own configuration folder.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // Set before useGateway(), because the profile's folder lies under the configuration location,
    // which QStandardPaths derives from this variable.
    qputenv("XDG_CONFIG_HOME", env.settingsFolder().toUtf8());
    const QString previous = AppConstant::apiBaseUrl();
    Startup::useGateway("http://127.0.0.1:8765/api");
    QCOMPARE(AppConstant::apiBaseUrl(), QStringLiteral("http://127.0.0.1:8765/api"));
    LocalStorage::resetForTesting();
    // The added slash keeps a sibling folder whose name merely begins the same from matching.
    QVERIFY(LocalStorage::platformStore().fileName().startsWith(
        Startup::profileOf("http://127.0.0.1:8765/api").settingsFolder + "/"));
    QVERIFY(LocalStorage::platformStore().fileName().startsWith(env.settingsFolder()));
    // The base URL and the environment variable belong to the whole process, so both are put back
    // for whatever runs after this test.
    AppConstant::setApiBaseUrl(previous);
    // A variable that was unset before is now empty, which QStandardPaths treats as unset.
    qputenv("XDG_CONFIG_HOME", configHome);
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
