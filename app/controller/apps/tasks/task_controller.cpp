#include "task_controller.h"

#include "helpers/exceptions/exception_text.h"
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

TaskController::TaskController(QObject* parent)
    : ReactiveController(parent),
      m_tasks(new TaskListModel(this)),
      m_validator(new MyFormValidator(this)),
      m_titleController(new TextFieldController(this)),
      m_descriptionController(new TextFieldController(this)),
      m_dueAtController(new TextFieldController(this)),
      m_reminderAtController(new TextFieldController(this)) {}

QString TaskController::isoText(const QDateTime& value) {
  QString text = value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
  if (value.timeSpec() == Qt::UTC) text += QLatin1Char('Z');
  return text;
}

QString TaskController::dueDateShown() const { return m_dueAtController->text().left(10); }

QString TaskController::reminderShown() const {
  const std::optional<QDateTime> reminder = Utils::parseIsoDateTime(m_reminderAtController->text());
  return reminder ? reminder->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

void TaskController::onInit() {
  MyFormFieldOptions title;
  title.required = true;
  title.label = QStringLiteral("Title");
  title.validators = {std::make_shared<MyNameValidator>(3, 255)};
  title.controller = m_titleController;
  m_validator->addField(kTitle, title);
  fetchData();
}

void TaskController::fetchData() { fireAndForget(fetchDataAsync()); }

QCoro::Task<> TaskController::fetchDataAsync() {
  QPointer<TaskController> guard(this);
  const int ticket = ++m_loadTicket;
  BusyScope busy(this, m_loading);
  QString failure;
  try {
    QList<TaskModel> tasks = co_await TaskService::fetchTasks();
    if (!guard || ticket != m_loadTicket) co_return;
    m_tasks->setRecords(std::move(tasks));
    co_return;
  } catch (const std::exception& error) {
    failure = QStringLiteral(" ") + translated("failed_to_fetch_tasks") + QStringLiteral(" : ") + exceptionText(error);
  }
  if (!guard || ticket != m_loadTicket) co_return;
  Utils::showSnackBar(failure);
}

void TaskController::prepareAddTask() {
  m_editingTask.reset();
  m_validator->resetForm();
  m_validator->clearErrors();
  m_titleController->clear();
  m_descriptionController->clear();
  m_dueAtController->clear();
  m_reminderAtController->clear();
  m_errorText.clear();
  update();
}

void TaskController::startEditTask(const TaskModel& task) {
  m_editingTask = task;
  m_titleController->setText(task.title);
  m_descriptionController->setText(task.description.value_or(QString()));
  m_dueAtController->setText(task.dueAt ? isoText(*task.dueAt) : QString());
  m_reminderAtController->setText(task.reminderAt ? isoText(*task.reminderAt) : QString());
}

bool TaskController::prepareEditTask(qint64 taskId) {
  const std::optional<TaskModel> task = m_tasks->findIf([taskId](const TaskModel& t) { return t.id == taskId; });
  if (!task) return false;
  // The messages of an earlier opening stay on the error line until the next save.
  m_validator->resetForm();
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
  const QTime at = QTime::fromString(time.trimmed(), QStringLiteral("HH:mm"));
  if (!day.isValid() || !at.isValid()) return;
  m_reminderAtController->setText(isoText(QDateTime(day, at, Qt::LocalTime)));
  update();
}

void TaskController::submitTask() { fireAndForget(submitTaskAsync()); }

QCoro::Task<> TaskController::submitTaskAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<TaskController> guard(this);

  const QString title = m_titleController->text();
  m_errorText.clear();
  update();
  if (!m_validator->validateForm()) co_return;

  BusyScope submitting(this, m_submitting);
  const bool adding = !m_editingTask.has_value();
  try {
    const QString due = m_dueAtController->text();
    const QString reminder = m_reminderAtController->text();
    Utils::OrderedFields body;
    body.append({kTitle, title.trimmed()});
    body.append({QStringLiteral("description"), m_descriptionController->text().trimmed()});
    body.append({QStringLiteral("due_at"), due.isEmpty() ? QJsonValue() : QJsonValue(due)});
    body.append({QStringLiteral("reminder_at"),
                 reminder.isEmpty() ? QJsonValue() : QJsonValue(Utils::toUtcIsoString(reminder))});
    Utils::ResultMap result;
    if (adding) {
      result = co_await TaskService::addTask(std::move(body));
    } else {
      result = co_await TaskService::updateTask(m_editingTask->id, std::move(body));
    }
    if (!guard) co_return;
    if (result.success) {
      const QString message = result.successMessage.isEmpty()
                                  ? translated(adding ? "task_created_successfully" : "task_updated_successfully")
                                  : result.successMessage;
      Utils::showSnackBar(message, Utils::kSuccessColor);
      m_titleController->clear();
      m_descriptionController->clear();
      m_dueAtController->clear();
      m_reminderAtController->clear();
      m_editingTask.reset();
      co_await fetchDataAsync();
      if (!guard) co_return;
      emit closeDialogRequested();
      co_return;
    }
    if (!result.error.isEmpty()) m_errorText = result.error;
    // The other fields have no place of their own: their messages join the error line.
    m_errorText += m_validator->showFieldErrors(result.errors, {kTitle});
  } catch (const std::exception& error) {
    if (!guard) co_return;
    m_errorText = QStringLiteral(" ") + translated("error_occured") + QStringLiteral(" : ") + exceptionText(error);
  }
}

void TaskController::toggleTask(qint64 taskId, bool isCompleted) { fireAndForget(toggleTaskAsync(taskId, isCompleted)); }

QCoro::Task<> TaskController::toggleTaskAsync(qint64 taskId, bool isCompleted) {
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
  QList<TaskModel> tasks = m_tasks->records();
  for (TaskModel& task : tasks) {
    if (task.id == taskId) task.isCompleted = isCompleted;
  }
  m_tasks->setRecords(std::move(tasks));
  update();
}

void TaskController::deleteTask(qint64 taskId) { fireAndForget(deleteTaskAsync(taskId)); }

QCoro::Task<> TaskController::deleteTaskAsync(qint64 taskId) {
  QPointer<TaskController> guard(this);
  const bool confirmed = co_await Utils::showConfirmDialog(translated("are_you_sure_you_want_to_delete_this_task"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, m_loading);
  try {
    const Utils::ResultMap result = co_await TaskService::deleteTask(taskId);
    if (!guard) co_return;
    if (result.success) {
      co_await fetchDataAsync();
      if (!guard) co_return;
      Utils::showSnackBar(result.successMessage.isEmpty() ? translated("task_deleted_successfully") : result.successMessage,
                          Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("failed_to_delete_task") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(translated("failed_to_delete_task") + QStringLiteral(": ") + exceptionText(error));
  }
}
