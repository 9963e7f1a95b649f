/*
 * Draws a pannable, zoomable Web Mercator map from square tiles, with an optional pin and the tile
 * source's credit. Gestures, keys, property setters and the animation all end in setCamera, which
 * bounds the camera and schedules a refresh. A refresh has two halves: the polish step asks the
 * source for visible tiles that are not at hand, and paint draws what the cache holds. Tiles that
 * arrive enter the cache and start another refresh, so the picture fills in step by step.
 */
#include "tile_map_view.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The projection runs to infinity at the poles; at this latitude the map is exactly square, with y
// = 0 at the northern edge.
constexpr double kMaxLatitude = 85.05112878;
/// A press that moves further than this is a drag, not a tap.
constexpr double kDragThreshold = 6.0;

double clampLatitude(double latitude) { return std::clamp(latitude, -kMaxLatitude, kMaxLatitude); }

// Brings a longitude into -180..180: 190 becomes fmod(370, 360) - 180 = -170. Both ends are kept
// as they are, so 180 does not turn into -180.
double wrapLongitude(double longitude) {
  if (longitude >= -180.0 && longitude <= 180.0) return longitude;
  double wrapped = std::fmod(longitude + 180.0, 360.0);
  // fmod keeps the sign of its first operand: -190 gives -10, then 350, and so 170.
  if (wrapped < 0) wrapped += 360.0;
  return wrapped - 180.0;
}

}  // namespace

TileMapView::TileMapView(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setActiveFocusOnTab(true);
  setClip(true);
  m_animation.setDuration(kAnimationMs);
  m_animation.setStartValue(0.0);
  m_animation.setEndValue(1.0);
  m_animation.setEasingCurve(QEasingCurve::InOutCubic);
  // The animation itself only runs from 0 to 1; the camera is interpolated in zoom 0 pixels, which
  // stay comparable while the zoom changes. unproject wraps a path that has left the world at one
  // side.
  connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const double t = value.toDouble();
    const QPointF world = m_animationFrom + (m_animationTo - m_animationFrom) * t;
    setCamera(unproject(world, 0.0), m_zoomFrom + (m_zoomTo - m_zoomFrom) * t);
  });
  connect(&m_animation, &QVariantAnimation::stateChanged, this, [this] { emit cameraChanged(); });
  // Colours and the pin do not change which tiles are needed, so a repaint without a polish is
  // enough.
  connect(this, &TileMapView::lookChanged, this, [this] { update(); });
  connect(this, &TileMapView::markerChanged, this, [this] { update(); });
}

// Stopping a running animation emits stateChanged, whose handler emits cameraChanged, so it is
// done here while the members are still intact.
TileMapView::~TileMapView() { m_animation.stop(); }

void TileMapView::componentComplete() {
  QQuickPaintedItem::componentComplete();
  // A source set before completion is kept; the shared one is only the default.
  if (!m_source) setTileSource(TileSource::current());
  refresh();
}

// Qt merges repeated calls until the next frame, so several camera changes in a row cost one tile
// request pass and one paint.
void TileMapView::refresh() {
  polish();
  update();
}

void TileMapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) refresh();
}

void TileMapView::updatePolish() {
  QQuickPaintedItem::updatePolish();
  requestMissingTiles();
}

void TileMapView::setTileSource(TileSource* source) {
  // Late answers of the old source must not reach the cache of the new one.
  if (m_source) disconnect(m_source, nullptr, this, nullptr);
  m_source = source;
  m_credit = source != nullptr ? source->attribution() : QString();
  m_tiles.clear();
  m_tileOrder.clear();
  m_requested.clear();
  // Tiles that failed with the old source may be asked for again from the new one.
  m_failed.clear();
  if (source != nullptr) {
    connect(source, &TileSource::tileReady, this, &TileMapView::onTileReady);
    connect(source, &TileSource::tileFailed, this, &TileMapView::onTileFailed);
  }
  emit tilesChanged();
  refresh();
}

