/*
 * Builds two lists of numbered picture paths, each on first use and then kept, and picks random
 * entries from a list.
 */
#include "images.h"

#include <QRandomGenerator>

namespace {
QStringList numbered(const QString& prefix, int count) {
  QStringList paths;
  for (int n = 1; n <= count; ++n) paths.append(prefix + QString::number(n) + QStringLiteral(".jpg"));
  return paths;
}
}  // namespace

const QStringList& Images::avatars() {
  static const QStringList list = numbered(QStringLiteral("assets/images/users/avatar-"), 11);
  return list;
}

const QStringList& Images::small() {
  static const QStringList list = numbered(QStringLiteral("assets/images/small/small-"), 7);
  return list;
}

QString Images::randomImage(const QStringList& images) {
  if (images.isEmpty()) return {};
  // The upper bound is exclusive: seven entries give 0 to 6. An empty list has no valid index,
  // hence the check before.
  return images.at(QRandomGenerator::global()->bounded(static_cast<int>(images.size())));
}
