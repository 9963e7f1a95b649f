#pragma once

#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/record_list_model.h"
#include "helpers/forms/text_field_controller.h"
#include "model/expense_model.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

/// Rows of an expense table: the record's fields plus "amountText" (two
/// decimals), "categoryText" (the translated key), "subCategoryText",
/// "dateText" (the day as the page writes it) and "noteText" ("" for none).
class ExpenseRowsModel : public RecordListModel<ExpenseModel> {
 public:
  explicit ExpenseRowsModel(QObject* parent = nullptr);
};

/// A list of expenses shown five rows a page, with its pager. The page stays
/// between the first and the last whatever the list becomes.
class ExpensePager : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Pagers come from ExpenseController")

  /// The rows of the page shown.
  Q_PROPERTY(RecordListModelBase* rows READ rowsModel CONSTANT)
  /// The number of expenses in the list (all pages).
  Q_PROPERTY(int count READ count NOTIFY changed)
  /// The page shown, from 0.
  Q_PROPERTY(int page READ page NOTIFY changed)
  Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
  /// "2 / 3": the page shown from 1, and the number of pages.
  Q_PROPERTY(QString pagerText READ pagerText NOTIFY changed)
  Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
  Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)

 public:
  static constexpr int kRowsPerPage = 5;

  explicit ExpensePager(QObject* parent = nullptr);

  [[nodiscard]] RecordListModelBase* rowsModel() const { return m_rows; }
  [[nodiscard]] ExpenseRowsModel* rows() const { return m_rows; }
  [[nodiscard]] int count() const { return static_cast<int>(m_expenses.size()); }
  [[nodiscard]] int page() const { return m_page; }
  [[nodiscard]] int pageCount() const { return (count() + kRowsPerPage - 1) / kRowsPerPage; }
  [[nodiscard]] QString pagerText() const;
  [[nodiscard]] bool canGoBack() const { return m_page >= 1; }
  [[nodiscard]] bool canGoForward() const { return m_page < pageCount() - 1; }

  /// A new list: the page is kept, or moved back to the last one when the
  /// list has become shorter.
  void setExpenses(QList<ExpenseModel> expenses);
  /// A new list from its first page.
  void start(QList<ExpenseModel> expenses);
  /// The rows again (their texts follow the language).
  void redraw();

  Q_INVOKABLE void previous();
  Q_INVOKABLE void next();

 signals:
  void changed();

 private:
  void showPage();

  QList<ExpenseModel> m_expenses;
  ExpenseRowsModel* m_rows;
  int m_page = 0;
};

