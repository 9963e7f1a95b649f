/*
 * Reads the roles and permissions and writes roles, through the gateway's two addresses for them.
 * Reads go to ListReader with the record's own reader. Writes await session headers, send the
 * request, and let Utils turn the answer into a ResultMap with a translated phrase.
 */
#include "role_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QUrl>

namespace RoleService {

// Takes a RoleModel::Reader object where fetchPermissions passes a plain fromJson function; the
// task is returned without being awaited here.
QCoro::Task<QList<RoleModel>> fetchRoles() {
  return ListReader::fetchList<RoleModel>(QUrl(AppConstant::rolesUrl()), translated("failed_to_load_roles"),
                                          QStringLiteral("role"), RoleModel::Reader());
}

QCoro::Task<QList<PermissionModel>> fetchPermissions() {
  return ListReader::fetchList<PermissionModel>(QUrl(AppConstant::permissionsUrl()),
                                                translated("failed_to_load_permissions"), QStringLiteral("permission"),
                                                &PermissionModel::fromJson);
}

// The body is OrderedFields because the order of the keys matters here; a QJsonObject would sort
// them by name.
QCoro::Task<Utils::ResultMap> addRole(Utils::OrderedFields body) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::postJson(QUrl(AppConstant::rolesUrl()), headers, body);
  co_return Utils::writeResult(response, translated("role_added_successfully"));
}

QCoro::Task<Utils::ResultMap> updateRole(int roleId, Utils::OrderedFields body) {
  // The address is complete before the first suspension, so a fault in building it surfaces before
  // any token is asked for.
  const QUrl url(Utils::resourceUrl(AppConstant::rolesUrl(), roleId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::putJson(url, headers, body);
  co_return Utils::writeResult(response, translated("role_updated_successfully"));
}

QCoro::Task<Utils::ResultMap> deleteRole(int roleId) {
  // Same order as updateRole: address first, then session, then request.
  const QUrl url(Utils::resourceUrl(AppConstant::rolesUrl(), roleId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("role_deleted_successfully"));
}

}  // namespace RoleService
