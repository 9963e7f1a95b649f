#include "record_form.h"

#include "helpers/services/localizations/translator.h"

#include <QPointer>
#include <QScopeGuard>

RecordForm::RecordForm(ReactiveController* owner, Notices notices)
    : QObject(owner), m_owner(owner), m_notices(notices), m_validator(new MyFormValidator(this)) {
  connect(owner, &ReactiveController::updated, this, &RecordForm::changed);
}

TextFieldController* RecordForm::addTextField(const QString& name, const QString& labelKey, bool required,
                                             QList<MyFieldValidatorRulePtr> rules) {
  MyFormFieldOptions options;
  options.required = required;
  if (!labelKey.isEmpty()) options.labelKey = labelKey;
  options.validators = std::move(rules);
  options.controller = new TextFieldController(this);
  m_validator->addField(name, options);
  return options.controller;
}

void RecordForm::addValueField(const QString& name, QList<MyFieldValidatorRulePtr> rules, const QString& labelKey) {
  MyFormFieldOptions options;
  if (!labelKey.isEmpty()) options.labelKey = labelKey;
  options.validators = std::move(rules);
  m_validator->addField(name, options);
}

void RecordForm::start(bool editing) {
  ++m_opening;
  m_dismissed = false;
  m_editing = editing;
  // Messages of an earlier opening of the dialog do not carry over.
  m_validator->resetForm();
  m_validator->clearErrors();
  m_failureText.clear();
  m_owner->update();
}

void RecordForm::startCreate() { start(false); }

void RecordForm::startEdit() { start(true); }

FailureWords RecordForm::failureWords(const RecordSave& save) {
  FailureWords words = save.failure;
  if (words.phrase.isEmpty()) words.phrase = translated("an_error_occurred");
  return words;
}

void RecordForm::dismissed() { m_dismissed = true; }

QCoro::Task<bool> RecordForm::save(RecordSave save) {
  if (submitting()) co_return false;
  // The form is its controller's child: while it lives, so does the controller.
  QPointer<RecordForm> guard(this);
  const int opening = m_opening;

  m_failureText.clear();
  m_owner->update();
  if (!m_validator->validateForm()) co_return false;
  if (save.check && !save.check()) co_return false;

  m_savingOpenings.append(opening);
  m_owner->update();
  const auto sent = qScopeGuard([guard, opening] {
    if (!guard) return;
    guard->m_savingOpenings.removeOne(opening);
    guard->m_owner->update();
  });
  QString failure;
  try {
    const Utils::ResultMap result = co_await save.send();
    if (!guard) co_return false;
    if (result.success) {
      const QString said = result.successMessage.isEmpty() ? save.successText : result.successMessage;
      if (!said.isEmpty()) RecordNotices::success(m_notices, said);
      const bool sameOpening = opening == m_opening;
      if (sameOpening) {
        m_editing = false;
        if (save.saved) save.saved();
      }
      if (save.reload) {
        co_await save.reload();
        if (!guard) co_return true;
      }
      // Opened again meanwhile (for another record, say): that opening stays.
      if (sameOpening && opening == m_opening && (!save.closes || save.closes(result))) emit closeRequested();
      if (save.done) save.done(result);
      co_return true;
    }
    // The gateway's field messages go under the fields of the opening that
    // sent them while its dialog is open; a later opening's form is not the
    // user's answer to them, and a closed dialog's fields are out of sight.
    const bool shown = opening == m_opening && !m_dismissed;
    QString words = result.error;
    if (save.fieldMessages) {
      words += shown ? m_validator->showFieldErrors(result.errors, save.fields)
                     : (result.error.isEmpty() ? result.fieldsText() : QString());
    }
    if (words.isEmpty()) words = save.refusalFallback;
    if (!words.isEmpty()) failure = RecordNotices::refusedText(failureWords(save), save.refusal, words, result.status);
  } catch (const std::exception& error) {
    if (!guard) co_return false;
    failure = failureWords(save).text(error);
  }
  if (save.failureInSnackBar) {
    if (!failure.isEmpty()) RecordNotices::failure(m_notices, failure);
    co_return false;
  }
  if (opening != m_opening || m_dismissed) {
    // Dismissed meanwhile (opened again or not): the user still hears why it
    // failed, on the page.
    if (!failure.isEmpty()) RecordNotices::failure(m_notices, failure);
    co_return false;
  }
  m_failureText = failure;
  if (m_notices != Notices::SnackBars && !failure.isEmpty()) RecordNotices::failure(m_notices, failure);
  co_return false;
}
