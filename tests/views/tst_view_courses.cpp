// The course pages in the real root view, against the fake gateway: a course
// created with its dates picked in the kit's calendar (by mouse and by
// keyboard), the calendar's texts fitting and reading in every language and
// theme at 390 px, a course name with "&" and "=" reaching its topics page,
// the course and topic tables' actions first in their rows, and the exams'
// statuses drawn in their colours.
#include "controller/apps/courses/course_controller.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "helpers/widgets/date_picking.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QColor>
#include <QDate>
#include <QJsonArray>
#include <QMutex>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

// Ends in a slash, so the tests build deeper paths by plain appending: kCourses + "4/topics/" is
// "/api/courses/4/topics/".
const QString kCourses = QStringLiteral("/api/courses/");

// ISO form, such as 2026-12-16. The date fields' text, the calendar's day names and the POST body
// are all compared or looked up with it, so the three must agree on this form.
QString day(const QDate& date) { return date.toString(Qt::ISODate); }

}  // namespace

// Each test, and each row of a data-driven test, runs between its own init and cleanup, so it
// starts with a fresh app, gateway and course list. The tests drive the view through the harness
// and then check both sides: what the page shows and which requests the gateway recorded. A test
// that needs other answers registers them on the gateway before it opens the page that asks for
// them.
class TestViewCourses : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void createWithTheCalendar();
  void calendarFromTheKeyboard();
  void calendarFitsAndReadsEverywhere();
  void nameWithAmpersandReachesItsTopics();
  void actionsLeadTheRows_data();
  void actionsLeadTheRows();
  void markAsReadOpensTheExamAlone();
  void examStatusesInTheirColours_data();
  void examStatusesInTheirColours();
  void noteButtonTintedOnlyWhileReadable_data();
  void noteButtonTintedOnlyWhileReadable();
  void coursePagesAskOnlyForTheirOwnList_data();
  void coursePagesAskOnlyForTheirOwnList();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void openCoursesPage();
  void openDialog();

  // Owns the gateway and the view that the two raw pointers below refer to. Neither may be used
  // once cleanup has reset it.
  std::unique_ptr<SignedInView> m_app;
  // Held by both course handlers while they touch m_courses. init fills the array before it
  // registers them, so it needs no lock there.
  QMutex m_mutex;
  QJsonArray m_courses;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

// The answers are registered before start, so requests made while the app comes up already find
// them. m_view is taken only after start has succeeded.
void TestViewCourses::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  // The name holds the two characters that separate parameters in a query string, for the tests
  // that carry it on to the topics page.
  m_courses = QJsonArray{QJsonObject{{"id", 4}, {"name", "A&B=C"}, {"start_date", "2026-12-01"},
                                     {"end_date", "2026-12-31"}, {"created_at", "2026-11-30T10:00:00Z"}}};
  // Builds the answer from m_courses at the time of the request, so a list read after a POST holds
  // the new course too.
  m_gateway->on("GET", kCourses, [this](const RecordedRequest&) {
    QMutexLocker lock(&m_mutex);
    return FakeResponse::json(200, m_courses);
  });
  // Echoes the sent fields with id 5 and a creation time added, and keeps the result for later
  // GETs. createWithTheCalendar looks for that id as the row "courseTopics:5".
  m_gateway->on("POST", kCourses, [this](const RecordedRequest& request) {
    QMutexLocker lock(&m_mutex);
    QJsonObject created = request.json();
    created.insert("id", 5);
    created.insert("created_at", "2026-12-15T10:00:00Z");
    m_courses.append(created);
    return FakeResponse::json(201, created);
  });
  // Course 4 has no topics by default. Tests that need one register this path again with their own
  // list.
  m_gateway->on("GET", kCourses + "4/topics/", FakeResponse::json(200, QJsonArray{}));
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

// Qt Test also runs this after a failed test. The messages are collected while the app still
// exists, and the check stands last because a failing QVERIFY2 returns at once and would leave
// m_app unreset.
void TestViewCourses::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// Returns once the row of course 4, the one init puts in the list, is shown. Callers can then
// click in the table straight away.
void TestViewCourses::openCoursesPage() {
  NavigationService::instance()->offAllNamed("/courses");
  QTRY_VERIFY(shown(anywhere("courseTopics:4")));
}

