// The tile map view and its tile sources: the projection, taps, drags, zoom
// and animated camera moves; the empty grid and the marker drawn without any
// tile; tiles fetched from a URL template with norvia's User-Agent.

#include "helpers/map/tile_map_view.h"
#include "helpers/map/tile_source.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Checks the tile map view by moving real mouse and wheel events through a shown window and by
// painting the view into an image. init() makes a fresh environment and window for each test,
// makeView() puts a view of the window's size into it, and the tests then compare points on the
// earth with pixels through pointAt() and positionOf(). Tiles come from a stub that gives none,
// from one that paints a single colour, or from the network source talking to a fake gateway. The
// network tests need no view and follow the source's signals and URLs alone.
QByteArray pngOf(const QColor& color) {
  QImage image(256, 256, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

/// Answers every request at once with a tile of one colour.
class PaintedTiles : public TileSource {
 public:
  // The key is noted at once but the answer is queued, so tileReady never arrives inside the
  // view's own call to request(). With this object as the context, an answer still queued when the
  // source is destroyed is dropped.
  void request(TileKey key) override {
    requested.append(key);
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0xA0, 0x40));
    QMetaObject::invokeMethod(this, [this, key, image] { emit tileReady(key, image); }, Qt::QueuedConnection);
  }
  QString attribution() const override { return QStringLiteral("tiles"); }
  QList<TileKey> requested;
};

// The tolerance is absolute and here mostly in degrees, so it also works around 0, where a
// relative comparison would fail.
bool near(double a, double b, double tolerance = 1e-6) { return std::abs(a - b) <= tolerance; }

}  // namespace

class TestTileMap : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void projectionRoundTrip_data();
  void projectionRoundTrip();
  void tapReportsThePointUnderIt();
  void dragMovesTheCameraWithoutATap();
  void wheelZoomKeepsThePointUnderTheCursor();
  void cameraMoveAnimatesToTheTarget();
  void startPointMovesOnlyWhenItChanges();
  void withoutTilesAGridAndTheMarkerAreDrawn();
  void tilesAreDrawnAndKept();
  void networkTilesCarryTheUserAgent();
  void templatesThatLoadNothing_data();
  void templatesThatLoadNothing();

 private:
  TileMapView* makeView(TileSource* source);

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<QQuickWindow> m_window;
  // Shared by the tests and alive as long as the test object, so it outlasts each view that
  // cleanup() removes with its window.
  NoTileSource m_noTiles;
};

void TestTileMap::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_window = std::make_unique<QQuickWindow>();
  m_window->resize(400, 300);
  m_window->show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The window goes first and takes the views under its content item with it, while the environment
// still stands.
void TestTileMap::cleanup() {
  m_window.reset();
  m_env.reset();
}

// The view fills the 400 by 300 window from its corner, so a mouse position in the window is the
// same position in the view, and the start point lies at 200,150. The view belongs to the window's
// content item; callers must not delete it.
TileMapView* TestTileMap::makeView(TileSource* source) {
  auto* view = new TileMapView(m_window->contentItem());
  view->setSize(QSizeF(400, 300));
  view->setTileSource(source);
  view->setStartLatitude(-1.2921);
  view->setStartLongitude(36.8219);
  view->setZoom(12);
  return view;
}

void TestTileMap::projectionRoundTrip_data() {
  QTest::addColumn<double>("latitude");
  QTest::addColumn<double>("longitude");
  QTest::addColumn<double>("zoom");
  QTest::newRow("Nairobi at 12") << -1.2921 << 36.8219 << 12.0;
  QTest::newRow("Paris at 3.5") << 48.8566 << 2.3522 << 3.5;
  // The world is 256 * 2^8 = 65536 pixels wide at zoom 8, so this point lies only about 1.8 pixels
  // from the left edge, where a wrong wrap would send it to the other side.
  QTest::newRow("date line") << 10.0 << -179.99 << 8.0;
  QTest::newRow("origin") << 0.0 << 0.0 << 0.0;
}

void TestTileMap::projectionRoundTrip() {
  QFETCH(double, latitude);
  QFETCH(double, longitude);
  QFETCH(double, zoom);
  const GeoPoint back = TileMapView::unproject(TileMapView::project({latitude, longitude}, zoom), zoom);
  QVERIFY(near(back.latitude, latitude));
  QVERIFY(near(back.longitude, longitude));
  // The tile of the origin at zoom 1 is the one below and right of the middle.
  QCOMPARE(TileMapView::project({0.0, 0.0}, 1.0), QPointF(256, 256));
}

