#pragma once

#include "helpers/utils/request_utils.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

/// A message to the platform's team (the contact and update-suggestion pages).
struct ContactMessage {
  QString name;
  QString subject;
  QString email;
  QString message;

  /// The request body: a JSON object with "name", "subject", "email" and
  /// "message", in that order, the values as they are.
  [[nodiscard]] QByteArray toJsonText() const;
};

namespace ContactService {

/// POST "/contact/" with the message and the session headers. The answer (an
/// empty object when it is not one) becomes the result map, 200 and 201
/// succeeding with the answer's "message" or the translation of
/// "inquiry_send". Without a valid token it fails with the translation of
/// "session_expired" and sends nothing; no answer at all fails with
/// NetworkException.
[[nodiscard]] QCoro::Task<Utils::ResultMap> sendContact(ContactMessage message);

}  // namespace ContactService
