// Sample records read from the asset bundle: field reading, the bad files that
// fail a load, and the one shared list per run.

#include "helpers/assets/asset_bundle.h"
#include "model/samples/chat_model.h"
#include "model/samples/email_model.h"
#include "model/samples/project_model.h"
#include "model/samples/time_line_model.h"
#include "support/await_task.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The key is a path below the directory, and an existing file is replaced. The file is closed when
// the handle goes out of scope, so the text is on disk on return. A failed QVERIFY leaves this
// helper but not the calling test, which goes on and is reported as failed.
void writeAsset(const QTemporaryDir& dir, const QString& key, const QByteArray& text) {
  const QString file = dir.filePath(key);
  QDir().mkpath(QFileInfo(file).path());
  QFile handle(file);
  QVERIFY(handle.open(QIODevice::WriteOnly | QIODevice::Truncate));
  handle.write(text);
}

// Ann has one message and Bo none, so lastMessage is covered with and without a text. Bo also has
// no email, a key that may be absent.
const QByteArray kTwoContacts = "[\n"
    "  {\"id\": 1, \"first_name\": \"Ann\", \"email\": \"a@example.com\", \"image\": \"assets/images/users/avatar-2.jpg\",\n"
    "   \"messages\": [{\"id\": 1, \"message\": \"Hi\", \"send_at\": \"2026-12-14T08:02:00\", \"from_me\": false}]},\n"
    "  {\"id\": 2, \"first_name\": \"Bo\", \"image\": \"assets/images/users/avatar-3.jpg\", \"messages\": []}\n"
    "]";

}  // namespace

// One temporary bundle serves all tests, and its files stay from one test to the next. A test that
// needs a file to be missing has to remove it first.
class TestSampleRecords : public QObject {
  Q_OBJECT

  QTemporaryDir m_bundle;
  // The bundle root is state of the whole process, so it is kept here and put back at the end.
  QString m_savedRoot;

 private slots:
  // Runs once, before the first init points the root elsewhere.
  void initTestCase() { m_savedRoot = AssetBundle::root(); }
  void init() {
    QVERIFY(m_bundle.isValid());
    AssetBundle::setRoot(m_bundle.path());
    // A filled cache would answer without reading the file, and a test would get the list of an
    // earlier one.
    SampleData::Cache<ChatModel>::clear();
    SampleData::Cache<EmailModel>::clear();
    SampleData::Cache<TimeLineModel>::clear();
    SampleData::Cache<ProjectModel>::clear();
  }
  void cleanupTestCase() { AssetBundle::setRoot(m_savedRoot); }

