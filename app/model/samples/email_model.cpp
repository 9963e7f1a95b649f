/*
 * Reads the sample inbox's messages from JSON and offers them as one cached list, shared by its
 * callers. Each record is filled straight from its object.
 */
#include "email_model.h"

#include "helpers/services/json_decoder.h"

QCoro::Task<SampleList<EmailModel>> EmailModel::dummyList() {
  return SampleData::Cache<EmailModel>::get(&SampleData::loadAsset<EmailModel>);
}

QList<EmailModel> EmailModel::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<EmailModel>(list);
}

EmailModel EmailModel::fromJSON(const QJsonObject& json) {
  const JSONDecoder decoder(json);
  EmailModel model;
  model.subject = decoder.getString(QStringLiteral("subject"));
  model.details = decoder.getString(QStringLiteral("details"));
  // Kept as text and never parsed, so a value that is no date does no harm here.
  model.date = decoder.getString(QStringLiteral("date"));
  // This key is in camel case, unlike "from_me" in the sample chat; it has to match the asset's
  // spelling.
  model.isCheckMail = decoder.getBool(QStringLiteral("isCheckMail"));
  model.seen = decoder.getBool(QStringLiteral("seen"));
  return model;
}

QCoro::Task<QString> EmailModel::getData() { return SampleData::readAsset(QString::fromLatin1(assetKey)); }
