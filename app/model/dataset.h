#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

/// One numbered version of a dataset as the gateway keeps it.
struct DatasetVersion {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(qint64 rowCount MEMBER rowCount)
  Q_PROPERTY(qint64 columnCount MEMBER columnCount)
  Q_PROPERTY(qint64 version MEMBER version)
  Q_PROPERTY(QVariantMap schema MEMBER schema)
  Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

 public:
  QString id;
  qint64 rowCount = 0;
  qint64 columnCount = 0;
  /// The version's number within its dataset.
  qint64 version = 0;
  /// Column name to the gateway's description of it; empty when none.
  QVariantMap schema;
  /// In the zone of its text: UTC when the text names a zone, local otherwise.
  QDateTime createdAt;

  /// "id", "row_count", "column_count", "version" and "created_at" are
  /// required (whole numbers for the counts); "schema" reads as empty when
  /// missing or null. Any fault fails the whole record (JsonTypeError).
  [[nodiscard]] static DatasetVersion fromJson(const QJsonObject& json);
  /// The same keys, "created_at" as ISO 8601 text.
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const DatasetVersion&, const DatasetVersion&) = default;
};

/// One dataset: a table the user uploaded, with its versions.
struct Dataset {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString sourceType MEMBER sourceType)
  Q_PROPERTY(QDateTime createdAt MEMBER createdAt)

 public:
  QString id;
  QString name;
  /// "csv", "json", "xls" or "xlsx".
  QString sourceType;
  /// The versions listed with the dataset; empty when none were sent.
  QList<DatasetVersion> versions;
  /// In the zone of its text: UTC when the text names a zone, local otherwise.
  QDateTime createdAt;

  /// "id", "name", "source_type" and "created_at" are required; "versions"
  /// reads as empty when missing or null. Any fault fails the whole record.
  [[nodiscard]] static Dataset fromJson(const QJsonObject& json);
  /// A row of the datasets list: read and checked as fromJson does, without
  /// its versions (the list shows none; the dataset's page reads them).
  [[nodiscard]] static Dataset listed(const QJsonObject& json);

  friend bool operator==(const Dataset&, const Dataset&) = default;
};

Q_DECLARE_METATYPE(DatasetVersion)
Q_DECLARE_METATYPE(Dataset)
