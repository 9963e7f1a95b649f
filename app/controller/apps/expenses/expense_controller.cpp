/*
 * Loads the expenses, narrows them by date window and search text, and derives the totals, charts
 * and tables from what is left. Changes of the loaded list, the window, the search or the language
 * run through showFiltered(): derive() recomputes the values, the main table takes the filtered
 * list, and the views are notified. Two pagers cut lists into pages, one for the filtered expenses
 * and one for a single category. The add form keeps its amount and note in text controllers and
 * its category, sub-category and date in optionals; a saved expense empties them and reloads the
 * list.
 */
#include "expense_controller.h"

#include "helpers/forms/required_text_rule.h"
#include "helpers/services/expense_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/async.h"
#include "helpers/utils/clock.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/request_utils.h"
#include "helpers/widgets/date_picking.h"
#include "helpers/widgets/date_time_picker.h"

#include <QHash>
#include <QJsonValue>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString kExpenseAmountField = QStringLiteral("amount");
const QString kExpenseCategoryField = QStringLiteral("category");
// Marks "no top category" inside m_topCategory. It is compared, not shown: the text functions put
// the translated "not_available" in its place.
const QString kExpenseNoAnswer = QStringLiteral("N/A");

/// A category's name in the current language. Its key is the gateway's
/// value, and the text of the table under it; "food" names a dish there (a
/// recipe's), so the category reads the table's "food_expense".
QString expenseCategoryText(const QString& key) {
  return Translator::translate(key == QLatin1String("food") ? QStringLiteral("food_expense") : key);
}
// The value of the drop-down's last entry. It stands for an action, and chooseSubCategory() keeps
// it from being stored as a sub-category.
const QString kExpenseAddNew = QStringLiteral("add_new");
constexpr qint64 kExpenseDaySeconds = 86400;

/// The amount as the form reads it: a decimal number in the user's language
/// ("12,5" or "12.5" in French); none for anything else.
std::optional<double> expenseAmountOf(const QString& text) { return Utils::readDecimal(text); }

/// "required" for an empty amount; for one that is no number, how to write
/// it ("invalid_amount", or both forms of a "12.345" that reads two ways).
class ExpenseAmountRule final : public MyFieldValidatorRule {
 public:
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    if (!value || value->isEmpty()) return translated("required");
    if (!expenseAmountOf(*value)) return Utils::numberRefusal(*value, false, translated("invalid_amount"));
    return std::nullopt;
  }
};

QLocale expenseLocale() { return DatePicking::localeOf(Utils::getLanguageCode()); }

bool expenseEnglish() { return Utils::getLanguageCode() == QLatin1String("en"); }

// Two decimals after the language's decimal sign, without grouping.
QString expenseMoney(double amount) { return Utils::numberText(amount, 2); }

// Local midnight. The ends of picked windows and the days of the daily chart are made this way.
QDateTime expenseMidnight(const QDate& day) { return QDateTime(day, QTime(0, 0)); }

}  // namespace

// --- rows and pager -----------------------------------------------------------

ExpenseRowsModel::ExpenseRowsModel(QObject* parent) : RecordListModel<ExpenseModel>(parent) {
  // The texts are made inside the role functions, not stored in the records, so a language change
  // only needs the rows to be set again (see redraw()).
  addRole("amountText", [](const ExpenseModel& e) { return expenseMoney(e.amount); });
  addRole("categoryText", [](const ExpenseModel& e) { return expenseCategoryText(e.category); });
  addRole("subCategoryText", [](const ExpenseModel& e) { return e.subCategory.value_or(QString()); });
  addRole("dateText", [](const ExpenseModel& e) { return ExpenseController::mediumDateText(e.date.date()); });
  addRole("noteText", [](const ExpenseModel& e) { return e.note.value_or(QString()); });
  // Expenses are neither edited nor deleted: the action column stays empty.
  addRole("actionText", [](const ExpenseModel&) { return QString(); });
}

ExpensePager::ExpensePager(QObject* parent) : QObject(parent), m_rows(new ExpenseRowsModel(this)) {}

QString ExpensePager::pagerText() const {
  // m_page counts from 0 and the text from 1: index 0 of three pages reads "1 / 3".
  return QString::number(m_page + 1) + QStringLiteral(" / ") + QString::number(pageCount());
}

