#pragma once

#include "business_option.h"

#include <QJsonObject>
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

  /// Missing or null values read as empty (0, false, none); "account_type" is
  /// required, and a value of the wrong type fails the whole record
  /// (JsonTypeError).
  [[nodiscard]] static LoginResponse fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;
};

/// Answer of the account choice.
struct LoginResponse2 {
  QString refresh;
  QString access;
  QString accountType;
  QString businessId;
  QStringList permissions;

  [[nodiscard]] static LoginResponse2 fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;
};
