// The file picker: what a picked file says and reads, the type filter, the
// platform's dialog driven as a user would (in the user's language, Kiswahili
// included), the scripted picker of the tests, and the QML element pages use.
#include "helpers/exceptions/app_exception.h"
#include "helpers/files/file_chooser.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/localizations/qt_translations.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/async.h"
#include "support/await_task.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Checks file picking at three levels: the plain values (options, filter text, picked files), the
// widget dialog as a user would work it, and the QML element. Dialog slots start a pick as a
// coroutine, wait until openDialog finds the window, act on it, then wait for the answer the
// coroutine stores. FilePicker::current() is shared state: a ScriptedFilePicker takes its place
// while it lives, and the native picker is back afterwards. A dialog slot therefore has to close
// its dialog and see the answer arrive before the next one starts.
extern void qml_register_types_Norvia_Core();

namespace {

// Returns the full path, or an empty string when the file can't be opened. The QFile closes as it
// goes out of scope, so the bytes are on disk before a caller asks for the size.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(content);
  return path;
}

/// The platform's dialog once it is showing.
QFileDialog* openDialog() {
  // The picker hands out no pointer to its dialog, so it is looked up among the top-level windows.
  // Hidden ones are skipped, so a dialog already closed but not yet deleted isn't taken for the
  // next one.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) return dialog;
  }
  // Null is the normal answer while the dialog is still coming up; callers poll until it changes.
  return nullptr;
}

}  // namespace

// QTest runs a slot once per row of the table filled by the slot of the same name ending in _data;
// slots without such a table run once.
class TestFilePicker : public QObject {
  Q_OBJECT

 private slots:
  void acceptsByExtension_data();
  void acceptsByExtension();
  void nameFilter_data();
  void nameFilter();
  void pickedFileFromPath();
  void uploadNameNeverCarriesAFolder_data();
  void uploadNameNeverCarriesAFolder();
  void pickedFileAsQmlValue();

  void nativeDialogPicksAndCancels();
  void nativeDialogKeepsOnlyOfferedTypes();
  void nativeDialogOpensHomeThenWhereTheLastPickWas();
  void nativeDialogSpeaksTheLanguage_data();
  void nativeDialogSpeaksTheLanguage();

  void scriptedPickerAnswersInOrder();
  void chooserElementInQml();
};

// The rule under test: the part after the last dot decides, letter case is ignored, and an empty
// list restricts nothing.
void TestFilePicker::acceptsByExtension_data() {
  QTest::addColumn<QStringList>("extensions");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("accepted");

  QTest::newRow("same") << QStringList{"csv"} << "sales.csv" << true;
  QTest::newRow("other case") << QStringList{"csv"} << "SALES.CSV" << true;
  QTest::newRow("one of several") << QStringList{"xls", "xlsx"} << "/data/q1.xlsx" << true;
  QTest::newRow("other type") << QStringList{"csv"} << "sales.json" << false;
  // The last suffix is exe, so the csv in the middle doesn't count.
  QTest::newRow("type only inside the name") << QStringList{"csv"} << "sales.csv.exe" << false;
  // The name equals the type but has no dot, so it has no extension to match.
  QTest::newRow("no extension") << QStringList{"csv"} << "csv" << false;
  QTest::newRow("any type") << QStringList{} << "notes" << true;
}

void TestFilePicker::acceptsByExtension() {
  QFETCH(QStringList, extensions);
  QFETCH(QString, name);
  FilePickOptions options;
  options.extensions = extensions;
  // QTEST compares with the row's column of that name, so "accepted" needs no QFETCH of its own.
  QTEST(options.accepts(name), "accepted");
}

