// The sample calendar's controller and its data source: the sample events
// placed from the clock's hour (across a change of summer time too), events
// added from the dialog's fields, drops snapped to the hour, and the pieces
// and days the scheduler view draws.
#include "controller/apps/calendar/calendar_controller.h"
#include "controller/apps/calendar/scheduler_dates.h"
#include "helpers/utils/clock.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

/// Runs the test in a time zone and restores the one before.
class ZoneScope {
 public:
  // The old value has to be read before the new one is written.
  explicit ZoneScope(const char* zone) : m_saved(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  // Restoring in the destructor covers a failed check too, since that returns from the case early.
  ~ZoneScope() {
    if (m_saved.isEmpty())
      qunsetenv("TZ");
    else
      qputenv("TZ", m_saved);
    tzset();
  }

 private:
  QByteArray m_saved;
};

// A local time with no seconds. The zone is the one in force at the call, so a case that changes
// the zone must do so first.
QDateTime at(int year, int month, int day, int hour, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Returns the first match, or null if there is none. The pointer leads into the list itself, so it
// must not be used after events are added or removed.
const Appointment* findSubject(const QList<Appointment>& appointments, const QString& subject) {
  for (const Appointment& appointment : appointments) {
    if (appointment.subject == subject) return &appointment;
  }
  return nullptr;
}

}  // namespace

class TestCalendar : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;

  // Calls onInit() by hand because the controller is made directly and not through a registry. The
  // sample events are placed during this call, so the clock has to be set before it.
  static std::unique_ptr<CalendarController> open() {
    auto controller = std::make_unique<CalendarController>();
    controller->onInit();
    return controller;
  }

 private slots:
  void init() { m_env = std::make_unique<TestEnvironment>(); }
  // Puts the real clock back, or the time fixed by one case would carry over into the next.
  void cleanup() {
    Clock::reset();
    m_env.reset();
  }

