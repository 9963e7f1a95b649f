#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>
#include <QVariantList>

/// Columns drawn by the chart layer itself where the chart view's bars fall
/// short: pointed-roof columns (`pentagon`) or columns with rounded top
/// corners (`topRadius`), one per value, each `widthFactor` of its slot,
/// rising from `minimum` while `progress` runs from 0 to 1. It fills its own
/// rectangle (lay it over a chart view's plot area to share its axes).
///   values       the columns' values
///   minimum, maximum  the value range (the item's bottom and top)
///   colors       the fills, taken round by index; default one theme colour
///   labels       texts drawn centred in the columns (none when empty), in
///                black or white, whichever reads on the fill
class ColumnPlot : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
  Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY changed)
  Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY changed)
  Q_PROPERTY(double widthFactor READ widthFactor WRITE setWidthFactor NOTIFY changed)
  Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY changed)
  Q_PROPERTY(double topRadius READ topRadius WRITE setTopRadius NOTIFY changed)
  Q_PROPERTY(bool pentagon READ pentagon WRITE setPentagon NOTIFY changed)
  Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
  Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY changed)
  Q_PROPERTY(double labelPixelSize READ labelPixelSize WRITE setLabelPixelSize NOTIFY changed)
  Q_PROPERTY(QString labelFamily READ labelFamily WRITE setLabelFamily NOTIFY changed)

 public:
  explicit ColumnPlot(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  /// The column under a point of the item, or -1.
  Q_INVOKABLE int indexAt(QPointF point) const;
  /// A column's rectangle at rest (progress 1); empty for a wrong index.
  Q_INVOKABLE QRectF columnRect(int index) const;
  /// A column's fill.
  Q_INVOKABLE QColor colorAt(int index) const;

  [[nodiscard]] QVariantList values() const { return m_values; }
  void setValues(const QVariantList& values);
  [[nodiscard]] double minimum() const { return m_minimum; }
  void setMinimum(double value);
  [[nodiscard]] double maximum() const { return m_maximum; }
  void setMaximum(double value);
  [[nodiscard]] double widthFactor() const { return m_widthFactor; }
  void setWidthFactor(double value);
  [[nodiscard]] QVariantList colors() const { return m_colors; }
  void setColors(const QVariantList& colors);
  [[nodiscard]] double topRadius() const { return m_topRadius; }
  void setTopRadius(double value);
  [[nodiscard]] bool pentagon() const { return m_pentagon; }
  void setPentagon(bool value);
  [[nodiscard]] double progress() const { return m_progress; }
  void setProgress(double value);
  [[nodiscard]] QStringList labels() const { return m_labels; }
  void setLabels(const QStringList& labels);
  [[nodiscard]] double labelPixelSize() const { return m_labelPixelSize; }
  void setLabelPixelSize(double value);
  [[nodiscard]] QString labelFamily() const { return m_labelFamily; }
  void setLabelFamily(const QString& value);

 signals:
  void changed();

 private:
  [[nodiscard]] double yOf(double value) const;
  void changedAndRepaint();

  QVariantList m_values;
  double m_minimum = 0;
  double m_maximum = 1;
  double m_widthFactor = 0.8;
  QVariantList m_colors;
  double m_topRadius = 0;
  bool m_pentagon = false;
  double m_progress = 1;
  QStringList m_labels;
  double m_labelPixelSize = 12;
  QString m_labelFamily;
};

/// A line drawn by the chart layer itself (the mini charts): the points
/// joined straight, or as a natural spline (`natural`), scaled so that they
/// fill the item (x from the lowest to the highest, y likewise).
class LinePlot : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY changed)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
  Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
  Q_PROPERTY(bool natural READ natural WRITE setNatural NOTIFY changed)

 public:
  explicit LinePlot(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  [[nodiscard]] QVariantList points() const { return m_points; }
  void setPoints(const QVariantList& points);
  [[nodiscard]] QColor color() const { return m_color; }
  void setColor(const QColor& color);
  [[nodiscard]] double lineWidth() const { return m_lineWidth; }
  void setLineWidth(double value);
  [[nodiscard]] bool natural() const { return m_natural; }
  void setNatural(bool value);

 signals:
  void changed();

 private:
  QVariantList m_points;
  QColor m_color = QColor(0xFF275AC5);
  double m_lineWidth = 2;
  bool m_natural = true;
};

