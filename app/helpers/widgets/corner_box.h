/*
 * Offers QML a painted box whose colours, border width and four corner radii are bindable
 * properties. They share one change signal, so a change to one property re-evaluates the bindings
 * on the others too. The setters go through one private template, and paint reads the stored
 * fields afterwards.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

/// A filled box with its own radius per corner and an optional border: what
/// MyContainer draws when its corners differ (a plain Rectangle has one radius).
class CornerBox : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY changed)
  Q_PROPERTY(QColor borderColor MEMBER m_borderColor WRITE setBorderColor NOTIFY changed)
  Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth WRITE setBorderWidth NOTIFY changed)
  Q_PROPERTY(qreal topLeftRadius MEMBER m_topLeft WRITE setTopLeftRadius NOTIFY changed)
  Q_PROPERTY(qreal topRightRadius MEMBER m_topRight WRITE setTopRightRadius NOTIFY changed)
  Q_PROPERTY(qreal bottomLeftRadius MEMBER m_bottomLeft WRITE setBottomLeftRadius NOTIFY changed)
  Q_PROPERTY(qreal bottomRightRadius MEMBER m_bottomRight WRITE setBottomRightRadius NOTIFY changed)

 public:
  explicit CornerBox(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  void setColor(const QColor& color);
  void setBorderColor(const QColor& color);
  void setBorderWidth(qreal width);
  void setTopLeftRadius(qreal radius);
  void setTopRightRadius(qreal radius);
  void setBottomLeftRadius(qreal radius);
  void setBottomRightRadius(qreal radius);

 signals:
  void changed();

 private:
  // An equal value returns early, so a binding that writes the same value again neither emits nor
  // repaints. The field is stored before the signal, so handlers already read the new value.
  template <typename T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    emit changed();
    update();
  }

  QColor m_color = Qt::transparent;
  QColor m_borderColor = Qt::transparent;
  qreal m_borderWidth = 0;
  // Radii are stored as given; paint fits them to the box.
  qreal m_topLeft = 0;
  qreal m_topRight = 0;
  qreal m_bottomLeft = 0;
  qreal m_bottomRight = 0;
};
