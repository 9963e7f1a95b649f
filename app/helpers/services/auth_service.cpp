#include "auth_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/push_messaging.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/async.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QMetaObject>
#include <QUrlQuery>

#include <cmath>
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace {

const QString kPlatform = QStringLiteral("Windows");

quint64& generationCounter() {
  static quint64 generation = 1;
  return generation;
}

// One renewal shared by every caller of the same session that needs a token
// while it runs.
struct RefreshFlight {
  quint64 generation = 0;
  bool done = false;
  std::optional<QString> token;
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> waiters;
};

std::shared_ptr<RefreshFlight>& currentFlight() {
  static std::shared_ptr<RefreshFlight> flight;
  return flight;
}

struct FlightAwaiter {
  std::shared_ptr<RefreshFlight> flight;
  [[nodiscard]] bool await_ready() const noexcept { return flight->done; }
  void await_suspend(std::coroutine_handle<> waiter) { flight->waiters.push_back(waiter); }
  void await_resume() const noexcept {}
};

void finishFlight(const std::shared_ptr<RefreshFlight>& flight) {
  flight->done = true;
  if (currentFlight() == flight) currentFlight().reset();
  // Waiters resume from the event loop, not inside the renewal's own frame.
  for (std::coroutine_handle<> waiter : std::exchange(flight->waiters, {})) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
  }
}

QString loginSuccessText() { return QLatin1Char(' ') + Translator::translate(QStringLiteral("login_was_successful")); }

// The sign-in calls succeed on 200 only; parseErrors would call a 201 a
// success although nothing was stored, so such an answer is read as a refusal.
Utils::ResultMap refusal(const OrderedJsonObject& answer, int status, const QVariantMap& extraFields = {}) {
  const int readAs = (status == 200 || status == 201) ? 0 : status;
  return Utils::parseErrors(answer, readAs, loginSuccessText(), extraFields);
}

// A sign-in answer whose tokens cannot be read would leave the user signed in
// to nothing: it is refused with a message instead.
Utils::ResultMap unreadableTokens(const QVariantMap& extraFields = {}) {
  Utils::ResultMap result;
  result.error = Translator::translate(QStringLiteral("session_token_unreadable"));
  result.extraFields = extraFields;
  return result;
}

// The page a session that ends on its own comes back to after sign-in: the one
// shown, when it is a page behind the sign-in guard.
QString pageToComeBackTo() {
  const QString current = NavigationService::instance()->currentRoute();
  const std::optional<NavigationService::Match> shown = NavigationService::match(current);
  if (!shown || !shown->entry->guarded) return {};
  return current;
}

QJsonObject withEntries(const QVariantMap& data) { return QJsonObject::fromVariantMap(data); }

QUrl withLanguageQuery(const QString& address, const QString& code) {
  QUrl url(address);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("lang_code"), code);
  url.setQuery(query);
  return url;
}

// An answer's token: a text that reads as a JSON Web Token.
std::optional<QString> readableToken(const QJsonValue& value) {
  if (!value.isString() || !AuthService::isReadableToken(value.toString())) return std::nullopt;
  return value.toString();
}

QCoro::Task<std::optional<QString>> renewTokens(quint64 generation) {
  const std::optional<QString> refresh = LocalStorage::getRefreshToken();
  if (refresh && !AuthService::isTokenExpired(*refresh)) {
    QJsonObject body;
    body.insert(QStringLiteral("refresh"), *refresh);
    const HttpResponse response =
        co_await HttpClient::postJson(QUrl(AppConstant::refreshTokenUrl()), Utils::buildHeaders(std::nullopt, true), body);
    // Signed out (or in anew) while the answer was on its way: it belongs to
    // a session that no longer exists.
    if (generation != AuthService::sessionGeneration()) co_return std::nullopt;
    if (response.status == 200) {
      const QJsonObject answer = response.jsonObject();
      const std::optional<QString> access = readableToken(answer.value(QStringLiteral("access")));
      const QJsonValue rotated = answer.value(QStringLiteral("refresh"));
      const std::optional<QString> nextRefresh =
          (rotated.isUndefined() || rotated.isNull()) ? refresh : readableToken(rotated);
      // Tokens that cannot be read end the session as a refusal does.
      if (access && nextRefresh) {
        co_await LocalStorage::setTokens(*access, *nextRefresh);
        AuthState::setLoggedIn(true);
        co_return access;
      }
    }
  }
  co_await LocalStorage::clearTokens();
  AuthState::setLoggedIn(false);
  co_return std::nullopt;
}

}  // namespace

