// The expenses page in the real root view, against the fake gateway: the
// table's pager and the empty state beside the charts, and an expense added
// through the dialog (an amount that is no number refused, the category found
// by a search that follows the typing a second late, a new sub-category with
// blanks around it), a refusal that keeps the dialog, the charts' labels
// (the daily line's on all four sides, the pie's titles on the sections they
// fit), the amount read in the user's language, and the per-category
// dialog's table, which scrolls sideways only where its columns cannot stand
// whole.
#include "app_constant.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/signed_in_view.h"
#include "support/view_harness.h"

#include <QDate>
#include <QJsonArray>
#include <QQmlListReference>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

const QString kExpenseListPath = QStringLiteral("/api/personal/expenses/");

QJsonObject viewExpense(int id, double amount, const QString& category, const QString& note) {
  return {{"id", id},
          {"amount", amount},
          {"category", category},
          {"sub_category", category == "transport" ? QJsonValue("Bus") : QJsonValue()},
          {"note", note},
          {"date", QDate::currentDate().addDays(-id).toString(Qt::ISODate)},
          {"created_at", "2026-12-01T08:00:00Z"}};
}

bool shownItem(const QQuickItem* item) { return ViewHarness::shown(item); }
QString textIn(const QQuickItem* item) { return ViewHarness::textOf(item); }

}  // namespace

class TestViewExpenses : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pagerAndEmptyState();
  void addExpenseThroughTheDialog();
  void addNewByTheKeysTakesTheFocus();
  void refusalKeepsTheDialog();
  void amountTypedInTheUsersLanguage_data();
  void amountTypedInTheUsersLanguage();
  void chartsLabelEverything();
  void categoryTableScrollsSidewaysOnlyWhenNarrow_data();
  void categoryTableScrollsSidewaysOnlyWhenNarrow();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void openPage();

  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewExpenses::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  QJsonArray six;
  for (int i = 1; i <= 6; ++i) six.append(viewExpense(i, 10 * i, i == 6 ? "transport" : "food", QStringLiteral("note %1").arg(i)));
  m_gateway->on("GET", kExpenseListPath, FakeResponse::json(200, six));
  QVERIFY(m_app->start(1280, 2600));
  m_view = m_app->view();
}

void TestViewExpenses::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewExpenses::openPage() {
  NavigationService::instance()->offAllNamed("/expenses");
  QTRY_VERIFY(shownItem(anywhere("expenseTable")));
  // The charts come right after the page's first frame.
  QTRY_VERIFY(shownItem(anywhere("expenseCategoryChart")));
}

void TestViewExpenses::pagerAndEmptyState() {
  openPage();
  QCOMPARE(textIn(anywhere("expensePageText")), QStringLiteral("1 / 2"));
  QVERIFY(!anywhere("expenseBack")->isEnabled());
  QVERIFY(m_view->click("expenseForward"));
  QTRY_COMPARE(textIn(anywhere("expensePageText")), QStringLiteral("2 / 2"));
  QVERIFY(!anywhere("expenseForward")->isEnabled());
  QCOMPARE(textIn(anywhere("expenseTotal")), QStringLiteral("210.00"));

  // A search that leaves nothing: the empty state, the stats and the charts.
  QVERIFY(m_view->typeInto("expenseSearch", "zzz"));
  QTRY_VERIFY(shownItem(anywhere("noExpenses")));
  QVERIFY(!shownItem(anywhere("expenseTable")));
  QCOMPARE(textIn(anywhere("expenseTotal")), QStringLiteral("0.00"));
  QCOMPARE(textIn(anywhere("expenseTopCategory")), QStringLiteral("N/a"));
  QVERIFY(shownItem(anywhere("expenseCategoryChart")));
  QVERIFY(shownItem(anywhere("expenseMonthlyChart")));
  QVERIFY(shownItem(anywhere("expenseDailyEmpty")));
  QVERIFY(shownItem(anywhere("expenseLegend:food")));
}

