#pragma once

#include <QString>

#include <optional>

/// The signed-in person as stored.
struct User {
  QString name;
  QString email;
  QString accountType;
  std::optional<QString> phone;
  QString businessId;
};
