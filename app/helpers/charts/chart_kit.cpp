#include "chart_kit.h"

#include "chart_math.h"
#include "helpers/theme/app_fonts.h"

#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAreaSeries>
#include <QBrush>
#include <QtCharts/QCategoryAxis>
#include <QLinearGradient>
#include <QPen>
#include <QtCharts/QXYSeries>

#include <algorithm>
#include <limits>

namespace {
QList<QPointF> chartKitPoints(const QVariantList& points) {
  QList<QPointF> out;
  out.reserve(points.size());
  for (const QVariant& point : points) out.append(point.toPointF());
  return out;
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
  for (int i = 0; i < count; ++i) colors.append(columnColor(newerStyle, dark, i));
  return colors;
}

QFont ChartKit::font(double pixelSize, int weight) {
  QFont font(AppFonts::poppinsFamily(weight));
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  return font;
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
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void ChartKit::fillAxis(QObject* axis, double minimum, double maximum, double interval, const QString& format) {
  auto* category = qobject_cast<QCategoryAxis*>(axis);
  if (category == nullptr) return;
  for (const QString& label : category->categoriesLabels()) category->remove(label);
  const QList<double> values = ChartMath::ticks(minimum, maximum, interval);
  if (values.isEmpty()) return;
  const double low = std::min(minimum, values.constFirst());
  const double high = std::max(maximum, values.constLast());
  // Labels stand on the categories' end values: the first category ends on
  // the first tick, so it starts a hair before it.
  category->setStartValue(low - std::max(1e-9, (high - low) * 1e-6));
  for (double value : values) {
    category->append(format == QLatin1String("compact") ? ChartMath::compactNumber(value, QLocale())
                                                         : ChartMath::labelFromFormat(format, value),
                     value);
  }
  category->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  category->setRange(low, high);
}

void ChartKit::setTitleColor(QObject* axis, const QColor& color) {
  if (auto* chartAxis = qobject_cast<QAbstractAxis*>(axis)) chartAxis->setTitleBrush(QBrush(color));
}

void ChartKit::setDashes(QObject* series, const QVariantList& dashes, double width) {
  auto* xy = qobject_cast<QXYSeries*>(series);
  if (xy == nullptr || width <= 0) return;
  QPen pen = xy->pen();
  pen.setWidthF(width);
  pen.setCapStyle(Qt::FlatCap);
  QList<qreal> pattern;
  // A pen's dash lengths are in units of its width.
  for (const QVariant& dash : dashes) pattern.append(std::max(0.1, dash.toDouble() / width));
  if (pattern.size() % 2 == 1) pattern.append(pattern.constLast());
  if (pattern.isEmpty()) {
    pen.setStyle(Qt::SolidLine);
  } else {
    pen.setDashPattern(pattern);
  }
  xy->setPen(pen);
}

void ChartKit::setGradientFill(QObject* series, const QVariantList& colors, const QVariantList& stops) {
  auto* area = qobject_cast<QAreaSeries*>(series);
  if (area == nullptr) return;
  QList<QColor> colorList;
  for (const QVariant& color : colors) colorList.append(color.value<QColor>());
  QList<double> stopList;
  for (const QVariant& stop : stops) stopList.append(stop.toDouble());
  QLinearGradient gradient(0, 1, 1, 1);
  gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
  gradient.setStops(ChartMath::hardStops(colorList, stopList));
  area->setBrush(QBrush(gradient));
}

void ChartKit::setMarkerSizes(QObject* series, const QVariantList& sizes) {
  auto* xy = qobject_cast<QXYSeries*>(series);
  if (xy == nullptr) return;
  for (int i = 0; i < sizes.size() && i < xy->count(); ++i) {
    xy->setPointConfiguration(i, QXYSeries::PointConfiguration::Size, sizes.at(i).toDouble());
  }
}
