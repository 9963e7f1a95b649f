// The calendar, kanban board and timeline pages in the real root view, used
// as a person would: an event added at a tapped slot in its filled, outlined
// fields (and the typed text kept by "Cancel"), in a colour chosen by its swatch, and dragged to another day; a card dragged into another group
// and a task added through the dialog (a title already in "To Do" keeps it
// open with its message), whose fields are filled; the timeline's cards on
// alternate sides.
#include "controller/apps/calendar/calendar_controller.h"
#include "controller/apps/kanban/kanban_controllers.h"
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/clock.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/widgets/date_picking.h"
#include "model/samples/time_line_model.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

#include <QColor>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

QStringList groupTitles(const KanbanBoardData& board, const QString& groupId) {
  QStringList out;
  for (const TextItem& item : board.itemsAt(board.indexOfGroup(groupId))->items()) out << item.title;
  return out;
}

QStringList groupOrder(const KanbanBoardData& board) {
  QStringList out;
  for (int i = 0; i < board.count(); ++i) out << board.groupId(i);
  return out;
}

// Every warning while a board is open (the harness keeps only those that
// name a QML file; the engine's own, such as a delegate's context written
// to, name none), and the board's move lines.
QStringList& schedulerWarnings() {
  static QStringList list;
  return list;
}
QStringList& schedulerMoveLines() {
  static QStringList list;
  return list;
}
QtMessageHandler& schedulerPreviousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}
void collectSchedulerMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category != nullptr && QByteArray(context.category) == "app.kanban") schedulerMoveLines() << message;
  else if ((type == QtWarningMsg || type == QtCriticalMsg) && !ViewHarness::isSchedulingNoise(message))
    schedulerWarnings() << message;
  if (schedulerPreviousHandler() != nullptr) schedulerPreviousHandler()(type, context, message);
}

}  // namespace

class TestViewScheduler : public QObject {
  Q_OBJECT

  std::unique_ptr<SignedInView> m_app;
  ViewHarness* m_view = nullptr;

