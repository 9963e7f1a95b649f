#include "auth_middleware.h"

#include "auth_state.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/permission_utils.h"

#include <QHash>

QStringList AuthMiddleware::requiredPermissions(const QString& path) {
  static const QHash<QString, QStringList> required{
      {QStringLiteral("/projects"), {QStringLiteral("projects.view")}},
      {QStringLiteral("/image-categories"), {QStringLiteral("image_categories.view")}},
      {QStringLiteral("/images"), {QStringLiteral("images.view")}},
      {QStringLiteral("/generated-images"), {QStringLiteral("images.view")}},
      {QStringLiteral("/models/text"), {QStringLiteral("models.view")}},
      {QStringLiteral("/models/image"), {QStringLiteral("models.view")}},
      {QStringLiteral("/models/tabular"), {QStringLiteral("models.view")}},
      {QStringLiteral("/predictions/text"), {QStringLiteral("predictions.view")}},
      {QStringLiteral("/predictions/image"), {QStringLiteral("predictions.view")}},
      {QStringLiteral("/predictions/tabular"), {QStringLiteral("predictions.view")}},
      {QStringLiteral("/processors"), {QStringLiteral("processors.view")}},
      {QStringLiteral("/business/roles"), {QStringLiteral("roles.view"), QStringLiteral("users.view")}},
      {QStringLiteral("/business/users"), {QStringLiteral("roles.view"), QStringLiteral("users.view")}},
  };
  return required.value(path);
}

std::optional<QString> AuthMiddleware::redirect(const QString& path) const {
  if (!AuthState::loggedIn()) return QStringLiteral("/auth/login");
  const QStringList required = requiredPermissions(path);
  if (required.isEmpty() || !LocalStorage::isInitialized()) return std::nullopt;
  // The gateway stays the authority; this only keeps a business member off
  // pages the menu does not offer them.
  const QString accountType = LocalStorage::getAccountType().value_or(QString());
  const QStringList permissions = LocalStorage::getPermissions().value_or(QStringList());
  if (Utils::checkPermission(permissions, required, accountType)) return std::nullopt;
  return QStringLiteral("/dashboard");
}
