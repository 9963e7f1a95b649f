#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

/// One permission of the business's catalogue, as a role grants it.
struct PermissionModel {
  Q_GADGET
  Q_PROPERTY(int id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)

 public:
  int id = 0;
  /// What the administrator reads ("Can view projects").
  QString name;

  /// "id" (a whole number), "name", "code" and "created_at" (texts) are
  /// required and "description" is a text or none; only "id" and "name" are
  /// kept. A value of another type fails the record (JsonTypeError), so a list
  /// holding one bad permission fails whole.
  [[nodiscard]] static PermissionModel fromJson(const QJsonObject& json);

  friend bool operator==(const PermissionModel&, const PermissionModel&) = default;
};

Q_DECLARE_METATYPE(PermissionModel)