// Needs the courses page in front, since the button it clicks stands there; call openCoursesPage
// first.
void TestViewCourses::openDialog() {
  QVERIFY(m_view->click("createCourseButton"));
  QVERIFY(m_view->waitForPopup("courseDialog"));
}

// Follows one dialog from a refused save to an accepted one: both dates missing, then the start
// picked, then the end filled from a duration. Each step checks that only the message of the date
// just given goes away.
void TestViewCourses::createWithTheCalendar() {
  openCoursesPage();
  openDialog();
  QVERIFY(m_view->typeInto("courseNameField", "Astronomy"));
  // Sent without dates: each date says it is wanted, until it is given.
  QVERIFY(m_view->click("courseDialogSave"));
  // Waiting for the end date's message lets the refused save take effect. The start date's message
  // and the absence of a POST are then checked without further waiting.
  QTRY_COMPARE(textOf(anywhere("courseEndError")), Translator::translate("end_date_required"));
  QVERIFY(shown(anywhere("courseStartError")));
  QVERIFY(m_gateway->requestsTo("POST", kCourses).isEmpty());

  // The start date: the calendar opens on today; a tap on a day picks it.
  QVERIFY(m_view->click("courseStartField"));
  QVERIFY(m_view->waitForPopup("courseStartPicker"));
  const QDate today = QDate::currentDate();
  // A day next to today but in the same month, because the calendar opens on the current month and
  // the day is clicked without turning the page. On 29 April this gives the 30th; on 30 April, the
  // month's last day, it gives the 29th.
  const QDate start = today.day() < today.daysInMonth() ? today.addDays(1) : today.addDays(-1);
  QCOMPARE(textOf(anywhere("courseStartPickerTitle")),
           DatePicking::instance()->monthTitle("en", today.year(), today.month()));
  QVERIFY(m_view->click("courseStartPickerDay:" + day(start)));
  QTRY_VERIFY(m_view->popupGone("courseStartPicker"));
  QCOMPARE(textOf(anywhere("courseStartText")), day(start));
  QTRY_VERIFY(!shown(anywhere("courseStartError")));
  QVERIFY(shown(anywhere("courseEndError")));  // no end date yet

  // A duration fills the end date, and its message goes.
  QVERIFY(m_view->click("courseDurationField"));
  // The choices are named by their translated label, so the name has to go through the Translator
  // as well.
  QTRY_VERIFY(shown(anywhere("courseDurationChoice:" + Translator::translate("one_week"))));
  QVERIFY(m_view->click("courseDurationChoice:" + Translator::translate("one_week")));
  // One week means the start plus seven days: a start of 2026-12-16 gives an end of 2026-12-23.
  QTRY_COMPARE(textOf(anywhere("courseEndText")), day(start.addDays(7)));
  QTRY_VERIFY(!shown(anywhere("courseEndError")));

  QVERIFY(m_view->click("courseDialogSave"));
  QVERIFY(m_view->waitForPopupGone("courseDialog"));
  // Compares raw bytes, so the order of the keys and the compact form without spaces count too.
  // value(0) yields an empty request when none was sent, which fails the comparison instead of
  // reading past the end.
  QCOMPARE(m_gateway->requestsTo("POST", kCourses).value(0).body,
           QByteArray("{\"name\":\"Astronomy\",\"start_date\":\"") + day(start).toLatin1() + "\",\"end_date\":\"" +
               day(start.addDays(7)).toLatin1() + "\"}");
  QTRY_VERIFY(shown(anywhere("courseTopics:5")));
}

