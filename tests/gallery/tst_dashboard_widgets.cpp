// The dashboard widgets and charts pages' controllers: the to-do list, the
// chat card over the shared sample contacts (sending, the delayed scroll, what
// stays after leaving), the sample files it may meet, the timer's end with
// the page, the amounts, and the charts' series and tooltips.

#include "controller/component/chart_controller.h"
#include "controller/component/widgets_controller.h"
#include "helpers/assets/asset_bundle.h"
#include "model/samples/chat_model.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Ann must stay first with two messages: openPage() ends up with her selected, and sendMessage()
// looks for the sent text at index 2. Cy has none, so the sample also holds an empty conversation.
const QByteArray kContacts = "[\n"
    "  {\"id\": 1, \"first_name\": \"Ann\", \"image\": \"a.jpg\", \"messages\": [\n"
    "    {\"id\": 1, \"message\": \"Hi there\", \"send_at\": \"2026-12-14T08:00:00\"},\n"
    "    {\"id\": 2, \"message\": \"Still there?\", \"send_at\": \"2026-12-14T08:05:00\"}]},\n"
    "  {\"id\": 2, \"first_name\": \"Cy\", \"image\": \"c.jpg\", \"messages\": []}\n"
    "]";

// A done item gets a trailing star, so a single list comparison checks texts, order and ticks
// together.
QStringList todoTexts(const WidgetsController& controller) {
  QStringList out;
  for (const Todo& todo : controller.todos()->records()) out.append(todo.text + (todo.done ? "*" : ""));
  return out;
}

QStringList messageTexts(const WidgetsController& controller) {
  QStringList out;
  for (const ChatMessageModel& message : controller.messages()->records()) out.append(message.message);
  return out;
}

}  // namespace

// Qt Test runs init() and cleanup() around each test, and around each data row. The bundle folder
// lives as long as the object while its chat.json is rewritten each time. Loaded contacts are
// cached outside any controller, so the cache is cleared on both sides of a test; otherwise a
// message sent in one would turn up in the next.
class TestDashboardWidgets : public QObject {
  Q_OBJECT

  QTemporaryDir m_bundle;
  std::unique_ptr<TestEnvironment> m_env;

  // A null array means "no file", while an array such as "[]" is written as it is. A failing
  // QVERIFY leaves just this helper: the failure is recorded, but the calling function carries on.
  void writeContacts(const QByteArray& text) {
    const QString file = m_bundle.filePath("assets/data/chat.json");
    // Opening a file for writing doesn't create its folders, so the path is made first.
    QDir().mkpath(QFileInfo(file).path());
    // The removal comes before the null check because init() has already written the default
    // contacts; the "no file" row depends on their being gone.
    QFile::remove(file);
    if (text.isNull()) return;
    QFile handle(file);
    QVERIFY(handle.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The handle closes at the end of the scope, which flushes the text before a controller can
    // read it.
    handle.write(text);
  }

  /// A controller as the page makes it, its contacts loaded.
  std::unique_ptr<WidgetsController> openPage() {
    auto controller = std::make_unique<WidgetsController>();
    controller->onInit();
    WidgetsController* raw = controller.get();
    // On failure QTRY_VERIFY expands to a plain return, which wouldn't compile in a function
    // returning a pointer, hence the void lambda. After a timeout the controller is still
    // returned, with the failure recorded. The wait needs a file with at least one contact, as an
    // empty list gives no selection.
    [&] { QTRY_VERIFY(raw->hasSelection()); }();
    return controller;
  }

 private slots:
  // The file is in place before the root points at it, and the cache is emptied last, so the first
  // controller of the test reads this file. contactsOnFile() relies on that too: it swaps the file
  // after init() and before anything is loaded.
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    writeContacts(kContacts);
    AssetBundle::setRoot(m_bundle.path());
    SampleData::Cache<ChatModel>::clear();
  }
  void cleanup() {
    m_env.reset();
    SampleData::Cache<ChatModel>::clear();
  }

