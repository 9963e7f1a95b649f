// The shape map's view: a starting focal point and zoom, the zoom's bounds
// whatever zooms it (buttons, pinch, wheel), the wheel switched off, and the
// polyline layer's lines.
#include "helpers/shape_map/shape_map_canvas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// Two named shapes: a square by the equator and a pair of islands in the east.
const QByteArray kShapeMapCameraFixture = R"({"type": "FeatureCollection", "features": [
  {"type": "Feature", "properties": {"name": "West"},
   "geometry": {"type": "Polygon", "coordinates": [[[0, 0], [40, 0], [40, 30], [0, 30], [0, 0]]]}},
  {"type": "Feature", "properties": {"name": "East"},
   "geometry": {"type": "MultiPolygon", "coordinates": [
     [[[60, 0], [70, 0], [70, 10], [60, 10], [60, 0]]],
     [[[80, 20], [90, 20], [90, 30], [80, 30], [80, 20]]]]}}
]})";

struct ShapeMapCameraSetup {
  QTemporaryDir dir;
  std::unique_ptr<ShapeMapCanvas> canvas = std::make_unique<ShapeMapCanvas>();

  bool load(qreal focalLatitude, qreal focalLongitude, qreal zoom) {
    QFile file(dir.filePath(QStringLiteral("shapes.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(kShapeMapCameraFixture) < 0) return false;
    file.close();
    canvas->setSize(QSizeF(400, 300));
    canvas->setProperty("zoomPanEnabled", true);
    canvas->setProperty("minZoom", 1.0);
    canvas->setProperty("maxZoom", 15.0);
    canvas->setProperty("focalLatitude", focalLatitude);
    canvas->setProperty("focalLongitude", focalLongitude);
    canvas->setProperty("initialZoom", zoom);
    canvas->setSource(file.fileName());
    return QTest::qWaitFor([this] { return !canvas->loading(); }, 5000);
  }
};

bool shapeMapCameraNear(QPointF a, QPointF b) { return QLineF(a, b).length() < 0.01; }

}  // namespace

class TestShapeMapCamera : public QObject {
  Q_OBJECT

 private slots:
  // The focal point stands in the middle at the starting zoom, after the
  // load and after a resize, until the user moves the map; reset brings it back.
  void focalPointStartsInTheMiddle() {
    ShapeMapCameraSetup setup;
    QVERIFY(setup.load(15, 30, 2));
    ShapeMapCanvas& canvas = *setup.canvas;
    QCOMPARE(canvas.featureCount(), 2);
    QCOMPARE(canvas.zoom(), 2.0);
    QVERIFY(shapeMapCameraNear(canvas.pointAt(15, 30), QPointF(200, 150)));

    canvas.setSize(QSizeF(600, 420));
    QVERIFY(shapeMapCameraNear(canvas.pointAt(15, 30), QPointF(300, 210)));

    canvas.zoomAt(1.5, 100, 100);
    canvas.setSize(QSizeF(500, 420));
    QVERIFY(!shapeMapCameraNear(canvas.pointAt(15, 30), QPointF(250, 210)));
    canvas.resetView();
    QCOMPARE(canvas.zoom(), 2.0);
    QVERIFY(shapeMapCameraNear(canvas.pointAt(15, 30), QPointF(250, 210)));
  }

  // However it is zoomed, the zoom stays within its bounds.
  void zoomStaysWithinItsBounds() {
    ShapeMapCameraSetup setup;
    QVERIFY(setup.load(15, 30, 2));
    ShapeMapCanvas& canvas = *setup.canvas;
    for (int i = 0; i < 20; ++i) canvas.zoomIn();
    QCOMPARE(canvas.zoom(), 15.0);
    canvas.zoomAt(3, 10, 10);
    QCOMPARE(canvas.zoom(), 15.0);
    canvas.zoomAt(0.001, 10, 10);
    QCOMPARE(canvas.zoom(), 1.0);
    canvas.zoomOut();
    QCOMPARE(canvas.zoom(), 1.0);
    canvas.zoomAt(-2, 10, 10);
    canvas.zoomAt(0, 10, 10);
    QCOMPARE(canvas.zoom(), 1.0);
  }

  void wheelZoomsOnlyWhenAllowed_data() {
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("on") << true << 3.0;
    QTest::newRow("off") << false << 2.0;
  }
  void wheelZoomsOnlyWhenAllowed() {
    QFETCH(bool, wheel);
    QFETCH(qreal, zoom);
    ShapeMapCameraSetup setup;
    QVERIFY(setup.load(15, 30, 2));
    setup.canvas->setProperty("wheelZoomEnabled", wheel);
    QWheelEvent event(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(setup.canvas.get(), &event);
    QCOMPARE(setup.canvas->zoom(), zoom);
    QCOMPARE(event.isAccepted(), wheel);
  }

  // Lines of fewer than two readable places are dropped.
  void polylinesKeepLinesOfTwoPlacesOrMore() {
    ShapeMapCanvas canvas;
    const auto place = [](QVariant latitude, QVariant longitude) {
      return QVariantMap{{"latitude", latitude}, {"longitude", longitude}};
    };
    canvas.setPolylines({QVariantList{place(13.08, 80.27), place(19.07, 72.87), place("x", 1)},
                         QVariantList{place(1, 2)}, QVariantList{}, QVariant(QStringLiteral("no line"))});
    QCOMPARE(canvas.polylineCount(), 1);
    QCOMPARE(canvas.polylines().size(), 4);
    canvas.setPolylines({});
    QCOMPARE(canvas.polylineCount(), 0);
  }
};

QTEST_MAIN(TestShapeMapCamera)
#include "tst_shape_map_camera.moc"
