#pragma once

#include "controller/kit/record_list_model.h"
#include "model/dataset.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

/// The text of a value from the gateway as the data studio shows it: a text
/// unchanged, a whole number as its digits, another number in its shortest
/// form with at least one decimal ("2.5", "3.0"), true or false as those
/// words, nothing for null or a missing value; a list or an object as JSON.
[[nodiscard]] QString datasetValueText(const QVariant& value);
/// A number with exactly two decimals ("5.00"); nothing for null or a missing
/// value, a text that is no number unchanged.
[[nodiscard]] QString datasetTwoDecimals(const QVariant& value);

/// The datasets table: the record's fields ("recordId" for its id) and
/// "createdOn", the creation day ("yyyy-MM-dd", in the zone of its text).
class DatasetListModel : public RecordListModel<Dataset> {
 public:
  explicit DatasetListModel(QObject* parent = nullptr);
};

/// The versions table: the record's fields and "createdAtText" ("yyyy-MM-dd HH:mm").
class DatasetVersionListModel : public RecordListModel<DatasetVersion> {
 public:
  explicit DatasetVersionListModel(QObject* parent = nullptr);
};

/// One row of a version's preview, its cells in the order of the columns.
struct PreviewRow {
  Q_GADGET
  Q_PROPERTY(QStringList cells MEMBER cells)
 public:
  QStringList cells;
};

/// The preview table of one answer: role "c<n>" is the text of column n (the
/// names themselves may be anything, "index" included).
class PreviewRowsModel : public RecordListModel<PreviewRow> {
 public:
  PreviewRowsModel(const QStringList& columns, const QList<QVariantMap>& rows, QObject* parent = nullptr);
};

/// One numeric column of the analytics, as its table shows it.
struct NumericStat {
  Q_GADGET
  Q_PROPERTY(QString column MEMBER column)
  Q_PROPERTY(QString count MEMBER count)
  Q_PROPERTY(QString mean MEMBER mean)
  Q_PROPERTY(QString median MEMBER median)
  Q_PROPERTY(QString min MEMBER min)
  Q_PROPERTY(QString max MEMBER max)
  Q_PROPERTY(QString std MEMBER std)
  Q_PROPERTY(QString nulls MEMBER nulls)
 public:
  QString column, count, mean, median, min, max, std, nulls;
  /// Mean, median and std with two decimals, the others as datasetValueText.
  [[nodiscard]] static NumericStat fromJson(const QJsonObject& json);
};

/// One categorical column of the analytics, as its card shows it.
struct CategoricalStat {
  Q_GADGET
  Q_PROPERTY(QString column MEMBER column)
  Q_PROPERTY(QString unique MEMBER unique)
  Q_PROPERTY(QString top MEMBER top)
  Q_PROPERTY(QString topCount MEMBER topCount)
  Q_PROPERTY(QString nulls MEMBER nulls)
 public:
  QString column, unique, top, topCount, nulls;
  /// Missing counts read "0", a missing top value "-".
  [[nodiscard]] static CategoricalStat fromJson(const QJsonObject& json);
};

Q_DECLARE_METATYPE(PreviewRow)
Q_DECLARE_METATYPE(NumericStat)
Q_DECLARE_METATYPE(CategoricalStat)
