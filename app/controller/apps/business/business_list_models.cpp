/*
 * Gives the role and user lists a readable text for their stored times and a lookup by record id,
 * both working on the records already loaded.
 */
#include "business_list_models.h"

#include "helpers/utils/formatters.h"

RoleListModel::RoleListModel(QObject* parent) : RecordListModel<RoleModel>(parent) {
  addRole("createdAtText", [](const RoleModel& role) { return Utils::formatDjangoDateTime(role.createdAt); });
}

// An empty result makes RoleController::prepareEdit return false before it touches the form.
std::optional<RoleModel> RoleListModel::find(int id) const {
  return findIf([id](const RoleModel& role) { return role.id == id; });
}

UserListModel::UserListModel(QObject* parent) : RecordListModel<UserModel>(parent) {
  addRole("dateJoinedText", [](const UserModel& user) { return Utils::formatDjangoDateTime(user.dateJoined); });
}

std::optional<UserModel> UserListModel::find(int id) const {
  return findIf([id](const UserModel& user) { return user.id == id; });
}
