#pragma once

#include <QList>
#include <QString>

/// One file the user chose in the native file picker.
struct PickedFile {
  /// Where the file is read from when it is sent.
  QString path;
  /// The file's own name, announced to the gateway.
  QString name;
};

/// What the file picker gave back: the chosen files, in order.
using PickedFiles = QList<PickedFile>;
