// Start-up restores the sign-in flag, theme and language, in that order.
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_theme.h"
#include "helpers/theme/theme_customizer.h"
#include "route/auth_state.h"
#include "startup.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QSettings>
#include <QTest>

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
    QVERIFY(!LocalStorage::platformStore().contains("theme_customizer"));
  }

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
    QCOMPARE(Translator::translate("session_expired"), QStringLiteral("Votre session a expiré. Veuillez vous reconnecter."));
  }

  void storedTheme_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    QTest::newRow("dark") << R"({"theme":"dark"})" << int(ThemeMode::dark);
    QTest::newRow("system") << R"({"theme":"system"})" << int(ThemeMode::system);
    QTest::newRow("capitals") << R"({"theme":"DARK"})" << int(ThemeMode::light);
    QTest::newRow("null") << R"({"theme":null})" << int(ThemeMode::light);
    QTest::newRow("no member") << "{}" << int(ThemeMode::light);
    QTest::newRow("blank") << "   " << int(ThemeMode::light);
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
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