void TestFilePicker::nameFilter_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("extensions");
  QTest::addColumn<QString>("filter");

  // Both cases are listed for an extension, so SALES.CSV still shows where patterns are matched by
  // case.
  QTest::newRow("one") << "en" << QStringList{"csv"} << "Files (*.csv *.CSV)";
  // ".JSON" loses its dot and its capitals and becomes json; the second entry is then a duplicate,
  // leaving one pair of patterns rather than two.
  QTest::newRow("dot and case given") << "en" << QStringList{".JSON", "json"} << "Files (*.json *.JSON)";
  QTest::newRow("several") << "en" << QStringList{"xls", "xlsx"} << "Files (*.xls *.XLS *.xlsx *.XLSX)";
  // No extensions gives an empty filter, not a label with empty brackets.
  QTest::newRow("any type") << "en" << QStringList{} << "";
  QTest::newRow("in French") << "fr" << QStringList{"csv"} << "Fichiers (*.csv *.CSV)";
}

void TestFilePicker::nameFilter() {
  QFETCH(QString, language);
  QFETCH(QStringList, extensions);
  // The word before the patterns is translated, so storage and language are set up before the
  // filter is built.
  TestEnvironment env;
  env.initStorage();
  TestEnvironment::useLanguage(language);
  QTEST(NativeFilePicker::nameFilter(extensions), "filter");
}

void TestFilePicker::pickedFileFromPath() {
  QTemporaryDir dir;
  const QString path = writeFile(dir, "rain fall.csv", "day,mm\n1,4\n");
  const PickedFile file = PickedFile::fromPath(path);
  QCOMPARE(file.path, path);
  QCOMPARE(file.name, QStringLiteral("rain fall.csv"));
  // "day,mm\n" is 7 bytes and "1,4\n" is 4, together 11.
  QCOMPARE(file.size, 11);
  QCOMPARE(file.readAll(), QByteArray("day,mm\n1,4\n"));

  // A missing file still gives a value, with size -1; the failure surfaces when the content is
  // read.
  const PickedFile gone = PickedFile::fromPath(dir.filePath("gone.csv"));
  QCOMPARE(gone.size, -1);
  try {
    (void)gone.readAll();
    // Reached only when readAll returned without throwing.
    QFAIL("read a missing file");
  } catch (const AppException& error) {
    // The message has to name the file for the user but must not reveal the folder it lies in.
    QVERIFY2(error.message().contains("gone.csv") && !error.message().contains(dir.path()), qPrintable(error.message()));
  }
}

void TestFilePicker::uploadNameNeverCarriesAFolder_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("uploadName");

  QTest::newRow("plain") << "/home/amina/data/sales.csv" << "sales.csv" << "sales.csv";
  // A name that holds a whole path is cut down to its last part.
  QTest::newRow("name with a folder") << "/home/amina/data/sales.csv" << "/home/amina/data/sales.csv" << "sales.csv";
  // Backslashes separate folders here too, whatever platform the test runs on.
  QTest::newRow("windows folder") << "C:/Users/amina/sales.csv" << "C:\\Users\\amina\\sales.csv" << "sales.csv";
  // With an empty name the last part of the path stands in.
  QTest::newRow("no name") << "/home/amina/data/sales.csv" << "" << "sales.csv";
}

void TestFilePicker::uploadNameNeverCarriesAFolder() {
  QFETCH(QString, path);
  QFETCH(QString, name);
  // The extra parentheses keep the macro from splitting the braced values at their commas.
  QTEST((PickedFile{path, name, 10}.uploadName()), "uploadName");
}

void TestFilePicker::pickedFileAsQmlValue() {
  // Nothing is read from disk here, so the path need not exist and the size is simply the number
  // given.
  const PickedFile file{"/tmp/a/b.csv", "b.csv", 42};
  const QVariantMap map = file.toVariantMap();
  QCOMPARE(map.value("name").toString(), QStringLiteral("b.csv"));
  // A round trip through the map must lose nothing that equality looks at.
  QCOMPARE(PickedFile::fromVariant(map), file);
  // The path alone is enough: the name is taken from its last part.
  QCOMPARE(PickedFile::fromVariant(QVariantMap{{"path", "/tmp/a/c.json"}})->name, QStringLiteral("c.json"));
  // Without a path there is no file to speak of, so the result is empty even though a name is
  // given.
  QVERIFY(!PickedFile::fromVariant(QVariantMap{{"name", "b.csv"}}).has_value());
  QVERIFY(!PickedFile::fromVariant(QVariant()).has_value());
}

