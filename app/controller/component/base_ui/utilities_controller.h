#pragma once

#include "controller/my_controller.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>

/// The utilities page: the ten colour swatches of its "Background Color" and
/// "Color & Background" sections ({"colorName", "color"}, the colour written
/// "0xaarrggbb"), and the colours of their labels.
class UtilitiesController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QVariantList colorSwatches READ colorSwatches CONSTANT)

 public:
  Q_INVOKABLE explicit UtilitiesController(QObject* parent = nullptr);

  [[nodiscard]] const QVariantList& colorSwatches() const { return m_colorSwatches; }

  /// A swatch's "0x…" text as a colour (alpha first); transparent when it
  /// does not read as one.
  Q_INVOKABLE static QColor swatchColor(const QString& text);
  /// The label drawn on a swatch: the palette's dark colour on "Light",
  /// white on the others.
  Q_INVOKABLE static QColor swatchLabelColor(const QString& colorName);

 private:
  QVariantList m_colorSwatches;
};

/// How a picture is placed in a box by the fit modes that Image lacks in part
/// (QML singleton `PictureFit`).
class PictureFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit PictureFit(QObject* parent = nullptr) : QObject(parent) {}

  /// Where a picture of `picture`'s natural size is drawn in a box of `box`'s
  /// size (the box's own coordinates; what lies outside the box is cut off):
  /// "none" (natural size), "cover", "fill", "contain", "fitHeight",
  /// "fitWidth" or "scaleDown"; always centred. "fill", unknown modes and
  /// empty sizes give the whole box.
  Q_INVOKABLE static QRectF fittedRect(const QSizeF& picture, const QSizeF& box, const QString& mode);
};
