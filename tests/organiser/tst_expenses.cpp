// Expenses: the record, the service against the fake gateway, and the expense
// controller (the date window and its presets, the search, the totals, the
// day and month buckets, the sub-categories, the add form and its
// submission, the table's pages) with a fixed clock in a fixed time zone.

#include "app_constant.h"
#include "controller/apps/expenses/expense_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/expense_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/clock.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/scripted_date_time_picker.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include <ctime>
#include <memory>

namespace {

const QString kExpensesPath = QStringLiteral("/api/personal/expenses/");

/// One expense as the gateway lists it; a null sub-category or note is sent as null.
QJsonObject expenseJson(const QJsonValue& amount, const QString& category, const QString& date,
                        const QJsonValue& note = QJsonValue::Null, const QJsonValue& sub = QJsonValue::Null) {
  static qint64 id = 1;
  return {{"id", id++},     {"amount", amount}, {"category", category}, {"sub_category", sub},
          {"note", note},   {"date", date},     {"created_at", "2024-03-01T08:00:00Z"}};
}

ExpenseModel expenseOn(const QDateTime& date, double amount = 1, const QString& category = QStringLiteral("food"),
                       std::optional<QString> note = std::nullopt, std::optional<QString> sub = std::nullopt) {
  ExpenseModel e;
  e.amount = amount;
  e.category = category;
  e.date = date;
  e.note = std::move(note);
  e.subCategory = std::move(sub);
  return e;
}

QDateTime localAt(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

QString topTitledMessage() { return MessageHub::instance()->titledSnackBar().value("message").toString(); }

}  // namespace

class TestExpenses : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void recordReads_data();
  void recordReads();
  void listReadAndRefused();
  void createSendsTheBodyInOrder();

  void windowKeepsADayEitherSide_data();
  void windowKeepsADayEitherSide();
  void presets_data();
  void presets();
  void pickedWindowEnds();
  void search_data();
  void search();
  void monthsAcrossTheYearsEnd();
  void dayBuckets();
  void categoryTotalsAndTop_data();
  void categoryTotalsAndTop();
  void highestSpendingDay_data();
  void highestSpendingDay();
  void emptyListDerivesNothing();
  void subCategories();

  void amountChecks_data();
  void amountChecks();
  void successReloadsThenCloses();
  void refusalKeepsTheForm();
  void failedReadKeepsTheList();

  void pagesStayInsideTheList();
  void categoryDialogKeepsItsList();

 private:
  ExpenseController* openPage(const QJsonArray& answer);
  ExpenseController* withExpenses(const QList<ExpenseModel>& expenses);

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<QObject> m_form;
};

void TestExpenses::initTestCase() {
  // Local time one hour east of UTC in winter, so local and UTC days differ.
  qputenv("TZ", "Europe/Paris");
  tzset();
  QCOMPARE(QDateTime(QDate(2024, 1, 15), QTime(0, 0)).offsetFromUtc(), 3600);
}

void TestExpenses::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_gateway->on("GET", kExpensesPath, FakeResponse::json(200, QJsonArray{}));
  m_form = std::make_unique<QObject>();
  Clock::setNow(localAt(2024, 3, 15, 14, 30));
  MessageHub::instance()->resetForTesting();
}

void TestExpenses::cleanup() {
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
  Clock::reset();
  MessageHub::instance()->resetForTesting();
}

ExpenseController* TestExpenses::openPage(const QJsonArray& answer) {
  m_gateway->on("GET", kExpensesPath, FakeResponse::json(200, answer));
  auto* controller = ControllerRegistry::instance()->put<ExpenseController>();
  controller->validator()->setFormKey(m_form.get());
  [[maybe_unused]] const bool read = QTest::qWaitFor(
      [this, controller] { return !controller->loading() && m_gateway->count("GET", kExpensesPath) > 0; }, 5000);
  return controller;
}

