#pragma once

#include "helpers/utils/request_utils.h"
#include "model/permission_model.h"
#include "model/role_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>

/// The business's roles and the catalogue of permissions a role can grant.
/// Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) when there is none; a
/// request that gets no answer fails with NetworkException.
namespace RoleService {

/// GET "/auth/business-roles/": the roles in the gateway's order. Any answer
/// but 200 fails with the translation of "failed_to_load_roles"; a 200 that is
/// not a list of complete roles fails with JsonTypeError.
[[nodiscard]] QCoro::Task<QList<RoleModel>> fetchRoles();
/// GET "/auth/business-permissions/": the catalogue in the gateway's order;
/// any answer but 200 fails with the translation of "failed_to_load_permissions".
[[nodiscard]] QCoro::Task<QList<PermissionModel>> fetchPermissions();

/// POST "/auth/business-roles/" with {"name", "description", "permission_ids"}, keys in that order;
/// 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> addRole(Utils::OrderedFields body);
/// PUT "/auth/business-roles/<id>/" with the same body; 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> updateRole(int roleId, Utils::OrderedFields body);
/// DELETE "/auth/business-roles/<id>/"; 204 (and 200 or 201) succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteRole(int roleId);

}  // namespace RoleService