  void todoList() {
    // onInit() isn't called here: the five sample items are there from construction and don't
    // depend on the contacts file.
    WidgetsController controller;
    // The tester follows the model's signals through all the changes below and fails the test if
    // rows and notifications disagree.
    QAbstractItemModelTester tester(controller.todos());
    QSignalSpy updates(&controller, &ReactiveController::updated);
    QCOMPARE(controller.remaining(), 5);

    // Indexes count from 0, so 1 and 3 tick the second and fourth texts, the two starred below.
    controller.toggleTodoStatus(1);
    controller.toggleTodoStatus(3);
    QCOMPARE(todoTexts(controller), (QStringList{"Build an angular app", "Create new version 3.0*",
                                                 "Hehe!! This looks cool!", "Testing??*", "Creating component page"}));
    QCOMPARE(controller.remaining(), 5);  // ticked items still count
    controller.toggleTodoStatus(3);
    QCOMPARE(controller.todos()->at(3).done, false);
    controller.toggleTodoStatus(9);  // no such item: nothing
    QCOMPARE(controller.remaining(), 5);

    controller.archiveTodos();  // ticked and unticked alike
    QCOMPARE(controller.remaining(), 0);
    controller.addTodo(QStringLiteral("x"));
    QCOMPARE(todoTexts(controller), QStringList{"x"});
    // Taken right before the call, so the later comparison measures that one addTodo() and not the
    // toggles and the archive above.
    const int before = updates.count();
    controller.addTodo(QString());
    QCOMPARE(controller.remaining(), 1);
    QCOMPARE(updates.count(), before + 1);  // an empty add still redraws
    controller.addTodo(QStringLiteral("  "));
    QCOMPARE(controller.remaining(), 2);  // blanks are a text
  }

