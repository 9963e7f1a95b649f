/*
 * Turns the loosely typed values of datasets, previews and analytics into the texts that tables
 * and cards show. datasetValueText() decides by the type held in the variant, and
 * datasetTwoDecimals() rounds figures but hands booleans back to it. The preview model converts
 * its cells once, on construction, while the two list models format their dates in role functions.
 * The fromJson() functions go through a QVariantMap, so an absent key arrives as an invalid
 * variant and is handled like null.
 */
#include "dataset_rows.h"

#include "helpers/utils/formatters.h"

#include <QJsonDocument>
#include <QLocale>

QString datasetValueText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
      // The shortest form drops a zero fraction, so 3.0 comes out as "3" and gets its ".0" back
      // below. An exponent form such as "1e+20", "inf" and "nan" stay as they are, since a suffix
      // would spoil them.
      QString text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
      if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf")) &&
          !text.contains(QLatin1String("nan"))) {
        text += QStringLiteral(".0");
      }
      return text;
    }
    case QMetaType::QVariantList:
      return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    case QMetaType::QVariantMap:
      return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    default:
      return value.toString();
  }
}

QString datasetTwoDecimals(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  if (value.typeId() == QMetaType::QString) {
    bool number = false;
    const double parsed = value.toString().toDouble(&number);
    return number ? QString::number(parsed, 'f', 2) : value.toString();
  }
  // Without this branch true would convert to 1 and read "1.00".
  if (value.typeId() == QMetaType::Bool) return datasetValueText(value);
  return QString::number(value.toDouble(), 'f', 2);
}

DatasetListModel::DatasetListModel(QObject* parent) : RecordListModel<Dataset>(parent) {
  addRole("createdOn", [](const Dataset& dataset) { return dataset.createdAt.toString(QStringLiteral("yyyy-MM-dd")); });
}

DatasetVersionListModel::DatasetVersionListModel(QObject* parent) : RecordListModel<DatasetVersion>(parent) {
  addRole("createdAtText",
          [](const DatasetVersion& version) { return version.createdAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")); });
}

PreviewRowsModel::PreviewRowsModel(const QStringList& columns, const QList<QVariantMap>& rows, QObject* parent)
    : RecordListModel<PreviewRow>(parent) {
  for (qsizetype column = 0; column < columns.size(); ++column) {
    // The lambda copies the index because it outlives this loop; value() gives an empty text for
    // an index past the row's cells.
    addRole("c" + QByteArray::number(column),
            [column](const PreviewRow& row) { return row.cells.value(column); });
  }
  QList<PreviewRow> cells;
  cells.reserve(rows.size());
  for (const QVariantMap& row : rows) {
    PreviewRow shown;
    shown.cells.reserve(columns.size());
    // Cells are looked up by column name, so a row that lacks a key gets an empty text there and
    // its later cells keep their positions.
    for (const QString& column : columns) shown.cells.append(datasetValueText(row.value(column)));
    cells.append(std::move(shown));
  }
  setRecords(std::move(cells));
}

NumericStat NumericStat::fromJson(const QJsonObject& json) {
  const QVariantMap values = json.toVariantMap();
  // The figures with the language's decimal sign ("2,35" in French).
  const auto figure = [](const QString& text) { return Utils::localDecimal(text); };
  NumericStat stat;
  // A column's name is no figure, so it skips the decimal sign step.
  stat.column = datasetValueText(values.value(QStringLiteral("column")));
  stat.count = figure(datasetValueText(values.value(QStringLiteral("count"))));
  stat.mean = figure(datasetTwoDecimals(values.value(QStringLiteral("mean"))));
  stat.median = figure(datasetTwoDecimals(values.value(QStringLiteral("median"))));
  stat.min = figure(datasetValueText(values.value(QStringLiteral("min"))));
  stat.max = figure(datasetValueText(values.value(QStringLiteral("max"))));
  stat.std = figure(datasetTwoDecimals(values.value(QStringLiteral("std"))));
  stat.nulls = figure(datasetValueText(values.value(QStringLiteral("nulls"))));
  return stat;
}

CategoricalStat CategoricalStat::fromJson(const QJsonObject& json) {
  const QVariantMap values = json.toVariantMap();
  const auto orElse = [&values](const char* key, const QString& fallback) {
    const QVariant value = values.value(QString::fromLatin1(key));
    // datasetValueText() alone would return an empty text for an absent key or null, leaving a
    // blank where the fallback belongs.
    return !value.isValid() || value.isNull() ? fallback : datasetValueText(value);
  };
  CategoricalStat stat;
  stat.column = datasetValueText(values.value(QStringLiteral("column")));
  stat.unique = orElse("unique", QStringLiteral("0"));
  stat.top = orElse("top", QStringLiteral("-"));
  stat.topCount = orElse("top_count", QStringLiteral("0"));
  stat.nulls = orElse("nulls", QStringLiteral("0"));
  return stat;
}
