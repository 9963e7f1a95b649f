#pragma once

#include <QString>
#include <QStringList>

/// Sample image paths of the asset bundle.
class Images {
 public:
  /// "assets/images/users/avatar-1.jpg" … "avatar-11.jpg".
  [[nodiscard]] static const QStringList& avatars();
  /// "assets/images/small/small-1.jpg" … "small-7.jpg".
  [[nodiscard]] static const QStringList& small();
  /// One element of the list, each with equal chance; empty for an empty list.
  [[nodiscard]] static QString randomImage(const QStringList& images);
};
