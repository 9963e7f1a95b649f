// The drag-and-drop page: its two sample files (how many records a visit
// takes, tolerant fields, a kept parse), the list's reorder rule and the grid
// whose captions stay in place.

#include "controller/component/dragula_controller.h"
#include "controller/controller_registry.h"
#include "helpers/assets/asset_bundle.h"
#include "model/samples/drag_n_drop_model.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Puts the text where the asset key points below `dir`. The folders are made first, because
// opening a QFile creates the file but not its missing directories. Truncating lets a test replace
// the asset from init() with a shorter one. A failed QVERIFY leaves only this helper; the caller
// goes on.
void writeDragAsset(const QTemporaryDir& dir, const char* key, const QByteArray& text) {
  const QString file = dir.filePath(QString::fromLatin1(key));
  QDir().mkpath(QFileInfo(file).path());
  QFile handle(file);
  QVERIFY(handle.open(QIODevice::WriteOnly | QIODevice::Truncate));
  handle.write(text);
}

/// `count` records whose first names are "r0", "r1", …
QByteArray contacts(int count) {
  QJsonArray rows;
  for (int i = 0; i < count; ++i) {
    rows.append(QJsonObject{{"id", i}, {"first_name", QStringLiteral("r%1").arg(i)}, {"last_name", "L"},
                            {"project_name", "P"}, {"balance", "$1"}, {"last_order", "2024-01-02T03:04:05Z"}});
  }
  return QJsonDocument(rows).toJson();
}

// `count` cards named "c0", "c1", … with no image key, so the pictures the tests see do not come
// from the asset.
QByteArray cards(int count) {
  QJsonArray rows;
  for (int i = 0; i < count; ++i) rows.append(QJsonObject{{"id", i}, {"contact_name", QStringLiteral("c%1").arg(i)}});
  return QJsonDocument(rows).toJson();
}

// Reduces the rows to their first names, which contacts() numbers, so the order after a move can
// be compared at a glance.
QStringList firstNames(const QList<NormalDragNDrop>& rows) {
  QStringList names;
  for (const NormalDragNDrop& row : rows) names.append(row.firstName);
  return names;
}

}  // namespace

