// Shape maps: the GeoJSON loader and the join of data rows to shapes, the
// colour mappers and tooltips of the maps page, its assets, and the city clocks.
#include "controller/component/city_clock.h"
#include "controller/component/map_controller.h"
#include "helpers/shape_map/shape_layer.h"
#include "helpers/shape_map/shape_map_canvas.h"
#include "helpers/utils/utc_clock.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPolygonF>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// A square, two squares, and a square with a square hole.
const QByteArray kThreeFeatures = R"({"type": "FeatureCollection", "features": [
  {"type": "Feature", "properties": {"name": "Square"},
   "geometry": {"type": "Polygon", "coordinates": [[[0, 0], [10, 0], [10, 10], [0, 10], [0, 0]]]}},
  {"type": "Feature", "properties": {"name": "Islands"},
   "geometry": {"type": "MultiPolygon", "coordinates": [
     [[[20, 0], [22, 0], [22, 2], [20, 2], [20, 0]]],
     [[[30, 0], [40, 0], [40, 10], [30, 10], [30, 0]]]]}},
  {"type": "Feature", "properties": {"name": "Ring"},
   "geometry": {"type": "Polygon", "coordinates": [
     [[50, 0], [60, 0], [60, 10], [50, 10], [50, 0]],
     [[53, 3], [57, 3], [57, 7], [53, 7], [53, 3]]]}},
  {"type": "Feature", "properties": {"name": "Line"},
   "geometry": {"type": "LineString", "coordinates": [[0, 0], [1, 1]]}}
]})";

// Latitude comes first here, while a GeoJSON position is written longitude first. The degrees are
// projected before the test because the feature's path is held in projected map units.
bool holds(const ShapeFeature& feature, double latitude, double longitude) {
  return feature.path.contains(ShapeProjection::project(latitude, longitude));
}

// Reads the raw JSON instead of going through ShapeLayerLoader, so the names are checked whatever
// the loader keeps or drops. A file that cannot be opened gives an empty set, which makes a
// caller's contains() check fail. A feature without the property adds an empty string.
QSet<QString> assetNames(const QString& file, const QString& property) {
  QFile asset(QStringLiteral(NORVIA_SOURCE_DIR "/app/assets/data/") + file);
  if (!asset.open(QIODevice::ReadOnly)) return {};
  QSet<QString> names;
  const QJsonArray features = QJsonDocument::fromJson(asset.readAll()).object().value(QLatin1String("features")).toArray();
  for (const QJsonValue& feature : features)
    names.insert(feature.toObject().value(QLatin1String("properties")).toObject().value(property).toString());
  return names;
}