void TestFilePicker::nativeDialogPicksAndCancels() {
  QTemporaryDir dir;
  const QString path = writeFile(dir, "sales.csv", "a,b\n");
  writeFile(dir, "notes.txt", "x");
  // A scripted picker still in place would show no dialog, and the waits below would run out
  // without saying why.
  QVERIFY(dynamic_cast<NativeFilePicker*>(FilePicker::current()) != nullptr);

  FilePickOptions options;
  options.title = QStringLiteral("Pick a dataset");
  options.extensions = {"csv"};
  // Shared with the pick, which may end after a test that fails early.
  const auto answer = std::make_shared<std::optional<std::optional<PickedFiles>>>();
  // The outer optional says whether the pick has ended, the inner one whether it gave files. The
  // lambda captures nothing and takes its arguments by value: they are copied into the coroutine,
  // whereas captures would stay in the lambda object, which can be gone when the coroutine
  // resumes.
  auto picking = [](FilePickOptions chosen, auto out) -> QCoro::Task<> {
    out->emplace(co_await FilePicker::current()->pick(chosen));
  };
  // Started without waiting, since this same slot has to close the dialog before the pick can end.
  fireAndForget(picking(options, answer));
  // Polling runs the event loop, which the dialog needs in order to appear.
  QTRY_VERIFY(openDialog() != nullptr);
  QFileDialog* dialog = openDialog();
  QCOMPARE(dialog->windowTitle(), options.title);
  QCOMPARE(dialog->nameFilters(), QStringList{"Files (*.csv *.CSV)"});
  QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
  // A second pick while it is open is cancelled at once.
  QVERIFY(!awaitTask(FilePicker::current()->pick(options)).has_value());
  dialog->setDirectory(dir.path());
  dialog->selectFile(path);
  // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the file
  // dialog's own version still runs.
  static_cast<QDialog*>(dialog)->accept();
  QTRY_VERIFY(answer->has_value());
  QVERIFY((*answer)->has_value());
  // The size 4 is the length of "a,b\n".
  QCOMPARE((*answer)->value(), (PickedFiles{PickedFile{path, "sales.csv", 4}}));

  // Without the reset the wait below would pass at once on the first pick's answer.
  answer->reset();
  fireAndForget(picking(options, answer));
  QTRY_VERIFY(openDialog() != nullptr);
  openDialog()->reject();
  QTRY_VERIFY(answer->has_value());
  // A cancelled pick does end, so the outer optional is set while the inner one is empty.
  QVERIFY(!(*answer)->has_value());
}

void TestFilePicker::nativeDialogKeepsOnlyOfferedTypes() {
  QTemporaryDir dir;
  const QString csv = writeFile(dir, "a.csv", "1");
  const QString json = writeFile(dir, "b.json", "{}");
  FilePickOptions options;
  options.extensions = {"csv"};
  options.multiple = true;
  // Shared with the pick, which may end after a test that fails early.
  const auto answer = std::make_shared<std::optional<std::optional<PickedFiles>>>();
  auto picking = [](FilePickOptions chosen, auto out) -> QCoro::Task<> {
    out->emplace(co_await FilePicker::current()->pick(chosen));
  };

  fireAndForget(picking(options, answer));
  QTRY_VERIFY(openDialog() != nullptr);
  QCOMPARE(openDialog()->fileMode(), QFileDialog::ExistingFiles);
  openDialog()->setDirectory(dir.path());
  // As if both names were typed in: the other type is dropped.
  openDialog()->selectFile(QStringLiteral("\"a.csv\" \"b.json\""));
  static_cast<QDialog*>(openDialog())->accept();
  QTRY_VERIFY(answer->has_value());
  QVERIFY((*answer)->has_value());
  QCOMPARE((*answer)->value().size(), 1);
  // Of the two names given, a.csv is the one that survives, and with its full path.
  QCOMPARE((*answer)->value().first().path, csv);

  // Nothing of the offered types is no pick at all.
  answer->reset();
  // Now a single pick of a file that exists but is of the wrong type: dropping it leaves nothing,
  // which must look like a cancel rather than an empty list.
  options.multiple = false;
  fireAndForget(picking(options, answer));
  QTRY_VERIFY(openDialog() != nullptr);
  openDialog()->setDirectory(dir.path());
  openDialog()->selectFile(json);
  static_cast<QDialog*>(openDialog())->accept();
  QTRY_VERIFY(answer->has_value());
  QVERIFY(!(*answer)->has_value());
}

