#pragma once

#include "model/permission_model.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QString>

#include <memory>

namespace ListReader {
class Element;
}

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

  /// Reads the roles of a list element by element (a ListReader's row
  /// reader): each role is read and checked as fromJson reads it, and the
  /// roles whose permissions are written alike (a business's roles grant a
  /// few sets of one catalogue) share one copy of them, read once: the
  /// permissions are most of a role's text. Copies share what they read;
  /// safe from several threads.
  class Reader {
   public:
    RoleModel operator()(const ListReader::Element& element) const;

   private:
    struct Shared {
      QMutex lock;
      QHash<QByteArray, QList<PermissionModel>> permissions;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
  };

  /// The ids of its permissions, in order.
  [[nodiscard]] QList<int> permissionIds() const;

  friend bool operator==(const RoleModel&, const RoleModel&) = default;
};

Q_DECLARE_METATYPE(RoleModel)
