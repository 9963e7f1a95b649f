/*
 * Drives sign-in from the form or an existing token to the page that follows. A valid token skips
 * the form; otherwise the credentials are checked, and the answer leads either to the account
 * choice or to the remembered next route. The account choice needs the account list loaded first,
 * since onLogin2 ignores calls without it. Form sign-in and account choice share one loading flag,
 * so neither starts while the other runs.
 */
#include "login_controller.h"

#include "controller/layout/layout_routes.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcLogin, "app.login")

namespace {

// Uses toString() for application errors, and what() for the rest.
QString failureText(const std::exception& error) {
  if (const auto* known = dynamic_cast<const AppException*>(&error)) return known->toString();
  return QString::fromUtf8(error.what());
}
}  // namespace

LoginController::LoginController(QObject* parent)
    : MyController(parent), m_validator(new MyFormValidator(this)) {}

void LoginController::onInit() {
  MyFormValidator::FieldOptions email;
  email.required = true;
  email.labelKey = QStringLiteral("email");
  email.validators = {std::make_shared<MyEmailValidator>()};
  email.controller = new TextFieldController(this);
  m_validator->addField(QStringLiteral("email"), email);

  // Has no length rule, unlike the e-mail field's format rule: the password only has to be
  // present.
  MyFormValidator::FieldOptions password;
  password.required = true;
  password.labelKey = QStringLiteral("password");
  password.controller = new TextFieldController(this);
  m_validator->addField(QStringLiteral("password"), password);

  // The controller is made while its page is being built, so the route on top
  // is the page's own.
  m_next = NavigationService::instance()->parameter(QStringLiteral("next"));
  MyController::onInit();
}

// Falls back to the dashboard for an empty, unknown or sign-in route. Letting a sign-in route
// through could lead a person who has just signed in straight back to a sign-in page.
QString LoginController::safeNextRoute(const QString& next) {
  if (next.isEmpty()) return RoutesName::dashboard();
  // "next" arrives from outside the page: only a page of the application that
  // is not itself part of signing in may be the destination.
  if (!LayoutRoutes::isKnownRoute(next) || LayoutRoutes::isSignInRoute(next)) return RoutesName::dashboard();
  return next;
}

QVariantList LoginController::businessOptions() const {
  QVariantList options;
  // Before the list has arrived the result is an empty list, so a view can bind to it from the
  // start.
  if (!m_loginAccounts) return options;
  for (const BusinessOption& option : m_loginAccounts->businessOptions) {
    options.append(QVariantMap{{QStringLiteral("businessUserRoleId"), option.businessUserRoleId},
                               {QStringLiteral("businessName"), option.businessName},
                               {QStringLiteral("roleName"), option.roleName}});
  }
  return options;
}

// Calls update() with each change, because the loading property notifies through the updated
// signal.
void LoginController::setLoading(bool loading) {
  m_loading = loading;
  update();
}

void LoginController::showFailure(const std::exception& error) {
  Utils::showSnackBar(Translator::translate(QStringLiteral("error_occurred_while_trying_to_log_you_in")) +
                      QStringLiteral(", ") + Translator::translate(QStringLiteral("please_try_again_later")) +
                      QLatin1Char(' ') + failureText(error));
}

// Field messages go to the form and the general error to the snack bar; an answer can carry both.
void LoginController::showServerErrors(const Utils::ResultMap& result) {
  if (!result.errors.isEmpty()) {
    m_validator->showErrorsOnce(result.errorsMap());
  }
  if (!result.error.isEmpty()) Utils::showSnackBar(result.error);
}

void LoginController::checkLogin() {
  // Started once the page stands: a forward replaces the page, which must not
  // happen while the page is still being built.
  QTimer::singleShot(0, this, [this] {
    fireAndForget(checkLoginTask(), [](const std::exception& error) {
      // The page stays; the user signs in by hand.
      qCWarning(lcLogin) << "token check failed:" << error.what();
    });
  });
}

