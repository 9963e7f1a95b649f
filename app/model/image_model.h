#pragma once

#include "model/picked_file.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

/// One gallery image.
struct ImageModel {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString thumbnail MEMBER thumbnail)
  /// The category's name, empty when the gateway gave none.
  Q_PROPERTY(QString categoryName READ categoryNameText)

 public:
  /// The gateway's id, always a JSON string.
  QString id;
  /// The address of the picture the gallery shows.
  QString thumbnail;
  /// None when the gateway sent null or nothing.
  std::optional<QString> categoryName;
  /// When it was uploaded, as the gateway wrote it: a reader tells the
  /// pictures apart by it (never by the file's name).
  QString uploadedAt;

  [[nodiscard]] QString categoryNameText() const { return categoryName.value_or(QString()); }

  /// "id", "thumbnail" and "uploaded_at" are required texts;
  /// "category_name" is a text or null. Anything else fails the whole record
  /// (JsonTypeError), and with it the page it stands in.
  [[nodiscard]] static ImageModel fromJson(const QJsonObject& json);

  friend bool operator==(const ImageModel&, const ImageModel&) = default;
};

/// One image generated from a prompt.
struct UserGeneratedImage {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString image MEMBER image)
  Q_PROPERTY(QString prompt MEMBER prompt)
  Q_PROPERTY(QString generatedAt MEMBER generatedAt)

 public:
  QString id;
  /// The address of the generated picture.
  QString image;
  /// What the picture was made from, and when, as the gateway wrote it: a
  /// reader tells the pictures apart by them (never by the file's name).
  QString prompt;
  QString generatedAt;

  /// "id", "image", "prompt" and "thumbnail" are required texts and
  /// "generated_at" an ISO-8601 date-time ("thumbnail" is not kept); anything
  /// else fails the record (JsonTypeError) and its whole list.
  [[nodiscard]] static UserGeneratedImage fromJson(const QJsonObject& json);

  friend bool operator==(const UserGeneratedImage&, const UserGeneratedImage&) = default;
};

/// One file picked for an upload: the name it is announced under and the
/// local file it is streamed from.
struct UploadFile {
  /// The file's own name as the picker reported it.
  QString name;
  /// Where it is read from when it is sent.
  QString path;

  [[nodiscard]] static UploadFile fromPicked(const PickedFile& file) { return {file.name, file.path}; }
  /// The name announced to the gateway: a base name only, never a folder.
  [[nodiscard]] QString uploadName() const { return PickedFile{path, name}.uploadName(); }

  friend bool operator==(const UploadFile&, const UploadFile&) = default;
};

Q_DECLARE_METATYPE(ImageModel)
Q_DECLARE_METATYPE(UserGeneratedImage)
