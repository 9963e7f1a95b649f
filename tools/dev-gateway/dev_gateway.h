#pragma once

// The development gateway: the tests' FakeGateway serving a small signed-in
// world so the application can be tried end to end on this machine.
//
// Each area adds its endpoints in its own file, tools/dev-gateway/routes_<area>.cpp:
//
//   #include "dev_gateway.h"
//   DEV_GATEWAY_ROUTES(projects) {
//     gateway.onAuthenticated("GET", "/api/projects/", [](const RecordedRequest& request, const DevSession& session) {
//       return FakeResponse::json(200, QJsonObject{{"count", 0}, {"results", QJsonArray{}}});
//     });
//   }
//
// Handlers run on the server's threads: keep an area's sample data in
// file-local state behind its own mutex. An area whose records the home
// dashboard counts registers the count (countWith). Answers follow the gateway's habits:
// 401 {"detail": ...} without a valid token, 400 with field lists for bad input.

#include "support/fake_gateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <set>

/// Someone who can sign in.
struct DevAccount {
  int userId = 0;
  QString email;
  QString password;
  QString name;
  QString phone;
  /// The business accounts offered after sign-in (BusinessOption objects).
  QJsonArray businessOptions;
  /// Permissions of each business role id.
  QMap<int, QStringList> rolePermissions;
};

/// What a valid access token says about its holder.
struct DevSession {
  int userId = 0;
  QString accountType;  ///< "individual" or "business"
  QString businessId;
  QStringList permissions;
};

class DevGateway {
 public:
  using AuthenticatedHandler = std::function<FakeResponse(const RecordedRequest&, const DevSession&)>;

  DevGateway(FakeGateway& server, int accessSeconds);

  [[nodiscard]] FakeGateway& server() { return m_server; }
  void on(const QString& method, const QString& pattern, FakeHandler handler);
  /// A route for signed-in callers only; others get 401 as the gateway answers.
  void onAuthenticated(const QString& method, const QString& pattern, AuthenticatedHandler handler);

  [[nodiscard]] std::optional<DevAccount> findAccount(const QString& email) const;
  [[nodiscard]] std::optional<DevAccount> account(int userId) const;
  /// False when the e-mail is taken.
  bool addAccount(DevAccount account);

  /// {"access": ..., "refresh": ...} for the session.
  [[nodiscard]] QJsonObject issueTokens(const DevSession& session);
  [[nodiscard]] std::optional<DevSession> sessionFromAccess(const QString& token) const;
  /// The session of a refresh token, which can be used only once.
  [[nodiscard]] std::optional<DevSession> redeemRefresh(const QString& token);

  using Count = std::function<int(const DevSession&)>;
  /// An area that serves a list registers how many of its records the caller
  /// sees, under the name the home dashboard's statistics give them
  /// ("projects", "images" ...), so that the statistics agree with the list.
  void countWith(const QString& statistic, Count count);
  /// The caller's figure of a statistic, none when no area counts it.
  [[nodiscard]] std::optional<int> count(const QString& statistic, const DevSession& session) const;

  [[nodiscard]] static FakeResponse unauthorized();
  [[nodiscard]] static FakeResponse fieldErrors(const QMap<QString, QString>& errors);

 private:
  FakeGateway& m_server;
  int m_accessSeconds;
  QByteArray m_key;
  mutable std::mutex m_mutex;
  QList<DevAccount> m_accounts;
  std::set<QString> m_redeemed;
  // Registered while the route files run, read-only once the gateway serves.
  QMap<QString, Count> m_counts;
  int m_nextTokenId = 1;
};

/// The caller's projects as (id, name), newest first, for areas whose records
/// belong to a project (served by routes_projects.cpp).
[[nodiscard]] QList<std::pair<QString, QString>> devProjects(const DevSession& session);
/// The models of the sample task applications (served by routes_task_apps.cpp),
/// which a retraining may start from.
[[nodiscard]] QList<QJsonObject> devTaskApplicationModels();

/// The histories of task-application and study-tool predictions, kept apart
/// from the caller's model predictions (served by routes_education.cpp): a
/// history is "tai:<application id>" or "education". Records are given their
/// "id" (texts starting "h") and "predicted_at".
void devRecordSidePrediction(const DevSession& session, const QString& history, QJsonObject record);
/// A history's records, newest first.
[[nodiscard]] QList<QJsonObject> devSidePredictions(const DevSession& session, const QString& history);
/// Removes a record of any of the caller's histories; false when there is none of that id.
bool devDeleteSidePrediction(const DevSession& session, const QString& id);

/// The models the caller may use, their own first and then the public ones,
/// as the gateway lists them (served by routes_models.cpp).
[[nodiscard]] QList<QJsonObject> devModels(const DevSession& session);

/// demo@norvia.ai and owner@norvia.ai (with two business accounts), both with
/// the password "demo1234".
void addSampleAccounts(DevGateway& gateway);
/// The sample accounts and every route file's endpoints.
void startDevGateway(DevGateway& gateway);

using DevRoutes = void (*)(DevGateway&);
/// Records a route file's registration function (DEV_GATEWAY_ROUTES does it).
bool registerDevRoutes(const char* area, DevRoutes routes);
/// Every registered route file, in the order they were linked.
[[nodiscard]] const QList<std::pair<QString, DevRoutes>>& devRouteFiles();

#define DEV_GATEWAY_ROUTES(area)                                                                 \
  static void register_##area##_routes(DevGateway& gateway);                                     \
  [[maybe_unused]] static const bool area##_routes_registered =                                  \
      registerDevRoutes(#area, &register_##area##_routes);                                       \
  static void register_##area##_routes(DevGateway& gateway)
