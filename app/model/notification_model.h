#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

/// One notification the gateway sent the signed-in user.
struct NotificationModel {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString message MEMBER message)
  /// The picture's address; empty when there is none.
  Q_PROPERTY(QString image READ imageText)
  Q_PROPERTY(bool isBroadcast MEMBER isBroadcast)
  Q_PROPERTY(QDateTime sentAt MEMBER sentAt)

 public:
  qint64 id = 0;
  QString title;
  QString message;
  /// None when the gateway gave no picture (missing or null).
  std::optional<QString> image;
  bool isBroadcast = false;
  /// Local time when the text named no zone; that instant otherwise.
  QDateTime sentAt;

  [[nodiscard]] QString imageText() const { return image.value_or(QString()); }
  /// The sending time as ISO-8601 text, with its zone ("Z", an offset, or
  /// none for local time).
  [[nodiscard]] QString sentAtText() const;

  /// "id" (a whole number) and "sent_at" (an ISO-8601 date-time text) are
  /// required; "title" and "message" read as empty, "image" as none and
  /// "is_broadcast" as false when missing or null. A value of another type,
  /// or a "sent_at" that is no date-time, fails the record (JsonTypeError),
  /// and with it the whole list.
  [[nodiscard]] static NotificationModel fromJson(const QJsonObject& json);
  /// "id", "title", "message", "image" (null when none), "is_broadcast", "sent_at".
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const NotificationModel&, const NotificationModel&) = default;
};

Q_DECLARE_METATYPE(NotificationModel)