ExpenseController* TestExpenses::withExpenses(const QList<ExpenseModel>& expenses) {
  // The list as the gateway gives it: the record's own reading is tested apart.
  QJsonArray answer;
  for (const ExpenseModel& e : expenses) {
    const QString date = e.date.timeSpec() == Qt::UTC ? e.date.toString("yyyy-MM-dd'T'HH:mm:ss'Z'")
                                                      : e.date.toString("yyyy-MM-dd'T'HH:mm:ss");
    answer.append(expenseJson(e.amount, e.category, date, e.note ? QJsonValue(*e.note) : QJsonValue(),
                              e.subCategory ? QJsonValue(*e.subCategory) : QJsonValue()));
  }
  ExpenseController* controller = openPage(answer);
  [[maybe_unused]] const bool all =
      QTest::qWaitFor([&] { return controller->expenses().size() == expenses.size(); }, 5000);
  return controller;
}

// --- record and service ---------------------------------------------------------------

void TestExpenses::recordReads_data() {
  QTest::addColumn<QJsonObject>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<double>("amount");
  QTest::addColumn<QDateTime>("date");
  const QDateTime localMidnight = localAt(2024, 3, 5);
  QTest::newRow("number") << expenseJson(12.5, "food", "2024-03-05") << true << 12.5 << localMidnight;
  QTest::newRow("amount as text") << expenseJson("7", "food", "2024-03-05") << true << 7.0 << localMidnight;
  QTest::newRow("padded decimal text") << expenseJson("12.50", "food", "2024-03-05") << true << 12.5 << localMidnight;
  QTest::newRow("Z is UTC") << expenseJson(1, "food", "2024-03-05T23:30:00Z") << true << 1.0
                            << QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC);
  QTest::newRow("no zone is local") << expenseJson(1, "food", "2024-03-05T23:30:00") << true << 1.0
                                    << localAt(2024, 3, 5, 23, 30);
  QTest::newRow("null amount") << expenseJson(QJsonValue::Null, "food", "2024-03-05") << false << 0.0 << QDateTime();
  QTest::newRow("words for amount") << expenseJson("seven", "food", "2024-03-05") << false << 0.0 << QDateTime();
  QJsonObject noId = expenseJson(1, "food", "2024-03-05");
  noId.remove("id");
  QTest::newRow("no id") << noId << false << 0.0 << QDateTime();
  QJsonObject noCreated = expenseJson(1, "food", "2024-03-05");
  noCreated.remove("created_at");
  QTest::newRow("no created_at") << noCreated << false << 0.0 << QDateTime();
  QTest::newRow("no date") << expenseJson(1, "food", "soon") << false << 0.0 << QDateTime();
}

void TestExpenses::recordReads() {
  QFETCH(QJsonObject, json);
  QFETCH(bool, valid);
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)ExpenseModel::fromJson(json));
    return;
  }
  QFETCH(double, amount);
  QFETCH(QDateTime, date);
  const ExpenseModel e = ExpenseModel::fromJson(json);
  QCOMPARE(e.amount, amount);
  QCOMPARE(e.date, date);
  QCOMPARE(e.date.timeSpec(), date.timeSpec());
  QVERIFY(!e.note && !e.subCategory);
}

void TestExpenses::listReadAndRefused() {
  m_gateway->on("GET", kExpensesPath,
                FakeResponse::json(200, QJsonArray{expenseJson(3, "rent", "2024-03-02"), expenseJson(1, "food", "2024-03-01")}));
  const QList<ExpenseModel> list = awaitTask(ExpenseService::fetchExpenses());
  QCOMPARE(list.size(), 2);
  QCOMPARE(list.at(0).category, QStringLiteral("rent"));  // the answer's order
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.header("Accept-Language"), QStringLiteral("en"));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QVERIFY(sent.bearerToken().size() > 0);

  m_gateway->on("GET", kExpensesPath, FakeResponse::json(500, QJsonObject{}));
  try {
    (void)awaitTask(ExpenseService::fetchExpenses());
    QFAIL("read");
  } catch (const AppException& error) {
    QCOMPARE(error.message(), translated("failed_to_fetch_expenses"));
  }

  awaitTask(LocalStorage::clearTokens());
  const int before = m_gateway->requests().size();
  QVERIFY_THROWS_EXCEPTION(AppException, (void)awaitTask(ExpenseService::fetchExpenses()));
  QCOMPARE(m_gateway->requests().size(), before);
}

