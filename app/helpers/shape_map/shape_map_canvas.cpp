/*
 * Paints a projected shape layer and keeps data rows, view and pointer in step with it. reload()
 * reads the layer on a worker thread; its finished handler installs the layer, rejoins the rows
 * and settles the view. Painting, pointAt() and rowAt() all place things through transform(),
 * which combines the fitted layer with m_zoom and m_offset. Changes of zoom, offset or size end in
 * viewMoved(), which raises the revision and repaints. m_viewTouched decides whether a new focus,
 * size or layer may return the view to its start.
 */
#include "shape_map_canvas.h"

#include "helpers/assets/asset_bundle.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

// Zooming out uses the reciprocal, so one step out undoes one step in unless a zoom bound cut
// either.
constexpr qreal kShapeMapZoomStep = 1.5;

QString shapeMapFile(const QString& source) {
  // An empty path makes the loader return an empty layer, so clearing the source clears the map.
  if (source.isEmpty()) return {};
  if (QFileInfo(source).isAbsolute()) return source;
  return AssetBundle::path(source);
}

}  // namespace

ShapeMapCanvas::ShapeMapCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAcceptHoverEvents(true);
  setAntialiasing(true);
  m_defaultFill = QColor(0x80, 0x80, 0x80, 0x66);
  m_strokeColor = QColor(0xFF, 0xFF, 0xFF);
  m_labelColor = QColor(0xFF, 0xFF, 0xFF);
  // The look properties are written straight to their members without a setter, so their effects
  // are applied here. Without an accepted button the item would receive no presses to drag with.
  connect(this, &ShapeMapCanvas::lookChanged, this, [this] {
    setAcceptedMouseButtons(m_zoomPanEnabled ? Qt::LeftButton : Qt::NoButton);
    update();
  });
  // A new starting view applies until the user moves the map.
  connect(this, &ShapeMapCanvas::focusChanged, this, [this] {
    if (!m_viewTouched) resetView();
  });
}

ShapeMapCanvas::~ShapeMapCanvas() = default;

void ShapeMapCanvas::setSource(const QString& source) {
  if (source == m_source) return;
  m_source = source;
  emit sourceChanged();
  reload();
}

void ShapeMapCanvas::setShapeProperty(const QString& property) {
  if (property == m_shapeProperty) return;
  m_shapeProperty = property;
  emit sourceChanged();
  reload();
}

void ShapeMapCanvas::setShapeNames(const QStringList& names) {
  if (names == m_shapeNames) return;
  m_shapeNames = names;
  rejoin();
  emit rowsChanged();
}

// Labels are looked up by row while painting, so new ones need a repaint but no new join.
void ShapeMapCanvas::setLabels(const QStringList& labels) {
  if (labels == m_labels) return;
  m_labels = labels;
  emit rowsChanged();
  update();
}

void ShapeMapCanvas::setFills(const QVariantList& fills) {
  if (fills == m_fills) return;
  m_fills = fills;
  emit rowsChanged();
  update();
}

void ShapeMapCanvas::reload() {
  // Each load takes the next number. Setting the source and then the shape property starts two
  // loads, and only the handler holding the newer number may install its layer.
  const int generation = ++m_loadGeneration;
  if (m_watcher) {
    // The earlier load is not cancelled: its worker runs to the end, and its result is dropped.
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
  }
  m_watcher = new QFutureWatcher<ShapeLayer>(this);
  // The flag stays true across overlapping loads, so observers see one change at the start and one
  // at the end.
  if (!m_loading) {
    m_loading = true;
    emit loadingChanged();
  }
  // Connected before setFuture(), so that a load which finishes at once is not missed.
  connect(m_watcher, &QFutureWatcher<ShapeLayer>::finished, this, [this, generation] {
    if (generation != m_loadGeneration) return;
    // The layer must be in place before rejoin() reads it, and the rows and the flag are settled
    // before the signals let others look.
    m_layer = m_watcher->result();
    m_loading = false;
    rejoin();
    emit layerChanged();
    emit loadingChanged();
    if (!m_viewTouched && hasFocalPoint()) resetView();
    else viewMoved();
  });
  // The path and the property are copied into the lambda on this thread, so the worker touches no
  // member of the item.
  m_watcher->setFuture(QtConcurrent::run(
      [file = shapeMapFile(m_source), property = m_shapeProperty] { return ShapeLayerLoader::fromFile(file, property); }));
}

