#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

/// One project as the gateway lists it. Every screen that lets the user pick
/// the project a piece of work belongs to reads this record.
struct NewProjectModel {
  Q_GADGET
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString createdAt MEMBER createdAt)

 public:
  QString name;
  QString description;
  /// The gateway's id, always a JSON string.
  QString id;
  /// The ISO date-time exactly as sent; empty when the gateway gave none.
  QString createdAt;

  /// "name" and "id" are required texts; "description" and "created_at" read
  /// as empty when missing or null. Anything else fails the whole record
  /// (JsonTypeError), so a list holds only complete projects.
  [[nodiscard]] static NewProjectModel fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const NewProjectModel&, const NewProjectModel&) = default;
};

Q_DECLARE_METATYPE(NewProjectModel)
