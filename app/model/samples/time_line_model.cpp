/*
 * Builds the sample timeline from its JSON asset. A request goes through the shared cache, which
 * on a miss runs loadAsset; that calls back into getData for the text and listFromJSON for the
 * records, and each entry decodes its own nested likes.
 */
#include "time_line_model.h"

#include "helpers/services/json_decoder.h"

LikesModel LikesModel::fromJSON(const QJsonObject& json) {
  const JSONDecoder decoder(json);
  LikesModel model;
  model.emoji = decoder.getString(QStringLiteral("emoji"));
  model.count = decoder.getString(QStringLiteral("count"));
  return model;
}

QList<LikesModel> LikesModel::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<LikesModel>(list);
}

QCoro::Task<SampleList<TimeLineModel>> TimeLineModel::dummyList() {
  // Hands over the function, not a started task, so the asset is read only if the cache finds
  // neither a list nor a load under way.
  return SampleData::Cache<TimeLineModel>::get(&SampleData::loadAsset<TimeLineModel>);
}

QList<TimeLineModel> TimeLineModel::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<TimeLineModel>(list);
}

TimeLineModel TimeLineModel::fromJSON(const QJsonObject& json) {
  const JSONDecoder decoder(json);
  TimeLineModel model;
  model.date = decoder.getString(QStringLiteral("date"));
  model.title = decoder.getString(QStringLiteral("title"));
  model.description = decoder.getString(QStringLiteral("description"));
  model.likes = LikesModel::listFromJSON(SampleData::nestedObjects(decoder, QStringLiteral("likes")));
  return model;
}

QCoro::Task<QString> TimeLineModel::getData() { return SampleData::readAsset(QString::fromLatin1(assetKey)); }
