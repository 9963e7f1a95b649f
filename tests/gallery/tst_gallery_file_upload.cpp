// The file upload page's list: what a pick asks for, what it appends, a
// cancel, removing one of two equal files, and the size texts.

#include "controller/component/forms/file_upload_controller.h"
#include "controller/controller_registry.h"
#include "support/await_task.h"
#include "support/scripted_file_picker.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Creates no file on disk. Equal arguments give equal values, which the removal test relies on.
PickedFile uploadFile(const QString& name, qint64 size) { return PickedFile{"/tmp/" + name, name, size}; }

}  // namespace

class TestGalleryFileUpload : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;

 private slots:
  void init() { m_env = std::make_unique<TestEnvironment>(); }
  void cleanup() {
    ControllerRegistry::instance()->clear();
    m_env.reset();
  }

  void thePickAsksForOneOrSeveralFilesOfAnyType() {
    ScriptedFilePicker picker;
    FileUploadController controller;
    // The answer is queued before the pick that uses it. A cancel will do, as only the recorded
    // request is examined.
    picker.cancelNext();
    awaitTask(controller.pickFiles());
    controller.onSelectMultipleFile(true);
    picker.cancelNext();
    awaitTask(controller.pickFiles());
    QCOMPARE(picker.requests().size(), 2);
    QVERIFY(!picker.requests().at(0).multiple);
    QVERIFY(picker.requests().at(1).multiple);
    // An empty list of extensions stands for files of any type.
    QVERIFY(picker.requests().at(1).extensions.isEmpty());
  }

  void picksAppendCancelsKeepAndRemovalTakesOneOfEqualFiles() {
    ScriptedFilePicker picker;
    FileUploadController controller;
    const PickedFile a = uploadFile("a.txt", 500);
    const PickedFile b = uploadFile("b.txt", 1536);
    picker.pickNext(PickedFiles{a, b});
    awaitTask(controller.pickFiles());
    picker.pickNext(PickedFiles{a});
    awaitTask(controller.pickFiles());
    // The same file picked twice stays in the list twice, in the order of the picks.
    QCOMPARE(controller.pickedFiles(), (PickedFiles{a, b, a}));

    picker.cancelNext();
    // Made after the two real picks, so the count below covers the cancelled one alone.
    QSignalSpy updates(&controller, &FileUploadController::updated);
    awaitTask(controller.pickFiles());
    QCOMPARE(controller.pickedFiles().size(), 3);
    QCOMPARE(updates.count(), 1);  // redrawn unchanged

    // Equal tiles are one file: removing the third takes the first equal one.
    controller.onRemoveFileAt(2);
    // Starting from a, b, a, the tile at index 2 holds `a`, and the first `a`, at index 0, is the
    // one removed. Taking the tile itself would have left a, b.
    QCOMPARE(controller.pickedFiles(), (PickedFiles{b, a}));
    controller.onRemoveFile(a);
    QCOMPARE(controller.pickedFiles(), (PickedFiles{b}));
    controller.onRemoveFileAt(5);  // no such tile
    QCOMPARE(controller.pickedFiles().size(), 1);
    // Turning the switch off keeps the list.
    controller.onSelectMultipleFile(true);
    // Three files were picked under both settings in effect, yet only removal shortens the list.
    controller.onSelectMultipleFile(false);
    QCOMPARE(controller.pickedFiles().size(), 1);
  }

  // The units step by 1024 and show two decimals: 1536 / 1024 gives "1.50 KB". Plain bytes get the
  // decimals too.
  void sizeTexts_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    // The casts are needed because a row's value must have exactly the column's type, and a bare
    // 500 is an int.
    QTest::newRow("bytes") << qint64(500) << "500.00 Bytes";
    QTest::newRow("kilobytes") << qint64(1536) << "1.50 KB";
    QTest::newRow("megabytes") << qint64(3 * 1024 * 1024) << "3.00 MB";
  }
  void sizeTexts() {
    QFETCH(qint64, size);
    QFETCH(QString, text);
    ScriptedFilePicker picker;
    FileUploadController controller;
    picker.pickNext(PickedFiles{uploadFile("f.bin", size)});
    awaitTask(controller.pickFiles());
    // The texts are read from the map built for the view, so the pick, the list and the formatting
    // are checked together.
    const QVariantMap tile = controller.pickedFilesForView().at(0).toMap();
    QCOMPARE(tile.value("sizeText").toString(), text);
    QCOMPARE(tile.value("name").toString(), "f.bin");
  }
};

QTEST_MAIN(TestGalleryFileUpload)
#include "tst_gallery_file_upload.moc"
