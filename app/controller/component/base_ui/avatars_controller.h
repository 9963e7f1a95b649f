#pragma once

#include "controller/my_controller.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

/// One member of an avatar group: a picture (asset key) or, instead, a short
/// text drawn on a coloured circle.
struct AvatarData {
  std::optional<QString> image;
  std::optional<QString> text;

  /// {"image": key} or {"text": text}: the member as the view reads it.
  [[nodiscard]] QVariantMap toMap() const;
};

/// The gallery's avatars page: the pictures of its first group and the
/// members of its second, made once and never changed.
class AvatarsController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Avatars 1 to 4.
  Q_PROPERTY(QStringList avatarImages READ avatarImages CONSTANT)
  /// The second group's members, as AvatarData::toMap.
  Q_PROPERTY(QVariantList avatarGroup READ avatarGroup CONSTANT)

 public:
  Q_INVOKABLE explicit AvatarsController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& avatarImages() const { return m_avatarImages; }
  [[nodiscard]] const QList<AvatarData>& avatarGroupData() const { return m_avatarGroupData; }
  [[nodiscard]] QVariantList avatarGroup() const;

 private:
  QStringList m_avatarImages;
  QList<AvatarData> m_avatarGroupData;
};
