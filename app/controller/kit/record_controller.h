#pragma once

#include "controller/kit/list_controller.h"
#include "controller/kit/record_list_model.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QString>

/// The controller of a record page: a list page whose records the user
/// creates, edits and deletes. Every record page names these the same, so
/// that its page, the kit's record dialog and the tests drive any of them
/// alike; what a page does in each (its words, its order of removing, saying
/// and reloading) is its own. A page that only deletes (or only adds) keeps
/// the others as they are here: they do nothing. A page with a record dialog
/// publishes its RecordForm as `form`.
class RecordController : public ListController {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Controllers come from ControllerRegistry")

  /// The rows the page lists.
  Q_PROPERTY(RecordListModelBase* records READ records CONSTANT)

 public:
  using ListController::ListController;

  [[nodiscard]] virtual RecordListModelBase* records() const = 0;

  /// The create button: the dialog's form emptied for a new record, without
  /// the messages of an earlier opening.
  Q_INVOKABLE virtual void prepareCreate() {}
  /// An edit button: the form filled from the listed record of this id;
  /// false (and nothing to open) when the list holds no such record.
  Q_INVOKABLE virtual bool prepareEdit(const QString& id);

  /// The dialog's action: validates and saves the form, as a new record or
  /// as the one prepareEdit chose (see RecordForm::save). True when the
  /// gateway took it.
  Q_INVOKABLE void submit();
  [[nodiscard]] virtual QCoro::Task<bool> submitAsync();

  /// A delete button: asks first where the page asks, then deletes the
  /// record of this id (see RecordKit::deleteRecord). True when it is gone.
  Q_INVOKABLE void deleteRecord(const QString& id);
  [[nodiscard]] virtual QCoro::Task<bool> deleteRecordAsync(QString id);
};