void TestExpenses::createSendsTheBodyInOrder() {
  TestEnvironment::useLanguage("sw");
  m_gateway->on("POST", kExpensesPath, FakeResponse::json(201, QJsonObject{{"id", 5}}));
  Utils::OrderedFields body{{"amount", 12.5}, {"note", ""}, {"category", "transport"},
                            {"sub_category", QJsonValue::Null}, {"date", "2024-03-05"}};
  const Utils::ResultMap result = awaitTask(ExpenseService::addExpense(body));
  QVERIFY(result.success);
  QCOMPARE(result.status, 201);
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.body, QByteArray(R"({"amount":12.5,"note":"","category":"transport","sub_category":null,"date":"2024-03-05"})"));
  // The network layer may add the system's own Accept-Language; ours is not sent.
  QVERIFY(sent.header("Accept-Language") != QStringLiteral("sw"));

  // The status alone decides: a refusal carrying "success": true is still one.
  m_gateway->on("POST", kExpensesPath, FakeResponse::json(400, QJsonObject{{"error", "bad"}, {"success", true}}));
  const Utils::ResultMap refused = awaitTask(ExpenseService::addExpense(body));
  QVERIFY(!refused.success);
  QCOMPARE(refused.error, QStringLiteral("bad"));
}

// --- window and search ------------------------------------------------------------------

void TestExpenses::windowKeepsADayEitherSide_data() {
  QTest::addColumn<QDateTime>("date");
  QTest::addColumn<bool>("inside");
  // The window is 10 to 20 March at local midnight.
  QTest::newRow("a whole day before the start") << localAt(2024, 3, 9) << false;
  QTest::newRow("a second later") << localAt(2024, 3, 9, 0, 0, 1) << true;
  QTest::newRow("the start day") << localAt(2024, 3, 10) << true;
  QTest::newRow("the end day's last minute") << localAt(2024, 3, 20, 23, 59) << true;
  QTest::newRow("a whole day after the end") << localAt(2024, 3, 21) << false;
  QTest::newRow("the end's next day in UTC, before local midnight") << QDateTime(QDate(2024, 3, 20), QTime(22, 30), Qt::UTC)
                                                                    << true;
  QTest::newRow("local midnight as UTC") << QDateTime(QDate(2024, 3, 20), QTime(23, 0), Qt::UTC) << false;
}

void TestExpenses::windowKeepsADayEitherSide() {
  QFETCH(QDateTime, date);
  QFETCH(bool, inside);
  ExpenseController* controller = withExpenses({expenseOn(date)});
  controller->setFilter(localAt(2024, 3, 10), localAt(2024, 3, 20));
  QCOMPARE(controller->filteredExpenses().size(), inside ? 1 : 0);
  // Either end alone leaves the other open.
  controller->setFilter(std::nullopt, localAt(2024, 3, 20));
  QCOMPARE(controller->filteredExpenses().size(), date < localAt(2024, 3, 21) ? 1 : 0);
  controller->clearFilter();
  QCOMPARE(controller->filteredExpenses().size(), 1);
}

void TestExpenses::presets_data() {
  QTest::addColumn<QDateTime>("now");
  QTest::addColumn<QString>("preset");
  QTest::addColumn<QDateTime>("from");
  QTest::addColumn<QDateTime>("to");
  const QDateTime leap = localAt(2024, 2, 10, 15, 0);
  QTest::newRow("this month in a leap February") << leap << "month" << localAt(2024, 2, 1) << localAt(2024, 2, 29);
  QTest::newRow("this month in December") << localAt(2023, 12, 31, 23, 0) << "month" << localAt(2023, 12, 1)
                                          << localAt(2023, 12, 31);
  QTest::newRow("this year") << leap << "year" << localAt(2024, 1, 1) << localAt(2024, 12, 31);
  QTest::newRow("last 30 days: 2,592,000 seconds") << leap << "30" << leap.addSecs(-2592000) << leap;
}