// The dialog never opens in the folder the program was started from: first
// in the user's home, then in the folder of the last pick while it exists.
void TestFilePicker::nativeDialogOpensHomeThenWhereTheLastPickWas() {
  // Held by pointer so that the folder can be deleted in the middle of the slot.
  auto dir = std::make_unique<QTemporaryDir>();
  const QString path = writeFile(*dir, "sales.csv", "a,b\n");
  const QString folder = QFileInfo(path).absolutePath();
  // A picker of its own, with no earlier pick behind it, so the first dialog is expected in the
  // home folder.
  NativeFilePicker picker;
  FilePickOptions options;
  options.extensions = {"csv"};
  // Shared with the pick, which may end after a test that fails early.
  const auto answer = std::make_shared<std::optional<std::optional<PickedFiles>>>();
  // The coroutine holds just a pointer to the picker, so the picker has to outlive the pick; that
  // is why each dialog below is closed and its answer awaited.
  auto picking = [](NativeFilePicker* from, FilePickOptions chosen, auto out) -> QCoro::Task<> {
    out->emplace(co_await from->pick(chosen));
  };
  // Starts a pick and leaves its dialog open for the caller to close. A timeout comes back as the
  // text "no dialog", because the QTRY macros return without a value and can't be used in a lambda
  // that returns a string.
  const auto openedIn = [&]() -> QString {
    answer->reset();
    fireAndForget(picking(&picker, options, answer));
    if (!QTest::qWaitFor([] { return openDialog() != nullptr; })) return QStringLiteral("no dialog");
    return QFileInfo(openDialog()->directory().absolutePath()).canonicalFilePath();
  };
  // Both sides of the comparisons are canonical, since a home or temporary folder may be reached
  // through a symbolic link.
  const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();

  QCOMPARE(openedIn(), home);
  openDialog()->setDirectory(folder);
  openDialog()->selectFile(path);
  static_cast<QDialog*>(openDialog())->accept();
  QTRY_VERIFY(answer->has_value() && (*answer)->has_value());

  QCOMPARE(openedIn(), QFileInfo(folder).canonicalFilePath());
  openDialog()->reject();
  QTRY_VERIFY(answer->has_value());
  // A cancelled dialog keeps the folder; a folder since removed gives home.
  QCOMPARE(openedIn(), QFileInfo(folder).canonicalFilePath());
  openDialog()->reject();
  QTRY_VERIFY(answer->has_value());
  // Deletes the folder on disk while it is still the place of the last pick.
  dir.reset();
  QCOMPARE(openedIn(), home);
  openDialog()->reject();
  QTRY_VERIFY(answer->has_value());
}

void TestFilePicker::scriptedPickerAnswersInOrder() {
  QTemporaryDir dir;
  const QString path = writeFile(dir, "sales.csv", "a,b\n");
  {
    // Constructing it makes it the current picker; the block ends its life before the check that
    // the native one is back.
    ScriptedFilePicker picker;
    QCOMPARE(FilePicker::current(), &picker);
    // Answers are queued and used up in order: first the file, then the cancel.
    picker.pickNext(path);
    picker.cancelNext();
    FilePickOptions options;
    options.extensions = {"csv"};
    const std::optional<PickedFiles> first = awaitTask(FilePicker::current()->pick(options));
    QVERIFY(first.has_value());
    QCOMPARE(first->first().name, QStringLiteral("sales.csv"));
    QVERIFY(!awaitTask(FilePicker::current()->pick(options)).has_value());
    QVERIFY(!awaitTask(FilePicker::current()->pick(options)).has_value());  // nothing scripted
    // The third request is recorded too, although no answer was scripted for it.
    QCOMPARE(picker.requests().size(), 3);
    QCOMPARE(picker.requests().first().extensions, QStringList{"csv"});
  }
  QVERIFY(dynamic_cast<NativeFilePicker*>(FilePicker::current()) != nullptr);
}

