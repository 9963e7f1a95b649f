#pragma once

#include "shape_layer.h"

#include <QColor>
#include <QFontMetricsF>
#include <QFutureWatcher>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QTransform>

/// Draws one shape layer of a GeoJSON asset: fills joined to data rows by the
/// shape property, strokes, labels cut with an ellipsis to their shape, the
/// row under the pointer, and optionally zoom (wheel, zoomIn/zoomOut) and pan
/// (drag). The asset is read and projected on a worker thread; `loading` is
/// true meanwhile. ShapeMapView (QML) adds the spinner, tooltip, legend and
/// markers.
class ShapeMapCanvas : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  /// An asset key ("assets/data/world_map.json") or a file path.
  Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(QString shapeProperty READ shapeProperty WRITE setShapeProperty NOTIFY sourceChanged)
  /// Per data row: the shape it joins, its label, its fill (an invalid colour: the default fill).
  Q_PROPERTY(QStringList shapeNames READ shapeNames WRITE setShapeNames NOTIFY rowsChanged)
  Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY rowsChanged)
  Q_PROPERTY(QVariantList fills READ fills WRITE setFills NOTIFY rowsChanged)
  Q_PROPERTY(QColor defaultFill MEMBER m_defaultFill NOTIFY lookChanged)
  Q_PROPERTY(QColor strokeColor MEMBER m_strokeColor NOTIFY lookChanged)
  Q_PROPERTY(qreal strokeWidth MEMBER m_strokeWidth NOTIFY lookChanged)
  Q_PROPERTY(bool labelsVisible MEMBER m_labelsVisible NOTIFY lookChanged)
  Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY lookChanged)
  Q_PROPERTY(QFont labelFont MEMBER m_labelFont NOTIFY lookChanged)
  Q_PROPERTY(bool zoomPanEnabled MEMBER m_zoomPanEnabled NOTIFY lookChanged)
  /// Whether the wheel zooms while zoomPanEnabled (default true).
  Q_PROPERTY(bool wheelZoomEnabled MEMBER m_wheelZoomEnabled NOTIFY lookChanged)
  /// The zoom's bounds, as factors of the fitted map (default 1 to 12).
  Q_PROPERTY(qreal minZoom MEMBER m_minZoom NOTIFY lookChanged)
  Q_PROPERTY(qreal maxZoom MEMBER m_maxZoom NOTIFY lookChanged)
  /// Where the view starts and returns to on resetView(): the place at the
  /// middle (NaN for none: the fitted map) and the zoom there.
  Q_PROPERTY(qreal focalLatitude MEMBER m_focalLatitude NOTIFY focusChanged)
  Q_PROPERTY(qreal focalLongitude MEMBER m_focalLongitude NOTIFY focusChanged)
  Q_PROPERTY(qreal initialZoom MEMBER m_initialZoom NOTIFY focusChanged)
  /// Lines drawn over the shapes: a list of lines, each a list of
  /// {latitude, longitude} points, in one pen.
  Q_PROPERTY(QVariantList polylines READ polylines WRITE setPolylines NOTIFY polylinesChanged)
  Q_PROPERTY(QColor polylineColor MEMBER m_polylineColor NOTIFY lookChanged)
  Q_PROPERTY(qreal polylineWidth MEMBER m_polylineWidth NOTIFY lookChanged)
  /// "butt" (default), "round" or "square".
  Q_PROPERTY(QString polylineCap MEMBER m_polylineCap NOTIFY lookChanged)
  /// Dash and gap lengths in line widths; empty for a solid line.
  Q_PROPERTY(QList<qreal> polylineDashes MEMBER m_polylineDashes NOTIFY lookChanged)
  /// The number of lines held.
  Q_PROPERTY(int polylineCount READ polylineCount NOTIFY polylinesChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(int featureCount READ featureCount NOTIFY layerChanged)
  /// The layer's height per unit of width (0 before it has loaded).
  Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY layerChanged)
  /// The data row joined to the shape under the pointer, or -1.
  Q_PROPERTY(int hoveredRow READ hoveredRow NOTIFY hoverChanged)
  Q_PROPERTY(QPointF hoverPosition READ hoverPosition NOTIFY hoverChanged)
  Q_PROPERTY(qreal zoom READ zoom NOTIFY viewChanged)
  /// Grows whenever the shapes move on screen (size, zoom, pan, load): markers follow it.
  Q_PROPERTY(int viewRevision READ viewRevision NOTIFY viewChanged)

 public:
  explicit ShapeMapCanvas(QQuickItem* parent = nullptr);
  ~ShapeMapCanvas() override;

  /// Where a shape's label is drawn: the whole text, wrapped between words to
  /// the shape's width (never narrower than its widest word), centred on the
  /// shape and moved, where it would pass them, inside the map's edges.
  [[nodiscard]] static QRectF labelRect(const QFontMetricsF& metrics, const QString& label, const QRectF& shape,
                                        const QRectF& map);

  [[nodiscard]] QString source() const { return m_source; }
  void setSource(const QString& source);
  [[nodiscard]] QString shapeProperty() const { return m_shapeProperty; }
  void setShapeProperty(const QString& property);
  [[nodiscard]] QStringList shapeNames() const { return m_shapeNames; }
  void setShapeNames(const QStringList& names);
  [[nodiscard]] QStringList labels() const { return m_labels; }
  void setLabels(const QStringList& labels);
  [[nodiscard]] QVariantList fills() const { return m_fills; }
  void setFills(const QVariantList& fills);
  [[nodiscard]] bool loading() const { return m_loading; }
  [[nodiscard]] int featureCount() const { return int(m_layer.features.size()); }
  [[nodiscard]] qreal aspectRatio() const;
  [[nodiscard]] int hoveredRow() const { return m_hoveredRow; }
  [[nodiscard]] QPointF hoverPosition() const { return m_hoverPosition; }
  [[nodiscard]] qreal zoom() const { return m_zoom; }
  [[nodiscard]] int viewRevision() const { return m_viewRevision; }
  [[nodiscard]] QVariantList polylines() const { return m_polylineSource; }
  void setPolylines(const QVariantList& lines);
  [[nodiscard]] int polylineCount() const { return int(m_polylines.size()); }

  /// Where a place stands on the item.
  Q_INVOKABLE QPointF pointAt(double latitude, double longitude) const;
  /// The data row of the shape at a point of the item, or -1.
  Q_INVOKABLE int rowAt(qreal x, qreal y) const;
  /// The fill a feature is drawn with.
  [[nodiscard]] QColor fillOfFeature(int feature) const;
  Q_INVOKABLE void zoomIn();
  Q_INVOKABLE void zoomOut();
  Q_INVOKABLE void resetView();
  /// Zooms by a factor about a point of the item (a pinch), within the bounds.
  Q_INVOKABLE void zoomAt(qreal factor, qreal x, qreal y);

  void paint(QPainter* painter) override;

 signals:
  void sourceChanged();
  void rowsChanged();
  void lookChanged();
  void loadingChanged();
  void layerChanged();
  void hoverChanged();
  void viewChanged();
  void focusChanged();
  void polylinesChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void reload();
  void rejoin();
  void setHover(int row, QPointF position);
  void zoomAbout(qreal factor, QPointF centre);
  void viewMoved();
  [[nodiscard]] bool hasFocalPoint() const;
  [[nodiscard]] QTransform transform() const;

  QString m_source;
  QString m_shapeProperty = QStringLiteral("name");
  QStringList m_shapeNames;
  QStringList m_labels;
  QVariantList m_fills;
  QColor m_defaultFill = QColor(0xFF, 0xFF, 0xFF, 0) ;
  QColor m_strokeColor;
  qreal m_strokeWidth = 1;
  bool m_labelsVisible = false;
  QColor m_labelColor;
  QFont m_labelFont;
  bool m_zoomPanEnabled = false;
  bool m_wheelZoomEnabled = true;
  qreal m_minZoom = 1;
  qreal m_maxZoom = 12;
  qreal m_focalLatitude = qQNaN();
  qreal m_focalLongitude = qQNaN();
  qreal m_initialZoom = 1;
  QVariantList m_polylineSource;
  /// The lines, projected.
  QList<QPolygonF> m_polylines;
  QColor m_polylineColor;
  qreal m_polylineWidth = 2;
  QString m_polylineCap = QStringLiteral("butt");
  QList<qreal> m_polylineDashes;
  bool m_loading = false;
  ShapeLayer m_layer;
  QList<int> m_rowOfFeature;
  int m_hoveredRow = -1;
  QPointF m_hoverPosition;
  qreal m_zoom = 1;
  QPointF m_offset;
  QPointF m_dragFrom;
  bool m_dragging = false;
  /// Whether the user zoomed or panned since the view was last reset.
  bool m_viewTouched = false;
  int m_viewRevision = 0;
  int m_loadGeneration = 0;
  QFutureWatcher<ShapeLayer>* m_watcher = nullptr;
};