// Keeps the user's page while the new list still has it: index 4 stays with five pages but becomes
// 1 with two. The inner max() covers a list without pages, as std::clamp must not get an upper
// bound below its lower one.
void ExpensePager::setExpenses(QList<ExpenseModel> expenses) {
  m_expenses = std::move(expenses);
  // A shorter list must not leave the table past its end.
  m_page = std::clamp(m_page, 0, std::max(0, pageCount() - 1));
  showPage();
}

void ExpensePager::start(QList<ExpenseModel> expenses) {
  // Reset first, because setExpenses() would otherwise keep the page of the list shown before.
  m_page = 0;
  setExpenses(std::move(expenses));
}

// Sets the same records again, so that views read the translated texts anew.
void ExpensePager::redraw() { showPage(); }

void ExpensePager::previous() {
  if (!canGoBack()) return;
  --m_page;
  showPage();
}

void ExpensePager::next() {
  if (!canGoForward()) return;
  ++m_page;
  showPage();
}

void ExpensePager::showPage() {
  // Widened before the multiplication, so the product is not computed in int. mid() stops at the
  // end of the list, which lets the last page be shorter than the others.
  const qsizetype first = static_cast<qsizetype>(m_page) * kRowsPerPage;
  m_rows->setRecords(first < m_expenses.size() ? m_expenses.mid(first, kRowsPerPage) : QList<ExpenseModel>());
  emit changed();
}

// --- the controller -------------------------------------------------------------

ExpenseController::ExpenseController(QObject* parent)
    : RecordController(parent),
      m_table(new ExpensePager(this)),
      m_categoryTable(new ExpensePager(this)),
      m_form(new RecordForm(this, Notices::Titled)),
      m_amountController(
          m_form->addTextField(kExpenseAmountField, QString(), false, {std::make_shared<ExpenseAmountRule>()})),
      m_noteController(new TextFieldController(this)) {
  setNotices(Notices::Titled);
  // The category has no text controller, so the validator learns of it only through setValue();
  // see onCategoryChanged() and the save's reset.
  m_form->addValueField(kExpenseCategoryField, {std::make_shared<RequiredTextRule>(QStringLiteral("required"))});
  // Translated texts and month names follow the language.
  connect(AppNotifier::instance(), &AppNotifier::languageChanged, this, [this] {
    // This table's records do not depend on the language, so new texts are enough. The main view
    // needs showFiltered(), because derive() writes translated names into the bars and slices.
    m_categoryTable->redraw();
    showFiltered();
  });
  // Run once before any load, so the charts start with twelve months and all categories at zero
  // instead of empty lists.
  derive();
}

// The order counts: totals, slices and form choices follow it, and the earlier category wins when
// two share the highest total. The keys are sent to the gateway as they are, spaces included.
const QStringList& ExpenseController::categories() {
  static const QStringList keys{
      QStringLiteral("food"),          QStringLiteral("transport"),     QStringLiteral("household expenses"),
      QStringLiteral("child and family"), QStringLiteral("clothing"),   QStringLiteral("debt"),
      QStringLiteral("donations"),     QStringLiteral("education"),     QStringLiteral("entertainment"),
      QStringLiteral("fuel"),          QStringLiteral("gifts"),         QStringLiteral("health"),
      QStringLiteral("insurance"),     QStringLiteral("internet"),      QStringLiteral("investments"),
      QStringLiteral("maintenance"),   QStringLiteral("mobile"),        QStringLiteral("personal care"),
      QStringLiteral("rent"),          QStringLiteral("savings"),       QStringLiteral("shopping"),
      QStringLiteral("subscriptions"), QStringLiteral("utilities"),     QStringLiteral("other")};
  return keys;
}

QString ExpenseController::displayText(const QString& key) {
  const QString text = expenseCategoryText(key);
  if (text.isEmpty()) return text;
  // Only the first letter of the whole text is a capital, so "Personal Care" becomes "Personal
  // care".
  return text.left(1).toUpper() + text.mid(1).toLower();
}

QString ExpenseController::mediumDateText(const QDate& day) {
  // The locale supplies the month's name; the pattern supplies the order, month first in English
  // and day first otherwise.
  return expenseLocale().toString(day, expenseEnglish() ? QStringLiteral("MMM d, yyyy") : QStringLiteral("d MMM yyyy"));
}

QString ExpenseController::numericDateText(const QDate& day) {
  return day.toString(expenseEnglish() ? QStringLiteral("M/d/yyyy") : QStringLiteral("d/M/yyyy"));
}

