/*
 * Paints columns, a line and a pie as QML items with QPainter. A setter stores its value, emits
 * changed and asks for a repaint; paint() later reads the stored members and leaves splines,
 * pentagons and pie sections to ChartMath. Painting and hit testing of columns share one layout
 * method, so the two agree. The pie works out its title places when a property changes, and both
 * paint() and shownTitles() read those stored places. A new size repaints without emitting
 * changed.
 */
#include "plot_items.h"

#include "chart_math.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

ColumnPlot::ColumnPlot(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void ColumnPlot::changedAndRepaint() {
  emit changed();
  update();
}

void ColumnPlot::setValues(const QVariantList& values) {
  m_values = values;
  changedAndRepaint();
}
void ColumnPlot::setMinimum(double value) {
  if (qFuzzyCompare(value, m_minimum)) return;
  m_minimum = value;
  changedAndRepaint();
}
void ColumnPlot::setMaximum(double value) {
  if (qFuzzyCompare(value, m_maximum)) return;
  m_maximum = value;
  changedAndRepaint();
}
void ColumnPlot::setWidthFactor(double value) {
  m_widthFactor = std::clamp(value, 0.0, 1.0);
  changedAndRepaint();
}
void ColumnPlot::setColors(const QVariantList& colors) {
  m_colors = colors;
  changedAndRepaint();
}
void ColumnPlot::setTopRadius(double value) {
  m_topRadius = std::max(0.0, value);
  changedAndRepaint();
}
void ColumnPlot::setPentagon(bool value) {
  if (value == m_pentagon) return;
  m_pentagon = value;
  changedAndRepaint();
}
void ColumnPlot::setProgress(double value) {
  value = std::clamp(value, 0.0, 1.0);
  // qFuzzyCompare is relative, so it would take 0 and 1e-15 as different; adding 1 to both sides
  // turns it into a tolerance of about 1e-12.
  if (qFuzzyCompare(value + 1, m_progress + 1)) return;
  m_progress = value;
  changedAndRepaint();
}
void ColumnPlot::setLabels(const QStringList& labels) {
  m_labels = labels;
  changedAndRepaint();
}
void ColumnPlot::setLabelPixelSize(double value) {
  m_labelPixelSize = value;
  changedAndRepaint();
}
void ColumnPlot::setLabelFamily(const QString& value) {
  m_labelFamily = value;
  changedAndRepaint();
}

// Maps a value to the item's y, which grows downwards: in a range of 0 to 200 and a height of 100,
// the value 50 lands at 100 * (1 - 0.25) = 75. A range without extent puts everything on the
// bottom edge instead of dividing by zero.
double ColumnPlot::yOf(double value) const {
  const double span = m_maximum - m_minimum;
  if (span <= 0) return height();
  return height() * (1 - (value - m_minimum) / span);
}

// Centres the column in one of the equal slots: 4 values in a width of 200 give slots of 50, and
// at a width factor of 0.8 the column at index 1 is 40 wide and starts at 50 + 5 = 55.
QRectF ColumnPlot::columnRect(int index) const {
  const qsizetype count = m_values.size();
  if (index < 0 || index >= count || width() <= 0) return {};
  const double slot = width() / static_cast<double>(count);
  const double columnWidth = slot * m_widthFactor;
  const double left = slot * index + (slot - columnWidth) / 2;
  const double value = m_values.at(index).toDouble();
  // Columns stand on zero or, when zero is out of range, on the nearest edge: a range of 10 to 50
  // gives a base of 10. A value under the base makes a column that hangs down from it.
  const double base = std::clamp(0.0, m_minimum, m_maximum);
  const double top = yOf(std::max(value, base));
  const double bottom = yOf(std::min(value, base));
  return QRectF(left, top, columnWidth, bottom - top);
}

QColor ColumnPlot::colorAt(int index) const {
  if (m_colors.isEmpty()) return QColor(0xFF275AC5);
  return m_colors.at(std::max(0, index) % m_colors.size()).value<QColor>();
}

// Tests the columns at rest, whatever the progress, so a growing column can already be hit at its
// full height. A point in the gap between two columns gives -1.
int ColumnPlot::indexAt(QPointF point) const {
  for (int i = 0; i < m_values.size(); ++i) {
    QRectF rect = columnRect(i);
    // A column is hit over its whole slot height above its base, so a
    // short one is as easy to point at as a tall one.
    rect.setTop(std::min(rect.top(), rect.bottom() - 24));
    if (rect.contains(point)) return i;
  }
  return -1;
}

void ColumnPlot::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(Qt::NoPen);
  QFont font;
  if (!m_labelFamily.isEmpty()) font.setFamily(m_labelFamily);
  font.setPixelSize(std::max(1, static_cast<int>(m_labelPixelSize)));
  painter->setFont(font);
  for (int i = 0; i < m_values.size(); ++i) {
    const QRectF rest = columnRect(i);
    if (rest.isEmpty() && rest.width() <= 0) continue;
    const QColor fill = colorAt(i);
    QPainterPath path;
    QRectF drawn = rest;
    if (m_pentagon) {
      const QList<QPointF> outline = ChartMath::pentagonColumn(rest, m_progress);
      path.addPolygon(QPolygonF(outline));
      path.closeSubpath();
      drawn.translate(0, rest.height() * (1 - m_progress));
    } else {
      // The column grows from its base.
      drawn.setTop(rest.bottom() - rest.height() * m_progress);
      // The corners must fit the column as drawn: a radius of 8 on a column 40 wide and only 3
      // high shrinks to 3, so the sides do not run below the bottom.
      const double r = std::min({m_topRadius, drawn.width() / 2, drawn.height()});
      path.moveTo(drawn.bottomLeft());
      path.lineTo(drawn.left(), drawn.top() + r);
      path.quadTo(drawn.topLeft(), QPointF(drawn.left() + r, drawn.top()));
      path.lineTo(drawn.right() - r, drawn.top());
      path.quadTo(drawn.topRight(), QPointF(drawn.right(), drawn.top() + r));
      path.lineTo(drawn.bottomRight());
      path.closeSubpath();
    }
    painter->fillPath(path, fill);
    if (i < m_labels.size() && !m_labels.at(i).isEmpty() && m_progress >= 1) {
      painter->setPen(ChartMath::labelColorOn(fill));
      painter->drawText(drawn, Qt::AlignCenter, m_labels.at(i));
      painter->setPen(Qt::NoPen);
    }
  }
}

