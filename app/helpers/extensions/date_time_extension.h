#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

namespace DateTimeExtension {
/// "Jan" … "Dec".
[[nodiscard]] QString getMonthName(const QDateTime& dateTime);
/// A local date-time on this one's day at the hour and minute of `time`.
[[nodiscard]] QDateTime applied(const QDateTime& dateTime, const QTime& time);
/// The hour and minute of the date-time.
[[nodiscard]] QTime timeOfDay(const QDateTime& dateTime);
}  // namespace DateTimeExtension
