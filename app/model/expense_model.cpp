/*
 * Decodes one expense from gateway JSON, with two helpers that check the amount and the dates
 * before anything is stored.
 */
#include "expense_model.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/formatters.h"

#include <QJsonValue>

#include <cmath>

namespace {

// A number, or a text that reads as one ("7", "12.50"), as a decimal number.
double expenseRecordAmount(const QJsonValue& value) {
  if (value.isDouble()) return value.toDouble();
  if (!value.isString()) JsonField::unexpected(QStringLiteral("amount"));
  bool ok = false;
  // Parsing uses the C locale whatever the user's settings: " 12.50 " gives 12.5, while "12,50"
  // fails.
  const double amount = value.toString().trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(amount)) JsonField::unexpected(QStringLiteral("amount"));
  return amount;
}

QDateTime expenseRecordDate(const QJsonValue& value, const QString& key) {
  if (!value.isString()) JsonField::unexpected(key);
  const std::optional<QDateTime> parsed = Utils::parseIsoDateTime(value.toString());
  if (!parsed) JsonField::unexpected(key);
  return *parsed;
}

}  // namespace

// The first two reads serve only as checks: their results are dropped, but a bad id or creation
// time still throws.
ExpenseModel ExpenseModel::fromJson(const QJsonObject& json) {
  (void)JsonField::requiredInteger(json, QStringLiteral("id"));
  (void)expenseRecordDate(json.value(QStringLiteral("created_at")), QStringLiteral("created_at"));
  ExpenseModel expense;
  expense.amount = expenseRecordAmount(json.value(QStringLiteral("amount")));
  expense.category = JsonField::requiredText(json, QStringLiteral("category"));
  expense.subCategory = JsonField::textOrNone(json, QStringLiteral("sub_category"));
  expense.note = JsonField::textOrNone(json, QStringLiteral("note"));
  expense.date = expenseRecordDate(json.value(QStringLiteral("date")), QStringLiteral("date"));
  return expense;
}
