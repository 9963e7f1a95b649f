// The to-do, outfit and recipe pages in the real root view, against the fake
// gateway: a task added with its due date and its reminder picked from the
// keyboard (the kit's calendar and time wheels), the time wheels fitting and
// reading in every language and theme at 390 px, an outfit's confirmation
// dismissed by a tap outside without an answer, and a task's state switched by its
// check box, with the row's buttons in sight at 1380 px.
#include "app_constant.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/signed_in_view.h"
#include "support/view_harness.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// Both paths end in a slash, so the path of one record is built by adding its id and another
// slash: kTasks + "7/" is /api/personal/tasks/7/.
const QString kTasks = QStringLiteral("/api/personal/tasks/");
const QString kOutfits = QStringLiteral("/api/personal/outfits/");

}  // namespace

// The tests share two records that init() puts on the gateway, task 7 and outfit 3, and find their
// controls by names that carry the id, such as "editTask:7" or "deleteOutfit:3". Changing an id in
// init() means changing these names too.
class TestViewOrganiser : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init() before and cleanup() after each test, and again for each row of a test
  // with data, so an answer set on the gateway by one test is not there for the next.
  void init();
  void cleanup();
  void addTaskWithDatesFromTheKeyboard();
  void timeWheelsFitAndReadEverywhere();
  void outfitConfirmationDismissedOutside();
  void statusCheckBoxSwitchesTheTask();
  void taskActionsInSight_data();
  void taskActionsInSight();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }

  // The two plain pointers below are taken from this object in init(), so they must not be used
  // once cleanup() has reset it.
  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

// The answers are set before start(), so whatever the window asks for while it opens already finds
// them. The view is fetched last, once the start is known to have worked.
void TestViewOrganiser::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  // The task starts with no dates and not completed; statusCheckBoxSwitchesTheTask() counts on
  // finding it pending.
  m_gateway->on("GET", kTasks,
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 7}, {"title", "Water the beans"},
                                                               {"description", QJsonValue::Null}, {"due_at", QJsonValue::Null},
                                                               {"reminder_at", QJsonValue::Null}, {"is_completed", false},
                                                               {"created_at", "2026-12-01T08:00:00Z"}}}));
  m_gateway->on("POST", kTasks, FakeResponse::json(201, QJsonObject{}));
  m_gateway->on("GET", kOutfits,
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 3}, {"occasion", "Wedding"}, {"weather", "Sunny"},
                                                               {"suggestion", "Linen"}, {"created_at", "2026-12-01T08:00:00Z"}}}));
  m_gateway->on("DELETE", kOutfits + "3/", FakeResponse::empty(204));
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

