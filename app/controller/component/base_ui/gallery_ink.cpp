#include "gallery_ink.h"

#include <cmath>

namespace {
double luminance(const QColor& colour) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}
}  // namespace

double GalleryInk::contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor GalleryInk::readable(const QColor& color, const QColor& background, double ratio) {
  QColor opaque = color;
  opaque.setAlpha(255);
  if (contrast(opaque, background) >= ratio) return color;
  // Light cards take the ink towards black, dark ones towards white.
  const double target = luminance(background) > 0.18 ? 0.0 : 1.0;
  // Whole 8-bit channels, as the colour is drawn.
  QColor shade = opaque;
  for (int step = 1; step <= 40; ++step) {
    const double t = step / 40.0;
    const auto channel = [t, target](int value) { return qRound(value * (1 - t) + target * 255 * t); };
    shade = QColor(channel(opaque.red()), channel(opaque.green()), channel(opaque.blue()));
    if (contrast(shade, background) >= ratio) break;
  }
  shade.setAlpha(color.alpha());
  return shade;
}