void TestViewExpenses::addExpenseThroughTheDialog() {
  m_gateway->on("POST", kExpenseListPath, FakeResponse::json(201, QJsonObject{{"id", 99}}));
  openPage();
  QVERIFY(m_view->click("addExpenseButton"));
  QVERIFY(m_view->waitForPopup("addExpenseDialog"));

  // Letters are refused, and nothing is sent.
  QVERIFY(m_view->typeInto("expenseAmountField", "abc"));
  QVERIFY(m_view->click("addExpenseDialogSave"));
  QTRY_COMPARE(textIn(anywhere("expenseAmountError")), translated("invalid_amount"));
  QCOMPARE(m_gateway->count("POST", kExpenseListPath), 0);
  QVERIFY(m_view->typeInto("expenseAmountField", QString()));
  m_view->pressKey(Qt::Key_A, Qt::ControlModifier);
  m_view->typeText("12.5");

  // The category list follows the typed text a second after typing stops.
  QVERIFY(m_view->click("expenseCategoryField"));
  QVERIFY(m_view->waitForPopup("expenseCategoryPopup"));
  m_view->typeText("TRANS");
  ViewHarness::settle(300);
  QVERIFY(shownItem(anywhere("expenseCategoryChoice:Food")));
  QTRY_VERIFY_WITH_TIMEOUT(!shownItem(anywhere("expenseCategoryChoice:Food")), 3000);
  QVERIFY(m_view->click("expenseCategoryChoice:Transport"));
  QTRY_VERIFY(m_view->popupGone("expenseCategoryPopup"));

  // Its earlier sub-category is chosen; "Add new..." names another.
  QTRY_COMPARE(textIn(anywhere("expenseSubCategoryText")), QStringLiteral("Bus"));
  QVERIFY(m_view->click("expenseSubCategoryField"));
  QVERIFY(m_view->waitForPopup("expenseSubCategoryPopup"));
  QVERIFY(m_view->click("expenseSubCategoryChoice:Add new..."));
  QVERIFY(m_view->waitForPopup("newSubCategoryDialog"));
  m_view->typeText(" Taxi ");
  QVERIFY(m_view->click("newSubCategoryDialogSave"));
  QVERIFY(m_view->waitForPopupGone("newSubCategoryDialog"));
  QTRY_COMPARE(textIn(anywhere("expenseSubCategoryText")), QStringLiteral("Taxi"));

  QCOMPARE(textIn(anywhere("expenseDateText")), QDate::currentDate().toString(Qt::ISODate));
  QVERIFY(m_view->click("addExpenseDialogSave"));
  QVERIFY(m_view->waitForPopupGone("addExpenseDialog"));
  const QList<RecordedRequest> sent = m_gateway->requests();
  const auto post = std::find_if(sent.cbegin(), sent.cend(), [](const RecordedRequest& r) {
    return r.method == "POST" && r.path == kExpenseListPath;
  });
  QVERIFY(post != sent.cend());
  QCOMPARE(post->json().value("sub_category").toString(), QStringLiteral("Taxi"));
  QCOMPARE(post->json().value("category").toString(), QStringLiteral("transport"));
  QCOMPARE(post->json().value("amount").toDouble(), 12.5);
  QCOMPARE(m_gateway->count("GET", kExpenseListPath), 2);
}

// Keys only: the category chosen by typing, the sub-category's list opened by
// Space and "Add new..." taken by Enter. The dialog that names the new one
// takes the focus as a click gives it: typing lands in its field, Tab goes
// round its own controls, and Enter there adds the sub-category.
void TestViewExpenses::addNewByTheKeysTakesTheFocus() {
  openPage();
  QVERIFY(m_view->tabTo("addExpenseButton"));
  m_view->pressKey(Qt::Key_Return);
  QVERIFY(m_view->waitForPopup("addExpenseDialog"));
  QVERIFY(m_view->tabTo("expenseCategoryField", 5));
  m_view->typeText("Transport");
  m_view->pressKey(Qt::Key_Return);
  QTRY_VERIFY(m_view->popupGone("expenseCategoryPopup"));
  QTRY_COMPARE(textIn(anywhere("expenseSubCategoryText")), QStringLiteral("Bus"));
  QVERIFY(m_view->tabTo("expenseSubCategoryField", 5));
  m_view->pressKey(Qt::Key_Space);
  QVERIFY(m_view->waitForPopup("expenseSubCategoryPopup"));
  const auto onAddNew = [this] {
    const QQuickItem* entry = anywhere("expenseSubCategoryChoice:Add new...");
    return entry != nullptr && entry->property("highlighted").toBool();
  };
  for (int i = 0; i < 5 && !onAddNew(); ++i) m_view->pressKey(Qt::Key_Down);
  QVERIFY(onAddNew());
  // Typed at once, while the dialog fades in.
  m_view->pressKey(Qt::Key_Return);
  m_view->typeText("Taxi");
  QTRY_COMPARE(textIn(anywhere("newSubCategoryName")), QStringLiteral("Taxi"));
  QQuickItem* dialogBody = m_view->popups("newSubCategoryDialog").first()->property("contentItem").value<QQuickItem*>();
  QVERIFY(m_view->tabTo("newSubCategoryDialogSave", 5));
  QVERIFY(dialogBody->isAncestorOf(m_view->window()->activeFocusItem()));
  QVERIFY(m_view->tabTo("newSubCategoryName", 5));
  m_view->pressKey(Qt::Key_Return);
  QVERIFY(m_view->waitForPopupGone("newSubCategoryDialog"));
  QTRY_COMPARE(textIn(anywhere("expenseSubCategoryText")), QStringLiteral("Taxi"));
}

