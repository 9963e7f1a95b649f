// Languages, text lookup with its fallback words, and the record of missing keys.
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/qt_translations.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include "helpers/assets/asset_bundle.h"

// Loads language tables through Translator, looks texts up and checks both the words returned and
// what is left in LocalStorage. A test that needs a table of its own writes it to a temporary
// folder and points AssetBundle there before awaiting changeLanguage(), whose result tells whether
// the table was taken. Lookups use the table taken last; a key it lacks is turned into words and
// noted in the store, where recorded() reads it back. The toolkit's texts take another path,
// loaded by QtTranslations and asked for through QCoreApplication::translate().
class TestTranslator : public QObject {
  Q_OBJECT

  static QStringList recorded() {
    // A list not stored yet reads as an empty one, so tests can compare without telling the two
    // apart.
    return LocalStorage::readStringList(LocalStorage::platformStore(), LocalStorage::untranslatedKey)
        .value_or(QStringList());
  }

 private slots:
  void fallbackWords_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("words");
    QTest::newRow("words") << "session_expired" << "Session Expired";
    QTest::newRow("one word") << "projects" << "Projects";
    QTest::newRow("three") << "a_b_c" << "A B C";
    // Only the first letter of each part is raised; the capital inside "iPhone" stays as it is.
    QTest::newRow("rest unchanged") << "my_iPhone" << "My IPhone";
    // An underscore with nothing on one side, or two in a row, leaves the whole key as it was:
    // "a__b" does not become "A B".
    QTest::newRow("leading _") << "_hidden" << "_hidden";
    QTest::newRow("trailing _") << "hidden_" << "hidden_";
    QTest::newRow("double _") << "a__b" << "a__b";
    QTest::newRow("empty") << "" << "";
  }
  void fallbackWords() {
    QFETCH(QString, key);
    QFETCH(QString, words);
    // No language is loaded here, so even session_expired, which the shipped French table
    // translates, comes back as words made from its key.
    TestEnvironment env;
    QCOMPARE(Translator::translate(key), words);
  }

  void missingKeysRecordedOnce() {
    TestEnvironment env;
    (void)Translator::translate("a_b_c");
    (void)Translator::translate("x_y");
    (void)Translator::translate("a_b_c");
    // Keys stand in the order they were first missed, and the second miss of "a_b_c" adds nothing.
    QCOMPARE(recorded(), (QStringList{"a_b_c", "x_y"}));
  }

  void tableValues() {
    TestEnvironment env;
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/assets/lang");
    QFile file(dir.path() + "/assets/lang/en.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 2.1 and 0.1 have no exact binary form, so they show whether a number is written in its short
    // form and not with a tail of digits.
    file.write(R"({"count": 5, "ratio": 2.1, "tiny": 0.1, "flag": true, "nothing": null, "hello": "Hello"})");
    file.close();
    // Must come before changeLanguage(), which reads the table from this root.
    AssetBundle::setRoot(dir.path());
    QVERIFY(awaitTask(Translator::changeLanguage(Language::getLanguageFromCode("en"), false)));
    QCOMPARE(Translator::translate("count"), QStringLiteral("5"));
    QCOMPARE(Translator::translate("ratio"), QStringLiteral("2.1"));
    QCOMPARE(Translator::translate("tiny"), QStringLiteral("0.1"));
    QCOMPARE(Translator::translate("flag"), QStringLiteral("true"));
    // A null member counts as present: it gives "null", not the fallback "Nothing", and is not
    // recorded as missing.
    QCOMPARE(Translator::translate("nothing"), QStringLiteral("null"));
    QCOMPARE(Translator::translate("hello"), QStringLiteral("Hello"));
    QVERIFY(recorded().isEmpty());
  }

  void brokenTableKeepsThePreviousOne() {
    TestEnvironment env;
    env.initStorage();
    QVERIFY(awaitTask(Translator::changeLanguage(Language::getLanguageFromCode("fr"), false)));
    // Taken before the failures, as the text that must survive them.
    const QString french = Translator::translate("session_expired");
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/assets/lang");
    QFile file(dir.path() + "/assets/lang/es.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Valid JSON, but an array where a table has to be an object.
    file.write("[1, 2]");
    file.close();
    AssetBundle::setRoot(dir.path());
    // Asked to store the choice, so that the last check can show a failed load stores nothing.
    QVERIFY(!awaitTask(Translator::changeLanguage(Language::getLanguageFromCode("es"), true)));
    QVERIFY(!awaitTask(Translator::changeLanguage(Language::getLanguageFromCode("sw"), true)));  // missing
    QCOMPARE(Translator::translate("session_expired"), french);
    QVERIFY(!LocalStorage::getLanguage());  // nothing stored on failure
  }

  void everyTableHasTheSameKeys() {
    TestEnvironment env;
    QStringList reference;
    for (const Language& language : Language::languages()) {
      const auto bytes = AssetBundle::load("assets/lang/" + language.code() + ".json");
      // Checked before the bytes are dereferenced below.
      QVERIFY2(bytes, qPrintable(language.code()));
      const QJsonDocument document = QJsonDocument::fromJson(*bytes);
      QVERIFY(document.isObject());
      QStringList keys = document.object().keys();
      keys.sort();
      // The first table read sets the keys for the rest, so a key added to one language has to be
      // added to all of them.
      if (reference.isEmpty()) reference = keys;
      QCOMPARE(keys, reference);
    }
  }

  // The noun after a number: singular for one, and in French for none too.
  void countedNouns_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("noun");
    QTest::newRow("en 0") << "en" << 0 << "models for training";
    QTest::newRow("en 1") << "en" << 1 << "model for training";
    QTest::newRow("en 2") << "en" << 2 << "models for training";
    QTest::newRow("fr 0") << "fr" << 0 << QString::fromUtf8("modèle à entraîner");
    QTest::newRow("fr 1") << "fr" << 1 << QString::fromUtf8("modèle à entraîner");
    QTest::newRow("fr 2") << "fr" << 2 << QString::fromUtf8("modèles à entraîner");
    QTest::newRow("es 0") << "es" << 0 << "modelos para entrenar";
    QTest::newRow("es 1") << "es" << 1 << "modelo para entrenar";
  }
  void countedNouns() {
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, noun);
    TestEnvironment env;
    QVERIFY(awaitTask(Translator::changeLanguage(Language::getLanguageFromCode(code), false)));
    QCOMPARE(Translator::languageCode(), code);
    // Both keys are passed and the loaded language picks one: 0 takes the singular key in French
    // but the plural one in English and Spanish.
    QCOMPARE(Translator::translateCounted(count, "model_for_training", "models_for_training"), noun);
  }

  void choosingALanguageStoresIt() {
    TestEnvironment env;
    env.initStorage();
    QVERIFY(awaitTask(Translator::changeLanguage(Language::getLanguageFromCode("sw"), true)));
    QCOMPARE(LocalStorage::getLanguage().value_or(QString()), QStringLiteral("sw"));
    QVERIFY(awaitTask(Translator::changeLanguage(Language::getLanguageFromCode("es"), false)));
    // Spanish was loaded with the store flag off, so the stored choice is still Swahili. Loading
    // and remembering a language are separate.
    QCOMPARE(LocalStorage::getLanguage().value_or(QString()), QStringLiteral("sw"));
  }

  // The toolkit's own texts come in the language too, after the table's.
  void toolkitTextsFollowTheLanguage() {
    TestEnvironment env;
    QtTranslations qtTexts;
    TableTranslator table;
    QCoreApplication::installTranslator(&table);
    QVERIFY(qtTexts.load(QStringLiteral("fr")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QVERIFY(qtTexts.load(QStringLiteral("es")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    // Where the toolkit has no texts for a language, the application's
    // table of them stands in; a text that table leaves out stays English.
    QVERIFY(qtTexts.load(QStringLiteral("sw")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Ghairi"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Tazama ndani ya:"));
    QCOMPARE(QCoreApplication::translate("QColorDialog", "&Red:"), QStringLiteral("&Red:"));
    // And goes when another language's texts come.
    QVERIFY(qtTexts.load(QStringLiteral("fr")));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
    (void)qtTexts.load(QStringLiteral("en"));
    // English is the source text itself, so it comes back when no translator answers; the result
    // of the load is therefore ignored.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCoreApplication::removeTranslator(&table);
  }

  // The toolkit asks for its words from its own threads (the network's, for
  // a failure's cause) while the user may be choosing another language: a
  // lookup never meets a table half loaded (it read freed memory).
  void toolkitTextsAskedFromAnotherThreadWhileTheLanguageChanges() {
    TestEnvironment env;
    QtTranslations qtTexts;
    // Both counters are shared with the reader thread, which holds them by reference, so they are
    // atomic and declared before the thread object to outlive it.
    std::atomic<bool> stop{false};
    std::atomic<int> lookups{0};
    std::unique_ptr<QThread> reader(QThread::create([&stop, &lookups] {
      while (!stop.load()) {
        const QString text = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (text.isEmpty()) return;
        lookups.fetch_add(1);
      }
    }));
    reader->start();
    // Switching begins only after the reader has finished a lookup; otherwise all the loads could
    // be over before the thread had started.
    QTRY_VERIFY(lookups.load() > 0);
    const QStringList codes{"fr", "sw", "es", "en"};
    for (int round = 0; round < 200; ++round) (void)qtTexts.load(codes.at(round % codes.size()));
    stop.store(true);
    // The flag is set first, since the reader loops until it sees it; the wait is bounded at ten
    // seconds and fails the test if it runs out.
    QVERIFY(reader->wait(10000));
    // The last round, 199 % 4 = 3, loaded "en", so Spanish words now prove that loading still
    // works after the contention.
    QVERIFY(qtTexts.load(QStringLiteral("es")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
  }

  void languages() {
    QCOMPARE(Language::getLanguagesCodes(), (QStringList{"en", "sw", "es", "fr"}));
    // An unknown code gives English, whereas findFromLocale() below reports an unknown locale as
    // no language and leaves the choice to its caller.
    QCOMPARE(Language::getLanguageFromCode("de").code(), QStringLiteral("en"));
    QCOMPARE(Language::getLanguageFromCode("fr").languageName, QStringLiteral("Français"));
    QVERIFY(!Language::findFromLocale(QLocale(QLocale::German)));
    QCOMPARE(Language::findFromLocale(QLocale(QLocale::Swahili))->languageName, QStringLiteral("Kiswahili"));
    for (const Language& language : Language::languages()) QVERIFY(!language.isRTL);
    QCOMPARE(Language::getLanguageFromCode("es").toString(),
             QStringLiteral("Language{locale: es, isRTL: false, languageName: Español}"));
  }

  void capitalizeWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("two words") << "light outline" << "Light Outline";
    QTest::newRow("empty") << "" << "";
    // Blanks are kept as they are, so two stay two.
    QTest::newRow("double blank") << "a  b" << "A  B";
    // Unlike the fallback for a missing key, this does not split at underscores: only the "d" is
    // raised.
    QTest::newRow("underscore is no blank") << "dark_mode" << "Dark_mode";
  }
  void capitalizeWords() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(StringUtil::capitalizeWords(text), result);
  }
};

QTEST_MAIN(TestTranslator)
#include "tst_translator.moc"
