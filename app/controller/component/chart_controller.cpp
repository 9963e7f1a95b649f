/*
 * Holds the sample data of the charts page and reshapes it into the maps and lists the view draws.
 * onInit() fills the row lists and the tooltip settings; the series builders then walk the rows
 * and pick one field per series. Before onInit() the builders that read those lists return their
 * named series without points. The area, bubble and column data are literals inside their own
 * methods and do not depend on it. tooltipText() joins a tooltip setting with a point to make the
 * text shown.
 */
#include "chart_controller.h"

#include "helpers/charts/chart_math.h"

namespace {
// x is a QVariant because it is a year in some charts and a month, country or maker in others.
QVariantMap chartPoint(const QVariant& x, double y) { return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}}; }

QVariantMap chartSeries(const QString& name, const QVariantList& points) {
  return {{QStringLiteral("name"), name}, {QStringLiteral("points"), points}};
}

// Fills the fields most charts use and leaves xValue, yValue and size at NaN, the mark of an
// absent value. The step-line rows need a fourth series and set yValue themselves.
ChartSamples::ChartSampleData chartRow(const QVariant& x, double y, double second, double third) {
  ChartSamples::ChartSampleData row;
  row.x = x;
  row.y = y;
  row.secondSeriesY = second;
  row.thirdSeriesY = third;
  return row;
}

// Plain character pointers and doubles let the table of bubbles be constexpr; the texts become
// QStrings when the series are built.
struct ChartBubble {
  const char* series;
  const char* country;
  double literacy;
  double growth;
  double size;
};
}  // namespace

ChartController::ChartController(QObject* parent) : MyController(parent) {}

void ChartController::onInit() {
  // Each row is the year, then y for Germany and y2 for England.
  m_lineData = {{2005, 21, 28}, {2006, 24, 44}, {2007, 36, 48}, {2008, 38, 50},
                {2009, 54, 66}, {2010, 57, 78}, {2011, 70, 84}};
  m_splineData = {chartRow(1997, 17.79, 20.32, 22.44), chartRow(1998, 18.2, 21.46, 25.18),
                  chartRow(1999, 17.44, 21.72, 24.15), chartRow(2000, 19, 22.86, 25.83),
                  chartRow(2001, 18.93, 22.87, 25.69), chartRow(2002, 17.58, 21.87, 24.75),
                  chartRow(2003, 16.83, 21.67, 27.38), chartRow(2004, 17.93, 21.65, 25.31)};
  // The header is present but empty, which tooltipText() takes as "no header". The area setting
  // below has no header key at all, so there the series' name stands above the text.
  m_columnTooltip = {{QStringLiteral("enabled"), true}, {QStringLiteral("header"), QString()},
                     {QStringLiteral("marker"), false}};
  m_areaTooltip = {{QStringLiteral("enabled"), true}, {QStringLiteral("marker"), false},
                   {QStringLiteral("atPointer"), true}};
  m_barData = {chartRow(QStringLiteral("France"), 84452000, 82682000, 86861000),
               chartRow(QStringLiteral("Spain"), 68175000, 75315000, 81786000),
               chartRow(QStringLiteral("US"), 77774000, 76407000, 76941000),
               chartRow(QStringLiteral("Italy"), 50732000, 52372000, 58253000),
               chartRow(QStringLiteral("Mexico"), 32093000, 35079000, 39291000),
               chartRow(QStringLiteral("UK"), 34436000, 35814000, 37651000)};
  // The only setting with a format of its own; tooltipText() uses it in place of the default
  // "point.x : point.y". In this chart x is the literacy, y the growth and size the population.
  m_bubbleTooltip = {
      {QStringLiteral("enabled"), true},
      {QStringLiteral("header"), QString()},
      {QStringLiteral("marker"), false},
      {QStringLiteral("format"),
       QStringLiteral("Literacy rate : point.x%\nGDP growth rate : point.y\nPopulation : point.sizeB")}};
  m_scatterData = {chartRow(1950, 0.8, 1.4, 2),   chartRow(1955, 1.2, 1.7, 2.4), chartRow(1960, 0.9, 1.5, 2.2),
                   chartRow(1965, 1, 1.6, 2.5),   chartRow(1970, 0.8, 1.4, 2.2), chartRow(1975, 1, 1.8, 2.4),
                   chartRow(1980, 1, 1.7, 2),     chartRow(1985, 1.2, 1.9, 2.3), chartRow(1990, 1.1, 1.4, 2),
                   chartRow(1995, 1.2, 1.8, 2.2), chartRow(2000, 1.4, 2, 2.4)};
  m_scatterTooltip = {{QStringLiteral("enabled"), true}, {QStringLiteral("header"), QString()},
                      {QStringLiteral("marker"), false}};
  // Columns are the year, USA, UK, Korea and Japan: 2006 has 378, 463, 519 and 570. The order
  // matters, as the loop below reads them by number.
  const double steps[][5] = {{2006, 378, 463, 519, 570}, {2007, 416, 449, 508, 579}, {2008, 404, 458, 502, 563},
                             {2009, 390, 450, 495, 550}, {2010, 376, 425, 485, 545}, {2011, 365, 430, 470, 525}};
  // The other lists are assigned whole, but this one is appended to, so without the clear a second
  // onInit() would double its rows.
  m_stepLineData.clear();
  for (const auto& step : steps) {
    // Column 2 is passed over here and goes into yValue on the next line, so UK sits in yValue
    // while Korea and Japan take the second and third series.
    ChartSamples::ChartSampleData row = chartRow(step[0], step[1], step[3], step[4]);
    row.yValue = step[2];
    m_stepLineData.append(row);
  }
  MyController::onInit();
}

