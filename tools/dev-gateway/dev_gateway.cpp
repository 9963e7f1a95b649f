/*
 * Signs callers in to a local gateway and lets separately compiled route files plug their
 * endpoints into it. Route functions are collected before main runs, then startDevGateway adds the
 * sample accounts and calls each function with the gateway. A session travels inside signed tokens
 * rather than in a server-side table: issueTokens writes it into claims, and sessionFromAccess or
 * redeemRefresh rebuilds it from them. One mutex guards the accounts, the token counter and the
 * set of redeemed refresh tokens, because handlers run on several threads.
 */
#include "dev_gateway.h"

#include <QRandomGenerator>

namespace {
// A function-local static is built on first use, so a route file's static initialiser can append
// to it whichever source file is initialised first.
QList<std::pair<QString, DevRoutes>>& routeFiles() {
  static QList<std::pair<QString, DevRoutes>> files;
  return files;
}

QJsonObject sessionClaims(const DevSession& session) {
  return {{"user_id", session.userId},
          {"account_type", session.accountType},
          {"business_id", session.businessId},
          {"permissions", QJsonArray::fromStringList(session.permissions)}};
}

// Reverses sessionClaims, so a field added to one must be added to the other. A missing claim
// becomes 0, an empty string or an empty list, not an error.
DevSession sessionOf(const QJsonObject& claims) {
  DevSession session;
  session.userId = claims.value("user_id").toInt();
  session.accountType = claims.value("account_type").toString();
  session.businessId = claims.value("business_id").toString();
  for (const QJsonValue& permission : claims.value("permissions").toArray()) session.permissions.append(permission.toString());
  return session;
}
}  // namespace

// The result is constant; it exists so that DEV_GATEWAY_ROUTES can make this call as the
// initialiser of a static variable.
bool registerDevRoutes(const char* area, DevRoutes routes) {
  routeFiles().append({QString::fromLatin1(area), routes});
  return true;
}

const QList<std::pair<QString, DevRoutes>>& devRouteFiles() { return routeFiles(); }

DevGateway::DevGateway(FakeGateway& server, int accessSeconds) : m_server(server), m_accessSeconds(accessSeconds) {
  // A new key each run: tokens of an earlier run are refused, as after a
  // gateway restart with rotated keys.
  m_key.resize(32);
  // fillRange counts 32-bit words, not bytes: 32 / 4 = 8 words fill the whole key.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_key.data()), m_key.size() / 4);
}

void DevGateway::on(const QString& method, const QString& pattern, FakeHandler handler) {
  m_server.on(method, pattern, std::move(handler));
}

void DevGateway::onAuthenticated(const QString& method, const QString& pattern, AuthenticatedHandler handler) {
  // The stored lambda captures this, so the gateway must outlive the server's use of the route.
  m_server.on(method, pattern, [this, handler = std::move(handler)](const RecordedRequest& request) {
    const std::optional<DevSession> session = sessionFromAccess(request.bearerToken());
    if (!session) return unauthorized();
    return handler(request, *session);
  });
}

// Returns a copy, which the caller can keep using after the lock is released.
std::optional<DevAccount> DevGateway::findAccount(const QString& email) const {
  std::lock_guard lock(m_mutex);
  for (const DevAccount& candidate : m_accounts) {
    if (candidate.email.compare(email, Qt::CaseInsensitive) == 0) return candidate;
  }
  return std::nullopt;
}

std::optional<DevAccount> DevGateway::account(int userId) const {
  std::lock_guard lock(m_mutex);
  for (const DevAccount& candidate : m_accounts) {
    if (candidate.userId == userId) return candidate;
  }
  return std::nullopt;
}

bool DevGateway::addAccount(DevAccount newAccount) {
  // The lock spans both the search and the append, so two simultaneous sign-ups with one e-mail
  // can't both succeed.
  std::lock_guard lock(m_mutex);
  for (const DevAccount& candidate : m_accounts) {
    if (candidate.email.compare(newAccount.email, Qt::CaseInsensitive) == 0) return false;
  }
  // An id of 0 means "assign one": on an empty list the two sample accounts get 1 and 2.
  if (newAccount.userId == 0) newAccount.userId = static_cast<int>(m_accounts.size()) + 1;
  m_accounts.append(std::move(newAccount));
  return true;
}

