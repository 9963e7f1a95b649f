#pragma once

#include <QColor>
#include <QGradientStops>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <optional>

// The arithmetic of the chart layer: shapes, curves, label texts and
// palettes that the chart items and pages draw with. Pure functions, so the
// views only place what these compute.
namespace ChartMath {

/// The outline of a column topped by a pointed roof: its left eave 20 below
/// the top, the apex at the top's centre, the right eave, the bottom right
/// and the bottom left corner (y grows downwards). The whole shape sits
/// (bottom - top) * (1 - factor) lower while an entry animation runs
/// (factor 0 to 1). No rectangle (not laid out yet): no points. A column
/// lower than the roof keeps the same five points and folds over itself.
[[nodiscard]] QList<QPointF> pentagonColumn(const std::optional<QRectF>& rect, double factor);

/// The column palettes: "classic" for the older component style, "light" and
/// "dark" for the newer one by the theme's brightness.
enum class ColumnPalette { Classic, Light, Dark };
[[nodiscard]] const QList<QColor>& columnPalette(ColumnPalette palette);
/// The palette for a style and brightness.
[[nodiscard]] ColumnPalette paletteFor(bool newerStyle, bool dark);
/// The colour of the column at this point index: past the palette's end the
/// palette starts again (index modulo its size); a negative index takes the
/// first entry.
[[nodiscard]] QColor columnColor(ColumnPalette palette, int index);

/// A natural cubic spline through the points (x strictly growing), sampled
/// `stepsPerSegment` times between each pair of neighbours: the points
/// themselves are on it, and its second derivative is 0 at both ends. Fewer
/// than three points: the points as they are (a straight line or nothing).
/// Points whose x does not grow are dropped so the curve stays a function.
[[nodiscard]] QList<QPointF> naturalSpline(const QList<QPointF>& points, int stepsPerSegment = 16);

/// A step line through the points: each value holds until the next x, where
/// the line rises or falls straight to the next value.
[[nodiscard]] QList<QPointF> stepLine(const QList<QPointF>& points);

/// A number in the compact form of a locale: 80000000 -> "80M",
/// 1500 -> "1.5K", 999 -> "999"; at most one decimal, trailing zero dropped.
[[nodiscard]] QString compactNumber(double value, const QLocale& locale = QLocale(QLocale::English));

/// A label from a format holding "{value}" ("{value}%", "{value}°F"): the
/// value written as the shortest decimal text ("16", "17.5").
[[nodiscard]] QString labelFromFormat(const QString& format, double value);

/// A tooltip text from a format: "point.x", "point.y" and "point.size" are
/// replaced by the point's values, each as its shortest decimal text
/// ("Population : point.sizeB" -> "Population : 1.347B"). A value the point
/// lacks leaves its placeholder empty.
[[nodiscard]] QString formatTooltip(const QString& format, const QVariantMap& point);

/// Tick values from `minimum` to `maximum` in steps of `interval` (both ends
/// included when they fall on a step). A non-positive interval, or a range
/// that would give more than 1000 ticks: a "nice" step (1, 2, 2.5 or 5 times
/// a power of ten) giving about `count` ticks that cover the whole range.
[[nodiscard]] QList<double> ticks(double minimum, double maximum, double interval = 0, int count = 5);

/// Gradient stops from paired colours and positions, in order of position.
/// Two stops at one position make a hard edge (the second is moved a hair
/// on, as a gradient keeps one colour per position); before the first stop
/// the first colour holds, after the last the last one.
[[nodiscard]] QGradientStops hardStops(const QList<QColor>& colors, const QList<double>& stops);
/// The colour such a gradient shows at a position from 0 to 1.
[[nodiscard]] QColor colorAt(const QGradientStops& stops, double position);

/// Which labels of a row of equal slots along `span` are drawn, each whole
/// and centred on its slot: every one where the widest fits its slot with
/// `gap` to spare, else every n-th, n as small as keeps them `gap` apart;
/// never one that would reach past either end of the row, and of the n ways
/// to start the one that draws the most (the first of them on a tie). No
/// span yet: all of them.
[[nodiscard]] QList<int> wholeLabelIndexes(const QList<double>& widths, double span, double gap = 4);

/// The radius of a bubble whose size lies in [minSize, maxSize]: linear from
/// `minRadius` to `maxRadius`; all sizes equal: the middle radius.
[[nodiscard]] double bubbleRadius(double size, double minSize, double maxSize, double minRadius, double maxRadius);

/// Black or white, whichever reads better on the fill (data labels inside a
/// column).
[[nodiscard]] QColor labelColorOn(const QColor& fill);

/// A pie's sections: for each value, where it starts and how far it runs, in
/// degrees clockwise from twelve o'clock, in order, each as its share of the
/// sum of the values. A negative value counts as 0; a sum of 0 gives every
/// section a span of 0.
struct PieSection {
  double start = 0;
  double span = 0;
};
[[nodiscard]] QList<PieSection> pieSections(const QList<double>& values);

/// Where a section's title stands: its centre on the section's middle line,
/// `at` of the radius out from the pie's centre (the pie's centre is 0,0; y
/// grows downwards).
[[nodiscard]] QPointF pieTitleCentre(const PieSection& section, double radius, double at = 0.5);

/// Whether a title of this size, centred as pieTitleCentre puts it, lies
/// wholly on its section (inside the radius and between the section's two
/// edges). A section of no span holds nothing; a whole pie holds what fits
/// inside its circle.
[[nodiscard]] bool pieTitleFits(const QSizeF& title, const PieSection& section, double radius, double at = 0.5);

/// The same for a title centred at `centre` (the pie's centre is 0,0).
[[nodiscard]] bool pieTitleFitsAt(const QSizeF& title, const PieSection& section, double radius, QPointF centre);

/// Where a title of this size stands on its section: half way out along the
/// middle line where it fits there; otherwise the place on the section
/// nearest to that point where it fits (a section wider than half the pie
/// holds a long title near the pie's centre); nothing where it fits nowhere.
[[nodiscard]] std::optional<QPointF> pieTitlePlace(const QSizeF& title, const PieSection& section, double radius);

/// Where each section's title (of the size at the same index; an empty size
/// is no title) stands: on its section by pieTitlePlace; else, for a section
/// at least as large as its title, on the pie over the section's middle line
/// (half way out, or the nearest point of that line where it stays inside
/// the circle), crossing an edge but no other title; the larger sections are
/// placed first. Nothing for a title that has no such place.
[[nodiscard]] QList<std::optional<QPointF>> pieTitlePlaces(const QList<QSizeF>& titles, const QList<PieSection>& sections,
                                                         double radius);

}  // namespace ChartMath