void TestExpenses::presets() {
  QFETCH(QDateTime, now);
  QFETCH(QString, preset);
  QFETCH(QDateTime, from);
  QFETCH(QDateTime, to);
  Clock::setNow(now);
  ExpenseController* controller = withExpenses({});
  if (preset == "month") controller->filterThisMonth();
  if (preset == "year") controller->filterThisYear();
  if (preset == "30") controller->filterLast30Days();
  QCOMPARE(controller->fromDate().value(), from);
  QCOMPARE(controller->toDate().value(), to);
}

void TestExpenses::pickedWindowEnds() {
  ScriptedDateTimePicker picker;
  const QDate today = Clock::now().date();
  ExpenseController* controller = withExpenses({expenseOn(localAt(2024, 1, 1)), expenseOn(localAt(2024, 3, 1))});
  // A "to" date alone leaves the start open.
  picker.pickDateNext(QDate(2024, 2, 1));
  awaitTask(controller->pickWindowEndAsync(false));
  QVERIFY(!controller->fromDate());
  QCOMPARE(controller->toDate().value(), localAt(2024, 2, 1));
  QCOMPARE(controller->filteredExpenses().size(), 1);
  QCOMPARE(controller->toDateText(), QStringLiteral("Feb 1, 2024"));
  // The calendar opened on today, from 2000 to 2100.
  QCOMPARE(picker.dateRequests().constLast().initial, today);
  QCOMPARE(picker.dateRequests().constLast().first, QDate(2000, 1, 1));
  QCOMPARE(picker.dateRequests().constLast().last, QDate(2100, 1, 1));
  // Closing the calendar changes nothing; the next opening starts at the end set.
  picker.cancelDateNext();
  awaitTask(controller->pickWindowEndAsync(false));
  QCOMPARE(controller->toDate().value(), localAt(2024, 2, 1));
  QCOMPARE(picker.dateRequests().constLast().initial, QDate(2024, 2, 1));
  QCOMPARE(controller->fromDateText(), QString());
}

void TestExpenses::search_data() {
  QTest::addColumn<QString>("query");
  QTest::addColumn<QStringList>("found");
  QTest::newRow("empty keeps all") << "" << QStringList{"no note", "empty note", "Lunch with Ann"};
  QTest::newRow("key in capitals, without a note") << "FOOD" << QStringList{"no note"};
  QTest::newRow("note in any case") << "ANN" << QStringList{"Lunch with Ann"};
  QTest::newRow("a note hides the category") << "rent" << QStringList{};
}

void TestExpenses::search() {
  QFETCH(QString, query);
  QFETCH(QStringList, found);
  ExpenseController* controller =
      withExpenses({expenseOn(localAt(2024, 3, 1), 1, "food"), expenseOn(localAt(2024, 3, 2), 2, "food", QString()),
                    expenseOn(localAt(2024, 3, 3), 3, "rent", "Lunch with Ann")});
  controller->searchExpenses(query);
  QStringList names;
  for (const ExpenseModel& e : controller->filteredExpenses()) {
    names << (!e.note ? QStringLiteral("no note") : e.note->isEmpty() ? QStringLiteral("empty note") : *e.note);
  }
  QCOMPARE(names, found);
}

// --- derived values ---------------------------------------------------------------------

void TestExpenses::monthsAcrossTheYearsEnd() {
  Clock::setNow(localAt(2025, 1, 15, 9, 0));
  ExpenseController* controller = withExpenses({
      expenseOn(localAt(2025, 1, 3), 10), expenseOn(localAt(2024, 12, 31, 23, 0), 5), expenseOn(localAt(2024, 12, 1), 1),
      expenseOn(localAt(2024, 2, 1), 7),
      expenseOn(localAt(2024, 1, 31), 100),  // thirteen months back: no bucket
      expenseOn(QDateTime(QDate(2024, 1, 31), QTime(23, 30), Qt::UTC), 200),  // read in UTC: January too
  });
  const QList<MonthlyExpenseData> months = controller->monthlyTrendData();
  QCOMPARE(months.size(), 12);
  QCOMPARE(months.first(), (MonthlyExpenseData{"Feb", 7}));
  QCOMPARE(months.at(10), (MonthlyExpenseData{"Dec", 6}));
  QCOMPARE(months.last(), (MonthlyExpenseData{"Jan", 10}));
  double sum = 0;
  for (const MonthlyExpenseData& m : months) sum += m.amount;
  QCOMPARE(sum, 23.0);
  QCOMPARE(controller->filteredTotal(), 323.0);
  QCOMPARE(controller->monthlyStep(), 2.5);  // a quarter of the largest month
}

