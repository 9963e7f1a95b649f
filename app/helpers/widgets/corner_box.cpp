/*
 * Paints a rectangle whose four corners have separate radii, with an optional border stroked over
 * the fill. The setters only store values and ask for a repaint; paint then builds one closed path
 * from the current fields and uses it for both fill and stroke.
 */
#include "corner_box.h"

#include <QPainter>
#include <QPainterPath>

CornerBox::CornerBox(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void CornerBox::setColor(const QColor& color) { assign(m_color, color); }
void CornerBox::setBorderColor(const QColor& color) { assign(m_borderColor, color); }
void CornerBox::setBorderWidth(qreal width) { assign(m_borderWidth, width); }
void CornerBox::setTopLeftRadius(qreal radius) { assign(m_topLeft, radius); }
void CornerBox::setTopRightRadius(qreal radius) { assign(m_topRight, radius); }
void CornerBox::setBottomLeftRadius(qreal radius) { assign(m_bottomLeft, radius); }
void CornerBox::setBottomRightRadius(qreal radius) { assign(m_bottomRight, radius); }

void CornerBox::paint(QPainter* painter) {
  // The border lies inside the box, as a Rectangle's does.
  const qreal inset = m_borderWidth > 0 ? m_borderWidth / 2 : 0;
  const QRectF r = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
  // A border as wide as the box, or an item without size, leaves no area to draw.
  if (r.width() <= 0 || r.height() <= 0) return;
  const qreal limit = std::min(r.width(), r.height()) / 2;
  // The path runs along the middle of the border, so a radius of 10 with a border of 4 becomes 8.
  // The limit of half the shorter side keeps neighbouring arcs from overlapping.
  const qreal tl = std::clamp(m_topLeft - inset, 0.0, limit);
  const qreal tr = std::clamp(m_topRight - inset, 0.0, limit);
  const qreal bl = std::clamp(m_bottomLeft - inset, 0.0, limit);
  const qreal br = std::clamp(m_bottomRight - inset, 0.0, limit);

  QPainterPath path;
  path.moveTo(r.left() + tl, r.top());
  path.lineTo(r.right() - tr, r.top());
  // Qt counts angles anticlockwise from three o'clock, so a start of 90 and a sweep of -90 turn
  // clockwise from the top edge to the right one.
  path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
  path.lineTo(r.right(), r.bottom() - br);
  path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
  path.lineTo(r.left() + bl, r.bottom());
  path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
  path.lineTo(r.left(), r.top() + tl);
  path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
  path.closeSubpath();

  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillPath(path, m_color);
  if (m_borderWidth > 0 && m_borderColor.alpha() > 0) painter->strokePath(path, QPen(m_borderColor, m_borderWidth));
}
