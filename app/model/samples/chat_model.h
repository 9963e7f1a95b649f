#pragma once

#include "identifier_model.h"
#include "sample_data.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

/// One message of a sample conversation.
struct ChatMessageModel : IdentifierModel {
  Q_GADGET
  Q_PROPERTY(QString message MEMBER message)
  Q_PROPERTY(QDateTime sendAt MEMBER sendAt)
  Q_PROPERTY(bool fromMe MEMBER fromMe)

 public:
  QString message;
  /// Local time; the time of reading when the object has no "send_at".
  QDateTime sendAt;
  /// Sent by the signed-in sample person.
  bool fromMe = false;

  /// "message", "send_at" (ISO text; another value fails), "from_me" (true
  /// only for the text "true" in any case).
  [[nodiscard]] static ChatMessageModel fromJSON(const QJsonObject& json);
  [[nodiscard]] static QList<ChatMessageModel> listFromJSON(const QList<QJsonObject>& list);
};

/// One contact of the sample chat with its conversation.
struct ChatModel : IdentifierModel {
  Q_GADGET
  Q_PROPERTY(QString firstName MEMBER firstName)
  Q_PROPERTY(QString image MEMBER image)

 public:
  static constexpr const char* assetKey = "assets/data/chat.json";

  QString firstName;
  /// Asset path of the contact's picture.
  QString image;
  /// In the order sent; empty when "messages" is neither a list nor a text
  /// holding one.
  QList<ChatMessageModel> messages;

  /// The last message's text; empty for a contact without messages.
  [[nodiscard]] QString lastMessage() const;

  /// The contacts of the sample chat, read once per run and shared.
  [[nodiscard]] static QCoro::Task<SampleList<ChatModel>> dummyList();
  [[nodiscard]] static QList<ChatModel> listFromJSON(const QList<QJsonObject>& list);
  [[nodiscard]] static ChatModel fromJSON(const QJsonObject& json);
  [[nodiscard]] static QCoro::Task<QString> getData();
};
