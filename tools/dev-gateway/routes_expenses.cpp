// The personal organiser's expenses: a year of sample expenses across the
// categories (some with sub-categories and notes, some dated in UTC), and the
// creation of one.

#include "dev_gateway.h"

#include <QDateTime>

#include <mutex>

namespace {

// One expense of the sample data. The ready-made JSON fields sit in values, while id and createdAt
// stay apart until expenseJson merges the three for an answer.
struct SampleExpense {
  qint64 id = 0;
  QJsonObject values;  ///< amount, category, sub_category, note, date
  QString createdAt;
};

// One owner's expenses and id counter. The list runs newest first, so a new expense is prepended.
// The 35 samples take ids 900 to 934, and the first expense created after them gets 935.
struct ExpenseStore {
  QList<SampleExpense> expenses;
  qint64 nextId = 900;
};

// Guards the map below and the stores inside it. Both handlers take it before calling
// expenseStoreOf and hold it while they use the returned reference.
std::mutex expensesMutex;
QMap<QString, ExpenseStore> expenseStoresByOwner;

// Sessions with the same businessId share one store, and a session without one gets a store by
// user id. The prefixes keep user 7 ("user:7") apart from business 7 ("business:7").
QString expenseOwnerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

// The null test has to come first: a missing sub-category or note becomes JSON null, not an empty
// string.
QJsonValue expenseOrNull(const char* text) { return text == nullptr ? QJsonValue() : QJsonValue(QString::fromUtf8(text)); }

// Looks the owner up and, on the first call, fills a store with the samples. The dates are fixed
// at that moment, so they do not move on while the process runs.
ExpenseStore& expenseStoreOf(const DevSession& session) {
  auto it = expenseStoresByOwner.find(expenseOwnerOf(session));
  if (it != expenseStoresByOwner.end()) return *it;
  ExpenseStore store;
  struct Sample {
    int daysBack;
    double amount;
    const char* category;
    const char* sub;
    const char* note;
  };
  // Newest first, as the gateway lists them; about a year back.
  const Sample samples[] = {
      {0, 12.5, "food", "Lunch", "Chicken and rice"},
      {1, 4.2, "transport", "Bus", nullptr},
      {2, 35, "mobile", "Airtime", "Monthly bundle"},
      {3, 18.75, "food", "Groceries", "Vegetables and fruit"},
      {5, 60, "fuel", nullptr, "Full tank"},
      {6, 9.99, "subscriptions", "Music", nullptr},
      {8, 22, "entertainment", "Cinema", "Two tickets"},
      {10, 7.5, "transport", "Uber", "Late meeting"},
      {13, 45, "health", "Pharmacy", nullptr},
      {16, 400, "rent", nullptr, "December rent"},
      {20, 28, "clothing", "Shoes", nullptr},
      {25, 15, "donations", nullptr, "Church"},
      {33, 52.3, "household expenses", "Cleaning", "Detergent and soap"},
      {38, 80, "utilities", "Electricity", nullptr},
      {45, 400, "rent", nullptr, "November rent"},
      {51, 30, "internet", "Fibre", nullptr},
      {63, 120, "education", "Books", "Term books"},
      {70, 19.9, "personal care", "Haircut", nullptr},
      {77, 400, "rent", nullptr, "October rent"},
      {92, 65, "gifts", nullptr, "Birthday present"},
      {108, 400, "rent", nullptr, nullptr},
      {121, 150, "insurance", "Car", nullptr},
      {139, 400, "rent", nullptr, nullptr},
      {150, 75, "child and family", "School trip", nullptr},
      {170, 400, "rent", nullptr, nullptr},
      {188, 200, "savings", nullptr, "Emergency fund"},
      {201, 400, "rent", nullptr, nullptr},
      {222, 90, "maintenance", "Plumber", "Kitchen sink"},
      {236, 400, "rent", nullptr, nullptr},
      {255, 250, "investments", nullptr, "Index fund"},
      {270, 44, "shopping", nullptr, nullptr},
      {290, 100, "debt", nullptr, "Loan instalment"},
      {310, 26, "food", "Lunch", nullptr},
      {335, 13, "other", nullptr, nullptr},
      {355, 400, "rent", nullptr, nullptr},
  };
  // Taken once, so that the whole set counts back from the same day even if midnight passes during
  // the loop.
  const QDate today = QDate::currentDate();
  int index = 0;
  for (const Sample& sample : samples) {
    const QDate day = today.addDays(-sample.daysBack);
    // Most dates are plain days; every fifth is an instant in UTC.
    const QString date = index % 5 == 4 ? QDateTime(day, QTime(9, 30), Qt::UTC).toString(Qt::ISODate)
                                        : day.toString(Qt::ISODate);
    // Amounts come in both JSON forms, so a client has to read both: index 0 gives the string
    // "12.50", index 1 the number 4.2.
    QJsonObject values{{"amount", index % 3 == 0 ? QJsonValue(QString::number(sample.amount, 'f', 2))
                                                 : QJsonValue(sample.amount)},
                       {"category", QString::fromUtf8(sample.category)},
                       {"sub_category", expenseOrNull(sample.sub)},
                       {"note", expenseOrNull(sample.note)},
                       {"date", date}};
    // The id is taken from the store's own counter as the sample is appended, so ids rise while
    // the dates go back.
    store.expenses.append({store.nextId++, values, QDateTime(day, QTime(10, 0), Qt::UTC).toString(Qt::ISODate)});
    ++index;
  }
  return *expenseStoresByOwner.insert(expenseOwnerOf(session), store);
}

// Works on a copy of values, so the stored expense never gains the id and created_at keys.
QJsonObject expenseJson(const SampleExpense& expense) {
  QJsonObject out = expense.values;
  out.insert("id", expense.id);
  out.insert("created_at", expense.createdAt);
  return out;
}

}  // namespace

DEV_GATEWAY_ROUTES(expenses) {
  const QString path = QStringLiteral("/api/personal/expenses/");
  gateway.onAuthenticated("GET", path, [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(expensesMutex);
    QJsonArray out;
    for (const SampleExpense& expense : expenseStoreOf(session).expenses) out.append(expenseJson(expense));
    return FakeResponse::json(200, out);
  });
  gateway.onAuthenticated("POST", path, [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(expensesMutex);
    const QJsonObject body = request.json();
    // Stricter than the samples: an amount sent as the string "12.50" is refused here. The checks
    // run in order, and the first failure is the one answered.
    if (!body.value("amount").isDouble()) return FakeResponse::json(400, QJsonObject{{"error", "amount must be a number"}});
    if (body.value("category").toString().isEmpty()) return FakeResponse::json(400, QJsonObject{{"error", "category is required"}});
    if (!QDate::fromString(body.value("date").toString(), Qt::ISODate).isValid()) {
      return FakeResponse::json(400, QJsonObject{{"error", "date must be yyyy-MM-dd"}});
    }
    ExpenseStore& store = expenseStoreOf(session);
    // The fields are kept as sent. A note sent as null stays null, while one left out is undefined
    // and QJsonObject drops its key.
    QJsonObject values{{"amount", body.value("amount")},
                       {"category", body.value("category")},
                       {"sub_category", body.value("sub_category")},
                       {"note", body.value("note")},
                       {"date", body.value("date")}};
    const SampleExpense expense{store.nextId++, values, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)};
    store.expenses.prepend(expense);
    return FakeResponse::json(201, expenseJson(expense));
  });
}