void TestExpenses::dayBuckets() {
  ExpenseController* controller = withExpenses({expenseOn(localAt(2024, 3, 20, 18, 0), 4),
                                                 expenseOn(localAt(2024, 3, 1), 1), expenseOn(localAt(2024, 3, 20), 2)});
  const QList<DailyExpense> days = controller->dailyExpenses();
  QCOMPARE(days, (QList<DailyExpense>{{localAt(2024, 3, 1), 1}, {localAt(2024, 3, 20), 6}}));
  const QVariantList points = controller->dailyPoints();
  QCOMPARE(points.size(), 2);  // adjacent, the days between not filled in
  QCOMPARE(points.at(1).toMap().value("label").toString(), QStringLiteral("3/20"));
  QCOMPARE(controller->dailyStep(), 1.5);
}

void TestExpenses::categoryTotalsAndTop_data() {
  QTest::addColumn<QList<ExpenseModel>>("expenses");
  QTest::addColumn<QString>("top");
  QTest::addColumn<double>("foodTotal");
  QTest::addColumn<QString>("foodShare");
  const QDateTime day = localAt(2024, 3, 1);
  QTest::newRow("food alone") << QList<ExpenseModel>{expenseOn(day, 4, "food"), expenseOn(day, 6, "food")} << "food"
                              << 10.0 << "100.0%";
  QTest::newRow("a tie goes to the earlier key")
      << QList<ExpenseModel>{expenseOn(day, 5, "other"), expenseOn(day, 5, "transport")} << "transport" << 0.0 << "0.0%";
  QTest::newRow("keys are case-sensitive") << QList<ExpenseModel>{expenseOn(day, 9, "Food"), expenseOn(day, 1, "food")}
                                           << "food" << 1.0 << "100.0%";
  QTest::newRow("only unknown keys") << QList<ExpenseModel>{expenseOn(day, 9, "Food")} << "N/A" << 0.0 << "0.0%";
  QTest::newRow("nothing spent") << QList<ExpenseModel>{expenseOn(day, 0, "food")} << "N/A" << 0.0 << "0.0%";
}

void TestExpenses::categoryTotalsAndTop() {
  QFETCH(QList<ExpenseModel>, expenses);
  QFETCH(QString, top);
  QFETCH(double, foodTotal);
  QFETCH(QString, foodShare);
  ExpenseController* controller = withExpenses(expenses);
  const QList<std::pair<QString, double>> totals = controller->filteredCategoryTotals();
  QCOMPARE(totals.size(), 24);
  QCOMPARE(totals.first(), (std::pair<QString, double>{"food", foodTotal}));
  QCOMPARE(totals.at(2).first, QStringLiteral("household expenses"));
  QCOMPARE(totals.last().first, QStringLiteral("other"));
  QCOMPARE(controller->topCategory(), top);
  const QVariantMap food = controller->categorySlices().first().toMap();
  QCOMPARE(food.value("percentText").toString(), foodShare);
  QCOMPARE(food.value("title").toString(), translated("food") + "\n" + foodShare);
}

