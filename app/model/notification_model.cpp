/*
 * Turns a notification's JSON object into a typed record and back. Both directions share the key
 * constants below, so a key changed there changes in reading and writing alike. Reading fills a
 * local record field by field and returns it only at the end, so a caller gets a whole record or
 * an exception.
 */
#include "notification_model.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/formatters.h"

namespace {
const QString kId = QStringLiteral("id");
const QString kTitle = QStringLiteral("title");
const QString kMessage = QStringLiteral("message");
const QString kImage = QStringLiteral("image");
const QString kIsBroadcast = QStringLiteral("is_broadcast");
const QString kSentAt = QStringLiteral("sent_at");
}  // namespace

// Milliseconds are kept because toJson sends this same text; plain Qt::ISODate would drop them.
QString NotificationModel::sentAtText() const { return sentAt.toString(Qt::ISODateWithMs); }

NotificationModel NotificationModel::fromJson(const QJsonObject& json) {
  NotificationModel notification;
  notification.id = JsonField::requiredInteger(json, kId);
  notification.title = JsonField::text(json, kTitle);
  notification.message = JsonField::text(json, kMessage);
  notification.image = JsonField::textOrNone(json, kImage);
  notification.isBroadcast = JsonField::boolean(json, kIsBroadcast);
  // Two different failures: a missing text fails inside requiredText, while a text that parses to
  // no date-time comes back as an empty optional and is thrown on below.
  const std::optional<QDateTime> sentAt = Utils::parseIsoDateTime(JsonField::requiredText(json, kSentAt));
  if (!sentAt) throw JsonTypeError(QStringLiteral("Unexpected value for \"sent_at\""));
  notification.sentAt = *sentAt;
  return notification;
}

QJsonObject NotificationModel::toJson() const {
  return {{kId, id},
          {kTitle, title},
          {kMessage, message},
          {kImage, image ? QJsonValue(*image) : QJsonValue(QJsonValue::Null)},
          {kIsBroadcast, isBroadcast},
          {kSentAt, sentAtText()}};
}