QVariantList ChartController::getDefaultLineSeries() const {
  QVariantList germany;
  QVariantList england;
  for (const ChartSamples::ChartData& row : m_lineData) {
    germany.append(chartPoint(row.x, row.y));
    england.append(chartPoint(row.x, row.y2));
  }
  return {chartSeries(QStringLiteral("Germany"), germany), chartSeries(QStringLiteral("England"), england)};
}

QVariantList ChartController::getDashedSplineSeries() const {
  QVariantList brazil;
  QVariantList sweden;
  QVariantList greece;
  for (const ChartSamples::ChartSampleData& row : m_splineData) {
    brazil.append(chartPoint(row.x, row.y));
    sweden.append(chartPoint(row.x, row.secondSeriesY));
    greece.append(chartPoint(row.x, row.thirdSeriesY));
  }
  return {chartSeries(QStringLiteral("Brazil"), brazil), chartSeries(QStringLiteral("Sweden"), sweden),
          chartSeries(QStringLiteral("Greece"), greece)};
}

QVariantList ChartController::getAreaZoneSeries() const {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static constexpr double temperatures[] = {35.53, 46.06, 46.06, 50.86, 60.89, 70.27,
                                            75.65, 74.7,  65.91, 54.28, 46.33, 35.71};
  QVariantList points;
  // The 12 must match the length of both arrays, which are paired by index: "Jan" with 35.53,
  // "Dec" with 35.71.
  for (int i = 0; i < 12; ++i) points.append(chartPoint(QString::fromLatin1(months[i]), temperatures[i]));
  return {chartSeries(QStringLiteral("US"), points)};
}

// Bars are paired by position, not by x: value i of each set belongs to category i. One pass over
// the rows fills the four lists together and so keeps them in step; France is entry 0, with
// 84452000 in the "2015" set.
QVariantMap ChartController::getDefaultBarSeries() const {
  QStringList categories;
  QVariantList first;
  QVariantList second;
  QVariantList third;
  for (const ChartSamples::ChartSampleData& row : m_barData) {
    categories.append(row.x.toString());
    first.append(row.y);
    second.append(row.secondSeriesY);
    third.append(row.thirdSeriesY);
  }
  const auto set = [](const QString& name, const QVariantList& values) {
    return QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("values"), values}};
  };
  return {{QStringLiteral("categories"), categories},
          {QStringLiteral("sets"), QVariantList{set(QStringLiteral("2015"), first), set(QStringLiteral("2016"), second),
                                                set(QStringLiteral("2017"), third)}}};
}

