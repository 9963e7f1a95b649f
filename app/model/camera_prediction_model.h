#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

/// One prediction made for one of the user's cameras, with its snapshot.
struct CameraPredictionModel {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString cameraId MEMBER cameraId)
  Q_PROPERTY(QDateTime timestamp MEMBER timestamp)
  Q_PROPERTY(QString snapshot READ snapshotUrl)

 public:
  /// Any JSON value in its text form (12 reads "12"); empty when missing or null.
  QString id;
  QString cameraId;
  QDateTime timestamp;
  /// The prediction's entries; the gateway may send it as an object or as
  /// JSON text holding one.
  QJsonObject prediction;
  /// The snapshot picture's address; none when the gateway gave none.
  std::optional<QString> snapshot;

  [[nodiscard]] QString snapshotUrl() const { return snapshot.value_or(QString()); }
  /// The prediction as the tile shows it: "{label: person, score: 0.93}".
  [[nodiscard]] QString label() const;
  /// The prediction's values as a reader hears them, in order and without
  /// the keys and braces: "person, 0.93".
  [[nodiscard]] QString spokenLabel() const;

  /// "camera_id" a text, "timestamp" and "created_at" (not kept) ISO-8601
  /// date-time texts, "prediction" an object, JSON text of an object or null
  /// (none), "snapshot" a text or null; anything else fails (JsonTypeError).
  [[nodiscard]] static CameraPredictionModel fromJson(const QJsonObject& json);
  /// {"camera_id", "timestamp" (ISO-8601), "prediction" (as JSON text)}.
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const CameraPredictionModel&, const CameraPredictionModel&) = default;
};