QString ExpenseController::monthDayText(const QDate& day) {
  return day.toString(expenseEnglish() ? QStringLiteral("M/d") : QStringLiteral("d/M"));
}

QString ExpenseController::monthText(const QDate& day) { return expenseLocale().toString(day, QStringLiteral("MMM")); }

// Aims at four steps up to the largest value: 1000 gives 250. The floor of 1 applies below 4, so 2
// gives 1 rather than 0.5, and a chart without amounts still gets a step above zero.
double ExpenseController::axisStep(double largest) { return std::max(largest / 4.0, 1.0); }

QString ExpenseController::fromDateText() const { return m_fromDate ? mediumDateText(m_fromDate->date()) : QString(); }

QString ExpenseController::toDateText() const { return m_toDate ? mediumDateText(m_toDate->date()) : QString(); }

void ExpenseController::onInit() {
  RecordController::onInit();
  fetchExpenses();
}

void ExpenseController::showFiltered() {
  // Must come first: it fills m_filtered, which the table takes on the next line.
  derive();
  m_table->setExpenses(m_filtered);
  emit filteredChanged();
  update();
}

// --- derived values ---------------------------------------------------------------

void ExpenseController::derive() {
  // The window's ends take the whole day before the first and after the last.
  const std::optional<QDateTime> after =
      m_fromDate ? std::optional<QDateTime>(m_fromDate->addSecs(-kExpenseDaySeconds)) : std::nullopt;
  // Both comparisons below are strict. A window from the 10th to the 12th puts the bounds at
  // midnight of the 9th and of the 13th, so an expense dated exactly at either midnight is left
  // out, while one at midnight of the 10th or 12th is kept.
  const std::optional<QDateTime> before =
      m_toDate ? std::optional<QDateTime>(m_toDate->addSecs(kExpenseDaySeconds)) : std::nullopt;
  const QString query = m_searchQuery.toLower();
  m_filtered.clear();
  m_filtered.reserve(m_expenses.size());
  for (const ExpenseModel& expense : m_expenses) {
    if (after && !(expense.date > *after)) continue;
    if (before && !(expense.date < *before)) continue;
    // An empty note is still a note: the category is searched only without one.
    if (!query.isEmpty() && !(expense.note ? *expense.note : expense.category).toLower().contains(query)) continue;
    m_filtered.append(expense);
  }

  // Every sum adds the expenses in the list's order.
  const QDate today = Clock::now().date();
  // Set to the 1st so that stepping by months never meets a day the target month lacks, such as
  // the 31st.
  const QDate thisMonth(today.year(), today.month(), 1);
  const QDate firstMonth = thisMonth.addMonths(-11);
  // Numbers the months in one row across years. With the first month in April, the following March
  // is 12 + 3 - 4 = 11, the last of the twelve bars.
  const int firstIndex = firstMonth.year() * 12 + firstMonth.month();
  QList<double> monthSums(12, 0.0);
  QHash<QString, double> byCategory;
  QMap<QDate, double> byDay;
  // Keeps the days in the order they are met in the list; byDay is sorted by date and cannot tell
  // which came first.
  QList<QDate> dayOrder;
  m_total = 0;
  for (const ExpenseModel& expense : m_filtered) {
    const QDate day = expense.date.date();
    m_total += expense.amount;
    byCategory[expense.category] += expense.amount;
    // The test must precede the addition, because operator[] inserts the day and contains() would
    // then be true at once.
    if (!byDay.contains(day)) dayOrder.append(day);
    byDay[day] += expense.amount;
    const int month = day.year() * 12 + day.month() - firstIndex;
    // Expenses outside the twelve months get no bar but still count in the total, the categories
    // and the days.
    if (month >= 0 && month < 12) monthSums[month] += expense.amount;
  }

  m_categoryTotals.clear();
  // Categories without expenses are listed with 0. An expense whose category is not among
  // categories() counts in m_total but gets no entry here, and so no slice.
  for (const QString& key : categories()) m_categoryTotals.append({key, byCategory.value(key, 0.0)});
  const auto top = std::max_element(m_categoryTotals.cbegin(), m_categoryTotals.cend(),
                                    [](const auto& a, const auto& b) { return a.second < b.second; });
  // max_element() returns the first of equal totals. When nothing was spent it still points at an
  // entry, so the total is tested as well before that entry is taken as the top category.
  m_topCategory = top != m_categoryTotals.cend() && top->second > 0 ? top->first : kExpenseNoAnswer;

  // The first day met wins a tie.
  m_highestDay.reset();
  for (const QDate& day : dayOrder) {
    if (!m_highestDay || byDay.value(day) > byDay.value(*m_highestDay)) m_highestDay = day;
  }

  m_days.clear();
  m_points.clear();
  // The map runs in date order, so the line goes from the oldest day to the newest. Days without
  // an expense have no point.
  for (auto it = byDay.cbegin(); it != byDay.cend(); ++it) {
    m_days.append({expenseMidnight(it.key()), it.value()});
    m_points.append(QVariantMap{{QStringLiteral("label"), monthDayText(it.key())}, {QStringLiteral("amount"), it.value()}});
  }

  m_months.clear();
  m_bars.clear();
  // Index 0 is eleven months ago and 11 the current month. Months without expenses keep their zero
  // bar, so the axis has twelve entries whatever the filter leaves.
  for (int i = 0; i < 12; ++i) {
    const QString name = monthText(firstMonth.addMonths(i));
    m_months.append({name, monthSums.at(i)});
    m_bars.append(QVariantMap{{QStringLiteral("month"), name}, {QStringLiteral("amount"), monthSums.at(i)}});
  }

  // Summed from the listed categories rather than taken from m_total, so the shares refer to the
  // slices on show: totals of 30 and 10 give 75 and 25 percent.
  double sum = 0;
  for (const auto& entry : m_categoryTotals) sum += entry.second;
  m_slices.clear();
  for (const auto& [key, total] : m_categoryTotals) {
    // With nothing spent every share reads 0.0%.
    const double share = sum > 0 ? total / sum * 100.0 : 0.0;
    const QString name = expenseCategoryText(key);
    const QString percent = Utils::percentText(share, 1);
    m_slices.append(QVariantMap{{QStringLiteral("key"), key},
                                {QStringLiteral("name"), name},
                                {QStringLiteral("total"), total},
                                {QStringLiteral("share"), share},
                                {QStringLiteral("totalText"), expenseMoney(total)},
                                {QStringLiteral("percentText"), percent},
                                {QStringLiteral("title"), name + QLatin1Char('\n') + percent}});
  }
}

