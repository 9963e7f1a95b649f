/*
 * Turns GeoJSON into projected painter paths and answers questions about them: which feature holds
 * a point, which colour a value takes and which data row belongs to a feature. Positions are
 * projected while parsing, so bounds, label bounds and hit tests share projected units. Features
 * keep their order in the file, and the joined rows run parallel to them by index. The functions
 * keep no shared state, which lets a worker thread load a layer.
 */
#include "shape_layer.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Mercator's y grows without limit towards the poles; the cut keeps each shape's height finite.
constexpr double kShapeMaxLatitude = 85.0;

QPolygonF shapeRing(const QJsonArray& ring) {
  QPolygonF polygon;
  polygon.reserve(ring.size());
  for (const QJsonValue& position : ring) {
    const QJsonArray pair = position.toArray();
    // A malformed position is dropped, and its neighbours are then joined directly.
    if (pair.size() < 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble()) continue;
    // GeoJSON writes longitude first, while project() takes latitude first.
    polygon.append(ShapeProjection::project(pair.at(1).toDouble(), pair.at(0).toDouble()));
  }
  return polygon;
}

// One polygon: the outer ring, then its holes. Gives the outer ring's bounds.
QRectF addShapePolygon(QPainterPath& path, const QJsonArray& rings) {
  QRectF outer;
  for (qsizetype i = 0; i < rings.size(); ++i) {
    const QPolygonF ring = shapeRing(rings.at(i).toArray());
    if (ring.size() < 3) continue;
    path.addPolygon(ring);
    // addPolygon leaves the subpath open. Closing it gives the stroke its last edge when a ring
    // does not repeat its first point.
    path.closeSubpath();
    if (i == 0) outer = ring.boundingRect();
  }
  return outer;
}

double shapeArea(const QRectF& r) { return r.width() * r.height(); }

}  // namespace

int ShapeLayer::featureAt(const QPointF& projected) const {
  for (qsizetype i = 0; i < features.size(); ++i) {
    const ShapeFeature& feature = features.at(i);
    // The box test is cheap and spares the exact test for distant shapes. Where shapes overlap,
    // the first in the file wins.
    if (feature.path.controlPointRect().contains(projected) && feature.path.contains(projected)) return int(i);
  }
  return -1;
}

QPointF ShapeProjection::project(double latitude, double longitude) {
  const double lat = std::clamp(latitude, -kShapeMaxLatitude, kShapeMaxLatitude) * std::numbers::pi / 180.0;
  const double y = std::log(std::tan(std::numbers::pi / 4.0 + lat / 2.0)) * 180.0 / std::numbers::pi;
  // Screen y grows downwards, hence the minus sign. Latitude 0 gives 0, and latitude 85 gives
  // about -179.4, nearly as far from zero as longitude 180.
  return {longitude, -y};
}

ShapeLayer ShapeLayerLoader::parse(const QByteArray& json, const QString& shapeProperty) {
  ShapeLayer layer;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return layer;
  for (const QJsonValue& value : document.object().value(QLatin1String("features")).toArray()) {
    const QJsonObject feature = value.toObject();
    const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
    const QString type = geometry.value(QLatin1String("type")).toString();
    const QJsonArray coordinates = geometry.value(QLatin1String("coordinates")).toArray();
    ShapeFeature shape;
    shape.name = feature.value(QLatin1String("properties")).toObject().value(shapeProperty).toString();
    // With odd-even filling a hole stays open whichever way its ring winds.
    shape.path.setFillRule(Qt::OddEvenFill);
    if (type == QLatin1String("Polygon")) {
      shape.labelBounds = addShapePolygon(shape.path, coordinates);
    } else if (type == QLatin1String("MultiPolygon")) {
      for (const QJsonValue& polygon : coordinates) {
        const QRectF outer = addShapePolygon(shape.path, polygon.toArray());
        // Sizes are compared by bounding box: 10 by 4 (40) beats 6 by 6 (36). The null start has
        // area 0, and a tie keeps the earlier polygon.
        if (shapeArea(outer) > shapeArea(shape.labelBounds)) shape.labelBounds = outer;
      }
    }
    // Other geometry types and unusable rings leave the path empty, and skipping them keeps the
    // bounds to shapes that can be drawn.
    if (shape.path.isEmpty()) continue;
    layer.bounds = layer.bounds.isNull() ? shape.path.boundingRect() : layer.bounds.united(shape.path.boundingRect());
    layer.features.append(std::move(shape));
  }
  return layer;
}

ShapeLayer ShapeLayerLoader::fromFile(const QString& path, const QString& shapeProperty) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return parse(file.readAll(), shapeProperty);
}

// The value must not be null, because isRange() takes a null value as the mark of a range.
ShapeColorMapper ShapeColorMapper::exact(const QVariant& value, QColor color, const QString& text) {
  ShapeColorMapper mapper;
  mapper.value = value;
  mapper.color = color;
  mapper.text = text;
  return mapper;
}

ShapeColorMapper ShapeColorMapper::range(double from, double to, QColor color, const QString& text) {
  ShapeColorMapper mapper;
  mapper.from = from;
  mapper.to = to;
  mapper.color = color;
  mapper.text = text;
  return mapper;
}

QColor ShapeColorMapping::colorFor(const QVariant& value, const QList<ShapeColorMapper>& mappers) {
  if (!value.isValid() || value.isNull()) return {};
  for (qsizetype i = 0; i < mappers.size(); ++i) {
    const ShapeColorMapper& mapper = mappers.at(i);
    if (!mapper.isRange()) {
      if (mapper.value == value) return mapper.color;
      continue;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) continue;
    const bool last = i == mappers.size() - 1;
    // With [0, 10) and [10, 20) as the list, 10 takes the second colour, and so does 20 because
    // that range ends the list.
    if (number >= mapper.from && (number < mapper.to || (last && number <= mapper.to))) return mapper.color;
  }
  return {};
}

QVariantList ShapeColorMapping::legend(const QList<ShapeColorMapper>& mappers) {
  QVariantList entries;
  for (const ShapeColorMapper& mapper : mappers)
    entries.append(QVariantMap{{QStringLiteral("color"), mapper.color}, {QStringLiteral("text"), mapper.text}});
  return entries;
}

QList<int> ShapeJoin::rowsOfFeatures(const ShapeLayer& layer, const QStringList& shapeNames) {
  // The first row of a name wins: rows A, B, A give A row 0 and B row 1, so features B, C yield 1,
  // -1.
  QHash<QString, int> rowOfName;
  for (qsizetype row = 0; row < shapeNames.size(); ++row)
    if (!rowOfName.contains(shapeNames.at(row))) rowOfName.insert(shapeNames.at(row), int(row));
  QList<int> rows;
  rows.reserve(layer.features.size());
  for (const ShapeFeature& feature : layer.features) rows.append(rowOfName.value(feature.name, -1));
  return rows;
}
