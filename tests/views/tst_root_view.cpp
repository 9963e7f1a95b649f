// The root view's localisation: the stored language wins over the system locale.
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/theme_customizer.h"
#include "startup.h"
#include "support/await_task.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QSettings>
#include <QTest>

class TestRootView : public QObject {
  Q_OBJECT

 private slots:
  void storedLanguageWinsOverTheSystemLocale() {
    TestEnvironment env;
    TestEnvironment::writeRaw("lang_code", "fr");
    QLocale::setDefault(QLocale(QLocale::English));
    awaitTask(Startup::restore());
    ViewHarness view;
    QVERIFY(view.start());
    const QString french = QStringLiteral("Votre session a expiré. Veuillez vous reconnecter.");
    QTRY_COMPARE(Translator::translate("session_expired"), french);
    // A change of the system locale reloads the delegate: the stored language stays.
    QLocale::setDefault(QLocale(QLocale::Spanish));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    ViewHarness::settle();
    QCOMPARE(ThemeCustomizer::instance().currentLanguage->code(), QStringLiteral("fr"));
    QCOMPARE(Translator::translate("session_expired"), french);
    // The delegate stores nothing about the language.
    QCOMPARE(LocalStorage::getLanguage().value_or(QString()), QStringLiteral("fr"));
  }
};

QTEST_MAIN(TestRootView)
#include "tst_root_view.moc"
