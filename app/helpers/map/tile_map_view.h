#pragma once

#include "helpers/location/geo_point.h"
#include "helpers/map/map_handle.h"
#include "helpers/map/tile_source.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSet>
#include <QVariantAnimation>

/// A small slippy map: square tiles in the web Mercator projection from a
/// TileSource, kept in memory while the view lives. It drags, zooms (wheel,
/// keys, zoomIn/zoomOut), reports a tap with its point, draws one marker
/// anchored at its bottom centre (in its standard colour or tinted with a hue)
/// and moves its camera with animation. Tiles that are missing (no network)
/// leave an empty grid; the view stays usable without any.
///
/// paint() runs on the scene graph's render thread: it only draws what is in
/// memory. The tiles the view lacks are asked for on the GUI thread, in the
/// polish step before each frame (updatePolish()).
class TileMapView : public QQuickPaintedItem, public MapHandle {
  Q_OBJECT
  QML_ELEMENT

  /// Where the camera starts: it moves there whenever the start point
  /// changes (and only then), so a binding that is merely re-read moves nothing.
  Q_PROPERTY(double startLatitude READ startLatitude WRITE setStartLatitude NOTIFY startChanged)
  Q_PROPERTY(double startLongitude READ startLongitude WRITE setStartLongitude NOTIFY startChanged)
  Q_PROPERTY(double centerLatitude READ centerLatitude WRITE setCenterLatitude NOTIFY cameraChanged)
  Q_PROPERTY(double centerLongitude READ centerLongitude WRITE setCenterLongitude NOTIFY cameraChanged)
  Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY cameraChanged)
  Q_PROPERTY(double minimumZoom MEMBER m_minimumZoom NOTIFY cameraChanged)
  Q_PROPERTY(double maximumZoom MEMBER m_maximumZoom NOTIFY cameraChanged)

  /// The marker: shown or not, its point, its identifier, and its tint (a
  /// hue in degrees; negative draws the standard colour).
  Q_PROPERTY(bool markerVisible READ markerVisible WRITE setMarkerVisible NOTIFY markerChanged)
  Q_PROPERTY(double markerLatitude READ markerLatitude WRITE setMarkerLatitude NOTIFY markerChanged)
  Q_PROPERTY(double markerLongitude READ markerLongitude WRITE setMarkerLongitude NOTIFY markerChanged)
  Q_PROPERTY(QString markerId MEMBER m_markerId NOTIFY markerChanged)
  Q_PROPERTY(double markerHue READ markerHue WRITE setMarkerHue NOTIFY markerChanged)
  /// The marker's fill as drawn now.
  Q_PROPERTY(QColor markerFill READ markerFill NOTIFY markerChanged)

  Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor NOTIFY lookChanged)
  Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY lookChanged)
  Q_PROPERTY(QColor markerColor MEMBER m_markerColor NOTIFY lookChanged)
  Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY lookChanged)

  /// Tiles held in memory now.
  Q_PROPERTY(int loadedTiles READ loadedTiles NOTIFY tilesChanged)
  /// A camera move runs.
  Q_PROPERTY(bool animating READ animating NOTIFY cameraChanged)

 public:
  static constexpr int kTileSize = 256;
  static constexpr int kAnimationMs = 600;
  /// Tiles kept at most (about 256 KB each).
  static constexpr int kCacheLimit = 160;

  explicit TileMapView(QQuickItem* parent = nullptr);
  ~TileMapView() override;

  [[nodiscard]] double startLatitude() const { return m_start.latitude; }
  [[nodiscard]] double startLongitude() const { return m_start.longitude; }
  void setStartLatitude(double latitude);
  void setStartLongitude(double longitude);
  [[nodiscard]] double centerLatitude() const { return m_center.latitude; }
  [[nodiscard]] double centerLongitude() const { return m_center.longitude; }
  [[nodiscard]] double zoom() const { return m_zoom; }
  void setCenterLatitude(double latitude);
  void setCenterLongitude(double longitude);
  void setZoom(double zoom);
  [[nodiscard]] bool markerVisible() const { return m_markerVisible; }
  [[nodiscard]] double markerLatitude() const { return m_marker.latitude; }
  [[nodiscard]] double markerLongitude() const { return m_marker.longitude; }
  [[nodiscard]] double markerHue() const { return m_markerHue; }
  [[nodiscard]] QColor markerFill() const;
  void setMarkerVisible(bool visible);
  void setMarkerLatitude(double latitude);
  void setMarkerLongitude(double longitude);
  void setMarkerHue(double hue);
  [[nodiscard]] int loadedTiles() const { return static_cast<int>(m_tiles.size()); }
  [[nodiscard]] bool animating() const { return m_animation.state() == QAbstractAnimation::Running; }

  /// The source of the tiles (TileSource::current() unless set).
  void setTileSource(TileSource* source);

  void animateCamera(GeoPoint target, double zoom) override;
  /// animateCamera for QML.
  Q_INVOKABLE void animateTo(double latitude, double longitude, double zoom) { animateCamera({latitude, longitude}, zoom); }
  Q_INVOKABLE void zoomIn() { zoomAround(QPointF(width() / 2, height() / 2), 1.0); }
  Q_INVOKABLE void zoomOut() { zoomAround(QPointF(width() / 2, height() / 2), -1.0); }
  /// The point under a position of the view, and the position of a point.
  [[nodiscard]] GeoPoint pointAt(QPointF position) const;
  Q_INVOKABLE QPointF positionOf(double latitude, double longitude) const;

  void paint(QPainter* painter) override;

  /// Web Mercator: a point in pixels of the whole world at a zoom level, and back.
  [[nodiscard]] static QPointF project(GeoPoint point, double zoom);
  [[nodiscard]] static GeoPoint unproject(QPointF pixel, double zoom);

 signals:
  void cameraChanged();
  void startChanged();
  void markerChanged();
  void lookChanged();
  void tilesChanged();
  /// A tap (a press and release without a drag) on this point.
  void tapped(double latitude, double longitude);

 protected:
  void componentComplete() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void updatePolish() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  /// The tiles of the tile level that cover the view, and where they stand.
  struct TileGrid {
    int level = 0;
    double scale = 1.0;  // of a tile's pixel at the view's zoom
    QPointF topLeft;     // the view's top left corner in pixels of the tile level
    int firstX = 0;
    int lastX = -1;
    int firstY = 0;
    int lastY = -1;
    [[nodiscard]] TileKey keyAt(int tx, int ty) const;
  };
  [[nodiscard]] TileGrid tileGrid() const;
  /// Redraws, and asks for the tiles the view lacks before the next frame.
  void refresh();
  /// Asks the source for the visible tiles neither held, asked for nor failed.
  void requestMissingTiles();
  void setCamera(GeoPoint center, double zoom);
  void zoomAround(QPointF position, double steps);
  void panBy(QPointF delta);
  void stopAnimation();
  void onTileReady(TileKey key, const QImage& image);
  void onTileFailed(TileKey key);
  [[nodiscard]] int tileLevel() const;
  /// The nearest coarser tile held in memory covering a tile, and the part of
  /// it that does.
  [[nodiscard]] bool coarserCover(TileKey key, QImage* image, QRectF* part) const;

  GeoPoint m_start{0.0, 0.0};
  GeoPoint m_center{0.0, 0.0};
  double m_zoom = 2.0;
  double m_minimumZoom = 2.0;
  double m_maximumZoom = 19.0;
  bool m_markerVisible = false;
  GeoPoint m_marker;
  QString m_markerId;
  double m_markerHue = -1.0;
  QColor m_backgroundColor{0xEE, 0xF1, 0xF4};
  QColor m_gridColor{0xC8, 0xCF, 0xD8};
  QColor m_markerColor{0x27, 0x5A, 0xC5};
  QColor m_textColor{0x33, 0x33, 0x33};

  QPointer<TileSource> m_source;
  QString m_credit;  // the source's attribution, read on the GUI thread
  QHash<TileKey, QImage> m_tiles;
  QList<TileKey> m_tileOrder;
  QSet<TileKey> m_requested;
  QSet<TileKey> m_failed;

  QVariantAnimation m_animation;
  QPointF m_animationFrom;  // world pixels at zoom 0
  QPointF m_animationTo;
  double m_zoomFrom = 0.0;
  double m_zoomTo = 0.0;

  QPointF m_pressPosition;
  QPointF m_lastPosition;
  bool m_pressed = false;
  bool m_dragging = false;
};
