#pragma once

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/localizations/translator.h"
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
  InvalidTokenException()
      : AppException(Translator::translateOnAnyThread(QStringLiteral("session_token_unreadable"),
                                                      QStringLiteral("The stored session token cannot be read"))) {}
};

/// The session: valid access tokens, their renewal, sign-out, and the calls of
/// the sign-in road. All operations are static and run on the interface thread.
///
/// Each session has a generation, which sign-out and every sign-in move on. A
/// renewal or a request that completes in another generation than the one it
/// started in changes nothing and sends nothing: signing out while a renewal
/// runs leaves the user signed out.
class AuthService {
 public:
  /// The stored access token while it has not expired; otherwise one refresh;
  /// otherwise none, with both tokens removed and the sign-in flag cleared.
  /// Fails (InvalidTokenException, NetworkException) when a stored token cannot
  /// be read or the refresh gets no answer; the session is then left as it was.
  /// Waits for the credential store's first answer; gives none, touching
  /// nothing, when the session ends meanwhile.
  [[nodiscard]] static QCoro::Task<std::optional<QString>> getValidAccessToken();
  /// Renews the pair with the stored refresh token. Callers arriving while a
  /// renewal is under way wait for it and share its outcome, so a gateway that
  /// rotates refresh tokens sees each one used once. An answer without tokens
  /// that can be read counts as a refusal: both tokens go and the sign-in flag
  /// clears.
  [[nodiscard]] static QCoro::Task<std::optional<QString>> refreshAccessToken();
  /// For a request of session `generation` that the gateway answered 401
  /// although it carried `refusedToken`: the token to send it with once more
  /// (renewed now, or already renewed by another call meanwhile). None when
  /// there is no session to renew, or it is no longer that generation. When the
  /// renewal is refused, the session ends as signOut() does, with "next" set to
  /// the page shown, and this fails with the translation of "session_expired".
  [[nodiscard]] static QCoro::Task<std::optional<QString>> renewRefusedToken(QString refusedToken,
                                                                             quint64 generation);
  /// The current session generation.
  [[nodiscard]] static quint64 sessionGeneration();

  /// Sign-out, the one way every caller ends a session: the preference and
  /// credential stores are emptied (the credential store in the background),
  /// the sign-in flag recomputed, and every route (with its controllers)
  /// replaced by "/auth/login", which carries "next" when one is given.
  /// Nothing is sent to the gateway.
  static void signOut(const QString& next = {});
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
  /// Whether the text is a JSON Web Token whose "exp" claim can be read.
  [[nodiscard]] static bool isReadableToken(const QString& token);
};
