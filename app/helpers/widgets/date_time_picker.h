#pragma once

// Where a controller asks the user for a date or a time of day.
//
//   DatePickOptions options;
//   options.initial = m_picked.isValid() ? m_picked : QDate::currentDate();
//   options.first = QDate(2015, 8, 1);
//   options.last = QDate(2101, 1, 1);
//   const std::optional<QDate> date = co_await DateTimePicker::current()->pickDate(options);
//   if (!guard || !date) co_return;                    // cancelled (or the controller is gone)
//   const std::optional<QTime> time = co_await DateTimePicker::current()->pickTime(QTime(9, 30));
//
// In the application the kit's calendar and clock (DatePickerDialog,
// TimePickerDialog) answer, shown by the window's PickerHost; a test installs a
// scripted picker (tests/support/scripted_date_time_picker.h).

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTime>

#include <functional>

#include <optional>

/// What a date pick offers.
struct DatePickOptions {
  /// The day it opens on (kept inside the bounds); today when invalid.
  QDate initial;
  /// The first and the last day that can be picked; invalid for no bound.
  QDate first;
  QDate last;
};

class DateTimePicker {
 public:
  DateTimePicker() = default;
  virtual ~DateTimePicker();
  DateTimePicker(const DateTimePicker&) = delete;
  DateTimePicker& operator=(const DateTimePicker&) = delete;

  /// The day the user picked, or none when the calendar was closed without one.
  [[nodiscard]] virtual QCoro::Task<std::optional<QDate>> pickDate(DatePickOptions options) = 0;
  /// The time of day the user picked (hour and minute), or none.
  [[nodiscard]] virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial) = 0;

  /// The installed picker, else the kit's dialogs.
  [[nodiscard]] static DateTimePicker* current();
  /// Puts a picker in place of the dialogs (not owned; it must outlive its
  /// use); nullptr puts the dialogs back.
  static void install(DateTimePicker* picker);
};

/// The kit's calendar and clock as a DateTimePicker (QML singleton
/// DateTimeDialogs): each pick is a request that the window's PickerHost
/// answers with answer(ticket, value). One pick at a time: asking while one is
/// open, or while no host is shown, answers none at once.
class DateTimeDialogs : public QObject, public DateTimePicker {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// A pick is open.
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

 public:
  [[nodiscard]] static DateTimeDialogs* instance();
  static DateTimeDialogs* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] bool busy() const { return m_ticket != 0; }

  [[nodiscard]] QCoro::Task<std::optional<QDate>> pickDate(DatePickOptions options) override;
  [[nodiscard]] QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override;

  /// The host's answer to a request: "yyyy-MM-dd" or "HH:mm", "" when closed
  /// without a choice.
  Q_INVOKABLE void answer(int ticket, const QString& value);

 signals:
  /// Open the calendar (dates as "yyyy-MM-dd", "" for no bound).
  void dateRequested(int ticket, const QString& initial, const QString& first, const QString& last);
  /// Open the clock ("HH:mm").
  void timeRequested(int ticket, const QString& initial);
  void answered(int ticket, const QString& value);
  void busyChanged();

 private:
  explicit DateTimeDialogs(QObject* parent = nullptr);
  QCoro::Task<QString> request(const std::function<void(int)>& ask);

  int m_ticket = 0;
  int m_lastTicket = 0;
  QString m_answer;
};