void TestViewExpenses::refusalKeepsTheDialog() {
  m_gateway->on("POST", kExpenseListPath, FakeResponse::json(400, QJsonObject{{"error", "bad"}}));
  openPage();
  QVERIFY(m_view->click("addExpenseButton"));
  QVERIFY(m_view->waitForPopup("addExpenseDialog"));
  QVERIFY(m_view->typeInto("expenseAmountField", "3"));
  QVERIFY(m_view->click("expenseCategoryField"));
  QVERIFY(m_view->waitForPopup("expenseCategoryPopup"));
  m_view->typeText("rent");
  QTRY_VERIFY_WITH_TIMEOUT(!shownItem(anywhere("expenseCategoryChoice:Food")), 3000);
  QVERIFY(m_view->click("expenseCategoryChoice:Rent"));
  QVERIFY(m_view->click("addExpenseDialogSave"));
  QTRY_COMPARE(m_gateway->count("POST", kExpenseListPath), 1);
  ViewHarness::settle(200);
  QVERIFY(m_view->popupOpen("addExpenseDialog"));
  QCOMPARE(textIn(anywhere("expenseAmountField")), QStringLiteral("3"));
  // Rent has no sub-category used before: it is typed.
  QVERIFY(shownItem(anywhere("expenseSubCategoryTyped")));
  QVERIFY(!shownItem(anywhere("expenseSubCategoryField")));
}

// The amount is read the way the user's language writes numbers; what does
// not read as one is refused and stays as it was typed.
void TestViewExpenses::amountTypedInTheUsersLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<double>("sent");  // NaN: refused
  QTest::addColumn<QString>("said");  // a refusal's words ("invalid_amount" when empty)
  QTest::newRow("fr decimal comma") << "fr" << "12,5" << 12.5 << "";
  QTest::newRow("fr point") << "fr" << "12.5" << 12.5 << "";
  QTest::newRow("fr grouped, negative") << "fr" << "-1 234,5" << -1234.5 << "";
  QTest::newRow("es grouped") << "es" << "1.234,5" << 1234.5 << "";
  QTest::newRow("sw grouped") << "sw" << "1,234.5" << 1234.5 << "";
  QTest::newRow("fr two decimal signs") << "fr" << "12,5,0" << qQNaN() << "";
  // Spanish writes twelve thousand three hundred forty-five "12.345".
  QTest::newRow("es point before three digits")
      << "es" << "12.345" << qQNaN() << "Escribe 12345 para el número entero o 12,345 para sus decimales";
}

void TestViewExpenses::amountTypedInTheUsersLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, typed);
  QFETCH(double, sent);
  QFETCH(QString, said);
  m_gateway->on("POST", kExpenseListPath, FakeResponse::json(201, QJsonObject{{"id", 99}}));
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
  openPage();
  QVERIFY(m_view->click("addExpenseButton"));
  QVERIFY(m_view->waitForPopup("addExpenseDialog"));
  QVERIFY(m_view->typeInto("expenseAmountField", typed));
  const QString rent = translated("rent");
  QVERIFY(m_view->click("expenseCategoryField"));
  QVERIFY(m_view->waitForPopup("expenseCategoryPopup"));
  m_view->typeText(rent);
  QTRY_VERIFY_WITH_TIMEOUT(!shownItem(anywhere("expenseCategoryChoice:" + translated("food_expense"))), 3000);
  QVERIFY(m_view->click("expenseCategoryChoice:" + rent));
  QTRY_VERIFY(m_view->popupGone("expenseCategoryPopup"));
  QVERIFY(m_view->click("addExpenseDialogSave"));
  if (qIsNaN(sent)) {
    QTRY_COMPARE(textIn(anywhere("expenseAmountError")), said.isEmpty() ? translated("invalid_amount") : said);
    QCOMPARE(textIn(anywhere("expenseAmountField")), typed);
    QVERIFY(m_view->popupOpen("addExpenseDialog"));
    QCOMPARE(m_gateway->count("POST", kExpenseListPath), 0);
  } else {
    QVERIFY(m_view->waitForPopupGone("addExpenseDialog"));
    QCOMPARE(m_gateway->count("POST", kExpenseListPath), 1);
    const QList<RecordedRequest> requests = m_gateway->requests();
    const auto post = std::find_if(requests.cbegin(), requests.cend(), [](const RecordedRequest& r) {
      return r.method == "POST" && r.path == kExpenseListPath;
    });
    QCOMPARE(post->json().value("amount").toDouble(), sent);
  }
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
}

