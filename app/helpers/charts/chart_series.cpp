// The chart layer's helpers that change Qt Charts' own objects: built on
// their own with Qt Charts (data/charts.so), so that the application library
// does not load Qt Charts at start; ChartKit looks them up on first use, by
// which time a chart's view has loaded Qt Charts anyway.
#include "chart_math.h"

#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QBrush>
#include <QtCharts/QCategoryAxis>
#include <QLinearGradient>
#include <QLocale>
#include <QPen>
#include <QtCharts/QXYSeries>

#include <algorithm>

extern "C" Q_DECL_EXPORT void norvia_chart_clear_axis(QObject* axis) {
  if (auto* category = qobject_cast<QCategoryAxis*>(axis)) {
    for (const QString& label : category->categoriesLabels()) category->remove(label);
  }
}

extern "C" Q_DECL_EXPORT void norvia_chart_fill_axis(QObject* axis, double minimum, double maximum, double interval,
                                                     const QString& format) {
  auto* category = qobject_cast<QCategoryAxis*>(axis);
  if (category == nullptr) return;
  norvia_chart_clear_axis(category);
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

extern "C" Q_DECL_EXPORT void norvia_chart_attach_axis(QObject* series, QObject* axis, int alignment) {
  auto* chartSeries = qobject_cast<QAbstractSeries*>(series);
  auto* chartAxis = qobject_cast<QAbstractAxis*>(axis);
  if (chartSeries == nullptr || chartAxis == nullptr || chartSeries->chart() == nullptr) return;
  QChart* chart = chartSeries->chart();
  const Qt::Alignment side(alignment);
  // An axis stands on one side of the chart: one left elsewhere moves over.
  if (chart->axes().contains(chartAxis) && chartAxis->alignment() != side) chart->removeAxis(chartAxis);
  if (!chart->axes().contains(chartAxis)) chart->addAxis(chartAxis, side);
  if (!chartSeries->attachedAxes().contains(chartAxis)) chartSeries->attachAxis(chartAxis);
}

extern "C" Q_DECL_EXPORT void norvia_chart_title_color(QObject* axis, const QColor& color) {
  if (auto* chartAxis = qobject_cast<QAbstractAxis*>(axis)) chartAxis->setTitleBrush(QBrush(color));
}

extern "C" Q_DECL_EXPORT void norvia_chart_dashes(QObject* series, const QVariantList& dashes, double width) {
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

extern "C" Q_DECL_EXPORT void norvia_chart_gradient_fill(QObject* series, const QVariantList& colors,
                                                         const QVariantList& stops) {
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

extern "C" Q_DECL_EXPORT void norvia_chart_marker_sizes(QObject* series, const QVariantList& sizes) {
  auto* xy = qobject_cast<QXYSeries*>(series);
  if (xy == nullptr) return;
  for (int i = 0; i < sizes.size() && i < xy->count(); ++i) {
    xy->setPointConfiguration(i, QXYSeries::PointConfiguration::Size, sizes.at(i).toDouble());
  }
}