void TestTileMap::tapReportsThePointUnderIt() {
  TileMapView* view = makeView(&m_noTiles);
  QSignalSpy taps(view, &TileMapView::tapped);
  QCOMPARE(view->positionOf(-1.2921, 36.8219), QPointF(200, 150));

  // The click is 100 pixels right of the middle and 50 above it; the signal carries the latitude
  // first, then the longitude.
  QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(300, 100));
  QCOMPARE(taps.size(), 1);
  const GeoPoint expected = view->pointAt(QPointF(300, 100));
  QVERIFY(near(taps.first().at(0).toDouble(), expected.latitude));
  QVERIFY(near(taps.first().at(1).toDouble(), expected.longitude));
  // Right and up of the centre: east and north of it.
  QVERIFY(expected.longitude > 36.8219 && expected.latitude > -1.2921);
  // A tap moves nothing.
  QCOMPARE(view->centerLatitude(), -1.2921);
  // Six decimals: the middle is the start point itself, not a neighbour of it.
  QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(200, 150));
  // At zoom 12 a pixel spans about 0.00034 degrees of longitude, so an answer one pixel off would
  // fail this comparison.
  QCOMPARE(taps.last().at(0).toDouble(), -1.2921);
  QCOMPARE(taps.last().at(1).toDouble(), 36.8219);
}

void TestTileMap::dragMovesTheCameraWithoutATap() {
  TileMapView* view = makeView(&m_noTiles);
  QSignalSpy taps(view, &TileMapView::tapped);
  const GeoPoint grabbed = view->pointAt(QPointF(200, 150));

  QTest::mousePress(m_window.get(), Qt::LeftButton, {}, QPoint(200, 150));
  // Ten steps of 10 left and 5 down lead from 200,150 to 100,200, the place of the release, so the
  // view sees a drag in progress and not one jump.
  for (int step = 1; step <= 10; ++step) QTest::mouseMove(m_window.get(), QPoint(200 - 10 * step, 150 + 5 * step), 5);
  QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(100, 200));

  QCOMPARE(taps.size(), 0);
  // The grabbed point followed the pointer.
  const QPointF now = view->positionOf(grabbed.latitude, grabbed.longitude);
  QVERIFY2(QLineF(now, QPointF(100, 200)).length() < 1.0, qPrintable(QString("%1,%2").arg(now.x()).arg(now.y())));
}