  void start(int width = 1280) {
    // The dashboard, where a signed-in session starts.
    m_app = std::make_unique<SignedInView>();
    m_app->answerStatistics({{"projects", 1}});
    QVERIFY(m_app->start(width, 1100));
    m_view = m_app->view();
  }
  void open(const QString& route, const QString& ready) {
    NavigationService::instance()->offAllNamed(route);
    QTRY_VERIFY(shown(m_view->find(ready)));
    ViewHarness::settle(50);
  }
  /// Presses at one scene point, moves there in steps and lets go.
  void drag(QPointF from, QPointF to) {
    QQuickWindow* window = m_view->window();
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    constexpr int steps = 12;
    for (int step = 1; step <= steps; ++step) {
      const QPointF at = from + (to - from) * (double(step) / steps);
      QTest::mouseMove(window, at.toPoint(), 10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint(), 10);
    ViewHarness::settle(50);
  }
  /// Drags an item by a point near its top-left corner (inside the board's
  /// view, which shows groups partly) so that the corner ends at `to`.
  void dragItemTo(QQuickItem* item, QPointF to) {
    const QPointF grab = item->mapToScene(QPointF(24, 12));
    drag(grab, grab + (to - item->mapToScene(QPointF(0, 0))));
  }
  [[nodiscard]] QPointF topLeft(const QString& objectName) const {
    QQuickItem* item = m_view->find(objectName);
    return item != nullptr ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
  }
  /// Fills and sends the add-task dialog: a title and today's date.
  void addTask(const QString& title) {
    QVERIFY(m_view->click("addKanbanTaskButton"));
    QVERIFY(m_view->waitForPopup("addKanbanTaskDialog"));
    QVERIFY(m_view->typeInto("taskTitleField", title));
    QVERIFY(m_view->click("taskDateField"));
    QVERIFY(m_view->waitForPopup("taskDatePicker"));
    QVERIFY(m_view->click("taskDatePickerDay:" + DatePicking::instance()->today()));
    QTRY_VERIFY(m_view->popupGone("taskDatePicker"));
    QVERIFY(m_view->click("addKanbanTaskDialogSave"));
  }

  /// The scene point of a slot of the calendar's grid: a column of the week and an hour.
  QPointF slot(int column, int hour, int minute = 30) const {
    QQuickItem* grid = m_view->find("schedulerGrid");
    const qreal gutter = 52;
    const qreal columnWidth = (grid->width() - gutter) / 7;
    return grid->mapToScene(QPointF(gutter + column * columnWidth + columnWidth / 2, (hour + minute / 60.0) * 48));
  }

 private slots:
  void cleanup() {
    const QStringList messages = m_app->finish();
    m_app.reset();
    Clock::reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  void boardMovesCardsAndGroupsByMouseAndAddsTasks() {
    start();
    schedulerWarnings().clear();
    schedulerMoveLines().clear();
    schedulerPreviousHandler() = qInstallMessageHandler(collectSchedulerMessages);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(schedulerPreviousHandler()); });
    open("/kanbanBoard", "kanbanCard:DashBoard Design");
    auto* controller = ControllerRegistry::instance()->find<AddKanbanTaskController>();
    QVERIFY(controller);
    const KanbanBoardData& board = *controller->boardData();
    QCOMPARE(textOf(m_view->find("cardDate:DashBoard Design")), QStringLiteral("30/04/2024"));

    // A card of "In Progress" to the top of "To Do".
    dragItemTo(m_view->find("kanbanCard:Write A release note"), topLeft("kanbanCard:ios App home page"));
    QCOMPARE(groupTitles(board, "To Do"), QStringList({"Write A release note", "ios App home page",
                                                       "Top Nav Layout Design", "Invite user to a project"}));
    QCOMPARE(groupTitles(board, "In Progress"), QStringList({"Enable analytics tracking"}));
    QTRY_COMPARE(m_view->find("kanbanCard:Write A release note")->parentItem()->parentItem(),
                 m_view->find("kanbanGroup:To Do"));

    // Within "To Do": the first card let go below the last one.
    QQuickItem* last = m_view->find("kanbanCard:Invite user to a project");
    dragItemTo(m_view->find("kanbanCard:Write A release note"),
               last->mapToScene(QPointF(0, last->height() / 2 + 10)));
    QCOMPARE(groupTitles(board, "To Do"), QStringList({"ios App home page", "Top Nav Layout Design",
                                                       "Invite user to a project", "Write A release note"}));

    // The first group onto the place of the third, by its header.
    dragItemTo(m_view->find("kanbanHeader:To Do"), topLeft("kanbanHeader:Review"));
    QCOMPARE(groupOrder(board), QStringList({"In Progress", "Done", "To Do", "Wait"}));
    QTRY_VERIFY(m_view->find("kanbanGroup:To Do")->mapToScene(QPointF(0, 0)).x() >
                m_view->find("kanbanGroup:Review")->mapToScene(QPointF(0, 0)).x());
    QCOMPARE(schedulerMoveLines(), QStringList({"Move In Progress:0 to To Do:0", "Move To Do:0 to To Do:3",
                                                "Move item from 0 to 2"}));

    // "Add New" stands 16 after the title, not beside the breadcrumb.
    QQuickItem* title = m_view->findInPage("pageTitle");
    QQuickItem* addNew = m_view->findInPage("addKanbanTaskButton");
    QVERIFY(title && addNew);
    const qreal titleEnd = title->mapToScene(QPointF(title->property("label").value<QQuickItem*>()->property("contentWidth").toReal(), 0)).x();
    QVERIFY2(std::abs(addNew->mapToScene(QPointF(0, 0)).x() - titleEnd - 16) < 1.5, qPrintable(QString::number(titleEnd)));

    // A task added through the dialog goes to the end of "To Do", wherever it stands.
    addTask("Ship the release");
    QVERIFY(m_view->waitForPopupGone("addKanbanTaskDialog"));
    QCOMPARE(groupTitles(board, "To Do").last(), QStringLiteral("Ship the release"));
    QTRY_VERIFY(shown(m_view->find("kanbanCard:Ship the release")));
    QCOMPARE(textOf(m_view->find("cardComments:Ship the release")), QStringLiteral("8.0 comments"));

    // The same title again: the dialog stays, with its message and the typed title.
    addTask("Ship the release");
    QTRY_COMPARE(textOf(m_view->find("taskTitleError")), Translator::translate("task_title_taken"));
    QVERIFY(m_view->popupOpen("addKanbanTaskDialog"));
    // The message grows the title's field downwards only: its box and the priority's stay on one line.
    QCOMPARE(topLeft("taskTitleField").y(), topLeft("taskPriorityField").y());
    QCOMPARE(groupTitles(board, "To Do").count(QStringLiteral("Ship the release")), 1);
    QVERIFY(m_view->click("addKanbanTaskDialogCancel"));
    QTRY_VERIFY(m_view->popupGone("addKanbanTaskDialog"));

    // And the new card dragged to the top of "In Progress".
    dragItemTo(m_view->find("kanbanCard:Ship the release"), topLeft("kanbanCard:Enable analytics tracking"));
    QCOMPARE(groupTitles(board, "In Progress"), QStringList({"Ship the release", "Enable analytics tracking"}));
    QVERIFY(!groupTitles(board, "To Do").contains(QStringLiteral("Ship the release")));

    QVERIFY2(schedulerWarnings().isEmpty(), qPrintable(schedulerWarnings().join('\n')));
  }

