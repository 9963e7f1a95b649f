#include "auth_middleware.h"

#include "auth_state.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/permission_utils.h"
#include "navigation_service.h"
#include "routes_name.h"

QStringList AuthMiddleware::requiredPermissions(const QString& path) {
  const std::optional<NavigationService::Match> found = NavigationService::match(path);
  return found ? found->entry->permissions : QStringList();
}

std::optional<QString> AuthMiddleware::redirect(const QString& path) const {
  if (!AuthState::loggedIn()) return RoutesName::authLogin();
  const std::optional<NavigationService::Match> found = NavigationService::match(path);
  if (!found || !LocalStorage::isInitialized()) return std::nullopt;
  const RouteEntry& entry = *found->entry;
  if (entry.permissions.isEmpty() && !entry.businessOnly) return std::nullopt;
  // The gateway stays the authority; this only keeps a member off pages the
  // menu does not offer them, by the same rule as the menu.
  const QString accountType = LocalStorage::getAccountType().value_or(QString());
  const QStringList permissions = LocalStorage::getPermissions().value_or(QStringList());
  if (Utils::routeAllowed(entry.permissions, entry.businessOnly, accountType, permissions)) return std::nullopt;
  return RoutesName::dashboard();
}