QString ExpenseController::highestSpendingDay() const {
  return m_highestDay ? numericDateText(*m_highestDay) : translated("not_available");
}

QString ExpenseController::totalText() const { return expenseMoney(m_total); }

QString ExpenseController::topCategoryCard() const {
  // The sentinel is tested before translating; displayText() would treat it as a category key.
  if (m_topCategory != kExpenseNoAnswer) return displayText(m_topCategory);
  // The card's "N/A": its first letter alone in upper case, in the current language.
  const QString none = translated("not_available");
  return none.left(1).toUpper() + none.mid(1).toLower();
}

QString ExpenseController::topCategoryText() const {
  return m_topCategory == kExpenseNoAnswer ? translated("not_available") : expenseCategoryText(m_topCategory);
}

double ExpenseController::monthlyStep() const {
  double largest = 0;
  for (const MonthlyExpenseData& month : m_months) largest = std::max(largest, month.amount);
  return axisStep(largest);
}

double ExpenseController::dailyStep() const {
  double largest = 0;
  for (const DailyExpense& day : m_days) largest = std::max(largest, day.amount);
  return axisStep(largest);
}

// --- loading ------------------------------------------------------------------------

QCoro::Task<> ExpenseController::fetchExpensesAsync() {
  // The new list goes in first, the sub-categories are rebuilt from it, and showFiltered() comes
  // last. The window and search in force thus apply to the new list, and the views are told when
  // everything is ready.
  co_await runLoad(
      ExpenseService::fetchExpenses(),
      [this](QList<ExpenseModel> expenses) {
        m_expenses = std::move(expenses);
        // Each category's earlier sub-categories: trimmed, without repeats, by
        // character code (capitals before small letters).
        QHash<QString, QSet<QString>> subs;
        for (const ExpenseModel& expense : m_expenses) {
          if (!expense.subCategory) continue;
          const QString sub = expense.subCategory->trimmed();
          if (!sub.isEmpty()) subs[expense.category].insert(sub);
        }
        // Rebuilt from nothing, so a sub-category that the new answer no longer contains
        // disappears from the choices.
        m_subCategories.clear();
        for (auto it = subs.cbegin(); it != subs.cend(); ++it) {
          QStringList sorted(it->cbegin(), it->cend());
          // A QSet has no fixed order. The sorting also settles which sub-category
          // onCategoryChanged() preselects, as that is the first one.
          std::sort(sorted.begin(), sorted.end());
          m_subCategories.insert(it.key(), sorted);
        }
        showFiltered();
      },
      FailureWords(translated("failed_to_fetch_expenses"), QStringLiteral(" : ")));
}

