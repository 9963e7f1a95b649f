#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

/// One file the user chose in the file picker (see helpers/files/file_picker.h).
struct PickedFile {
  /// Where the file is read from when it is sent. Stays on this machine: an
  /// upload announces `name`, never the path.
  QString path;
  /// The file's own name, without any folder ("sales.csv"): what the gateway
  /// is told and what pages show.
  QString name;
  /// Its size in bytes when it was picked; -1 when unknown.
  qint64 size = -1;

  /// The file at a path: its own name and its size now.
  [[nodiscard]] static PickedFile fromPath(const QString& path);
  /// The name to announce to the gateway: `name` reduced to its last segment
  /// (the path's when `name` is empty), so a folder never leaves the machine.
  [[nodiscard]] QString uploadName() const;
  /// Whether a page can draw the file as a picture: a picture format this
  /// machine reads, whose size (as its header says) decodes within the image
  /// reader's memory limit. Pages show any other file by its name.
  [[nodiscard]] bool showsAsPicture() const;
  /// The file's bytes; throws AppException when it cannot be read.
  [[nodiscard]] QByteArray readAll() const;

  /// {"path", "name", "size"}, as QML pages hold a picked file.
  [[nodiscard]] QVariantMap toVariantMap() const;
  /// Back from such a map; none when it names no path.
  [[nodiscard]] static std::optional<PickedFile> fromVariant(const QVariant& value);

  friend bool operator==(const PickedFile&, const PickedFile&) = default;
};

/// What the file picker gave back: the chosen files, in order.
using PickedFiles = QList<PickedFile>;