void ShapeMapCanvas::rejoin() {
  m_rowOfFeature = ShapeJoin::rowsOfFeatures(m_layer, m_shapeNames);
  update();
}

qreal ShapeMapCanvas::aspectRatio() const {
  if (m_layer.bounds.width() <= 0) return 0;
  return m_layer.bounds.height() / m_layer.bounds.width();
}

QTransform ShapeMapCanvas::transform() const {
  const QRectF bounds = m_layer.bounds;
  if (bounds.width() <= 0 || bounds.height() <= 0 || width() <= 0 || height() <= 0) return {};
  // The smaller ratio makes the whole layer fit: 360 by 180 units in a 720 by 500 item give min(2,
  // 2.78) = 2, with left 0 and top (500 - 360) / 2 = 70.
  const qreal scale = std::min(width() / bounds.width(), height() / bounds.height());
  const qreal left = (width() - bounds.width() * scale) / 2;
  const qreal top = (height() - bounds.height() * scale) / 2;
  // QTransform applies the last call first: the layer's corner goes to the origin, is scaled to
  // fit and centred, and only then zoomed and shifted by the user's offset.
  QTransform fit;
  fit.translate(m_offset.x(), m_offset.y());
  fit.scale(m_zoom, m_zoom);
  fit.translate(left, top);
  fit.scale(scale, scale);
  fit.translate(-bounds.left(), -bounds.top());
  return fit;
}

QPointF ShapeMapCanvas::pointAt(double latitude, double longitude) const {
  return transform().map(ShapeProjection::project(latitude, longitude));
}

int ShapeMapCanvas::rowAt(qreal x, qreal y) const {
  bool invertible = false;
  const QTransform inverse = transform().inverted(&invertible);
  if (!invertible) return -1;
  const int feature = m_layer.featureAt(inverse.map(QPointF(x, y)));
  return feature < 0 ? -1 : m_rowOfFeature.value(feature, -1);
}

QColor ShapeMapCanvas::fillOfFeature(int feature) const {
  const int row = m_rowOfFeature.value(feature, -1);
  // A feature without a row, a fills list that is too short and an invalid colour all end at the
  // default fill.
  if (row >= 0 && row < m_fills.size()) {
    const QColor fill = m_fills.at(row).value<QColor>();
    if (fill.isValid()) return fill;
  }
  return m_defaultFill;
}

