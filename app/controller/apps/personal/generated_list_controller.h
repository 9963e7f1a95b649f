#pragma once

#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "helpers/forms/text_field_controller.h"
#include "helpers/services/generated_service.h"
#include "model/generated_record.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QString>

#include <optional>

/// Rows of a generated-text table: "text" and each input key whole,
/// "textShort" (the text cut to 30 characters) and "createdOn".
class GeneratedListModel : public RecordListModel<GeneratedRecord> {
 public:
  GeneratedListModel(const GeneratedKeys& keys, QObject* parent = nullptr);
};

/// What tells one kind of generated text from another: its gateway calls and
/// the phrases of its messages (translation keys).
struct GeneratedKind {
  GeneratedEndpoint endpoint;
  const char* fetchFailed;     ///< before " : " when the list cannot be read
  const char* submitFailed;    ///< before " : " when a generation or an update cannot be made
  const char* deleteFailed;    ///< before " : " when a deletion cannot be made
  const char* confirmMessage;  ///< the deletion's question
  bool confirmWithBlank;       ///< the question starts with a blank
  const char* textTitle;       ///< the text dialog's title
};

/// The page of a kind of generated text (outfit suggestions, recipes) and its
/// get-or-edit dialog: the list, a new text asked for from what the user names
/// (shown whole in the text dialog), the inputs of a stored one changed (its
/// text sent back unchanged), and deletion through the "Cancel"/"Ok" dialog,
/// after which the list is reloaded. Failures are shown in the titled "Error"
/// snack bar at the top.
class GeneratedListController : public RecordController {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Controllers come from ControllerRegistry")

  /// The dialog's form: one required field per input key.
  Q_PROPERTY(RecordForm* form READ form CONSTANT)

 public:
  GeneratedListController(GeneratedKind kind, QObject* parent);

  [[nodiscard]] GeneratedListModel* records() const override { return m_records; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] const GeneratedKind& kind() const { return m_kind; }
  [[nodiscard]] TextFieldController* inputController(const QString& key) const;

  /// Registers the form's fields and starts loading the list.
  void onInit() override;

  Q_INVOKABLE void fetchRecords() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchRecordsAsync();

  /// The get button: no record edited, empty inputs, no messages.
  void prepareCreate() override;
  /// The dialog edits this record: its inputs fill the form.
  void startEdit(const GeneratedRecord& record);
  /// An edit button: false when the list holds no record with this id.
  bool prepareEdit(const QString& id) override;

  /// Validates and sends the dialog (see RecordForm::save): a new text
  /// (shown whole once the dialog has closed; with none the dialog stays), or
  /// the edited record with its text unchanged. Then the inputs are emptied and
  /// the list reloaded.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Asks through the "Cancel"/"Ok" dialog, then deletes and reloads.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

 protected:
  QCoro::Task<> loadList() override { return fetchRecordsAsync(); }

 private:
  /// How these pages word a failure: the phrase, " : " and the failure's text
  /// (a refusal reads as the service's failure, "Exception: " and its words).
  [[nodiscard]] static FailureWords failureWords(const char* phrase);

  GeneratedKind m_kind;
  GeneratedListModel* m_records;
  RecordForm* m_form;
  QList<std::pair<QString, TextFieldController*>> m_inputs;
  std::optional<GeneratedRecord> m_editing;
};