  void sampleEventsStartFromTheCurrentHour() {
    // The minutes are there to be dropped: the samples count from 14:00, not from 14:37.
    Clock::setNow(at(2026, 6, 10, 14, 37));
    auto controller = open();
    // Watches the model for as long as it lives and reports row counts or signals that contradict
    // each other.
    QAbstractItemModelTester tester(controller->events());
    const QList<Appointment>& events = controller->appointments();
    QCOMPARE(events.size(), 5);
    struct Expected {
      const char* subject;
      QDateTime start;
      QColor color;
    };
    // Counted from 14:00 on the 10th, the starts are 0, 26, 25, 53 and 75 hours later. The list
    // keeps this order and is not sorted by time: Retrospective comes after Meeting but starts an
    // hour earlier.
    const Expected expected[] = {
        {"Planning", at(2026, 6, 10, 14), QColor(0xFF4CAF50)},
        {"Meeting", at(2026, 6, 11, 16), QColor(0xFFF44336)},
        {"Retrospective", at(2026, 6, 11, 15), QColor(0xFFE91E63)},
        {"Birthday", at(2026, 6, 12, 19), QColor(0xFFE91E63)},
        {"Consulting", at(2026, 6, 13, 17), QColor(0xFF673AB7)},
    };
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(events.at(i).subject, QString::fromLatin1(expected[i].subject));
      QCOMPARE(events.at(i).startTime, expected[i].start);
      QCOMPARE(events.at(i).endTime, expected[i].start.addSecs(3600));
      QCOMPARE(events.at(i).color, expected[i].color);
    }
    QCOMPARE(controller->events()->rowCount(), 5);
    // The dialog's first texts, and red for the first event.
    QCOMPARE(controller->titleTE()->text(), QStringLiteral("Title"));
    QCOMPARE(controller->descriptionTE()->text(), QStringLiteral("Description"));
    QCOMPARE(controller->selectedColor(), QColor(0xFFF44336));
    QCOMPARE(CalendarController::colorToString(controller->selectedColor()), QStringLiteral("Red"));
    // A colour without a name gives an empty text, not some default name.
    QCOMPARE(CalendarController::colorToString(QColor(0xFF673AB7)), QString());
  }

  void sampleOffsetsAreExactHoursOverSummerTime() {
    // The clocks go forward in the night after 30 March 2024: 26 hours after
    // 14:00 is 17:00 by the clock.
    ZoneScope zone("Europe/Berlin");
    // Set after the zone, because the local time given here is read in the zone then in force.
    Clock::setNow(at(2024, 3, 30, 14, 37));
    auto controller = open();
    const Appointment* meeting = findSubject(controller->appointments(), QStringLiteral("Meeting"));
    QVERIFY(meeting);
    QCOMPARE(meeting->startTime, at(2024, 3, 31, 17));
    QCOMPARE(meeting->startTime.secsTo(meeting->endTime), 3600);
    // Counts elapsed seconds, not clock faces: from 14:00 to 17:00 the next day looks like 27
    // hours, but one of them was skipped that night.
    QCOMPARE(at(2024, 3, 30, 14).secsTo(meeting->startTime), 26 * 3600);
  }

  void addTakesTheTitleAsSubjectAndEmptiesTheFields() {
    Clock::setNow(at(2026, 6, 10, 14, 37));
    auto controller = open();
    QSignalSpy updates(controller.get(), &ReactiveController::updated);
    // A guarded pointer turns null if the old source is deleted, so the comparison below cannot be
    // misled by a new source placed at the same address.
    const QPointer<DataSource> before = controller->events();

    controller->onSelectedColor(4);  // pink
    controller->titleTE()->setText(QStringLiteral("Standup"));
    controller->descriptionTE()->setText(QStringLiteral("Daily, short"));
    // The slot is a day and minutes since midnight: 540 is 09:00. An added event lasts one hour,
    // so it ends at 10:00.
    controller->selectSlot(QStringLiteral("2026-06-12"), 9 * 60);
    controller->addEvent();

    QCOMPARE(controller->appointments().size(), 6);
    const Appointment& added = controller->appointments().last();
    QCOMPARE(added.subject, QStringLiteral("Standup"));
    QCOMPARE(added.notes, QStringLiteral("Daily, short"));
    QCOMPARE(added.startTime, at(2026, 6, 12, 9));
    QCOMPARE(added.endTime, at(2026, 6, 12, 10));
    QCOMPARE(added.color, QColor(0xFFE91E63));
    QCOMPARE(controller->titleTE()->text(), QString());
    QCOMPARE(controller->descriptionTE()->text(), QString());
    QCOMPARE(controller->locationTE()->text(), QString());
    QVERIFY(updates.count() >= 2);
    // The calendar gets a new source over the same list.
    QVERIFY(controller->events() != before.data());
    QCOMPARE(controller->events()->rowCount(), 6);

    // The colour and the slot stay for the next event; an empty title gives
    // an empty subject.
    controller->addEvent();
    // The fields were emptied by the first add and nothing was typed since, so what is kept and
    // what is cleared both show in this second event.
    QCOMPARE(controller->appointments().last().subject, QString());
    QCOMPARE(controller->appointments().last().color, QColor(0xFFE91E63));
    QCOMPARE(controller->appointments().last().startTime, at(2026, 6, 12, 9));
  }

  void addWithoutASelectedTimeStartsNow() {
    Clock::setNow(at(2026, 6, 10, 14, 37));
    auto controller = open();
    controller->selectSlot(QString(), 0);  // a selection without a date-time
    controller->addEvent();
    // Unlike the samples, an event without a slot starts at the exact minute, 14:37, and is not
    // moved back to the full hour.
    QCOMPARE(controller->appointments().last().startTime, at(2026, 6, 10, 14, 37));
    QCOMPARE(controller->appointments().last().endTime, at(2026, 6, 10, 15, 37));
    QCOMPARE(controller->appointments().last().color, QColor(0xFFF44336));
  }

  // The drop is rounded down and the length is kept: 09:59 becomes 09:00, and a half-hour event
  // then ends at 09:30. Without a drop time the event stays at 08:00.
  void dragEndSnapsToTheHour_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QDateTime>("drop");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("moved");
    QTest::newRow("hour at 10:45") << 60 << at(2026, 6, 11, 10, 45) << at(2026, 6, 11, 10) << at(2026, 6, 11, 11)
                                   << true;
    QTest::newRow("half hour at 09:59") << 30 << at(2026, 6, 12, 9, 59) << at(2026, 6, 12, 9)
                                        << at(2026, 6, 12, 9, 30) << true;
    QTest::newRow("no drop time") << 60 << QDateTime() << at(2026, 6, 10, 8) << at(2026, 6, 10, 9) << false;
    QTest::newRow("two hours to another day") << 120 << at(2026, 6, 13, 0, 0) << at(2026, 6, 13, 0)
                                              << at(2026, 6, 13, 2) << true;
  }
  void dragEndSnapsToTheHour() {
    QFETCH(int, minutes);
    QFETCH(QDateTime, drop);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(bool, moved);
    Clock::setNow(at(2026, 6, 10, 8, 5));
    auto controller = open();
    // Planning (08:00 to 09:00), made as long as the case asks.
    DataSource* events = controller->events();
    QAbstractItemModelTester tester(events);
    // A copy, because the event is about to be taken out of the list and a reference into it would
    // not survive that.
    Appointment dragged = controller->appointments().first();
    QVERIFY(events->removeAppointment(dragged));
    dragged.endTime = dragged.startTime.addSecs(minutes * 60);
    // Adding puts the event at the end of the list, so the last entry is Planning even in the row
    // where nothing moves.
    events->addAppointment(dragged);

    // The spies start only now, so the removal and addition made to set up the case are not
    // counted.
    QSignalSpy removed(events, &DataSource::appointmentsRemoved);
    QSignalSpy added(events, &DataSource::appointmentsAdded);
    QSignalSpy rowsRemoved(events, &QAbstractItemModel::rowsRemoved);
    QSignalSpy rowsInserted(events, &QAbstractItemModel::rowsInserted);
    AppointmentDragEndDetails details;
    details.appointment = dragged;
    // Left unset for the row without a drop time, which is how the controller learns that there
    // was none.
    if (drop.isValid()) details.droppingTime = drop;
    controller->dragEnd(details);

    QCOMPARE(removed.count(), moved ? 1 : 0);
    QCOMPARE(added.count(), moved ? 1 : 0);
    QCOMPARE(rowsRemoved.count(), moved ? 1 : 0);
    QCOMPARE(rowsInserted.count(), moved ? 1 : 0);
    // A move is a removal followed by an addition, so the number of events must come out
    // unchanged.
    QCOMPARE(controller->appointments().size(), 5);
    const Appointment& result = controller->appointments().last();
    QCOMPARE(result.subject, QStringLiteral("Planning"));
    QCOMPARE(result.startTime, start);
    QCOMPARE(result.endTime, end);
    if (moved) {
      // The removal announces the event with its old times and the addition with its new ones.
      QCOMPARE(removed.at(0).at(0).value<QList<Appointment>>(), QList<Appointment>{dragged});
      QCOMPARE(added.at(0).at(0).value<QList<Appointment>>(), QList<Appointment>{result});
    }
  }

  void dropFromTheViewByIdAndPlace() {
    Clock::setNow(at(2026, 6, 10, 14, 37));
    auto controller = open();
    // The id is copied, since a move replaces the event and its place in the list changes.
    const int planning = controller->appointments().first().appointmentId;
    // Let go outside the grid: nothing moves.
    controller->dropAppointment(planning, QString(), -1);
    // Still in first place, so it was not taken out and added again, which would have put it last.
    QCOMPARE(controller->appointments().first().subject, QStringLiteral("Planning"));
    // On Friday at 11:20: the event ends up there at 11:00, at the list's end.
    controller->dropAppointment(planning, QStringLiteral("2026-06-12"), 11 * 60 + 20);
    const Appointment* moved = findSubject(controller->appointments(), QStringLiteral("Planning"));
    QVERIFY(moved);
    QCOMPARE(moved->startTime, at(2026, 6, 12, 11));
    QCOMPARE(controller->appointments().last().subject, QStringLiteral("Planning"));
    // An unknown appointment changes nothing.
    controller->dropAppointment(9999, QStringLiteral("2026-06-12"), 60);
    QCOMPARE(controller->appointments().size(), 5);
  }

  void segmentsShareOverlapsAndSplitAtMidnight() {
    // Late enough for the samples to start at 22:00, which puts Planning next to midnight and
    // Retrospective, 25 hours on, at 23:00 the next day.
    Clock::setNow(at(2026, 6, 10, 22, 10));
    auto controller = open();
    // Planning 22:00–23:00 today; two more: one overlapping it, one over midnight.
    controller->selectSlot(QStringLiteral("2026-06-10"), 22 * 60 + 30);
    controller->addEvent();
    // 23:30 is minute 1410; the hour's length carries the event 30 minutes past midnight, so it
    // has to be split.
    controller->selectSlot(QStringLiteral("2026-06-10"), 23 * 60 + 30);
    controller->titleTE()->setText(QStringLiteral("Late"));
    controller->addEvent();

    // Asks for two days from the 10th. Meeting, 26 hours after 22:00, starts at midnight on the
    // 12th and so falls just outside.
    const QVariantList pieces = controller->events()->segments(QStringLiteral("2026-06-10"), 2);
    QStringList seen;
    // Each piece becomes one line of text, so a failure shows the day, minutes and lanes together.
    for (const QVariant& piece : pieces) {
      const QVariantMap map = piece.toMap();
      seen << QStringLiteral("%1 d%2 %3-%4 lane %5/%6")
                  .arg(map.value("subject").toString())
                  .arg(map.value("day").toInt())
                  .arg(map.value("startMinute").toInt())
                  .arg(map.value("endMinute").toInt())
                  .arg(map.value("lane").toInt())
                  .arg(map.value("lanes").toInt());
    }
    // 22:00–23:00 and 22:30–23:30 overlap: two lanes. "Late" starts as the
    // second ends, so it has the width to itself, and goes on to 00:30 the
    // next day. Retrospective (23:00 tomorrow) ends at midnight, on its day.
    // The event added first takes the title field's first text.
    QCOMPARE(seen, (QStringList{"Planning d0 1320-1380 lane 0/2", "Title d0 1350-1410 lane 1/2",
                                "Late d0 1410-1440 lane 0/1", "Late d1 0-30 lane 0/1",
                                "Retrospective d1 1380-1440 lane 0/1"}));

    // The schedule lists the days with events, in order.
    const QVariantList days = controller->events()->agenda(QStringLiteral("2026-06-10"), 30);
    QStringList dates;
    for (const QVariant& day : days) dates << day.toMap().value("date").toString();
    // Meeting falls on the 12th at 00:00, Birthday on the 13th at 03:00 and Consulting on the 14th
    // at 01:00. Days without events are left out, although thirty were asked for.
    QCOMPARE(dates, (QStringList{"2026-06-10", "2026-06-11", "2026-06-12", "2026-06-13", "2026-06-14"}));
    // Planning, the event titled "Title" and Late all start on the first day.
    QCOMPARE(days.first().toMap().value("appointments").toList().size(), 3);
  }

  void schedulerDaysAndTitles_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    // 2026-12-17 is a Thursday.
    QTest::newRow("day") << "day" << "2026-12-17" << 1 << "Thu 17 Dec 2026";
    // Weeks start on Monday, so the first day goes back from Thursday the 17th to the 14th; the
    // work week starts there too but stops after five days.
    QTest::newRow("week") << "week" << "2026-12-14" << 7 << "14 Dec – 20 Dec 2026";
    QTest::newRow("work week") << "workWeek" << "2026-12-14" << 5 << "14 Dec – 18 Dec 2026";
    // The schedule starts on the chosen day itself. Thirty days including the 17th end on 15
    // January, and the title gives only the year of the last day.
    QTest::newRow("schedule") << "schedule" << "2026-12-17" << 30 << "17 Dec – 15 Jan 2027";
  }
  void schedulerDaysAndTitles() {
    QFETCH(QString, view);
    QFETCH(QString, first);
    QFETCH(int, count);
    QFETCH(QString, title);
    QCOMPARE(SchedulerDates::firstDate(view, QStringLiteral("2026-12-17")), first);
    QCOMPARE(SchedulerDates::dayCount(view), count);
    // The language is passed in, so the names of days and months do not depend on the machine's
    // locale.
    QCOMPARE(SchedulerDates::title(view, QStringLiteral("2026-12-17"), QStringLiteral("en")), title);
  }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
