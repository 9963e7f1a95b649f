#pragma once

#include <QString>
#include <QStringList>

namespace Utils {
/// True for any account that is not a business account (compared in lower
/// case), for an empty list of required codes, and otherwise exactly when one
/// of the required codes is among the user's permissions.
[[nodiscard]] bool checkPermission(const QStringList& userPermissions, const QStringList& required,
                                   const QString& accountType);
}  // namespace Utils
