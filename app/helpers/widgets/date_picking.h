#pragma once

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/// The calendar arithmetic behind the kit's date and time pickers (QML
/// singleton DatePicking). Dates travel as "yyyy-MM-dd" texts and times as
/// "HH:mm" texts, so no view ever turns a date into a JavaScript Date (whose
/// midnight moves with the time zone); every step is a QDate's.
class DatePicking : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  [[nodiscard]] static DatePicking* instance();
  static DatePicking* create(QQmlEngine*, QJSEngine*);

  /// The date of a "yyyy-MM-dd" text (surrounding blanks ignored); invalid otherwise.
  [[nodiscard]] static QDate parse(const QString& text);
  /// "yyyy-MM-dd"; empty for an invalid date.
  [[nodiscard]] static QString format(const QDate& date);
  /// The date inside [first, last] nearest to it (a bound that is not a date
  /// bounds nothing).
  [[nodiscard]] static QDate clamp(const QDate& date, const QDate& first, const QDate& last);
  /// The locale of an application language code ("en", "sw", "es", "fr").
  [[nodiscard]] static QLocale localeOf(const QString& languageCode);

  /// Today as "yyyy-MM-dd".
  Q_INVOKABLE QString today() const;
  /// The text as a date text when it is one, else "".
  Q_INVOKABLE QString normalized(const QString& text) const;
  /// The picker's starting date: `initial` when it is a date, else today,
  /// kept inside [first, last].
  Q_INVOKABLE QString startingDate(const QString& initial, const QString& first, const QString& last) const;
  /// The date moved by days (or months, keeping the day inside the month) and
  /// kept inside [first, last]; the date itself when it is not one.
  Q_INVOKABLE QString addDays(const QString& date, int days, const QString& first, const QString& last) const;
  Q_INVOKABLE QString addMonths(const QString& date, int months, const QString& first, const QString& last) const;
  /// The date of year, month (1-12) and day; "" when there is none.
  Q_INVOKABLE QString dateOf(int year, int month, int day) const;
  /// The number of days of a month (1-12); 0 when there is no such month.
  Q_INVOKABLE int daysInMonth(int year, int month) const;
  /// The locale name of an application language code ("sw_TZ").
  Q_INVOKABLE QString localeName(const QString& languageCode) const;
  /// {year, month (1-12), day} of a date text; zeros when it is not one.
  Q_INVOKABLE QVariantMap parts(const QString& date) const;
  /// True when the date lies inside [first, last].
  Q_INVOKABLE bool inRange(const QString& date, const QString& first, const QString& last) const;
  /// True when a month (1-12) of a year has a day inside [first, last].
  Q_INVOKABLE bool monthInRange(int year, int month, const QString& first, const QString& last) const;

  /// The month's stand-alone name in the language ("Desemba", "diciembre").
  Q_INVOKABLE QString monthName(const QString& languageCode, int month) const;
  /// "December 2026" as the language writes a month and its year.
  Q_INVOKABLE QString monthTitle(const QString& languageCode, int year, int month) const;
  /// The seven short day names from the language's first day of the week.
  Q_INVOKABLE QStringList dayNames(const QString& languageCode) const;
  /// The seven short day names in the language, from the given first day
  /// (Qt::DayOfWeek, 1 = Monday).
  Q_INVOKABLE QStringList dayNamesFrom(const QString& languageCode, int firstDay) const;
  /// The first day of the week of the picker's month grid: the default locale's.
  Q_INVOKABLE int gridFirstDayOfWeek() const;
  /// The 42 days (six weeks, "yyyy-MM-dd") of a month's grid (1-12), from the
  /// week holding its first day, starting on `firstDay` (Qt::DayOfWeek,
  /// 1 = Monday); empty when there is no such month.
  Q_INVOKABLE QStringList monthGridDays(int year, int month, int firstDay) const;
  /// The hour and the minute of an "HH:mm" text; -1 when it is not one.
  Q_INVOKABLE int hourOf(const QString& time) const;
  Q_INVOKABLE int minuteOf(const QString& time) const;
  /// The first day of the week in the language (Qt::DayOfWeek, 1 = Monday).
  Q_INVOKABLE int firstDayOfWeek(const QString& languageCode) const;
  /// The date written out whole in the language ("Tuesday 15 December 2026"),
  /// for the screen reader and the picker's title.
  Q_INVOKABLE QString longDate(const QString& languageCode, const QString& date) const;

  /// "HH:mm" of an hour and a minute (both kept in range).
  Q_INVOKABLE QString timeOf(int hour, int minute) const;
  /// {hour, minute} of an "HH:mm" text; none of them when it is not one.
  Q_INVOKABLE QVariantMap timeParts(const QString& time) const;
  /// The time as the language writes it ("14:30", or with AM/PM).
  Q_INVOKABLE QString timeText(const QString& languageCode, const QString& time) const;

 private:
  explicit DatePicking(QObject* parent = nullptr);
};
