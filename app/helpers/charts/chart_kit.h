#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

/// The chart layer for the views (QML singleton `ChartKit`): what Qt Charts'
/// QML types do not offer (natural splines, step lines, compact and
/// formatted axis labels, dash patterns, hard-stop gradient fills, bubble
/// sizes, the column palettes) and the tooltip texts. The series functions
/// take a Qt Charts series made in QML; anything else is ignored. They are
/// carried out by data/charts.so, loaded on the first call, so that the
/// application itself does not load Qt Charts.
class ChartKit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  static ChartKit* create(QQmlEngine*, QJSEngine*);

  /// Points of a natural cubic spline through the points (a list of points),
  /// `steps` per segment.
  Q_INVOKABLE static QVariantList naturalSpline(const QVariantList& points, int steps = 16);
  /// Points of a step line through the points.
  Q_INVOKABLE static QVariantList stepLine(const QVariantList& points);
  /// 80000000 -> "80M" in the application's language.
  Q_INVOKABLE static QString compact(double value);
  /// "{value}%" with 16 -> "16%".
  Q_INVOKABLE static QString label(const QString& format, double value);
  /// A tooltip text: "point.x", "point.y", "point.size" replaced by the
  /// point's "x", "y" and "size".
  Q_INVOKABLE static QString tooltip(const QString& format, const QVariantMap& point);
  /// The colour of a custom column: the newer component style takes the
  /// light or dark palette by `dark`, the older the classic one; the index
  /// wraps round the five entries.
  Q_INVOKABLE static QColor columnColor(bool newerStyle, bool dark, int index);
  /// The colours of `count` columns in order.
  Q_INVOKABLE static QVariantList columnColors(bool newerStyle, bool dark, int count);
  /// The text face at a pixel size and weight, for axis labels and titles
  /// drawn by the chart view.
  Q_INVOKABLE static QFont font(double pixelSize, int weight = 400);
  /// A category axis's labels, each drawn whole along `span` pixels in this
  /// font: those ChartMath::wholeLabelIndexes keeps, the others blank
  /// (distinct texts that draw nothing, as an axis wants its categories
  /// distinct). No span yet: all.
  Q_INVOKABLE static QStringList wholeLabels(const QStringList& labels, const QFont& font, double span);
  /// A bubble's radius for its size, linear from minRadius (the smallest
  /// size) to maxRadius (the largest).
  Q_INVOKABLE static double bubbleRadius(double size, double minSize, double maxSize, double minRadius,
                                         double maxRadius);
  /// The index of the point (a list of points) nearest to `at`; -1 for none.
  Q_INVOKABLE static int nearest(const QVariantList& points, QPointF at);

  /// Fills a CategoryAxis with labels on tick values from `minimum` to
  /// `maximum` every `interval` (0: about five nice ticks), each label
  /// `format` ("{value}%") or, for "compact", the compact number; sets the
  /// axis range to the ticks' span (at least minimum to maximum).
  Q_INVOKABLE static void fillAxis(QObject* axis, double minimum, double maximum, double interval,
                                   const QString& format);
  /// Removes every label of a CategoryAxis.
  Q_INVOKABLE static void clearAxis(QObject* axis);
  /// Puts an axis on a side of a series' chart (Qt.AlignTop, AlignRight …)
  /// and attaches it to the series: the chart view's own way fails for a
  /// series made with createSeries (its top axis lands at the bottom).
  Q_INVOKABLE static void attachAxis(QObject* series, QObject* axis, int alignment);
  /// The colour of an axis' title.
  Q_INVOKABLE static void setTitleColor(QObject* axis, const QColor& color);
  /// Gives a line series a dashed pen: `dashes` are on/off lengths in pixels.
  Q_INVOKABLE static void setDashes(QObject* series, const QVariantList& dashes, double width);
  /// Fills an area series with a gradient running across its own bounding
  /// rectangle from left to right, `colors` at `stops` (hard edges where two
  /// stops meet).
  Q_INVOKABLE static void setGradientFill(QObject* series, const QVariantList& colors, const QVariantList& stops);
  /// Gives each point of a scatter series its own marker size (diameter).
  Q_INVOKABLE static void setMarkerSizes(QObject* series, const QVariantList& sizes);

 private:
  explicit ChartKit(QObject* parent = nullptr) : QObject(parent) {}
};
