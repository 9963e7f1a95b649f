#pragma once

#include "helpers/utils/ordered_json.h"
#include "helpers/utils/request_utils.h"
#include "model/expense_model.h"

#include <QCoroTask>
#include <QList>
#include <QVariantMap>

/// The user's expenses under AppConstant::expenseUrl() ("/personal/expenses/"):
/// the whole list in one answer, and the creation of one expense. There is no
/// update or deletion.
namespace ExpenseService {

/// GET with "Authorization", "Content-Type" and "Accept-Language". Fails with
/// the translation of "session_expired" (sending nothing) without a token, with
/// that of "failed_to_fetch_expenses" on any status but 200, and with
/// JsonTypeError when an element does not read as an expense.
[[nodiscard]] QCoro::Task<QList<ExpenseModel>> fetchExpenses();
/// POST of the body, its keys in the order given, through Utils::post: the
/// result map as it gives it ("success" decided by the status alone).
[[nodiscard]] QCoro::Task<Utils::ResultMap> addExpense(Utils::OrderedFields body);

}  // namespace ExpenseService