LinePlot::LinePlot(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void LinePlot::setPoints(const QVariantList& points) {
  m_points = points;
  emit changed();
  update();
}
void LinePlot::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  emit changed();
  update();
}
void LinePlot::setLineWidth(double value) {
  m_lineWidth = value;
  emit changed();
  update();
}
void LinePlot::setNatural(bool value) {
  if (value == m_natural) return;
  m_natural = value;
  emit changed();
  update();
}

void LinePlot::paint(QPainter* painter) {
  QList<QPointF> points;
  for (const QVariant& point : m_points) points.append(point.toPointF());
  if (points.size() < 2) return;
  // The extent below is taken from the curve, not from the given points, because a natural spline
  // can swing past them and would then leave the item.
  const QList<QPointF> line = m_natural ? ChartMath::naturalSpline(points) : points;
  double minX = line.constFirst().x();
  double maxX = minX;
  double minY = line.constFirst().y();
  double maxY = minY;
  for (const QPointF& point : line) {
    minX = std::min(minX, point.x());
    maxX = std::max(maxX, point.x());
    minY = std::min(minY, point.y());
    maxY = std::max(maxY, point.y());
  }
  // Half the line's width stays free on each side, so that a line along an edge keeps its full
  // thickness: with a width of 100 and a line width of 2, x runs from 1 to 99.
  const double inset = m_lineWidth / 2;
  const double w = std::max(0.0, width() - 2 * inset);
  const double h = std::max(0.0, height() - 2 * inset);
  // A span of 1 stands in when all x or all y are equal, to avoid dividing by zero; a level line
  // then lies along the bottom edge.
  const double spanX = maxX > minX ? maxX - minX : 1;
  const double spanY = maxY > minY ? maxY - minY : 1;
  QPolygonF polygon;
  polygon.reserve(line.size());
  for (const QPointF& point : line) {
    polygon.append(QPointF(inset + (point.x() - minX) / spanX * w, inset + (1 - (point.y() - minY) / spanY) * h));
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  QPen pen(m_color, m_lineWidth);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  painter->setPen(pen);
  painter->drawPolyline(polygon);
}

PiePlot::PiePlot(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  // A new size only needs a repaint: the title places are offsets from the centre and depend on
  // the radius, not on the item's size.
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

// The places come first, because a handler of changed may read shownTitles at once and would
// otherwise get the titles of the old state.
void PiePlot::changedAndRepaint() {
  placeTitles();
  emit changed();
  update();
}

void PiePlot::setValues(const QVariantList& values) {
  m_values = values;
  changedAndRepaint();
}
void PiePlot::setTitles(const QStringList& titles) {
  m_titles = titles;
  changedAndRepaint();
}
void PiePlot::setColors(const QVariantList& colors) {
  m_colors = colors;
  changedAndRepaint();
}
void PiePlot::setRadius(double value) {
  m_radius = std::max(0.0, value);
  changedAndRepaint();
}
void PiePlot::setBorderColor(const QColor& color) {
  m_borderColor = color;
  changedAndRepaint();
}
void PiePlot::setBorderWidth(double value) {
  m_borderWidth = std::max(0.0, value);
  changedAndRepaint();
}
void PiePlot::setEmptyColor(const QColor& color) {
  m_emptyColor = color;
  changedAndRepaint();
}
void PiePlot::setTitlePixelSize(double value) {
  m_titlePixelSize = value;
  changedAndRepaint();
}
void PiePlot::setTitleFamily(const QString& value) {
  m_titleFamily = value;
  changedAndRepaint();
}
void PiePlot::setTitleWeight(int value) {
  m_titleWeight = value;
  changedAndRepaint();
}

QFont PiePlot::titleFont() const {
  QFont font;
  if (!m_titleFamily.isEmpty()) font.setFamily(m_titleFamily);
  font.setPixelSize(std::max(1, static_cast<int>(m_titlePixelSize)));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(m_titleWeight, 100, 900)));
  return font;
}

