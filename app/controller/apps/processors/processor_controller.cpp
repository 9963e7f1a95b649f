#include "processor_controller.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/processor_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"

#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {

const QString kProcessorName = QStringLiteral("name");
const QString kProcessorBaseUrl = QStringLiteral("base_url");
const QString kProcessorUsername = QStringLiteral("username");
const QString kProcessorPassword = QStringLiteral("password");

QString processorPhrase(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

}  // namespace

ProcessorController::ProcessorController(QObject* parent)
    : ListController(parent),
      m_processors(new RecordListModel<ProcessorModel>(this)),
      m_validator(new MyFormValidator(this)) {
  m_processors->addRole("createdAtText",
                        [](const ProcessorModel& processor) { return Utils::formatDjangoDateTime(processor.createdAt); });
}

void ProcessorController::onInit() {
  ListController::onInit();
  const auto addField = [this](const QString& name, const QString& label, MyFieldValidatorRulePtr rule) {
    MyFormFieldOptions options;
    options.required = true;
    options.label = label;
    options.validators = {std::move(rule)};
    options.controller = new TextFieldController(this);
    m_validator->addField(name, options);
  };
  addField(kProcessorName, QStringLiteral("Name"), std::make_shared<MyNameValidator>(3, 100));
  addField(kProcessorBaseUrl, QStringLiteral("Base Url"), std::make_shared<MyNameValidator>(3, 100));
  addField(kProcessorUsername, QStringLiteral("Username"), std::make_shared<MyNameValidator>(3, 100));
  addField(kProcessorPassword, QStringLiteral("Password"), std::make_shared<MyLengthValidator>(6, 100));
  fetchData();
  fetchConfigurationMessage();
}

QCoro::Task<> ProcessorController::fetchDataAsync() {
  co_await runLoad(
      ProcessorService::fetchProcessors(),
      [this](QList<ProcessorModel> processors) { m_processors->setRecords(std::move(processors)); },
      processorPhrase("failed_to_fetch_servers"));
}

void ProcessorController::fetchConfigurationMessage() { fireAndForget(fetchConfigurationMessageAsync()); }

QCoro::Task<> ProcessorController::fetchConfigurationMessageAsync() {
  co_await m_configurationLoad.run(this, m_configurationWork, ProcessorService::fetchConfigurationMessage(),
                                   [this](QString message) {
                                     m_configurationMessage = std::move(message);
                                     update();
                                   });
}

void ProcessorController::clearCredentials() {
  field(kProcessorUsername)->clear();
  field(kProcessorPassword)->clear();
}

void ProcessorController::prepareCreateProcessor() {
  m_validator->resetForm();
  m_editingProcessor.reset();
  for (const QString& name : {kProcessorName, kProcessorBaseUrl, kProcessorUsername, kProcessorPassword}) {
    field(name)->clear();
  }
  m_errorText.clear();
  update();
}

void ProcessorController::startEditProcessor(const ProcessorModel& processor) {
  m_editingProcessor = processor;
  field(kProcessorName)->setText(processor.name);
  field(kProcessorBaseUrl)->setText(processor.baseUrl);
  // Credentials typed for another server must never reach this one.
  clearCredentials();
  update();
}

bool ProcessorController::prepareEditProcessor(const QString& processorId) {
  const std::optional<ProcessorModel> processor =
      m_processors->findIf([&processorId](const ProcessorModel& candidate) { return candidate.id == processorId; });
  if (!processor) return false;
  // Messages from an earlier opening of the dialog do not carry over.
  m_validator->resetForm();
  m_errorText.clear();
  startEditProcessor(*processor);
  return true;
}

void ProcessorController::dialogClosed() {
  clearCredentials();
  update();
}

void ProcessorController::submitProcessor() { fireAndForget(submitProcessorAsync()); }

QCoro::Task<> ProcessorController::submitProcessorAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<ProcessorController> guard(this);

  const QString name = field(kProcessorName)->text();
  const QString baseUrl = field(kProcessorBaseUrl)->text();
  const QString username = field(kProcessorUsername)->text();
  const QString password = field(kProcessorPassword)->text();
  m_errorText.clear();
  update();
  if (!m_validator->validateForm()) co_return;

  BusyScope submitting(this, m_submitting);
  const bool creating = !m_editingProcessor.has_value();
  try {
    // The password goes exactly as typed: blanks may belong to it.
    const QJsonObject body{{kProcessorName, name.trimmed()},
                           {kProcessorBaseUrl, baseUrl.trimmed()},
                           {kProcessorUsername, username.trimmed()},
                           {kProcessorPassword, password}};
    Utils::ResultMap result;
    if (creating) {
      result = co_await ProcessorService::addProcessor(body);
    } else {
      result = co_await ProcessorService::updateProcessor(m_editingProcessor->id, body);
    }
    if (!guard) co_return;

    if (result.success) {
      const QString message =
          result.successMessage.isEmpty()
              ? processorPhrase(creating ? "server_added_successfully" : "server_updated_successfully")
              : result.successMessage;
      Utils::showSnackBar(message, Utils::kSuccessColor);
      for (const QString& cleared : {kProcessorName, kProcessorUsername, kProcessorPassword, kProcessorBaseUrl}) {
        field(cleared)->clear();
      }
      m_editingProcessor.reset();
      co_await fetchDataAsync();
      if (!guard) co_return;
      emit closeDialogRequested();
      co_return;
    }
    if (!result.error.isEmpty()) m_errorText = result.error;
    QVariantMap fieldErrors;
    for (const auto& [key, message] : result.errors) {
      if (key == kProcessorName || key == kProcessorUsername || key == kProcessorPassword || key == kProcessorBaseUrl) {
        fieldErrors.insert(key, message);
      } else {
        m_errorText += message;
      }
    }
    if (!fieldErrors.isEmpty()) m_validator->showErrorsOnce(fieldErrors);
  } catch (const std::exception& error) {
    if (!guard) co_return;
    m_errorText = processorPhrase("an_error_occurred") + QStringLiteral(": ") + exceptionText(error);
  }
}

void ProcessorController::deleteProcessor(const QString& processorId) {
  fireAndForget(deleteProcessorAsync(processorId));
}

QCoro::Task<> ProcessorController::deleteProcessorAsync(QString processorId) {
  QPointer<ProcessorController> guard(this);
  const bool confirmed =
      co_await Utils::showConfirmDialog(processorPhrase("are_you_sure_you_want_to_delete_this_server"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, listWork());
  try {
    const Utils::ResultMap result = co_await ProcessorService::deleteProcessor(processorId);
    if (!guard) co_return;
    if (result.success) {
      QList<ProcessorModel> kept;
      for (const ProcessorModel& processor : m_processors->records()) {
        if (processor.id != processorId) kept.append(processor);
      }
      m_processors->setRecords(std::move(kept));
      Utils::showSnackBar(
          result.successMessage.isEmpty() ? processorPhrase("server_deleted_successfully") : result.successMessage,
          Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? processorPhrase("failed_to_delete_server") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(processorPhrase("failed_to_delete_server") + QStringLiteral(": ") + exceptionText(error));
  }
}