// The asset root and the kept parses are static, shared by the whole process. The tests therefore
// point the root at a temporary folder, clear the parses before each row and put the old root back
// at the end.
class TestGalleryDragula : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  // One folder serves the whole run; init() writes both assets into it again for each test.
  QTemporaryDir m_bundle;
  QString m_savedRoot;

  /// A controller whose loads have both finished (or failed).
  std::unique_ptr<DragulaController> loadedController() {
    auto controller = std::make_unique<DragulaController>();
    controller->onInit();
    // Both loads end within a few turns of the event loop (a failed one
    // never fills its list).
    for (int i = 0; i < 50 && (controller->gridItems().isEmpty() || controller->listItems().isEmpty()); ++i)
      QTest::qWait(20);
    // Returned even if a list is still empty: the loop gives up after 50 waits of 20 ms, about one
    // second. A test with a failed load spends that whole second here.
    return controller;
  }

 private slots:
  // Runs once, before the first init() changes the root, so the value kept is the one in force
  // before these tests.
  void initTestCase() { m_savedRoot = AssetBundle::root(); }
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    QVERIFY(m_bundle.isValid());
    AssetBundle::setRoot(m_bundle.path());
    // Without clearing, a test would get the records an earlier one parsed, whatever the file now
    // says. The parse is kept by record type, so each type needs its own call.
    SampleData::Cache<NormalDragNDrop>::clear();
    SampleData::Cache<DragNDropModel>::clear();
    // Ten contacts and thirteen cards are one more than a visit takes of each (9 and 12), so the
    // limits show in the list sizes.
    writeDragAsset(m_bundle, NormalDragNDrop::assetKey, contacts(10));
    writeDragAsset(m_bundle, DragNDropModel::assetKey, cards(13));
  }
  void cleanup() {
    // The registry is emptied while the environment still exists.
    ControllerRegistry::instance()->clear();
    m_env.reset();
  }
  void cleanupTestCase() { AssetBundle::setRoot(m_savedRoot); }

  // newIndex names a gap in the list as it was before the move. For 0 to 3, taking out r0 shifts
  // the rest up by one, so the gap becomes index 2 and the result is r1, r2, r0, r3. That is why
  // 9, the length, is a valid target and means the end.
  void listReorder_data() {
    QTest::addColumn<int>("oldIndex");
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("first below the third") << 0 << 3 << QStringList{"r1", "r2", "r0", "r3", "r4", "r5", "r6", "r7", "r8"};
    QTest::newRow("first to the end") << 0 << 9 << QStringList{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r0"};
    // Moving up needs no correction, since the rows before the target have not shifted.
    QTest::newRow("last to the top") << 8 << 0 << QStringList{"r8", "r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"};
    QTest::newRow("dropped where it was") << 2 << 2 << QStringList{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
    // Nine rows have the indexes 0 to 8; 9 may be a target, but there is no row there to pick up.
    QTest::newRow("out of range: ignored") << 9 << 0 << QStringList{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
  }
  void listReorder() {
    QFETCH(int, oldIndex);
    QFETCH(int, newIndex);
    QFETCH(QStringList, order);
    const auto controller = loadedController();
    QCOMPARE(controller->listItems().size(), 9);  // the tenth record is not taken
    controller->onNormalReorder(oldIndex, newIndex);
    QCOMPARE(firstNames(controller->listItems()), order);
  }

  void gridDropMovesPicturesNotCaptions() {
    const auto controller = loadedController();
    QCOMPARE(controller->gridItems().size(), 12);
    const QStringList captions = controller->dummyTexts();
    QCOMPARE(captions.size(), 12);
    const QString moved = controller->gridItems().at(0).contactName;
    // Unlike in the list, the target is the final index: 0 to 5 lands at 5, where the list's rule
    // would give 4.
    controller->onGridReorder(0, 5);
    QCOMPARE(controller->gridItems().at(5).contactName, moved);
    // The cards in between close up. A plain swap would have put "c5" here instead of "c1".
    QCOMPARE(controller->gridItems().at(0).contactName, "c1");
    QCOMPARE(controller->dummyTexts(), captions);
    // The view's maps have to follow the same order as the items, picture included.
    QCOMPARE(controller->gridItemsForView().at(5).toMap().value("image"), controller->gridItems().at(5).image);
  }

  // The full name joins three fields with spaces and keeps the spaces of missing ones, so a lone
  // "A" becomes "A" and two spaces. The text "NULL" counts as no first name. A date that is
  // missing, unreadable or a number falls back to the current time.
  void recordFields_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<bool>("dateIsNow");
    QTest::newRow("all keys") << QByteArray(R"({"first_name":"Ann","last_name":"Lee","project_name":"Atlas","balance":"$5","last_order":"2024-05-01T10:00:00Z"})")
                              << "Ann Lee Atlas" << "$5" << false;
    QTest::newRow("NULL first name, no balance") << QByteArray(R"({"first_name":"NULL","last_name":"Lee","project_name":"X"})")
                                                 << " Lee X" << "" << true;
    QTest::newRow("date that is no date") << QByteArray(R"({"first_name":"A","last_order":"yesterday"})") << "A  " << "" << true;
    QTest::newRow("date a number") << QByteArray(R"({"last_order":1700000000})") << "  " << "" << true;
  }
  void recordFields() {
    QFETCH(QByteArray, json);
    QFETCH(QString, fullName);
    QFETCH(QString, balance);
    QFETCH(bool, dateIsNow);
    // Read before parsing, so that a fallback date must lie between this moment and the second
    // reading below. The 2024 date of the first row lies before both, hence false.
    const QDateTime before = QDateTime::currentDateTime();
    const NormalDragNDrop row = NormalDragNDrop::fromJSON(QJsonDocument::fromJson(json).object());
    QCOMPARE(row.fullName(), fullName);
    QCOMPARE(row.balance, balance);
    QCOMPARE(row.lastOrder >= before && row.lastOrder <= QDateTime::currentDateTime(), dateIsNow);
  }

  void shortAssetShowsWhatItHas() {
    // Replacing the files is enough here: init() has cleared the parses and nothing has loaded
    // since.
    writeDragAsset(m_bundle, NormalDragNDrop::assetKey, contacts(4));
    writeDragAsset(m_bundle, DragNDropModel::assetKey, cards(2));
    QCOMPARE(awaitTask(NormalDragNDrop::dummyList()).size(), 4);
    QCOMPARE(awaitTask(DragNDropModel::dummyList()).size(), 2);
  }

  void eachVisitStartsFromTheKeptParse() {
    QList<DragNDropModel> first = awaitTask(DragNDropModel::dummyList());
    QStringList pictures;
    for (const DragNDropModel& card : first) {
      QVERIFY(card.image.startsWith("assets/images/small/small-"));
      pictures.append(card.image);
    }
    // Moves "c0" to the end of this list only. If visits shared one list, the second would start
    // with "c1".
    first.move(0, 11);  // a reorder on the page
    // The file changes on disk: the kept parse is still what a visit shows.
    writeDragAsset(m_bundle, DragNDropModel::assetKey, cards(1));
    const QList<DragNDropModel> second = awaitTask(DragNDropModel::dummyList());
    // Twelve cards, although the file now holds one, show that it was not read again.
    QCOMPARE(second.size(), 12);
    QCOMPARE(second.at(0).contactName, "c0");
    QStringList again;
    for (const DragNDropModel& card : second) again.append(card.image);
    // The pictures are not in the asset, so they have to stay the same from one visit to the next.
    QCOMPARE(again, pictures);
  }

  // Three ways for the grid's asset to fail: text that breaks off, valid JSON of the wrong shape,
  // and no file.
  void aFailedLoadLeavesOnlyItsOwnListEmpty_data() {
    QTest::addColumn<QByteArray>("gridText");  // empty: no file
    QTest::newRow("malformed JSON") << QByteArray("[{\"id\": 1,");
    QTest::newRow("not a list") << QByteArray("{\"id\": 1}");
    QTest::newRow("missing") << QByteArray();
  }
  void aFailedLoadLeavesOnlyItsOwnListEmpty() {
    QFETCH(QByteArray, gridText);
    // init() wrote a good asset, which has to go first; for the empty row nothing is written in
    // its place.
    QFile::remove(m_bundle.filePath(QString::fromLatin1(DragNDropModel::assetKey)));
    if (!gridText.isEmpty()) writeDragAsset(m_bundle, DragNDropModel::assetKey, gridText);
    // Has to be announced before the load starts. Qt Test also fails the test if the warning never
    // comes, so this checks that the failure is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("grid not loaded"));
    const auto controller = loadedController();
    // The contacts load separately, so they arrive in full although the grid failed.
    QTRY_COMPARE(controller->listItems().size(), 9);
    QVERIFY(controller->gridItems().isEmpty());
    QVERIFY(controller->gridItemsForView().isEmpty());
  }
};

QTEST_MAIN(TestGalleryDragula)
#include "tst_gallery_dragula.moc"
