#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

/// The date arithmetic and texts of the scheduler view (QML singleton
/// SchedulerDates). Dates are "yyyy-MM-dd" texts; views are "day", "week"
/// (Monday to Sunday), "workWeek" (Monday to Friday) and "schedule" (a list
/// of the coming days' events).
class SchedulerDates : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  static SchedulerDates* create(QQmlEngine*, QJSEngine*);

  /// The first day a view shows around the date: the date itself, or the
  /// Monday of its week for the week views.
  Q_INVOKABLE static QString firstDate(const QString& view, const QString& date);
  /// The number of days shown: 1, 7, 5, and 30 for the schedule.
  Q_INVOKABLE static int dayCount(const QString& view);
  /// How far "previous" and "next" move the shown date, in days.
  Q_INVOKABLE static int step(const QString& view);
  /// The date moved by a number of days; the date itself when it is not one.
  Q_INVOKABLE static QString addDays(const QString& date, int days);
  /// Days from one date to another; -1 when either is not a date.
  Q_INVOKABLE static int daysBetween(const QString& from, const QString& to);
  /// The title over the view: the day written out, the week's span
  /// ("14 – 20 Dec 2026") or the month and year.
  Q_INVOKABLE static QString title(const QString& view, const QString& date, const QString& languageCode);
  /// The short weekday name ("Mon") and the day of the month ("14").
  Q_INVOKABLE static QString weekdayName(const QString& date, const QString& languageCode);
  Q_INVOKABLE static QString dayNumber(const QString& date);
  /// A day of the schedule: "Tue, 15 Dec".
  Q_INVOKABLE static QString scheduleDay(const QString& date, const QString& languageCode);
  /// "08:00" for a minute of the day.
  Q_INVOKABLE static QString hourLabel(int hour);
  /// Black or white, whichever reads better on the colour.
  Q_INVOKABLE static QColor textColorOn(const QColor& background);

 private:
  explicit SchedulerDates(QObject* parent = nullptr) : QObject(parent) {}
};
