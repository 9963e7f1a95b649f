/*
 * Turns plain numbers, points and colours into the shapes, texts, ticks and positions a chart
 * draws, keeping nothing between calls but constant palettes and one compiled expression. The pie
 * functions build on each other: pieSections yields angles, pieTitleCentre turns an angle into a
 * point, and pieTitleFitsAt is the strict test for a title there. pieTitlePlace tries the
 * preferred point and then scans for another, while pieTitlePlaces does this for a whole pie and
 * gives the leftover titles a looser second pass. They share one coordinate system, with the pie's
 * centre at 0,0, y growing downwards and degrees running clockwise from twelve.
 */
#include "chart_math.h"

#include <QLineF>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace ChartMath {

QList<QPointF> pentagonColumn(const std::optional<QRectF>& rect, double factor) {
  if (!rect) return {};
  constexpr double roof = 20;
  const double left = rect->left();
  const double right = rect->right();
  const double top = rect->top();
  const double bottom = rect->bottom();
  const double cx = rect->center().x();
  const double half = (right - left) / 2;
  // With top 100, bottom 300 and factor 0.25 the shift is 150, so the apex starts at 250 and the
  // base at 450; at factor 1 the shift is 0.
  const double shift = (bottom - top) * (1 - factor);
  return {QPointF(cx - half, top + shift + roof), QPointF(cx, top + shift), QPointF(cx + half, top + shift + roof),
          QPointF(cx + half, bottom + shift), QPointF(cx - half, bottom + shift)};
}

// The lists are function statics, so the returned reference stays valid after the call.
const QList<QColor>& columnPalette(ColumnPalette palette) {
  static const QList<QColor> classic{QColor(0xFF355C7D), QColor(0xFFC06C84), QColor(0xFFF67280), QColor(0xFFF8B195),
                                     QColor(0xFF74B49B)};
  static const QList<QColor> light{QColor(0xFF06AEE0), QColor(0xFF6355C7), QColor(0xFF315A74), QColor(0xFFFFB400),
                                   QColor(0xFF963C70)};
  static const QList<QColor> dark{QColor(0xFFFFF500), QColor(0xFF33B677), QColor(0xFFDA9646), QColor(0xFFC9588E),
                                  QColor(0xFF4DAAFF)};
  switch (palette) {
    case ColumnPalette::Classic: return classic;
    case ColumnPalette::Dark: return dark;
    case ColumnPalette::Light: break;
  }
  return light;
}

ColumnPalette paletteFor(bool newerStyle, bool dark) {
  if (!newerStyle) return ColumnPalette::Classic;
  return dark ? ColumnPalette::Dark : ColumnPalette::Light;
}

QColor columnColor(ColumnPalette palette, int index) {
  const QList<QColor>& colors = columnPalette(palette);
  // Index 7 gives 7 % 5 = 2. Negative indexes are caught first because % keeps the sign in C++,
  // and -1 would be out of range for at().
  return colors.at(index < 0 ? 0 : index % colors.size());
}

