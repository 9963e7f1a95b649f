/*
 * Gives the current UTC time from the system clock, or from a replacement function when one is
 * set.
 */
#include "utc_clock.h"

namespace {
std::function<QDateTime()>& utcClockOverride() {
  static std::function<QDateTime()> clock;
  return clock;
}
}  // namespace

QDateTime UtcClock::now() {
  const auto& clock = utcClockOverride();
  return clock ? clock().toUTC() : QDateTime::currentDateTimeUtc();
}

void UtcClock::setForTesting(std::function<QDateTime()> clock) { utcClockOverride() = std::move(clock); }
