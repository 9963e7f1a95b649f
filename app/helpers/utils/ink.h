#pragma once

#include <QColor>

namespace Utils {

/// White or black, whichever reads better on the colour: the text of
/// a badge or an event drawn on a colour a user or a sample chose.
[[nodiscard]] QColor readableInkOn(const QColor& background);

}  // namespace Utils
