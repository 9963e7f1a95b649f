/*
 * Backs a to-do page: loads tasks into a row model, fills a dialog's fields for adding or editing,
 * and sends saves, ticks and deletions through TaskService. Dates live in the dialog as ISO texts,
 * written by isoText and turned back into display texts or request values when needed.
 * m_editingTask links opening and saving: prepareCreate empties it, startEditTask sets it, and
 * submitAsync picks an update or an add by it. Saving and deleting pass the shared record code a
 * bundle of callbacks with fetchDataAsync as the reload, while ticking patches the loaded rows
 * itself.
 */
#include "task_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/task_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/widgets/date_picking.h"

#include <QPointer>
#include <QTime>

#include <memory>

namespace {

// Serves as the form field's name, the key in the request body and the entry in save.fields, so
// the three agree by construction.
const QString kTitle = QStringLiteral("title");
const QString kNone = QStringLiteral("—");

}  // namespace

TaskListModel::TaskListModel(QObject* parent) : RecordListModel<TaskModel>(parent) {
  addRole("descriptionText", [](const TaskModel& t) { return t.description.value_or(kNone); });
  addRole("dueText", [](const TaskModel& t) { return t.dueAt ? Utils::formatDateTime(*t.dueAt, false) : kNone; });
  addRole("reminderText",
          [](const TaskModel& t) { return t.reminderAt ? Utils::formatDateTime(*t.reminderAt, true) : kNone; });
  addRole("statusText", [](const TaskModel& t) { return translated(t.isCompleted ? "completed" : "pending"); });
}

// The title alone is registered with the form, with its validator. The other three controllers
// stand apart from it, which is why they are cleared and filled by hand here. The form must be
// created before the title, which is added to it; the members' declaration order in the class
// ensures this.
TaskController::TaskController(QObject* parent)
    : RecordController(parent),
      m_tasks(new TaskListModel(this)),
      m_form(new RecordForm(this)),
      m_titleController(
          m_form->addTextField(kTitle, QStringLiteral("title"), true, {std::make_shared<MyNameValidator>(3, 255)})),
      m_descriptionController(new TextFieldController(this)),
      m_dueAtController(new TextFieldController(this)),
      m_reminderAtController(new TextFieldController(this)) {
  watchRows(m_tasks);
}

// The zone mark is added by hand because the pattern has none: 17:30 UTC ends in "17:30:00.000Z",
// while the same local time ends in "17:30:00.000".
QString TaskController::isoText(const QDateTime& value) {
  QString text = value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
  if (value.timeSpec() == Qt::UTC) text += QLatin1Char('Z');
  return text;
}

// The first ten characters of an ISO text are its day: "2026-12-20T00:00:00.000" gives
// "2026-12-20". No zone conversion takes place, and an empty field stays empty.
QString TaskController::dueDateShown() const { return m_dueAtController->text().left(10); }

