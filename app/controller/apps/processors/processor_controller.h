#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/list_controller.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "model/processor_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// The processors (servers) page, its create/edit dialog and the agent's
/// set-up message. The dialog's credentials are never carried from one
/// server to another: starting to edit a server and closing the dialog both
/// empty the user name and password.
class ProcessorController : public ListController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows in the gateway's order: the record's fields ("recordId"
  /// for its id) and "createdAtText", the creation time for reading.
  Q_PROPERTY(RecordListModelBase* processors READ processorRows CONSTANT)
  /// True while the dialog's save runs.
  Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY updated)
  /// The dialog's error line; empty when there is nothing to say.
  Q_PROPERTY(QString errorText READ errorText NOTIFY updated)
  /// The agent's set-up text last read from the gateway (empty until then).
  Q_PROPERTY(QString configurationMessage READ configurationMessage NOTIFY updated)
  /// The dialog's form: "name", "base_url", "username", "password".
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// True while the dialog edits a server, false while it creates one.
  Q_PROPERTY(bool editing READ editing NOTIFY updated)

 public:
  Q_INVOKABLE explicit ProcessorController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModel<ProcessorModel>* processors() const { return m_processors; }
  [[nodiscard]] RecordListModelBase* processorRows() const { return m_processors; }
  [[nodiscard]] bool isSubmitting() const { return m_submitting.busy(); }
  [[nodiscard]] const QString& errorText() const { return m_errorText; }
  [[nodiscard]] const QString& configurationMessage() const { return m_configurationMessage; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] bool editing() const { return m_editingProcessor.has_value(); }
  [[nodiscard]] const std::optional<ProcessorModel>& editingProcessor() const { return m_editingProcessor; }
  /// The text of a field of the form by its name.
  [[nodiscard]] TextFieldController* field(const QString& name) const { return m_validator->getController(name); }

  /// Sets up the form, then loads the list and the set-up message together.
  void onInit() override;

  /// Loads the list (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchData() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDataAsync();
  /// Reads the set-up message again; a failure keeps the one shown.
  Q_INVOKABLE void fetchConfigurationMessage();
  [[nodiscard]] QCoro::Task<> fetchConfigurationMessageAsync();

  /// The add button: an empty form for a new server.
  Q_INVOKABLE void prepareCreateProcessor();
  /// The dialog edits this server: its name and base URL fill the form, the
  /// user name and password start empty.
  void startEditProcessor(const ProcessorModel& processor);
  /// An edit button: the form for the listed server with this id; false when
  /// the list holds no such server.
  Q_INVOKABLE bool prepareEditProcessor(const QString& processorId);
  /// The dialog closed, however: the credentials typed in it are forgotten.
  Q_INVOKABLE void dialogClosed();

  /// Validates and saves the dialog; ignored while a save runs. On success
  /// the list is reloaded before closeDialogRequested is emitted.
  Q_INVOKABLE void submitProcessor();
  [[nodiscard]] QCoro::Task<> submitProcessorAsync();

  /// Asks first, then deletes the server and drops its row (no reload).
  Q_INVOKABLE void deleteProcessor(const QString& processorId);
  [[nodiscard]] QCoro::Task<> deleteProcessorAsync(QString processorId);

 signals:
  /// A save succeeded and the list has been reloaded: the dialog closes.
  void closeDialogRequested();

 protected:
  QCoro::Task<> loadList() override { return fetchDataAsync(); }

 private:
  void clearCredentials();

  RecordListModel<ProcessorModel>* m_processors;
  MyFormValidator* m_validator;
  std::optional<ProcessorModel> m_editingProcessor;
  QString m_errorText;
  QString m_configurationMessage;
  BusyCounter m_submitting;
  SideLoad m_configurationLoad;
  BusyCounter m_configurationWork;
};
