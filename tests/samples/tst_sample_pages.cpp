// The chat and profile controllers over the shared sample records: the
// contact search, sending, the delayed scroll, the timer's end with the page,
// and the profile's user.

#include "controller/apps/chat/chat_controller.h"
#include "controller/ui/profile_controller.h"
#include "helpers/assets/asset_bundle.h"
#include "model/samples/chat_model.h"
#include "model/samples/project_model.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The records are chosen for the search rows. "ann" is in the name Ann, inside Joanna, and in Bo's
// last message through "ANNUAL". "Hannah" stands in Bo's earlier message, which must not match. Cy
// has no messages, which covers an empty last message and gives sending an empty list to start
// from.
const QByteArray kContacts = "[\n"
    "  {\"id\": 1, \"first_name\": \"Ann\", \"image\": \"a.jpg\", \"messages\": [{\"id\": 1, \"message\": \"Hi there\", \"send_at\": \"2026-12-14T08:00:00\"}]},\n"
    "  {\"id\": 2, \"first_name\": \"Joanna\", \"image\": \"j.jpg\", \"messages\": [{\"id\": 2, \"message\": \"ok\", \"send_at\": \"2026-12-14T09:00:00\"}]},\n"
    "  {\"id\": 3, \"first_name\": \"Bo\", \"image\": \"b.jpg\", \"messages\": [\n"
    "    {\"id\": 3, \"message\": \"Hannah says hi\", \"send_at\": \"2026-12-14T09:00:00\"},\n"
    "    {\"id\": 4, \"message\": \"The ANNUAL plan\", \"send_at\": \"2026-12-14T10:00:00\", \"from_me\": true}]},\n"
    "  {\"id\": 4, \"first_name\": \"Cy\", \"image\": \"c.jpg\", \"messages\": []}\n"
    "]";

// Reads the contacts model as it is listed at the moment, so after a search it holds just the
// matching names.
QStringList names(const ChatController& controller) {
  QStringList out;
  for (const ChatModel& chat : controller.contacts()->records()) out.append(chat.firstName);
  return out;
}

// Message texts of the selected contact, in the order shown.
QStringList texts(const ChatController& controller) {
  QStringList out;
  for (const ChatMessageModel& message : controller.messages()->records()) out.append(message.message);
  return out;
}

}  // namespace

// The temporary bundle lasts for the whole run, while the environment, the contact file and the
// chat and project caches are renewed before each test or data row.
class TestSamplePages : public QObject {
  Q_OBJECT

  QTemporaryDir m_bundle;
  // The root found before init points the bundle at the temporary directory. The profile test goes
  // back to it.
  QString m_sourceAssets;
  std::unique_ptr<TestEnvironment> m_env;

