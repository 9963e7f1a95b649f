#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct RouteEntry;

/// The sign-in guard in front of every page but the six sign-in pages.
class AuthMiddleware {
 public:
  /// The route to open instead, or none. Signed out: "/auth/login" (without
  /// "next"). Signed in to an account the route's descriptor does not admit
  /// (a business account lacking its view permission, or any other account on
  /// a business page): "/dashboard".
  [[nodiscard]] std::optional<QString> redirect(const QString& path) const;

  /// The view permissions of which one opens the path for a business account.
  [[nodiscard]] static QStringList requiredPermissions(const QString& path);
};
