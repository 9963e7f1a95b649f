#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/record_list_model.h"
#include "controller/reactive_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "model/task_model.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QString>

#include <optional>

/// The to-do table's rows: the task's fields plus "descriptionText",
/// "dueText" (the due date as decoded: a UTC value stays UTC), "reminderText"
/// (the reminder in local time), "—" for none, and "statusText".
class TaskListModel : public RecordListModel<TaskModel> {
 public:
  explicit TaskListModel(QObject* parent = nullptr);
};

/// The to-do page and its task dialog: the list, the dialog's form (title,
/// description, the due date and the reminder as ISO texts), adding,
/// editing, ticking done and deleting. Failures are shown in red snack bars or
/// on the dialog's error line, successes in green once the gateway answered.
class TaskController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(RecordListModelBase* tasks READ taskRows CONSTANT)
  /// True while the list loads or a task is being deleted.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  Q_PROPERTY(QString errorText READ errorText NOTIFY updated)
  /// The dialog's form: the validated field "title".
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  Q_PROPERTY(TextFieldController* descriptionController READ descriptionController CONSTANT)
  Q_PROPERTY(TextFieldController* dueAtController READ dueAtController CONSTANT)
  Q_PROPERTY(TextFieldController* reminderAtController READ reminderAtController CONSTANT)
  /// The due date's day ("yyyy-MM-dd") and the reminder as "yyyy-MM-dd HH:mm",
  /// as their fields show them; "" for none.
  Q_PROPERTY(QString dueDateShown READ dueDateShown NOTIFY updated)
  Q_PROPERTY(QString reminderShown READ reminderShown NOTIFY updated)
  /// True when the dialog edits a task, false when it adds one.
  Q_PROPERTY(bool editing READ editing NOTIFY updated)

 public:
  Q_INVOKABLE explicit TaskController(QObject* parent = nullptr);

  [[nodiscard]] TaskListModel* tasks() const { return m_tasks; }
  [[nodiscard]] RecordListModelBase* taskRows() const { return m_tasks; }
  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] bool submitting() const { return m_submitting.busy(); }
  [[nodiscard]] const QString& errorText() const { return m_errorText; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] TextFieldController* titleController() const { return m_titleController; }
  [[nodiscard]] TextFieldController* descriptionController() const { return m_descriptionController; }
  [[nodiscard]] TextFieldController* dueAtController() const { return m_dueAtController; }
  [[nodiscard]] TextFieldController* reminderAtController() const { return m_reminderAtController; }
  [[nodiscard]] QString dueDateShown() const;
  [[nodiscard]] QString reminderShown() const;
  [[nodiscard]] bool editing() const { return m_editingTask.has_value(); }

  /// The ISO text of the due and reminder fields: "2026-12-20T17:30:00.000",
  /// with "Z" for a UTC value.
  [[nodiscard]] static QString isoText(const QDateTime& value);

  /// Registers the form's title and starts loading the list.
  void onInit() override;

  Q_INVOKABLE void fetchData();
  [[nodiscard]] QCoro::Task<> fetchDataAsync();

  /// The add button: an empty form, no task edited, no error line.
  Q_INVOKABLE void prepareAddTask();
  /// The dialog edits this task: its texts fill the form.
  void startEditTask(const TaskModel& task);
  /// An edit button: false when the list holds no task with this id.
  Q_INVOKABLE bool prepareEditTask(qint64 taskId);

  /// A due date picked ("yyyy-MM-dd"): that day at local midnight.
  Q_INVOKABLE void pickDueDate(const QString& date);
  /// A reminder picked: the day ("yyyy-MM-dd") at the time ("HH:mm"), local.
  Q_INVOKABLE void pickReminder(const QString& date, const QString& time);

  /// Validates and saves the dialog; ignored while a save runs. On success
  /// the list is reloaded before closeDialogRequested.
  Q_INVOKABLE void submitTask();
  [[nodiscard]] QCoro::Task<> submitTaskAsync();

  /// Ticks a task done or not; the row changes once the gateway agreed.
  Q_INVOKABLE void toggleTask(qint64 taskId, bool isCompleted);
  [[nodiscard]] QCoro::Task<> toggleTaskAsync(qint64 taskId, bool isCompleted);

  /// Asks first, then deletes the task and reloads the list.
  Q_INVOKABLE void deleteTask(qint64 taskId);
  [[nodiscard]] QCoro::Task<> deleteTaskAsync(qint64 taskId);

 signals:
  /// A save succeeded and the list has been reloaded: the dialog closes.
  void closeDialogRequested();

 private:
  TaskListModel* m_tasks;
  MyFormValidator* m_validator;
  TextFieldController* m_titleController;
  TextFieldController* m_descriptionController;
  TextFieldController* m_dueAtController;
  TextFieldController* m_reminderAtController;
  std::optional<TaskModel> m_editingTask;
  QString m_errorText;
  BusyCounter m_loading;
  BusyCounter m_submitting;
  int m_loadTicket = 0;
};
