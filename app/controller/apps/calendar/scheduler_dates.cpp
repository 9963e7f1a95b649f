/*
 * Works out which days a scheduler view covers and formats the texts around them. The functions
 * are static and keep no state: a date text goes in, is parsed, and a new text or number comes
 * out. firstDate and dayCount together define the visible range, and title builds on both, so a
 * view added to one needs matching in the others and in step.
 */
#include "scheduler_dates.h"

#include "helpers/utils/ink.h"
#include "helpers/widgets/date_picking.h"

#include <QDate>
#include <QTime>

#include <algorithm>

namespace {

QDate schedulerParse(const QString& date) { return QDate::fromString(date, Qt::ISODate); }

}  // namespace

// The constructor is private, so the QML engine obtains the singleton here and takes ownership of
// it.
SchedulerDates* SchedulerDates::create(QQmlEngine*, QJSEngine*) { return new SchedulerDates; }

QString SchedulerDates::firstDate(const QString& view, const QString& date) {
  const QDate day = schedulerParse(date);
  if (!day.isValid()) return date;
  if (view == QLatin1String("week") || view == QLatin1String("workWeek")) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday moves by 1 - 4 = -3 days and
    // a Sunday by -6, back to the Monday before it.
    return day.addDays(1 - day.dayOfWeek()).toString(Qt::ISODate);
  }
  return day.toString(Qt::ISODate);
}

int SchedulerDates::dayCount(const QString& view) {
  if (view == QLatin1String("week")) return 7;
  if (view == QLatin1String("workWeek")) return 5;
  if (view == QLatin1String("schedule")) return 30;
  // "day" and any unknown view name end up here.
  return 1;
}

int SchedulerDates::step(const QString& view) {
  // The work week shows 5 days but has to move 7: five days on from a Monday is a Saturday, which
  // firstDate would take back to the same Monday.
  if (view == QLatin1String("week") || view == QLatin1String("workWeek")) return 7;
  return dayCount(view);
}

QString SchedulerDates::addDays(const QString& date, int days) {
  const QDate day = schedulerParse(date);
  return day.isValid() ? day.addDays(days).toString(Qt::ISODate) : date;
}

int SchedulerDates::daysBetween(const QString& from, const QString& to) {
  const QDate first = schedulerParse(from);
  const QDate second = schedulerParse(to);
  return first.isValid() && second.isValid() ? static_cast<int>(first.daysTo(second)) : -1;
}

QString SchedulerDates::title(const QString& view, const QString& date, const QString& languageCode) {
  const QDate day = schedulerParse(date);
  if (!day.isValid()) return QString();
  const QLocale locale = DatePicking::localeOf(languageCode);
  if (view == QLatin1String("day")) return locale.toString(day, QStringLiteral("ddd d MMM yyyy"));
  if (view == QLatin1String("schedule")) {
    // The schedule starts at the date itself, not on a Monday. Both ends count, hence the -1: 30
    // days from 14 Dec 2026 end on 12 Jan 2027.
    return locale.toString(day, QStringLiteral("d MMM")) + QStringLiteral(" – ") +
           locale.toString(day.addDays(dayCount(view) - 1), QStringLiteral("d MMM yyyy"));
  }
  const QDate first = schedulerParse(firstDate(view, date));
  const QDate last = first.addDays(dayCount(view) - 1);
  // The year stands only at the end, even when the span crosses into a new one.
  return locale.toString(first, QStringLiteral("d MMM")) + QStringLiteral(" – ") +
         locale.toString(last, QStringLiteral("d MMM yyyy"));
}

QString SchedulerDates::weekdayName(const QString& date, const QString& languageCode) {
  const QDate day = schedulerParse(date);
  return day.isValid() ? DatePicking::localeOf(languageCode).dayName(day.dayOfWeek(), QLocale::ShortFormat) : QString();
}

QString SchedulerDates::dayNumber(const QString& date) {
  const QDate day = schedulerParse(date);
  return day.isValid() ? QString::number(day.day()) : QString();
}

QString SchedulerDates::scheduleDay(const QString& date, const QString& languageCode) {
  const QDate day = schedulerParse(date);
  return day.isValid() ? DatePicking::localeOf(languageCode).toString(day, QStringLiteral("ddd, d MMM")) : QString();
}

// Clamped because QTime has no hour 24 and would give an empty text; 24 is labelled "23:00".
QString SchedulerDates::hourLabel(int hour) { return QTime(std::clamp(hour, 0, 23), 0).toString(QStringLiteral("HH:mm")); }

QColor SchedulerDates::textColorOn(const QColor& background) { return Utils::readableInkOn(background); }
