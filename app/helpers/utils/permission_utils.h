#pragma once

#include <QString>
#include <QStringList>

namespace Utils {
/// True for any account that is not a business account (compared in lower
/// case), for an empty list of required codes, and otherwise exactly when one
/// of the required codes is among the user's permissions.
[[nodiscard]] bool checkPermission(const QStringList& userPermissions, const QStringList& required,
                                   const QString& accountType);

/// Whether an account may open a route: checkPermission on the route's view
/// permissions, and for a business-only route an account type of exactly
/// "business" (the permission check compares the type in lower case; business
/// pages are only for the type exactly as the gateway writes it). The guard
/// and the left menu both decide by this.
[[nodiscard]] bool routeAllowed(const QStringList& required, bool businessOnly, const QString& accountType,
                                const QStringList& userPermissions);
}  // namespace Utils
