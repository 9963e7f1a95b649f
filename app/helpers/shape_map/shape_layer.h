#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

/// One shape of a shape map: the feature's name (the value of the layer's
/// shape property) and its outline, projected.
struct ShapeFeature {
  QString name;
  /// Every polygon of the feature, holes included, in projected units (odd-even fill).
  QPainterPath path;
  /// The bounds of the feature's largest polygon: where its label stands.
  QRectF labelBounds;
};

/// A GeoJSON file's shapes under the map's projection. An empty layer stands
/// for a missing or unreadable file.
struct ShapeLayer {
  QList<ShapeFeature> features;
  QRectF bounds;

  [[nodiscard]] bool isEmpty() const { return features.isEmpty(); }
  /// The feature whose shape holds the projected point, or -1.
  [[nodiscard]] int featureAt(const QPointF& projected) const;
};

/// The one projection of every shape map: spherical Mercator with the poles
/// cut at 85°, north up, in degrees of longitude across.
namespace ShapeProjection {
[[nodiscard]] QPointF project(double latitude, double longitude);
}

/// Reads GeoJSON feature collections: Polygon and MultiPolygon geometries
/// (outer ring and holes); other geometries are skipped.
namespace ShapeLayerLoader {
[[nodiscard]] ShapeLayer parse(const QByteArray& json, const QString& shapeProperty);
/// Reads the file; an absent or unreadable one gives an empty layer.
[[nodiscard]] ShapeLayer fromFile(const QString& path, const QString& shapeProperty);
}  // namespace ShapeLayerLoader

/// A colour for one exact value, or for a range of numbers [from, to).
struct ShapeColorMapper {
  QVariant value;  // the exact value; null for a range
  double from = 0;
  double to = 0;
  QColor color;
  QString text;  // the legend's text

  static ShapeColorMapper exact(const QVariant& value, QColor color, const QString& text);
  static ShapeColorMapper range(double from, double to, QColor color, const QString& text);
  [[nodiscard]] bool isRange() const { return value.isNull(); }
};

namespace ShapeColorMapping {
/// The colour of the first mapper that takes the value (a range also takes its
/// upper bound when it is the last one); invalid when none does.
[[nodiscard]] QColor colorFor(const QVariant& value, const QList<ShapeColorMapper>& mappers);
/// The legend's entries: {"color", "text"} per mapper.
[[nodiscard]] QVariantList legend(const QList<ShapeColorMapper>& mappers);
}  // namespace ShapeColorMapping

namespace ShapeJoin {
/// For each feature, the first data row whose shape name equals the
/// feature's name, or -1. Rows without a feature are left out.
[[nodiscard]] QList<int> rowsOfFeatures(const ShapeLayer& layer, const QStringList& shapeNames);
}  // namespace ShapeJoin
