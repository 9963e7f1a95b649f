// The session.

#include "dev_gateway.h"

#include <QJsonDocument>

#include <atomic>

namespace {

// Answers the session requests: signing in, choosing an account, renewing tokens, registering,
// resetting a password and setting the language. Signing in takes two steps. The login check
// matches email and password and issues tokens for an individual session; finalize, called with
// that session, issues new tokens for the individual account or for one of its business roles.
// Accounts and tokens live in the DevGateway that the handlers capture by reference, so it must
// outlive the routes.
const QString kLoginSuccess = QStringLiteral("Login successful");

// Shared by the login check and the accounts list so that both answers have the same shape; the
// list passes empty tokens. The account type reads "individual" here whatever session asks, and an
// empty phone goes out as null.
QJsonObject loginAnswer(const DevAccount& account, const QJsonObject& tokens) {
  return {{"refresh", tokens.value("refresh")},
          {"access", tokens.value("access")},
          {"user_id", account.userId},
          {"email", account.email},
          {"name", account.name},
          {"phone", account.phone.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(account.phone)},
          {"can_login_as_individual", true},
          {"business_options", account.businessOptions},
          {"account_type", "individual"}};
}

// A value that is absent, null, not a string or only spaces counts as missing, because toString()
// yields an empty string for anything but a string: {"email": 5} reports email. An empty result
// means all the fields are there.
QMap<QString, QString> missingFields(const QJsonObject& body, const QStringList& fields) {
  QMap<QString, QString> errors;
  for (const QString& field : fields) {
    if (body.value(field).toString().trimmed().isEmpty()) errors.insert(field, "This field is required.");
  }
  return errors;
}

}  // namespace