void ShapeMapCanvas::paint(QPainter* painter) {
  if (m_layer.isEmpty()) return;
  const QTransform view = transform();
  painter->setRenderHint(QPainter::Antialiasing);
  QPen pen(m_strokeColor, m_strokeWidth);
  pen.setCosmetic(true);
  for (qsizetype i = 0; i < m_layer.features.size(); ++i) {
    // The path is mapped, not the painter, so the pen keeps its width at every zoom.
    const QPainterPath path = view.map(m_layer.features.at(i).path);
    painter->fillPath(path, fillOfFeature(int(i)));
    if (m_strokeWidth > 0) painter->strokePath(path, pen);
  }
  if (!m_polylines.isEmpty() && m_polylineWidth > 0) {
    QPen line(m_polylineColor, m_polylineWidth);
    line.setCapStyle(m_polylineCap == QLatin1String("round")    ? Qt::RoundCap
                     : m_polylineCap == QLatin1String("square") ? Qt::SquareCap
                                                                : Qt::FlatCap);
    line.setJoinStyle(Qt::RoundJoin);
    // A dash pattern needs pairs of dash and gap; a list of odd length leaves the line solid.
    if (!m_polylineDashes.isEmpty() && m_polylineDashes.size() % 2 == 0) line.setDashPattern(m_polylineDashes);
    painter->setPen(line);
    painter->setBrush(Qt::NoBrush);
    for (const QPolygonF& polyline : m_polylines) painter->drawPolyline(view.map(polyline));
  }
  if (!m_labelsVisible) return;
  painter->setFont(m_labelFont);
  painter->setPen(m_labelColor);
  const QFontMetricsF metrics(m_labelFont);
  // Labels get a pass of their own, so that no neighbour's fill or line covers them.
  for (qsizetype i = 0; i < m_layer.features.size(); ++i) {
    const int row = m_rowOfFeature.value(i, -1);
    if (row < 0 || row >= m_labels.size() || m_labels.at(row).isEmpty()) continue;
    const QRectF box = view.mapRect(m_layer.features.at(i).labelBounds);
    const QString& label = m_labels.at(row);
    painter->drawText(labelRect(metrics, label, box, boundingRect()), Qt::AlignCenter | Qt::TextWordWrap, label);
  }
}

QRectF ShapeMapCanvas::labelRect(const QFontMetricsF& metrics, const QString& label, const QRectF& shape,
                                 const QRectF& map) {
  qreal widestWord = 0;
  for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
  }
  // A shape 30 wide whose widest word takes 48.2 gets 49, so that the word fits. The height of 1e6
  // below leaves room for any number of wrapped lines.
  const qreal width = std::ceil(std::max(shape.width(), widestWord));
  QRectF text = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignCenter | Qt::TextWordWrap, label);
  text.setWidth(std::max(text.width(), widestWord));
  text.moveCenter(shape.center());
  // Inside the map: a label of a shape at its edge moves in (left and top
  // win when the label is wider or taller than the map).
  text.moveRight(std::min(text.right(), map.right()));
  text.moveBottom(std::min(text.bottom(), map.bottom()));
  text.moveLeft(std::max(text.left(), map.left()));
  text.moveTop(std::max(text.top(), map.top()));
  return text;
}

void ShapeMapCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // A mere move leaves every place where it was within the item.
  if (newGeometry.size() == oldGeometry.size()) return;
  // The focal point stays in the middle while the user has not moved the map.
  if (!m_viewTouched && hasFocalPoint()) resetView();
  else viewMoved();
}

void ShapeMapCanvas::setHover(int row, QPointF position) {
  // The position counts too, so hoverChanged also fires while the pointer moves within one shape.
  if (row == m_hoveredRow && position == m_hoverPosition) return;
  m_hoveredRow = row;
  m_hoverPosition = position;
  emit hoverChanged();
}

void ShapeMapCanvas::hoverMoveEvent(QHoverEvent* event) {
  const QPointF at = event->position();
  setHover(rowAt(at.x(), at.y()), at);
}

void ShapeMapCanvas::hoverLeaveEvent(QHoverEvent* /*event*/) { setHover(-1, m_hoverPosition); }

void ShapeMapCanvas::viewMoved() {
  ++m_viewRevision;
  emit viewChanged();
  update();
}

void ShapeMapCanvas::zoomAbout(qreal factor, QPointF centre) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  const qreal zoom = std::clamp(m_zoom * factor, m_minZoom, std::max(m_minZoom, m_maxZoom));
  // At a bound nothing moves, so the view does not count as touched.
  if (zoom == m_zoom) return;
  m_viewTouched = true;
  // Keeps the place under the centre still. From zoom 1 to 1.5 about x = 100 with no offset, the
  // new offset is 100 - 100 * 1.5 = -50, and the place lands at -50 + 150 = 100 again.
  m_offset = centre - (centre - m_offset) * (zoom / m_zoom);
  m_zoom = zoom;
  // Back at zoom 1 the map returns to its fitted place, which drops any pan.
  if (m_zoom == 1) m_offset = {};
  viewMoved();
}

