/*
 * Reads the two record kinds of the drag-and-drop page and gives each caller a short list of its
 * own. Both dummyList functions go through one template, which waits for the cached full list and
 * copies out its first pageCount rows. Dates in both kinds share a lenient reader that falls back
 * to the present time.
 */
#include "drag_n_drop_model.h"

#include "helpers/services/json_decoder.h"
#include "images.h"

namespace {

/// The record's date, or now when it is absent or not a date (only that
/// record's date is lost, never the whole list).
QDateTime dragNDropDate(const JSONDecoder& decoder, const QString& key) {
  const QString text = decoder.getString(key);
  if (text.isEmpty()) return QDateTime::currentDateTime();
  // Text that does not parse gives no value here, so the record gets the current time instead of
  // an exception.
  return JSONDecoder::parseIsoDateTime(text).value_or(QDateTime::currentDateTime());
}

template <typename T>
QCoro::Task<QList<T>> dragNDropFirst() {
  const SampleList<T> all = co_await SampleData::Cache<T>::get(&SampleData::loadAsset<T>);
  // The cached list is shared, so callers get a copy they can reorder without disturbing it. mid
  // stops at the end: with a pageCount of 9, a list of 20 gives rows 0 to 8 and a list of 5 gives
  // all 5.
  co_return all->mid(0, T::pageCount);
}

}  // namespace

// The blanks are added even around an empty part, so a missing last name leaves two blanks in a
// row.
QString NormalDragNDrop::fullName() const { return firstName + u' ' + lastName + u' ' + projectName; }

QCoro::Task<QList<NormalDragNDrop>> NormalDragNDrop::dummyList() { return dragNDropFirst<NormalDragNDrop>(); }

QList<NormalDragNDrop> NormalDragNDrop::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<NormalDragNDrop>(list);
}

NormalDragNDrop NormalDragNDrop::fromJSON(const QJsonObject& json) {
  const JSONDecoder decoder(json);
  NormalDragNDrop model;
  model.id = static_cast<int>(decoder.getId());
  model.firstName = decoder.getString(QStringLiteral("first_name"));
  model.lastName = decoder.getString(QStringLiteral("last_name"));
  model.phoneNumber = decoder.getString(QStringLiteral("phone_number"));
  model.balance = decoder.getString(QStringLiteral("balance"));
  model.orderCount = decoder.getDouble(QStringLiteral("order_count"));
  model.lastOrder = dragNDropDate(decoder, QStringLiteral("last_order"));
  model.projectName = decoder.getString(QStringLiteral("project_name"));
  return model;
}

QCoro::Task<QString> NormalDragNDrop::getData() { return SampleData::readAsset(QString::fromLatin1(assetKey)); }

QCoro::Task<QList<DragNDropModel>> DragNDropModel::dummyList() { return dragNDropFirst<DragNDropModel>(); }

QList<DragNDropModel> DragNDropModel::listFromJSON(const QList<QJsonObject>& list) {
  return SampleData::recordsFrom<DragNDropModel>(list);
}

DragNDropModel DragNDropModel::fromJSON(const QJsonObject& json) {
  const JSONDecoder decoder(json);
  DragNDropModel model;
  model.id = static_cast<int>(decoder.getId());
  model.contactName = decoder.getString(QStringLiteral("contact_name"));
  model.number = decoder.getString(QStringLiteral("number"));
  model.location = decoder.getString(QStringLiteral("location"));
  // Drawn at random, not read from the object, so reading the same object again may give another
  // picture. Within a run dummyList keeps showing the same ones, because it copies records already
  // read.
  model.image = Images::randomImage(Images::small());
  model.leadsScore = decoder.getInt(QStringLiteral("leads_score"));
  model.createdAt = dragNDropDate(decoder, QStringLiteral("created_at"));
  return model;
}

QCoro::Task<QString> DragNDropModel::getData() { return SampleData::readAsset(QString::fromLatin1(assetKey)); }