QColor PiePlot::colorAt(int index) const {
  if (m_colors.isEmpty()) return QColor(0xFF275AC5);
  return m_colors.at(std::max(0, index) % m_colors.size()).value<QColor>();
}

// Gives one entry for each value, so that the indexes match the sections even when there are fewer
// titles. The huge rectangle leaves a title parted only by its own line breaks.
QList<QSizeF> PiePlot::titleSizes() const {
  const QFontMetricsF metrics(titleFont());
  QList<QSizeF> sizes;
  sizes.reserve(m_values.size());
  for (qsizetype i = 0; i < m_values.size(); ++i) {
    const QString title = i < m_titles.size() ? m_titles.at(i) : QString();
    sizes.append(title.isEmpty() ? QSizeF()
                                 : metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignCenter, title).size());
  }
  return sizes;
}

void PiePlot::placeTitles() {
  QList<double> values;
  for (const QVariant& value : m_values) values.append(value.toDouble());
  m_titlePlaces = ChartMath::pieTitlePlaces(titleSizes(), ChartMath::pieSections(values), m_radius);
}

QStringList PiePlot::shownTitles() const {
  QStringList titles;
  // Reading the title by the same index relies on pieTitlePlaces giving no place to an empty size,
  // which is what a section past the end of the titles has.
  for (qsizetype i = 0; i < m_titlePlaces.size(); ++i)
    if (m_titlePlaces.at(i)) titles.append(m_titles.at(i));
  return titles;
}

void PiePlot::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre(width() / 2, height() / 2);
  const QRectF circle(centre.x() - m_radius, centre.y() - m_radius, 2 * m_radius, 2 * m_radius);
  QList<double> values;
  for (const QVariant& value : m_values) values.append(value.toDouble());
  const QList<ChartMath::PieSection> sections = ChartMath::pieSections(values);
  // This also holds for an empty list, so the plain circle shows before any values are set.
  const bool empty = std::all_of(sections.cbegin(), sections.cend(), [](const auto& s) { return s.span <= 0; });
  if (empty) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_emptyColor);
    painter->drawEllipse(circle);
    return;
  }
  const QPen border = m_borderWidth > 0 ? QPen(m_borderColor, m_borderWidth) : QPen(Qt::NoPen);
  for (int i = 0; i < sections.size(); ++i) {
    const ChartMath::PieSection& section = sections.at(i);
    // A section without span is skipped but keeps its index, so the colours of the later ones do
    // not shift.
    if (section.span <= 0) continue;
    painter->setBrush(colorAt(i));
    // QPainter's angles run anticlockwise from three o'clock, in 16ths of a degree.
    const int start = qRound((90.0 - section.start) * 16);
    // Sections run clockwise from twelve, hence the turn by 90 and the negative span: one that
    // starts at 90 and spans 45 degrees gives a start of 0 and a span of -720.
    const int span = qRound(-section.span * 16);
    // A section that fills the circle has no neighbour to be parted from, and a bordered drawPie
    // would leave a line from the centre to the edge.
    painter->setPen(section.span >= 360.0 - 1e-9 ? QPen(Qt::NoPen) : border);
    if (section.span >= 360.0 - 1e-9)
      painter->drawEllipse(circle);
    else
      painter->drawPie(circle, start, span);
  }
  painter->setFont(titleFont());
  const QList<QSizeF> sizes = titleSizes();
  // Titles are drawn after all the sections, so that no later section paints over an earlier
  // title.
  for (qsizetype i = 0; i < m_titlePlaces.size() && i < sizes.size(); ++i) {
    if (!m_titlePlaces.at(i)) continue;
    const QPointF at = centre + *m_titlePlaces.at(i);
    const QSizeF size = sizes.at(i);
    painter->setPen(ChartMath::labelColorOn(colorAt(i)));
    painter->drawText(QRectF(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height()),
                      Qt::AlignCenter, m_titles.at(i));
  }
}
