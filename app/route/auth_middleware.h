#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct RouteEntry;

/// The sign-in guard in front of every page but the six sign-in pages.
class AuthMiddleware {
 public:
  /// The route to open instead, or none. Signed out: "/auth/login" (without
  /// "next"). Signed in to a business account that lacks the view permission
  /// of the page's menu entry: "/dashboard".
  [[nodiscard]] std::optional<QString> redirect(const QString& path) const;

  /// The view permissions of which one opens the path for a business account.
  [[nodiscard]] static QStringList requiredPermissions(const QString& path);
};
