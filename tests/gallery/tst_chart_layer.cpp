// The chart layer's arithmetic: pointed-roof columns, palettes, the natural
// spline, step lines, compact and formatted labels, axis ticks, the
// hard-edged gradient and the category labels drawn whole.
#include "helpers/charts/chart_math.h"

#include <QTest>

using ChartMath::ColumnPalette;

class TestChartLayer : public QObject {
  Q_OBJECT

 private slots:
  void pentagonColumn_data() {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QList<QPointF>>("points");
    const QRectF column(QPointF(0, 100), QPointF(20, 200));
    QTest::newRow("at rest") << column << 1.0
                             << QList<QPointF>{{0, 120}, {10, 100}, {20, 120}, {20, 200}, {0, 200}};
    QTest::newRow("half way in: 50 lower") << column << 0.5
                                          << QList<QPointF>{{0, 170}, {10, 150}, {20, 170}, {20, 250}, {0, 250}};
    QTest::newRow("not risen yet: the whole height lower")
        << column << 0.0 << QList<QPointF>{{0, 220}, {10, 200}, {20, 220}, {20, 300}, {0, 300}};
    // Lower than the roof: the eaves fall below the base and the shape folds.
    QTest::newRow("shorter than the roof") << QRectF(QPointF(0, 190), QPointF(20, 200)) << 1.0
                                           << QList<QPointF>{{0, 210}, {10, 190}, {20, 210}, {20, 200}, {0, 200}};
  }
  void pentagonColumn() {
    QFETCH(QRectF, rect);
    QFETCH(double, factor);
    QFETCH(QList<QPointF>, points);
    QCOMPARE(ChartMath::pentagonColumn(rect, factor), points);
  }

  void noColumnBeforeLayout() { QVERIFY(ChartMath::pentagonColumn(std::nullopt, 1).isEmpty()); }

  void palettes_data() {
    QTest::addColumn<bool>("newerStyle");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("color");
    QTest::newRow("light, first") << true << false << 0 << QColor(0xFF06AEE0);
    QTest::newRow("light, fifth") << true << false << 4 << QColor(0xFF963C70);
    QTest::newRow("dark, second") << true << true << 1 << QColor(0xFF33B677);
    QTest::newRow("dark, fifth") << true << true << 4 << QColor(0xFF4DAAFF);
    QTest::newRow("older style ignores brightness") << false << true << 2 << QColor(0xFFF67280);
    QTest::newRow("sixth column starts again") << true << false << 5 << QColor(0xFF06AEE0);
    QTest::newRow("eighth column: third entry") << true << true << 7 << QColor(0xFFDA9646);
    QTest::newRow("no index: first entry") << false << false << -1 << QColor(0xFF355C7D);
  }
  void palettes() {
    QFETCH(bool, newerStyle);
    QFETCH(bool, dark);
    QFETCH(int, index);
    QFETCH(QColor, color);
    QCOMPARE(ChartMath::columnColor(ChartMath::paletteFor(newerStyle, dark), index), color);
  }

  void naturalSpline() {
    // Through (0,0), (1,1), (2,0) the natural spline's inner second
    // derivative is -3, so half way along the first segment it stands at
    // 0.5 + 3 * 0.375 / 6 = 0.6875 (a straight line would give 0.5).
    const QList<QPointF> curve = ChartMath::naturalSpline({{0, 0}, {1, 1}, {2, 0}}, 2);
    QCOMPARE(curve.size(), 5);
    QCOMPARE(curve.at(0), QPointF(0, 0));
    QCOMPARE(curve.at(1).x(), 0.5);
    QCOMPARE(curve.at(1).y(), 0.6875);
    QCOMPARE(curve.at(2), QPointF(1, 1));
    QCOMPARE(curve.at(4), QPointF(2, 0));
  }

  void naturalSplineOfALineIsTheLine() {
    // Zero curvature at the ends and collinear points: nothing bends.
    const QList<QPointF> curve = ChartMath::naturalSpline({{2011, 0.1}, {2012, 0.2}, {2013, 0.3}, {2014, 0.4}}, 4);
    for (const QPointF& point : curve) QVERIFY(qAbs(point.y() - (0.1 + (point.x() - 2011) * 0.1)) < 1e-9);
  }

  void naturalSplineEdges() {
    QCOMPARE(ChartMath::naturalSpline({{0, 1}, {1, 2}}), (QList<QPointF>{{0, 1}, {1, 2}}));
    QVERIFY(ChartMath::naturalSpline({}).isEmpty());
    // An x that does not grow is dropped: the curve stays a function.
    const QList<QPointF> curve = ChartMath::naturalSpline({{0, 0}, {1, 1}, {1, 5}, {2, 0}}, 1);
    QCOMPARE(curve, (QList<QPointF>{{0, 0}, {1, 1}, {2, 0}}));
  }

  void stepLine() {
    QCOMPARE(ChartMath::stepLine({{2006, 378}, {2007, 416}, {2008, 404}}),
             (QList<QPointF>{{2006, 378}, {2007, 378}, {2007, 416}, {2008, 416}, {2008, 404}}));
  }