QList<QPointF> naturalSpline(const QList<QPointF>& input, int stepsPerSegment) {
  QList<QPointF> points;
  points.reserve(input.size());
  for (const QPointF& point : input) {
    // Compares with the last point kept, not the last one read: x values 0, 2, 1, 3 keep 0, 2, 3.
    // This makes the widths h[i] positive, which the divisions below rely on.
    if (points.isEmpty() || point.x() > points.constLast().x()) points.append(point);
  }
  const qsizetype n = points.size();
  if (n < 3) return points;
  // At least one step, as t divides by it; with one step the curve is just the points.
  const int steps = std::max(1, stepsPerSegment);
  // Second derivatives m[i], m[0] = m[n-1] = 0, from the tridiagonal system
  // h[i-1] m[i-1] + 2 (h[i-1] + h[i]) m[i] + h[i] m[i+1] = 6 (d[i] - d[i-1]).
  QList<double> h(n - 1);
  QList<double> slope(n - 1);
  for (qsizetype i = 0; i + 1 < n; ++i) {
    h[i] = points[i + 1].x() - points[i].x();
    slope[i] = (points[i + 1].y() - points[i].y()) / h[i];
  }
  QList<double> m(n, 0.0);
  QList<double> diag(n, 0.0);
  QList<double> rhs(n, 0.0);
  for (qsizetype i = 1; i + 1 < n; ++i) {
    // For (0,0), (1,1), (2,0) the widths are 1 and the slopes 1 and -1, so diag[1] = 4, rhs[1] =
    // -12 and m[1] = -3.
    diag[i] = 2 * (h[i - 1] + h[i]);
    rhs[i] = 6 * (slope[i] - slope[i - 1]);
  }
  // Thomas algorithm over the inner unknowns 1 … n-2.
  for (qsizetype i = 2; i + 1 < n; ++i) {
    // Removes m[i-1] from row i using the row above, which must already be reduced, so the loop
    // runs upwards. The diagonal outweighs its neighbours, so no row swaps are needed.
    const double w = h[i - 1] / diag[i - 1];
    diag[i] -= w * h[i - 1];
    rhs[i] -= w * rhs[i - 1];
  }
  // Back substitution runs downwards because each row needs the m[i+1] just solved; the last inner
  // row has the fixed 0 as its neighbour.
  for (qsizetype i = n - 2; i >= 1; --i) {
    const double next = i + 1 < n - 1 ? h[i] * m[i + 1] : 0.0;
    m[i] = (rhs[i] - next) / diag[i];
  }
  QList<QPointF> curve;
  curve.reserve((n - 1) * steps + 1);
  for (qsizetype i = 0; i + 1 < n; ++i) {
    const double x0 = points[i].x();
    const double y0 = points[i].y();
    const double y1 = points[i + 1].y();
    for (int s = 0; s < steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      const double a = 1 - t;
      const double x = x0 + t * h[i];
      // The straight line between the two points plus a bend from the second derivatives. The bend
      // is 0 at t = 0, so the curve meets each point. In the example above, t = 0.5 on the first
      // segment gives 0.5 + 1.125 / 6 = 0.6875.
      const double y = a * y0 + t * y1 + ((a * a * a - a) * m[i] + (t * t * t - t) * m[i + 1]) * h[i] * h[i] / 6;
      curve.append(QPointF(x, y));
    }
  }
  // Segments stop short of their right end, so a shared point appears once and the final one is
  // added here: 3 points at 16 steps give 33.
  curve.append(points.constLast());
  return curve;
}

QList<QPointF> stepLine(const QList<QPointF>& points) {
  QList<QPointF> line;
  line.reserve(points.size() * 2);
  for (qsizetype i = 0; i < points.size(); ++i) {
    // The corner takes the new x and the old y: (0,1), (2,3) becomes (0,1), (2,1), (2,3).
    if (i > 0) line.append(QPointF(points[i].x(), points[i - 1].y()));
    line.append(points[i]);
  }
  return line;
}

namespace {
QString shortestDecimal(double value) {
  // Six decimals, then trimmed: 17.5 goes from "17.500000" to "17.5", and 100 ends as "100"
  // because the trimming stops at the point.
  QString text = QString::number(value, 'f', 6);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  // A tiny negative such as -0.0000001 prints as "-0.000000" and is trimmed to "-0"; it should
  // read as plain zero.
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text;
}
}  // namespace

QString compactNumber(double value, const QLocale& locale) {
  struct Unit {
    double size;
    const char* suffix;
  };
  static constexpr Unit units[] = {{1, ""}, {1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}};
  constexpr int last = static_cast<int>(std::size(units)) - 1;
  const double magnitude = std::abs(value);
  int unit = 0;
  while (unit < last && magnitude >= units[unit + 1].size) ++unit;
  double scaled = std::round(value / units[unit].size * 10) / 10;
  // 999,960 rounds to 1000K: it reads as the next unit up.
  if (std::abs(scaled) >= 1000 && unit < last) {
    ++unit;
    scaled = std::round(value / units[unit].size * 10) / 10;
  }
  QString number = locale.toString(scaled, 'f', 1);
  // Built from the locale, so that German "80,0" loses its ending just as English "80.0" does.
  const QString zero = locale.decimalPoint() + locale.zeroDigit();
  if (number.endsWith(zero)) number.chop(zero.size());
  return number + QLatin1String(units[unit].suffix);
}