void TestTileMap::wheelZoomKeepsThePointUnderTheCursor() {
  TileMapView* view = makeView(&m_noTiles);
  const GeoPoint under = view->pointAt(QPointF(320, 60));
  // An angle delta of 240 is two wheel notches of 120, and together they must raise the zoom by
  // one level, from 12 to 13. The cursor is well off the middle, because a zoom about the centre
  // would pass unnoticed there.
  QWheelEvent wheel(QPointF(320, 60), m_window->mapToGlobal(QPointF(320, 60)), QPoint(), QPoint(0, 240), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(m_window.get(), &wheel);
  QCOMPARE(view->zoom(), 13.0);
  QVERIFY(QLineF(view->positionOf(under.latitude, under.longitude), QPointF(320, 60)).length() < 0.5);

  // A zoom beyond the range is held at the highest level, 19, and not refused.
  view->setZoom(40);
  QCOMPARE(view->zoom(), 19.0);
}

void TestTileMap::cameraMoveAnimatesToTheTarget() {
  TileMapView* view = makeView(&m_noTiles);
  view->setZoom(5);
  // The move is asked for through the interface the weather controller uses, not through the
  // view's own type.
  MapHandle* handle = view;
  handle->animateCamera({48.8566, 2.3522}, 12);
  QVERIFY(view->animating());
  QTest::qWait(TileMapView::kAnimationMs / 3);
  // Under way: between the two.
  QVERIFY(view->zoom() > 5 && view->zoom() < 12);
  QTRY_VERIFY(!view->animating());
  QVERIFY(near(view->centerLatitude(), 48.8566));
  QVERIFY(near(view->centerLongitude(), 2.3522));
  QCOMPARE(view->zoom(), 12.0);
}

void TestTileMap::startPointMovesOnlyWhenItChanges() {
  TileMapView* view = makeView(&m_noTiles);
  // Moves the camera off the start point, so that a return to it can be seen.
  view->setCenterLatitude(10.0);
  // The same start again (a binding read anew) leaves the camera where it is.
  view->setStartLatitude(-1.2921);
  QCOMPARE(view->centerLatitude(), 10.0);
  view->setStartLatitude(40.4168);
  QCOMPARE(view->centerLatitude(), 40.4168);
}

void TestTileMap::withoutTilesAGridAndTheMarkerAreDrawn() {
  TileMapView* view = makeView(&m_noTiles);
  // Magenta occurs neither in the red pin nor in the blue standard marker, so the pixels counted
  // below belong to the grid.
  view->setProperty("gridColor", QColor(255, 0, 255));
  view->setMarkerVisible(true);
  view->setMarkerLatitude(-1.2921);
  view->setMarkerLongitude(36.8219);
  view->setMarkerHue(0);
  QTest::qWait(50);

  QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; without this fill, leftovers could be counted as grid.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  view->paint(&painter);
  painter.end();
  int gridPixels = 0;
  for (int x = 0; x < 400; ++x) {
    for (int y = 0; y < 300; ++y) {
      const QColor c = image.pixelColor(x, y);
      // The limits are loose, so a line softened by antialiasing still counts. One upright line a
      // pixel wide gives 300 such pixels, a level one 400.
      gridPixels += c.red() > 160 && c.blue() > 160 && c.green() < 100 ? 1 : 0;
    }
  }
  // At least two lines across the view.
  QVERIFY2(gridPixels > 600, qPrintable(QString::number(gridPixels)));
  // The pin stands on its point: red in its head, 26 above the tip.
  const QColor pin = image.pixelColor(200 - 9, 150 - 26);
  QVERIFY2(pin.red() > 180 && pin.green() < 90 && pin.blue() < 90, qPrintable(pin.name()));
  QCOMPARE(view->loadedTiles(), 0);

  // A negative hue selects the standard blue fill, while 0 is a real hue, the red seen above.
  view->setMarkerHue(-1);
  QCOMPARE(view->markerFill(), QColor(0x27, 0x5A, 0xC5));
}

void TestTileMap::tilesAreDrawnAndKept() {
  PaintedTiles tiles;
  TileMapView* view = makeView(&tiles);
  // A 400 by 300 view needs 2 to 3 tiles each way, asked for before it is drawn.
  QTRY_VERIFY(!tiles.requested.isEmpty());
  // 400 pixels touch 2 or 3 columns of 256 and 300 pixels touch 2 or 3 rows, which gives 2 * 2 = 4
  // to 3 * 3 = 9 tiles.
  QVERIFY(tiles.requested.size() >= 4 && tiles.requested.size() <= 9);
  // makeView() hands over the source before it sets the zoom, so a view that asked straight from
  // its setters could show here with tiles of another level.
  for (const TileKey& key : tiles.requested) QCOMPARE(key.z, 12);
  QTRY_COMPARE(view->loadedTiles(), int(tiles.requested.size()));

  const qsizetype asked = tiles.requested.size();
  view->update();
  QTest::qWait(50);
  QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  view->paint(&painter);
  painter.end();
  // Two further drawings asked for nothing: the tiles already loaded were used again.
  QCOMPARE(tiles.requested.size(), asked);
  QCOMPARE(image.pixelColor(10, 10), QColor(0x20, 0xA0, 0x40));
}

void TestTileMap::networkTilesCarryTheUserAgent() {
  FakeGateway gateway;
  gateway.on("GET", "/tiles/3/4/5.png", FakeResponse::text(200, pngOf(Qt::blue), "image/png"));
  NetworkTileSource source(gateway.baseUrl() + "/tiles/{z}/{x}/{y}.png");
  QSignalSpy ready(&source, &TileSource::tileReady);
  QSignalSpy failed(&source, &TileSource::tileFailed);

  source.request({3, 4, 5});
  QTRY_COMPARE(ready.size(), 1);
  QCOMPARE(ready.first().at(1).value<QImage>().pixelColor(0, 0), QColor(Qt::blue));
  QCOMPARE(gateway.last().header("User-Agent"), QStringLiteral("norvia/2.0.0"));

  // The gateway was given no answer for this path, so the request must end in tileFailed and leave
  // the count of ready tiles at 1.
  source.request({3, 4, 6});
  QTRY_COMPARE(failed.size(), 1);
  QCOMPARE(ready.size(), 1);
}

void TestTileMap::templatesThatLoadNothing_data() {
  QTest::addColumn<QString>("urlTemplate");
  QTest::addColumn<QString>("url");
  QTest::newRow("https") << "https://tiles.example.com/{z}/{x}/{y}.png" << "https://tiles.example.com/3/4/5.png";
  // Plain http is refused for a foreign host, though the test above loads over the gateway's own
  // base URL. A refused template gives an empty URL.
  QTest::newRow("http elsewhere") << "http://tiles.example.com/{z}/{x}/{y}.png" << "";
  QTest::newRow("no host") << "https:///{z}/{x}/{y}.png" << "";
  QTest::newRow("a file") << "file:///tmp/{z}/{x}/{y}.png" << "";
  QTest::newRow("empty") << "" << "";
}

void TestTileMap::templatesThatLoadNothing() {
  QFETCH(QString, urlTemplate);
  const NetworkTileSource source(urlTemplate);
  QTEST(source.urlOf({3, 4, 5}), "url");
}

QTEST_MAIN(TestTileMap)
#include "tst_tile_map.moc"