/// The expenses page, its charts and its add dialog: the list read from the
/// gateway, the page's date window and search, everything derived from them
/// (worked out once per change of the list, the window, the search or the
/// language, in local time, "now" read from Clock then; every read returns
/// what was worked out), the add form and its submission (the record kit's
/// save). Failures are shown in the titled "Error" snack bar at the top.
class ExpenseController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  // The page.
  Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY updated)
  /// The window's ends as the buttons show them; "" while open.
  Q_PROPERTY(QString fromDateText READ fromDateText NOTIFY updated)
  Q_PROPERTY(QString toDateText READ toDateText NOTIFY updated)
  /// filteredTotal with two decimals.
  Q_PROPERTY(QString totalText READ totalText NOTIFY filteredChanged)
  /// The translated top category with only its first letter in upper case.
  Q_PROPERTY(QString topCategoryCard READ topCategoryCard NOTIFY filteredChanged)
  /// The translated top category as it is.
  Q_PROPERTY(QString topCategoryText READ topCategoryText NOTIFY filteredChanged)
  Q_PROPERTY(QString highestSpendingDayText READ highestSpendingDay NOTIFY filteredChanged)
  /// The table of the filtered expenses.
  Q_PROPERTY(ExpensePager* table READ table CONSTANT)

  // The charts. Each list is published as a QVariant: a read gives QML an
  // array of its own, which the charts read once per change and then loop
  // over (a QVariantList property is read anew at each index in Qt 6).
  /// Per category key in the fixed order: {key, name, total, share (of 100),
  /// totalText, percentText, title (name, a line break and the percentage)}.
  Q_PROPERTY(QVariant categorySlices READ categorySlices NOTIFY filteredChanged)
  /// The twelve months, oldest first: {month, amount}.
  Q_PROPERTY(QVariant monthlyBars READ monthlyBars NOTIFY filteredChanged)
  /// Each day with expenses: {label (the day as "Md"), amount}.
  Q_PROPERTY(QVariant dailyPoints READ dailyPoints NOTIFY filteredChanged)
  /// The number of days with expenses (dailyPoints' length).
  Q_PROPERTY(int dailyCount READ dailyCount NOTIFY filteredChanged)
  /// The value axes' steps: a quarter of the largest value, at least 1.
  Q_PROPERTY(double monthlyStep READ monthlyStep NOTIFY filteredChanged)
  Q_PROPERTY(double dailyStep READ dailyStep NOTIFY filteredChanged)
  /// The expenses of one category as the category dialog opened with them.
  Q_PROPERTY(ExpensePager* categoryTable READ categoryTable CONSTANT)
  Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY updated)

  // The add dialog.
  /// Its form: "amount" and "category".
  Q_PROPERTY(RecordForm* form READ form CONSTANT)
  Q_PROPERTY(TextFieldController* amountController READ amountController CONSTANT)
  Q_PROPERTY(TextFieldController* noteController READ noteController CONSTANT)
  /// {text (the display text), value (the key)} for the 24 keys in order.
  Q_PROPERTY(QVariantList categoryChoices READ categoryChoices NOTIFY updated)
  /// The chosen key; "" for none.
  Q_PROPERTY(QString selectedCategoryKey READ selectedCategoryKey NOTIFY updated)
  /// The chosen sub-category; "" for none.
  Q_PROPERTY(QString selectedSubCategoryText READ selectedSubCategoryText NOTIFY updated)
  /// True: the sub-category is typed; false: chosen from subCategoryChoices.
  Q_PROPERTY(bool subCategoryIsText READ subCategoryIsText NOTIFY updated)
  /// {text, value}: the earlier sub-categories, the chosen one when it is not
  /// among them, then "Add new..." (value "add_new").
  Q_PROPERTY(QVariantList subCategoryChoices READ subCategoryChoices NOTIFY updated)
  /// The chosen date as "yyyy-MM-dd"; "" for none.
  Q_PROPERTY(QString selectedDateText READ selectedDateText NOTIFY updated)

 public:
  Q_INVOKABLE explicit ExpenseController(QObject* parent = nullptr);

  /// The 24 category keys in their fixed order.
  [[nodiscard]] static const QStringList& categories();
  /// The translated key, its first character in upper case and the rest in lower case.
  [[nodiscard]] static QString displayText(const QString& key);
  /// The day texts of the page in the application's language: the table's
  /// ("Mar 5, 2024"), the highest spending day's ("3/5/2024") and the daily
  /// line's ("3/5"); the month's short name ("Mar").
  [[nodiscard]] static QString mediumDateText(const QDate& day);
  [[nodiscard]] static QString numericDateText(const QDate& day);
  [[nodiscard]] static QString monthDayText(const QDate& day);
  [[nodiscard]] static QString monthText(const QDate& day);
  /// A chart axis' step: a quarter of the largest value, and at least 1.
  [[nodiscard]] static double axisStep(double largest);

  [[nodiscard]] const QList<ExpenseModel>& expenses() const { return m_expenses; }
  [[nodiscard]] const QString& searchQuery() const { return m_searchQuery; }
  [[nodiscard]] const std::optional<QDateTime>& fromDate() const { return m_fromDate; }
  [[nodiscard]] const std::optional<QDateTime>& toDate() const { return m_toDate; }
  [[nodiscard]] QString fromDateText() const;
  [[nodiscard]] QString toDateText() const;
  [[nodiscard]] ExpensePager* table() const { return m_table; }
  [[nodiscard]] ExpensePager* categoryTable() const { return m_categoryTable; }
  [[nodiscard]] const QString& categoryTitle() const { return m_categoryTitle; }

  // Derived from the list, the window and the search: worked out once per change.
  [[nodiscard]] const QList<ExpenseModel>& filteredExpenses() const { return m_filtered; }
  [[nodiscard]] const QList<DailyExpense>& dailyExpenses() const { return m_days; }
  [[nodiscard]] const QList<MonthlyExpenseData>& monthlyTrendData() const { return m_months; }
  /// The 24 keys in their fixed order with the totals of their expenses.
  [[nodiscard]] const QList<std::pair<QString, double>>& filteredCategoryTotals() const { return m_categoryTotals; }
  /// The key with the largest total (the earlier key on a tie), or "N/A".
  [[nodiscard]] const QString& topCategory() const { return m_topCategory; }
  [[nodiscard]] QString highestSpendingDay() const;
  [[nodiscard]] double filteredTotal() const { return m_total; }
  [[nodiscard]] QString totalText() const;
  [[nodiscard]] QString topCategoryCard() const;
  [[nodiscard]] QString topCategoryText() const;
  [[nodiscard]] const QVariantList& categorySlices() const { return m_slices; }
  [[nodiscard]] const QVariantList& monthlyBars() const { return m_bars; }
  [[nodiscard]] const QVariantList& dailyPoints() const { return m_points; }
  [[nodiscard]] int dailyCount() const { return static_cast<int>(m_points.size()); }
  [[nodiscard]] double monthlyStep() const;
  [[nodiscard]] double dailyStep() const;

  [[nodiscard]] RecordListModelBase* records() const override { return m_table->rows(); }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] TextFieldController* amountController() const { return m_amountController; }
  [[nodiscard]] TextFieldController* noteController() const { return m_noteController; }
  [[nodiscard]] QVariantList categoryChoices() const;
  [[nodiscard]] const std::optional<QString>& selectedCategory() const { return m_selectedCategory; }
  [[nodiscard]] const std::optional<QString>& selectedSubCategory() const { return m_selectedSubCategory; }
  [[nodiscard]] const std::optional<QDate>& selectedDate() const { return m_selectedDate; }
  [[nodiscard]] QString selectedCategoryKey() const { return m_selectedCategory.value_or(QString()); }
  [[nodiscard]] QString selectedSubCategoryText() const { return m_selectedSubCategory.value_or(QString()); }
  [[nodiscard]] bool subCategoryIsText() const;
  [[nodiscard]] QVariantList subCategoryChoices() const;
  [[nodiscard]] QString selectedDateText() const;

  /// Registers the add form's fields and starts the first read.
  void onInit() override;

  /// Reads the list again; the newest read wins. A failure keeps the list.
  Q_INVOKABLE void fetchExpenses() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchExpensesAsync();

  /// The window's ends (none leaves that end open).
  void setFilter(std::optional<QDateTime> from, std::optional<QDateTime> to);
  /// The clear button: the whole list again (the search stays).
  Q_INVOKABLE void clearFilter();
  Q_INVOKABLE void filterThisMonth();
  Q_INVOKABLE void filterLast30Days();
  Q_INVOKABLE void filterThisYear();
  /// The window's buttons: a day from the calendar becomes that end, at local
  /// midnight; closing the calendar changes nothing.
  Q_INVOKABLE void pickFromDate();
  Q_INVOKABLE void pickToDate();
  [[nodiscard]] QCoro::Task<> pickWindowEndAsync(bool from);
  Q_INVOKABLE void searchExpenses(const QString& query);

  /// A legend chip: the category dialog's list, the filtered expenses of that
  /// key as they are now, from its first page.
  Q_INVOKABLE void showCategoryExpenses(const QString& key);

  /// The sub-categories used before with a category: trimmed, without repeats,
  /// in character-code order.
  Q_INVOKABLE QStringList getSubCategories(const QString& category) const;
  /// A category chosen: the first earlier sub-category is chosen with it.
  Q_INVOKABLE void onCategoryChanged(const QString& key);
  /// A choice of the sub-category drop-down (not "add_new").
  Q_INVOKABLE void chooseSubCategory(const QString& value);
  /// The sub-category typed: stored trimmed (none when nothing is left),
  /// without redrawing the form.
  Q_INVOKABLE void typeSubCategory(const QString& text);
  /// The answer of the "Add Sub-category" dialog: none (cancelled) or a text
  /// that is blank gives no sub-category (the field becomes a text field),
  /// anything else trimmed is chosen.
  void addSubCategory(const std::optional<QString>& text);
  Q_INVOKABLE void addSubCategoryText(const QString& text) { addSubCategory(text); }
  Q_INVOKABLE void cancelSubCategory() { addSubCategory(std::nullopt); }
  /// A day picked in the form ("yyyy-MM-dd").
  Q_INVOKABLE void pickDate(const QString& date);

  /// The add button: empty amount and note, today's date, no messages; the
  /// category and sub-category stay as they were left.
  void prepareCreate() override;
  /// Validates and sends the form (see RecordForm::save). On success the
  /// form is emptied, the list read again, and then the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

 signals:
  /// The list, the window or the search changed: the totals and charts follow.
  void filteredChanged();

 protected:
  QCoro::Task<> loadList() override { return fetchExpensesAsync(); }

 private:
  /// Works out the filtered list and everything derived from it.
  void derive();
  /// The table, totals and charts drawn again from the expenses in hand.
  void showFiltered();

  QList<ExpenseModel> m_expenses;
  /// The earlier sub-categories of each category (see getSubCategories), per list read.
  QHash<QString, QStringList> m_subCategories;
  std::optional<QDateTime> m_fromDate;
  std::optional<QDateTime> m_toDate;
  QString m_searchQuery;
  ExpensePager* m_table;
  ExpensePager* m_categoryTable;
  QString m_categoryTitle;

  RecordForm* m_form;
  TextFieldController* m_amountController;
  TextFieldController* m_noteController;
  std::optional<QString> m_selectedCategory;
  std::optional<QString> m_selectedSubCategory;
  std::optional<QDate> m_selectedDate;

  // What derive() worked out.
  QList<ExpenseModel> m_filtered;
  double m_total = 0;
  QList<std::pair<QString, double>> m_categoryTotals;
  QString m_topCategory;
  std::optional<QDate> m_highestDay;
  QList<DailyExpense> m_days;
  QList<MonthlyExpenseData> m_months;
  QVariantList m_slices;
  QVariantList m_bars;
  QVariantList m_points;
};