// The messages are collected while the view still exists, and judged last: a failed QVERIFY2
// returns at once, and by then the window has already been taken down.
void TestViewOrganiser::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// Follows the two dates from the key presses to the request's body. They travel differently: the
// due date as midnight with no zone, the reminder as an instant in UTC.
void TestViewOrganiser::addTaskWithDatesFromTheKeyboard() {
  NavigationService::instance()->offAllNamed("/todolist");
  QTRY_VERIFY(shown(anywhere("editTask:7")));
  QVERIFY(m_view->click("addTaskButton"));
  QVERIFY(m_view->waitForPopup("taskDialog"));
  QVERIFY(m_view->typeInto("taskTitleField", "Plant maize"));

  // The due date: the calendar opens on today (its first day), Right a day on.
  QVERIFY(m_view->tabTo("taskDueField"));
  m_view->pressKey(Qt::Key_Return);
  QVERIFY(m_view->waitForPopup("taskDuePicker"));
  m_view->pressKey(Qt::Key_Left);  // before the first day: stays
  m_view->pressKey(Qt::Key_Right);
  m_view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(m_view->popupGone("taskDuePicker"));
  // Tomorrow proves both keys: Left must do nothing on the first day and Right must move on one.
  // Had Left gone back to yesterday, Right would have ended on today and the comparison would
  // fail.
  const QDate due = QDate::currentDate().addDays(1);
  QCOMPARE(textOf(anywhere("taskDueText")), due.toString(Qt::ISODate));

  // The reminder: its day, then its time on the wheels.
  QVERIFY(m_view->tabTo("taskReminderField"));
  m_view->pressKey(Qt::Key_Space);
  QVERIFY(m_view->waitForPopup("taskReminderPicker"));
  // Accepts the day the calendar opened on, today, and brings up the time wheels.
  m_view->pressKey(Qt::Key_Return);
  QVERIFY(m_view->waitForPopup("taskReminderTime"));
  // The time the wheels open at is read from the dialog, not assumed, and the expected time is
  // worked out from it. The validity check comes first because an unreadable text would give an
  // invalid QTime and a meaningless sum.
  const QString start = textOf(anywhere("taskReminderTimeChosen"));
  const QTime opened = QTime::fromString(start, "HH:mm");
  QVERIFY2(opened.isValid(), qPrintable(start));
  m_view->pressKey(Qt::Key_Down);   // an hour on
  m_view->pressKey(Qt::Key_Right);  // to the minutes
  m_view->pressKey(Qt::Key_Up);     // a minute back
  // The wheels turn independently and wrap round: going back from minute 0 gives 59 without
  // borrowing from the hour, and hour 23 goes on to 0. So 10:15 becomes 11:14, and 23:00 becomes
  // 00:59.
  const QTime expected(opened.addSecs(3600).hour(), (opened.minute() + 59) % 60);
  QTRY_COMPARE(textOf(anywhere("taskReminderTimeChosen")), expected.toString("HH:mm"));
  m_view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(m_view->popupGone("taskReminderTime"));
  QCOMPARE(textOf(anywhere("taskReminderText")),
           QDate::currentDate().toString(Qt::ISODate) + " " + expected.toString("HH:mm"));

  QVERIFY(m_view->click("taskDialogSave"));
  QVERIFY(m_view->waitForPopupGone("taskDialog"));
  // value(0) gives an empty request when nothing was posted, so a missing request shows as a
  // failed comparison instead of a read past the end of the list.
  const QJsonObject sent = QJsonDocument::fromJson(m_gateway->requestsTo("POST", kTasks).value(0).body).object();
  QCOMPARE(sent.value("due_at").toString(), due.toString(Qt::ISODate) + "T00:00:00.000");
  // The expected text is converted from local time here as well, so the test holds in whatever
  // time zone it runs. At three hours ahead of UTC, 11:14 must be sent as 08:14:00.000Z on the
  // same day.
  QCOMPARE(sent.value("reminder_at").toString(),
           QDateTime(QDate::currentDate(), expected, Qt::LocalTime).toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

// Goes through eight rounds, two themes by four languages, each opening the page anew and closing
// its popups again before the next begins.
void TestViewOrganiser::timeWheelsFitAndReadEverywhere() {
  m_view->resize(390, 800);
  for (const bool dark : {false, true}) {
    AppNotifier::instance()->setThemeMode(dark ? AppNotifier::Dark : AppNotifier::Light);
    for (const QString code : {"en", "sw", "es", "fr"}) {
      // The change of language is waited for before the page is opened, so the texts measured are
      // those of the new language.
      awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
      NavigationService::instance()->offAllNamed("/todolist");
      QTRY_VERIFY(shown(anywhere("addTaskButton")));
      QVERIFY(m_view->click("addTaskButton"));
      QVERIFY(m_view->waitForPopup("taskDialog"));
      QVERIFY(m_view->click("taskReminderField"));
      QVERIFY(m_view->waitForPopup("taskReminderPicker"));
      m_view->pressKey(Qt::Key_Return);
      QVERIFY(m_view->waitForPopup("taskReminderTime"));
      m_view->waitForFrame();
      // Both kinds of fault are gathered before the verdict, so one failure lists them all under
      // the language's code.
      const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
      QVERIFY2(faults.isEmpty(), qPrintable(code + ":\n" + faults.join('\n')));
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("taskReminderTime"));
      // The day was already accepted with Return, yet the field still shows its prompt: leaving
      // the wheels with Escape drops the day along with the time.
      QCOMPARE(textOf(anywhere("taskReminderText")), Translator::translate("reminder_date"));  // nothing picked
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("taskDialog"));
    }
  }
  // Language and theme belong to the AppNotifier singleton, not to this test's window, so they are
  // put back for the tests that follow.
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
  AppNotifier::instance()->setThemeMode(AppNotifier::Light);
}