void TestExpenses::highestSpendingDay_data() {
  QTest::addColumn<QList<ExpenseModel>>("expenses");
  QTest::addColumn<QString>("search");
  QTest::addColumn<QString>("day");
  QTest::newRow("times of one day add up")
      << QList<ExpenseModel>{expenseOn(localAt(2024, 3, 2), 5), expenseOn(localAt(2024, 3, 1, 8, 0), 3),
                             expenseOn(localAt(2024, 3, 1, 20, 0), 3)}
      << "" << "3/1/2024";
  QTest::newRow("a tie goes to the day met first")
      << QList<ExpenseModel>{expenseOn(localAt(2024, 3, 9), 5), expenseOn(localAt(2024, 3, 2), 5)} << "" << "3/9/2024";
  QTest::newRow("no expense") << QList<ExpenseModel>{} << "" << "N/A";
  QTest::newRow("none passes the search") << QList<ExpenseModel>{expenseOn(localAt(2024, 3, 9), 5)} << "zzz" << "N/A";
  QTest::newRow("a largest total of 0 still counts") << QList<ExpenseModel>{expenseOn(localAt(2024, 3, 9), 0)} << ""
                                                     << "3/9/2024";
}

void TestExpenses::highestSpendingDay() {
  QFETCH(QList<ExpenseModel>, expenses);
  QFETCH(QString, search);
  QFETCH(QString, day);
  ExpenseController* controller = withExpenses(expenses);
  controller->searchExpenses(search);
  QCOMPARE(controller->highestSpendingDay(), day);
}

void TestExpenses::emptyListDerivesNothing() {
  ExpenseController* controller = withExpenses({});
  QCOMPARE(controller->filteredTotal(), 0.0);
  QCOMPARE(controller->totalText(), QStringLiteral("0.00"));
  QCOMPARE(controller->topCategoryCard(), QStringLiteral("N/a"));
  QCOMPARE(controller->highestSpendingDay(), QStringLiteral("N/A"));
  QVERIFY(controller->dailyExpenses().isEmpty());
  const QList<MonthlyExpenseData> months = controller->monthlyTrendData();
  QCOMPARE(months.size(), 12);
  QCOMPARE(months.last().month, QStringLiteral("Mar"));
  QVERIFY(std::all_of(months.cbegin(), months.cend(), [](const MonthlyExpenseData& m) { return m.amount == 0; }));
  const QVariantList slices = controller->categorySlices();
  QCOMPARE(slices.size(), 24);
  QVERIFY(std::all_of(slices.cbegin(), slices.cend(),
                      [](const QVariant& s) { return s.toMap().value("percentText") == QStringLiteral("0.0%"); }));
  // The axes still step: never by 0.
  QCOMPARE(controller->monthlyStep(), 1.0);
  QCOMPARE(controller->dailyStep(), 1.0);
  QCOMPARE(controller->table()->count(), 0);
  QCOMPARE(controller->table()->pageCount(), 0);
}

void TestExpenses::subCategories() {
  const QDateTime day = localAt(2024, 3, 1);
  ExpenseController* controller = withExpenses(
      {expenseOn(day, 1, "transport", std::nullopt, " Uber "), expenseOn(day, 1, "transport", std::nullopt, "bus"),
       expenseOn(day, 1, "transport", std::nullopt, "Uber"), expenseOn(day, 1, "transport", std::nullopt, "   "),
       expenseOn(day, 1, "transport", std::nullopt, "Bus"), expenseOn(day, 1, "food", std::nullopt, "Lunch")});
  QCOMPARE(controller->getSubCategories("transport"), (QStringList{"Bus", "Uber", "bus"}));
  // Choosing a category picks its first earlier sub-category, or none.
  QVERIFY(controller->subCategoryIsText());
  controller->onCategoryChanged("transport");
  QCOMPARE(controller->selectedSubCategory().value(), QStringLiteral("Bus"));
  QVERIFY(!controller->subCategoryIsText());
  controller->onCategoryChanged("rent");
  QVERIFY(!controller->selectedSubCategory());
  QVERIFY(controller->subCategoryIsText());

  // "Add new...": blanks around a name go, the name joins the choices after
  // the earlier ones; cancelled, the field becomes a text field again.
  controller->onCategoryChanged("transport");
  controller->addSubCategory(QStringLiteral(" Taxi "));
  QCOMPARE(controller->selectedSubCategory().value(), QStringLiteral("Taxi"));
  QStringList texts;
  for (const QVariant& choice : controller->subCategoryChoices()) texts << choice.toMap().value("text").toString();
  QCOMPARE(texts, (QStringList{"Bus", "Uber", "bus", "Taxi", "Add new..."}));
  controller->addSubCategory(std::nullopt);
  QVERIFY(controller->subCategoryIsText());
  QCOMPARE(controller->selectedSubCategoryText(), QString());
}