// Opens the end date's calendar twice, by Space and by Return. Nothing tabs back to the field in
// between, so the second opening also shows that closing the calendar gave the focus back to it.
void TestViewCourses::calendarFromTheKeyboard() {
  openCoursesPage();
  openDialog();
  QVERIFY(m_view->tabTo("courseEndField"));
  m_view->pressKey(Qt::Key_Space);
  QVERIFY(m_view->waitForPopup("courseEndPicker"));
  // Escape closes the calendar only; the dialog stays.
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(m_view->popupGone("courseEndPicker"));
  QVERIFY(m_view->popupOpen("courseDialog"));

  m_view->pressKey(Qt::Key_Return);
  QVERIFY(m_view->waitForPopup("courseEndPicker"));
  m_view->pressKey(Qt::Key_PageDown);  // a month on
  m_view->pressKey(Qt::Key_Down);      // a week on
  m_view->pressKey(Qt::Key_Left);      // a day back
  m_view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(m_view->popupGone("courseEndPicker"));
  // A month on, then seven days on and one back, makes one month and six days. addMonths stops at
  // the month's last day: from 2026-01-31 the keys should pass 28 February and 7 March and end on
  // 2026-03-06.
  QCOMPARE(textOf(anywhere("courseEndText")), day(QDate::currentDate().addMonths(1).addDays(6)));
  // The field keeps the focus for the next Tab.
  QVERIFY(anywhere("courseEndField")->hasActiveFocus());
}

// Runs eight rounds, two themes by four languages, each with the page, dialog and calendar opened
// anew. The window is narrowed once, before the first round.
void TestViewCourses::calendarFitsAndReadsEverywhere() {
  m_view->resize(390, 800);
  for (const char* theme : {"light", "dark"}) {
    AppNotifier::instance()->setThemeMode(QByteArray(theme) == "dark" ? AppNotifier::Dark : AppNotifier::Light);
    for (const QString code : {"en", "sw", "es", "fr"}) {
      awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
      openCoursesPage();
      openDialog();
      QVERIFY(m_view->click("courseStartField"));
      QVERIFY(m_view->waitForPopup("courseStartPicker"));
      // The text and contrast checks look at what is on screen, so a frame is awaited after the
      // popup has opened.
      m_view->waitForFrame();
      const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
      QVERIFY2(faults.isEmpty(), qPrintable(QString(theme) + " " + code + ":\n" + faults.join('\n')));
      QCOMPARE(textOf(anywhere("courseStartPickerTitle")),
               DatePicking::instance()->monthTitle(code, QDate::currentDate().year(), QDate::currentDate().month()));
      // One Escape per layer, the calendar first and then the dialog. Each is awaited before the
      // next key, so the second Escape reaches the dialog and the next round starts with nothing
      // open.
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("courseStartPicker"));
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone("courseDialog"));
    }
  }
  // Language and theme are set on the AppNotifier singleton, not on this test's own view, so the
  // test puts both back to English and light.
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
  AppNotifier::instance()->setThemeMode(AppNotifier::Light);
}

// In a query string, an unescaped "A&B=C" would split into "A" and a parameter B with the value C.
// The heading must therefore show the whole name.
void TestViewCourses::nameWithAmpersandReachesItsTopics() {
  openCoursesPage();
  QVERIFY(m_view->click("courseTopics:4"));
  QTRY_VERIFY(shown(anywhere("topicsCourseName")));
  QCOMPARE(textOf(anywhere("topicsCourseName")), Translator::translate("course") + " : A&B=C");
  QTRY_VERIFY(shown(anywhere("noTopics")));
  QCOMPARE(m_gateway->requestsTo("GET", kCourses + "4/topics/").size() >= 1, true);
}

void TestViewCourses::actionsLeadTheRows_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("1280") << 1280;
  QTest::newRow("390") << 390;
}

