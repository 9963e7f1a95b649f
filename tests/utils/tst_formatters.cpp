// The date, time and size texts of the lists, and the small text and date helpers.
#include "app_constant.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/extensions/date_time_extension.h"
#include "helpers/extensions/list_extension.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/text_utils.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QTest>
#include <QTimeZone>

#include <ctime>

using OptionalText = std::optional<QString>;
// QTest keeps each cell of a data row as a typed value and QFETCH asks for it back by type, so the
// optional types are made known to the metatype system here. The column type has to match what is
// streamed in: a bare literal goes in as a QString, which is why rows wrap it as
// OptionalText("...").
Q_DECLARE_METATYPE(OptionalText)
using OptionalDecimal = std::optional<double>;
Q_DECLARE_METATYPE(OptionalDecimal)
using OptionalWhole = std::optional<qint64>;
Q_DECLARE_METATYPE(OptionalWhole)

namespace {
// Local time in these tests is East Africa Time: UTC+3 the whole year.
QDateTime local(int y, int m, int d, int h, int min, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, min, s)); }
}  // namespace

// QTest runs the private slots in order, and a slot with a partner ending in _data runs once for
// each row of that table. The slots share process-wide state: the time zone set in initMain, the
// default locale and the current language. Tests that pass no language and set none, such as
// timeString or dateString, expect English texts, so a language chosen by one test must not stay
// current for the next.
class TestFormatters : public QObject {
  Q_OBJECT

 public:
  // The zone is fixed before the application reads it.
  static void initMain() {
    // QTest calls initMain before it builds the application object, so no date has been converted
    // yet. The variable alone may go unnoticed by a C library that has already read its zone;
    // tzset makes it read TZ again.
    qputenv("TZ", "Africa/Nairobi");
    tzset();
  }

 private slots:
  void initTestCase() {
    // Proves that the zone took effect: 3 * 3600 = 10800 seconds ahead of UTC in March and in
    // July, so without summer time. The expected texts below rest on this offset, and QTest skips
    // the other tests when initTestCase fails.
    QCOMPARE(QDateTime(QDate(2024, 3, 5), QTime(12, 0)).offsetFromUtc(), 3 * 3600);
    QCOMPARE(QDateTime(QDate(2024, 7, 5), QTime(12, 0)).offsetFromUtc(), 3 * 3600);
  }

