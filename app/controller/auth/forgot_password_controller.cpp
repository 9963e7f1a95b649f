/*
 * Runs the password-reset form: local validation first, then one request to the auth service, then
 * a page change or a shown refusal. A busy counter keeps a second request from starting while one
 * is pending.
 */
#include "forgot_password_controller.h"

#include "auth_form_result.h"
#include "helpers/forms/my_validators.h"
#include "helpers/services/auth_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QPointer>

#include <optional>

ForgotPasswordController::ForgotPasswordController(QObject* parent)
    : MyController(parent), m_validator(new MyFormValidator(this)) {}

void ForgotPasswordController::onInit() {
  MyController::onInit();
  MyFormValidator::FieldOptions email;
  email.required = true;
  email.labelKey = QStringLiteral("email");
  email.validators = {std::make_shared<MyEmailValidator>()};
  email.controller = new TextFieldController(this);
  m_validator->addField(QStringLiteral("email"), email);
}

void ForgotPasswordController::onResetPassword() {
  if (loading()) return;
  fireAndForget(onResetPasswordTask());
}

QCoro::Task<> ForgotPasswordController::onResetPasswordTask() {
  // Repeated from onResetPassword because the task is public and can be started without it.
  if (loading()) co_return;
  if (!m_validator->validateForm()) co_return;
  // The page may be destroyed while the request is awaited, so members are touched afterwards only
  // if this pointer is still set.
  QPointer<ForgotPasswordController> guard(this);
  // Stays empty when the request throws, which separates a failure already reported in the catch
  // block from an answer still to be handled.
  std::optional<Utils::ResultMap> result;
  {
    // Cleared before the answer is looked at.
    BusyScope busy(this, m_loading);
    try {
      result = co_await AuthService::resetPassword(m_validator->getData());
    } catch (const std::exception& error) {
      if (guard) AuthForm::showFailure(error);
    }
  }
  if (!guard || !result) co_return;
  if (result->success) {
    Utils::showSnackBar(result->successMessage, Utils::kSuccessColor);
    NavigationService::instance()->offNamed(RoutesName::authLogin());
    co_return;
  }
  AuthForm::showRefusal(m_validator, *result, QStringList(QStringLiteral("email")));
}

void ForgotPasswordController::gotoLogIn() { NavigationService::instance()->offNamed(RoutesName::authLogin()); }