QString labelFromFormat(const QString& format, double value) {
  QString text = format;
  return text.replace(QStringLiteral("{value}"), shortestDecimal(value));
}

QString formatTooltip(const QString& format, const QVariantMap& point) {
  static const QRegularExpression placeholder(QStringLiteral("point\\.(x|y|size)"));
  QString out;
  qsizetype at = 0;
  auto match = placeholder.globalMatch(format);
  // Copies the text between matches and appends the values, so a substituted value is not searched
  // for placeholders again.
  while (match.hasNext()) {
    const QRegularExpressionMatch found = match.next();
    out += format.mid(at, found.capturedStart() - at);
    const QVariant value = point.value(found.captured(1));
    if (value.isValid()) {
      bool numeric = false;
      const double number = value.toDouble(&numeric);
      // Text that happens to look like a number, such as "007", is kept as written; only values
      // that are not strings are reformatted.
      out += numeric && value.typeId() != QMetaType::QString ? shortestDecimal(number) : value.toString();
    }
    at = found.capturedEnd();
  }
  out += format.mid(at);
  return out;
}

QList<double> ticks(double minimum, double maximum, double interval, int count) {
  if (maximum < minimum) std::swap(minimum, maximum);
  double step = interval;
  // A usable interval keeps the caller's ends: 0 to 25 by 10 gives 0, 10, 20. Only the branch
  // below widens the range.
  if (step <= 0 || (maximum - minimum) / step > 1000) {
    const double span = maximum - minimum;
    if (span <= 0) return {minimum};
    const double raw = span / std::max(1, count - 1);
    // Splits the raw step into a power of ten and a fraction from 1 up to 10. For 3 to 97 and 5
    // ticks, raw is 23.5, the fraction 2.35 becomes 2.5 and the step is 25, so the ticks run from
    // 0 to 100.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 2.5 ? 2.5 : fraction <= 5 ? 5 : 10;
    step = nice * power;
    minimum = std::floor(minimum / step) * step;
    // The small allowance stops a maximum that is a rounding error above a multiple from gaining a
    // further tick.
    maximum = std::ceil(maximum / step - 1e-9) * step;
  }
  QList<double> values;
  for (int i = 0;; ++i) {
    // Multiplying instead of adding the step repeatedly keeps rounding errors from building up.
    const double value = minimum + i * step;
    if (value > maximum + step * 1e-9) break;
    // Snaps rounding residue at zero, as in -0.3 + 3 * 0.1, so that the tick is exactly 0.
    values.append(std::abs(value) < step * 1e-9 ? 0.0 : value);
  }
  return values;
}

