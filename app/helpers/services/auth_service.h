#pragma once

#include <QCoroTask>
#include <QString>

/// The session: valid access tokens, their renewal, and the calls of the
/// sign-in road.
class AuthService {
 public:
  /// Tells the gateway the chosen language when a valid token can be had;
  /// its errors are ignored.
  static QCoro::Task<> changeLanguage(QString code);
};