// Pixel position on a world kTileSize * 2^zoom wide, with y growing southwards: latitude 0,
// longitude 0 lies in the middle. Longitude is not wrapped here, so 190 gives an x beyond the
// right edge.
QPointF TileMapView::project(GeoPoint point, double zoom) {
  const double size = kTileSize * std::pow(2.0, zoom);
  const double latitude = clampLatitude(point.latitude) * M_PI / 180.0;
  const double x = (point.longitude + 180.0) / 360.0 * size;
  const double y = (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / M_PI) / 2.0 * size;
  return {x, y};
}

// The inverse of project. A pixel beyond a side edge comes back wrapped: x at 1.25 world widths
// gives 270 degrees, returned as -90.
GeoPoint TileMapView::unproject(QPointF pixel, double zoom) {
  const double size = kTileSize * std::pow(2.0, zoom);
  const double longitude = pixel.x() / size * 360.0 - 180.0;
  const double n = M_PI - 2.0 * M_PI * pixel.y() / size;
  const double latitude = 180.0 / M_PI * std::atan(std::sinh(n));
  return {clampLatitude(latitude), wrapLongitude(longitude)};
}

// Does not stop a running animation, because each animation step comes through here; callers that
// take the camera over stop it themselves. The minimum zoom must not exceed the maximum, as
// std::clamp requires.
void TileMapView::setCamera(GeoPoint center, double zoom) {
  const GeoPoint clamped{clampLatitude(center.latitude), wrapLongitude(center.longitude)};
  const double z = std::clamp(zoom, m_minimumZoom, m_maximumZoom);
  // Without a real change there is no signal and no refresh, as when a pan pushes against the
  // latitude limit.
  if (clamped == m_center && z == m_zoom) return;
  m_center = clamped;
  m_zoom = z;
  emit cameraChanged();
  refresh();
}

// A new start value moves the camera there at the current zoom. Setting the same value again does
// nothing, even if the user has panned away since.
void TileMapView::setStartLatitude(double latitude) {
  if (latitude == m_start.latitude) return;
  m_start.latitude = latitude;
  emit startChanged();
  stopAnimation();
  setCamera(m_start, m_zoom);
}

void TileMapView::setStartLongitude(double longitude) {
  if (longitude == m_start.longitude) return;
  m_start.longitude = longitude;
  emit startChanged();
  stopAnimation();
  setCamera(m_start, m_zoom);
}

void TileMapView::setCenterLatitude(double latitude) {
  stopAnimation();
  setCamera({latitude, m_center.longitude}, m_zoom);
}

void TileMapView::setCenterLongitude(double longitude) {
  stopAnimation();
  setCamera({m_center.latitude, longitude}, m_zoom);
}

void TileMapView::setZoom(double zoom) {
  stopAnimation();
  setCamera(m_center, zoom);
}

void TileMapView::setMarkerVisible(bool visible) {
  if (visible == m_markerVisible) return;
  m_markerVisible = visible;
  emit markerChanged();
}

void TileMapView::setMarkerLatitude(double latitude) {
  if (latitude == m_marker.latitude) return;
  m_marker.latitude = latitude;
  emit markerChanged();
}

void TileMapView::setMarkerLongitude(double longitude) {
  if (longitude == m_marker.longitude) return;
  m_marker.longitude = longitude;
  emit markerChanged();
}

void TileMapView::setMarkerHue(double hue) {
  if (hue == m_markerHue) return;
  m_markerHue = hue;
  emit markerChanged();
}

QColor TileMapView::markerFill() const {
  // A negative hue means that none is set and the plain marker colour applies. Others wrap into
  // the 0..1 that fromHsvF expects: 390 becomes 30 / 360.
  if (m_markerHue < 0) return m_markerColor;
  return QColor::fromHsvF(std::fmod(m_markerHue, 360.0) / 360.0, 0.82, 0.9);
}

void TileMapView::stopAnimation() {
  if (m_animation.state() == QAbstractAnimation::Running) m_animation.stop();
}

