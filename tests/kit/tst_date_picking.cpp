// The calendar arithmetic behind the kit's date and time pickers: dates read
// and written as "yyyy-MM-dd", moves kept inside the bounds, and the month and
// day names of the four languages.

#include "helpers/widgets/date_picking.h"

#include <QSet>
#include <QTest>

// There is no init() here: the tests call the shared DatePicking instance directly, pass dates in
// and out as text, and leave no state for one another.
class TestDatePicking : public QObject {
  Q_OBJECT

 private slots:
  void readsOnlyWholeDates_data();
  void readsOnlyWholeDates();
  void movesStayInsideTheBounds_data();
  void movesStayInsideTheBounds();
  void monthsAtTheBounds();
  void monthGridStartsOnTheFirstDayOfTheWeek_data();
  void monthGridStartsOnTheFirstDayOfTheWeek();
  void namesInEveryLanguage_data();
  void namesInEveryLanguage();
  void times_data();
  void times();
};

void TestDatePicking::readsOnlyWholeDates_data() {
  QTest::addColumn<QString>("text");
  // An empty string in this column means that the text is refused.
  QTest::addColumn<QString>("normalized");
  QTest::newRow("a date") << "2026-12-15" << "2026-12-15";
  QTest::newRow("blanks around") << " 2026-02-01 " << "2026-02-01";
  // 2027 is not a leap year, so 29 February is refused rather than moved to a neighbouring day.
  QTest::newRow("no such day") << "2027-02-29" << "";
  QTest::newRow("single digits") << "2026-1-5" << "";
  QTest::newRow("a date and time") << "2026-12-15T10:00:00" << "";
  QTest::newRow("empty") << "" << "";
}

void TestDatePicking::readsOnlyWholeDates() {
  QFETCH(QString, text);
  QFETCH(QString, normalized);
  QCOMPARE(DatePicking::instance()->normalized(text), normalized);
}

void TestDatePicking::movesStayInsideTheBounds_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("days");
  QTest::addColumn<int>("months");
  QTest::addColumn<QString>("to");
  QTest::newRow("a week on, across the month") << "2026-12-29" << 7 << 0 << "2027-01-05";
  // One day back would be 1999-12-31, below the lower bound, so the bound itself is returned.
  QTest::newRow("a day back from the first day") << "2000-01-01" << -1 << 0 << "2000-01-01";
  // February 2027 has no 31st, so the day is cut to the month's last one instead of running over
  // into March.
  QTest::newRow("a month on from 31 January") << "2027-01-31" << 0 << 1 << "2027-02-28";
  // The plain result, 2100-01-15, lies past the upper bound and is pulled back to it.
  QTest::newRow("a month on past the last day") << "2099-12-15" << 0 << 1 << "2100-01-01";
  QTest::newRow("not a date stays") << "soon" << 3 << 0 << "soon";
}

void TestDatePicking::movesStayInsideTheBounds() {
  QFETCH(QString, from);
  QFETCH(int, days);
  QFETCH(int, months);
  QFETCH(QString, to);
  DatePicking* dates = DatePicking::instance();
  // A row sets either days or months. With both set, the days would be ignored.
  const QString moved = months != 0 ? dates->addMonths(from, months, "2000-01-01", "2100-01-01")
                                    : dates->addDays(from, days, "2000-01-01", "2100-01-01");
  QCOMPARE(moved, to);
}

void TestDatePicking::monthsAtTheBounds() {
  DatePicking* dates = DatePicking::instance();
  QVERIFY(dates->monthInRange(2000, 1, "2000-01-01", "2100-01-01"));
  QVERIFY(!dates->monthInRange(1999, 12, "2000-01-01", "2100-01-01"));
  // A month counts as in range when part of it is: of January 2100 just the 1st is allowed.
  // February 2100, below, starts after the bound and is out.
  QVERIFY(dates->monthInRange(2100, 1, "2000-01-01", "2100-01-01"));
  QVERIFY(!dates->monthInRange(2100, 2, "2000-01-01", "2100-01-01"));
  // An empty bound means no limit on that side.
  QVERIFY(dates->monthInRange(1850, 6, "", ""));
  // Opening where the field holds nothing: today, or the nearest bound.
  QCOMPARE(dates->startingDate("", "", ""), dates->today());
  QCOMPARE(dates->startingDate("1990-05-05", "2000-01-01", ""), QStringLiteral("2000-01-01"));
  QVERIFY(!dates->inRange("2100-01-02", "2000-01-01", "2100-01-01"));
  QCOMPARE(dates->daysInMonth(2028, 2), 29);
}

