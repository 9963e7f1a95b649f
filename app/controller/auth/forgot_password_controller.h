#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"

#include <QCoroTask>

/// The password-reset page: one e-mail field and the reset request; a
/// success leads back to the sign-in page.
class ForgotPasswordController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// "email".
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The reset request is under way; taps send nothing.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)

 public:
  Q_INVOKABLE explicit ForgotPasswordController(QObject* parent = nullptr);

  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] bool loading() const { return m_loading.busy(); }

  /// Registers the e-mail field.
  void onInit() override;

  /// Validates the address and asks the gateway for a reset (nothing while
  /// one is under way).
  Q_INVOKABLE void onResetPassword();
  QCoro::Task<> onResetPasswordTask();
  /// Replaces the page with the sign-in page.
  Q_INVOKABLE void gotoLogIn();

 private:
  MyFormValidator* m_validator;
  BusyCounter m_loading;
};
