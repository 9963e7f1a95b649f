#pragma once

#include "controller/kit/record_list_model.h"
#include "model/permission_model.h"
#include "model/role_model.h"
#include "model/user_model.h"

#include <optional>

/// The business's roles, in the gateway's order: the record's fields
/// ("recordId" for its id) and "createdAtText", the creation time for reading
/// ("-" when none). The roles table and the users' role drop-down read it.
class RoleListModel : public RecordListModel<RoleModel> {
 public:
  explicit RoleListModel(QObject* parent = nullptr);
  /// The role with this id, or none.
  [[nodiscard]] std::optional<RoleModel> find(int id) const;
};

/// The catalogue of permissions a role can grant, in the gateway's order
/// ("recordId", "name").
class PermissionListModel : public RecordListModel<PermissionModel> {
 public:
  explicit PermissionListModel(QObject* parent = nullptr) : RecordListModel<PermissionModel>(parent) {}
};

/// The business's users, in the gateway's order: the record's fields and
/// "dateJoinedText", the joining time for reading ("-" when none).
class UserListModel : public RecordListModel<UserModel> {
 public:
  explicit UserListModel(QObject* parent = nullptr);
  /// The user with this id, or none.
  [[nodiscard]] std::optional<UserModel> find(int id) const;
};
