#pragma once

#include <QJsonObject>
#include <QString>

/// One business account the signed-in person may enter.
struct BusinessOption {
  int businessUserRoleId = 0;
  QString businessId;
  QString businessName;
  int roleId = 0;
  QString roleName;

  /// Every field is required; a missing or mistyped one fails with JsonTypeError.
  [[nodiscard]] static BusinessOption fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;
};
