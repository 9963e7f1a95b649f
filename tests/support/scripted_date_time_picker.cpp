/*
 * Answers date and time picks from two separate queues, each after a 5 ms wait that needs a
 * running event loop.
 */
#include "scripted_date_time_picker.h"

#include <QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;

ScriptedDateTimePicker::ScriptedDateTimePicker() { DateTimePicker::install(this); }

ScriptedDateTimePicker::~ScriptedDateTimePicker() {
  *m_alive = false;
  if (DateTimePicker::current() == this) DateTimePicker::install(nullptr);
}

QCoro::Task<std::optional<QDate>> ScriptedDateTimePicker::pickDate(DatePickOptions options) {
  // Recorded before the wait, so a test can read the request while the pick is pending.
  m_dateRequests.append(options);
  // A dialog answers later, never within the call.
  const std::shared_ptr<bool> alive = m_alive;
  co_await QCoro::sleepFor(5ms);
  // The coroutine's own copy of the flag outlives the picker, so this check must precede m_dates.
  if (!*alive) co_return std::nullopt;
  co_return m_dates.isEmpty() ? std::nullopt : m_dates.takeFirst();
}

QCoro::Task<std::optional<QTime>> ScriptedDateTimePicker::pickTime(QTime initial) {
  m_timeRequests.append(initial);
  const std::shared_ptr<bool> alive = m_alive;
  co_await QCoro::sleepFor(5ms);
  if (!*alive) co_return std::nullopt;
  co_return m_times.isEmpty() ? std::nullopt : m_times.takeFirst();
}