void TileMapView::animateCamera(GeoPoint target, double zoom) {
  stopAnimation();
  m_animationFrom = project(m_center, 0.0);
  m_animationTo = project({clampLatitude(target.latitude), wrapLongitude(target.longitude)}, 0.0);
  // The short way round the world.
  const double world = kTileSize;
  // From longitude 170 to -170, x goes from 0.97 to 0.03 of the world; the target moves one world
  // to the right, to 1.03, and the camera crosses 20 degrees instead of 340. At most one of the
  // two shifts applies.
  if (m_animationTo.x() - m_animationFrom.x() > world / 2) m_animationFrom.rx() += world;
  if (m_animationFrom.x() - m_animationTo.x() > world / 2) m_animationTo.rx() += world;
  m_zoomFrom = m_zoom;
  m_zoomTo = std::clamp(zoom, m_minimumZoom, m_maximumZoom);
  // With nothing on screen to animate, the camera jumps straight to the target.
  if (!isVisible() || window() == nullptr) {
    setCamera(target, m_zoomTo);
    return;
  }
  m_animation.start();
}

// Rounding keeps tiles near their natural size: zoom 12.4 draws level 12 enlarged 1.32 times, zoom
// 12.5 draws level 13 reduced to 0.71. Beyond level 19 tiles are only enlarged.
int TileMapView::tileLevel() const { return std::clamp(static_cast<int>(std::lround(m_zoom)), 0, 19); }

GeoPoint TileMapView::pointAt(QPointF position) const {
  const QPointF center = project(m_center, m_zoom);
  return unproject(center + position - QPointF(width() / 2, height() / 2), m_zoom);
}

// With the centre at longitude 179, a point at -179 first lands almost a world to the left; one
// shift puts it 2 degrees to the right of the centre.
QPointF TileMapView::positionOf(double latitude, double longitude) const {
  const QPointF center = project(m_center, m_zoom);
  QPointF pixel = project({latitude, longitude}, m_zoom);
  // The copy of the world nearest the centre.
  const double world = kTileSize * std::pow(2.0, m_zoom);
  while (pixel.x() - center.x() > world / 2) pixel.rx() -= world;
  while (center.x() - pixel.x() > world / 2) pixel.rx() += world;
  return pixel - center + QPointF(width() / 2, height() / 2);
}

// The delta is how far the map's content moves on screen, so the centre moves the opposite way.
void TileMapView::panBy(QPointF delta) {
  const QPointF center = project(m_center, m_zoom) - delta;
  setCamera(unproject(center, m_zoom), m_zoom);
}

void TileMapView::zoomAround(QPointF position, double steps) {
  stopAnimation();
  const double zoom = std::clamp(m_zoom + steps, m_minimumZoom, m_maximumZoom);
  // At a zoom limit the camera must not slide towards the pointer either.
  if (zoom == m_zoom) return;
  // The point under the position stays under it.
  const GeoPoint anchor = pointAt(position);
  // One step in, with the pointer 100 pixels right of the middle: the anchor c + 100 becomes 2c +
  // 200, and the new centre 2c + 100, which leaves the anchor 100 pixels right of it.
  const QPointF anchorPixel = project(anchor, zoom);
  const QPointF center = anchorPixel - (position - QPointF(width() / 2, height() / 2));
  setCamera(unproject(center, zoom), zoom);
}

