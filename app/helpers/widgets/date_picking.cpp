/*
 * Does the calendar and clock arithmetic of the pickers on plain texts. Methods that move a date
 * follow one path: parse makes a QDate of the text, the step and clamp work on that, and format
 * writes it back, with an invalid date becoming an empty text. Names and long forms come from the
 * locale that localeOf picks for a language code. The class has no fields, so its calls need no
 * order.
 */
#include "date_picking.h"

#include <QTime>

#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm");

}  // namespace

DatePicking::DatePicking(QObject* parent) : QObject(parent) {}

DatePicking* DatePicking::instance() {
  static DatePicking* const shared = [] {
    auto* created = new DatePicking;
    // create hands this object to QML, whose engine would otherwise own it and could delete it
    // while instance() still returns it.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return shared;
}

DatePicking* DatePicking::create(QQmlEngine*, QJSEngine*) { return instance(); }

QDate DatePicking::parse(const QString& text) {
  const QString trimmed = text.trimmed();
  // Exactly four, two and two digits: "2026-1-5" and "20261-01-05" are no dates here.
  if (trimmed.size() != 10) return {};
  // The right length is not enough: 2026-02-30 has ten characters but comes back invalid.
  return QDate::fromString(trimmed, kDateFormat);
}

QString DatePicking::format(const QDate& date) { return date.isValid() ? date.toString(kDateFormat) : QString(); }

QDate DatePicking::clamp(const QDate& date, const QDate& first, const QDate& last) {
  if (!date.isValid()) return date;
  QDate out = date;
  if (first.isValid() && out < first) out = first;
  // The upper bound is applied last, so it wins when first lies after last.
  if (last.isValid() && out > last) out = last;
  return out;
}

// A code other than these three gives British English.
QLocale DatePicking::localeOf(const QString& languageCode) {
  if (languageCode == QLatin1String("sw")) return QLocale(QLocale::Swahili, QLocale::Tanzania);
  if (languageCode == QLatin1String("es")) return QLocale(QLocale::Spanish, QLocale::Spain);
  if (languageCode == QLatin1String("fr")) return QLocale(QLocale::French, QLocale::France);
  return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString DatePicking::today() const { return format(QDate::currentDate()); }

QString DatePicking::normalized(const QString& text) const { return format(parse(text)); }

QString DatePicking::startingDate(const QString& initial, const QString& first, const QString& last) const {
  QDate date = parse(initial);
  if (!date.isValid()) date = QDate::currentDate();
  // Clamping comes after the fallback, so today is moved as well: with a last day of 2020-12-31
  // the picker starts on that day.
  return format(clamp(date, parse(first), parse(last)));
}

QString DatePicking::addDays(const QString& date, int days, const QString& first, const QString& last) const {
  const QDate from = parse(date);
  // A text that is not a date goes back unchanged, not as an empty text.
  if (!from.isValid()) return date;
  return format(clamp(from.addDays(days), parse(first), parse(last)));
}

QString DatePicking::addMonths(const QString& date, int months, const QString& first, const QString& last) const {
  const QDate from = parse(date);
  if (!from.isValid()) return date;
  // QDate shortens the day where the target month is shorter: 2026-01-31 plus one month gives
  // 2026-02-28.
  return format(clamp(from.addMonths(months), parse(first), parse(last)));
}

QString DatePicking::dateOf(int year, int month, int day) const { return format(QDate(year, month, day)); }

int DatePicking::daysInMonth(int year, int month) const {
  // Day 1 exists in every real month, so an invalid date here means a wrong year or month, such as
  // month 13.
  const QDate first(year, month, 1);
  return first.isValid() ? first.daysInMonth() : 0;
}

QString DatePicking::localeName(const QString& languageCode) const { return localeOf(languageCode).name(); }

QVariantMap DatePicking::parts(const QString& date) const {
  const QDate d = parse(date);
  return {{QStringLiteral("year"), d.isValid() ? d.year() : 0},
          {QStringLiteral("month"), d.isValid() ? d.month() : 0},
          {QStringLiteral("day"), d.isValid() ? d.day() : 0}};
}

bool DatePicking::inRange(const QString& date, const QString& first, const QString& last) const {
  const QDate d = parse(date);
  // A date is in range when clamping leaves it as it is, so this check and the moves above share
  // one rule for bounds.
  return d.isValid() && clamp(d, parse(first), parse(last)) == d;
}

bool DatePicking::monthInRange(int year, int month, const QString& first, const QString& last) const {
  const QDate start(year, month, 1);
  if (!start.isValid()) return false;
  // One month on and one day back gives the month's last day. The month passes when it overlaps
  // the bounds: with a first day of 2026-05-31, May 2026 still counts.
  const QDate end = start.addMonths(1).addDays(-1);
  const QDate lo = parse(first);
  const QDate hi = parse(last);
  return (!lo.isValid() || end >= lo) && (!hi.isValid() || start <= hi);
}

QString DatePicking::monthName(const QString& languageCode, int month) const {
  if (month < 1 || month > 12) return {};
  QString name = localeOf(languageCode).standaloneMonthName(month, QLocale::LongFormat);
  // Some languages write month names in lower case; "diciembre" becomes "Diciembre" to serve as a
  // heading.
  if (!name.isEmpty()) name[0] = name.at(0).toUpper();
  return name;
}

QString DatePicking::monthTitle(const QString& languageCode, int year, int month) const {
  const QString name = monthName(languageCode, month);
  // A month outside 1-12 has no name, and the title is then empty instead of a bare year.
  return name.isEmpty() ? QString() : name + QLatin1Char(' ') + QString::number(year);
}

QStringList DatePicking::dayNames(const QString& languageCode) const {
  return dayNamesFrom(languageCode, static_cast<int>(localeOf(languageCode).firstDayOfWeek()));
}

// Reads the default locale, not a language code, so the result can differ from firstDayOfWeek.
// Column headings for such a grid need dayNamesFrom with this same day.
int DatePicking::gridFirstDayOfWeek() const { return static_cast<int>(QLocale().firstDayOfWeek()); }

QStringList DatePicking::monthGridDays(int year, int month, int firstDay) const {
  const QDate first(year, month, 1);
  if (!first.isValid() || firstDay < 1 || firstDay > 7) return {};
  // Goes back to the start of the week. Adding 7 keeps the remainder from being negative: for a
  // month that begins on Wednesday (3) in a week from Sunday (7), (3 - 7 + 7) % 7 steps back 3
  // days.
  QDate day = first.addDays(-((first.dayOfWeek() - firstDay + 7) % 7));
  QStringList days;
  days.reserve(42);
  // At most 6 leading days and 31 of the month need 37 cells, so 42 hold any month and the grid
  // keeps its height.
  for (int i = 0; i < 42; ++i, day = day.addDays(1)) days.append(format(day));
  return days;
}

int DatePicking::hourOf(const QString& time) const {
  const QTime t = QTime::fromString(time.trimmed(), kTimeFormat);
  // The failure value is -1 because 0 is a real hour, midnight.
  return t.isValid() ? t.hour() : -1;
}

int DatePicking::minuteOf(const QString& time) const {
  const QTime t = QTime::fromString(time.trimmed(), kTimeFormat);
  return t.isValid() ? t.minute() : -1;
}

QStringList DatePicking::dayNamesFrom(const QString& languageCode, int firstDay) const {
  const QLocale locale = localeOf(languageCode);
  QStringList out;
  // A first day out of range is clamped here, so 0 means Monday, whereas monthGridDays answers it
  // with an empty list.
  const int first = std::clamp(firstDay, 1, 7);
  for (int i = 0; i < 7; ++i) {
    // Counts round the week in 1-7: from Sunday (7) the second name has i = 1, and (7 - 1 + 1) % 7
    // + 1 gives Monday (1).
    const int day = (first - 1 + i) % 7 + 1;
    QString name = locale.standaloneDayName(day, QLocale::ShortFormat);
    // Swahili's short names are its long ones ("Jumatatu", "Jumatano"): three
    // letters fit a cell, and for the "Juma…" days the first and last letters
    // of the day's own part tell them apart ("Jtu", "Jto").
    if (name.size() > 3) {
      if (name.startsWith(QLatin1String("Juma"), Qt::CaseInsensitive) && name.size() > 5) {
        // Index 4 is the first letter after "Juma": "Jumapili" gives "J", "p" and the last "i", so
        // "Jpi".
        name = name.left(1) + name.mid(4, 1) + name.right(1);
      } else {
        name = name.left(3);
      }
    }
    if (!name.isEmpty()) name[0] = name.at(0).toUpper();
    out.append(name);
  }
  return out;
}

int DatePicking::firstDayOfWeek(const QString& languageCode) const {
  return static_cast<int>(localeOf(languageCode).firstDayOfWeek());
}

QString DatePicking::longDate(const QString& languageCode, const QString& date) const {
  const QDate d = parse(date);
  if (!d.isValid()) return {};
  return localeOf(languageCode).toString(d, QLocale::LongFormat);
}

QString DatePicking::timeOf(int hour, int minute) const {
  // Clamping both numbers keeps the QTime valid: 24 and 75 give "23:59".
  return QTime(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59)).toString(kTimeFormat);
}

QVariantMap DatePicking::timeParts(const QString& time) const {
  const QTime t = QTime::fromString(time.trimmed(), kTimeFormat);
  // The map is empty here, unlike that of parts, which keeps its keys and fills them with zeros.
  if (!t.isValid()) return {};
  return {{QStringLiteral("hour"), t.hour()}, {QStringLiteral("minute"), t.minute()}};
}

QString DatePicking::timeText(const QString& languageCode, const QString& time) const {
  const QTime t = QTime::fromString(time.trimmed(), kTimeFormat);
  if (!t.isValid()) return {};
  return localeOf(languageCode).toString(t, QLocale::ShortFormat);
}
