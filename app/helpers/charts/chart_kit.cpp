/*
 * Serves QML with chart helpers along two paths. Calculations unpack variant lists where needed
 * and leave the arithmetic to ChartMath, except for the nearest-point search, which is done here.
 * Calls that change a live axis or series turn away null objects first, then look up a function by
 * name in a library loaded on demand, and do nothing when the lookup gives null. The class keeps
 * no state of its own.
 */
#include "chart_kit.h"

#include <QFontMetricsF>

#include "chart_math.h"
#include "helpers/theme/app_fonts.h"
#include "helpers/utils/late_library.h"

#include <algorithm>
#include <limits>

namespace {
// Gives one point per entry, so indexes stay aligned; a variant that holds no point becomes (0, 0)
// instead of being skipped.
QList<QPointF> chartKitPoints(const QVariantList& points) {
  QList<QPointF> out;
  out.reserve(points.size());
  for (const QVariant& point : points) out.append(point.toPointF());
  return out;
}
// The helpers that change Qt Charts' objects live in data/charts.so
// (chart_series.cpp), loaded the first time one is called.
template <typename Entry>
Entry chartKitEntry(const char* symbol) {
  // A symbol name carries no types, so each caller's Entry alias must match the exported
  // function's parameters exactly.
  return reinterpret_cast<Entry>(LateLibrary::resolve(QStringLiteral("charts"), symbol));
}
QVariantList chartKitVariants(const QList<QPointF>& points) {
  QVariantList out;
  out.reserve(points.size());
  for (const QPointF& point : points) out.append(point);
  return out;
}
}  // namespace

ChartKit* ChartKit::create(QQmlEngine*, QJSEngine*) { return new ChartKit; }

QVariantList ChartKit::naturalSpline(const QVariantList& points, int steps) {
  return chartKitVariants(ChartMath::naturalSpline(chartKitPoints(points), steps));
}

QVariantList ChartKit::stepLine(const QVariantList& points) {
  return chartKitVariants(ChartMath::stepLine(chartKitPoints(points)));
}

// The default locale decides the decimal point and digits; the K, M, B and T suffixes are the same
// in each language.
QString ChartKit::compact(double value) { return ChartMath::compactNumber(value, QLocale()); }

QString ChartKit::label(const QString& format, double value) { return ChartMath::labelFromFormat(format, value); }

QString ChartKit::tooltip(const QString& format, const QVariantMap& point) {
  return ChartMath::formatTooltip(format, point);
}

QColor ChartKit::columnColor(bool newerStyle, bool dark, int index) {
  return ChartMath::columnColor(ChartMath::paletteFor(newerStyle, dark), index);
}

QVariantList ChartKit::columnColors(bool newerStyle, bool dark, int count) {
  QVariantList colors;
  // Going through columnColor keeps the wrap-round: a count of 7 gives entries 0 to 4, then 0 and
  // 1.
  for (int i = 0; i < count; ++i) colors.append(columnColor(newerStyle, dark, i));
  return colors;
}

QFont ChartKit::font(double pixelSize, int weight) {
  QFont font(AppFonts::poppinsFamily(weight));
  // QFont needs a pixel size above 0. Fractions are cut off, so 11.9 gives 11, while 0.4 is raised
  // to 1.
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  return font;
}

QStringList ChartKit::wholeLabels(const QStringList& labels, const QFont& font, double span) {
  const QFontMetricsF metrics(font);
  QList<double> widths;
  widths.reserve(labels.size());
  for (const QString& label : labels) widths.append(metrics.horizontalAdvance(label));
  const QList<int> drawn = ChartMath::wholeLabelIndexes(widths, span);
  // The indexes are distinct, so equal sizes mean nothing was dropped; this also covers an empty
  // list and a span of 0.
  if (drawn.size() == labels.size()) return labels;
  QStringList shown;
  shown.reserve(labels.size());
  // A dropped label i becomes i + 1 zero-width spaces, one for index 0 and two for index 1, so the
  // blanks differ and the list keeps its length.
  for (int i = 0; i < static_cast<int>(labels.size()); ++i)
    shown.append(drawn.contains(i) ? labels.at(i) : QString(i + 1, QChar(0x200B)));
  return shown;
}

double ChartKit::bubbleRadius(double size, double minSize, double maxSize, double minRadius, double maxRadius) {
  return ChartMath::bubbleRadius(size, minSize, maxSize, minRadius, maxRadius);
}

int ChartKit::nearest(const QVariantList& points, QPointF at) {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::max();
  for (int i = 0; i < points.size(); ++i) {
    const QPointF point = points.at(i).toPointF();
    const double dx = point.x() - at.x();
    const double dy = point.y() - at.y();
    const double distance = dx * dx + dy * dy;
    // Squared distances order the points as real ones would. Strictly less lets the first of
    // several equally near points win.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void ChartKit::fillAxis(QObject* axis, double minimum, double maximum, double interval, const QString& format) {
  using Entry = void (*)(QObject*, double, double, double, const QString&);
  // Checked before the lookup, so a null axis does not cause the library to load.
  if (axis == nullptr) return;
  if (auto entry = chartKitEntry<Entry>("norvia_chart_fill_axis")) entry(axis, minimum, maximum, interval, format);
}

void ChartKit::clearAxis(QObject* axis) {
  using Entry = void (*)(QObject*);
  if (axis == nullptr) return;
  if (auto entry = chartKitEntry<Entry>("norvia_chart_clear_axis")) entry(axis);
}

void ChartKit::attachAxis(QObject* series, QObject* axis, int alignment) {
  using Entry = void (*)(QObject*, QObject*, int);
  if (series == nullptr || axis == nullptr) return;
  if (auto entry = chartKitEntry<Entry>("norvia_chart_attach_axis")) entry(series, axis, alignment);
}

void ChartKit::setTitleColor(QObject* axis, const QColor& color) {
  using Entry = void (*)(QObject*, const QColor&);
  if (axis == nullptr) return;
  if (auto entry = chartKitEntry<Entry>("norvia_chart_title_color")) entry(axis, color);
}

void ChartKit::setDashes(QObject* series, const QVariantList& dashes, double width) {
  using Entry = void (*)(QObject*, const QVariantList&, double);
  if (series == nullptr) return;
  if (auto entry = chartKitEntry<Entry>("norvia_chart_dashes")) entry(series, dashes, width);
}

void ChartKit::setGradientFill(QObject* series, const QVariantList& colors, const QVariantList& stops) {
  using Entry = void (*)(QObject*, const QVariantList&, const QVariantList&);
  if (series == nullptr) return;
  if (auto entry = chartKitEntry<Entry>("norvia_chart_gradient_fill")) entry(series, colors, stops);
}

void ChartKit::setMarkerSizes(QObject* series, const QVariantList& sizes) {
  using Entry = void (*)(QObject*, const QVariantList&);
  if (series == nullptr) return;
  if (auto entry = chartKitEntry<Entry>("norvia_chart_marker_sizes")) entry(series, sizes);
}
