// The rules behind the interface kit: screen classes, size texts and the
// grid's rows and widths, text styles, shadows, star ratings and the number
// formatter.
#include "helpers/theme/app_style.h"
#include "helpers/theme/app_theme.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/widgets/my_kit.h"
#include "helpers/widgets/my_screen_media.h"
#include "helpers/widgets/my_text_style.h"
#include "helpers/widgets/uimixin.h"
#include "support/test_environment.h"

#include <QTest>

namespace {

using Type = MyScreenMediaType;

// Each text becomes one cell's sizes, and the second member stays empty. A slot that needs a
// hidden cell sets displays afterwards, as rowsAndGutters does.
QList<MyFlexCell> cellsOf(const QStringList& sizes) {
  QList<MyFlexCell> cells;
  for (const QString& size : sizes) cells.append({size, {}});
  return cells;
}

// "6,6,6,6,6,6" for xs … xxl.
QString columns(const QMap<Type, double>& map) {
  // Classes are written in the order of list(), and a class absent from the map prints as 0, so a
  // gap shows up in the comparison instead of shifting the later numbers.
  QStringList parts;
  for (Type type : MyScreenMediaTypes::list()) parts.append(QString::number(map.value(type)));
  return parts.join(QLatin1Char(','));
}

}  // namespace

// Qt Test calls the private slots in the order they are declared, and a slot with a _data partner
// runs once for each row. Screen classes, shadows, stars and numbers are plain computations. The
// text style, gutter and border slots read shared style state, so they build a TestEnvironment
// first, and those that need the style defaults also call AppStyle::init().
class TestKit : public QObject {
  Q_OBJECT

