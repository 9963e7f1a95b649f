#pragma once

#include "business_option.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// Answer of the sign-in check and of the account list.
struct LoginResponse {
  QString refresh;
  QString access;
  int userId = 0;
  QString email;
  QString name;
  std::optional<QString> phone;
  bool canLoginAsIndividual = false;
  QList<BusinessOption> businessOptions;
  QString accountType;
};

/// Answer of the account choice.
struct LoginResponse2 {
  QString refresh;
  QString access;
  QString accountType;
  QString businessId;
  QStringList permissions;
};
