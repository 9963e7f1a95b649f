// The inbox and file manager controllers: the inbox over a small sample file
// (file order, ticks kept in the shared records for later visits, a file that
// cannot be read), and the file manager's fixed sizes and dates, which are
// calendar dates in UTC and must read the same west of Greenwich.

#include "controller/apps/email/inbox_controller.h"
#include "controller/apps/email/read_email_controller.h"
#include "controller/apps/files/file_manager_controller.h"
#include "helpers/assets/asset_bundle.h"
#include "model/samples/email_model.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

const QByteArray kThreeMessages = "[\n"
    "  {\"id\": 1, \"subject\": \"First\", \"details\": \"one\", \"date\": \"Dec 14\", \"isCheckMail\": false, \"seen\": false},\n"
    "  {\"id\": 2, \"subject\": \"Second\", \"details\": \"two\", \"date\": \"Dec 13\", \"isCheckMail\": \"TRUE\", \"seen\": true},\n"
    "  {\"id\": 3, \"subject\": \"Third\"}\n"
    "]";

QStringList subjects(const InboxController& controller) {
  QStringList out;
  for (const EmailModel& email : controller.emails()->records()) out.append(email.subject);
  return out;
}

QString roleText(RecordListModelBase* model, int row, const char* role) {
  return model->get(row).value(QString::fromLatin1(role)).toString();
}

}  // namespace

class TestEmailControllers : public QObject {
  Q_OBJECT

  QTemporaryDir m_bundle;
  QString m_sourceAssets;
  std::unique_ptr<TestEnvironment> m_env;

  void writeEmails(const QByteArray& text) {
    const QString file = m_bundle.filePath("assets/data/email_data.json");
    QDir().mkpath(QFileInfo(file).path());
    QFile handle(file);
    QVERIFY(handle.open(QIODevice::WriteOnly | QIODevice::Truncate));
    handle.write(text);
  }

 private slots:
  void initTestCase() {
    m_sourceAssets = AssetBundle::root();
    // West of Greenwich: midnight UTC falls on the day before.
    qputenv("TZ", "America/Los_Angeles");
    tzset();
  }
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    AssetBundle::setRoot(m_bundle.path());
    SampleData::Cache<EmailModel>::clear();
  }
  void cleanup() {
    m_env.reset();
    AssetBundle::setRoot(m_sourceAssets);
  }

  void inboxListsTheFileInOrderAndTicksTheSharedRecords() {
    writeEmails(kThreeMessages);
    InboxController first;
    QAbstractItemModelTester tester(first.emails());
    QSignalSpy updated(&first, &ReactiveController::updated);
    first.onInit();
    QTRY_COMPARE(first.emails()->count(), 3);
    QCOMPARE(subjects(first), (QStringList{"First", "Second", "Third"}));
    QVERIFY(updated.count() >= 1);
    QVERIFY(first.quillHtmlEditor() != nullptr);

    const int before = static_cast<int>(updated.count());
    first.onCheckMail(0);
    QCOMPARE(updated.count(), before + 1);
    QVERIFY(first.emails()->at(0).isCheckMail);
    QCOMPARE(first.emails()->get(0).value("isCheckMail").toBool(), true);
    // The shared list itself changed, not a copy.
    QVERIFY(awaitTask(EmailModel::dummyList())->at(0).isCheckMail);

    // Twice restores; the other rows keep theirs.
    first.onCheckMail(1);
    first.onCheckMail(1);
    QVERIFY(first.emails()->at(1).isCheckMail);
    // Rows out of range change nothing.
    first.onCheckMail(-1);
    first.onCheckMail(3);

    // A later visit (a new controller) sees the ticks.
    InboxController second;
    second.onInit();
    QTRY_COMPARE(second.emails()->count(), 3);
    QVERIFY(second.emails()->at(0).isCheckMail);
    QVERIFY(second.emails()->at(1).isCheckMail);
    QVERIFY(!second.emails()->at(2).isCheckMail);
    QVERIFY(second.quillHtmlEditor() != first.quillHtmlEditor());
  }

  void inboxStaysEmptyWhenTheFileCannotBeRead_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("not JSON") << QByteArray("{oops");
    QTest::newRow("not a list") << QByteArray("{\"subject\": \"x\"}");
  }
  void inboxStaysEmptyWhenTheFileCannotBeRead() {
    QFETCH(QByteArray, text);
    writeEmails(text);
    InboxController controller;
    controller.onInit();
    // The page's load has failed once a request of ours, which shares it
    // while it runs, has failed too.
    bool failed = false;
    try {
      (void)awaitTask(EmailModel::dummyList());
    } catch (const SampleDataError&) {
      failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(controller.emails()->count(), 0);
    controller.onCheckMail(0);  // nothing to tick, nothing breaks
    // The next visit tries again and finds the repaired file.
    writeEmails(kThreeMessages);
    InboxController next;
    next.onInit();
    QTRY_COMPARE(next.emails()->count(), 3);
  }

  void composeEditorsStartWithTheGreeting() {
    ReadEmailController controller;
    controller.onInit();
    QVERIFY(controller.quillHtmlEditor() != nullptr);
    QVERIFY(controller.quillHtmlEditor()->initialHtml().startsWith(QLatin1String("<h1>Hello</h1>")));
  }

  void fileManagerSizes() {
    FileManagerController controller;
    RecordListModelBase* tiles = controller.tileRows();
    const QStringList tileSizes{"2.30 MB", "87.20 MB", "45.10 MB", "7.50 MB", "784.00 KB", "2.20 MB", "874.00 MB"};
    QCOMPARE(tiles->count(), tileSizes.size());
    for (int row = 0; row < tileSizes.size(); ++row) QCOMPARE(roleText(tiles, row, "sizeText"), tileSizes.at(row));
    RecordListModelBase* recent = controller.recentRows();
    const QStringList recentSizes{"128.00 MB", "521.00 MB", "7.20 MB", "54.20 MB", "8.30 MB"};
    QCOMPARE(recent->count(), recentSizes.size());
    for (int row = 0; row < recentSizes.size(); ++row) QCOMPARE(roleText(recent, row, "sizeText"), recentSizes.at(row));
  }

  void fileManagerDatesAreUtcCalendarDates() {
    // The zone took effect: midnight UTC is still the day before here.
    QCOMPARE(QDateTime(QDate(2023, 1, 25), QTime(0, 0), Qt::UTC).toLocalTime().date(), QDate(2023, 1, 24));
    FileManagerController controller;
    RecordListModelBase* recent = controller.recentRows();
    const QStringList dates{"25 Jan 2023", "13 Feb 2020", "13 Feb 2020", "25 Jan 2023", "13 Feb 2020"};
    for (int row = 0; row < dates.size(); ++row) QCOMPARE(roleText(recent, row, "dateText"), dates.at(row));
  }

  void fileManagerViewToggleOnlyMovesTheHighlight() {
    FileManagerController controller;
    QCOMPARE(controller.selectedViewToggle(), 0);
    QSignalSpy updated(&controller, &ReactiveController::updated);
    controller.onSelectGridToggle(0);
    QCOMPARE(controller.selectedViewToggle(), 0);
    controller.onSelectGridToggle(1);
    QCOMPARE(controller.selectedViewToggle(), 1);
    QCOMPARE(updated.count(), 2);
    QCOMPARE(controller.tileRows()->count(), 7);
    QCOMPARE(controller.recentRows()->count(), 5);
  }
};

QTEST_MAIN(TestEmailControllers)
#include "tst_email_controllers.moc"
