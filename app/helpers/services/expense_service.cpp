/*
 * Reads the expense list through ListReader and creates an expense through Utils::post().
 */
#include "expense_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>

namespace ExpenseService {

QCoro::Task<QList<ExpenseModel>> fetchExpenses() {
  // Not a coroutine itself: it hands on the reader's task, so the URL and the failure phrase are
  // worked out at the call.
  return ListReader::fetchList<ExpenseModel>(QUrl(AppConstant::expenseUrl()), translated("failed_to_fetch_expenses"),
                                             QStringLiteral("expense"), &ExpenseModel::fromJson);
}

QCoro::Task<Utils::ResultMap> addExpense(Utils::OrderedFields body) {
  co_return co_await Utils::post(AppConstant::expenseUrl(), std::move(body));
}

}  // namespace ExpenseService