 private slots:
  // The rows stand on either side of each class boundary, such as 1199 and 1200 for md and lg, so
  // a comparison changed from < to <= fails on one of them.
  void screenClassOfWidth_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("type");
    QTest::newRow("0") << 0.0 << "xs";
    QTest::newRow("575") << 575.0 << "xs";
    // A fractional width just under the boundary stays in the lower class, so the width must not
    // be rounded before it is compared.
    QTest::newRow("575.9") << 575.9 << "xs";
    QTest::newRow("576") << 576.0 << "sm";
    // The sm class includes its round number and md starts at 769, whereas 576, 1200, 1400 and
    // 1800 each open the next class.
    QTest::newRow("768") << 768.0 << "sm";
    QTest::newRow("769") << 769.0 << "md";
    QTest::newRow("1199") << 1199.0 << "md";
    QTest::newRow("1200") << 1200.0 << "lg";
    QTest::newRow("1399") << 1399.0 << "lg";
    QTest::newRow("1400") << 1400.0 << "xl";
    QTest::newRow("1799") << 1799.0 << "xl";
    QTest::newRow("1800") << 1800.0 << "xxl";
    QTest::newRow("5000") << 5000.0 << "xxl";
  }
  void screenClassOfWidth() {
    QFETCH(double, width);
    QFETCH(QString, type);
    QCOMPARE(MyScreenMediaTypes::className(MyScreenMedia::getTypeFromWidth(width)), type);
  }

  // A named class sets the columns for itself and for the wider classes up to the next one named;
  // narrower classes keep the default of 12. With "sm-6 xl-3", xs stays at 12, sm to lg get 6, and
  // xl and xxl get 3.
  void sizeTexts_data() {
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("columns");  // xs,sm,md,lg,xl,xxl
    QTest::newRow("empty") << "" << "12,12,12,12,12,12";
    QTest::newRow("lg-6 md-12") << "lg-6 md-12" << "12,12,12,6,6,6";
    QTest::newRow("md-12 only") << "md-12" << "12,12,12,12,12,12";
    QTest::newRow("unknown class ignored") << "lg-6 mg-6" << "12,12,12,6,6,6";
    QTest::newRow("no class named") << "foo-3 bar" << "12,12,12,12,12,12";
    // The tokens run from widest to narrowest here, yet the result matches the ascending reading:
    // 12 for xs, 6 for sm and md, 2.4 from lg on. The order of different classes in the text has
    // no effect.
    QTest::newRow("fractional") << "xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12" << "12,6,6,2.4,2.4,2.4";
    QTest::newRow("lg-3.5") << "lg-3.5" << "12,12,12,3.5,3.5,3.5";
    // The name xxl contains xl, so a search for "xl-" inside the text would wrongly give xl 3
    // columns as well.
    QTest::newRow("xxl is not xl") << "xxl-3" << "12,12,12,12,12,3";
    QTest::newRow("xl then xxl") << "xl-4 xxl-3" << "12,12,12,12,4,3";
    QTest::newRow("later token wins") << "md-4 md-8" << "12,12,8,8,8,8";
    QTest::newRow("smaller class fills up") << "sm-6 xl-3" << "12,6,6,6,3,3";
    // Splitting at single spaces leaves an empty token between the two sizes, which has to be
    // skipped like an unknown one.
    QTest::newRow("double space") << "sm-6  lg-4" << "12,6,6,4,4,4";
    QTest::newRow("not a number") << "lg-x" << "12,12,12,12,12,12";
    // Qt's text to double conversion accepts "inf" and "nan", so a successful conversion is not
    // enough; the value must also be finite, or the default of 12 stays.
    QTest::newRow("not finite") << "lg-inf md-nan" << "12,12,12,12,12,12";
  }
  void sizeTexts() {
    QFETCH(QString, sizes);
    QFETCH(QString, columns);
    // The local variable hides the helper of the same name, and the leading :: reaches the
    // function.
    QCOMPARE(::columns(MyScreenMedia::getFlexedDataFromString(sizes)), columns);
  }

  // Display texts fill upwards in the same way as sizes, with block as the default. In "md-none
  // xl-block", sm keeps block, md and lg are hidden, and xl switches back to block for itself and
  // xxl.
  void displayTexts() {
    const auto hidden = MyScreenMedia::getDisplayDataFromString(QStringLiteral("md-none xl-block"));
    QCOMPARE(hidden.value(Type::sm), MyDisplayType::block);
    QCOMPARE(hidden.value(Type::md), MyDisplayType::none);
    QCOMPARE(hidden.value(Type::lg), MyDisplayType::none);
    QCOMPARE(hidden.value(Type::xl), MyDisplayType::block);
    QCOMPARE(hidden.value(Type::xxl), MyDisplayType::block);
    // "xxl-none" hides the widest class only, not xl (whose name it holds).
    const auto widest = MyScreenMedia::getDisplayDataFromString(QStringLiteral("xxl-none"));
    QCOMPARE(widest.value(Type::xxl), MyDisplayType::none);
    QCOMPARE(widest.value(Type::xl), MyDisplayType::block);

    const auto none = MyScreenMedia::getDisplayDataFromString({});
    // std::all_of is true for an empty range, so the count is checked first to prove that the six
    // classes are really present.
    QCOMPARE(none.size(), 6);
    QVERIFY(std::all_of(none.cbegin(), none.cend(), [](MyDisplayType d) { return d == MyDisplayType::block; }));
  }

  // The pixel width of each cell and the row it lands in, at each class.
  void gridWidths_data() {
    // A box is its columns divided by 12, times the available width, with the fraction cut off:
    // 3.5 columns of 1000 are 291.67 and become 291. A box that no longer fits beside the earlier
    // ones starts the next run.
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("boxes");  // "width@run" per shown cell
    const QStringList halves{"lg-6", "lg-6"};
    QTest::newRow("two halves at lg") << halves << int(Type::lg) << 1000.0 << "500@0 500@0";
    // The text names lg only, so at md both cells fall back to 12 columns and each takes a run of
    // its own.
    QTest::newRow("two halves at md") << halves << int(Type::md) << 1000.0 << "1000@0 1000@1";
    QTest::newRow("two halves at xxl") << halves << int(Type::xxl) << 1000.0 << "500@0 500@0";
    const QStringList thirds{"lg-4 md-6", "lg-4 md-6", "lg-4 md-6"};
    QTest::newRow("thirds at lg") << thirds << int(Type::lg) << 1000.0 << "333@0 333@0 333@0";
    // At md each cell has 6 columns, so two boxes of 500 fill the first run and the third moves to
    // run 1.
    QTest::newRow("thirds at md") << thirds << int(Type::md) << 1000.0 << "500@0 500@0 500@1";
    QTest::newRow("thirds at sm") << thirds << int(Type::sm) << 700.0 << "700@0 700@1 700@2";
    const QStringList fifths{"xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12", "xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12",
                             "xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12", "xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12",
                             "xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12"};
    // 2.4 of 12 columns at 1210 is exactly 242, and five of them add up to 1210, so the last box
    // still fits in run 0.
    QTest::newRow("fifths at xl") << fifths << int(Type::xl) << 1210.0 << "242@0 242@0 242@0 242@0 242@0";
    QTest::newRow("fifths at md") << fifths << int(Type::md) << 900.0 << "450@0 450@0 450@1 450@1 450@2";
    QTest::newRow("fifths at xs") << fifths << int(Type::xs) << 500.0 << "500@0 500@1 500@2 500@3 500@4";
    QTest::newRow("fractional lg-3.5") << QStringList{"lg-3.5", "lg-8.5"} << int(Type::lg) << 1000.0
                                       << "291@0 708@0";
    // 13 of 12 columns at 1200 gives 1300. The box is neither shrunk to the available width nor
    // moved down: it takes run 0 alone and the next box opens run 1.
    QTest::newRow("wider than 12 first") << QStringList{"lg-13", "lg-6"} << int(Type::lg) << 1200.0 << "1300@0 600@1";
    // An empty text means 12 columns. The second box is half of 999, and 499.5 is cut to 499
    // rather than rounded up to 500.
    QTest::newRow("default 12") << QStringList{"", "lg-6"} << int(Type::lg) << 999.0 << "999@0 499@1";
  }
  void gridWidths() {
    QFETCH(QStringList, sizes);
    QFETCH(int, type);
    QFETCH(double, width);
    QFETCH(QString, boxes);
    QStringList drawn;
    // No spacing is passed here, so neighbouring boxes may touch and two of 500 fill a run of
    // 1000. rowsAndGutters covers the case with a spacing.
    for (const MyFlexBox& box : MyFlex::layout(cellsOf(sizes), static_cast<Type>(type), width, true, std::nullopt)) {
      drawn.append(QStringLiteral("%1@%2").arg(box.width).arg(box.run));
    }
    QCOMPARE(drawn.join(QLatin1Char(' ')), boxes);
  }

  // getGrouped() sorts cell indexes into rows by columns, getPadding() derives the gutters from a
  // cell's place in its row, and layout() combines both into boxes. The slot checks them in that
  // order, so the first failure points to the step at fault.
  void rowsAndGutters() {
    TestEnvironment env;
    // A first cell wider than 12 closes an empty first row.
    const auto rows = MyFlex::getGrouped(cellsOf({"lg-13", "lg-6", "lg-6", "lg-1"}), Type::lg);
    // 13 columns exceed 12 even in an empty row, so that row is closed empty and cell 0 lands in
    // the second. Cells 1 and 2 make exactly 12, and the single column of cell 3 would make 13, so
    // it opens the last row.
    QCOMPARE(rows, (QList<QList<int>>{{}, {0}, {1, 2}, {3}}));
    // Exactly 12 stays in the row; the sums are reals.
    QCOMPARE(MyFlex::getGrouped(cellsOf({"lg-2.4", "lg-2.4", "lg-2.4", "lg-2.4", "lg-2.4"}), Type::lg).size(), 1);
    // Hidden cells take no columns.
    QList<MyFlexCell> cells = cellsOf({"lg-6", "lg-6", "lg-6"});
    cells[1].displays = QStringLiteral("lg-none");
    // The hidden cell drops out, and the remaining 6 + 6 share one row. The rows keep the indexes
    // of the original list, hence 0 and 2 rather than 0 and 1.
    QCOMPARE(MyFlex::getGrouped(cells, Type::lg), (QList<QList<int>>{{0, 2}}));
    // At md neither lg-none nor lg-6 applies yet, so cell 1 is shown again and each cell takes a
    // full row.
    QCOMPARE(MyFlex::getGrouped(cells, Type::md), (QList<QList<int>>{{0}, {1}, {2}}));

    using Pair = std::pair<double, double>;
    // The arguments are the index in the row, the row's length, the content padding flag and the
    // spacing. Each side gets half the spacing: 10 gives 5, and without a spacing it is 12.
    QCOMPARE(MyFlex::getPadding(0, 3, true, std::nullopt), Pair(12, 12));
    QCOMPARE(MyFlex::getPadding(2, 3, true, 10.0), Pair(5, 5));
    // With the flag off, the first cell loses its left gutter and the last its right one; a cell
    // alone in its row is both first and last and has neither.
    QCOMPARE(MyFlex::getPadding(0, 3, false, std::nullopt), Pair(0, 12));
    QCOMPARE(MyFlex::getPadding(1, 3, false, std::nullopt), Pair(12, 12));
    QCOMPARE(MyFlex::getPadding(2, 3, false, std::nullopt), Pair(12, 0));
    QCOMPARE(MyFlex::getPadding(0, 1, false, std::nullopt), Pair(0, 0));

    // Without content padding the outer edges of every row have no gutter.
    const auto boxes = MyFlex::layout(cellsOf({"md-6", "md-6", "md-6"}), Type::md, 800, false, std::nullopt);
    // Boxes 0 and 1 share the first row with 6 + 6 columns and box 2 is alone in the second. Its
    // two zeros show that the edges are found per row, not over the whole list.
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[0].leftPadding, 0.0);
    QCOMPARE(boxes[0].rightPadding, 12.0);
    QCOMPARE(boxes[1].leftPadding, 12.0);
    QCOMPARE(boxes[1].rightPadding, 0.0);
    QCOMPARE(boxes[2].leftPadding, 0.0);
    QCOMPARE(boxes[2].rightPadding, 0.0);

    // Space between boxes pushes a box that no longer fits to the next run.
    const auto spaced = MyFlex::layout(cellsOf({"lg-6", "lg-6"}), Type::lg, 1000, true, 8.0);
    // 500 + 8 + 500 is 1008, which exceeds 1000. The cells still form one row of 12 columns, so a
    // row and a run are not the same thing once a spacing is given.
    QCOMPARE(spaced[0].run, 0);
    QCOMPARE(spaced[1].run, 1);
    QCOMPARE(spaced[1].x, 0.0);
  }

  // A requested weight is drawn one step lighter: 700 as 600 and 900 as 800, with 300 as the
  // lowest. A weight that comes from the type's own row is drawn unchanged, so bodyMedium without
  // a request has 400 while a request for 400 gives 300.
  void textStyles_data() {
    QTest::addColumn<QString>("type");  // "" is the general text
    // A QVariant can be invalid, which stands for "no weight requested" in this column and "no
    // weight drawn" in drawnWeight.
    QTest::addColumn<QVariant>("fontWeight");
    QTest::addColumn<double>("size");
    QTest::addColumn<QVariant>("drawnWeight");
    QTest::addColumn<double>("spacing");
    const QVariant none;
    QTest::newRow("general") << "" << none << 14.0 << QVariant(400) << 0.15;
    QTest::newRow("general 700") << "" << QVariant(700) << 14.0 << QVariant(600) << 0.15;
    QTest::newRow("displayLarge") << "displayLarge" << none << 57.0 << QVariant(400) << -0.25;
    QTest::newRow("headlineLarge") << "headlineLarge" << none << 32.0 << QVariant(400) << -0.2;
    QTest::newRow("headlineMedium") << "headlineMedium" << none << 28.0 << QVariant(400) << -0.15;
    QTest::newRow("headlineSmall") << "headlineSmall" << none << 26.0 << QVariant(400) << 0.0;
    QTest::newRow("titleMedium") << "titleMedium" << none << 16.0 << QVariant(400) << 0.1;
    QTest::newRow("labelLarge") << "labelLarge" << none << 14.0 << QVariant(500) << 0.1;
    QTest::newRow("labelLarge 700") << "labelLarge" << QVariant(700) << 14.0 << QVariant(600) << 0.1;
    QTest::newRow("labelSmall") << "labelSmall" << none << 11.0 << QVariant(500) << 0.5;
    QTest::newRow("bodyMedium") << "bodyMedium" << none << 14.0 << QVariant(400) << 0.25;
    QTest::newRow("bodySmall") << "bodySmall" << none << 12.0 << QVariant(400) << 0.4;
    QTest::newRow("400 draws as 300") << "bodyLarge" << QVariant(400) << 16.0 << QVariant(300) << 0.5;
    QTest::newRow("300") << "bodyLarge" << QVariant(300) << 16.0 << QVariant(300) << 0.5;
    QTest::newRow("900") << "bodyLarge" << QVariant(900) << 16.0 << QVariant(800) << 0.5;
    // 450 is not one of the known steps. It is not rounded to a neighbour, and the style comes
    // back without a weight while its size and spacing stay.
    QTest::newRow("450 has no weight") << "bodyLarge" << QVariant(450) << 16.0 << none << 0.5;
  }
  void textStyles() {
    QFETCH(QString, type);
    QFETCH(QVariant, fontWeight);
    QFETCH(double, size);
    QFETCH(QVariant, drawnWeight);
    QFETCH(double, spacing);
    TestEnvironment env;
    // The style tables must be filled before a style is requested. textColoursAndFactory shows
    // what empty tables give: a label without a weight and with the general spacing of 0.15.
    AppStyle::init();
    MyTextOptions options;
    // The empty name belongs to no type, so options.type stays unset and the general text is used.
    options.type = MyTextStyle::typeFromName(type);
    if (fontWeight.isValid()) options.fontWeight = fontWeight.toInt();
    const MyTextStyleData style = MyTextStyle::forText(options);
    QCOMPARE(style.fontSize, size);
    // Presence is compared before the value because the row for 450 expects none, and an empty
    // optional must not be dereferenced.
    QCOMPARE(style.fontWeight.has_value(), drawnWeight.isValid());
    if (drawnWeight.isValid()) QCOMPARE(*style.fontWeight, drawnWeight.toInt());
    QCOMPARE(style.letterSpacing, spacing);
    QCOMPARE(style.wordSpacing, std::optional<double>(0));
    QCOMPARE(style.color, AppTheme::theme().colorScheme.onSurface);
  }

  // The steps build on each other: muted stays set while xMuted is added, the dark theme stays
  // selected, and the style tables are emptied last because the earlier checks need them filled.
  void textColoursAndFactory() {
    TestEnvironment env;
    AppStyle::init();
    MyTextOptions options;
    options.color = QColor::fromRgba(0xFF17A497);
    options.muted = true;
    // Dimming replaces the alpha alone: 0xC8 is 200, and the red, green and blue of the given
    // colour are kept.
    QCOMPARE(MyTextStyle::forText(options).color.rgba(), 0xC817A497u);  // an explicit colour dims too
    options.xMuted = true;
    QCOMPARE(MyTextStyle::forText(options).color.alpha(), 160);  // xMuted wins

    MyTextStyleOptions bare;
    // Without a size and without a base style, getStyle() falls back to 40, not to the 14 of the
    // general text in forText().
    QCOMPARE(MyTextStyle::getStyle(bare).fontSize, 40.0);
    MyTextStyleData base;
    base.fontSize = 18;
    base.color = Qt::red;
    bare.textStyle = base;
    const MyTextStyleData fromBase = MyTextStyle::getStyle(bare);
    QCOMPARE(fromBase.fontSize, 18.0);  // only the size comes from the given style
    QCOMPARE(fromBase.color, AppTheme::theme().colorScheme.onSurface);

    // The builders: the row's size and spacing, the given weight or the row's.
    MyTextStyleOptions bold;
    bold.fontWeight = 700;
    bold.height = 1.5;
    const MyTextStyleData body = MyTextStyle::forType(MyTextType::bodySmall, bold);
    QCOMPARE(body.fontSize, 12.0);
    // The requested 700 goes through the same step down as in forText() and is drawn as 600.
    QCOMPARE(*body.fontWeight, 600);
    QCOMPARE(body.letterSpacing, 0.4);
    QCOMPARE(*body.height, 1.5);

    // The text colour follows the toolkit theme.
    ThemeCustomizer::setTheme(ThemeMode::dark);
    // The root view is not built in this slot, so the toolkit theme is put in place by hand from
    // the mode just set.
    AppTheme::setTheme(AppTheme::getThemeFromThemeMode());
    QCOMPARE(MyTextStyle::forText({}).color.rgba(), 0xFFD7D7D7u);

    // Before the tables are filled, only the sizes are known.
    MyTextStyle::resetForTesting();
    MyTextOptions label;
    label.type = MyTextType::labelLarge;
    const MyTextStyleData early = MyTextStyle::forText(label);
    QCOMPARE(early.fontSize, 14.0);
    // With filled tables labelLarge has weight 500 and spacing 0.1; now the weight is missing and
    // the spacing is the general 0.15.
    QVERIFY(!early.fontWeight.has_value());
    QCOMPARE(early.letterSpacing, 0.15);
    // The tables are shared by the whole program, so they are filled again here; left empty they
    // would carry over into the slots that follow.
    MyTextStyle::resetFontStyles();
  }

  void typeNames() {
    // The count makes sure the loop below does not pass merely because the list is empty.
    QCOMPARE(MyTextStyle::types().size(), 15);
    for (MyTextType type : MyTextStyle::types()) QCOMPARE(*MyTextStyle::typeFromName(MyTextStyle::typeName(type)), type);
    QVERIFY(!MyTextStyle::typeFromName(QStringLiteral("bodyHuge")).has_value());
  }

  // Spread is an eighth of the elevation and blur is twice the elevation, so 3 gives 0.375 and 6.
  // The offset moves by the elevation towards the named side, with negative values for left and
  // top.
  void shadows_data() {
    QTest::addColumn<double>("elevation");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("blur");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("default") << 3.0 << int(MyShadowPosition::bottom) << 0.375 << 6.0 << QPointF(0, 3);
    QTest::newRow("0.7 bottom") << 0.7 << int(MyShadowPosition::bottom) << 0.0875 << 1.4 << QPointF(0, 0.7);
    QTest::newRow("topLeft") << 2.0 << int(MyShadowPosition::topLeft) << 0.25 << 4.0 << QPointF(-2, -2);
    QTest::newRow("top") << 2.0 << int(MyShadowPosition::top) << 0.25 << 4.0 << QPointF(0, -2);
    QTest::newRow("topRight") << 2.0 << int(MyShadowPosition::topRight) << 0.25 << 4.0 << QPointF(2, -2);
    // The two side positions are not centred vertically: at elevation 2 they sit 0.5 down, whereas
    // center has no offset at all.
    QTest::newRow("centerLeft") << 2.0 << int(MyShadowPosition::centerLeft) << 0.25 << 4.0 << QPointF(-2, 0.5);
    QTest::newRow("center") << 2.0 << int(MyShadowPosition::center) << 0.25 << 4.0 << QPointF(0, 0);
    QTest::newRow("centerRight") << 2.0 << int(MyShadowPosition::centerRight) << 0.25 << 4.0 << QPointF(2, 0.5);
    QTest::newRow("bottomLeft") << 2.0 << int(MyShadowPosition::bottomLeft) << 0.25 << 4.0 << QPointF(-2, 2);
    QTest::newRow("bottomRight") << 2.0 << int(MyShadowPosition::bottomRight) << 0.25 << 4.0 << QPointF(2, 2);
  }
  void shadows() {
    QFETCH(double, elevation);
    QFETCH(int, position);
    QFETCH(double, spread);
    QFETCH(double, blur);
    QFETCH(QPointF, offset);
    const MyShadow shadow = MyShadow::make(elevation, static_cast<MyShadowPosition>(position));
    QCOMPARE(shadow.alpha, 25);
    QCOMPARE(shadow.spreadRadius, spread);
    QCOMPARE(shadow.blurRadius, blur);
    QCOMPARE(shadow.offset, offset);
  }

  void shadowText() {
    // make() without arguments must equal the "default" row above, elevation 3 at the bottom. The
    // text is compared exactly, including the ".0" of whole numbers and "null" for a colour that
    // is not set.
    QCOMPARE(MyShadow::make().toString(),
             QStringLiteral("MyShadow{alpha: 25, elevation: 3.0, spreadRadius: 0.375, blurRadius: 6.0, offset: "
                            "Offset(0.0, 3.0), position: MyShadowPosition.bottom, color: null, darkShadow: false}"));
  }

  // Each whole point lights a star, any remainder lights a half and the rest stay inactive. The
  // colour depends on the rating alone: red up to 1, orange for the rows from 2 to 3.5, green for
  // 4.2 and 5.
  void starRatings_data() {
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("stars");
    QTest::addColumn<QVariant>("lit");
    QTest::newRow("0") << 0.0 << 5 << "iiiii" << QVariant(QColor::fromRgba(0xFFF44336));
    QTest::newRow("0.5") << 0.5 << 5 << "hiiii" << QVariant(QColor::fromRgba(0xFFF44336));
    QTest::newRow("1") << 1.0 << 5 << "aiiii" << QVariant(QColor::fromRgba(0xFFF44336));
    QTest::newRow("2") << 2.0 << 5 << "aaiii" << QVariant(QColor::fromRgba(0xFFFF9800));
    QTest::newRow("3.5") << 3.5 << 5 << "aaahi" << QVariant(QColor::fromRgba(0xFFFF9800));
    // The remainder of 0.2 already draws a half star; it is not rounded down to four.
    QTest::newRow("4.2") << 4.2 << 5 << "aaaah" << QVariant(QColor::fromRgba(0xFF4CAF50));
    QTest::newRow("5") << 5.0 << 5 << "aaaaa" << QVariant(QColor::fromRgba(0xFF4CAF50));
    // A rating above the scale still fills the five stars but has no lit colour, so a caller has
    // to handle the empty value.
    QTest::newRow("6") << 6.0 << 5 << "aaaaa" << QVariant();
    QTest::newRow("3 of 8") << 3.0 << 8 << "aaaiiiii" << QVariant(QColor::fromRgba(0xFFFF9800));
    // The stars stop at the count, yet the colour still comes from the rating of 3: orange,
    // although the whole bar is lit.
    QTest::newRow("3 of 2") << 3.0 << 2 << "aa" << QVariant(QColor::fromRgba(0xFFFF9800));
    QTest::newRow("2.5 of 3") << 2.5 << 3 << "aah" << QVariant(QColor::fromRgba(0xFFFF9800));
  }
  void starRatings() {
    QFETCH(double, rating);
    QFETCH(int, count);
    QFETCH(QString, stars);
    QFETCH(QVariant, lit);
    const MyStarRatingData data = MyStarRatingData::fromRating(rating, count);
    QString drawn;
    for (MyStarKind kind : data.stars) {
      drawn.append(kind == MyStarKind::active ? 'a' : kind == MyStarKind::half ? 'h' : 'i');
    }
    QCOMPARE(drawn, stars);
    QCOMPARE(data.litColor.has_value(), lit.isValid());
    if (lit.isValid()) QCOMPARE(*data.litColor, lit.value<QColor>());
  }

  // The formatter works on text, not on a number: commas go into the integer part in groups of
  // three from the right, while the sign and the fraction are carried over as written.
  void numberFormatter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("1") << "1" << "1";
    QTest::newRow("999") << "999" << "999";
    QTest::newRow("1000") << "1000" << "1,000";
    QTest::newRow("123456") << "123456" << "123,456";
    QTest::newRow("1234567") << "1234567" << "1,234,567";
    QTest::newRow("fraction") << "1234.5" << "1,234.5";
    QTest::newRow("long fraction kept") << "1234.5678" << "1,234.5678";
    // The sign must not count as a digit, or three digits would come out as "-,123".
    QTest::newRow("negative") << "-123" << "-123";
    QTest::newRow("negative thousands") << "-1234567.25" << "-1,234,567.25";
    QTest::newRow("plus sign") << "+1000" << "+1,000";
    // An empty integer part stays empty; no leading zero is added.
    QTest::newRow("fraction only") << ".5" << ".5";
    QTest::newRow("zero fraction") << "0.123456" << "0.123456";
  }
  void numberFormatter() {
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(UIMixin::numberFormatter(text), formatted);
  }

  void inputBorders() {
    TestEnvironment env;
    AppStyle::init();
    const InputBorder outline = UIMixin::outlineInputBorder();
    QCOMPARE(outline.radius, 12.0);
    QCOMPARE(outline.width, 1.0);
    QCOMPARE(outline.color.alpha(), 80);
    // rgb() leaves the alpha out, so the base colour is compared here and the transparency of 80
    // on its own above.
    QCOMPARE(outline.color.rgb(), AppTheme::theme().colorScheme.onSurface.rgb());
    QCOMPARE(outline.strokeAlign, QStringLiteral("center"));
    const InputBorder focused = UIMixin::focusedInputBorder();
    // The focused border is opaque and uses the value that tst_theme.cpp expects for primaryColor.
    QCOMPARE(focused.color.rgba(), 0xFF275AC5u);
    QCOMPARE(focused.strokeAlign, QStringLiteral("inside"));
    QCOMPARE(UIMixin::getCompactDensity(), std::make_pair(-4, -4));
  }
};

// The macro supplies main() and the application object. The moc file has to be included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestKit)
#include "tst_kit.moc"