  // The sign goes before the dollar sign and two decimals are always expected, so -21.0 gives
  // "-$21.00". Zero takes the plus sign.
  void amounts_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("spent") << -489.3 << "-$489.30";
    QTest::newRow("received, no grouping") << 1578.54 << "+$1578.54";
    QTest::newRow("whole amount spent") << -21.0 << "-$21.00";
    QTest::newRow("zero counts as received") << 0.0 << "+$0.00";
  }
  void amounts() {
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(TransactionItem::amountText(amount), text);
  }

  // Row 0 is money spent, so its text starts with a minus and its received flag is false; row 1
  // shows the opposite flag. The amount's text is read through the model here, where amounts()
  // calls the formatter directly.
  void transactionRowsCarryTheirAmountText() {
    WidgetsController controller;
    QCOMPARE(controller.transactionItems()->count(), 6);
    QCOMPARE(controller.transactionItems()->get(0).value("amountText").toString(), "-$489.30");
    QCOMPARE(controller.transactionItems()->get(0).value("received").toBool(), false);
    QCOMPARE(controller.transactionItems()->get(1).value("received").toBool(), true);
  }

  void sendMessage() {
    auto controller = openPage();
    QSignalSpy scroll(controller.get(), &WidgetsController::scrollToBottomRequested);
    QCOMPARE(controller->selectedName(), "Ann");
    QCOMPARE(messageTexts(*controller), (QStringList{"Hi there", "Still there?"}));

    controller->sendMessage();  // nothing typed: nothing sent
    QCOMPARE(controller->messages()->count(), 2);

    controller->messageController()->setText(QStringLiteral("On my way"));
    // The clock is read before and after sending, so the message's time is checked against a range
    // instead of an exact value.
    const QDateTime before = QDateTime::currentDateTime();
    controller->sendMessage();
    QCOMPARE(messageTexts(*controller), (QStringList{"Hi there", "Still there?", "On my way"}));
    // This refers to the record inside the model, so it mustn't be used once the controller is
    // reset further down.
    const ChatMessageModel& sent = controller->messages()->at(2);
    QVERIFY(sent.fromMe);
    QVERIFY(sent.sendAt >= before && sent.sendAt <= QDateTime::currentDateTime());
    QCOMPARE(controller->messageController()->text(), QString());
    // The messages card keeps the first message.
    QCOMPARE(controller->chats()->get(0).value("firstMessage").toString(), "Hi there");

    // 250 ms is well short of the 400 ms delay, leaving 150 ms of slack on a slow machine. The
    // retry below then allows up to another second for the single scroll.
    QTest::qWait(250);
    QCOMPARE(scroll.count(), 0);  // the scroll comes 400 ms later
    QTRY_COMPARE_WITH_TIMEOUT(scroll.count(), 1, 1000);

    // Leaving and coming back: the kept contacts still hold the message.
    controller.reset();
    // The file on disk still lists two messages, so the third can come only from the cached
    // contacts that the first controller changed.
    auto again = openPage();
    QCOMPARE(messageTexts(*again), (QStringList{"Hi there", "Still there?", "On my way"}));
    QCOMPARE(again->remaining(), 5);  // the to-do list starts afresh
  }

  // The default-constructed array is null and so leaves no file. Missing, broken and empty files
  // must all look alike to the page: no rows and no error. The last row has a contact but nothing
  // in its conversation.
  void contactsOnFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("not JSON") << QByteArray("[{") << 0;
    QTest::newRow("empty list") << QByteArray("[]") << 0;
    QTest::newRow("contact without messages") << QByteArray("[{\"first_name\": \"Cy\", \"messages\": []}]") << 1;
  }
  void contactsOnFile() {
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    writeContacts(file);
    // openPage() can't be used here, since it waits for a selection that three of the four rows
    // don't get.
    WidgetsController controller;
    controller.onInit();
    QTRY_COMPARE(controller.chats()->count(), rows);
    // With 0 rows expected, the check above passes at once, perhaps before loading has ended.
    // Waiting and comparing again catches contacts that arrive late.
    QTest::qWait(50);
    QCOMPARE(controller.chats()->count(), rows);
    QCOMPARE(controller.hasSelection(), rows > 0);
    QCOMPARE(controller.messages()->count(), 0);
    if (rows > 0) QCOMPARE(controller.chats()->get(0).value("firstMessage").toString(), QString());
    // Sending with no contact, or one without messages.
    controller.messageController()->setText(QStringLiteral("hello"));
    // Without a contact the message isn't sent and the typed text stays in the field. With one,
    // the text is sent and the field is emptied.
    controller.sendMessage();
    QCOMPARE(controller.messages()->count(), rows > 0 ? 1 : 0);
    QCOMPARE(controller.messageController()->text(), rows > 0 ? QString() : QStringLiteral("hello"));
    // In an empty conversation the sent message is also the first, so the card shows it, whereas
    // in sendMessage() the card stays on "Hi there".
    if (rows > 0) QCOMPARE(controller.chats()->get(0).value("firstMessage").toString(), "hello");
  }

  void timerEndsWithThePage() {
    auto controller = openPage();
    QVERIFY(controller->ticking());
    QSignalSpy updates(controller.get(), &ReactiveController::updated);
    // The limit leaves ample room for the first one-second tick, so a slow start doesn't fail the
    // test.
    QTRY_VERIFY_WITH_TIMEOUT(controller->seconds() >= 1, 2500);
    QVERIFY(updates.count() >= 1);
    // Leaving within 400 ms of sending: no scroll, no tick afterwards.
    controller->messageController()->setText(QStringLiteral("bye"));
    controller->sendMessage();
    // Attaching the spy after sending loses nothing, because the scroll is due 400 ms later.
    QSignalSpy scroll(controller.get(), &WidgetsController::scrollToBottomRequested);
    controller->onClose();
    QVERIFY(!controller->ticking());
    const int seconds = controller->seconds();
    // 1200 ms outlasts both the 400 ms scroll delay and a further second of the timer, so either
    // one would show if it had survived onClose().
    QTest::qWait(1200);
    QCOMPARE(controller->seconds(), seconds);
    QCOMPARE(scroll.count(), 0);
    QPointer<WidgetsController> gone(controller.get());
    controller.reset();
    // The object is already destroyed by now. Running the event loop a little longer gives a
    // leftover callback the chance to fire and be noticed.
    QTest::qWait(50);
    QVERIFY(gone.isNull());
  }

  // The first, a middle and the last point are pinned along with the count, so a lost, added or
  // reordered sample shows up without listing all 21.
  void lineChartPoints() {
    WidgetsController controller;
    const QVariantList points = controller.lineChartData();
    QCOMPARE(points.size(), 21);
    QCOMPARE(points.first().toPointF(), QPointF(2011, 0.05));
    QCOMPARE(points.at(8).toPointF(), QPointF(2013, -0.08));
    QCOMPARE(points.last().toPointF(), QPointF(2016, 0.12));
    QCOMPARE(controller.columnValues(), (QVariantList{35, 23, 34, 25, 40, 35, 30, 25, 30}));
  }

  void chartTooltips_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QVariantMap>("point");
    QTest::addColumn<QString>("text");
    // The numbers are those of the point map: x 92.2 becomes "92.2%", y 7.8 stays bare and size
    // 1.347 gets a "B". The series name "Asia" is passed but must not appear, as the bubble text
    // has no header of that kind.
    QTest::newRow("bubble: China") << "bubble" << "Asia"
                                   << QVariantMap{{"x", 92.2}, {"y", 7.8}, {"size", 1.347}, {"country", "China"}}
                                   << "Literacy rate : 92.2%\nGDP growth rate : 7.8\nPopulation : 1.347B";
    QTest::newRow("default: the series' name above") << "default" << "Germany"
                                                     << QVariantMap{{"x", 2007}, {"y", 36}} << "Germany\n2007 : 36";
    QTest::newRow("column: no header") << "column" << "" << QVariantMap{{"x", "Corvane"}, {"y", 12.54}}
                                       << "Corvane : 12.54";
    QTest::newRow("area: the series' name") << "area" << "US" << QVariantMap{{"x", "Jan"}, {"y", 35.53}}
                                            << "US\nJan : 35.53";
  }
  void chartTooltips() {
    QFETCH(QString, setting);
    QFETCH(QString, series);
    QFETCH(QVariantMap, point);
    QFETCH(QString, text);
    ChartController controller;
    controller.onInit();
    // The "default" row falls through to an empty map, which tests what tooltipText() does without
    // settings: the series name on one line, then "x : y", as in "Germany\n2007 : 36".
    const QVariantMap tooltip = setting == "bubble" ? controller.bubbleTooltip()
                                : setting == "column" ? controller.columnTooltip()
                                : setting == "area" ? controller.areaTooltip()
                                                    : QVariantMap{};
    QCOMPARE(ChartController::tooltipText(tooltip, series, point), text);
  }

  void chartSeries() {
    ChartController controller;
    controller.onInit();
    const QVariantList bubbles = controller.getMultipleBubbleSeries();
    QStringList names;
    int points = 0;
    // Starts above the expected x values so that the first point replaces it. A point without an x
    // would read as 0 and fail the check against 60.
    double lowest = 1000;
    for (const QVariant& series : bubbles) {
      names.append(series.toMap().value("name").toString());
      for (const QVariant& point : series.toMap().value("points").toList()) {
        ++points;
        lowest = std::min(lowest, point.toMap().value("x").toDouble());
      }
    }
    QCOMPARE(names, (QStringList{"North America", "Europe", "Asia", "Africa"}));
    QCOMPARE(points, 17);
    QVERIFY(lowest > 60);  // every bubble right of the axis' start
    const QVariantMap bars = controller.getDefaultBarSeries();
    QCOMPARE(bars.value("categories").toStringList(), (QStringList{"France", "Spain", "US", "Italy", "Mexico", "UK"}));
    // Reads the second set's value for the first category, France, so swapped sets or reordered
    // categories would fail here.
    QCOMPARE(bars.value("sets").toList().at(1).toMap().value("values").toList().at(0).toDouble(), 82682000.0);
    const QVariantList steps = controller.getDashedStepLineSeries();
    QCOMPARE(steps.size(), 4);
    QCOMPARE(steps.at(1).toMap().value("name").toString(), "UK");
    QCOMPARE(steps.at(1).toMap().value("points").toList().at(0).toMap().value("y").toDouble(), 463.0);
    // Each call makes new lists.
    QVariantList first = controller.getAreaZoneSeries();
    // Overwrites an entry in the local list alone; the next call must still return a first series
    // with all 12 of its points.
    first[0] = QVariant();
    QCOMPARE(controller.getAreaZoneSeries().at(0).toMap().value("points").toList().size(), 12);
  }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated .moc has to be included
// after it or the build fails to link.
QTEST_MAIN(TestDashboardWidgets)
#include "tst_dashboard_widgets.moc"