void TestViewExpenses::chartsLabelEverything() {
  openPage();
  // The daily line's values stand above the plot and to its right too.
  QQuickItem* daily = anywhere("expenseDailyChart");
  QTRY_VERIFY(shownItem(daily));
  const QList<std::pair<const char*, Qt::Alignment>> sides{{"expenseDailyTopAxis", Qt::AlignTop},
                                                           {"expenseDailyRightAxis", Qt::AlignRight}};
  const QQmlListReference axes(daily->property("view").value<QObject*>(), "axes");
  QVERIFY(axes.isValid());
  for (const auto& [name, side] : sides) {
    QObject* axis = nullptr;
    for (qsizetype i = 0; i < axes.count(); ++i) {
      if (axes.at(i)->objectName() == QLatin1String(name)) axis = axes.at(i);
    }
    QVERIFY2(axis != nullptr, name);
    QTRY_COMPARE(axis->property("alignment").toInt(), int(side));
    QVERIFY2(axis->property("labelsVisible").toBool(), name);
    QVERIFY2(!axis->property("categoriesLabels").toStringList().isEmpty(), name);
  }
  // The pie's titles stand on their sections, name and share on two lines:
  // food's (five of the six expenses) does; the empty categories' (0.0%)
  // have no room and are not drawn. A search that leaves nothing leaves no
  // title.
  QQuickItem* pie = anywhere("expenseCategoryChart");
  QCOMPARE(pie->property("radius").toDouble(), 60.0);
  QCOMPARE(pie->property("values").toList().size(), 24);
  const QStringList titles = pie->property("shownTitles").toStringList();
  QVERIFY2(titles.contains(Translator::translate("food") + "\n71.4%"), qPrintable(titles.join(" | ")));
  for (const QString& title : titles) QVERIFY2(!title.endsWith("\n0.0%"), qPrintable(title));
  QVERIFY(m_view->typeInto("expenseSearch", "zzz"));
  QTRY_VERIFY(pie->property("shownTitles").toStringList().isEmpty());
}

void TestViewExpenses::categoryTableScrollsSidewaysOnlyWhenNarrow_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("category");
  QTest::addColumn<bool>("scrolls");
  QTest::newRow("1280, expenses") << 1280 << "food" << false;
  QTest::newRow("1280, none") << 1280 << "transport" << false;
  QTest::newRow("390") << 390 << "food" << true;
}

void TestViewExpenses::categoryTableScrollsSidewaysOnlyWhenNarrow() {
  QFETCH(int, width);
  QFETCH(QString, category);
  QFETCH(bool, scrolls);
  // One transport expense, outside the page's search: none in the dialog.
  m_view->resize(width, 900);
  openPage();
  if (category == QLatin1String("transport")) QVERIFY(m_view->typeInto("expenseSearch", "note 1"));
  QVERIFY(m_view->clickInSight("expenseLegend:" + category));
  QVERIFY(m_view->waitForPopup("expenseCategoryDialog"));
  QVERIFY(m_view->waitForFrame());
  QQuickItem* table = anywhere("categoryExpenseTable");
  QCOMPARE(table->property("model").value<QObject*>()->property("count").toInt() > 0, category == QLatin1String("food"));
  const qreal columns = table->property("contentWidth").toReal();
  QCOMPARE(columns > table->width() + 0.5, scrolls);
}

QTEST_MAIN(TestViewExpenses)
#include "tst_view_expenses.moc"
