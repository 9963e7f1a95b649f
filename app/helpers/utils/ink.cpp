/*
 * Chooses legible colours by reducing them to a relative luminance from 0 to 1, on which the
 * contrast ratio, the stepwise shade search and the white-or-black choice all rest; alpha plays no
 * part in it.
 */
#include "ink.h"

#include <algorithm>
#include <cmath>

namespace {

double inkLuminance(const QColor& color) {
  auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

}  // namespace

namespace Utils {

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = inkLuminance(a);
  const double lb = inkLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// At the 0.18 split black gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23, about 4.57, so 4.5 can be
// reached on any background.
QColor readableShade(const QColor& color, const QColor& background, double ratio) {
  QColor opaque = color;
  opaque.setAlpha(255);
  if (contrastRatio(opaque, background) >= ratio) return color;
  // Light backgrounds take the ink towards black, dark ones towards white.
  const double target = inkLuminance(background) > 0.18 ? 0.0 : 1.0;
  // Whole 8-bit channels, as the colour is drawn.
  QColor shade = opaque;
  // Each step mixes from the starting colour, so rounding does not build up: towards black, step
  // 10 turns 200 into 150. Step 40 is pure black or white, returned even if it misses the ratio.
  for (int step = 1; step <= 40; ++step) {
    const double t = step / 40.0;
    const auto channel = [t, target](int value) { return qRound(value * (1 - t) + target * 255 * t); };
    shade = QColor(channel(opaque.red()), channel(opaque.green()), channel(opaque.blue()));
    if (contrastRatio(shade, background) >= ratio) break;
  }
  shade.setAlpha(color.alpha());
  return shade;
}

QColor tintOver(const QColor& color, int alpha, const QColor& background) {
  // Black at alpha 51 over white gives 0.2 and channels of 204.
  const double a = std::clamp(alpha, 0, 255) / 255.0;
  const auto mix = [a](int top, int bottom) { return qRound(top * a + bottom * (1 - a)); };
  return QColor(mix(color.red(), background.red()), mix(color.green(), background.green()),
                mix(color.blue(), background.blue()));
}

QColor readableInkOn(const QColor& background) {
  // Against white and against black; a near-black reads below 4.5:1 on
  // mid tones such as Material's pink.
  const double lum = inkLuminance(background);
  // White's luminance is 1, hence 1.05; a tie goes to white.
  const double withWhite = 1.05 / (lum + 0.05);
  const double withBlack = (lum + 0.05) / 0.05;
  return withWhite >= withBlack ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace Utils
