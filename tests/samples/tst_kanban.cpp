// The sample kanban board: its groups and cards, the add-task form (what it
// refuses, what a new card carries, where it goes), the moves and the lines
// they log.
#include "controller/apps/kanban/kanban_controllers.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

// Looks a group up by id, not by heading, and returns its card titles in order. A null group gives
// an empty list, so an id missing from the board shows as a failed comparison.
QStringList titles(const KanbanBoardData& board, const QString& groupId) {
  QStringList out;
  const KanbanGroupItems* items = board.itemsAt(board.indexOfGroup(groupId));
  if (!items) return out;
  for (const TextItem& item : items->items()) out << item.title;
  return out;
}

// Ids in the order the groups stand on the board, so comparing the list also shows where a group
// move ended.
QStringList groupIds(const KanbanBoardData& board) {
  QStringList out;
  for (int i = 0; i < board.count(); ++i) out << board.groupId(i);
  return out;
}

}  // namespace

// Qt Test runs init and cleanup around each test function and each data row, so no environment is
// shared between rows. Each test opens its own controller, and the moves and added cards of one
// test do not reach the next.
class TestKanban : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  // TZ as it was before the run. An unset variable and an empty one both read as empty here, and
  // cleanupTestCase unsets TZ for either.
  QByteArray m_savedZone;

  // onInit is called by hand because no page does it here. The caller owns the controller; the
  // tests keep references into its board, so the controller must outlive them.
  static std::unique_ptr<AddKanbanTaskController> open() {
    auto controller = std::make_unique<AddKanbanTaskController>();
    controller->onInit();
    return controller;
  }

 private slots:
  void initTestCase() {
    // West of UTC: a card's UTC date is shown, not the local one.
    m_savedZone = qgetenv("TZ");
    // For example, midnight UTC on 5 March 2025 is 16:00 on 4 March in this zone. A card that used
    // local time would show 04/03/2025 where addTask expects 05/03/2025.
    qputenv("TZ", "America/Los_Angeles");
    // The C library keeps its own copy of the zone, which follows a change of TZ once tzset has
    // run.
    tzset();
    // The tests expect debug lines from this category. An expected line that never comes fails the
    // test, so the category has to be on whatever the defaults are.
    QLoggingCategory::setFilterRules(QStringLiteral("app.kanban.debug=true"));
  }
  void cleanupTestCase() {
    if (m_savedZone.isEmpty())
      qunsetenv("TZ");
    else
      qputenv("TZ", m_savedZone);
    tzset();
  }
  // Storage is not opened here; addTask calls initStorage itself, and the other tests do without.
  void init() { m_env = std::make_unique<TestEnvironment>(); }
  void cleanup() { m_env.reset(); }

  void sampleBoard() {
    auto controller = open();
    const KanbanBoardData& board = *controller->boardData();
    // The tester checks the model's consistency whenever the model signals a change. It stays
    // attached to the end of the function, so the addGroup call below is watched as well.
    QAbstractItemModelTester tester(controller->boardData());
    QCOMPARE(groupIds(board), (QStringList{"To Do", "In Progress", "Done", "Wait"}));
    // Ids and headings differ from here on: the group with id "Done" is headed "Review", and the
    // one with id "Wait" is headed "Done". Lookups by id must not be swapped for lookups by name.
    QCOMPARE(board.groupName(2), QStringLiteral("Review"));
    QCOMPARE(board.groupName(3), QStringLiteral("Done"));
    QCOMPARE(titles(board, "Done"), (QStringList{"KanBan Board Design", "Code HTML emial Template",
                                                 "Brand Logo Design", "Improve animation loader"}));

    // Index 3 is the group with id "Wait".
    const TextItem& dashboard = board.itemsAt(3)->items().first();
    QCOMPARE(dashboard.title, QStringLiteral("DashBoard Design"));
    QCOMPARE(dashboard.dateText(), QStringLiteral("30/04/2024"));
    QCOMPARE(dashboard.commentsText(), QStringLiteral("200.0 comments"));
    QCOMPARE(dashboard.priority, QStringLiteral("Low"));
    QCOMPARE(dashboard.priorityColor, QColor(0xFF66BB6A));
    QCOMPARE(dashboard.avatars, (QStringList{"assets/images/users/avatar-1.jpg", "assets/images/users/avatar-3.jpg",
                                             "assets/images/users/avatar-8.jpg"}));
    const TextItem& first = board.itemsAt(0)->items().first();
    QCOMPARE(first.priorityColor, QColor(0xFFEF5350));
    QCOMPARE(board.itemsAt(1)->items().first().priorityColor, QColor(0xFF795548));

    // The group a title names is found by id; a second group of an id is ignored.
    controller->boardData()->addGroup(QStringLiteral("To Do"), QStringLiteral("Again"), {});
    // Still four: the repeated "To Do" id added no group.
    QCOMPARE(board.count(), 4);
    QCOMPARE(AddKanbanTaskController::assignChoices().size(), 6);
    QCOMPARE(assignLabel(Assign::brightloom), QStringLiteral("Brightloom"));
    QCOMPARE(assignLabel(Assign::liamKariuki), QStringLiteral("LiamKariuki"));
  }

  // The message column separates the kinds of refusal. A missing title or date is refused with an
  // empty message, while a title already in "To Do" gets a text. Blanks count as a title, so the
  // input is not trimmed before the check.
  void addTask_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("message");
    QTest::newRow("no title") << "" << "2025-03-05" << false << "";
    QTest::newRow("no date") << "Ship it" << "" << false << "";
    QTest::newRow("blanks only") << "   " << "2025-03-05" << true << "";
    QTest::newRow("already in To Do") << "ios App home page" << "2025-03-05" << false
                                      << "A task with this title is already in To Do.";
    QTest::newRow("new title") << "Ship it" << "2025-03-05" << true << "";
  }
  void addTask() {
    QFETCH(QString, title);
    QFETCH(QString, date);
    QFETCH(bool, added);
    QFETCH(QString, message);
    m_env->initStorage();
    auto controller = open();
    const KanbanBoardData& board = *controller->boardData();
    // The handlers take the enum's number, hence the casts. All three choices are set before the
    // add so that the checks below can tell a kept choice from a lost one.
    controller->onSelectPriority(static_cast<int>(Priority::high));
    controller->onSelectProjectTitle(static_cast<int>(Project::crmDesignDevelopment));
    controller->onSelectAssign(static_cast<int>(Assign::noorHaddad));
    controller->titleController()->setText(title);
    controller->descriptionController()->setText(QStringLiteral("Notes"));
    // The "no date" row passes an empty text, which leaves no date picked; selectedDateIso then
    // reads back as the same empty text.
    controller->pickDate(date);
    // Taken before the tap, since the expected size is this one plus one for an added card and
    // plus nothing for a refused one.
    const QStringList before = titles(board, "To Do");

    controller->onTapAddTask();

    const QStringList after = titles(board, "To Do");
    QCOMPARE(after.size(), before.size() + (added ? 1 : 0));
    QCOMPARE(controller->titleMessage(), message);
    QCOMPARE(controller->addedCount(), added ? 1 : 0);
    // The choices stay either way.
    QCOMPARE(controller->selectedPriority(), Priority::high);
    QCOMPARE(controller->selectedProject(), Project::crmDesignDevelopment);
    QCOMPARE(controller->selectedAssign(), Assign::noorHaddad);
    if (!added) {
      // Nothing typed is lost.
      QCOMPARE(controller->titleController()->text(), title);
      QCOMPARE(controller->descriptionController()->text(), QStringLiteral("Notes"));
      QCOMPARE(controller->selectedDateIso(), date);
      return;
    }
    // New cards go to the end of the group, so the last title is the one just typed, blanks
    // included.
    QCOMPARE(after.last(), title);
    // Index 0 is still "To Do" because no group has been moved in this test.
    const TextItem& card = board.itemsAt(0)->items().last();
    QCOMPARE(card.priority, QStringLiteral("High"));
    QCOMPARE(card.priorityColor, QColor(0xFFEF5350));
    QCOMPARE(card.dateText(), QStringLiteral("05/03/2025"));
    QCOMPARE(card.projectTag, QString::fromLatin1(AddKanbanTaskController::newTaskTag));
    QCOMPARE(card.commentsText(), QStringLiteral("8.0 comments"));
    QCOMPARE(card.avatars, (QStringList{"assets/images/users/avatar-1.jpg", "assets/images/users/avatar-3.jpg",
                                        "assets/images/users/avatar-4.jpg"}));
    // The texts and the date go.
    QCOMPARE(controller->titleController()->text(), QString());
    QCOMPARE(controller->descriptionController()->text(), QString());
    QVERIFY(!controller->selectedDate());
    QCOMPARE(controller->selectedDateText(), QString());
  }

  // With "To Do" moved away from index 0, this shows that the add finds its group by id and not by
  // position.
  void newTasksFollowToDoWhereverItStands() {
    auto controller = open();
    KanbanBoardData& board = *controller->boardData();
    // The expected line must be registered before the move that logs it.
    QTest::ignoreMessage(QtDebugMsg, "Move item from 0 to 2");
    // The second number is the index the group has afterwards: "To Do" ends at 2, and the two
    // groups it passed shift one place left.
    QVERIFY(board.moveGroup(0, 2));
    QCOMPARE(groupIds(board), (QStringList{"In Progress", "Done", "To Do", "Wait"}));
    controller->titleController()->setText(QStringLiteral("Ship it"));
    controller->pickDate(QStringLiteral("2025-03-05"));
    controller->onTapAddTask();
    QCOMPARE(titles(board, "To Do").last(), QStringLiteral("Ship it"));
    // Three sample cards and the new one make four.
    QCOMPARE(board.itemsAt(2)->count(), 4);
  }

  void movesAreLoggedAndKeepTitlesApartInAGroup() {
    auto controller = open();
    KanbanBoardData& board = *controller->boardData();
    // Watches the cards of the group that receives the first move, so that insertion is checked
    // for correct model signals.
    QAbstractItemModelTester tester(board.itemsAt(3));

    // Card 6 from the group headed "Review" to the top of the one headed "Done".
    QTest::ignoreMessage(QtDebugMsg, "Move Done:0 to Wait:0");
    QVERIFY(board.moveItem(2, 0, 3, 0));
    QCOMPARE(titles(board, "Wait"), (QStringList{"KanBan Board Design", "DashBoard Design"}));
    QCOMPARE(titles(board, "Done").size(), 3);

    QTest::ignoreMessage(QtDebugMsg, "Move To Do:0 to To Do:2");
    // Within one group the target is the final index. Card 0 is taken out, the other two move up,
    // and it lands at 2, the last of three places.
    QVERIFY(board.moveItem(0, 0, 0, 2));
    QCOMPARE(titles(board, "To Do"),
             (QStringList{"Top Nav Layout Design", "Invite user to a project", "ios App home page"}));

    // Once card 1 has left "To Do", its title may be added there again; the
    // two then cannot meet in one group.
    QTest::ignoreMessage(QtDebugMsg, "Move To Do:2 to In Progress:1");
    QVERIFY(board.moveItem(0, 2, 1, 1));
    controller->titleController()->setText(QStringLiteral("ios App home page"));
    controller->pickDate(QStringLiteral("2025-03-05"));
    controller->onTapAddTask();
    QCOMPARE(titles(board, "To Do").last(), QStringLiteral("ios App home page"));
    // The new card stands at index 2 of "To Do", and "In Progress" already holds a card with that
    // title, so the move is refused.
    QVERIFY(!board.moveItem(0, 2, 1, 0));
    // Two sample cards and the one moved in make three; the refused move added nothing.
    QCOMPARE(titles(board, "In Progress").size(), 3);
    // Places outside the board move nothing.
    QVERIFY(!board.moveItem(0, 9, 1, 0));
    // Four groups take the indices 0 to 3, so 4 is one past the end.
    QVERIFY(!board.moveGroup(0, 4));
  }

  void pickedDateKeptUntilAnotherComes() {
    auto controller = open();
    // Attached after open has run onInit, so any update sent during start-up is not counted.
    QSignalSpy updates(controller.get(), &ReactiveController::updated);
    controller->pickDate(QStringLiteral("2025-03-05"));
    QCOMPARE(updates.count(), 1);
    controller->pickDate(QStringLiteral("2025-03-05"));  // the same day again
    controller->pickDate(QStringLiteral("2015-07-31"));  // before the first that can be picked
    controller->pickDate(QStringLiteral("no date"));
    // The repeated day, the day that is too early and the unreadable text each leave the date
    // alone and send no update, so the count stays at 1.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(controller->selectedDateText(), QStringLiteral("05/03/2025"));
  }
};

// Supplies main and the application object. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestKanban)
#include "tst_kanban.moc"