void TestViewCourses::actionsLeadTheRows() {
  QFETCH(int, width);
  // Replaces init's empty list with one topic, id 7, whose buttons the second half of the test
  // looks for.
  m_gateway->on("GET", kCourses + "4/topics/",
                FakeResponse::json(200, QJsonArray{QJsonObject{
                                            {"id", 7}, {"name", "Stars"}, {"course_name", "A&B=C"}, {"duration_days", 3},
                                            {"order_index", 1}, {"start_date", "2026-12-01"}, {"end_date", "2026-12-03"},
                                            {"created_at", "2026-11-30T10:00:00Z"}}}));
  m_view->resize(width, 800);
  // The action column comes first in the course and topic tables, so the
  // buttons are in sight without scrolling the table sideways.
  openCoursesPage();
  QVERIFY(m_view->waitForFrame());
  // x() is relative to the parent item, so the expected offset is the same at both widths,
  // wherever the table stands in the window.
  QTRY_COMPARE(m_view->findInPage("tableActionHeading")->x(), 24.0);
  QTRY_VERIFY(inSight(anywhere("courseTopics:4")));
  QTRY_VERIFY(inSight(anywhere("deleteCourse:4")));
  // The card's buttons: "Create course", then "Today's notes and exams"
  // (beside it, or under it in a narrow window).
  const QPointF create = anywhere("createCourseButton")->mapToScene({0, 0});
  // Both positions are taken in scene coordinates, so they can be compared even if the buttons
  // have different parents.
  const QPointF today = anywhere("todayNotesButton")->mapToScene({0, 0});
  QVERIFY2(create.y() < today.y() || (create.y() == today.y() && create.x() < today.x()), qPrintable(QString::number(width)));
  QVERIFY(m_view->click("courseTopics:4"));
  // Both tables name their heading "tableActionHeading", so the topic's own button is awaited
  // before the heading is measured again.
  QTRY_VERIFY(shown(m_view->findInPage("topicNotes:7")));
  QVERIFY(m_view->waitForFrame());
  QTRY_COMPARE(m_view->findInPage("tableActionHeading")->x(), 24.0);
  QTRY_VERIFY(inSight(m_view->findInPage("topicNotes:7")));
  QTRY_VERIFY(inSight(m_view->findInPage("topicExams:7")));
}

// "Mark as read" in the note's dialog opens the note's exam: the dialog
// closes first, so nothing of it (its button least of all) stays over the
// exam page.
void TestViewCourses::markAsReadOpensTheExamAlone() {
  const QString notes = kCourses + "topics/7/notes/";
  m_gateway->on("GET", notes,
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 11}, {"topic", 7}, {"day_number", 1},
                                                               {"content", "Stars are hot."}, {"is_read", false},
                                                               {"can_be_read", true},
                                                               {"generated_at", "2026-12-01T08:00:00Z"}}}));
  // The exam's id, 9, differs from the note's 11 and the topic's 7, so the routeId check below
  // would notice a page opened with the wrong one.
  m_gateway->on("POST", notes + "11/read/", FakeResponse::json(200, QJsonObject{{"exam", 9}}));
  m_gateway->on("GET", "/api/exam/", FakeResponse::json(200, QJsonArray{}));
  m_gateway->on("GET", "/api/exam/*", FakeResponse::json(200, QJsonObject{}));
  NavigationService::instance()->offAllNamed("/course/topics/notes?s=" + NavigationService::encodeRouteId(7) +
                                             "&topic-name=Stars");
  QTRY_VERIFY(shown(anywhere("viewNote:11")));
  QVERIFY(m_view->click("viewNote:11"));
  QVERIFY(m_view->waitForPopup("textDialog"));
  QVERIFY(m_view->click("textDialogMarkAsRead"));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/exam"));
  QCOMPARE(NavigationService::instance()->routeId(), 9);
  QTRY_VERIFY(m_view->popupGone("textDialog"));
  // A closed dialog may be gone altogether or still exist unopened; either is accepted.
  QVERIFY(m_view->popups("textDialog").isEmpty() || !m_view->popupOpen("textDialog"));
  QVERIFY(!shown(anywhere("textDialogMarkAsRead")));
  QCOMPARE(m_gateway->count("POST", notes + "11/read/"), 1);
  // Back on the notes page, no dialog either.
  NavigationService::instance()->back();
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/course/topics/notes"));
  QVERIFY(!shown(anywhere("textDialogMarkAsRead")));
}

