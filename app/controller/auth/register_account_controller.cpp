/*
 * Collects a registration for an individual or a business account and sends it to the auth
 * service. The form must validate and the terms must be accepted before a request starts. The
 * selected account type is added to the form data, and it also decides which fields can show a
 * refusal from the server. Success replaces the page with the sign-in page.
 */
#include "register_account_controller.h"

#include "app_constant.h"
#include "auth_form_result.h"
#include "helpers/forms/my_validators.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/url_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QPointer>

namespace {
// These values serve as the offered choices, the comparison in shownFields and the "account_type"
// sent with the request.
const QString kIndividual = QStringLiteral("individual");
const QString kBusiness = QStringLiteral("business");

// Builds a required field with one rule and a new text controller owned by the given object. Each
// call makes its own controller, so fields never share text.
MyFormValidator::FieldOptions field(QObject* owner, const QString& labelKey, MyFieldValidatorRulePtr rule) {
  MyFormValidator::FieldOptions options;
  options.required = true;
  options.labelKey = labelKey;
  options.validators = {std::move(rule)};
  options.controller = new TextFieldController(owner);
  return options;
}
}  // namespace

RegisterAccountController::RegisterAccountController(QObject* parent)
    : MyController(parent), m_validator(new MyFormValidator(this)) {}

QStringList RegisterAccountController::accountTypes() { return {kIndividual, kBusiness}; }

// Lists the fields whose messages can appear on the page. For an individual account a refusal
// about "business_name" is not in this list, so it goes to the snack bar instead.
QStringList RegisterAccountController::shownFields() const {
  QStringList fields{QStringLiteral("name"), QStringLiteral("email"), QStringLiteral("password")};
  if (m_selectedAccountType == kBusiness) fields += {QStringLiteral("business_name"), QStringLiteral("business_email")};
  return fields;
}

void RegisterAccountController::onInit() {
  MyController::onInit();
  m_validator->addField(QStringLiteral("email"),
                        field(this, QStringLiteral("email"), std::make_shared<MyEmailValidator>()));
  m_validator->addField(QStringLiteral("name"),
                        field(this, QStringLiteral("name"), std::make_shared<MyNameValidator>(3, 100)));
  // The key names the value in the form data, while the label key names its translation; for the
  // business fields the two differ.
  m_validator->addField(QStringLiteral("business_email"),
                        field(this, QStringLiteral("label_business_email"), std::make_shared<MyEmailValidator>()));
  m_validator->addField(QStringLiteral("business_name"),
                        field(this, QStringLiteral("label_business_name"), std::make_shared<MyNameValidator>(3, 100)));
  // Its messages name the field "Password", after its name.
  m_validator->addField(QStringLiteral("password"),
                        field(this, QStringLiteral("password"), std::make_shared<MyLengthValidator>(6, 100)));
}

void RegisterAccountController::setSelectedAccountType(const QString& accountType) {
  // An unknown type is ignored and the previous choice stays, so a request cannot carry a type set
  // here that is not offered.
  if (!accountTypes().contains(accountType)) return;
  m_selectedAccountType = accountType;
  update();
}

void RegisterAccountController::termAndConditionsToggle() {
  m_termsAccepted = !m_termsAccepted;
  update();
}

void RegisterAccountController::onRegsiter() {
  if (loading()) return;
  fireAndForget(onRegsiterTask());
}

QCoro::Task<> RegisterAccountController::onRegsiterTask() {
  if (loading()) co_return;
  if (!m_validator->validateForm()) co_return;
  update();
  // Tested after the form, so the reminder about the terms appears only once the fields themselves
  // are valid.
  if (!m_termsAccepted) {
    Utils::showSnackBar(Translator::translate(QStringLiteral("please_accept_terms_and_conditions")), Utils::kErrorColor);
    co_return;
  }
  QPointer<RegisterAccountController> guard(this);
  // Created after the local checks, so a rejected form or unaccepted terms never show the page as
  // busy.
  BusyScope busy(this, m_loading);
  QVariantMap data = m_validator->getData();
  // The account type is not a form field, so it is added to this copy of the data.
  data.insert(QStringLiteral("account_type"), m_selectedAccountType);
  try {
    const Utils::ResultMap result = co_await AuthService::registerUser(data);
    if (!guard) co_return;
    if (result.success) {
      Utils::showSnackBar(result.successMessage, Utils::kSuccessColor);
      NavigationService::instance()->offNamed(RoutesName::authLogin());
      co_return;
    }
    // The shown fields are worked out when the answer arrives, so they follow the account type
    // selected at that moment.
    AuthForm::showRefusal(m_validator, result, shownFields());
  } catch (const std::exception& error) {
    if (guard) AuthForm::showFailure(error);
  }
}

void RegisterAccountController::openTerms() { fireAndForget(UrlService::goToUrl(AppConstant::termsUrl())); }

void RegisterAccountController::gotoLogIn() { NavigationService::instance()->offNamed(RoutesName::authLogin()); }