/// A pie drawn by the chart layer itself: one section per value, clockwise
/// from twelve o'clock, of `radius` around the item's centre, each filled
/// with `colors` (taken round by index) and parted from the next by a
/// `borderWidth` line of `borderColor`. Each section's title (a line break
/// may part it) stands on the section, half way out, in black or white,
/// whichever reads on the fill; a title that does not lie wholly on its
/// section (a thin one, an empty one) is not drawn. With nothing to share
/// (every value 0) the circle is drawn in `emptyColor`.
class PiePlot : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
  Q_PROPERTY(QStringList titles READ titles WRITE setTitles NOTIFY changed)
  Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY changed)
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed)
  Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed)
  Q_PROPERTY(QColor emptyColor READ emptyColor WRITE setEmptyColor NOTIFY changed)
  Q_PROPERTY(double titlePixelSize READ titlePixelSize WRITE setTitlePixelSize NOTIFY changed)
  Q_PROPERTY(QString titleFamily READ titleFamily WRITE setTitleFamily NOTIFY changed)
  Q_PROPERTY(int titleWeight READ titleWeight WRITE setTitleWeight NOTIFY changed)
  /// The titles drawn, in section order (those that fit); a QVariant, so that
  /// a read gives QML a list of its own (it is worked out at each read).
  Q_PROPERTY(QVariant shownTitles READ shownTitles NOTIFY changed)

 public:
  explicit PiePlot(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  [[nodiscard]] QVariantList values() const { return m_values; }
  void setValues(const QVariantList& values);
  [[nodiscard]] QStringList titles() const { return m_titles; }
  void setTitles(const QStringList& titles);
  [[nodiscard]] QVariantList colors() const { return m_colors; }
  void setColors(const QVariantList& colors);
  [[nodiscard]] double radius() const { return m_radius; }
  void setRadius(double value);
  [[nodiscard]] QColor borderColor() const { return m_borderColor; }
  void setBorderColor(const QColor& color);
  [[nodiscard]] double borderWidth() const { return m_borderWidth; }
  void setBorderWidth(double value);
  [[nodiscard]] QColor emptyColor() const { return m_emptyColor; }
  void setEmptyColor(const QColor& color);
  [[nodiscard]] double titlePixelSize() const { return m_titlePixelSize; }
  void setTitlePixelSize(double value);
  [[nodiscard]] QString titleFamily() const { return m_titleFamily; }
  void setTitleFamily(const QString& value);
  [[nodiscard]] int titleWeight() const { return m_titleWeight; }
  void setTitleWeight(int value);
  [[nodiscard]] QStringList shownTitles() const;

 signals:
  void changed();

 private:
  [[nodiscard]] QFont titleFont() const;
  [[nodiscard]] QColor colorAt(int index) const;
  /// Each title's size as drawn (an empty size where there is no title).
  [[nodiscard]] QList<QSizeF> titleSizes() const;
  /// Places the titles anew (on the window's thread, before painting).
  void placeTitles();
  void changedAndRepaint();

  QVariantList m_values;
  QStringList m_titles;
  QVariantList m_colors;
  double m_radius = 60;
  QColor m_borderColor = Qt::white;
  double m_borderWidth = 2;
  QColor m_emptyColor = QColor(0xFFE0E0E0);
  double m_titlePixelSize = 11;
  QString m_titleFamily;
  int m_titleWeight = 600;
  /// Where each section's title stands (the pie's centre is 0,0), if drawn.
  QList<std::optional<QPointF>> m_titlePlaces;
};