  void aDragHeldPastTheBoardsEdgeScrollsIt() {
    start();
    open("/kanbanBoard", "kanbanCard:DashBoard Design");
    auto* controller = ControllerRegistry::instance()->find<AddKanbanTaskController>();
    QVERIFY(controller);
    QQuickWindow* window = m_view->window();
    QQuickItem* boardView = m_view->find("kanbanBoard");
    const qreal right = boardView->mapToScene(QPointF(boardView->width(), 0)).x();
    QQuickItem* done = m_view->find("kanbanGroup:Done");
    // At 1280 the last group lies out of sight.
    QVERIFY(done->mapToScene(QPointF(0, 0)).x() > right);

    // A card of "To Do" held with its ghost past the right edge: the board scrolls to its end.
    const QPointF grab = m_view->find("kanbanCard:ios App home page")->mapToScene(QPointF(24, 12));
    const QPointF edge(right - 200, grab.y());
    QTest::mousePress(window, Qt::LeftButton, {}, grab.toPoint());
    constexpr int steps = 12;
    for (int step = 1; step <= steps; ++step) {
      QTest::mouseMove(window, (grab + (edge - grab) * (double(step) / steps)).toPoint(), 10);
    }
    QTRY_VERIFY(done->mapToScene(QPointF(done->width(), 0)).x() <= right + 1);

    // Let go over the top of "Done".
    const QPointF over = m_view->find("kanbanCard:DashBoard Design")->mapToScene(QPointF(24, 12));
    for (int step = 1; step <= steps; ++step) {
      QTest::mouseMove(window, (edge + (over - edge) * (double(step) / steps)).toPoint(), 10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, over.toPoint(), 10);
    ViewHarness::settle(50);
    QCOMPARE(groupTitles(*controller->boardData(), "Wait"), QStringList({"ios App home page", "DashBoard Design"}));
  }

  // A card's menu button in a group beyond the board's right edge, reached
  // by the keyboard, comes into view (and the one back at the start again).
  // The add-task dialog's fields are filled boxes with corners of 8 and no
  // border at rest, each under its label (a label that never moves into the
  // box); the one the keyboard is on shows its focused border.
  void addTaskFieldsAreFilledUnderTheirLabels() {
    start();
    open("/kanbanBoard", "kanbanCard:DashBoard Design");
    QVERIFY(m_view->click("addKanbanTaskButton"));
    QVERIFY(m_view->waitForPopup("addKanbanTaskDialog"));
    const auto outlineOf = [this](const QString& field) {
      return ViewHarness::firstItem(m_view->find(field), [](QQuickItem* each) {
        return QByteArray(each->metaObject()->className()).startsWith("FieldOutline_QMLTYPE");
      });
    };
    for (const QString& field : QStringList{"taskProject", "taskTitle", "taskPriority", "taskDescription", "taskAssign", "taskDate"}) {
      QQuickItem* outline = outlineOf(field);
      QVERIFY2(outline != nullptr, qPrintable(field));
      // The dialog opens with the keys on its first field, which shows its focused border.
      const QQuickItem* focused = m_view->window()->activeFocusItem();
      const bool hasKeys = focused != nullptr && m_view->find(field)->isAncestorOf(focused);
      QCOMPARE(outline->property("border").value<QObject*>()->property("width").toReal(), hasKeys ? 2.0 : 0.0);
      QCOMPARE(outline->property("radius").toReal(), 8.0);
      QVERIFY2(outline->property("color").value<QColor>().alpha() > 0, qPrintable(field));
    }
    // The labels stand above their boxes (the description's is the dialog's own text).
    for (const QString& field : QStringList{"taskProject", "taskTitle", "taskPriority", "taskAssign", "taskDate"}) {
      QQuickItem* box = outlineOf(field);
      QQuickItem* label = ViewHarness::firstItem(m_view->find(field), [](QQuickItem* each) {
        return QByteArray(each->metaObject()->className()).startsWith("MyText_QMLTYPE") && each->isVisible();
      });
      QVERIFY2(label != nullptr, qPrintable(field));
      QVERIFY2(label->mapToScene(QPointF(0, label->height())).y() <= box->mapToScene(QPointF(0, 0)).y(), qPrintable(field));
    }
    // The hints read on the filled boxes, in either theme.
    QCOMPARE(m_view->contrastFaults(), QStringList());
    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    const auto light = qScopeGuard([] { AppNotifier::instance()->setThemeMode(AppNotifier::Light); });
    QCOMPARE(m_view->contrastFaults(), QStringList());
    QVERIFY(m_view->typeInto("taskTitleField", "Fence the plot"));
    QTRY_VERIFY(outlineOf("taskTitle")->property("border").value<QObject*>()->property("width").toReal() >= 2);
    QVERIFY(m_view->click("addKanbanTaskDialogCancel"));
    QTRY_VERIFY(m_view->popupGone("addKanbanTaskDialog"));
  }

  void aCardReachedByTheKeyboardComesIntoView() {
    start();
    open("/kanbanBoard", "kanbanCard:DashBoard Design");
    QQuickItem* boardView = m_view->find("kanbanBoard");
    const qreal left = boardView->mapToScene(QPointF(0, 0)).x();
    const qreal right = left + boardView->width();
    for (const char* title : {"DashBoard Design", "ios App home page"}) {
      QQuickItem* button = m_view->find(QStringLiteral("cardMenuButton:") + QLatin1String(title));
      QVERIFY(button);
      button->forceActiveFocus(Qt::TabFocusReason);
      QTRY_VERIFY2(button->mapToScene(QPointF(0, 0)).x() >= left &&
                       button->mapToScene(QPointF(button->width(), 0)).x() <= right,
                   title);
    }
  }

  void addAnEventAndDragItToAnotherDay() {
    // Wednesday 10 June 2026, 09:20: the week from Monday the 8th, the grid from 08:00.
    Clock::setNow(QDateTime(QDate(2026, 6, 10), QTime(9, 20)));
    start();
    open("/calendar", "schedulerGrid");
    auto* controller = ControllerRegistry::instance()->find<CalendarController>();
    QVERIFY(controller);
    QVERIFY(shown(m_view->find("appointment:Planning")));

    // Tuesday 11:00: the dialog opens with its first texts.
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, slot(1, 11).toPoint());
    QVERIFY(m_view->waitForPopup("addEventDialog"));
    QCOMPARE(textOf(m_view->find("eventTitleField")), QStringLiteral("Title"));
    // Its two fields are filled and outlined (the input border, corners 12), with no label.
    for (const char* field : {"eventTitle", "eventDescription"}) {
      QQuickItem* outline = ViewHarness::firstItem(m_view->find(field), [](QQuickItem* each) {
        return QByteArray(each->metaObject()->className()).startsWith("FieldOutline_QMLTYPE");
      });
      QVERIFY2(outline != nullptr, field);
      QVERIFY2(outline->property("color").value<QColor>().alpha() > 0, field);
      QCOMPARE(outline->property("radius").toReal(), 12.0);
      if (!m_view->find(QStringLiteral("%1Field").arg(field))->hasActiveFocus())
        QCOMPARE(outline->property("border").value<QObject*>()->property("width").toReal(), 1.0);
      QVERIFY2(ViewHarness::firstItem(m_view->find(field), [](QQuickItem* each) {
                 return QByteArray(each->metaObject()->className()).startsWith("MyText_QMLTYPE") && each->isVisible();
               }) == nullptr, field);
    }
    QVERIFY(m_view->click("eventTitleField"));
    m_view->pressKey(Qt::Key_A, Qt::ControlModifier);
    m_view->typeText("Standup");
    // "Cancel" keeps what was typed.
    QVERIFY(m_view->click("addEventDialogCancel"));
    QTRY_VERIFY(m_view->popupGone("addEventDialog"));
    QCOMPARE(controller->appointments().size(), 5);

    // Another slot, Tuesday 10:00: the text is still there; "Add" adds it there.
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, slot(1, 10).toPoint());
    QVERIFY(m_view->waitForPopup("addEventDialog"));
    QCOMPARE(textOf(m_view->find("eventTitleField")), QStringLiteral("Standup"));
    // The colour menu shows each colour beside its name before it is chosen;
    // the chosen one shows in the box, and the event takes it.
    QVERIFY(m_view->click("eventColorField"));
    QVERIFY(m_view->waitForPopup("eventColorPopup"));
    const QVariantList colours = controller->colorChoices();
    QCOMPARE(colours.size(), CalendarController::eventColors().size());
    for (int i = 0; i < colours.size(); ++i) {
      const QString name = colours.at(i).toMap().value("text").toString();
      QQuickItem* entry = m_view->find("eventColorChoice:" + name);
      QVERIFY2(entry != nullptr, qPrintable(name));
      QQuickItem* swatch = ViewHarness::firstItem(entry, [](QQuickItem* each) { return each->objectName() == "choiceSwatch"; });
      QVERIFY2(swatch != nullptr && shown(swatch), qPrintable(name));
      QCOMPARE(swatch->property("color").value<QColor>().rgba(), CalendarController::eventColors().at(i).rgba());
    }
    QVERIFY(m_view->click("eventColorChoice:Blue"));
    QTRY_VERIFY(m_view->popupGone("eventColorPopup"));
    QTRY_COMPARE(m_view->find("eventColorSwatch")->property("color").value<QColor>().rgba(),
                 CalendarController::eventColors().at(1).rgba());
    QVERIFY(shown(m_view->find("eventColorSwatch")));
    QVERIFY(m_view->click("addEventDialogSave"));
    QVERIFY(m_view->waitForPopupGone("addEventDialog"));
    QCOMPARE(controller->appointments().last().subject, QStringLiteral("Standup"));
    QCOMPARE(controller->appointments().last().startTime, QDateTime(QDate(2026, 6, 9), QTime(10, 0)));
    QCOMPARE(controller->appointments().last().color.rgba(), CalendarController::eventColors().at(1).rgba());
    QTRY_VERIFY(shown(m_view->find("appointment:Standup")));