QJsonObject DevGateway::issueTokens(const DevSession& session) {
  int tokenId = 0;
  {
    std::lock_guard lock(m_mutex);
    tokenId = m_nextTokenId++;
  }
  QJsonObject accessClaims = sessionClaims(session);
  accessClaims.insert("token_type", "access");
  QJsonObject refreshClaims = sessionClaims(session);
  refreshClaims.insert("token_type", "refresh");
  // The counter gives each refresh token its own jti, even for equal sessions, which is what
  // redeemRefresh remembers.
  refreshClaims.insert("jti", QString::number(tokenId));
  return {{"access", FakeGateway::jwt(m_accessSeconds, accessClaims, m_key)},
          {"refresh", FakeGateway::jwt(24 * 3600, refreshClaims, m_key)}};
}

std::optional<DevSession> DevGateway::sessionFromAccess(const QString& token) const {
  const std::optional<QJsonObject> claims = FakeGateway::verifyJwt(token, m_key);
  // Both kinds of token are signed with the same key, so only this claim stops a refresh token
  // from passing as an access token.
  if (!claims || claims->value("token_type").toString() != QLatin1String("access")) return std::nullopt;
  return sessionOf(*claims);
}

std::optional<DevSession> DevGateway::redeemRefresh(const QString& token) {
  const std::optional<QJsonObject> claims = FakeGateway::verifyJwt(token, m_key);
  if (!claims || claims->value("token_type").toString() != QLatin1String("refresh")) return std::nullopt;
  std::lock_guard lock(m_mutex);
  // insert reports false in second when the jti is already present, so testing and marking are one
  // step under the lock. Of two concurrent calls with one token, just one gets the session.
  if (!m_redeemed.insert(claims->value("jti").toString()).second) return std::nullopt;
  return sessionOf(*claims);
}

// Registering a statistic again replaces its earlier function.
void DevGateway::countWith(const QString& statistic, Count count) { m_counts.insert(statistic, std::move(count)); }

std::optional<int> DevGateway::count(const QString& statistic, const DevSession& session) const {
  const auto found = m_counts.constFind(statistic);
  if (found == m_counts.constEnd()) return std::nullopt;
  // Runs without m_mutex held, so a count function may itself call account or findAccount without
  // deadlocking.
  return (*found)(session);
}

FakeResponse DevGateway::unauthorized() {
  return FakeResponse::json(401, QJsonObject{{"detail", "Given token not valid for any token type"},
                                             {"code", "token_not_valid"}});
}

FakeResponse DevGateway::fieldErrors(const QMap<QString, QString>& errors) {
  QJsonObject body;
  // Wraps each message in a one-element list: email mapped to "Taken" becomes {"email":
  // ["Taken"]}.
  for (auto it = errors.constBegin(); it != errors.constEnd(); ++it) body.insert(it.key(), QJsonArray{it.value()});
  return FakeResponse::json(400, body);
}

void addSampleAccounts(DevGateway& gateway) {
  DevAccount demo;
  demo.email = "demo@norvia.ai";
  demo.password = "demo1234";
  demo.name = "Demo User";
  demo.phone = "+255 700 000 001";
  gateway.addAccount(demo);

  DevAccount owner;
  owner.email = "owner@norvia.ai";
  owner.password = "demo1234";
  owner.name = "Neema Mushi";
  owner.businessOptions = {
      QJsonObject{{"business_user_role_id", 21}, {"business_id", "b-duka-001"}, {"business_name", "Duka la Norvia"},
                  {"role_id", 3}, {"role_name", "Administrator"}},
      QJsonObject{{"business_user_role_id", 22}, {"business_id", "b-shamba-002"}, {"business_name", "Shamba Analytics"},
                  {"role_id", 5}, {"role_name", "Analyst"}},
  };
  // Keyed by business_user_role_id (21, 22), not by role_id (3, 5); the two numberings must not be
  // mixed.
  owner.rolePermissions.insert(21, {"projects.view", "projects.add", "projects.change", "projects.delete",
                                    "image_categories.view", "images.view", "models.view", "predictions.view",
                                    "processors.view", "roles.view", "roles.add", "roles.change", "roles.delete",
                                    "users.view", "users.add", "users.change", "users.delete"});
  owner.rolePermissions.insert(22, {"projects.view", "models.view", "predictions.view"});
  gateway.addAccount(owner);
}

void startDevGateway(DevGateway& gateway) {
  // Accounts come first, so a route function can already look them up while it registers.
  addSampleAccounts(gateway);
  for (const auto& [area, routes] : devRouteFiles()) routes(gateway);
}
