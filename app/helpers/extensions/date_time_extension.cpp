/*
 * Small date helpers; the two that handle times keep hours and minutes only, so 14:35:20 becomes
 * 14:35.
 */
#include "date_time_extension.h"

#include <QLocale>

namespace DateTimeExtension {
QString getMonthName(const QDateTime& dateTime) {
  // The fixed locale gives "Jan" whatever the system language.
  return QLocale(QLocale::English, QLocale::UnitedStates).monthName(dateTime.date().month(), QLocale::ShortFormat);
}

QDateTime applied(const QDateTime& dateTime, const QTime& time) {
  return QDateTime(dateTime.date(), QTime(time.hour(), time.minute()));
}

QTime timeOfDay(const QDateTime& dateTime) { return QTime(dateTime.time().hour(), dateTime.time().minute()); }
}  // namespace DateTimeExtension
