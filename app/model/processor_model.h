#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

/// An outside server (a processor) the user has registered with the gateway.
/// The credentials it was registered with are never listed back.
struct ProcessorModel {
  Q_GADGET
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString baseUrl MEMBER baseUrl)
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString createdAt MEMBER createdAt)

 public:
  QString name;
  QString baseUrl;
  /// The gateway's id, always a JSON string.
  QString id;
  /// The ISO date-time as sent; empty when none.
  QString createdAt;

  /// "name" and "id" are required texts (a numeric id fails too); "base_url"
  /// and "created_at" read as empty when missing or null. Anything else fails
  /// the record (JsonTypeError).
  [[nodiscard]] static ProcessorModel fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const ProcessorModel&, const ProcessorModel&) = default;
};

Q_DECLARE_METATYPE(ProcessorModel)
