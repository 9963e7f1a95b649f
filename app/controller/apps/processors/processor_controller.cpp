/*
 * Runs a page that lists servers and edits them through one four-field form. Rows come from a list
 * load, while the set-up message has its own load state, so either can fail without the other.
 * Whether a submission adds or updates hangs on m_editingProcessor: prepareCreate() empties it,
 * startEditProcessor() sets it, and a finished save empties it again. Saving and deleting are
 * described as a set of callbacks and handed to the record kit, which runs them.
 */
#include "processor_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/processor_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/formatters.h"

#include <QJsonObject>

#include <memory>

namespace {

// These strings name the form's fields and are also the keys of the JSON body, so changing one
// changes what the gateway receives.
const QString kProcessorName = QStringLiteral("name");
const QString kProcessorBaseUrl = QStringLiteral("base_url");
const QString kProcessorUsername = QStringLiteral("username");
const QString kProcessorPassword = QStringLiteral("password");

}  // namespace

ProcessorController::ProcessorController(QObject* parent)
    : RecordController(parent),
      m_processors(new RecordListModel<ProcessorModel>(this)),
      m_form(new RecordForm(this)) {
  watchRows(m_processors);
  m_processors->addRole("createdAtText",
                        [](const ProcessorModel& processor) { return Utils::formatDjangoDateTime(processor.createdAt); });
  m_form->addTextField(kProcessorName, QStringLiteral("name"), true, {std::make_shared<MyNameValidator>(3, 100)});
  m_form->addTextField(kProcessorBaseUrl, QStringLiteral("label_base_url"), true, {std::make_shared<MyNameValidator>(3, 100)});
  m_form->addTextField(kProcessorUsername, QStringLiteral("label_username"), true,
                       {std::make_shared<MyNameValidator>(3, 100)});
  m_form->addTextField(kProcessorPassword, QStringLiteral("password"), true,
                       {std::make_shared<MyLengthValidator>(6, 100)});
}

// The two loads are started one after the other without waiting, so they run side by side.
void ProcessorController::onInit() {
  RecordController::onInit();
  fetchData();
  fetchConfigurationMessage();
}

QCoro::Task<> ProcessorController::fetchDataAsync() {
  // The rows are replaced as a whole, and only in the handler that receives the fetched list.
  // loadList() returns this same task.
  co_await runLoad(
      ProcessorService::fetchProcessors(),
      [this](QList<ProcessorModel> processors) { m_processors->setRecords(std::move(processors)); },
      translated("failed_to_fetch_servers"));
}

void ProcessorController::fetchConfigurationMessage() {
  fireAndForget(fetchConfigurationMessageAsync(), &lcRecords);
}

QCoro::Task<> ProcessorController::fetchConfigurationMessageAsync() {
  // The result and its state are kept in m_configurationLoad, from which configurationLoading()
  // and configurationFailureText() read. The old message is overwritten only when a new one has
  // arrived.
  co_await m_configurationLoad.run(this, ProcessorService::fetchConfigurationMessage(), [this](QString message) {
    m_configurationMessage = std::move(message);
  });
}

void ProcessorController::prepareCreate() {
  m_form->startCreate();
  // Without this, a submission after an abandoned edit would update the server edited before
  // instead of adding a new one.
  m_editingProcessor.reset();
  for (const QString& name : {kProcessorName, kProcessorBaseUrl, kProcessorUsername, kProcessorPassword}) {
    field(name)->clear();
  }
  update();
}

void ProcessorController::startEditProcessor(const ProcessorModel& processor) {
  m_editingProcessor = processor;
  field(kProcessorName)->setText(processor.name);
  field(kProcessorBaseUrl)->setText(processor.baseUrl);
  // The user name and password are never listed: they keep what they hold
  // (empty after a save or the add button), and are typed for the update.
  update();
}

bool ProcessorController::prepareEdit(const QString& processorId) {
  // The lookup comes before the form is touched, so an unknown id returns false and leaves the
  // dialog as it was.
  const std::optional<ProcessorModel> processor =
      m_processors->findIf([&processorId](const ProcessorModel& candidate) { return candidate.id == processorId; });
  if (!processor) return false;
  // The opening empties the form's fields; the credentials keep what they held.
  const QString username = field(kProcessorUsername)->text();
  const QString password = field(kProcessorPassword)->text();
  m_form->startEdit();
  field(kProcessorUsername)->setText(username);
  field(kProcessorPassword)->setText(password);
  // Fills in the name and base URL, and sets the record that makes the next submission an update.
  startEditProcessor(*processor);
  return true;
}

QCoro::Task<bool> ProcessorController::submitAsync() {
  // The choice between adding and updating is fixed here by a copy, while the field texts are read
  // only when the send callback runs. With a server of id "7" being edited, the call is
  // updateProcessor("7", body) and the text speaks of an update; with none it is
  // addProcessor(body).
  const std::optional<ProcessorModel> editing = m_editingProcessor;
  RecordSave save;
  save.send = [this, editing]() {
    // The password goes exactly as typed: blanks may belong to it.
    const QJsonObject body{{kProcessorName, field(kProcessorName)->text().trimmed()},
                           {kProcessorBaseUrl, field(kProcessorBaseUrl)->text().trimmed()},
                           {kProcessorUsername, field(kProcessorUsername)->text().trimmed()},
                           {kProcessorPassword, field(kProcessorPassword)->text()}};
    return editing ? ProcessorService::updateProcessor(editing->id, body) : ProcessorService::addProcessor(body);
  };
  save.successText = translated(editing ? "server_updated_successfully" : "server_added_successfully");
  save.fields = {kProcessorName, kProcessorUsername, kProcessorPassword, kProcessorBaseUrl};
  // The credentials are emptied along with the rest, and the edited server is forgotten, so the
  // next submission starts as an addition.
  save.saved = [this] {
    for (const QString& cleared : {kProcessorName, kProcessorUsername, kProcessorPassword, kProcessorBaseUrl}) {
      field(cleared)->clear();
    }
    m_editingProcessor.reset();
  };
  save.reload = [this] { return fetchDataAsync(); };
  return m_form->save(std::move(save));
}

QCoro::Task<bool> ProcessorController::deleteRecordAsync(QString processorId) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_server");
  // The id is captured by value because this function is no coroutine: it returns the task at
  // once, and its parameter is gone before the request has finished.
  deletion.send = [processorId] { return ProcessorService::deleteProcessor(processorId); };
  deletion.successText = translated("server_deleted_successfully");
  deletion.failure = translated("failed_to_delete_server");
  // Dropping the one row spares a reload; the other rows keep their order.
  deletion.remove = [this, processorId] {
    m_processors->removeWhere([&processorId](const ProcessorModel& processor) { return processor.id == processorId; });
  };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}
