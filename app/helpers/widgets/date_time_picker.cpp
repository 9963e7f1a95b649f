/*
 * Turns a date or time pick into a question sent as a signal and an answer matched by ticket.
 * pickDate and pickTime emit a request and suspend; answer, called with the same ticket, stores
 * the text and wakes the coroutine, which parses it. One ticket is open at a time, and 0 stands
 * for none. An installed picker replaces these dialogs for callers of current().
 */
#include "date_time_picker.h"

#include <QCoroSignal>
#include <QMetaMethod>

namespace {

DateTimePicker* installedDateTimePicker = nullptr;

}  // namespace

DateTimePicker::~DateTimePicker() {
  // Keeps current() from returning a destroyed picker; a different picker installed since then
  // stays in place.
  if (installedDateTimePicker == this) installedDateTimePicker = nullptr;
}

DateTimePicker* DateTimePicker::current() {
  return installedDateTimePicker != nullptr ? installedDateTimePicker : DateTimeDialogs::instance();
}

void DateTimePicker::install(DateTimePicker* picker) { installedDateTimePicker = picker; }

DateTimeDialogs::DateTimeDialogs(QObject* parent) : QObject(parent) {}

DateTimeDialogs* DateTimeDialogs::instance() {
  static DateTimeDialogs* dialogs = new DateTimeDialogs;  // lives as long as the process
  return dialogs;
}

DateTimeDialogs* DateTimeDialogs::create(QQmlEngine*, QJSEngine*) {
  DateTimeDialogs* dialogs = instance();
  QJSEngine::setObjectOwnership(dialogs, QJSEngine::CppOwnership);
  return dialogs;
}

QCoro::Task<QString> DateTimeDialogs::request(const std::function<void(int)>& ask) {
  // A second pick ends at once with an empty text, which does not parse, so its caller gets
  // nullopt.
  if (m_ticket != 0) co_return QString();
  const int ticket = ++m_lastTicket;
  m_ticket = ticket;
  emit busyChanged();
  ask(ticket);
  // The host may answer at once, while it is asked.
  while (m_ticket == ticket) co_await qCoro(this, &DateTimeDialogs::answered);
  co_return m_answer;
}

QCoro::Task<std::optional<QDate>> DateTimeDialogs::pickDate(DatePickOptions options) {
  // With no receiver connected nobody would answer: the coroutine would wait for ever and its open
  // ticket would block later picks.
  if (!isSignalConnected(QMetaMethod::fromSignal(&DateTimeDialogs::dateRequested))) co_return std::nullopt;
  const QString value = co_await request([&](int ticket) {
    emit dateRequested(ticket, options.initial.toString(Qt::ISODate), options.first.toString(Qt::ISODate),
                       options.last.toString(Qt::ISODate));
  });
  const QDate date = QDate::fromString(value, Qt::ISODate);
  if (!date.isValid()) co_return std::nullopt;
  co_return date;
}

QCoro::Task<std::optional<QTime>> DateTimeDialogs::pickTime(QTime initial) {
  if (!isSignalConnected(QMetaMethod::fromSignal(&DateTimeDialogs::timeRequested))) co_return std::nullopt;
  const QString value = co_await request([&](int ticket) {
    emit timeRequested(ticket, initial.isValid() ? initial.toString(QStringLiteral("HH:mm")) : QString());
  });
  const QTime time = QTime::fromString(value, QStringLiteral("HH:mm"));
  if (!time.isValid()) co_return std::nullopt;
  co_return time;
}

void DateTimeDialogs::answer(int ticket, const QString& value) {
  // Drops a repeated or late answer, whose ticket is no longer the open one.
  if (ticket == 0 || ticket != m_ticket) return;
  // The ticket and the text are set before the signals, because the waiting loop tests m_ticket
  // when it wakes and then reads m_answer.
  m_ticket = 0;
  m_answer = value;
  emit busyChanged();
  emit answered(ticket, value);
}