// Both exam tables draw "Locked" in red (0xFFD4526E) and "Open" in green
// (0xFF17A497), read from the text as it is drawn.
void TestViewCourses::examStatusesInTheirColours_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("answered");
  QTest::newRow("a topic's exams") << CourseController::topicExamsRoute(7, QStringLiteral("Stars"))
                                   << kCourses + "topics/7/exams/";
  QTest::newRow("today's exams") << QStringLiteral("/today-notes-exams") << kCourses + "notes-exams/today/";
}

void TestViewCourses::examStatusesInTheirColours() {
  QFETCH(QString, route);
  QFETCH(QString, answered);
  // The id also serves as the day number and as the last digit of the date, so it must stay a
  // single digit: id 2 gives 2026-12-02.
  const auto exam = [](int id, bool locked) {
    return QJsonObject{{"id", id}, {"exam", 40 + id}, {"topic_name", "Stars"}, {"course_name", "A&B=C"},
                       {"day_number", id}, {"exam_date", "2026-12-0" + QString::number(id)}, {"is_locked", locked},
                       {"unlocked_at", QJsonValue::Null}};
  };
  const QJsonArray exams{exam(1, false), exam(2, true)};
  // The two paths answer in different shapes: today's with an object holding notes and exams, the
  // topic's with a bare array. Wrapping both in QJsonValue gives the conditional a single type.
  m_gateway->on("GET", answered, FakeResponse::json(200, answered.endsWith(QLatin1String("today/"))
                                                             ? QJsonValue(QJsonObject{{"notes", QJsonArray{}}, {"exam", exams}})
                                                             : QJsonValue(exams)));
  NavigationService::instance()->offAllNamed(route);
  QTRY_VERIFY(shown(m_view->findInPage("openExam:2")));
  QVERIFY(m_view->waitForFrame());
  // Searches the current page for a visible text item with exactly these words. If there is none,
  // it returns an invalid colour, which equals no expected colour, so the comparison fails without
  // touching a null item.
  const auto drawnColour = [this](const QString& words) {
    QQuickItem* text = ViewHarness::firstItem(m_view->currentPage(), [&words](QQuickItem* item) {
      return item->inherits("QQuickText") && item->property("text").toString() == words && shown(item);
    });
    return text != nullptr ? text->property("color").value<QColor>() : QColor();
  };
  QCOMPARE(drawnColour(Translator::translate("open")), QColor(0xFF17A497));
  QCOMPARE(drawnColour(Translator::translate("locked")), QColor(0xFFD4526E));
}

// A note's view button stands on a tint of the primary colour while the note
// can be read, and plain (white, or 0xFF444D57 in the dark theme) until then.
void TestViewCourses::noteButtonTintedOnlyWhileReadable_data() {
  QTest::addColumn<bool>("dark");
  QTest::addColumn<QColor>("plain");
  QTest::newRow("light") << false << QColor(0xFFFFFFFF);
  QTest::newRow("dark") << true << QColor(0xFF444D57);
}

// Shows one readable and one unreadable note side by side, so the two buttons are compared on the
// same page and in the same theme.
void TestViewCourses::noteButtonTintedOnlyWhileReadable() {
  QFETCH(bool, dark);
  QFETCH(QColor, plain);
  AppNotifier::instance()->setThemeMode(dark ? AppNotifier::Dark : AppNotifier::Light);
  const auto note = [](int id, bool readable) {
    return QJsonObject{{"id", id}, {"topic", 7}, {"day_number", id}, {"content", "Stars are hot."}, {"is_read", false},
                       {"can_be_read", readable}, {"generated_at", "2026-12-01T08:00:00Z"}};
  };
  m_gateway->on("GET", kCourses + "notes-exams/today/",
                FakeResponse::json(200, QJsonObject{{"notes", QJsonArray{note(1, true), note(2, false)}}, {"exam", QJsonArray{}}}));
  NavigationService::instance()->offAllNamed(QStringLiteral("/today-notes-exams"));
  QTRY_VERIFY(shown(m_view->findInPage("viewNote:2")));
  const QColor readable = m_view->findInPage("viewNote:1")->property("color").value<QColor>();
  // rgb() leaves the opacity out, so this compares the hue alone. The next line checks that the
  // colour is translucent, while the plain button is compared with its opacity included.
  QCOMPARE(readable.rgb(), QColor(0xFF275AC5).rgb());
  QVERIFY(readable.alpha() < 255);
  QCOMPARE(m_view->findInPage("viewNote:2")->property("color").value<QColor>(), plain);
}

