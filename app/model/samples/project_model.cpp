/*
 * Offers the sample projects as a cached list of blank records, useful for its length alone.
 */
#include "project_model.h"

QCoro::Task<SampleList<ProjectModel>> ProjectModel::dummyList() {
  return SampleData::Cache<ProjectModel>::get(&SampleData::loadAsset<ProjectModel>);
}

QList<ProjectModel> ProjectModel::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<ProjectModel>(list);
}

// The object is neither read nor checked, as the record has no fields.
ProjectModel ProjectModel::fromJSON(const QJsonObject&) { return {}; }

QCoro::Task<QString> ProjectModel::getData() { return SampleData::readAsset(QString::fromLatin1(assetKey)); }
