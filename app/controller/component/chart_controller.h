#pragma once

#include "controller/my_controller.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace ChartSamples {
/// A sample point of the charts page. Absent values are NaN.
struct ChartSampleData {
  /// A year (number) or a category (month, country, maker).
  QVariant x;
  double y = std::numeric_limits<double>::quiet_NaN();
  double xValue = std::numeric_limits<double>::quiet_NaN();
  double yValue = std::numeric_limits<double>::quiet_NaN();
  double secondSeriesY = std::numeric_limits<double>::quiet_NaN();
  double thirdSeriesY = std::numeric_limits<double>::quiet_NaN();
  QColor pointColor;
  double size = std::numeric_limits<double>::quiet_NaN();
};
/// A point of the line chart.
struct ChartData {
  double x = 0;
  double y = 0;
  double y2 = 0;
};
}  // namespace ChartSamples

/// The charts page: the sample lists of its eight charts (made once) and
/// their series, handed to the view as plain lists: a series is
/// {"name", "points": [{"x", "y", ...}]}, a bar chart {"categories", "sets":
/// [{"name", "values"}]}. Series builders make new lists on every call.
class ChartController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Tooltip settings: {"enabled", "header", "marker", "format",
  /// "atPointer"}; an empty header shows none, a missing one the series' name.
  Q_PROPERTY(QVariantMap columnTooltip READ columnTooltip CONSTANT)
  Q_PROPERTY(QVariantMap areaTooltip READ areaTooltip CONSTANT)
  Q_PROPERTY(QVariantMap bubbleTooltip READ bubbleTooltip CONSTANT)
  Q_PROPERTY(QVariantMap scatterTooltip READ scatterTooltip CONSTANT)

 public:
  Q_INVOKABLE explicit ChartController(QObject* parent = nullptr);

  void onInit() override;

  [[nodiscard]] const QList<ChartSamples::ChartData>& lineData() const { return m_lineData; }
  [[nodiscard]] const QList<ChartSamples::ChartSampleData>& splineData() const { return m_splineData; }
  [[nodiscard]] const QList<ChartSamples::ChartSampleData>& barData() const { return m_barData; }
  [[nodiscard]] const QList<ChartSamples::ChartSampleData>& scatterData() const { return m_scatterData; }
  [[nodiscard]] const QList<ChartSamples::ChartSampleData>& stepLineData() const { return m_stepLineData; }
  [[nodiscard]] QVariantMap columnTooltip() const { return m_columnTooltip; }
  [[nodiscard]] QVariantMap areaTooltip() const { return m_areaTooltip; }
  [[nodiscard]] QVariantMap bubbleTooltip() const { return m_bubbleTooltip; }
  [[nodiscard]] QVariantMap scatterTooltip() const { return m_scatterTooltip; }

  /// "Germany" and "England" over the line data.
  Q_INVOKABLE QVariantList getDefaultLineSeries() const;
  /// "Brazil", "Sweden", "Greece" over the spline data.
  Q_INVOKABLE QVariantList getDashedSplineSeries() const;
  /// "US": the twelve months' temperatures ("x" the month).
  Q_INVOKABLE QVariantList getAreaZoneSeries() const;
  /// {"categories": the countries, "sets": "2015", "2016", "2017"}.
  Q_INVOKABLE QVariantMap getDefaultBarSeries() const;
  /// "North America", "Europe", "Asia", "Africa": points {"x" literacy,
  /// "y" growth, "size" population, "country"}.
  Q_INVOKABLE QVariantList getMultipleBubbleSeries() const;
  /// "India" (diamond), "China" (triangle), "Japan" (pentagon), with "shape".
  Q_INVOKABLE QVariantList getScatterShapesSeries() const;
  /// "USA", "UK", "Korea", "Japan" over the step-line data.
  Q_INVOKABLE QVariantList getDashedStepLineSeries() const;
  /// The column chart's five points: {"x" the maker, "y" shipments}.
  Q_INVOKABLE QVariantList columnChartPoints() const;

  /// A tooltip's text for a point ({"x", "y", "size"}) of a series: the
  /// setting's format when it has one, else "x : y"; the header (the series'
  /// name unless the setting gives one) on a line above.
  Q_INVOKABLE static QString tooltipText(const QVariantMap& tooltip, const QString& seriesName,
                                         const QVariantMap& point);

 private:
  QList<ChartSamples::ChartData> m_lineData;
  QList<ChartSamples::ChartSampleData> m_splineData;
  QVariantMap m_columnTooltip;
  QVariantMap m_areaTooltip;
  QList<ChartSamples::ChartSampleData> m_barData;
  QVariantMap m_bubbleTooltip;
  QList<ChartSamples::ChartSampleData> m_scatterData;
  QVariantMap m_scatterTooltip;
  QList<ChartSamples::ChartSampleData> m_stepLineData;
};