  void compactNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("80M") << 80000000.0 << "80M";
    QTest::newRow("one decimal") << 84452000.0 << "84.5M";
    QTest::newRow("thousands") << 1500.0 << "1.5K";
    QTest::newRow("below a thousand") << 999.0 << "999";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("rounds up into the next unit") << 999960.0 << "1M";
    QTest::newRow("billions") << 1347000000.0 << "1.3B";
    QTest::newRow("negative") << -2500.0 << "-2.5K";
    QTest::newRow("just below a thousand") << 999.97 << "1K";
  }
  void compactNumber() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ChartMath::compactNumber(value), text);
  }

  void labels() {
    QCOMPARE(ChartMath::labelFromFormat(QStringLiteral("{value}%"), 16), QStringLiteral("16%"));
    QCOMPARE(ChartMath::labelFromFormat(QStringLiteral("{value}°F"), 30), QStringLiteral("30°F"));
    QCOMPARE(ChartMath::labelFromFormat(QStringLiteral("{value}%"), 1.5), QStringLiteral("1.5%"));
  }

  void tooltipFormat() {
    const QString format = QStringLiteral("Literacy rate : point.x%\nGDP growth rate : point.y\nPopulation : point.sizeB");
    QCOMPARE(ChartMath::formatTooltip(format, {{"x", 92.2}, {"y", 7.8}, {"size", 1.347}}),
             QStringLiteral("Literacy rate : 92.2%\nGDP growth rate : 7.8\nPopulation : 1.347B"));
    // A text x stays as it is; a value the point lacks leaves nothing.
    QCOMPARE(ChartMath::formatTooltip(QStringLiteral("point.x : point.y (point.size)"), {{"x", "Jan"}, {"y", 35.53}}),
             QStringLiteral("Jan : 35.53 ()"));
  }

  void ticks_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("spline axis") << 16.0 << 28.0 << 4.0 << QList<double>{16, 20, 24, 28};
    QTest::newRow("area axis") << 0.0 << 90.0 << 30.0 << QList<double>{0, 30, 60, 90};
    QTest::newRow("end off the steps") << 0.5 << 1.9 << 0.5 << QList<double>{0.5, 1.0, 1.5};
    QTest::newRow("no interval: nice steps") << 0.0 << 84452000.0 << 0.0
                                             << QList<double>{0, 2.5e7, 5e7, 7.5e7, 1e8};
  }
  void ticks() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, interval);
    QFETCH(QList<double>, values);
    QCOMPARE(ChartMath::ticks(minimum, maximum, interval), values);
  }

  void seasonBands() {
    const QColor winter(0xFF74B6C2);
    const QColor spring(0xFF4BBD8A);
    const QColor summer(0xFFFFBA53);
    const QColor autumn(0xFFC26E15);
    const QGradientStops stops = ChartMath::hardStops(
        {winter, spring, spring, summer, summer, autumn, autumn, winter},
        {0.165, 0.165, 0.416, 0.416, 0.666, 0.666, 0.918, 0.918});
    const struct {
      double at;
      QColor color;
    } cases[] = {{0, winter},      {0.16, winter}, {0.17, spring}, {0.41, spring}, {0.42, summer},
                 {0.6, summer},    {0.7, autumn},  {0.91, autumn}, {0.92, winter}, {1, winter}};
    for (const auto& sample : cases) {
      QVERIFY2(ChartMath::colorAt(stops, sample.at) == sample.color, qPrintable(QString::number(sample.at)));
    }
  }

  void labelInk() {
    QCOMPARE(ChartMath::labelColorOn(QColor(0xFFFFB400)), QColor(Qt::black));
    QCOMPARE(ChartMath::labelColorOn(QColor(0xFF315A74)), QColor(Qt::white));
  }

  // Sections run clockwise from twelve o'clock in their order, each its share
  // of the sum; negative values count as none, and nothing shared is no span.
  void pieSections() {
    const QList<ChartMath::PieSection> sections = ChartMath::pieSections({1, 0, 3, -2});
    QCOMPARE(sections.size(), 4);
    QCOMPARE(sections.at(0).start, 0.0);
    QCOMPARE(sections.at(0).span, 90.0);
    QCOMPARE(sections.at(1).span, 0.0);
    QCOMPARE(sections.at(2).start, 90.0);
    QCOMPARE(sections.at(2).span, 270.0);
    QCOMPARE(sections.at(3).span, 0.0);
    for (const ChartMath::PieSection& section : ChartMath::pieSections({0, 0})) QCOMPARE(section.span, 0.0);
    // The title of the section from three to six o'clock stands half way out
    // along its middle (y grows downwards).
    const QPointF centre = ChartMath::pieTitleCentre({90, 90}, 60);
    QVERIFY(std::abs(centre.x() - 30 * std::sqrt(0.5)) < 1e-9);
    QVERIFY(std::abs(centre.y() - 30 * std::sqrt(0.5)) < 1e-9);
  }

  // A two-line title (about 44 by 30) on a pie of radius 60: it stands on a
  // wide section, not on a thin or an empty one, nor on one too narrow for
  // its width.
  void pieTitleFits_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("fits");
    QTest::newRow("the whole pie") << 0.0 << 360.0 << 44.0 << true;
    QTest::newRow("a half") << 0.0 << 180.0 << 44.0 << true;
    QTest::newRow("a third") << 0.0 << 120.0 << 44.0 << true;
    QTest::newRow("a tenth") << 0.0 << 36.0 << 44.0 << false;
    QTest::newRow("an empty section") << 120.0 << 0.0 << 44.0 << false;
    QTest::newRow("wider than the pie") << 0.0 << 360.0 << 130.0 << false;
    QTest::newRow("most of the pie") << 30.0 << 300.0 << 44.0 << true;
    QTest::newRow("a quarter, too narrow for a long title") << 0.0 << 90.0 << 70.0 << false;
  }
  void pieTitleFits() {
    QFETCH(double, start);
    QFETCH(double, span);
    QFETCH(double, width);
    QFETCH(bool, fits);
    QCOMPARE(ChartMath::pieTitleFits(QSizeF(width, 30), {start, span}, 60), fits);
  }

  // A category axis draws whole labels, never cut: all where they fit, else
  // every n-th, none past the row's ends.
  void wholeLabelIndexes_data() {
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<double>("span");
    QTest::addColumn<QList<int>>("drawn");
    const QList<double> months(12, 20);
    QTest::newRow("twelve months with room") << months << 300.0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Every other: January would reach past the start, and so would
    // December, so from February or March alike: the first of them.
    QTest::newRow("twelve months, every other") << months << 200.0 << QList<int>{2, 4, 6, 8, 10};
    QTest::newRow("twelve months, every third") << months << 100.0 << QList<int>{1, 4, 7, 10};
    // The first maker is wider than its half slot: it would reach past the
    // start, so the labels start from the second.
    QTest::newRow("a wide first label") << QList<double>{50, 46, 33, 46, 42} << 205.0 << QList<int>{1, 3};
    QTest::newRow("not laid out yet") << months << 0.0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("no labels") << QList<double>{} << 100.0 << QList<int>{};
  }
  void wholeLabelIndexes() {
    QFETCH(QList<double>, widths);
    QFETCH(double, span);
    QFETCH(QList<int>, drawn);
    QCOMPARE(ChartMath::wholeLabelIndexes(widths, span), drawn);
  }

  // Each title's place on a pie of radius 60: a long one-line title (93 by
  // 32, a Swahili category and its share) stands on a section of more than
  // half the pie wherever the section starts, inside the circle and clear of
  // the other titles, which keep their places; a section smaller than its
  // title, or empty, has none.
  void pieTitlePlaces() {
    const QSizeF longTitle(93, 32);
    const QSizeF shortTitle(44, 30);
    for (double start = 0; start < 360; start += 15) {
      const QList<ChartMath::PieSection> sections = ChartMath::pieSections({62, 20, 13, 5, 0});
      QList<ChartMath::PieSection> turned;
      for (const ChartMath::PieSection& section : sections) turned.append({section.start + start, section.span});
      const QList<QSizeF> sizes{longTitle, shortTitle, shortTitle, longTitle, shortTitle};
      const QList<std::optional<QPointF>> places = ChartMath::pieTitlePlaces(sizes, turned, 60);
      QCOMPARE(places.size(), 5);
      QVERIFY2(places.at(0).has_value(), qPrintable(QString::number(start)));
      // What stands on its section untouched stays there.
      for (int i = 1; i < 3; ++i) {
        if (const auto alone = ChartMath::pieTitlePlace(sizes.at(i), turned.at(i), 60))
          QCOMPARE(places.at(i), alone);
      }
      QVERIFY2(!places.at(3).has_value(), "a section of 5% holds no 93 by 32 title");
      QVERIFY2(!places.at(4).has_value(), "an empty section holds no title");
      QList<QRectF> boxes;
      for (int i = 0; i < 5; ++i) {
        if (!places.at(i)) continue;
        const QRectF box(places.at(i)->x() - sizes.at(i).width() / 2, places.at(i)->y() - sizes.at(i).height() / 2,
                         sizes.at(i).width(), sizes.at(i).height());
        for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
          QVERIFY(std::hypot(corner.x(), corner.y()) <= 60 + 1e-9);
        for (const QRectF& other : boxes) QVERIFY2(!other.intersects(box), qPrintable(QString::number(start)));
        boxes.append(box);
      }
    }
    // A title that fits half way out stays there.
    const QList<std::optional<QPointF>> half = ChartMath::pieTitlePlaces({shortTitle}, {{0, 180}}, 60);
    QCOMPARE(*half.at(0), ChartMath::pieTitleCentre({0, 180}, 60));
  }
};

QTEST_GUILESS_MAIN(TestChartLayer)
#include "tst_chart_layer.moc"