  // Returns once the records have arrived and a contact is selected, so callers can use rows at
  // once.
  std::unique_ptr<ChatController> openChat() {
    auto controller = std::make_unique<ChatController>();
    controller->onInit();
    ChatController* raw = controller.get();
    // QTRY_VERIFY leaves its function with a plain return on failure, which would not compile in
    // one that returns a controller. The lambda gives it a void function; after a timeout the
    // failure is recorded and the controller is still returned.
    [&] { QTRY_VERIFY(raw->hasSelection()); }();
    return controller;
  }

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_sourceAssets = AssetBundle::root();
    const QString file = m_bundle.filePath("assets/data/chat.json");
    // Opening a file for writing does not create its directories.
    QDir().mkpath(QFileInfo(file).path());
    QFile handle(file);
    // Written anew each time, since sendingWithoutContactsDoesNothing removes the file.
    QVERIFY(handle.open(QIODevice::WriteOnly | QIODevice::Truncate));
    handle.write(kContacts);
    // Closing flushes the buffered text, so a load that starts afterwards finds the whole file.
    handle.close();
    AssetBundle::setRoot(m_bundle.path());
    // Sent messages are kept in the cached records. Without clearing them, a message added to Cy
    // in one row would still be there in the next.
    SampleData::Cache<ChatModel>::clear();
    SampleData::Cache<ProjectModel>::clear();
  }
  void cleanup() { m_env.reset(); }

  void firstContactSelectedWhenTheListArrives() {
    ChatController controller;
    // Both testers are attached while the models are empty, so the first fill is checked too.
    QAbstractItemModelTester contactsTester(controller.contacts());
    QAbstractItemModelTester messagesTester(controller.messages());
    // Nothing until the records arrive (read before the load starts: a read
    // off the UI thread may end before onInit returns).
    QVERIFY(!controller.hasSelection());
    QCOMPARE(controller.contacts()->count(), 0);
    controller.onInit();
    QTRY_VERIFY(controller.hasSelection());
    QCOMPARE(controller.selectedName(), "Ann");
    QCOMPARE(names(controller), (QStringList{"Ann", "Joanna", "Bo", "Cy"}));
    QCOMPARE(texts(controller), QStringList{"Hi there"});
    // Row 3 is Cy, who has no messages; the role reads as an empty text.
    QCOMPARE(controller.contacts()->get(3).value("lastMessage").toString(), QString());
  }

  // Matching looks for the text anywhere in the name or the last message, ignoring case. An empty
  // result is a valid outcome and not an error.
  void search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("name or last message, any case") << "ANN" << QStringList{"Ann", "Joanna", "Bo"};
    QTest::newRow("earlier messages do not count") << "hannah" << QStringList{};
    QTest::newRow("last message") << "there" << QStringList{"Ann"};
    QTest::newRow("no messages: name only") << "cy" << QStringList{"Cy"};
    QTest::newRow("empty lists all") << "" << QStringList{"Ann", "Joanna", "Bo", "Cy"};
    QTest::newRow("no match") << "zzz" << QStringList{};
  }
  void search() {
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    auto controller = openChat();
    // Row 1 is Joanna while the list is unfiltered, so the row has to be chosen before the search.
    controller->onChangeChat(1);  // Joanna
    // No contact matches "q", so the list empties first. The row with an empty text is then a real
    // edit and has to bring all four contacts back.
    controller->searchController()->setText(QStringLiteral("q"));
    controller->searchController()->setText(text);  // the field's edits filter
    QCOMPARE(names(*controller), listed);
    QCOMPARE(controller->selectedName(), "Joanna");  // the selection stays
  }

  void rowsOfAFilteredListSelectTheirContact() {
    auto controller = openChat();
    // Calls the search handler directly, without going through the text field.
    controller->onSearchChat(QStringLiteral("bo"));
    QCOMPARE(names(*controller), QStringList{"Bo"});
    // Row 0 of the filtered list is Bo, who is third in the full list. Taking the row as an index
    // into all records would select Ann.
    controller->onChangeChat(0);
    QCOMPARE(controller->selectedName(), "Bo");
    QCOMPARE(texts(*controller), (QStringList{"Hannah says hi", "The ANNUAL plan"}));
    controller->onChangeChat(5);  // no such row: nothing changes
    QCOMPARE(controller->selectedName(), "Bo");
  }

  // Only an empty text is refused; blanks are sent as typed.
  void sending_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("three blanks") << "   " << true;
    QTest::newRow("text") << "See you" << true;
  }
  void sending() {
    QFETCH(QString, text);
    QFETCH(bool, sent);
    auto controller = openChat();
    // Connected before sending, so an early request would be counted as well.
    QSignalSpy scroll(controller.get(), &ChatController::scrollToBottomRequested);
    controller->onChangeChat(3);  // Cy, no messages yet
    controller->messageController()->setText(text);
    // Lower bound for the message's time, which is set during sendMessage.
    const QDateTime before = QDateTime::currentDateTime();
    controller->sendMessage();

    if (!sent) {
      QCOMPARE(texts(*controller), QStringList{});
      // Waits beyond the 400 ms delay, so a scroll wrongly asked for would have arrived by then.
      QTest::qWait(500);
      QCOMPARE(scroll.count(), 0);
      return;
    }
    QCOMPARE(texts(*controller), QStringList{text});
    const ChatMessageModel& message = controller->messages()->at(0);
    QVERIFY(message.fromMe);
    QVERIFY(message.sendAt >= before);
    QCOMPARE(controller->messageController()->text(), QString());
    // The contact row shows the new last message without a reload.
    QCOMPARE(controller->contacts()->get(3).value("lastMessage").toString(), text);

    // The scroll is asked for 400 ms later.
    QTest::qWait(250);
    QCOMPARE(scroll.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(scroll.count(), 1, 1000);

    // A new visit gets the same records, the message with them.
    controller.reset();
    // The first controller is gone and the cache has not been cleared since init, so the message
    // can come only from the shared records.
    auto again = openChat();
    again->onChangeChat(3);
    QCOMPARE(texts(*again), QStringList{text});
  }

  void sendingWithoutContactsDoesNothing() {
    // The cache was cleared in init, so the load has to go to the file and finds none. No contact
    // gets selected, and the typed text must stay in its field.
    QFile::remove(m_bundle.filePath("assets/data/chat.json"));
    ChatController controller;
    controller.onInit();
    controller.messageController()->setText(QStringLiteral("hello"));
    controller.sendMessage();
    QCOMPARE(controller.messageController()->text(), QStringLiteral("hello"));
    QCOMPARE(controller.messages()->count(), 0);
  }

  void timerCountsUntilThePageCloses() {
    auto controller = openChat();
    QVERIFY(controller->ticking());
    QSignalSpy updates(controller.get(), &ReactiveController::updated);
    QTRY_VERIFY_WITH_TIMEOUT(controller->seconds() >= 1, 2500);
    QVERIFY(updates.count() >= 1);
    // Sending to the selected contact starts the delayed scroll, which is still pending when the
    // page closes a few lines below.
    controller->messageController()->setText(QStringLiteral("x"));
    controller->sendMessage();
    QSignalSpy scroll(controller.get(), &ChatController::scrollToBottomRequested);
    controller->onClose();
    QVERIFY(!controller->ticking());
    // Read after closing, so a last tick before it does not disturb the comparison.
    const int seconds = controller->seconds();
    // Longer than one second and longer than the scroll delay, so either timer would have fired if
    // it were still running.
    QTest::qWait(1200);
    QCOMPARE(controller->seconds(), seconds);
    QCOMPARE(scroll.count(), 0);  // a pending scroll ends with the page too
  }

  // The keys are those of the store. The second row leaves out the phone and the business id,
  // which must then read as empty texts.
  void profileReadsTheStoredUser_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("businessId");
    QTest::newRow("business owner") << QVariantMap{{"name", "Neema"}, {"email", "o@example.com"},
                                                   {"account_type", "business"}, {"phone", "+255 700 000 001"},
                                                   {"business_id", "b-42"}}
                                    << "business" << "+255 700 000 001" << "b-42";
    QTest::newRow("individual, no phone") << QVariantMap{{"name", "Juma"}, {"email", "j@example.com"},
                                                         {"account_type", "individual"}}
                                          << "individual" << "" << "";
  }
  void profileReadsTheStoredUser() {
    QFETCH(QVariantMap, stored);
    QFETCH(QString, accountType);
    QFETCH(QString, phone);
    QFETCH(QString, businessId);
    // The values are put in the store before it is opened and before the controller reads them.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) TestEnvironment::writeRaw(it.key(), it.value());
    // Undoes the redirect made in init, whose temporary bundle holds nothing but the contact file.
    AssetBundle::setRoot(m_sourceAssets);  // the text tables
    m_env->initStorage();
    ProfileController controller;
    QVERIFY(!controller.hasUser());  // the placeholder until the user is read
    controller.onInit();
    // The user is read asynchronously, so the fields are compared after hasUser turns true.
    QTRY_VERIFY(controller.hasUser());
    QCOMPARE(controller.name(), stored.value("name").toString());
    QCOMPARE(controller.email(), stored.value("email").toString());
    QCOMPARE(controller.accountType(), accountType);
    QCOMPARE(controller.phone(), phone);
    QCOMPARE(controller.businessId(), businessId);
    // It also loads the chat samples (not shown), into the shared slot.
    QTRY_VERIFY(SampleData::Cache<ChatModel>::isLoaded());
  }

  void profileWithoutAStoreKeepsThePlaceholder() {
    ProfileController controller;
    // init builds the environment but initStorage is not called here, so reading the user fails.
    // The warning is required: the test fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("profile not read"));
    controller.onInit();
    // Lets the event loop run so that a late result could still change hasUser.
    QTest::qWait(50);
    QVERIFY(!controller.hasUser());
  }
};

// The waits above need the event loop of the application object created here.
QTEST_MAIN(TestSamplePages)
#include "tst_sample_pages.moc"
