#pragma once

#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/utils/request_utils.h"
#include "model/login_response.h"

#include <QCoroTask>
#include <QVariantList>

#include <optional>

/// The sign-in page's logic, also used (as its own instance) by the account
/// choice page: the form, the sign-in check, the account list and the choice.
class LoginController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The sign-in form ("email", "password").
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// A sign-in check or an account choice is in flight; taps send nothing.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// Whether the account list has arrived.
  Q_PROPERTY(bool accountsLoaded READ accountsLoaded NOTIFY updated)
  /// The signed-in person's id from the account list (0 until it arrives).
  Q_PROPERTY(int userId READ userId NOTIFY updated)
  /// The business accounts offered: [{businessUserRoleId, businessName, roleName}].
  Q_PROPERTY(QVariantList businessOptions READ businessOptions NOTIFY updated)

 public:
  Q_INVOKABLE explicit LoginController(QObject* parent = nullptr);

  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] bool loading() const { return m_loading; }
  [[nodiscard]] bool accountsLoaded() const { return m_loginAccounts.has_value(); }
  [[nodiscard]] int userId() const { return m_loginAccounts ? m_loginAccounts->userId : 0; }
  [[nodiscard]] QVariantList businessOptions() const;
  [[nodiscard]] const std::optional<LoginResponse>& loginAccounts() const { return m_loginAccounts; }
  /// Where a successful sign-in leads: the page's "next" route when it names a
  /// page of the route table other than a sign-in page, else "/dashboard".
  [[nodiscard]] QString nextRoute() const { return safeNextRoute(m_next); }

  /// Registers the form's fields and remembers the page's "next" parameter.
  void onInit() override;

  /// Forwards a holder of a valid token; otherwise marks the session signed out.
  Q_INVOKABLE void checkLogin();
  QCoro::Task<> checkLoginTask();
  /// Validates the form and runs the sign-in check (nothing while one runs).
  Q_INVOKABLE void onLogin();
  QCoro::Task<> onLoginTask();
  /// Confirms an account choice (nothing while one runs).
  Q_INVOKABLE void onLogin2(int userId, int businessUserRoleId);
  QCoro::Task<> onLogin2Task(int userId, int businessUserRoleId);
  /// Loads the accounts the person may enter.
  Q_INVOKABLE void fetchLoginAccounts();
  QCoro::Task<> fetchLoginAccountsTask();

  Q_INVOKABLE void gotoForgotPasswordScreen();
  Q_INVOKABLE void goToRegisterScreen();

  [[nodiscard]] static QString safeNextRoute(const QString& next);

 private:
  void setLoading(bool loading);
  void showFailure(const std::exception& error);
  void showServerErrors(const Utils::ResultMap& result);

  MyFormValidator* m_validator;
  std::optional<LoginResponse> m_loginAccounts;
  bool m_loading = false;
  QString m_next;
};