DEV_GATEWAY_ROUTES(auth) {
  gateway.on("POST", "/api/auth/login/check/", [&gateway](const RecordedRequest& request) {
    const QJsonObject body = request.json();
    const QMap<QString, QString> missing = missingFields(body, {"email", "password"});
    if (!missing.isEmpty()) return DevGateway::fieldErrors(missing);
    const std::optional<DevAccount> account = gateway.findAccount(body.value("email").toString());
    // An unknown email and a wrong password get the same answer. The password is compared exactly,
    // untrimmed and case-sensitive.
    if (!account || account->password != body.value("password").toString()) {
      return FakeResponse::json(401, QJsonObject{{"detail", "No active account found with the given credentials"}});
    }
    // The first session is individual, with no business and no permissions; a business session
    // comes only from finalize.
    const QJsonObject tokens = gateway.issueTokens({account->userId, "individual", QString(), {}});
    return FakeResponse::json(200, loginAnswer(*account, tokens));
  });

  gateway.onAuthenticated("GET", "/api/auth/login/accounts/", [&gateway](const RecordedRequest&, const DevSession& session) {
    const std::optional<DevAccount> account = gateway.account(session.userId);
    if (!account) return DevGateway::unauthorized();
    return FakeResponse::json(200, loginAnswer(*account, QJsonObject{{"access", ""}, {"refresh", ""}}));
  });

  gateway.onAuthenticated("POST", "/api/auth/login/finalize/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    const QJsonObject body = request.json();
    const std::optional<DevAccount> account = gateway.account(session.userId);
    // The user_id sent must be the session's own. A missing or non-numeric one reads as 0.
    if (!account || body.value("user_id").toInt() != account->userId) {
      return FakeResponse::json(403, QJsonObject{{"detail", "You do not have permission to perform this action."}});
    }
    // A missing role id reads as 0, which picks the individual account.
    const int roleId = body.value("business_user_role_id").toInt();
    DevSession chosen{account->userId, "individual", QString(), {}};
    if (roleId != 0) {
      QJsonObject option;
      for (const QJsonValue& candidate : account->businessOptions) {
        if (candidate.toObject().value("business_user_role_id").toInt() == roleId) option = candidate.toObject();
      }
      // No option matched the role id, so the object was left empty: the account does not hold
      // that role.
      if (option.isEmpty()) return DevGateway::fieldErrors({{"business_user_role_id", "Invalid business role."}});
      // The permissions are looked up by the same role id; a role without an entry gives a session
      // that has none.
      chosen = {account->userId, "business", option.value("business_id").toString(), account->rolePermissions.value(roleId)};
    }
    const QJsonObject tokens = gateway.issueTokens(chosen);
    return FakeResponse::json(200, QJsonObject{{"refresh", tokens.value("refresh")},
                                               {"access", tokens.value("access")},
                                               {"account_type", chosen.accountType},
                                               {"business_id", chosen.businessId},
                                               {"permissions", QJsonArray::fromStringList(chosen.permissions)},
                                               {"message", kLoginSuccess}});
  });

  gateway.on("POST", "/api/auth/token/refresh/", [&gateway](const RecordedRequest& request) {
    const std::optional<DevSession> session = gateway.redeemRefresh(request.json().value("refresh").toString());
    if (!session) {
      return FakeResponse::json(401, QJsonObject{{"detail", "Token is invalid or expired"}, {"code", "token_not_valid"}});
    }
    // The new tokens carry the redeemed session on, so a business session keeps its business and
    // permissions through a renewal.
    return FakeResponse::json(200, gateway.issueTokens(*session));
  });

  gateway.on("POST", "/api/auth/register/", [&gateway](const RecordedRequest& request) {
    const QJsonObject body = request.json();
    // Anything other than "business", even a missing type, registers an individual account.
    const bool business = body.value("account_type").toString() == QLatin1String("business");
    QMap<QString, QString> errors = missingFields(
        body, business ? QStringList{"name", "email", "password", "business_name", "business_email"}
                       : QStringList{"name", "email", "password"});
    for (const char* field : {"email", "business_email"}) {
      // A field already reported as missing keeps that message. The business email is checked
      // whenever it is sent, also for an individual account, where it is not required.
      if (!errors.contains(field) && body.contains(field) && !body.value(field).toString().isEmpty() &&
          !body.value(field).toString().contains('@')) {
        errors.insert(field, "Enter a valid email address.");
      }
    }
    // The length counts the untrimmed text: "demo1234" with 8 characters passes, 7 are refused.
    if (!errors.contains("password") && body.value("password").toString().size() < 8) {
      errors.insert("password", "This password is too short. It must contain at least 8 characters.");
    }
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    DevAccount account;
    account.email = body.value("email").toString();
    account.password = body.value("password").toString();
    account.name = body.value("name").toString();
    account.phone = body.value("phone").toString();
    if (business) {
      // The person who registers a business administers it: after signing in
      // they choose between it and their individual account.
      static std::atomic<int> nextRole{100};
      // The atomic counter keeps role ids distinct when two registrations run at once. The first
      // gets 100 and so the business id "b-new-100".
      const int roleId = nextRole++;
      account.businessOptions = {QJsonObject{{"business_user_role_id", roleId},
                                             {"business_id", QStringLiteral("b-new-%1").arg(roleId)},
                                             {"business_name", body.value("business_name").toString()},
                                             {"role_id", 3},
                                             {"role_name", "Administrator"}}};
      // The key must equal the option's business_user_role_id, since finalize finds the
      // permissions by it.
      account.rolePermissions.insert(roleId, {"projects.view", "projects.add", "projects.change", "projects.delete",
                                              "image_categories.view", "images.view", "models.view",
                                              "predictions.view", "processors.view", "roles.view", "users.view"});
    }
    // A taken email shows only here, after the role id was drawn, so a refused business
    // registration leaves a gap in the numbering.
    if (!gateway.addAccount(account)) return DevGateway::fieldErrors({{"email", "user with this email already exists."}});
    // No tokens are returned: a new user still has to sign in.
    return FakeResponse::json(201, QJsonObject{{"email", account.email}, {"account_type", business ? "business" : "individual"}});
  });

  gateway.on("POST", "/api/auth/password_reset/", [&gateway](const RecordedRequest& request) {
    const QString email = request.json().value("email").toString();
    if (!gateway.findAccount(email)) {
      return DevGateway::fieldErrors(
          {{"email", "We couldn't find an account associated with that email. Please try a different e-mail address."}});
    }
    // Only the account's existence is checked; the password stays as it is.
    return FakeResponse::json(200, QJsonObject{{"status", "OK"}});
  });

  // The language code is echoed back and not stored.
  gateway.onAuthenticated("GET", "/api/auth/update-language/", [](const RecordedRequest& request, const DevSession&) {
    return FakeResponse::json(200, QJsonObject{{"lang_code", request.queryValue("lang_code")}});
  });
}