void TestFilePicker::chooserElementInQml() {
  QTemporaryDir dir;
  const QString first = writeFile(dir, "a.csv", "1");
  const QString second = writeFile(dir, "b.csv", "22");
  ScriptedFilePicker picker;

  // Registers the module's types before the component is parsed, as its import of Norvia.Core
  // depends on them.
  qml_register_types_Norvia_Core();
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Norvia.Core
    FileChooser {
        property var files: []
        property int cancels: 0
        title: "Pick"
        extensions: ["csv"]
        multiple: true
        onPicked: files => this.files = files
        onCancelled: ++this.cancels
    })", QUrl());
  // Declared after the engine and therefore destroyed before it. A failed create() gives null, and
  // the check below then prints the component's errors.
  std::unique_ptr<QObject> chooser(component.create());
  QVERIFY2(chooser, qPrintable(component.errorString()));
  auto* element = qobject_cast<FileChooser*>(chooser.get());
  QVERIFY(element != nullptr);

  // Holds the next pick open until release(), so that the busy state can be observed.
  picker.holdNext();
  picker.pickNext(PickedFiles{PickedFile::fromPath(first), PickedFile::fromPath(second)});
  element->open();
  QTRY_COMPARE(picker.open(), 1);
  QVERIFY(element->busy());
  element->open();  // ignored while open
  picker.release();
  QTRY_VERIFY(!element->busy());
  // One request shows that the second open() never reached the picker.
  QCOMPARE(picker.requests().size(), 1);
  QCOMPARE(picker.requests().first().title, QStringLiteral("Pick"));
  QVERIFY(picker.requests().first().multiple);
  // QML receives the files as a list of maps, in the order picked.
  const QVariantList files = chooser->property("files").toList();
  QCOMPARE(files.size(), 2);
  QCOMPARE(files.at(1).toMap().value("name").toString(), QStringLiteral("b.csv"));
  QCOMPARE(files.at(1).toMap().value("size").toLongLong(), 2);
  QCOMPARE(PickedFile::fromVariant(files.at(0))->path, first);

  picker.cancelNext();
  element->open();
  QTRY_COMPARE(chooser->property("cancels").toInt(), 1);
  // Cancelling raises its own signal and leaves the two files from the earlier pick in place.
  QCOMPARE(chooser->property("files").toList().size(), 2);
}

// The dialog's words in the user's language: the toolkit's own (French,
// Spanish), the application's table of them where the toolkit has none
// (Kiswahili), and a file's type in the application's words.
void TestFilePicker::nativeDialogSpeaksTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("labels");   // look in, file name, types
  QTest::addColumn<QStringList>("buttons");  // accept, cancel
  QTest::addColumn<QString>("back");         // the back button's tip
  QTest::addColumn<QStringList>("columns");  // name, size, type, date
  QTest::addColumn<QString>("csvType");
  QTest::addColumn<QString>("csvSize");
  QTest::addColumn<QString>("folderType");
  QTest::newRow("sw") << "sw" << QStringList{"Tazama ndani ya:", "&Jina la faili:", "Faili za aina:"}
                      << QStringList{"&Fungua", "Ghairi"} << "Nyuma"
                      << QStringList{"Jina", "Ukubwa", "Aina", "Tarehe ya kubadilishwa"} << "Faili ya CSV"
                      << "Baiti 4.00" << "Folda";
  // The same 4 bytes read "4,00 octets" here, with a decimal comma, and "Baiti 4.00" in Kiswahili,
  // with the unit first. An ampersand marks a label's shortcut letter and is part of the compared
  // text.
  QTest::newRow("fr") << "fr" << QStringList{"Voir dans :", "&Nom de fichier :", "Fichiers de type :"}
                      << QStringList{"&Ouvrir", "Annuler"} << QString::fromUtf8("Précédent")
                      << QStringList{"Nom", "Taille", "Type", QString::fromUtf8("Dernière modification")}
                      << "Fichier CSV" << "4,00 octets" << "Dossier";
  QTest::newRow("en") << "en" << QStringList{"Look in:", "File &name:", "Files of type:"}
                      << QStringList{"&Open", "Cancel"} << "Back"
                      << QStringList{"Name", "Size", "Type", "Date Modified"} << "CSV file" << "4.00 Bytes"
                      << "Folder";
}

