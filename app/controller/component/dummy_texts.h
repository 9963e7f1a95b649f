#pragma once

#include <QStringList>

namespace Gallery {
/// The filler texts a gallery controller draws once when it is made: `count`
/// (12 by default) texts of MyTextUtils::getDummyText, so a page shows new
/// texts only when it is opened anew.
[[nodiscard]] QStringList dummyTexts(int count = 12);
}  // namespace Gallery
