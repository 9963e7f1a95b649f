#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

/// One expense of the user's as the gateway lists it. Decoding is strict: a
/// required value missing, null or of another type fails the record
/// (JsonTypeError) and with it the whole list. "id" (an integer) and
/// "created_at" (a date-time) must be there, though the record keeps neither.
/// The amount may come as a number or as a numeric text ("12.50"). A date
/// without a zone is local time (a plain "2024-03-05" is local midnight); one
/// with "Z" or an offset is that instant, kept in UTC.
struct ExpenseModel {
  Q_GADGET
  Q_PROPERTY(double amount MEMBER amount)
  Q_PROPERTY(QString category MEMBER category)
  Q_PROPERTY(QDateTime date MEMBER date)

 public:
  double amount = 0;
  QString category;
  std::optional<QString> subCategory;
  std::optional<QString> note;
  QDateTime date;

  [[nodiscard]] static ExpenseModel fromJson(const QJsonObject& json);
  friend bool operator==(const ExpenseModel&, const ExpenseModel&) = default;
};

/// The expenses of one calendar day: its local midnight and their sum.
struct DailyExpense {
  QDateTime date;
  double amount = 0;
  friend bool operator==(const DailyExpense&, const DailyExpense&) = default;
};

/// The expenses of one month: its short name ("Mar") and their sum.
struct MonthlyExpenseData {
  QString month;
  double amount = 0;
  friend bool operator==(const MonthlyExpenseData&, const MonthlyExpenseData&) = default;
};
