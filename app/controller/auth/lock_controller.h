#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"

#include <QCoroTask>
#include <QString>

/// The lock page: the signed-in person's password, checked by the gateway's
/// sign-in check for the stored e-mail address, opens the home dashboard; a
/// refused password keeps the page. The field starts with the build's sample
/// password (NORVIA_LOCK_SAMPLE_PASSWORD), which opens nothing by itself.
class LockController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// "password": 6 to 10 characters.
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The password is being checked; taps send nothing.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// The greeting's first name: the stored person's, or a sample one when
  /// nobody is stored.
  Q_PROPERTY(QString firstName READ firstName NOTIFY updated)

 public:
  Q_INVOKABLE explicit LockController(QObject* parent = nullptr);

  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] QString firstName() const;
  /// The build setting the password field starts with.
  [[nodiscard]] static QString lockSamplePassword();

  /// Registers the password field, filled with the sample password.
  void onInit() override;

  /// Validates the field and has the gateway check the password for the
  /// stored e-mail address (nothing while a check is under way). Without a
  /// stored address there is no session to unlock: the sign-in page opens.
  Q_INVOKABLE void onLogin();
  QCoro::Task<> onLoginTask();
  /// Opens the registration page on top of this one.
  Q_INVOKABLE void goToRegisterScreen();

 private:
  MyFormValidator* m_validator;
  BusyCounter m_loading;
};
