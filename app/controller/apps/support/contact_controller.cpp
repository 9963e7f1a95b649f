/*
 * Registers four required form fields, fills the name and e-mail from the locally stored user, and
 * sends the four values as one contact message. onInit has to run first, because
 * getProfileDetails, startUpdateSuggestion and the send look up field controllers by the keys it
 * registers. The send is a coroutine that allows one run at a time and ends in one of three ways:
 * the dashboard with a success notice, messages under the fields or in the snack bar, or the text
 * of a caught exception.
 */
#include "contact_controller.h"

#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/contact_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QPointer>

#include <memory>

namespace {

// These keys register the fields, read the form's data and are compared with the field names in a
// refused send, so a changed key affects all three uses.
const QString kContactName = QStringLiteral("name");
const QString kEmail = QStringLiteral("email");
const QString kMessage = QStringLiteral("message");
const QString kSubject = QStringLiteral("subject");


MyFormFieldOptions requiredField(const QString& labelKey, MyFieldValidatorRulePtr rule, QObject* parent) {
  MyFormFieldOptions options;
  options.required = true;
  options.labelKey = labelKey;
  options.validators = {std::move(rule)};
  // Each call makes a new text controller owned by parent, so it lives as long as the page's
  // controller.
  options.controller = new TextFieldController(parent);
  return options;
}

}  // namespace

ContactController::ContactController(QObject* parent)
    : ReactiveController(parent), m_validator(new MyFormValidator(this)) {}

void ContactController::onInit() {
  ReactiveController::onInit();
  m_validator->addField(kContactName, requiredField(QStringLiteral("name"), std::make_shared<MyNameValidator>(3, 100), this));
  m_validator->addField(kEmail, requiredField(QStringLiteral("email"), std::make_shared<MyEmailValidator>(), this));
  m_validator->addField(kMessage,
                        requiredField(QStringLiteral("label_message"), std::make_shared<MyNameValidator>(3, 200), this));
  m_validator->addField(kSubject,
                        requiredField(QStringLiteral("label_subject"), std::make_shared<MyNameValidator>(3, 100), this));
  getProfileDetails();
}

// Overwrites whatever stands in the name and e-mail fields; the message and subject stay as they
// are.
void ContactController::getProfileDetails() {
  m_user = LocalStorage::getLoggedInUser();
  m_validator->getController(kContactName)->setText(m_user.name);
  m_validator->getController(kEmail)->setText(m_user.email);
  update();
}

// Nothing sets m_suggestion back to false, so a controller put into this mode stays in it until it
// is destroyed.
void ContactController::startUpdateSuggestion() {
  m_suggestion = true;
  m_validator->getController(kSubject)->setText(updateSuggestionSubject());
  update();
}

// Decides only where a refusal's messages go. The three hidden fields stay registered, and their
// values are sent with the message.
QStringList ContactController::shownFields() const {
  if (m_suggestion) return {kMessage};
  return {kContactName, kEmail, kMessage, kSubject};
}

void ContactController::submitContact() { fireAndForget(submitContactAsync()); }

QCoro::Task<> ContactController::submitContactAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<ContactController> guard(this);

  // These values are what gets sent; typing done while the request runs does not reach the
  // message.
  const QVariantMap data = m_validator->getData();
  if (!m_validator->validateForm()) {
    Utils::showSnackBar(translated("please_fix_form_errors_before_proceeding"));
    co_return;
  }

  // Busy begins only after the form has passed, and ends with the coroutine, whichever way it
  // leaves.
  BusyScope submitting(this, m_submitting);
  try {
    ContactMessage message;
    message.name = data.value(kContactName).toString().trimmed();
    // The subject goes as typed; the other values without surrounding blanks.
    message.subject = data.value(kSubject).toString();
    message.email = data.value(kEmail).toString().trimmed();
    message.message = data.value(kMessage).toString().trimmed();
    const Utils::ResultMap result = co_await ContactService::sendContact(message);
    // The page may be destroyed during the wait, so no member may be touched before this check.
    if (!guard) co_return;

    if (result.success) {
      const QString said = result.successMessage.isEmpty() ? translated("message_sent") : result.successMessage;
      for (const QString& field : {kContactName, kEmail, kMessage, kSubject}) m_validator->getController(field)->clear();
      // The dashboard in the page's place: the one beneath shown again, not
      // a second one stacked over it. The page closes with its messages, so
      // the success is said once the dashboard shows, as the dashboard's.
      NavigationService::instance()->toTopLevel(RoutesName::dashboard());
      Utils::showSnackBar(said, Utils::kSuccessColor);
      co_return;
    }

    if (!result.error.isEmpty()) Utils::showSnackBar(result.error);
    if (!result.errors.isEmpty()) {
      // Each message shows under its field until the form is checked again;
      // a message about a field this page does not show would otherwise be
      // lost, so it goes to the snack bar.
      QStringList unshown;
      for (const auto& [field, messages] : result.errors) {
        // Only the first message of a hidden field is kept. In suggestion mode an error on "email"
        // goes to the snack bar, while one on "message" shows under its field.
        if (!shownFields().contains(field)) unshown.append(messages.value(0));
      }
      m_validator->showErrorsOnce(result.errorsMap());
      if (!unshown.isEmpty()) Utils::showSnackBar(unshown.join(QLatin1Char('\n')));
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(FailureWords(translated("an_error_occurred"), QStringLiteral(" ")).text(error));
  }
}
