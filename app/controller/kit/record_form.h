#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/record_notices.h"
#include "controller/reactive_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/utils/request_utils.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <functional>

/// What one save of a record form sends, and what follows a success.
struct RecordSave {
  /// The create or update call; made only once the form is valid.
  std::function<QCoro::Task<Utils::ResultMap>()> send;
  /// The success text when the answer brings none (already translated); with
  /// neither, a success is not announced (the page shows what it brought).
  QString successText;
  /// The form's fields whose gateway messages show under them; any other
  /// field's message joins the error line, in the answer's order.
  QStringList fields;
  /// A check beyond the fields' own (a choice the validator cannot see): false
  /// sends nothing. Runs after the fields were validated.
  std::function<bool()> check;
  /// The record was saved and the dialog that sent it is the one still being
  /// filled in: the controller empties its form.
  std::function<void()> saved;
  /// Awaited after a success, before the dialog closes: the list's reload.
  std::function<QCoro::Task<>()> reload;
  /// Whether a success closes the dialog (by default it does).
  std::function<bool(const Utils::ResultMap&)> closes;
  /// Runs last after a success, once the dialog was asked to close: what the
  /// page shows of the answer (a generated text, say).
  std::function<void(const Utils::ResultMap&)> done;
  /// How a save that could not be made reads (no session, no connection):
  /// the page's phrase (without one the translated "an_error_occurred"), its
  /// joiner and what shows; by default "phrase: Exception: message".
  FailureWords failure;
  /// How a refusal reads: by default the gateway's words alone (its general
  /// message, then the messages of fields outside `fields`).
  RefusalWords refusal = RefusalWords::Alone;
  /// What a refusal says when it brings nothing for the error line (its field
  /// messages shown under their fields, or not shown at all); empty: nothing.
  QString refusalFallback;
  /// Whether the gateway's field messages show (under their fields, or on the
  /// error line): a page that reads a refusal by its general message alone
  /// turns them off.
  bool fieldMessages = true;
  /// The failure shows in a red snack bar instead of on the error line (a
  /// form that stands on its page, not in a dialog).
  bool failureInSnackBar = false;
};

/// The state of a record dialog (create or edit) and its save, the same for
/// every page: the fields (a MyFormValidator), the busy state of the save, the
/// error line (and, on a page with titled notices, the "Error" snack bar),
/// and whether the dialog edits a stored record. A save validates
/// once, sends once at a time, shows the success text from the answer (or the
/// page's own), puts the gateway's field messages under their fields and the
/// rest on the error line, and asks the dialog to close once the list is
/// reloaded, unless the dialog was opened again for something else meanwhile.
/// A child of its controller; its properties change with the controller's
/// `updated`.
class RecordForm : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Record forms come from their controllers")

  /// True while a save of this opening of the dialog runs: the dialog's
  /// action shows a spinner. A save sent from an earlier opening (the dialog
  /// was dismissed and opened again meanwhile) leaves the new form usable.
  Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
  /// The dialog's error line: why the last save failed; empty otherwise.
  Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
  /// True while the dialog edits a stored record, false while it creates one.
  Q_PROPERTY(bool editing READ editing NOTIFY changed)
  /// The form's fields.
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)

 public:
  explicit RecordForm(ReactiveController* owner, Notices notices = Notices::SnackBars);

  [[nodiscard]] bool submitting() const { return m_savingOpenings.contains(m_opening); }
  [[nodiscard]] const QString& failureText() const { return m_failureText; }
  [[nodiscard]] bool editing() const { return m_editing; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }

  /// Registers a field holding a text of its own and gives its text: required
  /// or not, the translation key of its label (for "<label> is required", in
  /// the current language), its rules in order.
  TextFieldController* addTextField(const QString& name, const QString& labelKey, bool required,
                                    QList<MyFieldValidatorRulePtr> rules = {});
  /// Registers a field whose value the controller reports (a choice): its
  /// rules, and the translation key of its label for a required field's message.
  void addValueField(const QString& name, QList<MyFieldValidatorRulePtr> rules, const QString& labelKey = QString());

  /// The dialog opens to create a record: no messages of an earlier opening.
  void startCreate();
  /// The dialog opens to edit a stored record: no messages of an earlier opening.
  void startEdit();
  /// The dialog closed (dismissed, or after its save). A save it sent that
  /// fails later shows as the page's notice: its error line is out of sight.
  Q_INVOKABLE void dismissed();

  /// Validates the form and saves it (see RecordSave); ignored while a save
  /// of the same opening runs. True when the gateway agreed. A save answered
  /// after the dialog was opened again still reloads the list, but neither
  /// closes nor fills the new opening. A failure answered after the dialog
  /// was dismissed (opened again or not) shows as a notice.
  [[nodiscard]] QCoro::Task<bool> save(RecordSave save);

 signals:
  void changed();
  /// A save succeeded and the list is reloaded: the dialog closes, if it is open.
  void closeRequested();

 private:
  void start(bool editing);
  /// The save's failure words, with the kit's phrase where the page has none.
  [[nodiscard]] static FailureWords failureWords(const RecordSave& save);

  ReactiveController* m_owner;
  Notices m_notices;
  MyFormValidator* m_validator;
  /// The openings whose saves are under way.
  QList<int> m_savingOpenings;
  QString m_failureText;
  bool m_editing = false;
  /// Grows at every opening of the dialog: a save answered after the dialog
  /// was opened again leaves the new opening's form alone.
  int m_opening = 0;
  /// The dialog of the latest opening has closed.
  bool m_dismissed = false;
};
