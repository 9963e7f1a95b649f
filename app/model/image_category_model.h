#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

/// One image category: a named group of gallery images that belongs to one
/// project.
struct ImageCategoryModel {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString projectId MEMBER projectId)
  /// The project's name, empty when the gateway gave none.
  Q_PROPERTY(QString projectName READ projectNameText)
  Q_PROPERTY(QString createdAt MEMBER createdAt)

 public:
  /// The gateway's id, always a JSON string.
  QString id;
  QString name;
  QString projectId;
  /// None when the gateway sent null or nothing.
  std::optional<QString> projectName;
  /// The ISO date-time exactly as sent.
  QString createdAt;

  [[nodiscard]] QString projectNameText() const { return projectName.value_or(QString()); }

  /// "id", "name", "project_id" and "created_at" are required texts;
  /// "project_name" is a text or null. Anything else fails the whole record
  /// (JsonTypeError), and with it the list it stands in.
  [[nodiscard]] static ImageCategoryModel fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const ImageCategoryModel&, const ImageCategoryModel&) = default;
};

Q_DECLARE_METATYPE(ImageCategoryModel)
