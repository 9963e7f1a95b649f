#pragma once

#include <QDateTime>

/// The current date-time as pages read it: the system's, unless a test has
/// set one (so "now" in a test is the moment the test names).
namespace Clock {

/// The set date-time while one is set, else the system's local now.
[[nodiscard]] QDateTime now();
/// Makes now() answer this date-time until reset() (tests).
void setNow(const QDateTime& dateTime);
/// Back to the system's clock.
void reset();

}  // namespace Clock
