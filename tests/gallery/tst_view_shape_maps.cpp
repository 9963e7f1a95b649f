// The shape maps page in the real root view: the four maps load, the
// tooltips follow the pointer and the theme, the clocks run while the page is
// open and stop when it is left.
#include "controller/component/city_clock.h"
#include "helpers/shape_map/shape_map_canvas.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/utc_clock.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class TestViewShapeMaps : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  void open(int height = 1000) {
    const bool opened = m_gallery.open(RoutesName::map(), 1280, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

  ShapeMapCanvas* canvasOf(const QString& mapName) {
    QQuickItem* map = m_view->findInPage(mapName);
    return map ? map->findChild<ShapeMapCanvas*>(QStringLiteral("shapeMapCanvas")) : nullptr;
  }

  /// Rests the pointer on a place of a map and gives the tooltip box.
  QQuickItem* hoverPlace(const QString& mapName, double latitude, double longitude) {
    ShapeMapCanvas* canvas = canvasOf(mapName);
    if (canvas == nullptr) return nullptr;
    const QPointF inMap = canvas->pointAt(latitude, longitude);
    const QPointF inScene = canvas->mapToScene(inMap);
    QTest::mouseMove(m_view->window(), inScene.toPoint());
    ViewHarness::settle(60);
    QQuickItem* map = m_view->findInPage(mapName);
    return map->findChild<QQuickItem*>(QStringLiteral("shapeMapTooltip"));
  }

  static QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
    if (item == nullptr || item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = itemNamed(child, name)) return found;
    return nullptr;
  }

  static QString tooltipText(QQuickItem* tooltip, const QString& name) {
    QQuickItem* text = itemNamed(tooltip, name);
    return text ? text->property("text").toString() : QString();
  }

 private slots:
  void cleanup() {
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    UtcClock::setForTesting({});
    m_gallery.close();
    m_view = nullptr;
  }

  void mapsLoadAndShowTooltips() {
    open();
    for (const QString& name : QStringList{"australiaMap", "europeMap", "densityMap", "worldClockMap"}) {
      ShapeMapCanvas* canvas = canvasOf(name);
      QVERIFY2(canvas, qPrintable(name));
      QTRY_VERIFY2(!canvas->loading() && canvas->featureCount() > 0, qPrintable(name));
    }
    ViewHarness::settle(60);

    // Albania, on the European map: its row's tooltip on the dark grey box.
    QQuickItem* tooltip = hoverPlace(QStringLiteral("europeMap"), 41.1, 20.1);
    QVERIFY(tooltip);
    QTRY_VERIFY(tooltip->isVisible());
    QCOMPARE(tooltipText(tooltip, QStringLiteral("europeTooltip")), QStringLiteral("Albania : GMT+2"));
    QCOMPARE(tooltip->property("color").value<QColor>().rgba(), QRgb(0xFF2D2D2D));

    // The sea shows nothing.
    tooltip = hoverPlace(QStringLiteral("europeMap"), 36.0, -20.0);
    QTRY_VERIFY(!tooltip->isVisible());

    // Australia's map has labels but no tooltip.
    tooltip = hoverPlace(QStringLiteral("australiaMap"), -25.0, 122.0);
    QVERIFY(tooltip);
    QVERIFY(!tooltip->isVisible());

    // The density tooltip takes the theme's colours when it is shown.
    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    tooltip = hoverPlace(QStringLiteral("densityMap"), 46.0, 2.5);
    QVERIFY(tooltip);
    QTRY_VERIFY(tooltip->isVisible());
    QVERIFY(tooltipText(tooltip, QStringLiteral("densityTooltip")).startsWith(QStringLiteral("France : ")));
    QCOMPARE(tooltip->property("color").value<QColor>().rgba(), QRgb(0xFFE2E9FF));
  }

  // Each card's map takes room and paints its shapes: a place on land shows
  // another colour than a place at sea.
  void everyMapHasASizeAndPaintsItsShapes() {
    open(1800);
    struct MapPlaces {
      QString map;
      QPointF land;  // latitude, longitude
      QPointF sea;
    };
    const QList<MapPlaces> maps = {{"australiaMap", {-24.5, 130}, {-40, 118}},
                                   {"europeMap", {51, 10}, {36, -20}},
                                   {"densityMap", {46, 2.5}, {0, -30}},
                                   {"worldClockMap", {55, -100}, {-30, -120}}};
    for (const MapPlaces& places : maps) {
      ShapeMapCanvas* canvas = canvasOf(places.map);
      QVERIFY2(canvas, qPrintable(places.map));
      QTRY_VERIFY2(!canvas->loading() && canvas->featureCount() > 0, qPrintable(places.map));
    }
    (void)m_view->waitForFrame();
    const QImage shot = m_view->window()->grabWindow();
    for (const MapPlaces& places : maps) {
      ShapeMapCanvas* canvas = canvasOf(places.map);
      QVERIFY2(canvas->width() > 100 && canvas->height() > 100, qPrintable(places.map));
      const QRectF inScene = canvas->mapRectToScene(canvas->boundingRect());
      const QPoint land = canvas->mapToScene(canvas->pointAt(places.land.x(), places.land.y())).toPoint();
      const QPoint sea = canvas->mapToScene(canvas->pointAt(places.sea.x(), places.sea.y())).toPoint();
      QVERIFY2(inScene.contains(land) && inScene.contains(sea) && shot.rect().contains(land) && shot.rect().contains(sea),
               qPrintable(places.map));
      QVERIFY2(shot.pixel(land) != shot.pixel(sea), qPrintable(places.map));
    }
  }

  void clocksRunWhileThePageIsOpen() {
    QDateTime now(QDate(2026, 3, 14), QTime(18, 0), Qt::UTC);
    UtcClock::setForTesting([&now] { return now; });
    const int before = CityClock::running();
    open();
    QTRY_COMPARE(CityClock::running(), before + 7);
    QQuickItem* delhi = m_view->findInPage(QStringLiteral("clock:Delhi"));
    QVERIFY(delhi);
    QCOMPARE(delhi->property("text").toString(), QStringLiteral("11:30:00 PM"));
    now = now.addSecs(2);
    QTRY_COMPARE(delhi->property("text").toString(), QStringLiteral("11:30:02 PM"));

    // Every clock stands on the map, Brisbane's by its edge too; one whose
    // place leaves the map (zoomed in about the middle) is hidden.
    for (const QString& city : QStringList{"Seattle", "Belem", "Greenland", "Yakutsk", "Delhi", "Brisbane", "Harare"})
      QVERIFY2(ViewHarness::shown(m_view->findInPage(QStringLiteral("clock:") + city)), qPrintable(city));
    ShapeMapCanvas* world = canvasOf(QStringLiteral("worldClockMap"));
    QVERIFY(world);
    world->zoomIn();
    world->zoomIn();
    QTRY_VERIFY(!ViewHarness::shown(m_view->findInPage(QStringLiteral("clock:Seattle"))));
    QVERIFY(ViewHarness::shown(m_view->findInPage(QStringLiteral("clock:Harare"))));

    NavigationService::instance()->offAllNamed(RoutesName::home());
    QTRY_COMPARE(CityClock::running(), before);
  }
};

QTEST_MAIN(TestViewShapeMaps)
#include "tst_view_shape_maps.moc"
