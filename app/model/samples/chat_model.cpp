/*
 * Builds the sample chat's contacts from JSON, each with its conversation nested inside.
 * ChatModel::fromJSON hands the nested message objects to ChatMessageModel, so one contact is read
 * together with all its messages. The list functions only name the record type for the shared
 * SampleData templates.
 */
#include "chat_model.h"

#include "helpers/services/json_decoder.h"

ChatMessageModel ChatMessageModel::fromJSON(const QJsonObject& json) {
  const JSONDecoder decoder(json);
  ChatMessageModel model;
  model.message = decoder.getString(QStringLiteral("message"));
  model.sendAt = decoder.getDateTime(QStringLiteral("send_at"));
  model.fromMe = decoder.getBool(QStringLiteral("from_me"));
  return model;
}

QList<ChatMessageModel> ChatMessageModel::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<ChatMessageModel>(list);
}

// The empty check must come first, since constLast needs at least one element.
QString ChatModel::lastMessage() const { return messages.isEmpty() ? QString() : messages.constLast().message; }

QCoro::Task<SampleList<ChatModel>> ChatModel::dummyList() {
  // The loader is passed as a function, not called here, so the cache decides whether the asset
  // has to be read.
  return SampleData::Cache<ChatModel>::get(&SampleData::loadAsset<ChatModel>);
}

QList<ChatModel> ChatModel::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<ChatModel>(list);
}

ChatModel ChatModel::fromJSON(const QJsonObject& json) {
  const JSONDecoder decoder(json);
  ChatModel model;
  model.firstName = decoder.getString(QStringLiteral("first_name"));
  model.image = decoder.getString(QStringLiteral("image"));
  model.messages = ChatMessageModel::listFromJSON(SampleData::nestedObjects(decoder, QStringLiteral("messages")));
  return model;
}

QCoro::Task<QString> ChatModel::getData() { return SampleData::readAsset(QString::fromLatin1(assetKey)); }
