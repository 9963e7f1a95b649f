#include "expense_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/long_list.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>

namespace ExpenseService {

QCoro::Task<QList<ExpenseModel>> fetchExpenses() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::expenseUrl()), headers);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_fetch_expenses"));
  // A long list is read on a worker thread: the window goes on meanwhile.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<ExpenseModel>>(response, [&unreadable](const HttpResponse& answer) {
    const QJsonValue decoded = Utils::decodedAnswer(answer, unreadable);
    if (!decoded.isArray()) throw JsonTypeError(QStringLiteral("The expense list is not a list"));
    const QJsonArray items = decoded.toArray();
    QList<ExpenseModel> expenses;
    expenses.reserve(items.size());
    for (const QJsonValue& item : items) {
      expenses.append(ExpenseModel::fromJson(JsonField::requiredObject(item, QStringLiteral("expense"))));
    }
    return expenses;
  });
}

QCoro::Task<Utils::ResultMap> addExpense(Utils::OrderedFields body) {
  co_return co_await Utils::post(AppConstant::expenseUrl(), std::move(body));
}

}  // namespace ExpenseService