QGradientStops hardStops(const QList<QColor>& colors, const QList<double>& stops) {
  QGradientStops out;
  // Pairs without a partner are dropped; the shorter list decides.
  const qsizetype n = std::min(colors.size(), stops.size());
  for (qsizetype i = 0; i < n; ++i) out.append({std::clamp(stops[i], 0.0, 1.0), colors[i]});
  // The sort must be stable: of two stops at one position, the earlier in the input is the colour
  // left of the edge.
  std::stable_sort(out.begin(), out.end(), [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
  // QGradient keeps only one colour per position: two stops at one place are
  // parted by a hair, which draws as a hard edge.
  for (qsizetype i = 1; i < out.size(); ++i) {
    // Stops at 0.5 and 0.5 become 0.5 and 0.500001. Testing <= against the stop already moved lets
    // a third one at 0.5 move past both.
    if (out[i].first <= out[i - 1].first) out[i].first = std::min(1.0, out[i - 1].first + 1e-6);
  }
  return out;
}

QColor colorAt(const QGradientStops& stops, double position) {
  if (stops.isEmpty()) return {};
  if (position <= stops.constFirst().first) return stops.constFirst().second;
  for (qsizetype i = 1; i < stops.size(); ++i) {
    // Strictly less, so a position exactly on a stop starts the next segment with t = 0 and shows
    // that stop's own colour.
    if (position < stops[i].first) {
      const double span = stops[i].first - stops[i - 1].first;
      const double t = span <= 0 ? 1 : (position - stops[i - 1].first) / span;
      const QColor a = stops[i - 1].second;
      const QColor b = stops[i].second;
      return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                              static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                              static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                              static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    }
  }
  return stops.constLast().second;
}

QList<int> wholeLabelIndexes(const QList<double>& widths, double span, double gap) {
  const auto count = static_cast<int>(widths.size());
  QList<int> all;
  for (int i = 0; i < count; ++i) all.append(i);
  if (count == 0 || span <= 0) return all;
  const double slot = span / count;
  const double widest = *std::max_element(widths.cbegin(), widths.cend());
  // With slots of 25, a widest label of 60 and a gap of 4, 64 / 25 rounds up to every third label.
  // The allowance keeps an exact fit such as 50 / 25 at 2.
  const int step = std::max(1, static_cast<int>(std::ceil((widest + gap) / slot - 1e-9)));
  // A label reaching past an end of the row is not drawn by the axis at all.
  const auto inside = [&](int i) {
    // Half the label must fit between its slot's centre and both ends of the row. Twelve slots of
    // 25 put the first centre at 12.5, too close for a label 60 wide.
    return widths.at(i) / 2 <= (i + 0.5) * slot + 1e-9 && widths.at(i) / 2 <= (count - i - 0.5) * slot + 1e-9;
  };
  QList<int> best;
  // In that example start 0 loses label 0 and start 2 loses label 11, leaving three each, while
  // start 1 draws 1, 4, 7 and 10 and wins.
  for (int start = 0; start < step; ++start) {
    QList<int> shown;
    for (int i = start; i < count; i += step)
      if (inside(i)) shown.append(i);
    if (shown.size() > best.size()) best = shown;
  }
  return best;
}

double bubbleRadius(double size, double minSize, double maxSize, double minRadius, double maxRadius) {
  // Also keeps the division below from having a zero divisor.
  if (maxSize <= minSize) return (minRadius + maxRadius) / 2;
  // Sizes outside the range are held at its ends. Size 30 in 10 to 50 gives t = 0.5, so radii 5 to
  // 25 give 15.
  const double t = std::clamp((size - minSize) / (maxSize - minSize), 0.0, 1.0);
  return minRadius + t * (maxRadius - minRadius);
}

QColor labelColorOn(const QColor& fill) {
  // Undoes the sRGB curve, as the luminance weights apply to linear light. Black wins from a
  // luminance of about 0.18, so a mid grey already gets black text.
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const double luminance =
      0.2126 * channel(fill.redF()) + 0.7152 * channel(fill.greenF()) + 0.0722 * channel(fill.blueF());
  // Contrast with black (L + 0.05) / 0.05 against white 1.05 / (L + 0.05).
  return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

QList<PieSection> pieSections(const QList<double>& values) {
  double sum = 0;
  for (const double value : values) sum += std::max(0.0, value);
  QList<PieSection> sections;
  sections.reserve(values.size());
  double start = 0;
  for (const double value : values) {
    // Values 1, -2, 3 sum to 4 and give spans 90, 0 and 270; the negative one keeps its entry, so
    // indexes still match the values.
    const double span = sum > 0 ? std::max(0.0, value) / sum * 360.0 : 0.0;
    sections.append({start, span});
    start += span;
  }
  return sections;
}

namespace {

// A point's angle, clockwise from twelve, in degrees from 0 to 360.
double clockwiseDegrees(QPointF p) {
  // Taking x first and negating y turns the usual angle into a clockwise one from twelve: (1,0)
  // gives 90, (0,1) gives 180, and (-1,0) gives -90, which becomes 270.
  const double angle = std::atan2(p.x(), -p.y()) * 180.0 / M_PI;
  return angle < 0 ? angle + 360.0 : angle;
}

// Whether a point's angle lies within the section.
bool withinSection(QPointF p, const PieSection& section) {
  // Measuring from the section's start handles sections that pass twelve: start 350, span 20 and a
  // point at 5 give -345, then 15, which is inside.
  double offset = clockwiseDegrees(p) - std::fmod(section.start, 360.0);
  if (offset < 0) offset += 360.0;
  return offset <= section.span;
}

QRectF titleBox(QPointF centre, QSizeF size) {
  return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

// The corners must stay in order round the box, since pieTitleFitsAt joins neighbours to form its
// sides.
QList<QPointF> corners(const QRectF& box) {
  return {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
}

// A circle is convex, so four corners inside it mean the whole box is inside.
bool insideCircle(const QRectF& box, double radius) {
  const QList<QPointF> all = corners(box);
  return std::all_of(all.cbegin(), all.cend(), [radius](QPointF p) { return std::hypot(p.x(), p.y()) <= radius; });
}

double sectionArea(const PieSection& section, double radius) {
  return M_PI * radius * radius * std::min(section.span, 360.0) / 360.0;
}

}  // namespace

QPointF pieTitleCentre(const PieSection& section, double radius, double at) {
  // A section from 0 to 180 has its middle at 90, so radius 100 and at 0.5 give (50, 0).
  const double middle = (section.start + section.span / 2) * M_PI / 180.0;
  return {std::sin(middle) * radius * at, -std::cos(middle) * radius * at};
}

bool pieTitleFits(const QSizeF& title, const PieSection& section, double radius, double at) {
  return pieTitleFitsAt(title, section, radius, pieTitleCentre(section, radius, at));
}

namespace {

// Whether a title can have a place on a section at all: a section at least
// as large as the title, and a title narrower and lower than the pie.
bool roomFor(const QSizeF& title, const PieSection& section, double radius) {
  // A cheap test that spares the pixel scan: a title larger in area than its section cannot lie
  // wholly on it. The width and height limits also keep the scan's ranges from being negative.
  return section.span > 0 && !title.isEmpty() && title.width() * title.height() <= sectionArea(section, radius) &&
         title.width() < 2 * radius && title.height() < 2 * radius;
}

// Of every centre a pixel apart that keeps the title inside the circle, the
// one nearest half way out along the section's middle line that `takes`.
template <typename Takes>
std::optional<QPointF> nearestCentre(const QSizeF& title, const PieSection& section, double radius, Takes takes) {
  const QPointF preferred = pieTitleCentre(section, radius, 0.5);
  // These limits only keep the box within the square around the circle, so `takes` must test the
  // circle itself.
  const double halfWidth = radius - title.width() / 2;
  const double halfHeight = radius - title.height() / 2;
  std::optional<QPointF> best;
  double bestDistance = 0;
  for (double y = -std::floor(halfHeight); y <= halfHeight; y += 1) {
    for (double x = -std::floor(halfWidth); x <= halfWidth; x += 1) {
      const double distance = std::hypot(x - preferred.x(), y - preferred.y());
      // The distance is compared first because `takes` costs more. Ties keep the centre found
      // first, the upper one, then the one further left.
      if (best && distance >= bestDistance) continue;
      if (!takes(QPointF(x, y))) continue;
      best = QPointF(x, y);
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

std::optional<QPointF> pieTitlePlace(const QSizeF& title, const PieSection& section, double radius) {
  const QPointF preferred = pieTitleCentre(section, radius, 0.5);
  // Tried on its own, since the scan visits whole pixels only and may miss this exact point.
  if (pieTitleFitsAt(title, section, radius, preferred)) return preferred;
  if (!roomFor(title, section, radius)) return std::nullopt;
  return nearestCentre(title, section, radius,
                       [&](QPointF centre) { return pieTitleFitsAt(title, section, radius, centre); });
}

QList<std::optional<QPointF>> pieTitlePlaces(const QList<QSizeF>& titles, const QList<PieSection>& sections,
                                            double radius) {
  QList<std::optional<QPointF>> places(sections.size());
  QList<QRectF> taken;
  // A missing title counts as an empty size, which the fit tests reject, so `titles` may be
  // shorter than `sections`.
  const auto sizeAt = [&titles](qsizetype i) { return i < titles.size() ? titles.at(i) : QSizeF(); };
  for (qsizetype i = 0; i < sections.size(); ++i) {
    places[i] = pieTitlePlace(sizeAt(i), sections.at(i), radius);
    // Titles placed here lie wholly on their own sections, so they are not tested against each
    // other, only recorded for the second pass.
    if (places[i]) taken.append(titleBox(*places[i], sizeAt(i)));
  }
  // The rest, the largest section first: the place nearest half way out
  // along the middle line with the title inside the circle and its centre on
  // its section, clear of every title placed before.
  QList<qsizetype> rest;
  for (qsizetype i = 0; i < sections.size(); ++i)
    if (!places[i] && roomFor(sizeAt(i), sections.at(i), radius)) rest.append(i);
  std::stable_sort(rest.begin(), rest.end(),
                   [&sections](qsizetype a, qsizetype b) { return sections.at(a).span > sections.at(b).span; });
  for (const qsizetype i : rest) {
    const QSizeF size = sizeAt(i);
    places[i] = nearestCentre(size, sections.at(i), radius, [&](QPointF centre) {
      const QRectF box = titleBox(centre, size);
      // At the pie's very centre the angle means nothing, and atan2 would report twelve o'clock,
      // so centres less than a pixel out are refused.
      return std::hypot(centre.x(), centre.y()) >= 1 && withinSection(centre, sections.at(i)) &&
             insideCircle(box, radius) &&
             std::none_of(taken.cbegin(), taken.cend(), [&box](const QRectF& other) { return other.intersects(box); });
    });
    if (places[i]) taken.append(titleBox(*places[i], size));
  }
  return places;
}

bool pieTitleFitsAt(const QSizeF& title, const PieSection& section, double radius, QPointF centre) {
  if (section.span <= 0 || radius <= 0 || title.isEmpty()) return false;
  const QRectF box = titleBox(centre, title);
  if (!insideCircle(box, radius)) return false;
  // A whole pie has no edges to cross; the tolerance allows for rounding in the span.
  if (section.span >= 360.0 - 1e-9) return true;
  // Between the edges: every corner at an angle (clockwise from twelve) within
  // the section, and neither edge running through the box (a section wider
  // than half the pie is not convex).
  const QList<QPointF> all = corners(box);
  if (!std::all_of(all.cbegin(), all.cend(), [&section](QPointF p) { return withinSection(p, section); }))
    return false;
  // A box over the pie's centre covers the point where the section's edges meet.
  if (box.contains(QPointF(0, 0))) return false;
  for (const double edge : {section.start, section.start + section.span}) {
    const double angle = edge * M_PI / 180.0;
    // The edge can end at the radius because the box is already known to be inside the circle.
    const QLineF ray(QPointF(0, 0), QPointF(std::sin(angle) * radius, -std::cos(angle) * radius));
    for (int i = 0; i < 4; ++i) {
      // Only a crossing within both segments counts. This catches a title whose corners lie either
      // side of a narrow gap: with a section from 0 to 300, corners at 290 and 10 both pass, yet
      // the box spans the gap.
      if (ray.intersects(QLineF(all.at(i), all.at((i + 1) % 4)), nullptr) == QLineF::BoundedIntersection)
        return false;
    }
  }
  return true;
}

}  // namespace ChartMath