bool AuthService::isTokenExpired(const QString& token) {
  const QStringList parts = token.split(QLatin1Char('.'));
  if (parts.size() != 3) throw InvalidTokenException();
  QByteArray encoded = parts.at(1).toLatin1();
  while (encoded.size() % 4 != 0) encoded.append('=');
  const auto decoded = QByteArray::fromBase64Encoding(
      encoded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) throw InvalidTokenException();
  const QJsonDocument payload = QJsonDocument::fromJson(*decoded);
  const QJsonValue exp = payload.object().value(QStringLiteral("exp"));
  if (!payload.isObject() || !exp.isDouble()) throw InvalidTokenException();
  const double expiresAt = std::floor(exp.toDouble()) * 1000.0;
  return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) > expiresAt;
}

bool AuthService::isReadableToken(const QString& token) {
  try {
    (void)isTokenExpired(token);
    return true;
  } catch (const InvalidTokenException&) {
    return false;
  }
}

quint64 AuthService::sessionGeneration() { return generationCounter(); }

QCoro::Task<std::optional<QString>> AuthService::getValidAccessToken() {
  co_await LocalStorage::secretsLoaded();
  const quint64 generation = sessionGeneration();
  const std::optional<QString> access = LocalStorage::getAccessToken();
  if (access) {
    if (!isTokenExpired(*access)) {
      AuthState::setLoggedIn(true);
      co_return access;
    }
    const std::optional<QString> renewed = co_await refreshAccessToken();
    // The session ended meanwhile: there is nothing left to give or to clear.
    if (generation != sessionGeneration()) co_return std::nullopt;
    if (renewed) {
      AuthState::setLoggedIn(true);
      co_return renewed;
    }
  }
  AuthState::setLoggedIn(false);
  co_await LocalStorage::clearTokens();
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> AuthService::refreshAccessToken() {
  co_await LocalStorage::secretsLoaded();
  const quint64 generation = sessionGeneration();
  if (std::shared_ptr<RefreshFlight> running = currentFlight(); running && running->generation == generation) {
    FlightAwaiter finished{running};  // a local: see the GCC note in http_client.h
    co_await finished;
    if (running->error) std::rethrow_exception(running->error);
    // A copy: QCoro moves from a non-const lvalue given to co_return, and the
    // other waiters still read this one.
    co_return std::optional<QString>(running->token);
  }
  auto flight = std::make_shared<RefreshFlight>();
  flight->generation = generation;
  currentFlight() = flight;
  try {
    flight->token = co_await renewTokens(generation);
  } catch (...) {
    flight->error = std::current_exception();
  }
  finishFlight(flight);
  if (flight->error) std::rethrow_exception(flight->error);
  co_return std::optional<QString>(flight->token);
}

QCoro::Task<std::optional<QString>> AuthService::renewRefusedToken(QString refusedToken, quint64 generation) {
  if (!LocalStorage::isInitialized() || generation != sessionGeneration()) co_return std::nullopt;
  co_await LocalStorage::secretsLoaded();
  if (generation != sessionGeneration()) co_return std::nullopt;
  const std::optional<QString> current = LocalStorage::getAccessToken();
  if (!current) co_return std::nullopt;
  // Another call renewed it while this one was under way.
  if (*current != refusedToken) co_return current;
  const std::optional<QString> renewed = co_await refreshAccessToken();
  if (generation != sessionGeneration()) co_return std::nullopt;
  if (renewed) co_return renewed;
  // The gateway refuses the session (its keys changed, the account was
  // closed ...): end it here rather than let every page fail on its own.
  signOut(pageToComeBackTo());
  throw AppException(Translator::translate(QStringLiteral("session_expired")));
}

void AuthService::signOut(const QString& next) {
  ++generationCounter();
  currentFlight().reset();
  fireAndForget(LocalStorage::clearAllPreferences());
  updateLoginStatus();
  QString target = QStringLiteral("/auth/login");
  if (!next.isEmpty()) target += QStringLiteral("?next=") + QString::fromLatin1(QUrl::toPercentEncoding(next));
  NavigationService::instance()->offAllNamed(target);
}

void AuthService::updateLoginStatus() {
  bool valid = false;
  try {
    const std::optional<QString> access = LocalStorage::getAccessToken();
    valid = access && !isTokenExpired(*access);
  } catch (const InvalidTokenException&) {
    valid = false;
  }
  AuthState::setLoggedIn(valid);
}

QCoro::Task<Utils::ResultMap> AuthService::loginUser(QVariantMap data) {
  QJsonObject body = withEntries(data);
  body.insert(QStringLiteral("platform"), kPlatform);
  const QString code = Utils::getLanguageCode();
  const std::optional<QString> deviceToken = co_await Utils::getDeviceToken();
  if (deviceToken) body.insert(QStringLiteral("device_id"), *deviceToken);
  body.insert(QStringLiteral("lang_code"), code);

  const HttpResponse response =
      co_await HttpClient::postJson(QUrl(AppConstant::loginUrl()), Utils::buildHeaders(std::nullopt, true), body);
  const OrderedJsonObject answer = response.orderedObject();
  const QVariantMap noChoice{{QStringLiteral("select_account"), false}};
  if (response.status != 200) co_return refusal(answer, response.status, noChoice);

  const LoginResponse login = LoginResponse::fromJson(answer.toJsonObject());
  if (!isReadableToken(login.access) || !isReadableToken(login.refresh)) co_return unreadableTokens(noChoice);
  ++generationCounter();
  LocalStorage::setLoggedInUser(login);
  AuthState::setLoggedIn(true);
  Utils::ResultMap result;
  result.success = true;
  result.successMessage = loginSuccessText();
  result.extraFields.insert(QStringLiteral("select_account"), !login.businessOptions.isEmpty());
  co_return result;
}

QCoro::Task<std::optional<LoginResponse>> AuthService::fetchLoginAccounts() {
  // Without a token the request still goes: the gateway's refusal is the answer.
  const std::optional<QString> token = co_await getValidAccessToken();
  const HttpResponse response =
      co_await HttpClient::get(QUrl(AppConstant::loginAccountsUrl()), Utils::buildHeaders(token, true));
  if (response.status != 200) co_return std::nullopt;
  co_return LoginResponse::fromJson(response.jsonObject());
}

QCoro::Task<Utils::ResultMap> AuthService::loginUser2(int userId, int businessUserRoleId) {
  const std::optional<QString> token = co_await getValidAccessToken();
  const QJsonObject body{{QStringLiteral("user_id"), userId},
                         {QStringLiteral("business_user_role_id"), businessUserRoleId}};
  const HttpResponse response =
      co_await HttpClient::postJson(QUrl(AppConstant::loginUrl2()), Utils::buildHeaders(token, true), body);
  const OrderedJsonObject answer = response.orderedObject();
  if (response.status != 200) co_return refusal(answer, response.status);

  const LoginResponse2 choice = LoginResponse2::fromJson(answer.toJsonObject());
  if (!isReadableToken(choice.access) || !isReadableToken(choice.refresh)) co_return unreadableTokens();
  ++generationCounter();
  LocalStorage::setLoggedInUser2(choice);
  AuthState::setLoggedIn(true);
  Utils::ResultMap result;
  result.success = true;
  result.successMessage = loginSuccessText();
  co_return result;
}

QCoro::Task<Utils::ResultMap> AuthService::registerUser(QVariantMap data) {
  QJsonObject body = withEntries(data);
  body.insert(QStringLiteral("platform"), kPlatform);
  body.insert(QStringLiteral("lang_code"), Utils::getLanguageCode());
  const HttpResponse response =
      co_await HttpClient::postJson(QUrl(AppConstant::registerUrl()), Utils::buildHeaders(std::nullopt, true), body);
  co_return Utils::writeResult(response, Translator::translate(QStringLiteral("user_registered_successfully")));
}

QCoro::Task<Utils::ResultMap> AuthService::resetPassword(QVariantMap data) {
  const HttpResponse response = co_await HttpClient::postJson(
      QUrl(AppConstant::resetPasswordUrl()), Utils::buildHeaders(std::nullopt, true), withEntries(data));
  const QString sentText =
      QLatin1Char(' ') + Translator::translate(QStringLiteral("check_your_email_after_resetting_come_back_to_app_to_login"));
  // On 200 (and 201) this is the answer's "message" or the text.
  co_return Utils::writeResult(response, sentText);
}

QCoro::Task<> AuthService::changeLanguage(QString code) {
  try {
    const std::optional<QString> token = co_await getValidAccessToken();
    if (!token) co_return;
    co_await HttpClient::get(withLanguageQuery(AppConstant::changeLanguageUrl(), code), Utils::buildHeaders(token, true));
  } catch (...) {
    // The gateway only mirrors the choice; nothing depends on its answer.
  }
}

QCoro::Task<DashboardStatModel> AuthService::dashboardStats() {
  const QString code = Utils::getLanguageCode();
  const std::optional<QString> token = co_await getValidAccessToken();
  const QString failureText = Translator::translate(QStringLiteral("failed_to_fetch_stats"));
  const HttpResponse response = co_await Utils::failingAs(
      HttpClient::postEmpty(withLanguageQuery(AppConstant::dashboardStatsUrl(), code), Utils::buildHeaders(token, true)),
      failureText);
  if (response.status != 200) Utils::failStatus(response, failureText);
  // An answer that does not read names the statistics too, as a status does.
  co_return Utils::readingAs(failureText, [&response] {
    return DashboardStatModel::fromJson(Utils::objectAnswer(response, QStringLiteral("The statistics are not an object")));
  });
}
