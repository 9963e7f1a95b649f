#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

/// The kit's soft shadows as nine-patch images, drawn once per kind and shared
/// by every box that casts one (the pixmap cache keeps one texture per id), so
/// a card's shadow costs a single image node instead of a stack of layers.
///
/// An id reads "radius/blur/alpha/colour" ("4/6/25/#000000"): translucent
/// rounded layers that grow from `blur` inside a box's edge to `blur` beyond
/// it, their strengths adding up to `alpha` (0…255) of the colour. The image
/// is the box's corners with a one-pixel middle, framed by `margin(blur)`
/// pixels of fade; drawn with `border(radius, blur)` on every side it
/// stretches to any box at least twice that border in size.
class ShadowImageProvider : public QQuickImageProvider {
 public:
  ShadowImageProvider();

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  /// The fade beyond the box's edge.
  [[nodiscard]] static int margin(qreal blur);
  /// The unstretched frame on each side of the image.
  [[nodiscard]] static int border(qreal radius, qreal blur);
  /// Draws the nine-patch for these values.
  [[nodiscard]] static QImage draw(qreal radius, qreal blur, int alpha, const QColor& color);

  /// Registers the provider as "shadow" with an engine.
  static void install(QQmlEngine* engine);
};
