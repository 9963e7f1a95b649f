/*
 * Runs a list page and its dialog for a kind of generated text, driven by the GeneratedKind given
 * at construction. The kind's input keys produce both the row roles and the form fields, so the
 * two stay in step. The optional record in m_editing decides what a submit does: empty asks for a
 * new text, set updates that record. Opening the dialog through prepareCreate or prepareEdit must
 * therefore come before submitAsync.
 */
#include "generated_list_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/forms/required_text_rule.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/text_cut.h"

#include <memory>

GeneratedListModel::GeneratedListModel(const GeneratedKeys& keys, QObject* parent)
    : RecordListModel<GeneratedRecord>(parent) {
  for (const QString& key : keys.inputs) {
    // The key is captured by value because the role's function outlives this loop. For outfits
    // this gives the roles "occasion" and "weather".
    addRole(key.toUtf8(), [key](const GeneratedRecord& r) { return r.input(key); });
  }
  addRole("textShort", [](const GeneratedRecord& r) { return Utils::cutText(r.text); });
  addRole("createdOn", [](const GeneratedRecord& r) { return r.createdOn(); });
}

GeneratedListController::GeneratedListController(GeneratedKind kind, QObject* parent)
    : RecordController(parent),
      m_kind(std::move(kind)),
      m_records(new GeneratedListModel(m_kind.endpoint.keys, this)),
      m_form(new RecordForm(this, Notices::Titled)) {
  watchRows(m_records);
  setNotices(Notices::Titled);
  for (const QString& key : m_kind.endpoint.keys.inputs) {
    // Blanks pass the check: they are sent trimmed, and the gateway decides.
    m_inputs.append({key, m_form->addTextField(key, QString(), false,
                                               {std::make_shared<RequiredTextRule>(QStringLiteral("required"))})});
  }
}

FailureWords GeneratedListController::failureWords(const char* phrase) {
  return FailureWords(translated(phrase), QStringLiteral(" : "));
}

// Gives null for a key that is not one of the kind's inputs.
TextFieldController* GeneratedListController::inputController(const QString& key) const {
  for (const auto& [name, controller] : m_inputs) {
    if (name == key) return controller;
  }
  return nullptr;
}

void GeneratedListController::onInit() {
  RecordController::onInit();
  fetchRecords();
}

QCoro::Task<> GeneratedListController::fetchRecordsAsync() {
  co_await runLoad(
      GeneratedService::fetch(m_kind.endpoint),
      [this](QList<GeneratedRecord> records) { m_records->setRecords(std::move(records)); },
      failureWords(m_kind.fetchFailed));
}

void GeneratedListController::prepareCreate() {
  m_form->startCreate();
  m_editing.reset();
  for (const auto& [key, controller] : m_inputs) controller->clear();
  update();
}

void GeneratedListController::startEdit(const GeneratedRecord& record) {
  m_editing = record;
  for (const auto& [key, controller] : m_inputs) controller->setText(record.input(key));
}

bool GeneratedListController::prepareEdit(const QString& recordId) {
  const qint64 id = recordId.toLongLong();
  // Text that is not a number converts to 0 and is looked up as that id. When no row matches, the
  // form and m_editing stay as they were.
  const std::optional<GeneratedRecord> record = m_records->findIf([id](const GeneratedRecord& r) { return r.id == id; });
  if (!record) return false;
  m_form->startEdit();
  startEdit(*record);
  update();
  return true;
}

QCoro::Task<bool> GeneratedListController::submitAsync() {
  // A copy, because saved resets m_editing while done must still know whether this was an edit.
  const std::optional<GeneratedRecord> editing = m_editing;
  RecordSave save;
  save.send = [this, editing]() {
    GeneratedService::Values values;
    // Values follow the order of the kind's input keys, and "  rain " goes out as "rain".
    for (const auto& [key, controller] : m_inputs) values.append({key, controller->text().trimmed()});
    if (!editing) return GeneratedService::generate(m_kind.endpoint, values);
    // The stored text goes back unchanged: editing changes the inputs only.
    values.append({m_kind.endpoint.keys.text, editing->text});
    return GeneratedService::update(m_kind.endpoint, editing->id, values);
  };
  // The service's refusal reads as its failure: "phrase : Exception: words".
  save.failure = failureWords(m_kind.submitFailed);
  save.refusal = RefusalWords::AsFailure;
  // Emptying the fields here, and not before sending, keeps what was typed when the save fails.
  save.saved = [this] {
    for (const auto& [key, controller] : m_inputs) controller->clear();
    m_editing.reset();
  };
  save.reload = [this] { return fetchRecordsAsync(); };
  // A generation that brought no text is refused by the service: the dialog
  // stays with what was typed, and the failure says why.
  save.done = [this, editing](const Utils::ResultMap& result) {
    // Only a new text is shown: an update sent back the text the record already had.
    if (!editing) Utils::showTextDialog(translated(m_kind.textTitle), GeneratedService::generatedText(result));
  };
  return m_form->save(std::move(save));
}

QCoro::Task<bool> GeneratedListController::deleteRecordAsync(QString recordId) {
  const qint64 id = recordId.toLongLong();
  RecordDelete deletion;
  deletion.confirmTitle = translated("confirm_delete");
  // The optional blank goes before the translated question, so the translation itself needs none.
  deletion.question = (m_kind.confirmWithBlank ? QStringLiteral(" ") : QString()) + translated(m_kind.confirmMessage);
  deletion.send = [this, id] { return GeneratedService::remove(m_kind.endpoint, id); };
  deletion.failure = failureWords(m_kind.deleteFailed);
  deletion.refusal = RefusalWords::AsFailure;
  deletion.reload = [this] { return fetchRecordsAsync(); };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}