void TileMapView::onTileReady(TileKey key, const QImage& image) {
  // An answer nobody waits for, such as a second one for the same tile, is dropped.
  if (!m_requested.remove(key)) return;
  m_tiles.insert(key, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  // Only tiles missing from the cache are requested, so a key stands in this list once. The
  // earliest arrival leaves first, however recently it was drawn; kCacheLimit must therefore
  // exceed the tiles one view covers, or visible tiles would push each other out and be requested
  // again endlessly.
  m_tileOrder.append(key);
  while (m_tileOrder.size() > kCacheLimit) m_tiles.remove(m_tileOrder.takeFirst());
  emit tilesChanged();
  // A tile the cache let go may be one the view still shows.
  refresh();
}

void TileMapView::onTileFailed(TileKey key) {
  if (!m_requested.remove(key)) return;
  // Remembered so that later refreshes do not ask for it again; setTileSource clears the set.
  m_failed.insert(key);
}

// Finds the nearest cached ancestor, up to four levels up, and the part of it that covers this
// tile. For tile 13, 6 at level 5, two levels up is tile 3, 1; in a 256 pixel image the part is 64
// wide and starts at 64, 128. The outputs are untouched when nothing is found.
bool TileMapView::coarserCover(TileKey key, QImage* image, QRectF* part) const {
  for (int up = 1; up <= 4 && key.z - up >= 0; ++up) {
    const TileKey parent{key.z - up, key.x >> up, key.y >> up};
    const auto found = m_tiles.constFind(parent);
    if (found == m_tiles.constEnd()) continue;
    const int span = 1 << up;
    const double size = double(found->width()) / span;
    *image = *found;
    *part = QRectF((key.x - (parent.x << up)) * size, (key.y - (parent.y << up)) * size, size, size);
    return true;
  }
  return false;
}

TileKey TileMapView::TileGrid::keyAt(int tx, int ty) const {
  const int count = 1 << level;
  // C++ keeps the sign in a remainder, hence the second step: at level 2, column -1 becomes 3 and
  // column 4 becomes 0. Rows do not wrap and must already be in range.
  return {level, ((tx % count) + count) % count, ty};
}

TileMapView::TileGrid TileMapView::tileGrid() const {
  const double w = width();
  const double h = height();
  TileGrid grid;
  grid.level = tileLevel();
  // At zoom 12.5 the level is 13 and the scale 0.71, so an item 800 wide covers about 1131 pixels
  // of that level.
  grid.scale = std::pow(2.0, m_zoom - grid.level);
  const int count = 1 << grid.level;
  grid.topLeft = project(m_center, grid.level) - QPointF(w / 2, h / 2) / grid.scale;
  grid.firstX = static_cast<int>(std::floor(grid.topLeft.x() / kTileSize));
  grid.lastX = static_cast<int>(std::floor((grid.topLeft.x() + w / grid.scale) / kTileSize));
  // Columns may run past either edge because the world repeats sideways; rows stop at the top and
  // bottom of the map.
  grid.firstY = std::max(0, static_cast<int>(std::floor(grid.topLeft.y() / kTileSize)));
  grid.lastY = std::min(count - 1, static_cast<int>(std::floor((grid.topLeft.y() + h / grid.scale) / kTileSize)));
  return grid;
}

void TileMapView::requestMissingTiles() {
  if (!m_source || width() <= 0 || height() <= 0) return;
  const TileGrid grid = tileGrid();
  for (int ty = grid.firstY; ty <= grid.lastY; ++ty) {
    for (int tx = grid.firstX; tx <= grid.lastX; ++tx) {
      const TileKey key = grid.keyAt(tx, ty);
      if (m_tiles.contains(key) || m_requested.contains(key) || m_failed.contains(key)) continue;
      // Marked before the call: a source that answers within request() would otherwise have its
      // answer dropped by onTileReady.
      m_requested.insert(key);
      m_source->request(key);
    }
  }
}

void TileMapView::paint(QPainter* painter) {
  const double w = width();
  const double h = height();
  painter->fillRect(QRectF(0, 0, w, h), m_backgroundColor);
  const TileGrid grid = tileGrid();
  const double shown = kTileSize * grid.scale;

  painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
  bool anyTile = false;
  QPen gridPen(m_gridColor);
  gridPen.setWidthF(1.0);
  for (int ty = grid.firstY; ty <= grid.lastY; ++ty) {
    for (int tx = grid.firstX; tx <= grid.lastX; ++tx) {
      const TileKey key = grid.keyAt(tx, ty);
      // Placed by the unwrapped column, so at low zoom the same tile can be drawn in several
      // copies of the world.
      const QRectF target((tx * kTileSize - grid.topLeft.x()) * grid.scale, (ty * kTileSize - grid.topLeft.y()) * grid.scale,
                          shown, shown);
      const auto found = m_tiles.constFind(key);
      if (found != m_tiles.constEnd()) {
        painter->drawImage(target, *found);
        anyTile = true;
        continue;
      }
      QImage cover;
      QRectF part;
      // Until the exact tile arrives, an enlarged piece of a coarser one stands in, or else an
      // outlined square.
      if (coarserCover(key, &cover, &part)) {
        painter->drawImage(target, cover, part);
        anyTile = true;
      } else {
        painter->setPen(gridPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(target);
      }
    }
  }

  if (m_markerVisible) {
    const QPointF tip = positionOf(m_marker.latitude, m_marker.longitude);
    // A pin 28 wide and 40 high, its tip on the point.
    const double r = 14.0;
    // The head's centre lies 26 above the tip, which with the radius of 14 makes the full height
    // of 40.
    const QPointF head(tip.x(), tip.y() - 40.0 + r);
    QPainterPath pin;
    pin.moveTo(tip);
    pin.cubicTo(tip.x() - 4, tip.y() - 10, head.x() - r, head.y() + r * 0.7, head.x() - r, head.y());
    // Starts at the head's left point, where the curve ended, and runs clockwise over the top to
    // the right point; a positive sweep would go underneath.
    pin.arcTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), 180, -180);
    pin.cubicTo(head.x() + r, head.y() + r * 0.7, tip.x() + 4, tip.y() - 10, tip.x(), tip.y());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(markerFill().darker(140), 1.5));
    painter->setBrush(markerFill());
    painter->drawPath(pin);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 235));
    painter->drawEllipse(head, r * 0.38, r * 0.38);
  }

  const QString& credit = m_credit;
  // The credit belongs to the tiles, so a view showing only the empty grid carries none.
  if (anyTile && !credit.isEmpty()) {
    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF box(w - metrics.horizontalAdvance(credit) - 10, h - metrics.height() - 4,
                     metrics.horizontalAdvance(credit) + 10, metrics.height() + 4);
    painter->fillRect(box, QColor(255, 255, 255, 200));
    painter->setPen(QColor(0x33, 0x33, 0x33));
    painter->drawText(box, Qt::AlignCenter, credit);
  }
}

