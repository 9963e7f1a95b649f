#pragma once

#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/text_field_controller.h"
#include "model/processor_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

/// The processors (servers) page, its create/edit dialog and the agent's
/// set-up message (a side load), with the save and delete flows of the record
/// kit; a deletion drops the server's row without reloading the list. The
/// dialog's credentials are never carried from one server to another:
/// starting to edit a server and closing the dialog both empty the user name
/// and password.
class ProcessorController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows in the gateway's order: the record's fields ("recordId"
  /// for its id) and "createdAtText", the creation time for reading.
  Q_PROPERTY(RecordListModelBase* processors READ processorRows CONSTANT)
  /// The agent's set-up text last read from the gateway (empty until then).
  Q_PROPERTY(QString configurationMessage READ configurationMessage NOTIFY updated)
  /// True while the set-up text loads.
  Q_PROPERTY(bool configurationLoading READ configurationLoading NOTIFY updated)
  /// The set-up text's newest load failed: its message; empty otherwise.
  Q_PROPERTY(QString configurationFailureText READ configurationFailureText NOTIFY updated)
  /// The dialog's form: "name", "base_url", "username", "password".
  Q_PROPERTY(RecordForm* form READ form CONSTANT)

 public:
  Q_INVOKABLE explicit ProcessorController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModel<ProcessorModel>* processors() const { return m_processors; }
  [[nodiscard]] RecordListModelBase* processorRows() const { return m_processors; }
  [[nodiscard]] const QString& configurationMessage() const { return m_configurationMessage; }
  [[nodiscard]] bool configurationLoading() const { return m_configurationLoad.loading(); }
  [[nodiscard]] const QString& configurationFailureText() const { return m_configurationLoad.failureText(); }
  [[nodiscard]] RecordListModelBase* records() const override { return m_processors; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] const std::optional<ProcessorModel>& editingProcessor() const { return m_editingProcessor; }
  /// The text of a field of the form by its name.
  [[nodiscard]] TextFieldController* field(const QString& name) const { return validator()->getController(name); }

  /// Sets up the form, then loads the list and the set-up message together.
  void onInit() override;

  /// Loads the list (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchData() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDataAsync();
  /// Reads the set-up message again; a failure keeps the one shown.
  Q_INVOKABLE void fetchConfigurationMessage();
  [[nodiscard]] QCoro::Task<> fetchConfigurationMessageAsync();

  /// The add button: an empty form for a new server.
  void prepareCreate() override;
  /// The dialog edits this server: its name and base URL fill the form, the
  /// user name and password keep what they hold.
  void startEditProcessor(const ProcessorModel& processor);
  /// An edit button: the form for the listed server with this id; false when
  /// the list holds no such server.
  bool prepareEdit(const QString& id) override;

  /// Validates and saves the dialog (see RecordForm::save); the list is
  /// reloaded before the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Asks first, then deletes the server and drops its row (no reload).
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

 protected:
  QCoro::Task<> loadList() override { return fetchDataAsync(); }

 private:
  RecordListModel<ProcessorModel>* m_processors;
  RecordForm* m_form;
  std::optional<ProcessorModel> m_editingProcessor;
  QString m_configurationMessage;
  SideLoad m_configurationLoad;
};