void TestFilePicker::nativeDialogSpeaksTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QStringList, labels);
  QFETCH(QStringList, buttons);
  QFETCH(QString, back);
  QFETCH(QStringList, columns);
  QFETCH(QString, csvType);
  QFETCH(QString, csvSize);
  QFETCH(QString, folderType);
  TestEnvironment env;
  env.initStorage();
  TestEnvironment::useLanguage(language);
  QtTranslations toolkitTexts;
  // Application words and toolkit words come from separate sources; both are loaded before the
  // dialog is created, and toolkitTexts stays alive until the slot ends.
  toolkitTexts.load(language);
  QTemporaryDir dir;
  writeFile(dir, "sales.csv", "a,b\n");
  // The subfolder supplies a row whose type is the word for a folder.
  QVERIFY(QDir(dir.path()).mkdir("reports"));
  FilePickOptions options;
  options.extensions = {"csv"};
  // Shared with the pick, which may end after a test that fails early.
  const auto answer = std::make_shared<std::optional<std::optional<PickedFiles>>>();
  auto picking = [](FilePickOptions chosen, auto out) -> QCoro::Task<> {
    out->emplace(co_await FilePicker::current()->pick(chosen));
  };
  fireAndForget(picking(options, answer));
  QTRY_VERIFY(openDialog() != nullptr);
  QFileDialog* dialog = openDialog();
  dialog->setDirectory(dir.path());

  QStringList shownLabels;
  // These are the object names inside Qt's own widget dialog; a dialog drawn by the operating
  // system would have no such children to find.
  for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
    shownLabels.append(dialog->findChild<QLabel*>(name)->text());
  }
  QCOMPARE(shownLabels, labels);
  QStringList shownButtons;
  for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>("buttonBox")->buttons()) {
    shownButtons.append(button->text());
  }
  QCOMPARE(shownButtons, buttons);
  // Just the beginning is compared, so the tip may go on after the word, for instance with a
  // shortcut.
  QVERIFY2(dialog->findChild<QToolButton*>("backButton")->toolTip().startsWith(back),
           qPrintable(dialog->findChild<QToolButton*>("backButton")->toolTip()));
  // The view's model is what the user sees, so the headings are read there rather than from the
  // file system model beneath.
  const QAbstractItemModel* files = dialog->findChild<QTreeView*>("treeView")->model();
  QStringList shownColumns;
  for (int column = 0; column < 4; ++column) shownColumns.append(files->headerData(column, Qt::Horizontal).toString());
  QCOMPARE(shownColumns, columns);
  const auto* fileSystem = dialog->findChild<QFileSystemModel*>();
  // QFileSystemModel gathers file details in the background, so the type is polled until it
  // arrives.
  QTRY_COMPARE(fileSystem->type(fileSystem->index(dir.filePath("sales.csv"))), csvType);
  QTRY_COMPARE(fileSystem->type(fileSystem->index(dir.filePath("reports"))), folderType);
  // An index belongs to one model, so the file's index is mapped into the proxy before the shown
  // size and date are read from its row.
  const QModelIndex csv = dialog->proxyModel()->mapFromSource(fileSystem->index(dir.filePath("sales.csv")));
  QCOMPARE(csv.siblingAtColumn(1).data().toString(), csvSize);
  // The date as the application writes one: today's, in the language.
  QVERIFY(csv.siblingAtColumn(3).data().toString().startsWith(Utils::formatDateTime(QDateTime::currentDateTime()).section(',', 0, 0)));

  // Closes the dialog while the folder, the language and the storage still exist.
  dialog->reject();
  QTRY_VERIFY(answer->has_value());
}

// Creates a full QApplication, which the widget dialog requires.
QTEST_MAIN(TestFilePicker)
#include "tst_file_picker.moc"
