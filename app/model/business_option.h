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
};