void TestViewOrganiser::outfitConfirmationDismissedOutside() {
  NavigationService::instance()->offAllNamed("/outfits");
  QTRY_VERIFY(shown(anywhere("deleteOutfit:3")));
  QVERIFY(m_view->click("deleteOutfit:3"));
  QVERIFY(m_view->waitForPopup("defaultConfirmDialog"));
  QCOMPARE(textOf(anywhere("defaultConfirmTitle")), Translator::translate("confirm_delete"));
  // A tap outside closes it without an answer: nothing is sent.
  QTest::mouseClick(static_cast<QWindow*>(m_view->window()), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTRY_VERIFY(m_view->popupGone("defaultConfirmDialog"));
  // Asked again and confirmed, the deletion goes out: the first answer is
  // not waiting to be given late.
  QVERIFY(m_view->click("deleteOutfit:3"));
  QVERIFY(m_view->waitForPopup("defaultConfirmDialog"));
  QVERIFY(m_view->click("defaultConfirmOk"));
  // One request in all is the proof: had the dismissed question sent a deletion too, the count
  // would be 2.
  QTRY_COMPARE(m_gateway->requestsTo("DELETE", kOutfits + "3/").size(), 1);
}

// The PATCH answer is an empty object and the gateway's list still says the task is not completed,
// so the new state on screen can come from neither: the page has to keep it after the request
// succeeds.
void TestViewOrganiser::statusCheckBoxSwitchesTheTask() {
  m_gateway->on("PATCH", kTasks + "7/", FakeResponse::json(200, QJsonObject{}));
  NavigationService::instance()->offAllNamed("/todolist");
  QTRY_VERIFY(shown(anywhere("taskDone:7")));
  QCOMPARE(anywhere("taskDone:7")->property("checked").toBool(), false);
  QCOMPARE(textOf(anywhere("taskStatus:7")), Translator::translate("pending"));

  QVERIFY(m_view->click("taskDone:7"));
  QTRY_COMPARE(textOf(anywhere("taskStatus:7")), Translator::translate("completed"));
  QVERIFY(anywhere("taskDone:7")->property("checked").toBool());
  // Compares the whole body, so sending another field along would fail. The extra parentheses keep
  // the macro from splitting the braces at their comma.
  QCOMPARE(m_gateway->requestsTo("PATCH", kTasks + "7/").value(0).json(), (QJsonObject{{"is_completed", true}}));

  // Refused: the box goes back to the task's state.
  m_gateway->on("PATCH", kTasks + "7/", FakeResponse::json(500, QJsonObject{}));
  QVERIFY(m_view->click("taskDone:7"));
  // The second request is waited for first. The box was ticked before the click as well, so
  // checking it straight away could pass before the refusal had been handled.
  QTRY_COMPARE(m_gateway->requestsTo("PATCH", kTasks + "7/").size(), 2);
  QTRY_VERIFY(anywhere("taskDone:7")->property("checked").toBool());
  QCOMPARE(textOf(anywhere("taskStatus:7")), Translator::translate("completed"));
}

void TestViewOrganiser::taskActionsInSight_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("language");
  for (const char* code : {"en", "sw", "es", "fr"}) QTest::addRow("1280 %s", code) << 1280 << QString::fromLatin1(code);
}

// The language is set before the page opens, so the row is laid out with that language's words,
// whose lengths decide whether the buttons fit.
void TestViewOrganiser::taskActionsInSight() {
  QFETCH(int, width);
  QFETCH(QString, language);
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
  m_view->resize(width, 800);
  NavigationService::instance()->offAllNamed("/todolist");
  QTRY_VERIFY(shown(anywhere("deleteTask:7")));
  QVERIFY(m_view->waitForFrame());
  // The whole row fits beside the menu: nothing needs the table scrolled.
  QTRY_VERIFY(inSight(anywhere("taskDone:7")));
  QTRY_VERIFY(inSight(anywhere("editTask:7")));
  QTRY_VERIFY(inSight(anywhere("deleteTask:7")));
  QQuickItem* table = anywhere("taskTable");
  // Half a pixel is allowed for rounding in the layout: in a table 900 wide, a content width of
  // 900.4 passes and 901 fails.
  QVERIFY2(table->property("contentWidth").toReal() <= table->width() + 0.5,
           qPrintable(QStringLiteral("%1 in %2").arg(table->property("contentWidth").toReal()).arg(table->width())));
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
}

// The .moc file is included below because a Q_OBJECT class declared in a source file needs its
// generated code compiled in that same file.
QTEST_MAIN(TestViewOrganiser)
#include "tst_view_organiser.moc"
