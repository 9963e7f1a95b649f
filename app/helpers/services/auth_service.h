#pragma once

#include "helpers/exceptions/app_exception.h"
#include "helpers/utils/request_utils.h"
#include "model/dashboard_stat_model.h"
#include "model/login_response.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <optional>

/// A stored token that is not a readable JSON Web Token with an "exp" claim.
class InvalidTokenException : public AppException {
 public:
  InvalidTokenException() : AppException(QStringLiteral("The stored session token cannot be read")) {}
};

/// The session: valid access tokens, their renewal, and the calls of the
/// sign-in road. All operations are static and run on the interface thread.
class AuthService {
 public:
  /// The stored access token while it has not expired; otherwise one refresh;
  /// otherwise none, with both tokens removed and the sign-in flag cleared.
  /// Fails (InvalidTokenException, NetworkException) when a token cannot be
  /// read or the refresh gets no answer; the session is then left as it was.
  [[nodiscard]] static QCoro::Task<std::optional<QString>> getValidAccessToken();
  /// Renews the pair with the stored refresh token. Callers arriving while a
  /// renewal is under way wait for it and share its outcome, so a gateway that
  /// rotates refresh tokens sees each one used once.
  [[nodiscard]] static QCoro::Task<std::optional<QString>> refreshAccessToken();
  /// The sign-in flag becomes true exactly when a readable, unexpired access
  /// token is stored. Sends nothing.
  static void updateLoginStatus();

  /// The sign-in check. The result map carries "select_account": true when the
  /// person may choose among business accounts.
  [[nodiscard]] static QCoro::Task<Utils::ResultMap> loginUser(QVariantMap data);
  /// The accounts the signed-in person may enter, or none when refused.
  [[nodiscard]] static QCoro::Task<std::optional<LoginResponse>> fetchLoginAccounts();
  /// The account choice; 0 as the role id chooses the individual account.
  [[nodiscard]] static QCoro::Task<Utils::ResultMap> loginUser2(int userId, int businessUserRoleId);
  [[nodiscard]] static QCoro::Task<Utils::ResultMap> registerUser(QVariantMap data);
  [[nodiscard]] static QCoro::Task<Utils::ResultMap> resetPassword(QVariantMap data);
  /// Tells the gateway the chosen language when a valid token can be had;
  /// never fails.
  static QCoro::Task<> changeLanguage(QString code);
  /// Fails with the translation of "failed_to_fetch_stats" on any answer but 200.
  [[nodiscard]] static QCoro::Task<DashboardStatModel> dashboardStats();

  /// Whether the token's "exp" claim (whole seconds since 1970 UTC) lies in the
  /// past; a token is good up to its last second. Throws InvalidTokenException.
  [[nodiscard]] static bool isTokenExpired(const QString& token);
};
