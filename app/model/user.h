#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// The signed-in person as stored.
struct User {
  QString name;
  QString email;
  QString accountType;
  std::optional<QString> phone;
  QString businessId;

  /// Keys "name", "email", "account_type", "phone", "business_id"; an absent
  /// text reads as empty, an absent phone as none.
  [[nodiscard]] static User fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;
};
