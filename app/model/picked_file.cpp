/*
 * Describes a chosen file by path, name and size without holding its contents, and carries that
 * description to QML and back as a map. The size is a snapshot, while readAll and showsAsPicture
 * open the path anew on each call, so they see the file as it is then.
 */
#include "picked_file.h"
#include "helpers/services/localizations/translator.h"

#include "helpers/exceptions/app_exception.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

// The last segment of a name or path, with either separator (a name that came
// from another system may carry backslashes).
QString lastSegment(const QString& text) {
  // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last separator
  // of either kind: "a/b\c.csv" gives "c.csv". A text ending in a separator gives an empty name.
  const qsizetype slash = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
  return slash < 0 ? text : text.mid(slash + 1);
}

}  // namespace

PickedFile PickedFile::fromPath(const QString& path) {
  const QFileInfo info(path);
  // QFileInfo::size() is 0 for a missing file, so the check keeps "unknown" apart from a file that
  // is really empty.
  return PickedFile{path, info.fileName(), info.exists() ? info.size() : -1};
}

QString PickedFile::uploadName() const { return lastSegment(name.isEmpty() ? path : name); }

QByteArray PickedFile::readAll() const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw AppException(Translator::translateOnAnyThread(QStringLiteral("file_cannot_be_read"),
                                                        QStringLiteral("The file %1 cannot be read"))
                           .arg(uploadName()));
  }
  return file.readAll();
}

bool PickedFile::showsAsPicture() const {
  QImageReader reader(path);
  if (!reader.canRead()) return false;
  // Taken from the picture's header without decoding it; a format that cannot tell its size up
  // front gives an invalid one and counts as no picture.
  const QSize size = reader.size();
  if (!size.isValid()) return false;
  // Four bytes a pixel, as the reader reckons a decoded picture's memory.
  const qint64 bytes = qint64(size.width()) * size.height() * 4;
  // The limit is in megabytes, and 0 means none. With a limit of 256 (268,435,456 bytes), 8000 x
  // 6000 pixels need 192,000,000 bytes and pass.
  const int limitMb = QImageReader::allocationLimit();
  return limitMb <= 0 || bytes <= qint64(limitMb) * 1024 * 1024;
}

QVariantMap PickedFile::toVariantMap() const {
  return {{QStringLiteral("path"), path}, {QStringLiteral("name"), name}, {QStringLiteral("size"), size}};
}

std::optional<PickedFile> PickedFile::fromVariant(const QVariant& value) {
  const QVariantMap map = value.toMap();
  const QString path = map.value(QStringLiteral("path")).toString();
  if (path.isEmpty()) return std::nullopt;
  PickedFile file{path, map.value(QStringLiteral("name")).toString(), -1};
  if (file.name.isEmpty()) file.name = QFileInfo(path).fileName();
  // A missing or non-numeric size leaves this false, so the file keeps -1 instead of the 0 that
  // toLongLong returns on failure.
  bool known = false;
  const qint64 size = map.value(QStringLiteral("size")).toLongLong(&known);
  if (known) file.size = size;
  return file;
}