void TileMapView::mousePressEvent(QMouseEvent* event) {
  m_pressed = true;
  m_dragging = false;
  m_pressPosition = event->position();
  m_lastPosition = event->position();
  // A page that scrolls must not take the drag over.
  setKeepMouseGrab(true);
  event->accept();
}

void TileMapView::mouseMoveEvent(QMouseEvent* event) {
  if (!m_pressed) return;
  const QPointF position = event->position();
  // Measured from the press, not from the last move, so a slow drift also becomes a drag. The last
  // position is still the press point then, so the first pan makes up the whole distance and the
  // map stays under the pointer.
  if (!m_dragging && QLineF(position, m_pressPosition).length() > kDragThreshold) {
    m_dragging = true;
    stopAnimation();
  }
  if (m_dragging) {
    panBy(position - m_lastPosition);
    m_lastPosition = position;
  }
  event->accept();
}

void TileMapView::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_pressed) return;
  m_pressed = false;
  setKeepMouseGrab(false);
  if (!m_dragging) {
    // A pixel spans metres at the closest zoom: six decimals (about 0.1 m)
    // keep all a tap can say, without the projection's rounding noise.
    const GeoPoint point = pointAt(event->position());
    const auto six = [](double degrees) { return std::round(degrees * 1e6) / 1e6; };
    emit tapped(six(point.latitude), six(point.longitude));
  }
  m_dragging = false;
  event->accept();
}

void TileMapView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // A purely horizontal scroll is left to the items behind.
  if (delta == 0) {
    event->ignore();
    return;
  }
  // A usual wheel notch reports 120 and zooms by half a level; a fine step of 30 zooms by 0.125.
  zoomAround(event->position(), delta / 120.0 * 0.5);
  event->accept();
}

void TileMapView::keyPressEvent(QKeyEvent* event) {
  constexpr double step = 80.0;
  switch (event->key()) {
    case Qt::Key_Left:
      // The content moves right, so the view travels left, as the arrow says.
      panBy({step, 0});
      break;
    case Qt::Key_Right:
      panBy({-step, 0});
      break;
    case Qt::Key_Up:
      panBy({0, step});
      break;
    case Qt::Key_Down:
      panBy({0, -step});
      break;
    case Qt::Key_Plus:
    // On many keyboards plus shares its key with equals, so zooming in works without Shift.
    case Qt::Key_Equal:
      zoomIn();
      break;
    case Qt::Key_Minus:
      zoomOut();
      break;
    default:
      event->ignore();
      return;
  }
  // Unhandled keys have returned by now and leave an animation running. Stopping keeps the camera
  // where the key just put it.
  stopAnimation();
  event->accept();
}
