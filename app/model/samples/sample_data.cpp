/*
 * Gets bundled JSON assets ready to become sample records. Text is fetched on a thread-pool thread
 * and handed back through a coroutine, then parsed as a separate synchronous step. Both steps
 * report failure by throwing SampleDataError with the asset key in the message.
 */
#include "sample_data.h"

#include "helpers/assets/asset_bundle.h"

#include <QCoroFuture>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace SampleData {

QCoro::Task<QString> readAsset(QString key) {
  // The future as a local: a temporary inside co_await is not safe here.
  QFuture<std::optional<QByteArray>> reading =
      QtConcurrent::run([key]() -> std::optional<QByteArray> { return AssetBundle::load(key); });
  const std::optional<QByteArray> bytes = co_await reading;
  // Thrown inside the coroutine, so it surfaces where the task is awaited; Cache keeps it and
  // rethrows it to each request waiting on that load.
  if (!bytes) throw SampleDataError(QStringLiteral("Unable to load asset: ") + key);
  co_return QString::fromUtf8(*bytes);
}

QList<QJsonObject> objectList(const QString& text, const QString& key) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) {
    throw SampleDataError(key + QStringLiteral(": ") + error.errorString());
  }
  if (!document.isArray()) throw SampleDataError(key + QStringLiteral(": the top level is not a list"));
  const QJsonArray items = document.array();
  QList<QJsonObject> objects;
  objects.reserve(items.size());
  for (const QJsonValue& item : items) {
    // One bad element rejects the whole list: [{}, 3] throws at the 3 and the object already
    // appended is dropped.
    if (!item.isObject()) throw SampleDataError(key + QStringLiteral(": an element is not an object"));
    objects.append(item.toObject());
  }
  return objects;
}

QList<QJsonObject> nestedObjects(const JSONDecoder& decoder, const QString& key) {
  return decoder.getObjectListOrNull<QJsonObject>(key).value_or(QList<QJsonObject>{});
}

}  // namespace SampleData
