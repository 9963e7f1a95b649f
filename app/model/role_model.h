#pragma once

#include "model/permission_model.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

/// One role of the business: a name, a description and the permissions it
/// grants. The users page offers the roles in its role drop-down.
struct RoleModel {
  Q_GADGET
  Q_PROPERTY(int id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString createdAt MEMBER createdAt)

 public:
  int id = 0;
  QString name;
  /// Empty when the gateway gave none.
  QString description;
  /// The ISO date-time as sent; empty when none.
  QString createdAt;
  /// The permissions it grants, in the gateway's order.
  QList<PermissionModel> permissions;

  /// "id" (a whole number) and "name" are required; "description" and
  /// "created_at" read as empty and "permissions" as none when missing or
  /// null. Each permission is read whole (PermissionModel::fromJson), so one
  /// incomplete permission fails the role. Anything else of the wrong type
  /// fails too (JsonTypeError).
  [[nodiscard]] static RoleModel fromJson(const QJsonObject& json);

  /// The ids of its permissions, in order.
  [[nodiscard]] QList<int> permissionIds() const;

  friend bool operator==(const RoleModel&, const RoleModel&) = default;
};

Q_DECLARE_METATYPE(RoleModel)
