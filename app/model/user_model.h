#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

/// One user of the business, with the name of the role they hold.
struct UserModel {
  Q_GADGET
  Q_PROPERTY(int id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString email MEMBER email)
  Q_PROPERTY(QString roleName MEMBER roleName)
  Q_PROPERTY(QString dateJoined MEMBER dateJoined)

 public:
  int id = 0;
  QString name;
  QString email;
  /// Empty when the user holds no role.
  QString roleName;
  /// The ISO date-time as sent; empty when none.
  QString dateJoined;
  /// The role's id, when the gateway sends one ("role_id").
  std::optional<int> roleId;

  /// "id" (a whole number), "name" and "email" are required; "role_name" and
  /// "date_joined" read as empty when missing or null; "phone" must be a text
  /// when present (it is not kept); "role_id" is a whole number or none. A
  /// value of another type fails the record (JsonTypeError).
  [[nodiscard]] static UserModel fromJson(const QJsonObject& json);

  friend bool operator==(const UserModel&, const UserModel&) = default;
};

Q_DECLARE_METATYPE(UserModel)