// --- the add form -------------------------------------------------------------------------

void TestExpenses::amountChecks_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("category");
  QTest::addColumn<QString>("amountMessage");
  QTest::addColumn<QString>("categoryMessage");
  QTest::newRow("empty") << "" << "food" << translated("required") << "";
  QTest::newRow("letters") << "abc" << "food" << translated("invalid_amount") << "";
  QTest::newRow("comma decimal") << "12,5" << "food" << translated("invalid_amount") << "";
  QTest::newRow("no category") << "12.5" << "" << "" << translated("required");
}

void TestExpenses::amountChecks() {
  QFETCH(QString, amount);
  QFETCH(QString, category);
  QFETCH(QString, amountMessage);
  QFETCH(QString, categoryMessage);
  ExpenseController* controller = withExpenses({});
  controller->prepareCreate();
  controller->amountController()->setText(amount);
  if (!category.isEmpty()) controller->onCategoryChanged(category);
  awaitTask(controller->submitAsync());
  QCOMPARE(controller->validator()->fieldError("amount"), amountMessage);
  QCOMPARE(controller->validator()->fieldError("category"), categoryMessage);
  QCOMPARE(m_gateway->count("POST", kExpensesPath), 0);
  QVERIFY(!controller->form()->submitting());
}

void TestExpenses::successReloadsThenCloses() {
  ExpenseController* controller = withExpenses({});
  m_gateway->on("POST", kExpensesPath, FakeResponse::json(201, QJsonObject{{"id", 9}}));
  m_gateway->on("GET", kExpensesPath, FakeResponse::json(200, QJsonArray{expenseJson(12.5, "transport", "2024-03-15")}));
  controller->prepareCreate();
  controller->amountController()->setText(" 12.5 ");
  controller->onCategoryChanged("transport");
  controller->addSubCategory(QStringLiteral(" Taxi "));
  int readsWhenClosed = -1;
  connect(controller->form(), &RecordForm::closeRequested, this,
          [&] { readsWhenClosed = m_gateway->count("GET", kExpensesPath); });
  awaitTask(controller->submitAsync());

  QCOMPARE(m_gateway->last().method, QStringLiteral("GET"));
  const QList<RecordedRequest> sent = m_gateway->requests();
  const auto post = std::find_if(sent.cbegin(), sent.cend(), [](const RecordedRequest& r) {
    return r.method == "POST" && r.path == kExpensesPath;
  });
  QVERIFY(post != sent.cend());
  // Today's date (the clock's), the note as typed (nothing), keys in order.
  QCOMPARE(post->body,
           QByteArray(R"({"amount":12.5,"note":"","category":"transport","sub_category":"Taxi","date":"2024-03-15"})"));
  QCOMPARE(readsWhenClosed, 2);  // the list was read again before the dialog closed
  QCOMPARE(controller->expenses().size(), 1);
  QCOMPARE(controller->amountController()->text(), QString());
  QVERIFY(!controller->selectedCategory() && !controller->selectedSubCategory() && !controller->selectedDate());
  QVERIFY(!controller->form()->submitting());
}