  // An invalid date in the last column stands for the time of reading, which no fixed value could
  // match.
  void messageFields_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fromMe");
    QTest::addColumn<QDateTime>("sendAt");  // invalid: "about now"
    QTest::newRow("all keys") << QByteArray("{\"message\": \"Hi\", \"send_at\": \"2026-12-14T08:02:00Z\", \"from_me\": true}")
                              << "Hi" << true << QDateTime(QDate(2026, 12, 14), QTime(8, 2), Qt::UTC).toLocalTime();
    // 10:00 at an offset of two hours is 08:00 UTC. A blank is accepted in place of the T between
    // date and time.
    QTest::newRow("blank separator, offset")
        << QByteArray("{\"message\": \"x\", \"send_at\": \"2026-12-14 10:00:00+02:00\"}") << "x" << false
        << QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC).toLocalTime();
    QTest::newRow("no send_at: now") << QByteArray("{\"message\": \"x\"}") << "x" << false << QDateTime();
    // The text "TRUE" counts as true whatever its case, but the number 1 in the next row does not.
    QTest::newRow("from_me TRUE") << QByteArray("{\"from_me\": \"TRUE\"}") << "" << true << QDateTime();
    QTest::newRow("from_me 1") << QByteArray("{\"from_me\": 1}") << "" << false << QDateTime();
    // A text that spells null is read as no text at all.
    QTest::newRow("message null text") << QByteArray("{\"message\": \"NULL\"}") << "" << false << QDateTime();
  }
  void messageFields() {
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QFETCH(bool, fromMe);
    QFETCH(QDateTime, sendAt);
    // Start of the window in which a message without send_at must fall.
    const QDateTime before = QDateTime::currentDateTime();
    const ChatMessageModel model = ChatMessageModel::fromJSON(QJsonDocument::fromJson(json).object());
    QCOMPARE(model.message, message);
    QCOMPARE(model.fromMe, fromMe);
    // Comparing two QDateTime values compares the instants, so a time left in UTC would pass the
    // comparison below. The spec is therefore checked separately.
    QCOMPARE(model.sendAt.timeSpec(), Qt::LocalTime);
    if (sendAt.isValid()) {
      QCOMPARE(model.sendAt, sendAt);
    } else {
      // The end of the window is read after parsing, so the default time has to lie between the
      // two clock readings.
      QVERIFY(model.sendAt >= before && model.sendAt <= QDateTime::currentDateTime());
    }
  }

  void nestedLists_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("array") << QByteArray("{\"messages\": [{\"message\": \"a\"}, {\"message\": \"b\"}]}")
                           << QStringList{"a", "b"};
    // The backslashes are doubled for C++ and for JSON: the value is a string whose content is the
    // array [{"message": "a"}], to be parsed a second time.
    QTest::newRow("text holding an array")
        << QByteArray("{\"messages\": \"[{\\\"message\\\": \\\"a\\\"}]\"}") << QStringList{"a"};
    // A value of the wrong kind gives an empty list here and does not fail the record.
    QTest::newRow("number") << QByteArray("{\"messages\": 3}") << QStringList{};
    QTest::newRow("text that is no array") << QByteArray("{\"messages\": \"{}\"}") << QStringList{};
    QTest::newRow("missing") << QByteArray("{\"first_name\": \"A\"}") << QStringList{};
  }
  void nestedLists() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, texts);
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    QStringList read;
    for (const ChatMessageModel& message : ChatModel::fromJSON(object).messages) read.append(message.message);
    QCOMPARE(read, texts);

    // The timeline reads its "likes" the same way.
    QJsonObject entry;
    // Builds the same case for the timeline from the row's JSON. In the "missing" row nothing is
    // inserted, so the absent key is tested there too.
    if (object.contains("messages")) {
      QJsonValue value = object.value("messages");
      // Renames the key inside the text: [{"message": "a"}] becomes [{"emoji": "a"}]. The text {}
      // has nothing to rename and stays as it is.
      if (value.isString()) value = value.toString().replace("message", "emoji");
      if (value.isArray()) {
        QJsonArray likes;
        // A real array is rebuilt object by object under the key the timeline reads. The number 3
        // goes through neither branch and is inserted unchanged.
        for (const QJsonValue& item : value.toArray()) likes.append(QJsonObject{{"emoji", item["message"]}});
        value = likes;
      }
      entry.insert("likes", value);
    }
    QStringList emojis;
    for (const LikesModel& like : TimeLineModel::fromJSON(entry).likes) emojis.append(like.emoji);
    // The expected texts serve both models, since just the key was changed.
    QCOMPARE(emojis, texts);
  }

  void otherRecords() {
    const EmailModel mail = EmailModel::fromJSON(QJsonDocument::fromJson(
        "{\"id\": 4, \"subject\": \"S\", \"details\": \"D\", \"date\": \"Dec 14\", \"isCheckMail\": \"true\", \"seen\": false}").object());
    QCOMPARE(mail.subject, "S");
    QCOMPARE(mail.details, "D");
    QCOMPARE(mail.date, "Dec 14");
    // The value is the text "true" and not a JSON boolean; both kinds are read.
    QVERIFY(mail.isCheckMail);
    QVERIFY(!mail.seen);

    const TimeLineModel entry = TimeLineModel::fromJSON(QJsonDocument::fromJson(
        "{\"date\": \"01 Dec 2026\", \"title\": \"T\", \"likes\": [{\"emoji\": \"*\", \"count\": 12}]}").object());
    QCOMPARE(entry.date, "01 Dec 2026");
    QCOMPARE(entry.title, "T");
    // The key is absent, which reads as an empty text.
    QCOMPARE(entry.description, QString());
    QCOMPARE(entry.likes.size(), 1);
    QCOMPARE(entry.likes.at(0).count, "12");  // a number reads as its text
  }

  // Each type has its own file and its own cache, so all four are written before the first load.
  void loadsEachFile() {
    writeAsset(m_bundle, "assets/data/chat.json", kTwoContacts);
    writeAsset(m_bundle, "assets/data/email_data.json", "[{\"id\": 1, \"subject\": \"S\"}]");
    writeAsset(m_bundle, "assets/data/time_line.json", "[{\"id\": 1}, {\"id\": 2}, {\"id\": 3}]");
    writeAsset(m_bundle, "assets/data/project_data.json", "[{\"id\": 1, \"name\": \"N\"}, {\"id\": 2}]");

    // awaitTask waits for the asynchronous load and hands back its result. The list comes through
    // a shared pointer, hence the arrow.
    const SampleList<ChatModel> chats = awaitTask(ChatModel::dummyList());
    QCOMPARE(chats->size(), 2);
    QCOMPARE(chats->at(0).firstName, "Ann");
    QCOMPARE(chats->at(0).image, "assets/images/users/avatar-2.jpg");
    QCOMPARE(chats->at(0).lastMessage(), "Hi");
    QCOMPARE(chats->at(1).lastMessage(), QString());
    QCOMPARE(awaitTask(EmailModel::dummyList())->at(0).subject, "S");
    QCOMPARE(awaitTask(TimeLineModel::dummyList())->size(), 3);
    // The second project has an id and no name, and still counts as a record.
    QCOMPARE(awaitTask(ProjectModel::dummyList())->size(), 2);
  }

  // A load is all or nothing: one element that is no object, or one unreadable send_at, fails the
  // whole list. A missing send_at is fine and means now, but one that is present has to be a
  // readable date text, so both "yesterday" and a number are refused.
  void badFilesFailAndTheNextCallReadsAgain_data() {
    QTest::addColumn<QByteArray>("text");  // empty: no file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("[{\"id\": 1,");
    QTest::newRow("not an array") << QByteArray("{\"id\": 1}");
    QTest::newRow("element not an object") << QByteArray("[{\"id\": 1}, 2]");
    QTest::newRow("bad send_at text") << QByteArray("[{\"id\": 1, \"messages\": [{\"send_at\": \"yesterday\"}]}]");
    QTest::newRow("send_at a number") << QByteArray("[{\"id\": 1, \"messages\": [{\"send_at\": 1700000000}]}]");
  }
  void badFilesFailAndTheNextCallReadsAgain() {
    QFETCH(QByteArray, text);
    // The previous row ends with a valid file in place, which the "missing" row must not find.
    QFile::remove(m_bundle.filePath("assets/data/chat.json"));
    if (!text.isEmpty()) writeAsset(m_bundle, "assets/data/chat.json", text);

    // The error raised during the load comes out of awaitTask.
    QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(ChatModel::dummyList()));
    // A failed load leaves the cache unfilled. That is what lets the call below read the repaired
    // file in place of repeating the failure.
    QVERIFY(!SampleData::Cache<ChatModel>::isLoaded());

    writeAsset(m_bundle, "assets/data/chat.json", kTwoContacts);
    QCOMPARE(awaitTask(ChatModel::dummyList())->size(), 2);
    QVERIFY(SampleData::Cache<ChatModel>::isLoaded());
  }

  void callsDuringTheFirstLoadShareIt() {
    writeAsset(m_bundle, "assets/data/chat.json", kTwoContacts);
    // Both start before either could have read the file: two reads would
    // give two lists.
    auto task1 = ChatModel::dummyList();
    auto task2 = ChatModel::dummyList();
    // A task is handed over to be awaited, so it has to be moved.
    const SampleList<ChatModel> first = awaitTask(std::move(task1));
    const SampleList<ChatModel> second = awaitTask(std::move(task2));
    QVERIFY(first);
    // Compares the addresses, not the contents: two equal lists would not be enough.
    QCOMPARE(first.get(), second.get());
    QCOMPARE(first->size(), 2);
  }

  void aSharedFirstLoadFailsForEveryCaller() {
    // loadsEachFile writes this file into the same directory, so it may still be there.
    QFile::remove(m_bundle.filePath("assets/data/project_data.json"));
    auto task1 = ProjectModel::dummyList();
    auto task2 = ProjectModel::dummyList();
    QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(std::move(task1)));
    // The second caller joined the load that failed and must get the error too, not an empty list
    // or an endless wait.
    QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(std::move(task2)));
    writeAsset(m_bundle, "assets/data/project_data.json", "[{\"id\": 1}]");
    // Once the shared load has ended in failure, a new call starts a fresh one.
    QCOMPARE(awaitTask(ProjectModel::dummyList())->size(), 1);
  }

  void laterCallsNeverTouchTheBundle() {
    writeAsset(m_bundle, "assets/data/chat.json", kTwoContacts);
    const SampleList<ChatModel> loaded = awaitTask(ChatModel::dummyList());

    // A change made by one page is what the next reader gets, bundle or not.
    ChatMessageModel sent;
    // Blanks are used so that the last check also shows that lastMessage does not trim.
    sent.message = "   ";
    sent.fromMe = true;
    (*loaded)[1].messages.append(sent);
    // The new root does not exist, so a second read would throw and the test would fail at the
    // next line.
    AssetBundle::setRoot(QDir(m_bundle.path()).filePath("nowhere"));
    const SampleList<ChatModel> again = awaitTask(ChatModel::dummyList());
    // The same address means that the change to the second contact was made in the list all
    // readers share.
    QCOMPARE(again.get(), loaded.get());
    QCOMPARE(again->at(1).lastMessage(), "   ");
  }

  void bundledAssetsRead() {
    // The files shipped with the application load, every object with an id.
    AssetBundle::setRoot(qEnvironmentVariable("NORVIA_SOURCE_ASSETS"));
    // At least four records are asked for, not an exact number, so the sample files may grow
    // without a change here.
    QVERIFY(awaitTask(ChatModel::dummyList())->size() >= 4);
    QVERIFY(awaitTask(EmailModel::dummyList())->size() >= 4);
    QVERIFY(awaitTask(TimeLineModel::dummyList())->size() >= 4);
    QVERIFY(awaitTask(ProjectModel::dummyList())->size() >= 4);
    for (const char* key : {"assets/data/chat.json", "assets/data/email_data.json", "assets/data/time_line.json",
                            "assets/data/project_data.json"}) {
      // Reads the raw JSON again because the models do not show whether an id was in the file.
      for (const QJsonValue& item : QJsonDocument::fromJson(*AssetBundle::load(key)).array()) {
        // JSON numbers are held as doubles, so this holds for whole-number ids and fails when the
        // id is missing or a text. The key is printed to tell which file is at fault.
        QVERIFY2(item["id"].isDouble(), key);
      }
    }
    // The pointer returned by awaitTask is gone before the loop body runs. The list stays alive
    // because the cache holds it as well, so the cache must not be cleared inside the loop.
    for (const ChatModel& chat : *awaitTask(ChatModel::dummyList())) {
      // The image is stored as a bundle key and has to be resolved against the root before the
      // file can be looked for.
      QVERIFY2(QFile::exists(AssetBundle::path(chat.image)), qPrintable(chat.image));
    }
  }
};

// These tests use no windows or fonts, so an application object without a GUI is enough; the
// awaited loads still need its event loop.
QTEST_GUILESS_MAIN(TestSampleRecords)
#include "tst_sample_records.moc"
