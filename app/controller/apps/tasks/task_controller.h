#pragma once

#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/record_list_model.h"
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
/// description, the due date and the reminder as ISO texts), adding and
/// editing (the record kit's save), ticking done, and deleting (the kit's;
/// the list is then reloaded). Failures are shown in red snack bars or on the
/// dialog's error line, successes in green once the gateway answered.
class TaskController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(RecordListModelBase* tasks READ taskRows CONSTANT)
  /// The dialog's form: the validated field "title".
  Q_PROPERTY(RecordForm* form READ form CONSTANT)
  Q_PROPERTY(TextFieldController* descriptionController READ descriptionController CONSTANT)
  Q_PROPERTY(TextFieldController* dueAtController READ dueAtController CONSTANT)
  Q_PROPERTY(TextFieldController* reminderAtController READ reminderAtController CONSTANT)
  /// The due date's day ("yyyy-MM-dd") and the reminder as "yyyy-MM-dd HH:mm",
  /// as their fields show them; "" for none.
  Q_PROPERTY(QString dueDateShown READ dueDateShown NOTIFY updated)
  Q_PROPERTY(QString reminderShown READ reminderShown NOTIFY updated)

 public:
  Q_INVOKABLE explicit TaskController(QObject* parent = nullptr);

  [[nodiscard]] TaskListModel* tasks() const { return m_tasks; }
  [[nodiscard]] RecordListModelBase* taskRows() const { return m_tasks; }
  [[nodiscard]] RecordListModelBase* records() const override { return m_tasks; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] TextFieldController* titleController() const { return m_titleController; }
  [[nodiscard]] TextFieldController* descriptionController() const { return m_descriptionController; }
  [[nodiscard]] TextFieldController* dueAtController() const { return m_dueAtController; }
  [[nodiscard]] TextFieldController* reminderAtController() const { return m_reminderAtController; }
  [[nodiscard]] QString dueDateShown() const;
  [[nodiscard]] QString reminderShown() const;

  /// The ISO text of the due and reminder fields: "2026-12-20T17:30:00.000",
  /// with "Z" for a UTC value.
  [[nodiscard]] static QString isoText(const QDateTime& value);

  /// Registers the form's title and starts loading the list.
  void onInit() override;

  Q_INVOKABLE void fetchData() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDataAsync();

  /// The add button: an empty form, no task edited, no error line.
  void prepareCreate() override;
  /// The dialog edits this task: its texts fill the form.
  void startEditTask(const TaskModel& task);
  /// An edit button: false when the list holds no task with this id.
  bool prepareEdit(const QString& id) override;

  /// A due date picked ("yyyy-MM-dd"): that day at local midnight.
  Q_INVOKABLE void pickDueDate(const QString& date);
  /// A reminder picked: the day ("yyyy-MM-dd") at the time ("HH:mm"), local.
  Q_INVOKABLE void pickReminder(const QString& date, const QString& time);

  /// Validates and saves the dialog (see RecordForm::save); the list is
  /// reloaded before the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Ticks a task done or not; the row changes once the gateway agreed.
  Q_INVOKABLE void toggleTask(qint64 taskId, bool isCompleted);
  [[nodiscard]] QCoro::Task<> toggleTaskAsync(qint64 taskId, bool isCompleted);

  /// Asks first, then deletes the task and reloads the list.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

 protected:
  QCoro::Task<> loadList() override { return fetchDataAsync(); }

 private:
  TaskListModel* m_tasks;
  RecordForm* m_form;
  TextFieldController* m_titleController;
  TextFieldController* m_descriptionController;
  TextFieldController* m_dueAtController;
  TextFieldController* m_reminderAtController;
  std::optional<TaskModel> m_editingTask;
};
