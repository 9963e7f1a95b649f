/*
 * Converts between a QColor and its hue, saturation, value and alpha fractions, and builds the
 * text rows that describe a colour. The hue travels beside the colour as a separate argument,
 * because a grey cannot hold one.
 */
#include "color_picking.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// NaN and the infinities become 0; std::clamp alone would let NaN through.
double colorPickingUnit(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

QString colorPickingPercent(double fraction) { return QString::number(std::lround(fraction * 100)) + QLatin1Char('%'); }

}  // namespace

QColor ColorPicking::fromHsva(double hue, double saturation, double value, double alpha) {
  // A hue wraps instead of being clamped. fmod keeps the sign, so -0.25 stays -0.25 here and the
  // next line lifts it to 0.75.
  double h = std::isfinite(hue) ? std::fmod(hue, 1.0) : 0.0;
  if (h < 0) h += 1.0;
  return QColor::fromHsvF(static_cast<float>(h), static_cast<float>(colorPickingUnit(saturation)),
                          static_cast<float>(colorPickingUnit(value)), static_cast<float>(colorPickingUnit(alpha)));
}

QVariantMap ColorPicking::toHsva(const QColor& color, double fallbackHue) {
  const QColor hsv = color.toHsv();
  // Qt reports a hue of -1 for a colour without one.
  const double hue = hsv.hsvHueF() < 0 ? colorPickingUnit(fallbackHue) : hsv.hsvHueF();
  return {{QStringLiteral("hue"), hue},
          {QStringLiteral("saturation"), hsv.hsvSaturationF()},
          {QStringLiteral("value"), hsv.valueF()},
          {QStringLiteral("alpha"), hsv.alphaF()}};
}

QVariantList ColorPicking::labels(const QColor& color, double hue) {
  // The modulo shows a full turn as 0: a hue of 0.999 rounds to 360 and is written as 0 degrees.
  const QString degrees = QString::number(std::lround(colorPickingUnit(hue) * 360) % 360) + QChar(0x00B0);
  const QColor hsl = color.toHsl();
  const auto row = [](const QString& name, const QStringList& values) {
    return QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("values"), values}};
  };
  return {row(QStringLiteral("RGB"), {QString::number(color.red()), QString::number(color.green()),
                                      QString::number(color.blue())}),
          row(QStringLiteral("HSV"), {degrees, colorPickingPercent(color.hsvSaturationF()),
                                      colorPickingPercent(color.valueF())}),
          row(QStringLiteral("HSL"), {degrees, colorPickingPercent(hsl.hslSaturationF()),
                                      colorPickingPercent(hsl.lightnessF())})};
}