    // Dragged to Friday, let go in the 16:00 hour.
    QQuickItem* event = m_view->find("appointment:Standup");
    const QPointF grab = event->mapToScene(QPointF(event->width() / 2, 10));
    drag(grab, slot(4, 16, 30));
    QTRY_COMPARE(controller->appointments().last().startTime, QDateTime(QDate(2026, 6, 12), QTime(16, 0)));
    QCOMPARE(controller->appointments().last().endTime, QDateTime(QDate(2026, 6, 12), QTime(17, 0)));
    // No dialog for a drag.
    QVERIFY(!m_view->popupOpen("addEventDialog"));

    // Let go left of the grid: it stays where it was.
    event = m_view->find("appointment:Standup");
    QVERIFY(event);
    drag(event->mapToScene(QPointF(event->width() / 2, 10)), m_view->find("schedulerGrid")->mapToScene(QPointF(5, 16 * 48)));
    QCOMPARE(controller->appointments().last().startTime, QDateTime(QDate(2026, 6, 12), QTime(16, 0)));
  }

  void timelineCardsAlternateSides() {
    SampleData::Cache<TimeLineModel>::clear();
    // Three entries, the second without reactions.
    QList<TimeLineModel> entries(3);
    for (int i = 0; i < 3; ++i) {
      entries[i].title = QStringLiteral("Entry %1").arg(i);
      entries[i].date = QStringLiteral("0%1 Dec 2026").arg(i + 1);
      entries[i].description = QStringLiteral("What happened on day %1.").arg(i + 1);
    }
    LikesModel like;
    like.emoji = QStringLiteral("☺");
    like.count = QStringLiteral("4");
    entries[0].likes = {like};
    entries[2].likes = {like};
    auto fixture = std::make_shared<QList<TimeLineModel>>(entries);
    (void)SampleData::Cache<TimeLineModel>::get(
        [fixture]() -> QCoro::Task<SampleList<TimeLineModel>> { co_return fixture; });
    QVERIFY(SampleData::Cache<TimeLineModel>::isLoaded());

    start();
    open("/pages/timeLine", "timelineEntry:2");
    QQuickItem* view = m_view->find("timelineView");
    QVERIFY(view);
    const qreal line = view->mapToScene(QPointF(view->width() / 2, 0)).x();
    for (int i = 0; i < 3; ++i) {
      QQuickItem* title = m_view->find(QStringLiteral("timelineTitle:%1").arg(i));
      const QRectF box = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
      const bool right = i % 2 == 0;
      QVERIFY2(right ? box.left() > line : box.right() < line, qPrintable(QString::number(i)));
      // The text faces the line.
      QCOMPARE(title->property("textAlign").toString(), right ? QStringLiteral("start") : QStringLiteral("end"));
      QCOMPARE(m_view->find(QStringLiteral("timelineDescription:%1").arg(i))->property("textAlign").toString(),
               right ? QStringLiteral("start") : QStringLiteral("end"));
      QVERIFY(shown(m_view->find(QStringLiteral("timelineDot:%1").arg(i))));
    }
    QVERIFY(shown(m_view->find("timelineLikes:0")));
    QVERIFY(!shown(m_view->find("timelineLikes:1")));
    QVERIFY(shown(m_view->find("timelineLikes:2")));
    SampleData::Cache<TimeLineModel>::clear();
  }
};

QTEST_MAIN(TestViewScheduler)
#include "tst_view_scheduler.moc"