  // The shared time pattern: hour, minutes and seconds in the locale's form,
  // without the time zone's name.
  void timeFormatterHasNoZone_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en_US") << "en_US" << "2:07:09 PM";
    QTest::newRow("fr_FR") << "fr_FR" << "14:07:09";
    // The empty text means that no exact form is demanded for this locale; the checks on zone
    // names, minutes and seconds still apply.
    QTest::newRow("sw_KE") << "sw_KE" << "";
  }
  void timeFormatterHasNoZone() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // A default-constructed QLocale is a copy of the current default. It is put back before the
    // first check because a failing QVERIFY2 returns from the slot at once, which would leave the
    // row's locale in force for the tests after it.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    const QString pattern = AppConstant::timeFormatter();
    const QString shown = QLocale().toString(QTime(14, 7, 9), pattern);
    QLocale::setDefault(previous);
    QVERIFY2(!shown.contains(QLatin1String("EAT")) && !shown.contains(QLatin1String("GMT")) &&
                 !shown.contains(QLatin1String("UTC")),
             qPrintable(shown));
    // The minute 7 and the second 9 are single digits that differ, so finding "07" and "09" shows
    // that both parts are present and padded, whichever clock the locale uses for the hour.
    QVERIFY2(shown.contains(QLatin1String("07")) && shown.contains(QLatin1String("09")), qPrintable(shown));
    // Some locales put a narrow no-break space before AM/PM.
    if (!expected.isEmpty()) QCOMPARE(QString(shown).replace(QChar(0x202F), QLatin1Char(' ')), expected);
  }

  void djangoDateTime_data() {
    QTest::addColumn<OptionalText>("text");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("withoutYear");
    // No value and an empty value both give a dash, so a list cell is not left blank.
    QTest::newRow("none") << OptionalText() << "-" << "-";
    QTest::newRow("empty") << OptionalText(QString()) << "-" << "-";
    // A time in UTC is moved to local time before it is written: 11:07 + 3 hours = 14:07, shown as
    // 02:07 PM.
    QTest::newRow("utc afternoon") << OptionalText("2024-03-05T11:07:00Z") << "Mar 05, 2024 02:07 PM"
                                   << "Mar 05, 02:07 PM";
    // The offset is already the local one, so the hour stays. The seconds, 59.123456, are cut off
    // and not rounded: the result is 02:07, not 02:08.
    QTest::newRow("microseconds and offset") << OptionalText("2024-03-05T14:07:59.123456+03:00")
                                             << "Mar 05, 2024 02:07 PM" << "Mar 05, 02:07 PM";
    QTest::newRow("no zone is local") << OptionalText("2024-03-05 14:07:00") << "Mar 05, 2024 02:07 PM"
                                      << "Mar 05, 02:07 PM";
    QTest::newRow("date only") << OptionalText("2024-03-05") << "Mar 05, 2024 12:00 AM" << "Mar 05, 12:00 AM";
    // 21:30 UTC on the 4th is 00:30 local on the 5th, so the day must be taken after the
    // conversion. Hour 0 is written as 12 AM.
    QTest::newRow("half past midnight") << OptionalText("2024-03-04T21:30:00Z") << "Mar 05, 2024 12:30 AM"
                                        << "Mar 05, 12:30 AM";
    QTest::newRow("noon") << OptionalText("2024-03-05T09:00:00Z") << "Mar 05, 2024 12:00 PM" << "Mar 05, 12:00 PM";
    QTest::newRow("into the next year") << OptionalText("2024-12-31T22:30:00Z") << "Jan 01, 2025 01:30 AM"
                                        << "Jan 01, 01:30 AM";
    // A negative offset is added to reach UTC: 14:07 at -02:00 is 16:07 UTC, then 19:07 local. The
    // form without dashes and colons is read as well.
    QTest::newRow("basic format, negative offset") << OptionalText("20240305T140700-0200")
                                                   << "Mar 05, 2024 07:07 PM" << "Mar 05, 07:07 PM";
    // From here on the texts are no valid date-time, and both formatters hand them back unchanged
    // instead of failing or showing a dash.
    QTest::newRow("not a date") << OptionalText("yesterday") << "yesterday" << "yesterday";
    // 30 February is not carried over into March; the whole text counts as unreadable.
    QTest::newRow("no such day") << OptionalText("2024-02-30T10:00:00Z") << "2024-02-30T10:00:00Z"
                                 << "2024-02-30T10:00:00Z";
    QTest::newRow("no such hour") << OptionalText("2024-03-05T25:00:00Z") << "2024-03-05T25:00:00Z"
                                  << "2024-03-05T25:00:00Z";
    // The line break is not trimmed away before reading, so this is not taken for the plain date
    // in "date only", and it is still there in the result.
    QTest::newRow("trailing line break") << OptionalText("2024-03-05\n") << "2024-03-05\n" << "2024-03-05\n";
  }
  void djangoDateTime() {
    QFETCH(OptionalText, text);
    QFETCH(QString, full);
    QFETCH(QString, withoutYear);
    QCOMPARE(Utils::formatDjangoDateTime(text), full);
    QCOMPARE(Utils::formatDjangoDateTimeMinusYear(text), withoutYear);
  }

  // In a language's own words: English as always; the others day first, the
  // month's short name in that language, a 24-hour clock.
  void djangoDateTimeInALanguage_data() {
    // The language goes in as an argument here, so these rows need no test environment and do not
    // touch the current language.
    QTest::addColumn<QString>("code");
    QTest::addColumn<OptionalText>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en") << "en" << OptionalText("2024-03-05T11:07:00Z") << "Mar 05, 2024 02:07 PM";
    QTest::newRow("fr") << "fr" << OptionalText("2024-03-05T11:07:00Z") << "05 mars 2024 14:07";
    QTest::newRow("es") << "es" << OptionalText("2024-03-05T11:07:00Z") << "05 mar 2024 14:07";
    // Conversion comes first, then the wording: 22:30 UTC on 31 December is 01:30 local on 1
    // January, so the month name and the year are those of the new day.
    QTest::newRow("fr, past midnight") << "fr" << OptionalText("2024-12-31T22:30:00Z") << "01 janv. 2025 01:30";
    QTest::newRow("fr, none") << "fr" << OptionalText() << "-";
    QTest::newRow("fr, not a date") << "fr" << OptionalText("yesterday") << "yesterday";
  }
  void djangoDateTimeInALanguage() {
    QFETCH(QString, code);
    QFETCH(OptionalText, text);
    QFETCH(QString, shown);
    QCOMPARE(Utils::formatDjangoDateTime(text, code), shown);
  }

  void formatDateTime_data() {
    // The wording depends on the distance in days from "today": 0 and -1 have their own words, up
    // to six days either way gives the weekday, and seven or more gives the full date. The rows
    // sit on both sides of each limit.
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<bool>("toLocal");
    QTest::addColumn<QString>("expected");
    // "Today" is Sunday, 10 March 2024.
    QTest::newRow("today") << local(2024, 3, 10, 14, 7) << false << "Today, 2:07 PM";
    QTest::newRow("today at midnight") << local(2024, 3, 10, 0, 0) << false << "Today, 12:00 AM";
    QTest::newRow("yesterday late evening") << local(2024, 3, 9, 23, 45) << false << "Yesterday, 11:45 PM";
    QTest::newRow("two days back") << local(2024, 3, 8, 9, 5) << false << "Fri, 9:05 AM";
    QTest::newRow("six days back") << local(2024, 3, 4, 9, 5) << false << "Mon, 9:05 AM";
    // Seven days back is a Sunday, like "today" itself, so a bare weekday would be ambiguous. The
    // day is not padded here ("Mar 3"), unlike the "Mar 05" of formatDjangoDateTime.
    QTest::newRow("seven days back") << local(2024, 3, 3, 9, 5) << false << "Mar 3, 2024 9:05 AM";
    QTest::newRow("last year") << local(2023, 12, 25, 18, 30) << false << "Dec 25, 2023 6:30 PM";
    // The next day has no word of its own, unlike yesterday; it takes the weekday form.
    QTest::newRow("tomorrow") << local(2024, 3, 11, 8, 0) << false << "Mon, 8:00 AM";
    QTest::newRow("six days ahead") << local(2024, 3, 16, 8, 0) << false << "Sat, 8:00 AM";
    // A weekday a week or more ahead would name the wrong week.
    QTest::newRow("seven days ahead") << local(2024, 3, 17, 8, 0) << false << "Mar 17, 2024 8:00 AM";
    QTest::newRow("next month") << local(2024, 4, 20, 8, 0) << false << "Apr 20, 2024 8:00 AM";
    // One moment, two calendar days: 22:30 UTC on the 9th is 01:30 local on the 10th. With toLocal
    // false the day and hour are read as they stand, giving "Yesterday"; with true they are
    // converted first, giving "Today".
    const QDateTime lateUtc(QDate(2024, 3, 9), QTime(22, 30), QTimeZone::utc());
    QTest::newRow("utc as it is") << lateUtc << false << "Yesterday, 10:30 PM";
    QTest::newRow("utc made local") << lateUtc << true << "Today, 1:30 AM";
  }
  void formatDateTime() {
    QFETCH(QDateTime, moment);
    QFETCH(bool, toLocal);
    QFETCH(QString, expected);
    // The reference day is passed in, so the result does not depend on the date on which the tests
    // run.
    QCOMPARE(Utils::formatDateTime(moment, toLocal, QDate(2024, 3, 10)), expected);
  }

  // The same in each language, as the current one: its own words for today
  // and yesterday, its weekday and month names and its clock.
  void relativeDatesInEveryLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");
    struct Row {
      const char* name;
      int days;  // from today, Sunday 10 March 2024
      // The order has to match the codes array below, since both are read with the same index;
      // swapping one alone would pair a language with another's text.
      const char* texts[4];  // en, sw, es, fr
    };
    // Both directions are covered, near and far. Ten days before 10 March 2024 is 29 February, as
    // 2024 is a leap year.
    const Row rows[] = {
        {"today", 0, {"Today, 2:07 PM", "Leo, 14:07", "Hoy, 14:07", "Aujourd'hui, 14:07"}},
        {"yesterday", -1, {"Yesterday, 2:07 PM", "Jana, 14:07", "Ayer, 14:07", "Hier, 14:07"}},
        {"3 days ago", -3, {"Thu, 2:07 PM", "Alhamisi, 14:07", "Jue, 14:07", "Jeu., 14:07"}},
        {"10 days ago", -10, {"Feb 29, 2024 2:07 PM", "29 Feb 2024 14:07", "29 feb 2024 14:07", "29 févr. 2024 14:07"}},
        {"tomorrow", 1, {"Mon, 2:07 PM", "Jumatatu, 14:07", "Lun, 14:07", "Lun., 14:07"}},
        {"in 3 days", 3, {"Wed, 2:07 PM", "Jumatano, 14:07", "Mié, 14:07", "Mer., 14:07"}},
        {"in 10 days", 10, {"Mar 20, 2024 2:07 PM", "20 Mac 2024 14:07", "20 mar 2024 14:07", "20 mars 2024 14:07"}},
    };
    const char* const codes[] = {"en", "sw", "es", "fr"};
    for (const Row& row : rows) {
      for (int language = 0; language < 4; ++language) {
        // Each of the seven rows becomes four, one for each language. addRow builds the name
        // printf-style, so a failure shows both the language and the case. The texts hold accented
        // letters and are therefore read as UTF-8.
        QTest::addRow("%s, %s", codes[language], row.name)
            << QString::fromLatin1(codes[language]) << row.days << QString::fromUtf8(row.texts[language]);
      }
    }
  }
  void relativeDatesInEveryLanguage() {
    QFETCH(QString, code);
    QFETCH(int, days);
    QFETCH(QString, expected);
    TestEnvironment env;
    env.initStorage();
    // The formatter gets no language below, so it follows the current one, which has to be set
    // before the call.
    TestEnvironment::useLanguage(code);
    const QDate today(2024, 3, 10);
    QCOMPARE(Utils::formatDateTime(QDateTime(today.addDays(days), QTime(14, 7)), false, today), expected);
  }

  // The gateway's dates and the sample lists' times and days, in the current
  // language.
  void listDatesInTheCurrentLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("withoutYear");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("monthShort");
    // The moment is 10:36 UTC, so 13:36 local. English uses two orders: month first in the
    // gateway's dates, day first in the short-month date.
    QTest::newRow("en") << "en" << "Dec 15, 2026 01:36 PM" << "Dec 15, 01:36 PM" << "1:36 PM" << "15 Dec 2026";
    QTest::newRow("sw") << "sw" << "15 Des 2026 13:36" << "15 Des 13:36" << "13:36" << "15 Des 2026";
    QTest::newRow("es") << "es" << "15 dic 2026 13:36" << "15 dic 13:36" << "13:36" << "15 dic 2026";
    QTest::newRow("fr") << "fr" << "15 déc. 2026 13:36" << "15 déc. 13:36" << "13:36" << "15 déc. 2026";
  }
  void listDatesInTheCurrentLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, full);
    QFETCH(QString, withoutYear);
    QFETCH(QString, time);
    QFETCH(QString, monthShort);
    TestEnvironment env;
    env.initStorage();
    TestEnvironment::useLanguage(code);
    const QString sent = QStringLiteral("2026-12-15T10:36:00Z");
    // The text carries a zone and is converted, while the QDateTime below is already local. Both
    // name 13:36 on 15 December, so the columns of a row agree.
    QCOMPARE(Utils::formatDjangoDateTime(sent), full);
    QCOMPARE(Utils::formatDjangoDateTimeMinusYear(sent), withoutYear);
    const QDateTime moment(QDate(2026, 12, 15), QTime(13, 36));
    QCOMPARE(Utils::getTimeStringFromDateTime(moment), time);
    QCOMPARE(Utils::getDateStringFromDateTime(moment, true), monthShort);
  }

  void formatDateTimeCountsCalendarDaysOverSummerTime() {
    // The day the clocks go forward has 23 hours; its late evening is still
    // "yesterday" the next day, not "today". (A date-time in its own zone: the
    // count uses the moment's own calendar day.)
    const QTimeZone berlin("Europe/Berlin");
    // A named zone needs the system's time zone data. Without it the date-times below would be
    // invalid, so the test stops here with a clear cause.
    QVERIFY(berlin.isValid());
    auto at = [&berlin](int m, int d, int h, int min) { return QDateTime(QDate(2024, m, d), QTime(h, min), berlin); };
    // Confirms the short day: 82800 seconds from midnight to midnight. A count in whole 24-hour
    // days would give 0 for 31 March and "Today". For 25 March it would see 7 * 24 - 1 = 167
    // hours, hence 6 days and a weekday, where the calendar gives 7 and the full date.
    QCOMPARE(at(3, 31, 0, 0).secsTo(at(4, 1, 0, 0)), 23 * 3600);
    // toLocal must stay false: 23:30 in Berlin is 00:30 on 1 April in the local zone of these
    // tests, which would turn the result into "Today".
    QCOMPARE(Utils::formatDateTime(at(3, 31, 23, 30), false, QDate(2024, 4, 1)), QStringLiteral("Yesterday, 11:30 PM"));
    // Seven calendar days back, one hour short of seven whole days.
    QCOMPARE(Utils::formatDateTime(at(3, 25, 10, 0), false, QDate(2024, 4, 1)), QStringLiteral("Mar 25, 2024 10:00 AM"));
  }

  void timeString_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    // The edges of the 12-hour clock: hour 0 is written as 12 AM, hour 12 as 12 PM and hour 13 as
    // 1 PM. Minutes keep two digits, hours are not padded.
    QTest::newRow("five past midnight") << QTime(0, 5) << "12:05 AM";
    QTest::newRow("half past midnight") << QTime(0, 30) << "12:30 AM";
    QTest::newRow("morning") << QTime(9, 3) << "9:03 AM";
    QTest::newRow("before noon") << QTime(11, 59) << "11:59 AM";
    QTest::newRow("noon") << QTime(12, 5) << "12:05 PM";
    QTest::newRow("one o'clock") << QTime(13, 0) << "1:00 PM";
    QTest::newRow("late") << QTime(23, 9) << "11:09 PM";
  }
  void timeString() {
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(Utils::getTimeStringFromDateTime(QDateTime(QDate(2024, 3, 5), time)), expected);
  }

  void dateString_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("numeric");
    QTest::addColumn<QString>("monthShort");
    // Day 5 of month 3 tells the order apart: a month-first form would read 03/05/2024. Both forms
    // pad the day to two digits.
    QTest::newRow("early march") << QDate(2024, 3, 5) << "05/03/2024" << "05 Mar 2024";
    QTest::newRow("christmas") << QDate(2024, 12, 25) << "25/12/2024" << "25 Dec 2024";
    QTest::newRow("first of january") << QDate(2025, 1, 1) << "01/01/2025" << "01 Jan 2025";
  }
  void dateString() {
    QFETCH(QDate, date);
    QFETCH(QString, numeric);
    QFETCH(QString, monthShort);
    const QDateTime moment(date, QTime(13, 0));
    QCOMPARE(Utils::getDateStringFromDateTime(moment), numeric);
    QCOMPARE(Utils::getDateStringFromDateTime(moment, true), monthShort);
  }

  void storageString_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    // A 64-bit constant, so that the products below are worked out in 64 bits; k * k * k * k is
    // 2^40 and would overflow a 32-bit int.
    constexpr qint64 k = 1024;
    QTest::newRow("nothing") << qint64(0) << "0.00 Bytes";
    QTest::newRow("half a kilobyte") << qint64(512) << "512.00 Bytes";
    QTest::newRow("one byte short of a kilobyte") << k - 1 << "1023.00 Bytes";
    QTest::newRow("a kilobyte") << k << "1.00 KB";
    QTest::newRow("one and a half kilobytes") << k + k / 2 << "1.50 KB";
    // The unit is chosen from the byte count before rounding: 1048575 is below a megabyte, so it
    // is divided by 1024 to 1023.999, which two decimals round to 1024.00 KB.
    QTest::newRow("one byte short of a megabyte") << k * k - 1 << "1024.00 KB";
    QTest::newRow("a megabyte") << k * k << "1.00 MB";
    QTest::newRow("a gigabyte") << k * k * k << "1.00 GB";
    // Multiplying before dividing keeps the count exact: 9 / 4 on its own would be 2 in whole
    // numbers.
    QTest::newRow("two and a quarter gigabytes") << k * k * k * 9 / 4 << "2.25 GB";
    QTest::newRow("a terabyte") << k * k * k * k << "1.00 TB";
    // TB is the largest unit, so 2^50 bytes stay in it as 1024.00.
    QTest::newRow("beyond terabytes") << k * k * k * k * k << "1024.00 TB";
  }
  void storageString() {
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(Utils::getStorageStringFromByte(bytes), expected);
  }

  // A number typed in the user's language: its decimal sign and "." both
  // mark the decimals, its own group separator parts the thousands; anything
  // else is no number. -1 for "none" in the whole-number column.
  void typedNumbers_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalDecimal>("decimal");
    QTest::addColumn<OptionalWhole>("whole");
    // An empty optional in either column means that the reader refuses the text. The two columns
    // are independent, as a text may be a decimal and no whole number, or the reverse.
    const OptionalDecimal no;
    const OptionalWhole none;
    const QString nbsp(QChar(0x00A0));
    const QString narrow(QChar(0x202F));
    QTest::newRow("fr decimal comma") << "fr" << "12,5" << OptionalDecimal(12.5) << none;
    QTest::newRow("fr point") << "fr" << "12.5" << OptionalDecimal(12.5) << none;
    QTest::newRow("fr blanks around") << "fr" << " 12,5 " << OptionalDecimal(12.5) << none;
    QTest::newRow("fr grouped by a blank") << "fr" << "1 234,5" << OptionalDecimal(1234.5) << none;
    // The two groups are parted by different characters, U+00A0 and U+202F, and both count as the
    // French separator, even mixed in one number.
    QTest::newRow("fr grouped by no-break spaces") << "fr" << "1" + nbsp + "234" + narrow + "567"
                                                   << OptionalDecimal(1234567) << OptionalWhole(1234567);
    QTest::newRow("fr grouped, point") << "fr" << "1 234.5" << OptionalDecimal(1234.5) << none;
    QTest::newRow("fr negative") << "fr" << "-3,25" << OptionalDecimal(-3.25) << none;
    // U+2212 is the typographic minus, a character other than the hyphen on the keyboard; both
    // make the number negative.
    QTest::newRow("fr minus sign") << "fr" << QString(QChar(0x2212)) + "7" << OptionalDecimal(-7) << OptionalWhole(-7);
    QTest::newRow("fr whole") << "fr" << "42" << OptionalDecimal(42) << OptionalWhole(42);
    QTest::newRow("fr no leading digit") << "fr" << ",5" << OptionalDecimal(0.5) << none;
    QTest::newRow("fr two decimal signs") << "fr" << "12,5,0" << no << none;
    // In French the point marks decimals too and does not group, so this text has two decimal
    // signs. The same text is valid in Spanish below.
    QTest::newRow("fr point and comma") << "fr" << "1.234,5" << no << none;
    // A group after a separator must have exactly three digits; "23" has two, so the blank is not
    // simply dropped to give 123,5.
    QTest::newRow("fr short group") << "fr" << "1 23,5" << no << none;
    QTest::newRow("fr letters") << "fr" << "douze" << no << none;
    // Exponents are refused although a plain conversion to double would read 1000.
    QTest::newRow("fr exponent") << "fr" << "1e3" << no << none;
    QTest::newRow("fr sign alone") << "fr" << "-" << no << none;
    QTest::newRow("fr empty") << "fr" << "" << no << none;
    // The comma later in the text settles the decimals, so the point before it can only group:
    // 1234.5.
    QTest::newRow("es decimal comma, point groups") << "es" << "1.234,5" << OptionalDecimal(1234.5) << none;
    QTest::newRow("es point alone marks decimals") << "es" << "12.5" << OptionalDecimal(12.5) << none;
    // A number has one decimal sign at most, so two points must both be separators.
    QTest::newRow("es points that can only group") << "es" << "1.234.567" << OptionalDecimal(1234567)
                                                   << OptionalWhole(1234567);
    // Spanish writes twelve thousand three hundred forty-five "12.345": a lone
    // point before three digits reads neither as decimals nor, in a field that
    // takes decimals, as a group.
    QTest::newRow("es point before three digits") << "es" << "12.345" << no << OptionalWhole(12345);
    // A field for whole numbers takes no decimals, so there the point can only group and 1234 is
    // read. The decimal reader refuses, since 1.234 and 1234 are both possible.
    QTest::newRow("es whole grouped by a point") << "es" << "1.234" << no << OptionalWhole(1234);
    QTest::newRow("es negative, point before three digits") << "es" << "-12.345" << no << OptionalWhole(-12345);
    // Four digits before the point rule out a group, so the whole-number reader refuses; the
    // decimal reader is expected to refuse as well and not to return 1234.567.
    QTest::newRow("es point before three digits after four") << "es" << "1234.567" << no << none;
    // A leading zero cannot start a grouped number, so the three digits after the point are
    // decimals and nothing is in doubt.
    QTest::newRow("es point after a zero") << "es" << "0.125" << OptionalDecimal(0.125) << none;
    QTest::newRow("es point before four digits") << "es" << "12.3456" << OptionalDecimal(12.3456) << none;
    QTest::newRow("es decimal comma in a whole number") << "es" << "12,5" << OptionalDecimal(12.5) << none;
    QTest::newRow("es blank does not group") << "es" << "1 234" << no << none;
    QTest::newRow("es negative") << "es" << "-0,75" << OptionalDecimal(-0.75) << none;
    QTest::newRow("en point") << "en" << "12.5" << OptionalDecimal(12.5) << none;
    QTest::newRow("en grouped") << "en" << "1,234.5" << OptionalDecimal(1234.5) << none;
    QTest::newRow("en whole grouped") << "en" << "1,234" << OptionalDecimal(1234) << OptionalWhole(1234);
    // The English comma only groups, and one digit after it is no group. Read loosely, the text
    // would become 125.
    QTest::newRow("en comma is no decimal sign") << "en" << "12,5" << no << none;
    QTest::newRow("en negative") << "en" << "-1,000.25" << OptionalDecimal(-1000.25) << none;
    // A decimal sign with nothing after it still reads as 5, but it is enough for the whole-number
    // reader to refuse.
    QTest::newRow("en trailing point") << "en" << "5." << OptionalDecimal(5) << none;
    QTest::newRow("en infinity") << "en" << "inf" << no << none;
    // 400 nines are beyond the largest double, about 1.8e308; the reader refuses instead of
    // returning infinity.
    QTest::newRow("en too large to be finite") << "en" << QString(400, '9') << no << none;
    QTest::newRow("sw point") << "sw" << "12.5" << OptionalDecimal(12.5) << none;
    QTest::newRow("sw grouped") << "sw" << "10,000" << OptionalDecimal(10000) << OptionalWhole(10000);
    QTest::newRow("sw blank inside") << "sw" << "1 000" << no << none;
    // Twenty nines exceed the 64-bit limit of 9223372036854775807, so there is no whole number. As
    // a double the value rounds to 1e20, which is accepted.
    QTest::newRow("sw whole beyond 64 bits") << "sw" << "99999999999999999999" << OptionalDecimal(1e20) << none;
  }
  void typedNumbers() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(OptionalDecimal, decimal);
    QFETCH(OptionalWhole, whole);
    QCOMPARE(Utils::readDecimal(typed, language), decimal);
    QCOMPARE(Utils::readWholeNumber(typed, language), whole);
  }

  // What the application writes reads back as that number, or not at all:
  // never as another (the counts and grouped numbers of the lists, the
  // decimals of the forms).
  void numbersTheAppWritesReadBack_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "sw", "es", "fr"}) QTest::newRow(language) << language;
  }
  void numbersTheAppWritesReadBack() {
    QFETCH(QString, language);
    // The counts cover lengths below, at and above the point where languages begin to group, and a
    // negative one. In Spanish 1234 is written without a separator and 12345 as "12.345".
    for (const qint64 count : {qint64(7), qint64(1234), qint64(12345), qint64(123456), qint64(1234567), qint64(-54214)}) {
      const QString written = Utils::countText(count, language);
      QVERIFY2(Utils::readWholeNumber(written, language) == OptionalWhole(count), qPrintable(written));
      const OptionalDecimal decimal = Utils::readDecimal(written, language);
      // A refusal is allowed here, a different value is not. The Spanish "12.345" makes the
      // decimal reader return nothing; returning 12.345 for the count 12345 would fail.
      QVERIFY2(!decimal || *decimal == double(count), qPrintable(written));
      // value_or(count) lets a refusal pass in the same way, so only a wrong number fails the
      // comparison.
      QCOMPARE(Utils::readDecimal(Utils::groupedNumber(QString::number(count), language), language).value_or(count),
               double(count));
    }
    // Unlike the counts above, these must be read and not refused. Three decimals are enough to
    // write each value in full, and 12.345 has exactly the three digits after the sign that could
    // be taken for a group.
    for (const double value : {12.345, 0.125, 1234.5, -3.25}) {
      const QString written = Utils::numberText(value, 3, language);
      QCOMPARE(Utils::readDecimal(written, language), OptionalDecimal(value));
    }
    // With separator and decimal sign both present the text is clear even in Spanish,
    // "12.345,678", so it must read back in every language.
    QCOMPARE(Utils::readDecimal(Utils::groupedNumber(QStringLiteral("12345.678"), language), language),
             OptionalDecimal(12345.678));
  }

  // What a number field says of a text it does not read: how to write it.
  void refusalsSayHowToWriteTheNumber_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("twoWays");
    QTest::addColumn<QString>("said");
    // The message offers both readings, each in a form that the reader accepts without doubt:
    // 12345 with no separator, or 12,345 with the decimal comma.
    QTest::newRow("es point before three digits")
        << "es" << "12.345" << false << true << "Escribe 12345 para el número entero o 12,345 para sus decimales";
    // The sign and the closing zeros are kept in both suggestions: -1500 and -1,500.
    QTest::newRow("es negative") << "es" << "-1.500" << false << true
                                 << "Escribe -1500 para el número entero o -1,500 para sus decimales";
    QTest::newRow("es decimals in a whole number")
        << "es" << "12,5" << true << false << "Introduce un número entero, sin decimales";
    QTest::newRow("fr letters") << "fr" << "douze" << false << false << "Saisissez un nombre, par exemple 12,5";
    // The English comma marks no decimals, yet in a whole-number field the refused text gets the
    // same advice as decimals do.
    QTest::newRow("en comma in a whole number")
        << "en" << "12,5" << true << false << "Enter a whole number, without decimals";
    QTest::newRow("en two points") << "en" << "12.345.6" << false << false << "Enter a number, such as 12.5";
  }
  void refusalsSayHowToWriteTheNumber() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, whole);
    QFETCH(bool, twoWays);
    QFETCH(QString, said);
    TestEnvironment env;
    env.initStorage();
    TestEnvironment::useLanguage(language);
    // Neither function is given the language, so the answer depends on the one set just above:
    // "12.345" reads two ways in Spanish, not in English.
    QCOMPARE(Utils::readsTwoWays(typed), twoWays);
    QCOMPARE(Utils::numberRefusal(typed, whole), said);
    // A field's own words stand for any text but one that reads two ways.
    QCOMPARE(Utils::numberRefusal(typed, whole, QStringLiteral("own words")), twoWays ? said : QStringLiteral("own words"));
  }

  // Counts and grouped numbers as each language groups them.
  void groupingFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("grouped");
    // Left empty for numbers with a fraction, since countText takes a whole number; the test then
    // skips that check.
    QTest::addColumn<QString>("count");  // countText of the number, when it is whole
    const QString narrow(QChar(0x202F));
    QTest::newRow("en") << "en" << "1234567" << "1,234,567" << "1,234,567";
    QTest::newRow("en fraction") << "en" << "-1234.5" << "-1,234.5" << "";
    QTest::newRow("sw") << "sw" << "4980" << "4,980" << "4,980";
    QTest::newRow("fr") << "fr" << "4980" << "4" + narrow + "980" << "4" + narrow + "980";
    // Only the digits before the decimal sign are grouped; the four after it stay together.
    QTest::newRow("fr fraction") << "fr" << "1234.5678" << "1" + narrow + "234,5678" << "";
    // Spanish starts to group at five digits: 4980 stays as it is, 54214 becomes 54.214.
    QTest::newRow("es four digits stay together") << "es" << "4980" << "4980" << "4980";
    QTest::newRow("es five digits") << "es" << "54214" << "54.214" << "54.214";
    QTest::newRow("es a million") << "es" << "1234567" << "1.234.567" << "1.234.567";
    QTest::newRow("es fraction") << "es" << "12345.6" << "12.345,6" << "";
    QTest::newRow("fr three digits") << "fr" << "999" << "999" << "999";
  }
  void groupingFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, number);
    QFETCH(QString, grouped);
    QFETCH(QString, count);
    QCOMPARE(Utils::groupedNumber(number, language), grouped);
    if (!count.isEmpty()) QCOMPARE(Utils::countText(number.toLongLong(), language), count);
  }

  // Sizes in the language's words and decimal sign.
  void storageStringInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    constexpr qint64 k = 1024;
    QTest::newRow("en gigabytes") << "en" << k * k * k * 3 / 2 << "1.50 GB";
    QTest::newRow("en bytes") << "en" << qint64(512) << "512.00 Bytes";
    QTest::newRow("fr gigabytes") << "fr" << k * k * k * 3 / 2 << "1,50 Go";
    QTest::newRow("fr bytes") << "fr" << qint64(512) << "512,00 octets";
    // The figure has four digits before the decimal sign but gets no separator, unlike the numbers
    // written by groupedNumber.
    QTest::newRow("fr beyond terabytes, not grouped") << "fr" << k * k * k * k * k << "1024,00 To";
    QTest::newRow("es kilobytes") << "es" << k + k / 2 << "1,50 KB";
    QTest::newRow("es bytes") << "es" << qint64(0) << "0,00 bytes";
    QTest::newRow("sw megabytes") << "sw" << k * k * 9 / 4 << "2.25 MB";
    // Swahili puts the word for bytes before the figure, so the unit cannot just be appended to
    // the number; "MB" in the row above still follows it.
    QTest::newRow("sw bytes") << "sw" << qint64(512) << "Baiti 512.00";
  }
  void storageStringInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    TestEnvironment env;
    env.initStorage();
    TestEnvironment::useLanguage(language);
    QCOMPARE(Utils::getStorageStringFromByte(bytes), expected);
  }

  void utcIsoString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A text without a zone is taken as local time: 17:07 - 3 hours = 14:07 UTC. The result has
    // three decimals for the seconds and ends in Z.
    QTest::newRow("local without zone") << "2024-03-05T17:07:00" << "2024-03-05T14:07:00.000Z";
    // A blank in place of the T and missing seconds are accepted. 01:15 local falls on the day
    // before in UTC.
    QTest::newRow("local, day before in utc") << "2024-03-05 01:15" << "2024-03-04T22:15:00.000Z";
    QTest::newRow("already utc") << "2024-03-05T14:07:00Z" << "2024-03-05T14:07:00.000Z";
    // The text's own offset counts, not the local one: 14:07 at +01:00 is 13:07 UTC. The half
    // second is kept and written as .500.
    QTest::newRow("offset and fraction") << "2024-03-05T14:07:00.5+01:00" << "2024-03-05T13:07:00.500Z";
  }
  void utcIsoString() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utils::toUtcIsoString(text), expected);
  }

  void utcIsoStringRefusesOtherTexts() {
    // Unlike formatDjangoDateTime, which returns unreadable text as it is, this conversion throws,
    // for an empty text too, so a caller has to be ready for AppException. The casts drop the
    // result, since only the exception matters.
    QVERIFY_THROWS_EXCEPTION(AppException, (void)Utils::toUtcIsoString(QStringLiteral("tomorrow at noon")));
    QVERIFY_THROWS_EXCEPTION(AppException, (void)Utils::toUtcIsoString(QString()));
  }

  void textFromSeconds_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "00 : 00";
    QTest::newRow("under a minute") << qint64(59) << "00 : 59";
    QTest::newRow("a minute and more") << qint64(65) << "01 : 05";
    QTest::newRow("just under an hour") << qint64(3599) << "59 : 59";
    // From 3600 seconds on a third field for the hours appears; 3599 still gives minutes and
    // seconds only.
    QTest::newRow("an hour") << qint64(3600) << "01 : 00 : 00";
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    QTest::newRow("hour, minutes, seconds") << qint64(3725) << "01 : 02 : 05";
    QTest::newRow("ten hours") << qint64(36000) << "10 : 00 : 00";
    // Hours are not wrapped into days: 360000 / 3600 = 100, and the field grows to three digits.
    QTest::newRow("over a hundred hours") << qint64(360000) << "100 : 00 : 00";
  }
  void textFromSeconds() {
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(Generator::getTextFromSeconds(seconds), expected);
  }

  void dummyText() {
    const QString first = MyTextUtils::getDummyText();
    const QString second = MyTextUtils::getDummyText();
    for (const QString& text : {first, second}) {
      // split keeps empty pieces, so a doubled blank would count as a word; the check for two
      // blanks below makes the 60 pieces real words.
      QCOMPARE(text.split(QLatin1Char(' ')).size(), 60);
      QVERIFY(text.at(0).isUpper());
      QVERIFY(text.endsWith(QLatin1Char('.')));
      QVERIFY(!text.contains(QStringLiteral("  ")));
    }
    QVERIFY(first != second);
  }

  void dateTimeExtension() {
    QCOMPARE(DateTimeExtension::getMonthName(local(2024, 1, 15, 0, 0)), QStringLiteral("Jan"));
    QCOMPARE(DateTimeExtension::getMonthName(local(2024, 9, 15, 0, 0)), QStringLiteral("Sep"));
    QCOMPARE(DateTimeExtension::getMonthName(local(2024, 12, 15, 0, 0)), QStringLiteral("Dec"));

    // The date comes from the first argument, hour and minute from the second. The seconds of
    // both, 41 and 15, are dropped, so the result is exactly 07:30:00.
    const QDateTime applied = DateTimeExtension::applied(local(2024, 3, 5, 23, 59, 41), QTime(7, 30, 15));
    QCOMPARE(applied, local(2024, 3, 5, 7, 30));
    // Equality of QDateTime compares moments, so a result held in UTC could pass the check above;
    // the kind of time is therefore checked separately.
    QCOMPARE(applied.timeSpec(), Qt::LocalTime);
    QCOMPARE(DateTimeExtension::timeOfDay(local(2024, 3, 5, 18, 42, 9)), QTime(18, 42));
  }

  void mapIndexed() {
    // The callback returns an int for a QString item: the result list takes its element type from
    // the callback, not from the input.
    const auto none = ListExtension::mapIndexed(QList<QString>{}, [](int index, const QString&) { return index; });
    QVERIFY(none.isEmpty());
    const auto rows = ListExtension::mapIndexed(QList<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                                [](int index, const QString& item) {
                                                  // The index starts at 0, so the first item gives
                                                  // "1.a".
                                                  return QString::number(index + 1) + QLatin1Char('.') + item;
                                                });
    // The extra parentheses keep the commas between the braces from splitting the expected list
    // into several macro arguments.
    QCOMPARE(rows, (QList<QString>{QStringLiteral("1.a"), QStringLiteral("2.b"), QStringLiteral("3.c")}));
  }
};

// Builds a main function with a QCoreApplication and no GUI, and calls initMain first. The class
// has Q_OBJECT in a .cpp file, so its generated code has to be included below, after the class is
// complete.
QTEST_GUILESS_MAIN(TestFormatters)

#include "tst_formatters.moc"