// Groups neighbouring rows of the same series name, so the rows of a series must stay together in
// the table; a row placed apart would open a second series of that name. The 17 rows give four
// series of 2, 3, 10 and 2 points.
QVariantList ChartController::getMultipleBubbleSeries() const {
  static constexpr ChartBubble bubbles[] = {
      {"North America", "US", 99.4, 2.2, 0.312},   {"North America", "Mexico", 86.1, 4.0, 0.115},
      {"Europe", "Germany", 99, 0.7, 0.0818},      {"Europe", "Russia", 99.6, 3.4, 0.143},
      {"Europe", "Netherland", 79.2, 3.9, 0.162},  {"Asia", "China", 92.2, 7.8, 1.347},
      {"Asia", "India", 74, 6.5, 1.241},           {"Asia", "Indonesia", 90.4, 6.0, 0.238},
      {"Asia", "Japan", 99, 0.2, 0.128},           {"Asia", "Philippines", 92.6, 6.6, 0.096},
      {"Asia", "Hong Kong", 82.2, 3.97, 0.7},      {"Asia", "Jordan", 72.5, 4.5, 0.7},
      {"Asia", "Australia", 81, 3.5, 0.21},        {"Asia", "Mongolia", 66.8, 3.9, 0.028},
      {"Asia", "Taiwan", 78.4, 2.9, 0.231},        {"Africa", "Egypt", 72, 2.0, 0.0826},
      {"Africa", "Nigeria", 61.3, 1.45, 0.162}};
  QVariantList series;
  QString current;
  QVariantList points;
  for (const ChartBubble& bubble : bubbles) {
    const QString name = QString::fromLatin1(bubble.series);
    // A new name closes the series before it: at Germany the two North American points are stored
    // under their own name. The empty check keeps the first row from storing a series with no name
    // and no points.
    if (name != current && !current.isEmpty()) {
      series.append(chartSeries(current, points));
      // The stored series has its own value of the list, so clearing this one does not empty it.
      points.clear();
    }
    current = name;
    QVariantMap point = chartPoint(bubble.literacy, bubble.growth);
    point.insert(QStringLiteral("size"), bubble.size);
    point.insert(QStringLiteral("country"), QString::fromLatin1(bubble.country));
    points.append(point);
  }
  // The loop stores a series only when the next one begins, so the last, Africa, has to be added
  // here.
  series.append(chartSeries(current, points));
  return series;
}

QVariantList ChartController::getScatterShapesSeries() const {
  QVariantList india;
  QVariantList china;
  QVariantList japan;
  for (const ChartSamples::ChartSampleData& row : m_scatterData) {
    india.append(chartPoint(row.x, row.y));
    china.append(chartPoint(row.x, row.secondSeriesY));
    japan.append(chartPoint(row.x, row.thirdSeriesY));
  }
  // The shape goes into the finished series map beside "name" and "points"; it applies to the
  // series as a whole, not to a point.
  QVariantMap first = chartSeries(QStringLiteral("India"), india);
  first.insert(QStringLiteral("shape"), QStringLiteral("diamond"));
  QVariantMap second = chartSeries(QStringLiteral("China"), china);
  second.insert(QStringLiteral("shape"), QStringLiteral("triangle"));
  QVariantMap third = chartSeries(QStringLiteral("Japan"), japan);
  third.insert(QStringLiteral("shape"), QStringLiteral("pentagon"));
  return {first, second, third};
}

QVariantList ChartController::getDashedStepLineSeries() const {
  QVariantList usa;
  QVariantList uk;
  QVariantList korea;
  QVariantList japan;
  for (const ChartSamples::ChartSampleData& row : m_stepLineData) {
    usa.append(chartPoint(row.x, row.y));
    // UK comes from yValue, not from secondSeriesY, to match the way onInit() lays out these rows.
    // Reading the fields in their usual order would put Korea's numbers under UK.
    uk.append(chartPoint(row.x, row.yValue));
    korea.append(chartPoint(row.x, row.secondSeriesY));
    japan.append(chartPoint(row.x, row.thirdSeriesY));
  }
  return {chartSeries(QStringLiteral("USA"), usa), chartSeries(QStringLiteral("UK"), uk),
          chartSeries(QStringLiteral("Korea"), korea), chartSeries(QStringLiteral("Japan"), japan)};
}

QVariantList ChartController::columnChartPoints() const {
  return {chartPoint(QStringLiteral("Corvane"), 12.54), chartPoint(QStringLiteral("Delphix"), 13.46),
          chartPoint(QStringLiteral("Aurex"), 9.18), chartPoint(QStringLiteral("Lumetra"), 4.56),
          chartPoint(QStringLiteral("Quobit"), 5.29)};
}

// Builds the body first, then sets the header above it. With the area setting and the series "US"
// the result is "US", a line break and the body; with the column setting it is the body alone. The
// "enabled", "marker" and "atPointer" entries play no part here.
QString ChartController::tooltipText(const QVariantMap& tooltip, const QString& seriesName, const QVariantMap& point) {
  // A missing key yields an empty string, so a setting without a format and one with an empty
  // format both get the default.
  const QString format = tooltip.value(QStringLiteral("format")).toString();
  const QString body = !format.isEmpty()
                           ? ChartMath::formatTooltip(format, point)
                           : ChartMath::formatTooltip(QStringLiteral("point.x : point.y"), point);
  // contains() is needed because value() alone gives an empty text both for a missing header and
  // for an empty one, and the two mean different things.
  const QString header =
      tooltip.contains(QStringLiteral("header")) ? tooltip.value(QStringLiteral("header")).toString() : seriesName;
  // An empty header adds no line break, so the text does not start with a blank line; an empty
  // series name has the same effect.
  return header.isEmpty() ? body : header + QLatin1Char('\n') + body;
}
