/*
 * Answers the current time from one function-local static, where an invalid date-time means that
 * the system clock is read.
 */
#include "clock.h"

namespace {

QDateTime& clockFixedNow() {
  static QDateTime fixed;
  return fixed;
}

}  // namespace

namespace Clock {

QDateTime now() {
  const QDateTime& fixed = clockFixedNow();
  return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void setNow(const QDateTime& dateTime) { clockFixedNow() = dateTime; }

void reset() { clockFixedNow() = QDateTime(); }

}  // namespace Clock
