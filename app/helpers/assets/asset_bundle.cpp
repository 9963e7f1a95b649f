/*
 * Turns asset keys into paths under one process-wide root, which has to be set before keys are
 * resolved; url() and load() both go through path() and so refuse the same keys.
 */
#include "asset_bundle.h"

#include <QDir>
#include <QFile>

namespace {
QString& rootFolder() {
  static QString folder;
  return folder;
}
}  // namespace

namespace AssetBundle {

void setRoot(const QString& folder) { rootFolder() = QDir::cleanPath(folder); }

QString root() { return rootFolder(); }

QString path(const QString& key) {
  if (key.isEmpty() || QDir::isAbsolutePath(key) || key.contains(QLatin1Char('\\'))) return {};
  const QString cleaned = QDir::cleanPath(key);
  // Tested after cleaning: "a/../b" has become "b" and passes, while "a/../../b" has become "../b"
  // and is refused.
  if (cleaned.startsWith(QLatin1String("..")) || cleaned.contains(QLatin1String("/../"))) return {};
  return rootFolder() + QLatin1Char('/') + cleaned;
}

QUrl url(const QString& key) {
  const QString file = path(key);
  return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

std::optional<QByteArray> load(const QString& key) {
  const QString file = path(key);
  if (file.isEmpty()) return std::nullopt;
  QFile handle(file);
  if (!handle.open(QIODevice::ReadOnly)) return std::nullopt;
  // An empty file gives an empty array, not nullopt.
  return handle.readAll();
}

}  // namespace AssetBundle