QCoro::Task<> LoginController::checkLoginTask() {
  QPointer<LoginController> guard(this);
  const std::optional<QString> token = co_await AuthService::getValidAccessToken();
  if (token) {
    // The sign-in state belongs to the application rather than the page, so it is set even if the
    // page has gone; only the navigation needs the guard.
    AuthState::setLoggedIn(true);
    if (guard) NavigationService::instance()->offNamed(nextRoute());
    co_return;
  }
  AuthState::setLoggedIn(false);
  // Removes the stored token that did not yield a valid one, so it is not left behind in local
  // storage.
  LocalStorage::clearAccessToken();
}

void LoginController::onLogin() {
  if (m_loading) return;
  fireAndForget(onLoginTask());
}

QCoro::Task<> LoginController::onLoginTask() {
  // Checked again because the task is public. Nothing is awaited between this test and
  // setLoading(true), so a second call cannot slip in between.
  if (m_loading) co_return;
  if (!m_validator->validateForm()) co_return;
  QPointer<LoginController> guard(this);
  setLoading(true);
  try {
    const Utils::ResultMap result = co_await AuthService::loginUser(m_validator->getData());
    if (!guard) co_return;
    if (result.success) {
      // Runs before the navigation, so the login status is already updated when the next route
      // opens.
      AuthService::updateLoginStatus();
      const bool selectAccount = result.extraFields.value(QStringLiteral("select_account")).toBool();
      // A person who must still pick an account goes to that page first; otherwise the remembered
      // route opens at once. A missing "select_account" field counts as false.
      NavigationService::instance()->offNamed(selectAccount ? RoutesName::selectAccount() : nextRoute());
    }
    showServerErrors(result);
  } catch (const std::exception& error) {
    if (guard) showFailure(error);
  }
  // Reached after refusals and exceptions alike, so the form becomes usable again. The guard is
  // tested once more because the page may have been destroyed by now.
  if (guard) setLoading(false);
}

void LoginController::onLogin2(int userId, int businessUserRoleId) {
  // Without a loaded account list there is nothing to choose from, so the call is ignored.
  if (m_loading || !m_loginAccounts) return;
  fireAndForget(onLogin2Task(userId, businessUserRoleId));
}

// Both ids are taken by value, so they stay valid in the coroutine while the request is awaited.
QCoro::Task<> LoginController::onLogin2Task(int userId, int businessUserRoleId) {
  if (m_loading) co_return;
  QPointer<LoginController> guard(this);
  setLoading(true);
  try {
    const Utils::ResultMap result = co_await AuthService::loginUser2(userId, businessUserRoleId);
    if (!guard) co_return;
    if (result.success) {
      AuthService::updateLoginStatus();
      NavigationService::instance()->offNamed(nextRoute());
    }
    showServerErrors(result);
  } catch (const std::exception& error) {
    if (guard) showFailure(error);
  }
  if (guard) setLoading(false);
}

void LoginController::fetchLoginAccounts() { fireAndForget(fetchLoginAccountsTask()); }

QCoro::Task<> LoginController::fetchLoginAccountsTask() {
  QPointer<LoginController> guard(this);
  // Declared outside the try block so that an exception and an empty answer end in the same state:
  // no accounts.
  std::optional<LoginResponse> accounts;
  try {
    accounts = co_await AuthService::fetchLoginAccounts();
  } catch (const std::exception& error) {
    // An answer that cannot be read counts as no answer.
    qCWarning(lcLogin) << "account list unreadable:" << error.what();
  }
  if (!guard) co_return;
  // Replaces any earlier list, even with nothing. After a failed reload accountsLoaded turns false
  // and userId returns to 0.
  m_loginAccounts = std::move(accounts);
  update();
  if (!m_loginAccounts) {
    Utils::showSnackBar(Translator::translate(QStringLiteral("error_occurred_while_fetching_your_accounts")));
  }
}

void LoginController::gotoForgotPasswordScreen() {
  NavigationService::instance()->toNamed(RoutesName::authForgotPassword());
}

void LoginController::goToRegisterScreen() {
  NavigationService::instance()->offNamed(RoutesName::authRegisterAccount());
}
