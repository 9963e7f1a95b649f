/*
 * Decides what an account may open: only business accounts are held to permission codes, and one
 * matching code is enough.
 */
#include "permission_utils.h"

namespace Utils {
bool checkPermission(const QStringList& userPermissions, const QStringList& required, const QString& accountType) {
  if (accountType.toLower() != QLatin1String("business")) return true;
  if (required.isEmpty()) return true;
  for (const QString& code : required) {
    if (userPermissions.contains(code, Qt::CaseSensitive)) return true;
  }
  return false;
}

bool routeAllowed(const QStringList& required, bool businessOnly, const QString& accountType,
                  const QStringList& userPermissions) {
  if (!checkPermission(userPermissions, required, accountType)) return false;
  // Type "Business" is held to the codes above like "business", yet is refused here for a
  // business-only route.
  return !businessOnly || accountType == QLatin1String("business");
}
}  // namespace Utils
