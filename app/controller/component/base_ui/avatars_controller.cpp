/*
 * Prepares two fixed avatar sets: picture keys cut from the shared list, and group members
 * converted to maps on each avatarGroup call.
 */
#include "avatars_controller.h"

#include "images.h"

QVariantMap AvatarData::toMap() const {
  QVariantMap map;
  // An unset optional leaves its key out altogether, so the member with text "K" becomes {"text":
  // "K"} with no "image" entry.
  if (image) map.insert(QStringLiteral("image"), *image);
  if (text) map.insert(QStringLiteral("text"), *text);
  return map;
}

AvatarsController::AvatarsController(QObject* parent)
    : MyController(parent), m_avatarImages(Images::avatars().mid(0, 4)) {
  m_avatarGroupData = {
      {.image = QStringLiteral("assets/images/users/avatar-1.jpg"), .text = std::nullopt},
      {.image = QStringLiteral("assets/images/users/avatar-3.jpg"), .text = std::nullopt},
      {.image = std::nullopt, .text = QStringLiteral("K")},
      {.image = std::nullopt, .text = QStringLiteral("9+")},
  };
}

QVariantList AvatarsController::avatarGroup() const {
  QVariantList group;
  for (const AvatarData& member : m_avatarGroupData) group.append(member.toMap());
  return group;
}
