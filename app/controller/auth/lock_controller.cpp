/*
 * Unlocks the session by signing in again with the stored e-mail address and the typed password.
 * The user types no address, so it comes from local storage when the task runs, and an empty one
 * diverts to the sign-in page. On success the answer decides between the account choice and the
 * dashboard.
 */
#include "lock_controller.h"

#include "auth_form_result.h"
#include "build_config.h"
#include "helpers/forms/my_validators.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/async.h"
#include "model/user.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QPointer>

namespace {
// Shared by the field registration, the request form and the list of shown fields, which must
// agree on this key.
const QString kPassword = QStringLiteral("password");
}  // namespace

LockController::LockController(QObject* parent) : MyController(parent), m_validator(new MyFormValidator(this)) {}

QString LockController::lockSamplePassword() { return QStringLiteral(NORVIA_LOCK_SAMPLE_PASSWORD); }

QString LockController::firstName() const {
  const QString name = LocalStorage::getLoggedInUser().name.trimmed();
  if (name.isEmpty()) return QStringLiteral("Amani");
  // Skipping empty sections makes repeated spaces harmless, and a single word is returned whole:
  // "Anna  Maria" gives "Anna".
  return name.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

void LockController::onInit() {
  MyFormValidator::FieldOptions password;
  password.required = true;
  password.labelKey = QStringLiteral("password");
  password.validators = {std::make_shared<MyLengthValidator>(6, 10)};
  password.controller = new TextFieldController(this);
  password.controller->setText(lockSamplePassword());
  m_validator->addField(kPassword, password);
  MyController::onInit();
}

void LockController::onLogin() {
  if (loading()) return;
  fireAndForget(onLoginTask());
}

QCoro::Task<> LockController::onLoginTask() {
  if (loading()) co_return;
  if (!m_validator->validateForm()) co_return;
  update();
  const QString email = LocalStorage::getLoggedInUser().email;
  if (email.isEmpty()) {
    NavigationService::instance()->toNamed(RoutesName::authLogin());
    co_return;
  }
  QPointer<LockController> guard(this);
  // Holds the busy state until the coroutine ends by whichever path, so the early returns below
  // need no reset of their own.
  BusyScope busy(this, m_loading);
  QVariantMap form;
  form.insert(QStringLiteral("email"), email);
  form.insert(kPassword, m_validator->getData().value(kPassword));
  const QStringList shown(kPassword);
  try {
    const Utils::ResultMap result = co_await AuthService::loginUser(form);
    if (!guard) co_return;
    if (result.success) {
      AuthService::updateLoginStatus();
      // An answer without this field reads as false and leads to the dashboard.
      const bool selectAccount = result.extraFields.value(QStringLiteral("select_account")).toBool();
      NavigationService::instance()->toNamed(selectAccount ? RoutesName::selectAccount() : RoutesName::dashboard());
      co_return;
    }
    AuthForm::showRefusal(m_validator, result, shown);
  } catch (const std::exception& error) {
    // The exception can arrive after the page is gone, in which case nothing is shown.
    if (guard) AuthForm::showFailure(error);
  }
}

void LockController::goToRegisterScreen() { NavigationService::instance()->toNamed(RoutesName::authRegisterAccount()); }