void ShapeMapCanvas::zoomIn() { zoomAbout(kShapeMapZoomStep, QPointF(width() / 2, height() / 2)); }
void ShapeMapCanvas::zoomOut() { zoomAbout(1 / kShapeMapZoomStep, QPointF(width() / 2, height() / 2)); }

void ShapeMapCanvas::zoomAt(qreal factor, qreal x, qreal y) {
  // A factor of zero, a negative one or NaN is ignored.
  if (factor > 0) zoomAbout(factor, QPointF(x, y));
}

bool ShapeMapCanvas::hasFocalPoint() const { return !qIsNaN(m_focalLatitude) && !qIsNaN(m_focalLongitude); }

void ShapeMapCanvas::resetView() {
  m_viewTouched = false;
  // The old offset must go before transform() is read below, or it would distort the new one.
  m_offset = {};
  if (!hasFocalPoint()) {
    m_zoom = 1;
    viewMoved();
    return;
  }
  // The focal point in the middle of the item at the starting zoom: with no
  // offset the transform gives the point's place at zoom 1, scaled by the zoom.
  m_zoom = std::clamp(m_initialZoom, m_minZoom, std::max(m_minZoom, m_maxZoom));
  const QPointF fitted = transform().map(ShapeProjection::project(m_focalLatitude, m_focalLongitude));
  // In an item 400 wide, a focal point fitted at x = 300 needs an offset of 200 - 300 = -100.
  m_offset = QPointF(width() / 2, height() / 2) - fitted;
  viewMoved();
}

void ShapeMapCanvas::setPolylines(const QVariantList& lines) {
  if (lines == m_polylineSource) return;
  m_polylineSource = lines;
  m_polylines.clear();
  for (const QVariant& line : lines) {
    QPolygonF projected;
    for (const QVariant& point : line.toList()) {
      const QVariantMap place = point.toMap();
      bool latitudeOk = false;
      bool longitudeOk = false;
      const double latitude = place.value(QStringLiteral("latitude")).toDouble(&latitudeOk);
      const double longitude = place.value(QStringLiteral("longitude")).toDouble(&longitudeOk);
      if (latitudeOk && longitudeOk) projected.append(ShapeProjection::project(latitude, longitude));
    }
    // Points without two readable coordinates are left out, and a line needs two that remain.
    // polylineCount can therefore be lower than the number of lines given.
    if (projected.size() >= 2) m_polylines.append(projected);
  }
  emit polylinesChanged();
  update();
}

void ShapeMapCanvas::wheelEvent(QWheelEvent* event) {
  // An ignored event can go on to an item behind, such as a scrolling page.
  if (!m_zoomPanEnabled || !m_wheelZoomEnabled || event->angleDelta().y() == 0) {
    event->ignore();
    return;
  }
  // Only the direction counts: each event zooms by one step, however large its delta.
  zoomAbout(event->angleDelta().y() > 0 ? kShapeMapZoomStep : 1 / kShapeMapZoomStep, event->position());
}

void ShapeMapCanvas::mousePressEvent(QMouseEvent* event) {
  if (!m_zoomPanEnabled) {
    event->ignore();
    return;
  }
  m_dragging = true;
  m_dragFrom = event->position();
}

void ShapeMapCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging) return;
  m_viewTouched = true;
  m_offset += event->position() - m_dragFrom;
  // The start moves along with the pointer. Moves of 5 and then 3 add up to 8, where a fixed start
  // would add 5 + 8 = 13.
  m_dragFrom = event->position();
  viewMoved();
}

void ShapeMapCanvas::mouseReleaseEvent(QMouseEvent* /*event*/) { m_dragging = false; }
