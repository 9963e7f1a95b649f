/*
 * Paints a soft shadow as a small square image that can be stretched to a box. The request's id is
 * split into radius, blur, alpha and colour; draw sizes the image from margin and border and
 * stacks translucent rounded rectangles, which overlap most inside the box and thin out beyond it.
 */
#include "shadow_image_provider.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

ShadowImageProvider::ShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

int ShadowImageProvider::margin(qreal blur) { return static_cast<int>(std::ceil(std::max<qreal>(0, blur))); }

// The fade outside the edge plus what curve and fade reach inside it: radius 4 and blur 6 give 6 +
// 10 = 16, so the image is 33 pixels wide.
int ShadowImageProvider::border(qreal radius, qreal blur) {
  return margin(blur) + static_cast<int>(std::ceil(std::max<qreal>(0, radius) + std::max<qreal>(0, blur)));
}

QImage ShadowImageProvider::draw(qreal radius, qreal blur, int alpha, const QColor& color) {
  radius = std::max<qreal>(0, radius);
  blur = std::max<qreal>(0, blur);
  alpha = std::clamp(alpha, 0, 255);
  const int frame = border(radius, blur);
  const int side = 2 * frame + 1;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (alpha == 0) return image;

  // The box the shadow belongs to, inside the image's fade margin.
  const qreal edge = margin(blur);
  const QRectF box(edge, edge, side - 2 * edge, side - 2 * edge);
  // One to six layers: blur 0 still draws one, blur 2.5 draws three.
  const int layers = std::max(1, std::min(6, static_cast<int>(std::ceil(blur))));
  QColor layerColor = color;
  // Alpha 25 over six layers gives 4 each. The floor of 1 keeps a faint shadow from rounding away
  // to nothing.
  layerColor.setAlpha(std::max(1, static_cast<int>(std::lround(static_cast<double>(alpha) / layers))));

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(layerColor);
  for (int i = 0; i < layers; ++i) {
    // From `blur` inside the edge to `blur` outside it.
    const qreal grow = blur * ((2.0 * i + 1) / layers - 1);
    // Blur 6 in six layers grows the box by -5, -3, -1, 1, 3 and 5. The corner follows, but stops
    // at 0 where a small radius would turn negative.
    const QRectF layer = box.adjusted(-grow, -grow, grow, grow);
    const qreal corner = std::max<qreal>(0, radius + grow);
    painter.drawRoundedRect(layer, corner, corner);
  }
  return image;
}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const QStringList parts = id.split(QLatin1Char('/'));
  const qreal radius = parts.value(0).toDouble();
  const qreal blur = parts.value(1).toDouble();
  const int alpha = parts.value(2).toInt();
  // Accepts the colour with or without its '#'. A missing or unreadable one falls back to black,
  // while a missing alpha reads as 0 and gives an empty image.
  const QColor color(QLatin1Char('#') + parts.value(3).remove(QLatin1Char('#')));
  QImage image = draw(radius, blur, alpha, color.isValid() ? color : QColor(Qt::black));
  if (size != nullptr) *size = image.size();
  return image;
}

void ShadowImageProvider::install(QQmlEngine* engine) {
  // The engine takes ownership of the provider.
  engine->addImageProvider(QStringLiteral("shadow"), new ShadowImageProvider);
}