// --- window and search -----------------------------------------------------------------

void ExpenseController::setFilter(std::optional<QDateTime> from, std::optional<QDateTime> to) {
  // Both ends are replaced together; an absent one leaves its side of the window open.
  m_fromDate = std::move(from);
  m_toDate = std::move(to);
  showFiltered();
}

void ExpenseController::clearFilter() { setFilter(std::nullopt, std::nullopt); }

void ExpenseController::filterThisMonth() {
  const QDate today = Clock::now().date();
  // The end is midnight at the start of the month's last day. derive() moves it one day on, so
  // expenses later on that last day are still included.
  setFilter(expenseMidnight(QDate(today.year(), today.month(), 1)),
            expenseMidnight(QDate(today.year(), today.month(), today.daysInMonth())));
}

void ExpenseController::filterLast30Days() {
  const QDateTime now = Clock::now();
  // Here the ends keep the time of day. Run at 15:00, the lower bound in derive() is 15:00
  // thirty-one days ago, so an expense at midnight thirty days ago is in and one at midnight the
  // day before it is out.
  setFilter(now.addSecs(-30 * kExpenseDaySeconds), now);
}

void ExpenseController::filterThisYear() {
  const int year = Clock::now().date().year();
  setFilter(expenseMidnight(QDate(year, 1, 1)), expenseMidnight(QDate(year, 12, 31)));
}

void ExpenseController::pickFromDate() { fireAndForget(pickWindowEndAsync(true)); }

void ExpenseController::pickToDate() { fireAndForget(pickWindowEndAsync(false)); }

QCoro::Task<> ExpenseController::pickWindowEndAsync(bool from) {
  QPointer<ExpenseController> guard(this);
  // This reference serves only to choose the calendar's starting day, before the wait.
  const std::optional<QDateTime>& end = from ? m_fromDate : m_toDate;
  DatePickOptions options;
  options.initial = end ? end->date() : Clock::now().date();
  options.first = QDate(2000, 1, 1);
  options.last = QDate(2100, 1, 1);
  const std::optional<QDate> picked = co_await DateTimePicker::current()->pickDate(options);
  // A cancelled calendar leaves the window as it was. The guard comes first, since the controller
  // may be gone by now.
  if (!guard || !picked) co_return;
  // The other end as it is now: it may have changed while the calendar was open.
  if (from) {
    setFilter(expenseMidnight(*picked), m_toDate);
  } else {
    setFilter(m_fromDate, expenseMidnight(*picked));
  }
}

void ExpenseController::searchExpenses(const QString& query) {
  m_searchQuery = query;
  showFiltered();
}

void ExpenseController::showCategoryExpenses(const QString& key) {
  QList<ExpenseModel> list;
  // Starts from the filtered expenses, so the category's table respects the window and search at
  // the moment of the call. The pager gets its own list, opened on the first page.
  for (const ExpenseModel& expense : filteredExpenses()) {
    if (expense.category == key) list.append(expense);
  }
  m_categoryTitle = expenseCategoryText(key);
  m_categoryTable->start(std::move(list));
  update();
}

// --- the add form ----------------------------------------------------------------------

QVariantList ExpenseController::categoryChoices() const {
  QVariantList out;
  for (const QString& key : categories()) {
    out.append(QVariantMap{{QStringLiteral("text"), displayText(key)}, {QStringLiteral("value"), key}});
  }
  return out;
}

QStringList ExpenseController::getSubCategories(const QString& category) const {
  return m_subCategories.value(category);
}

bool ExpenseController::subCategoryIsText() const {
  // Free text is the form while nothing is chosen, or when the category has no earlier
  // sub-categories to offer.
  return !m_selectedSubCategory || getSubCategories(selectedCategoryKey()).isEmpty();
}

