/*
 * Supplies the utilities page with its swatch list, turns swatch texts and names into colours, and
 * works out picture placement as plain arithmetic without stored state.
 */
#include "utilities_controller.h"

#include <algorithm>

UtilitiesController::UtilitiesController(QObject* parent) : MyController(parent) {
  const std::pair<const char*, const char*> swatches[] = {
      {"Primary", "0xff007bff"}, {"Secondary", "0xff6c757d"}, {"Success", "0xff28a745"}, {"Error", "0xffdc3545"},
      {"Warning", "0xffffc107"}, {"Info", "0xff17a2b8"},      {"Pink", "0xffe83e8c"},    {"Purple", "0xff6f42c1"},
      {"Light", "0xfff8f9fa"},   {"Dark", "0xff343a40"}};
  for (const auto& [name, color] : swatches) {
    m_colorSwatches.append(QVariantMap{{QStringLiteral("colorName"), QString::fromLatin1(name)},
                                       {QStringLiteral("color"), QString::fromLatin1(color)}});
  }
}

QColor UtilitiesController::swatchColor(const QString& text) {
  if (!text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return QColor(Qt::transparent);
  bool ok = false;
  const uint value = text.mid(2).toUInt(&ok, 16);
  // Ten characters are "0x" plus eight digits, as in "0xff007bff"; a longer text is refused even
  // if its value would fit.
  return ok && text.size() <= 10 ? QColor::fromRgba(value) : QColor(Qt::transparent);
}

QColor UtilitiesController::swatchLabelColor(const QString& colorName) {
  return QColor::fromRgba(colorName == QLatin1String("Light") ? 0xFF49526Bu : 0xFFFFFFFFu);
}

QRectF PictureFit::fittedRect(const QSizeF& picture, const QSizeF& box, const QString& mode) {
  const QRectF whole(QPointF(0, 0), box);
  // A zero width or height would make the divisions below meaningless, so the whole box is
  // returned first.
  if (picture.isEmpty() || box.isEmpty()) return whole;
  const qreal widthScale = box.width() / picture.width();
  const qreal heightScale = box.height() / picture.height();
  // Each scale is box over picture: the larger one covers the box, the smaller one fits inside,
  // and the 1.0 in "scaleDown" keeps small pictures from growing.
  qreal scale = 0;
  if (mode == QLatin1String("none")) scale = 1;
  else if (mode == QLatin1String("cover")) scale = std::max(widthScale, heightScale);
  else if (mode == QLatin1String("contain")) scale = std::min(widthScale, heightScale);
  else if (mode == QLatin1String("fitHeight")) scale = heightScale;
  else if (mode == QLatin1String("fitWidth")) scale = widthScale;
  else if (mode == QLatin1String("scaleDown")) scale = std::min({1.0, widthScale, heightScale});
  else return whole;  // "fill" and anything unknown: stretched to the box
  const QSizeF size = picture * scale;
  // A 200 by 100 picture in a 100 by 100 box: "cover" scales by 1 and starts at x = -50, "contain"
  // scales by 0.5 and starts at y = 25.
  return {QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size};
}