void TestDatePicking::monthGridStartsOnTheFirstDayOfTheWeek_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  // Weekdays are numbered as in Qt, from 1 for Monday to 7 for Sunday.
  QTest::addColumn<int>("firstDay");
  QTest::addColumn<QString>("firstCell");
  QTest::addColumn<QString>("lastCell");
  // December 2026 begins on a Tuesday.
  QTest::newRow("monday first") << 2026 << 12 << 1 << "2026-11-30" << "2027-01-10";
  // With Sunday first, the grid goes back two days from Tuesday 1 December to 29 November; with
  // Monday first it goes back one. The last cell is 41 days after the first.
  QTest::newRow("sunday first") << 2026 << 12 << 7 << "2026-11-29" << "2027-01-09";
  // A month beginning on the first day of the week starts the grid itself.
  QTest::newRow("on its first day") << 2026 << 6 << 1 << "2026-06-01" << "2026-07-12";
  // February of a leap year, across the turn of the year's grid.
  QTest::newRow("leap february") << 2028 << 2 << 6 << "2028-01-29" << "2028-03-10";
  // A month or weekday outside its range gives an empty list, not a corrected grid.
  QTest::newRow("no such month") << 2026 << 13 << 1 << "" << "";
  QTest::newRow("no such weekday") << 2026 << 12 << 0 << "" << "";
}

void TestDatePicking::monthGridStartsOnTheFirstDayOfTheWeek() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, firstDay);
  QFETCH(QString, firstCell);
  QFETCH(QString, lastCell);
  const QStringList days = DatePicking::instance()->monthGridDays(year, month, firstDay);
  // An empty first cell marks the rows that expect no grid. Returning here keeps first() and
  // last() from being called on an empty list.
  if (firstCell.isEmpty()) {
    QVERIFY(days.isEmpty());
    return;
  }
  // Six full weeks whatever the month's length, so the grid keeps its size from month to month.
  QCOMPARE(days.size(), 42);
  QCOMPARE(days.first(), firstCell);
  QCOMPARE(days.last(), lastCell);
  QVERIFY(days.contains(DatePicking::instance()->dateOf(year, month, 1)));
}

void TestDatePicking::namesInEveryLanguage_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("december");
  QTest::addColumn<QString>("monday");
  QTest::newRow("en") << "en" << "December" << "Mon";
  QTest::newRow("sw") << "sw" << "Desemba" << "Jtu";
  QTest::newRow("es") << "es" << "Diciembre" << "Lun";
  QTest::newRow("fr") << "fr" << "Décembre" << "Lun";
}

void TestDatePicking::namesInEveryLanguage() {
  QFETCH(QString, code);
  QFETCH(QString, december);
  QFETCH(QString, monday);
  DatePicking* dates = DatePicking::instance();
  QCOMPARE(dates->monthName(code, 12), december);
  // The title is the month's name, a blank and the year, with nothing between them in any of the
  // four languages.
  QCOMPARE(dates->monthTitle(code, 2026, 12), december + " 2026");
  const QStringList days = dates->dayNames(code);
  QCOMPARE(days.size(), 7);
  // Weeks start on Monday in all four; the names tell the days apart and fit a cell.
  QCOMPARE(dates->firstDayOfWeek(code), 1);
  QCOMPARE(days.first(), monday);
  // A set drops duplicates, so seven entries mean that no two days share a short name.
  QCOMPARE(QSet<QString>(days.begin(), days.end()).size(), 7);
  for (const QString& day : days) QVERIFY2(day.size() <= 3, qPrintable(day));
  QVERIFY(!dates->longDate(code, "2026-12-15").isEmpty());
}

void TestDatePicking::times_data() {
  QTest::addColumn<int>("hour");
  QTest::addColumn<int>("minute");
  QTest::addColumn<QString>("text");
  QTest::newRow("morning") << 7 << 5 << "07:05";
  QTest::newRow("last minute") << 23 << 59 << "23:59";
  // Hour and minute are limited separately, with no carry: 25 becomes 23 and -3 becomes 0.
  QTest::newRow("out of range kept in") << 25 << -3 << "23:00";
}

void TestDatePicking::times() {
  QFETCH(int, hour);
  QFETCH(int, minute);
  QFETCH(QString, text);
  DatePicking* dates = DatePicking::instance();
  QCOMPARE(dates->timeOf(hour, minute), text);
  const QVariantMap parts = dates->timeParts(text);
  // Splitting the text and joining it again must give the same text, so the two functions are
  // checked against each other.
  QCOMPARE(dates->timeOf(parts.value("hour").toInt(), parts.value("minute").toInt()), text);
  // Text that is not in the two-digit form gives an empty map, which a caller can tell from
  // midnight.
  QVERIFY(dates->timeParts("7:5 pm").isEmpty());
}

QTEST_MAIN(TestDatePicking)
#include "tst_date_picking.moc"