QVariantList ExpenseController::subCategoryChoices() const {
  QVariantList out;
  const QStringList earlier = getSubCategories(selectedCategoryKey());
  for (const QString& sub : earlier) {
    out.append(QVariantMap{{QStringLiteral("text"), sub}, {QStringLiteral("value"), sub}});
  }
  // A sub-category that was just added is not among the loaded ones yet. It is listed as well, so
  // the current selection has an entry in the drop-down.
  if (m_selectedSubCategory && !earlier.contains(*m_selectedSubCategory)) {
    out.append(QVariantMap{{QStringLiteral("text"), *m_selectedSubCategory},
                           {QStringLiteral("value"), *m_selectedSubCategory}});
  }
  out.append(QVariantMap{{QStringLiteral("text"), translated("add_new_ellipsis")}, {QStringLiteral("value"), kExpenseAddNew}});
  return out;
}

QString ExpenseController::selectedDateText() const {
  return m_selectedDate ? m_selectedDate->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

void ExpenseController::onCategoryChanged(const QString& key) {
  m_selectedCategory = key;
  // The validator keeps its own copy of the category. Without this call the required rule would
  // not see the choice.
  validator()->setValue(kExpenseCategoryField, key);
  const QStringList earlier = getSubCategories(key);
  // The former sub-category belonged to another category, so it is replaced by the first earlier
  // one of the new category, or by none.
  m_selectedSubCategory = earlier.isEmpty() ? std::nullopt : std::optional<QString>(earlier.first());
  update();
}

void ExpenseController::chooseSubCategory(const QString& value) {
  if (value == kExpenseAddNew) return;
  m_selectedSubCategory = value;
  update();
}

void ExpenseController::typeSubCategory(const QString& text) {
  const QString trimmed = text.trimmed();
  // Unlike addSubCategory(), this does not call update(). In a category with earlier
  // sub-categories one typed letter makes subCategoryIsText() false, and notified views would read
  // that while the user is still typing.
  m_selectedSubCategory = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

void ExpenseController::addSubCategory(const std::optional<QString>& text) {
  const QString trimmed = text.value_or(QString()).trimmed();
  // Absent, empty and blank texts all clear the selection, so a stored sub-category is never an
  // empty text.
  m_selectedSubCategory = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
  update();
}

void ExpenseController::pickDate(const QString& date) {
  const QDate day = DatePicking::parse(date);
  // A text that is no date keeps the day chosen before.
  if (!day.isValid()) return;
  m_selectedDate = day;
  update();
}

void ExpenseController::prepareCreate() {
  m_form->startCreate();
  m_amountController->clear();
  m_noteController->clear();
  m_selectedDate = Clock::now().date();
  update();
}

QCoro::Task<bool> ExpenseController::submitAsync() {
  RecordSave save;
  // The form refused it already when it reads as no number.
  save.check = [this] { return expenseAmountOf(m_amountController->text()).has_value(); };
  save.send = [this] {
    Utils::OrderedFields body;
    // Dereferenced without a test because save.check has to pass before sending. The text is
    // parsed again here, so the body carries a number: "12,5" typed in French goes out as 12.5.
    body.append({QStringLiteral("amount"), *expenseAmountOf(m_amountController->text())});
    body.append({QStringLiteral("note"), m_noteController->text()});
    body.append({QStringLiteral("category"), selectedCategoryKey()});
    // The key is sent even without a sub-category, then with an explicit null rather than an empty
    // text.
    body.append({QStringLiteral("sub_category"), m_selectedSubCategory ? QJsonValue(m_selectedSubCategory->trimmed())
                                                                       : QJsonValue(QJsonValue::Null)});
    body.append(
        {QStringLiteral("date"), m_selectedDate.value_or(Clock::now().date()).toString(QStringLiteral("yyyy-MM-dd"))});
    return ExpenseService::addExpense(std::move(body));
  };
  // "failed_to_submit_expense : " and the gateway's error, or the failure's text.
  save.failure = FailureWords(translated("failed_to_submit_expense"), QStringLiteral(" : "));
  save.refusal = RefusalWords::AfterPhrase;
  // Clears the form's own values after a save. The category has to be emptied in both places, the
  // optional and the validator, or the required rule would go on accepting the old one.
  save.saved = [this] {
    m_amountController->clear();
    m_noteController->clear();
    m_selectedDate.reset();
    m_selectedSubCategory.reset();
    m_selectedCategory.reset();
    validator()->setValue(kExpenseCategoryField, QString());
  };
  // Fetches the list again, which also brings a new sub-category into the choices and the expense
  // into the charts if the filter lets it through.
  save.reload = [this] { return fetchExpensesAsync(); };
  return m_form->save(std::move(save));
}
