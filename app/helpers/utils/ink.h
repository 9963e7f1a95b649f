#pragma once

#include <QColor>

namespace Utils {

/// White or black, whichever reads better on the colour: the text of
/// a badge or an event drawn on a colour a user or a sample chose.
[[nodiscard]] QColor readableInkOn(const QColor& background);

/// The contrast ratio of two opaque colours (1 to 21).
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

/// The colour, or its nearest shade towards black (on a light background) or
/// white (on a dark one) whose contrast with the background is at least
/// `ratio` (4.5 for text, 3 for large text and glyphs): a hue that reads
/// already is kept, one that does not is darkened or lightened just far
/// enough, so it keeps its hue. The alpha is kept.
[[nodiscard]] QColor readableShade(const QColor& color, const QColor& background, double ratio);

/// `color` at `alpha` (0 to 255) drawn over the opaque `background`: the
/// colour a tint shows.
[[nodiscard]] QColor tintOver(const QColor& color, int alpha, const QColor& background);

}  // namespace Utils