// Unlike the due date, the reminder is parsed and converted to local time, since a loaded one may
// be in UTC. A text that does not parse shows as empty.
QString TaskController::reminderShown() const {
  const std::optional<QDateTime> reminder = Utils::parseIsoDateTime(m_reminderAtController->text());
  return reminder ? reminder->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

void TaskController::onInit() {
  RecordController::onInit();
  fetchData();
}

QCoro::Task<> TaskController::fetchDataAsync() {
  co_await runLoad(
      TaskService::fetchTasks(), [this](QList<TaskModel> tasks) { m_tasks->setRecords(std::move(tasks)); },
      // A blank, the phrase, " : " and the failure's text.
      FailureWords(QLatin1Char(' ') + translated("failed_to_fetch_tasks"), QStringLiteral(" : ")));
}

void TaskController::prepareCreate() {
  m_form->startCreate();
  m_editingTask.reset();
  m_titleController->clear();
  m_descriptionController->clear();
  m_dueAtController->clear();
  m_reminderAtController->clear();
  update();
}

// Does not notify by itself; prepareEdit calls update() once the fields are filled, so that the
// shown dates follow.
void TaskController::startEditTask(const TaskModel& task) {
  m_editingTask = task;
  m_titleController->setText(task.title);
  m_descriptionController->setText(task.description.value_or(QString()));
  m_dueAtController->setText(task.dueAt ? isoText(*task.dueAt) : QString());
  m_reminderAtController->setText(task.reminderAt ? isoText(*task.reminderAt) : QString());
}

// The row is looked up before anything is touched, so an unknown id leaves the form and the task
// being edited as they were.
bool TaskController::prepareEdit(const QString& id) {
  const qint64 taskId = id.toLongLong();
  const std::optional<TaskModel> task = m_tasks->findIf([taskId](const TaskModel& t) { return t.id == taskId; });
  if (!task) return false;
  m_form->startEdit();
  startEditTask(*task);
  update();
  return true;
}

void TaskController::pickDueDate(const QString& date) {
  const QDate day = DatePicking::parse(date);
  if (!day.isValid()) return;
  m_dueAtController->setText(isoText(QDateTime(day, QTime(0, 0), Qt::LocalTime)));
  update();
}

void TaskController::pickReminder(const QString& date, const QString& time) {
  const QDate day = DatePicking::parse(date);
  // Both parts must be valid before the field is written; a bad day or time keeps the earlier
  // reminder. "2026-12-20" with "17:30" is stored as "2026-12-20T17:30:00.000".
  const QTime at = QTime::fromString(time.trimmed(), QStringLiteral("HH:mm"));
  if (!day.isValid() || !at.isValid()) return;
  m_reminderAtController->setText(isoText(QDateTime(day, at, Qt::LocalTime)));
  update();
}

QCoro::Task<bool> TaskController::submitAsync() {
  // A copy taken now and captured by value, because the saved callback empties m_editingTask; the
  // choice between update and add stays fixed for this save.
  const std::optional<TaskModel> editing = m_editingTask;
  RecordSave save;
  save.send = [this, editing] {
    const QString due = m_dueAtController->text();
    const QString reminder = m_reminderAtController->text();
    Utils::OrderedFields body;
    body.append({kTitle, m_titleController->text().trimmed()});
    body.append({QStringLiteral("description"), m_descriptionController->text().trimmed()});
    // An empty date is sent as an explicit null instead of being left out, so an edit can state
    // that there is none. The due date goes out as its field holds it, whereas the reminder is
    // converted to UTC.
    body.append({QStringLiteral("due_at"), due.isEmpty() ? QJsonValue() : QJsonValue(due)});
    body.append({QStringLiteral("reminder_at"),
                 reminder.isEmpty() ? QJsonValue() : QJsonValue(Utils::toUtcIsoString(reminder))});
    return editing ? TaskService::updateTask(editing->id, std::move(body)) : TaskService::addTask(std::move(body));
  };
  save.successText = translated(editing ? "task_updated_successfully" : "task_created_successfully");
  // The other fields have no place of their own: their messages join the error line.
  save.fields = {kTitle};
  save.saved = [this] {
    m_titleController->clear();
    m_descriptionController->clear();
    m_dueAtController->clear();
    m_reminderAtController->clear();
    m_editingTask.reset();
  };
  save.reload = [this] { return fetchDataAsync(); };
  // A save that cannot be made: a blank, "error_occured", " : " and why.
  save.failure = FailureWords(QLatin1Char(' ') + translated("error_occured"), QStringLiteral(" : "));
  return m_form->save(std::move(save));
}

void TaskController::toggleTask(qint64 taskId, bool isCompleted) {
  fireAndForget(toggleTaskAsync(taskId, isCompleted), &lcRecords);
}

QCoro::Task<> TaskController::toggleTaskAsync(qint64 taskId, bool isCompleted) {
  // The page may be destroyed while the request runs; the guard is checked before any member is
  // used again.
  QPointer<TaskController> guard(this);
  bool done = false;
  try {
    const Utils::ResultMap result = co_await TaskService::toggleTaskCompletion(taskId, isCompleted);
    done = result.success;
  } catch (const std::exception&) {
    done = false;
  }
  if (!guard) co_return;
  if (!done) {
    Utils::showSnackBar(translated("failed_to_update_task_status"));
    co_return;
  }
  // The rows are read after the answer, not before the request, so a reload in the meantime is not
  // overwritten. If the task has left the list, no row changes.
  QList<TaskModel> tasks = m_tasks->records();
  for (TaskModel& task : tasks) {
    if (task.id == taskId) task.isCompleted = isCompleted;
  }
  m_tasks->setRecords(std::move(tasks));
  update();
}

QCoro::Task<bool> TaskController::deleteRecordAsync(QString id) {
  const qint64 taskId = id.toLongLong();
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_task");
  // Captures the id by value because this function returns its task without waiting for it, and
  // its locals are gone by then.
  deletion.send = [taskId] { return TaskService::deleteTask(taskId); };
  deletion.successText = translated("task_deleted_successfully");
  deletion.failure = translated("failed_to_delete_task");
  deletion.reload = [this] { return fetchDataAsync(); };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}
