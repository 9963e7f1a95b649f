#include "ink.h"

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

QColor readableInkOn(const QColor& background) {
  // Against white and against black; a near-black reads below 4.5:1 on
  // mid tones such as Material's pink.
  const double lum = inkLuminance(background);
  const double withWhite = 1.05 / (lum + 0.05);
  const double withBlack = (lum + 0.05) / 0.05;
  return withWhite >= withBlack ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace Utils
