#pragma once

#include <QDateTime>

#include <functional>

/// The current time in UTC, replaceable in tests.
namespace UtcClock {
[[nodiscard]] QDateTime now();
/// Replaces the clock until reset with an empty function.
void setForTesting(std::function<QDateTime()> clock);
}  // namespace UtcClock