// Pins the day so that the expected clock texts do not depend on when the tests run. The format
// needs two digits for each part, as in 04:00:00.
QDateTime utcAt(const QString& time) {
  return QDateTime(QDate(2026, 3, 14), QTime::fromString(time, QStringLiteral("HH:mm:ss")), Qt::UTC);
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row and reads its values with QFETCH.
class TestShapeMaps : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test and each data row, also when a check failed. The clock tests install a
  // lambda that holds a reference to a local variable, so it must be taken out before another test
  // can call it.
  void cleanup() { UtcClock::setForTesting({}); }

  // Index checks rely on file order: the line feature stands last in the sample, so leaving it out
  // does not move the other three. All sample coordinates are plain degrees, which lets each test
  // point be read off the outlines.
  void loaderReadsPolygonsMultiPolygonsAndHoles() {
    const ShapeLayer layer = ShapeLayerLoader::parse(kThreeFeatures, QStringLiteral("name"));
    QCOMPARE(layer.features.size(), 3);  // the line is no shape
    const ShapeFeature& square = layer.features.at(0);
    const ShapeFeature& islands = layer.features.at(1);
    const ShapeFeature& ring = layer.features.at(2);
    QCOMPARE(square.name, QStringLiteral("Square"));
    QVERIFY(holds(square, 5, 5));
    QVERIFY(!holds(square, 5, 15));
    QVERIFY(holds(islands, 1, 21));
    QVERIFY(holds(islands, 5, 35));
    // Longitude 26 lies in the gap between the two squares, which span 20 to 22 and 30 to 40. A
    // loader that joined the parts into one outline would fail here.
    QVERIFY(!holds(islands, 5, 26));
    // The label stands on the largest polygon.
    QVERIFY(islands.labelBounds.contains(ShapeProjection::project(5, 35)));
    // The outer ring spans 50 to 60 and the hole 53 to 57, so longitude 51 at latitude 1 falls in
    // the rim and 55 at latitude 5 falls in the hole.
    QVERIFY(holds(ring, 1, 51));
    QVERIFY(!holds(ring, 5, 55));  // inside the hole
    // featureAt() takes a projected point and gives the index of the feature there, or -1. A hole
    // counts as empty map, not as part of the shape around it.
    QCOMPARE(layer.featureAt(ShapeProjection::project(5, 55)), -1);
    QCOMPARE(layer.featureAt(ShapeProjection::project(1, 51)), 2);
    // Longitude 59 is just inside the east side of the last feature, so the layer's bounds must
    // have grown over all the features and not only the first.
    QVERIFY(layer.bounds.contains(ShapeProjection::project(5, 59)));
  }

  // A label is drawn whole: wrapped between words to a narrow shape (never
  // cut inside a word), centred on it, and moved inside the map at its edge.
  void labelsStandWholeOnTheirShapes() {
    QFont font;
    // Every expectation below is measured with these same metrics, so the test does not depend on
    // the pixel widths of one particular font.
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    const QRectF map(0, 0, 400, 300);
    const QString tasmania = QStringLiteral("Tasmania");
    // This box is narrower than the word, so the label has to spill over the shape. Its centre,
    // (206, 205), is far enough from the map's edges that no shift is needed and the two centres
    // must agree.
    const QRectF small(200, 200, 12, 10);
    const QRectF onSmall = ShapeMapCanvas::labelRect(metrics, tasmania, small, map);
    QVERIFY(onSmall.width() >= metrics.horizontalAdvance(tasmania));
    QCOMPARE(onSmall.center(), small.center());

    const QString territory = QStringLiteral("Northern sTerritory");
    const QRectF narrow(100, 50, 70, 60);
    const QRectF onNarrow = ShapeMapCanvas::labelRect(metrics, territory, narrow, map);
    // The longest word sets the least width of a wrapped label. A rectangle narrower than that
    // would cut the word, even though the shape is only 70 wide.
    QVERIFY(onNarrow.width() >= metrics.horizontalAdvance(QStringLiteral("sTerritory")));
    // The one pixel of slack leaves room for rounding in the measured height.
    QVERIFY(onNarrow.height() >= 2 * metrics.height() - 1);  // on two lines

    // The box runs from 395 to 405 on a map 400 wide, so its centre sits right on the edge. A
    // label centred there would stick out by half its width, and only a shifted one passes the
    // check.
    const QRectF atTheEdge(395, 290, 10, 8);
    const QRectF moved = ShapeMapCanvas::labelRect(metrics, tasmania, atTheEdge, map);
    QVERIFY2(map.contains(moved), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(moved.x()).arg(moved.y()).arg(moved.width()).arg(moved.height())));
  }

  void rowsJoinShapesByName() {
    const ShapeLayer layer = ShapeLayerLoader::parse(kThreeFeatures, QStringLiteral("name"));
    // "Ring" has no row; "Nowhere" has no shape; the first of two rows of one name wins.
    const QList<int> rows = ShapeJoin::rowsOfFeatures(
        layer, {QStringLiteral("Nowhere"), QStringLiteral("Islands"), QStringLiteral("Square"), QStringLiteral("Islands")});
    // The result has one entry per feature, in feature order, and each entry is a row index.
    // Square is found in row 2, Islands in row 1 although row 3 bears the same name, and Ring gets
    // -1.
    QCOMPARE(rows, QList<int>({2, 1, -1}));
  }

  void unreadableFilesGiveEmptyLayers_data() {
    QTest::addColumn<QByteArray>("content");
    // Empty content stands for a file that does not exist: the test writes nothing for this row
    // and hands the loader a path with no file behind it.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("malformed") << QByteArray(R"({"type": "FeatureCollection", "features": [{"geometry": )");
    QTest::newRow("not a collection") << QByteArray("[1, 2, 3]");
    // Valid JSON with unusable positions: one has a string where a number belongs, the other has a
    // single number. The feature must be left out instead of becoming a shape at made-up
    // coordinates.
    QTest::newRow("bad coordinates")
        << QByteArray(R"({"features": [{"geometry": {"type": "Polygon", "coordinates": [[["a", 1], [2]]]}}]})");
  }
  void unreadableFilesGiveEmptyLayers() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.json"));
    // The inner scope matters: leaving it destroys the QFile, which flushes and closes it, so the
    // loader below reads the whole content.
    if (!content.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    const ShapeLayer layer = ShapeLayerLoader::fromFile(path, QStringLiteral("name"));
    QVERIFY(layer.isEmpty());
    // An empty layer can still be asked for a point and answers with the same -1 as a miss.
    QCOMPARE(layer.featureAt(QPointF(0, 0)), -1);
  }

  // One QVariant column serves both kinds of mapper: time zones are matched as text, densities as
  // numbers that fall into a range. The density flag tells the test which list of mappers to use.
  void colourMappers_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("density");
    QTest::addColumn<QRgb>("fill");
    QTest::newRow("GMT+0") << QVariant(QStringLiteral("GMT+0")) << false << QRgb(0xFF03A9F4);
    QTest::newRow("GMT+3") << QVariant(QStringLiteral("GMT+3")) << false << QRgb(0xFF9C27B0);
    QTest::newRow("0.1") << QVariant(0.1) << true << QRgb(0xFF809FFF);
    QTest::newRow("102") << QVariant(102.0) << true << QRgb(0xFF3366FF);
    QTest::newRow("508") << QVariant(508.0) << true << QRgb(0xFF0039E6);
    QTest::newRow("1246") << QVariant(1246.0) << true << QRgb(0xFF002DB3);
    QTest::newRow("26337") << QVariant(26337.0) << true << QRgb(0xFF001A66);
    // The upper end of the last range belongs to it, so 50000 still gets the darkest fill. The
    // test of unmapped values shows that 60000 gets none.
    QTest::newRow("50000, the last bound") << QVariant(50000.0) << true << QRgb(0xFF001A66);
  }
  void colourMappers() {
    QFETCH(QVariant, value);
    QFETCH(bool, density);
    QFETCH(QRgb, fill);
    const auto mappers = density ? MapController::densityMappers() : MapController::timeZoneMappers();
    // Comparing rgba() includes the alpha byte, so each fill must also be fully opaque.
    QCOMPARE(ShapeColorMapping::colorFor(value, mappers).rgba(), fill);
  }

  // A value that no mapper covers gives an invalid QColor, not a default colour: GMT+4 equals none
  // of the zone values, 60000 is above the last bound and -1 is below the first. Callers can
  // therefore tell "no colour" by isValid().
  void unmappedValuesHaveNoColour() {
    QVERIFY(!ShapeColorMapping::colorFor(QStringLiteral("GMT+4"), MapController::timeZoneMappers()).isValid());
    QVERIFY(!ShapeColorMapping::colorFor(60000.0, MapController::densityMappers()).isValid());
    QVERIFY(!ShapeColorMapping::colorFor(-1.0, MapController::densityMappers()).isValid());
  }

  // Densities are shown with at most one digit after the point. 2.46 rounds to 2.5, while 3.04
  // rounds to 3.0 and then loses the zero; 26337 is written without a group separator.
  void densityFormat_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 26337.0 << QStringLiteral("26337");
    QTest::newRow("fraction") << 0.2 << QStringLiteral("0.2");
    QTest::newRow("rounded to one digit") << 2.46 << QStringLiteral("2.5");
    QTest::newRow("zero fraction left out") << 3.04 << QStringLiteral("3");
  }
  void densityFormat() {
    QFETCH(double, density);
    QFETCH(QString, text);
    QCOMPARE(MapController::formatDensity(density), text);
  }

  void controllerRowsTooltipsAndLegends() {
    MapController controller;
    // The controller's rows are read only after onInit(). Every test here that builds a controller
    // keeps this order.
    controller.onInit();
    QCOMPARE(controller.data().size(), 7);
    // Labels and names are two lists with a shared index. The label is the text to show, while the
    // name is the one looked up in the map asset, so the two may differ for the same row.
    QCOMPARE(controller.stateLabels().at(2), QStringLiteral("Northern sTerritory"));
    QCOMPARE(controller.stateNames().at(2), QStringLiteral("Northern Territory"));
    QCOMPARE(controller.timeZones().size(), 49);
    QCOMPARE(controller.timeZoneNames().mid(0, 4),
             QStringList({"Albania", "Aland", "Andorra", "Austria"}));
    QCOMPARE(controller.timeZoneTooltip(0), QStringLiteral("Albania : GMT+2"));
    QCOMPARE(controller.worldPopulationDensity().size(), 235);
    QCOMPARE(controller.densityTooltip(0), QStringLiteral("Monaco : 26337 per sq. km."));
    QCOMPARE(controller.densityTooltip(233), QStringLiteral("Falkland Is. : 0.2 per sq. km."));
    // An index outside the rows gives an empty tooltip. With 235 rows the last index is 234, so
    // 235 tests the first one past the end.
    QCOMPARE(controller.timeZoneTooltip(-1), QString());
    QCOMPARE(controller.densityTooltip(235), QString());

    // Each row's fill follows its own map: Malta is GMT+2 green on one and 1k blue on the other.
    const int maltaZone = int(controller.timeZoneNames().indexOf(QStringLiteral("Malta")));
    // The two tables have their own order, so Malta is looked up in each. It must be in both,
    // because indexOf() gives -1 for an absent name and at() accepts no such index.
    const int maltaDensity = int(controller.densityNames().indexOf(QStringLiteral("Malta")));
    QCOMPARE(controller.timeZoneFills().at(maltaZone).value<QColor>().rgba(), QRgb(0xFF8BC34A));
    QCOMPARE(controller.densityFills().at(maltaDensity).value<QColor>().rgba(), QRgb(0xFF002DB3));

    // Stored in falling order, each row inside a range.
    const auto& rows = controller.worldPopulationDensity();
    // Equal neighbours are allowed; only a rise fails, and the message names the country that
    // stands too late in the list.
    for (qsizetype i = 1; i < rows.size(); ++i) QVERIFY2(rows.at(i).density <= rows.at(i - 1).density, qPrintable(rows.at(i).countryName));
    // A row outside every range would get an invalid fill, so this also proves that each stored
    // density has a mapper.
    for (const QVariant& fill : controller.densityFills()) QVERIFY(fill.value<QColor>().isValid());

    QStringList legendTexts;
    for (const QVariant& entry : controller.densityLegend()) legendTexts << entry.toMap().value("text").toString();
    // The first entry carries both ends of its range and the later ones only a single bound, in
    // the order of the ranges.
    QCOMPARE(legendTexts, QStringList({"{0},{100}", "500", "1k", "5k", "50k"}));
    QCOMPARE(controller.timeZoneLegend().size(), 4);
  }

  void assetsHoldTheJoinNames() {
    MapController controller;
    controller.onInit();
    // The property that holds the name differs between assets: STATE_NAME for Australia, name for
    // the other two.
    const QSet<QString> australia = assetNames(QStringLiteral("australia.json"), QStringLiteral("STATE_NAME"));
    for (const QString& state : controller.stateNames()) QVERIFY2(australia.contains(state), qPrintable(state));
    const QSet<QString> europe = assetNames(QStringLiteral("europe_map.json"), QStringLiteral("name"));
    for (const QString& country : controller.timeZoneNames()) QVERIFY2(europe.contains(country), qPrintable(country));

    // Places too small for the world outlines, or part of another country there.
    const QStringList notOnTheWorldMap = {"Gibraltar", "Channel Islands", "Mayotte", "Tuvalu", "Reunion", "Martinique",
                                          "Guadeloupe", "Tokelau", "Bonaire, Sint Eustatius and Saba", "French Guiana"};
    const QSet<QString> world = assetNames(QStringLiteral("world_map.json"), QStringLiteral("name"));
    QStringList missing;
    for (const QString& country : controller.densityNames())
      if (!world.contains(country)) missing << country;
    // The lists are compared in order, so the expected names must follow the order of the density
    // rows. The check works both ways: a new row without an outline fails, and so does an outline
    // added for a listed place.
    QCOMPARE(missing, notOnTheWorldMap);
    QVERIFY(world.contains(QStringLiteral("Hong kong")));
    QVERIFY(world.contains(QStringLiteral("Faroe Islands")));
    // The European and the world asset spell this place differently, and the join goes by exact
    // text, so a row's name has to follow the spelling of the map it is drawn on.
    QVERIFY(europe.contains(QStringLiteral("Faeroe Is.")));
  }

  // An outline that jumps across the antimeridian, or one cut badly to a frame,
  // has an edge running across the map: a band of its country's fill.
  void assetOutlinesHaveNoEdgeAcrossTheMap_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("australia") << QStringLiteral("australia.json");
    QTest::newRow("europe") << QStringLiteral("europe_map.json");
    QTest::newRow("world") << QStringLiteral("world_map.json");
  }

  void assetOutlinesHaveNoEdgeAcrossTheMap() {
    QFETCH(QString, file);
    QFile asset(QStringLiteral(NORVIA_SOURCE_DIR "/app/assets/data/") + file);
    QVERIFY(asset.open(QIODevice::ReadOnly));
    const QJsonArray features = QJsonDocument::fromJson(asset.readAll()).object().value(QLatin1String("features")).toArray();
    // Without this check a file that failed to parse would skip the loops below and pass.
    QVERIFY(!features.isEmpty());
    for (const QJsonValue& value : features) {
      const QJsonObject feature = value.toObject();
      const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
      QJsonArray polygons = geometry.value(QLatin1String("coordinates")).toArray();
      // A Polygon holds a list of rings, a MultiPolygon a list of such lists. Wrapping the first
      // brings both to the same depth for the loops. The explicit QJsonValue makes the array a
      // single nested element, where the bare array could be taken as a copy.
      if (geometry.value(QLatin1String("type")).toString() == QLatin1String("Polygon")) polygons = QJsonArray{QJsonValue(polygons)};
      for (const QJsonValue& polygon : polygons)
        for (const QJsonValue& ring : polygon.toArray()) {
          const QJsonArray points = ring.toArray();
          for (qsizetype i = 1; i < points.size(); ++i) {
            // Element 0 of a position is its longitude, in degrees because the JSON is read
            // unprojected. An edge from 179 to -179 gives a step of 358 and fails, while
            // neighbouring points of a proper outline stay below 30.
            const double step = std::abs(points.at(i).toArray().at(0).toDouble() - points.at(i - 1).toArray().at(0).toDouble());
            QVERIFY2(step < 30, qPrintable(QJsonDocument(feature.value(QLatin1String("properties")).toObject()).toJson(QJsonDocument::Compact)));
          }
        }
    }
    // Greenland would stand in the European frame as a corner only.
    QVERIFY(file != QLatin1String("europe_map.json") || !assetNames(file, QStringLiteral("name")).contains(QStringLiteral("Greenland")));
  }

  // Each state holds its own places and no other state does; Tasmania's
  // islands are drawn once. The borders follow the real lines closely enough
  // that towns a few kilometres from them fall in their state (the Murray
  // between Victoria and New South Wales, the rivers and ranges between New
  // South Wales and Queensland), and the cities on a bay or a point lie on land.
  void australianStatesLieWhereTheyAre_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("state");
    QTest::newRow("Sydney") << -33.87 << 151.21 << "New South Wales";
    QTest::newRow("Broken Hill") << -31.95 << 141.47 << "New South Wales";
    QTest::newRow("Lismore") << -28.81 << 153.28 << "New South Wales";
    QTest::newRow("Ballina") << -28.866 << 153.565 << "New South Wales";
    QTest::newRow("Tweed Heads") << -28.19 << 153.54 << "New South Wales";
    QTest::newRow("Tenterfield") << -29.05 << 152.02 << "New South Wales";
    QTest::newRow("Boggabilla") << -28.6 << 150.36 << "New South Wales";
    QTest::newRow("Albury") << -36.08 << 146.92 << "New South Wales";
    QTest::newRow("Corowa") << -35.99 << 146.39 << "New South Wales";
    QTest::newRow("Wentworth") << -34.11 << 141.91 << "New South Wales";
    QTest::newRow("Eden") << -37.07 << 149.9 << "New South Wales";
    // This territory is enclosed by New South Wales, so the row passes only if the outline around
    // it leaves it out; otherwise both states would hold the point.
    QTest::newRow("Canberra") << -35.28 << 149.13 << "Australian Capital Territory";
    QTest::newRow("Melbourne") << -37.81 << 144.96 << "Victoria";
    QTest::newRow("Mildura") << -34.19 << 142.16 << "Victoria";
    // Wodonga and Albury face each other over the border, 0.04 degrees of latitude and 0.03 of
    // longitude apart, or about five kilometres. A coarser border would put one of them in the
    // wrong state.
    QTest::newRow("Wodonga") << -36.12 << 146.89 << "Victoria";
    QTest::newRow("Echuca") << -36.14 << 144.75 << "Victoria";
    QTest::newRow("Swan Hill") << -35.34 << 143.55 << "Victoria";
    QTest::newRow("Mallacoota") << -37.56 << 149.75 << "Victoria";
    QTest::newRow("Nhill") << -36.33 << 141.65 << "Victoria";
    QTest::newRow("Geelong") << -38.15 << 144.36 << "Victoria";
    QTest::newRow("Hobart") << -42.8821 << 147.3257 << "Tasmania";
    QTest::newRow("Launceston") << -41.43 << 147.14 << "Tasmania";
    QTest::newRow("Brisbane") << -27.47 << 153.03 << "Queensland";
    QTest::newRow("Gold Coast") << -28.0 << 153.43 << "Queensland";
    // Paired with Boggabilla on the other side, only 0.05 degrees away in both directions.
    QTest::newRow("Goondiwindi") << -28.55 << 150.31 << "Queensland";
    QTest::newRow("Stanthorpe") << -28.65 << 151.93 << "Queensland";
    QTest::newRow("Texas") << -28.85 << 151.17 << "Queensland";
    QTest::newRow("Cairns") << -16.92 << 145.77 << "Queensland";
    QTest::newRow("Birdsville") << -25.9 << 139.35 << "Queensland";
    QTest::newRow("Camooweal") << -19.92 << 138.12 << "Queensland";
    QTest::newRow("Adelaide") << -34.93 << 138.6 << "South Australia";
    QTest::newRow("Mount Gambier") << -37.83 << 140.78 << "South Australia";
    QTest::newRow("Renmark") << -34.18 << 140.75 << "South Australia";
    QTest::newRow("Darwin") << -12.4634 << 130.8456 << "Northern Territory";
    QTest::newRow("Alice Springs") << -23.7 << 133.88 << "Northern Territory";
    QTest::newRow("Perth") << -31.95 << 115.86 << "Western Australia";
    QTest::newRow("Kununurra") << -15.77 << 128.74 << "Western Australia";
  }
  void australianStatesLieWhereTheyAre() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, state);
    const ShapeLayer layer =
        ShapeLayerLoader::fromFile(QStringLiteral(NORVIA_SOURCE_DIR "/app/assets/data/australia.json"), QStringLiteral("STATE_NAME"));
    // All holders are collected instead of stopping at the first. Comparing the whole list then
    // refuses a point in no state as well as a point in two overlapping ones.
    QStringList holders;
    for (const ShapeFeature& feature : layer.features)
      if (holds(feature, latitude, longitude)) holders << feature.name;
    QCOMPARE(holders, QStringList{state});
  }

  // Queensland's mainland is one outline: the stretch between 26°S and 29°S
  // belongs to the same polygon as the north, with no seam between them.
  void queenslandIsOneOutline() {
    const ShapeLayer layer =
        ShapeLayerLoader::fromFile(QStringLiteral(NORVIA_SOURCE_DIR "/app/assets/data/australia.json"), QStringLiteral("STATE_NAME"));
    const auto queensland = std::find_if(layer.features.cbegin(), layer.features.cend(),
                                         [](const ShapeFeature& feature) { return feature.name == QLatin1String("Queensland"); });
    // Guards the dereference below, since find_if() gives cend() when no feature bears the name.
    QVERIFY(queensland != layer.features.cend());
    const QPointF north = ShapeProjection::project(-20.7, 143.0);
    const QPointF south = ShapeProjection::project(-27.5, 145.0);
    const QPointF onTheOldSeam = ShapeProjection::project(-26.0, 146.0);
    int polygons = 0;
    // Splits the path into its separate outlines, so islands come out as polygons of their own.
    // Those that do not hold the northern point are skipped.
    for (const QPolygonF& ring : queensland->path.toSubpathPolygons()) {
      if (!ring.containsPoint(north, Qt::OddEvenFill)) continue;
      ++polygons;
      QVERIFY(ring.containsPoint(south, Qt::OddEvenFill));
      QVERIFY(ring.containsPoint(onTheOldSeam, Qt::OddEvenFill));
    }
    // Zero would mean that the loop checked nothing, and two that the mainland is drawn twice.
    QCOMPARE(polygons, 1);
  }

  void clocksShowTheCitysTime_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("shown");
    // Each row implies its city's offset: Seattle is 7 hours behind UTC, Delhi 5 hours 30 minutes
    // ahead, Brisbane 10 hours ahead. For Brisbane 18:00 plus 10 hours passes midnight and wraps
    // to 04:00.
    QTest::newRow("Seattle") << "Seattle" << "18:00:00" << "11:00:00 AM";
    QTest::newRow("Delhi") << "Delhi" << "18:00:00" << "11:30:00 PM";
    QTest::newRow("Brisbane, next day") << "Brisbane" << "18:00:00" << "04:00:00 AM";
    QTest::newRow("Harare, midnight") << "Harare" << "21:59:59" << "11:59:59 PM";
    // The hour after midnight is written as 12 AM and the hour of noon as 12 PM, never as 00. One
    // second separates this row from the one before it.
    QTest::newRow("Harare, past midnight") << "Harare" << "22:00:00" << "12:00:00 AM";
    QTest::newRow("Belem, noon") << "Belem" << "15:00:00" << "12:00:00 PM";
  }
  void clocksShowTheCitysTime() {
    QFETCH(QString, city);
    QFETCH(QString, utc);
    QFETCH(QString, shown);
    MapController controller;
    controller.onInit();
    // If the city is not found the offset stays at -1, which shows the time one second before UTC
    // and matches none of the expected texts.
    int offset = -1;
    for (const auto& details : controller.worldClockData())
      if (details.name == city) offset = details.offsetSeconds;
    QDateTime now = utcAt(utc);
    // The fake time is installed before the clock is built, and now is declared before the clock,
    // so it outlives it. No tick follows: setting the offset alone must bring the text up to date.
    UtcClock::setForTesting([&now] { return now; });
    CityClock clock;
    clock.setOffsetSeconds(offset);
    QCOMPARE(clock.text(), shown);
  }

  void clockTicksFollowTheTrueTime() {
    QDateTime now = utcAt(QStringLiteral("23:59:59"));
    // The lambda reads now by reference, so changing the variable moves the time the clock sees.
    // No offset is set, and the clock shows UTC.
    UtcClock::setForTesting([&now] { return now; });
    CityClock clock;
    QCOMPARE(clock.text(), QStringLiteral("11:59:59 PM"));
    now = now.addSecs(1);
    clock.tick();
    QCOMPARE(clock.text(), QStringLiteral("12:00:00 AM"));
    // A tick that comes late still shows the time it is now.
    now = now.addSecs(7);
    // Seven seconds pass but only one tick arrives. A clock that added a second per tick would
    // show 12:00:01.
    clock.tick();
    QCOMPARE(clock.text(), QStringLiteral("12:00:07 AM"));
  }

  void clocksStopWithTheirObject() {
    // running() counts over the whole class, so the test measures the change from a starting value
    // and does not assume that it begins at zero.
    const int before = CityClock::running();
    {
      CityClock first;
      CityClock second;
      QCOMPARE(CityClock::running(), before + 2);
    }
    QCOMPARE(CityClock::running(), before);
  }
};

QTEST_MAIN(TestShapeMaps)
#include "tst_shape_maps.moc"