void TestExpenses::refusalKeepsTheForm() {
  ExpenseController* controller = withExpenses({});
  m_gateway->on("POST", kExpensesPath, FakeResponse::json(400, QJsonObject{{"error", "bad"}}));
  controller->prepareCreate();
  controller->amountController()->setText("3");
  controller->noteController()->setText("Bread");
  controller->onCategoryChanged("food");
  controller->pickDate("2024-03-02");
  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  awaitTask(controller->submitAsync());
  QCOMPARE(closed.count(), 0);
  // The phrase, " : " and the gateway's error.
  QCOMPARE(topTitledMessage(), translated("failed_to_submit_expense") + " : bad");
  QCOMPARE(MessageHub::instance()->titledSnackBar().value("title").toString(), QStringLiteral("Error"));
  QCOMPARE(controller->amountController()->text(), QStringLiteral("3"));
  QCOMPARE(controller->noteController()->text(), QStringLiteral("Bread"));
  QCOMPARE(controller->selectedCategoryKey(), QStringLiteral("food"));
  QCOMPARE(controller->selectedDateText(), QStringLiteral("2024-03-02"));
  QVERIFY(!controller->form()->submitting());
  QCOMPARE(m_gateway->count("GET", kExpensesPath), 1);
}

void TestExpenses::failedReadKeepsTheList() {
  ExpenseController* controller = withExpenses({expenseOn(localAt(2024, 3, 1))});
  m_gateway->on("GET", kExpensesPath, FakeResponse::json(503, QJsonObject{}));
  awaitTask(controller->fetchExpensesAsync());
  QCOMPARE(controller->expenses().size(), 1);
  QCOMPARE(topTitledMessage(),
           translated("failed_to_fetch_expenses") + " : Exception: " + Utils::statusWords(503));
  QVERIFY(!controller->loading());
}

// --- the tables ---------------------------------------------------------------------------

void TestExpenses::pagesStayInsideTheList() {
  QList<ExpenseModel> six;
  for (int i = 1; i <= 6; ++i) six << expenseOn(localAt(2024, 3, i), i, i == 6 ? "rent" : "food");
  ExpenseController* controller = withExpenses(six);
  ExpensePager* table = controller->table();
  QCOMPARE(table->pageCount(), 2);
  QCOMPARE(table->pagerText(), QStringLiteral("1 / 2"));
  QVERIFY(!table->canGoBack() && table->canGoForward());
  QCOMPARE(table->rows()->count(), 5);
  table->next();
  QCOMPARE(table->rows()->count(), 1);
  QCOMPARE(table->rows()->at(0).category, QStringLiteral("rent"));  // the answer's order
  QVERIFY(table->canGoBack() && !table->canGoForward());
  table->next();  // no page past the last
  QCOMPARE(table->page(), 1);

  // Five left: one page, and the table shows it rather than an empty second.
  controller->searchExpenses("FOOD");
  QCOMPARE(table->pageCount(), 1);
  QCOMPARE(table->page(), 0);
  QCOMPARE(table->rows()->count(), 5);
  // None left, then all again: the first page.
  controller->searchExpenses("zzz");
  QCOMPARE(table->rows()->count(), 0);
  controller->searchExpenses("");
  QCOMPARE(table->pagerText(), QStringLiteral("1 / 2"));
}

void TestExpenses::categoryDialogKeepsItsList() {
  QList<ExpenseModel> list;
  for (int i = 1; i <= 7; ++i) list << expenseOn(localAt(2024, 3, i), i, "food", QStringLiteral("n%1").arg(i));
  list << expenseOn(localAt(2024, 3, 8), 1, "rent");
  ExpenseController* controller = withExpenses(list);
  controller->searchExpenses("n");
  controller->showCategoryExpenses("food");
  ExpensePager* dialog = controller->categoryTable();
  QCOMPARE(controller->categoryTitle(), translated("food"));
  QCOMPARE(dialog->count(), 7);
  dialog->next();
  QCOMPARE(dialog->rows()->count(), 2);
  // Later searches leave the open dialog's list alone; the next opening follows them.
  controller->searchExpenses("n7");
  QCOMPARE(dialog->count(), 7);
  controller->showCategoryExpenses("food");
  QCOMPARE(dialog->count(), 1);
  QCOMPARE(dialog->page(), 0);
  controller->showCategoryExpenses("gifts");
  QCOMPARE(dialog->count(), 0);
  QCOMPARE(dialog->pageCount(), 0);
}

QTEST_MAIN(TestExpenses)
#include "tst_expenses.moc"
