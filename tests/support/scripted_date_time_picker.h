#pragma once

// The date and time picker of the tests: installed while it lives, it answers
// each pick with the next answer scripted for its kind, in order, and records
// what each date pick offered.
//
//   ScriptedDateTimePicker picker;
//   picker.pickDateNext(QDate(2024, 3, 5));
//   picker.pickTimeNext(QTime(9, 30));
//   ... the controller picks ...
//   QCOMPARE(picker.dateRequests().first().first, QDate(2015, 8, 1));
//
// With nothing scripted a pick is cancelled.

#include "helpers/widgets/date_time_picker.h"

#include <QList>

#include <memory>

class ScriptedDateTimePicker : public DateTimePicker {
 public:
  ScriptedDateTimePicker();
  ~ScriptedDateTimePicker() override;

  void pickDateNext(const QDate& date) { m_dates.append(date); }
  void cancelDateNext() { m_dates.append(std::nullopt); }
  void pickTimeNext(const QTime& time) { m_times.append(time); }
  void cancelTimeNext() { m_times.append(std::nullopt); }

  [[nodiscard]] const QList<DatePickOptions>& dateRequests() const { return m_dateRequests; }
  [[nodiscard]] const QList<QTime>& timeRequests() const { return m_timeRequests; }

  [[nodiscard]] QCoro::Task<std::optional<QDate>> pickDate(DatePickOptions options) override;
  [[nodiscard]] QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override;

 private:
  /// Cleared when it goes: a question still waiting then answers nothing,
  /// without touching it (a test may end before what it started has answered).
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  QList<std::optional<QDate>> m_dates;
  QList<std::optional<QTime>> m_times;
  QList<DatePickOptions> m_dateRequests;
  QList<QTime> m_timeRequests;
};