// A page opened from the courses page reads its own list only: no second
// course list goes out, so a course list that would fail now is never said
// over a page that loaded.
void TestViewCourses::coursePagesAskOnlyForTheirOwnList_data() {
  // "clicks" is the path taken from the courses page, in order; "shows" is an item that appears
  // only when the last page has its list.
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QString>("shows");
  QTest::newRow("a course's topics") << QStringList{"courseTopics:4"} << "topicNotes:7";
  QTest::newRow("a topic's notes") << QStringList{"courseTopics:4", "topicNotes:7"} << "viewNote:11";
  QTest::newRow("a topic's exams") << QStringList{"courseTopics:4", "topicExams:7"} << "openExam:2";
  QTest::newRow("today's notes and exams") << QStringList{"todayNotesButton"} << "openExam:2";
}

void TestViewCourses::coursePagesAskOnlyForTheirOwnList() {
  QFETCH(QStringList, clicks);
  QFETCH(QString, shows);
  const QJsonArray notes{QJsonObject{{"id", 11}, {"topic", 7}, {"day_number", 1}, {"content", "Stars are hot."},
                                     {"is_read", false}, {"can_be_read", true},
                                     {"generated_at", "2026-12-01T08:00:00Z"}}};
  const QJsonArray exams{QJsonObject{{"id", 2}, {"exam", 42}, {"topic_name", "Stars"}, {"course_name", "A&B=C"},
                                     {"day_number", 2}, {"exam_date", "2026-12-02"}, {"is_locked", true},
                                     {"unlocked_at", QJsonValue::Null}}};
  m_gateway->on("GET", kCourses + "4/topics/",
                FakeResponse::json(200, QJsonArray{QJsonObject{
                                            {"id", 7}, {"name", "Stars"}, {"course_name", "A&B=C"}, {"duration_days", 3},
                                            {"order_index", 1}, {"start_date", "2026-12-01"}, {"end_date", "2026-12-03"},
                                            {"created_at", "2026-11-30T10:00:00Z"}}}));
  m_gateway->on("GET", kCourses + "topics/7/notes/", FakeResponse::json(200, notes));
  m_gateway->on("GET", kCourses + "topics/7/exams/", FakeResponse::json(200, exams));
  m_gateway->on("GET", kCourses + "notes-exams/today/",
                FakeResponse::json(200, QJsonObject{{"notes", notes}, {"exam", exams}}));
  QVERIFY(m_app->openByMenu("/courses"));
  QTRY_VERIFY(shown(anywhere("courseTopics:4")));
  QCOMPARE(m_gateway->count("GET", kCourses), 1);
  // From here on the course list fails. A second request for it would raise the count checked
  // below and could also show an error over the page.
  m_gateway->on("GET", kCourses, FakeResponse::json(500, QJsonObject{{"detail", "Down"}}));

  for (const QString& click : clicks) {
    // Each button belongs to the page opened by the click before it, so it is awaited and looked
    // up afresh on the current page.
    QTRY_VERIFY(shown(m_view->findInPage(click)));
    QVERIFY(m_view->click(m_view->findInPage(click)));
  }
  QTRY_VERIFY(shown(m_view->findInPage(shows)));
  QVERIFY(m_view->waitForFrame());
  // Still the one request made by the courses page. Requests for deeper paths, such as
  // "4/topics/", are not part of this count.
  QCOMPARE(m_gateway->count("GET", kCourses), 1);
  QVERIFY(!MessageHub::instance()->snackBar().value("visible").toBool());
  QVERIFY(!shown(m_view->findInPage("pageFailure")));
}

QTEST_MAIN(TestViewCourses)
#include "tst_view_courses.moc"
