/*
 * Fills a kanban board with fixed starting cards and runs the form that adds new ones. The choice
 * lists hand out enum values as integers, the onSelect methods turn them back into enums, and
 * pickDate stores the date. onTapAddTask then builds a card from that state, puts it on the board,
 * resets part of the form and navigates back. A title already in the target group sets a message
 * instead, which goes when the title changes or the dialog opens again. Moves on the board are
 * only logged.
 */
#include "kanban_controllers.h"

#include "helpers/services/localizations/translator.h"
#include "images.h"
#include "route/navigation_service.h"

#include <QTimeZone>
#include <QVariantMap>

namespace {

// The cards in this code use indexes up to 9, so the avatar list needs at least ten entries.
QStringList kanbanAvatars(std::initializer_list<int> indexes) {
  QStringList paths;
  for (int index : indexes) paths.append(Images::avatars().at(index));
  return paths;
}

TextItem kanbanCard(const char* title, Priority priority, const char* date, const char* tag, double comments,
                    std::initializer_list<int> avatars) {
  TextItem item;
  item.priority = priorityLabel(priority);
  item.priorityColor = priorityColor(priority);
  // The trailing Z makes the text parse as UTC, and toUTC() keeps it there, so the day in the
  // date's own fields does not depend on the machine's time zone. Text that is not ISO would give
  // an invalid date.
  item.date = QDateTime::fromString(QString::fromLatin1(date), Qt::ISODate).toUTC();
  // Latin-1 decoding suits plain ASCII literals; a UTF-8 accent in a title would come out as two
  // wrong characters.
  item.title = QString::fromLatin1(title);
  item.projectTag = QString::fromLatin1(tag);
  item.comments = comments;
  item.avatars = kanbanAvatars(avatars);
  return item;
}

// The value is the enum's integer, which the matching onSelect method casts back, so both sides
// rely on the same numbering.
QVariantMap kanbanChoice(const QString& text, int value) {
  return {{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

}  // namespace

QString projectLabel(Project project) {
  switch (project) {
    case Project::select:
      return QStringLiteral("Select");
    case Project::adminDashboard:
      return QStringLiteral("Admin Dashboard");
    case Project::crmDesignDevelopment:
      return QStringLiteral("CRM - Design & Development");
    case Project::iosAppDesign:
      return QStringLiteral("iOS - App Design");
  }
  // Reached only by a value outside the listed enumerators, since each case returns. Without a
  // default label, compilers can warn when a new enumerator is not handled.
  return {};
}

QString priorityLabel(Priority priority) {
  switch (priority) {
    case Priority::high:
      return QStringLiteral("High");
    case Priority::medium:
      return QStringLiteral("Medium");
    case Priority::low:
      return QStringLiteral("Low");
  }
  return {};
}

QString assignLabel(Assign assign) {
  QString name;
  switch (assign) {
    case Assign::brightloom:
      name = QStringLiteral("brightloom");
      break;
    case Assign::liamKariuki:
      name = QStringLiteral("liamKariuki");
      break;
    case Assign::zaraMensah:
      name = QStringLiteral("zaraMensah");
      break;
    case Assign::tomasRivera:
      name = QStringLiteral("tomasRivera");
      break;
    case Assign::noorHaddad:
      name = QStringLiteral("noorHaddad");
      break;
    case Assign::elinBerg:
      name = QStringLiteral("elinBerg");
      break;
  }
  // The cases give only raw keys; the label shown is whatever capitalizeWords makes of them. A
  // value outside the cases passes an empty string.
  return StringUtil::capitalizeWords(name);
}

// The colours are written as 0xAARRGGBB: 0xFFEF5350 is red 239, green 83, blue 80. This QColor
// constructor ignores the alpha byte, so changing the leading FF would not make a colour
// translucent.
QColor priorityColor(Priority priority) {
  switch (priority) {
    case Priority::high:
      return QColor(0xFFEF5350);
    case Priority::medium:
      return QColor(0xFF795548);
    case Priority::low:
      return QColor(0xFF66BB6A);
  }
  // A default QColor is invalid, not black; isValid() tells the two apart.
  return {};
}

AddKanbanTaskController::AddKanbanTaskController(QObject* parent)
    : MyController(parent),
      m_boardData(new KanbanBoardData(
          [](const QString&, int from, const QString&, int to) {
            qCDebug(lcKanban).noquote() << QStringLiteral("Move item from %1 to %2").arg(from).arg(to);
          },
          [](const QString& group, int from, int to) {
            // Both %1 places take the group id, giving for example "Move To Do:0 to To Do:2".
            qCDebug(lcKanban).noquote() << QStringLiteral("Move %1:%2 to %1:%3").arg(group).arg(from).arg(to);
          },
          [](const QString& fromGroup, int from, const QString& toGroup, int to) {
            qCDebug(lcKanban).noquote()
                << QStringLiteral("Move %1:%2 to %3:%4").arg(fromGroup).arg(from).arg(toGroup).arg(to);
          },
          this)),
      m_validator(new MyFormValidator(this)),
      m_titleController(new TextFieldController(this)),
      m_descriptionController(new TextFieldController(this)) {
  MyFormValidator::FieldOptions title;
  title.controller = m_titleController;
  m_validator->addField(QStringLiteral("title"), title);
  MyFormValidator::FieldOptions description;
  description.controller = m_descriptionController;
  m_validator->addField(QStringLiteral("description"), description);
  // The message about a title already in "To Do" goes once the title changes.
  connect(m_titleController, &TextFieldController::textChanged, this, [this] {
    // Without this check each keystroke in the title would trigger an update even with no message
    // to remove.
    if (m_titleMessage.isEmpty()) return;
    m_titleMessage.clear();
    update();
  });
}

void AddKanbanTaskController::onInit() {
  MyController::onInit();
  // addGroup ignores an id that is already on the board, so running this again would not duplicate
  // the groups. The first argument is the id, the second the header.
  m_boardData->addGroup(QStringLiteral("To Do"), QStringLiteral("To Do"),
                        {kanbanCard("ios App home page", Priority::high, "2024-09-08T17:33:12Z", "ios", 12, {0, 2, 3}),
                         kanbanCard("Top Nav Layout Design", Priority::medium, "2024-07-29T08:23:44Z", "Orvane", 32,
                                    {1, 3}),
                         kanbanCard("Invite user to a project", Priority::low, "2023-10-05T21:37:07Z", "CRM", 10,
                                    {4, 5})});
  m_boardData->addGroup(
      QStringLiteral("In Progress"), QStringLiteral("In Progress"),
      {kanbanCard("Write A release note", Priority::medium, "2024-07-03T20:07:12Z", "Orvane", 20, {6, 7}),
       kanbanCard("Enable analytics tracking", Priority::low, "2024-02-11T09:45:52Z", "CRM", 24, {9, 8})});
  // Id and header differ here: the group "Done" is headed "Review", and the next one, "Wait", is
  // headed "Done". Looking up "Done" with indexOfGroup therefore finds the column headed "Review".
  m_boardData->addGroup(
      QStringLiteral("Done"), QStringLiteral("Review"),
      {kanbanCard("KanBan Board Design", Priority::high, "2023-12-25T20:09:22Z", "CRM", 78, {1, 3}),
       kanbanCard("Code HTML emial Template", Priority::medium, "2024-02-28T09:55:41Z", "CRM", 40, {0, 9, 4}),
       kanbanCard("Brand Logo Design", Priority::medium, "2024-03-25T15:45:36Z", "Design", 65, {0}),
       kanbanCard("Improve animation loader", Priority::high, "2024-07-27T07:51:01Z", "CRM", 11, {1, 3})});
  m_boardData->addGroup(
      QStringLiteral("Wait"), QStringLiteral("Done"),
      {kanbanCard("DashBoard Design", Priority::low, "2024-04-30T00:31:16Z", "Orvane", 200, {0, 2, 7})});
}

QVariantList AddKanbanTaskController::projectChoices() {
  QVariantList choices;
  for (Project project :
       {Project::select, Project::adminDashboard, Project::crmDesignDevelopment, Project::iosAppDesign}) {
    choices.append(kanbanChoice(projectLabel(project), static_cast<int>(project)));
  }
  return choices;
}

QVariantList AddKanbanTaskController::priorityChoices() {
  QVariantList choices;
  for (Priority priority : {Priority::high, Priority::medium, Priority::low}) {
    choices.append(kanbanChoice(priorityLabel(priority), static_cast<int>(priority)));
  }
  return choices;
}

QVariantList AddKanbanTaskController::assignChoices() {
  QVariantList choices;
  for (Assign assign : {Assign::brightloom, Assign::liamKariuki, Assign::zaraMensah, Assign::tomasRivera,
                        Assign::noorHaddad, Assign::elinBerg}) {
    choices.append(kanbanChoice(assignLabel(assign), static_cast<int>(assign)));
  }
  return choices;
}

// Gives "2024-04-30" for 30 April 2024, the same ISO form pickDate reads, and an empty string
// while no date is chosen.
QString AddKanbanTaskController::selectedDateIso() const {
  return m_selectedDate ? m_selectedDate->toString(Qt::ISODate) : QString();
}

QString AddKanbanTaskController::selectedDateText() const {
  return m_selectedDate ? m_selectedDate->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void AddKanbanTaskController::onSelectProjectTitle(int project) {
  // The bound is the last enumerator by name, so one added after it would be refused until this
  // check changes. An out-of-range value keeps the earlier choice and sends no update.
  if (project < 0 || project > static_cast<int>(Project::iosAppDesign)) return;
  m_selectedProject = static_cast<Project>(project);
  update();
}

void AddKanbanTaskController::onSelectPriority(int priority) {
  // Here low is the upper bound, so the check depends on it having the highest value of the three.
  if (priority < 0 || priority > static_cast<int>(Priority::low)) return;
  m_selectedPriority = static_cast<Priority>(priority);
  update();
}

void AddKanbanTaskController::onSelectAssign(int assign) {
  if (assign < 0 || assign > static_cast<int>(Assign::elinBerg)) return;
  m_selectedAssign = static_cast<Assign>(assign);
  update();
}

void AddKanbanTaskController::pickDate(const QString& date) {
  const QDate picked = QDate::fromString(date, Qt::ISODate);
  // The picker offers 1 August 2015 to 1 January 2101 only.
  if (!picked.isValid() || picked < QDate(2015, 8, 1) || picked > QDate(2101, 1, 1)) return;
  // Picking the same day again sends no update; an empty selection never equals a date.
  if (m_selectedDate == picked) return;
  m_selectedDate = picked;
  update();
}

void AddKanbanTaskController::onTapAddTask() {
  const QString title = m_titleController->text();
  // Ends without a message. The title is not trimmed, so one made of blanks counts as filled in.
  if (title.isEmpty() || !m_selectedDate) return;
  const QString group = QString::fromLatin1(newTaskGroupId);
  const int groupIndex = m_boardData->indexOfGroup(group);
  // The index must be tested first, because itemsAt(-1) returns null.
  if (groupIndex >= 0 && m_boardData->itemsAt(groupIndex)->contains(title)) {
    // Everything typed stays, so the title can be changed.
    m_titleMessage = Translator::translate(QStringLiteral("task_title_taken"));
    update();
    return;
  }
  TextItem item;
  item.priority = priorityLabel(m_selectedPriority);
  item.priorityColor = priorityColor(m_selectedPriority);
  // The first moment of that day in local time, which is later than midnight where a clock change
  // skips midnight.
  item.date = m_selectedDate->startOfDay();
  item.title = title;
  item.projectTag = QString::fromLatin1(newTaskTag);
  item.comments = 8;
  item.avatars = kanbanAvatars({0, 2, 3});
  m_boardData->addGroupItem(group, item);
  m_titleController->clear();
  m_descriptionController->clear();
  // Must come after item.date is set, since reading an empty optional is undefined. The chosen
  // project, priority and assignee are not reset and carry over to the next task.
  m_selectedDate.reset();
  m_titleMessage.clear();
  ++m_addedCount;
  NavigationService::instance()->back();
  update();
}

// Drops only a message left by an earlier refused title; typed text and the chosen date stay.
void AddKanbanTaskController::dialogOpened() {
  if (m_titleMessage.isEmpty()) return;
  m_titleMessage.clear();
  update();
}
