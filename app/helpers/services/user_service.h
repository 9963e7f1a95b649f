#pragma once

#include "helpers/utils/request_utils.h"
#include "model/user_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>

/// The business's users. Every call first obtains a valid access token and
/// fails with the translation of "session_expired" (sending nothing) when there
/// is none; a request that gets no answer fails with NetworkException.
namespace UserService {

/// GET "/auth/business-users/": the users in the gateway's order. Any answer
/// but 200 fails with the translation of "failed_to_load_users"; a 200 that is
/// not a list of complete users fails with JsonTypeError.
[[nodiscard]] QCoro::Task<QList<UserModel>> fetchUsers();

/// POST "/auth/business-users/" with {"name", "role_id", "email", "password"}, keys in that order;
/// 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> addUser(Utils::OrderedFields body);
/// PUT "/auth/business-users/<id>/" with the same body; 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> updateUser(int userId, Utils::OrderedFields body);
/// DELETE "/auth/business-users/<id>/": the user leaves the business; 204
/// (and 200 or 201) succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteUser(int userId);

}  // namespace UserService
