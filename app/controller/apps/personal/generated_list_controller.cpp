#include "generated_list_controller.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/forms/required_text_rule.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/text_cut.h"

#include <QPointer>

#include <memory>

GeneratedListModel::GeneratedListModel(const GeneratedKeys& keys, QObject* parent)
    : RecordListModel<GeneratedRecord>(parent) {
  for (const QString& key : keys.inputs) {
    addRole(key.toUtf8(), [key](const GeneratedRecord& r) { return r.input(key); });
  }
  addRole("textShort", [](const GeneratedRecord& r) { return Utils::cutText(r.text); });
  addRole("createdOn", [](const GeneratedRecord& r) { return r.createdOn(); });
}

GeneratedListController::GeneratedListController(GeneratedKind kind, QObject* parent)
    : ReactiveController(parent),
      m_kind(std::move(kind)),
      m_records(new GeneratedListModel(m_kind.endpoint.keys, this)),
      m_validator(new MyFormValidator(this)) {
  for (const QString& key : m_kind.endpoint.keys.inputs) m_inputs.append({key, new TextFieldController(this)});
}

TextFieldController* GeneratedListController::inputController(const QString& key) const {
  for (const auto& [name, controller] : m_inputs) {
    if (name == key) return controller;
  }
  return nullptr;
}

void GeneratedListController::onInit() {
  for (const auto& [key, controller] : m_inputs) {
    MyFormFieldOptions options;
    // Blanks pass the check: they are sent trimmed, and the gateway decides.
    options.validators = {std::make_shared<RequiredTextRule>(QStringLiteral("required"))};
    options.controller = controller;
    m_validator->addField(key, options);
  }
  fetchRecords();
}

void GeneratedListController::showError(const char* phrase, const std::exception& error) {
  Utils::showTitledSnackBar(QStringLiteral("Error"), translated(phrase) + QStringLiteral(" : ") + exceptionText(error));
}

void GeneratedListController::fetchRecords() { fireAndForget(fetchRecordsAsync()); }

QCoro::Task<> GeneratedListController::fetchRecordsAsync() {
  QPointer<GeneratedListController> guard(this);
  const int ticket = ++m_loadTicket;
  BusyScope busy(this, m_loading);
  try {
    QList<GeneratedRecord> records = co_await GeneratedService::fetch(m_kind.endpoint);
    if (!guard || ticket != m_loadTicket) co_return;
    m_records->setRecords(std::move(records));
  } catch (const std::exception& error) {
    if (!guard || ticket != m_loadTicket) co_return;
    showError(m_kind.fetchFailed, error);
  }
}

void GeneratedListController::prepareNew() {
  m_editing.reset();
  m_validator->resetForm();
  for (const auto& [key, controller] : m_inputs) controller->clear();
  update();
}

void GeneratedListController::startEdit(const GeneratedRecord& record) {
  m_editing = record;
  for (const auto& [key, controller] : m_inputs) controller->setText(record.input(key));
}

bool GeneratedListController::prepareEdit(qint64 id) {
  const std::optional<GeneratedRecord> record = m_records->findIf([id](const GeneratedRecord& r) { return r.id == id; });
  if (!record) return false;
  m_validator->resetForm();
  startEdit(*record);
  update();
  return true;
}

void GeneratedListController::submit() { fireAndForget(submitAsync()); }

QCoro::Task<> GeneratedListController::submitAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<GeneratedListController> guard(this);
  if (!m_validator->validateForm()) co_return;

  BusyScope submitting(this, m_submitting);
  GeneratedService::Values values;
  for (const auto& [key, controller] : m_inputs) values.append({key, controller->text().trimmed()});
  try {
    if (!m_editing) {
      const QString text = co_await GeneratedService::generate(m_kind.endpoint, values);
      if (!guard) co_return;
      if (!text.isEmpty()) {
        emit closeDialogRequested();
        Utils::showTextDialog(translated(m_kind.textTitle), text);
      }
    } else {
      // The stored text goes back unchanged: editing changes the inputs only.
      values.append({m_kind.endpoint.keys.text, m_editing->text});
      co_await GeneratedService::update(m_kind.endpoint, m_editing->id, values);
      if (!guard) co_return;
      m_editing.reset();
      emit closeDialogRequested();
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    showError(m_kind.submitFailed, error);
    co_return;
  }
  for (const auto& [key, controller] : m_inputs) controller->clear();
  co_await fetchRecordsAsync();
}

void GeneratedListController::viewText(int row) {
  if (row < 0 || row >= m_records->count()) return;
  Utils::showTextDialog(translated(m_kind.textTitle), m_records->at(row).text);
}

void GeneratedListController::deleteRecord(qint64 id) { fireAndForget(deleteRecordAsync(id)); }

QCoro::Task<> GeneratedListController::deleteRecordAsync(qint64 id) {
  QPointer<GeneratedListController> guard(this);
  const QString question = (m_kind.confirmWithBlank ? QStringLiteral(" ") : QString()) + translated(m_kind.confirmMessage);
  const bool confirmed = co_await Utils::showDefaultConfirmDialog(translated("confirm_delete"), question);
  if (!guard || !confirmed) co_return;
  try {
    co_await GeneratedService::remove(m_kind.endpoint, id);
    if (!guard) co_return;
  } catch (const std::exception& error) {
    if (!guard) co_return;
    showError(m_kind.deleteFailed, error);
    co_return;
  }
  co_await fetchRecordsAsync();
}
