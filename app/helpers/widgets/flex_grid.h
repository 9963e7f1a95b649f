#pragma once

#include <QQuickItem>
#include <QVariant>

/// The item behind MyFlex: lays out its children (MyFlexItem cells) on the
/// 12-column grid for the class of the window's width. Each child's "sizes"
/// and "displays" texts are read; its x, y and width are set, and its
/// "leftGutter", "rightGutter" and "flexHidden" properties when it has them.
class FlexGrid : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

  /// Space between boxes and the gutter width; undefined: no space between
  /// boxes and the standard gutter (24).
  Q_PROPERTY(QVariant spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
  /// On: every cell has half a gutter on both sides; off: none at the outer
  /// edges of a row.
  Q_PROPERTY(bool contentPadding READ contentPadding WRITE setContentPadding NOTIFY layoutChanged)
  /// "start", "end", "center", "spaceBetween", "spaceAround", "spaceEvenly".
  Q_PROPERTY(QString wrapAlignment READ wrapAlignment WRITE setWrapAlignment NOTIFY layoutChanged)
  /// "start", "end", "center": where a cell sits within its row's height.
  Q_PROPERTY(QString wrapCrossAlignment READ wrapCrossAlignment WRITE setWrapCrossAlignment NOTIFY layoutChanged)
  /// "start", "end", "center": where the rows sit when the grid is taller.
  Q_PROPERTY(QString runAlignment READ runAlignment WRITE setRunAlignment NOTIFY layoutChanged)
  /// The class of the window's width ("xs" … "xxl").
  Q_PROPERTY(QString screenMediaType READ screenMediaType NOTIFY screenMediaTypeChanged)

 public:
  explicit FlexGrid(QQuickItem* parent = nullptr);

  [[nodiscard]] QVariant spacing() const { return m_spacing; }
  void setSpacing(const QVariant& spacing);
  [[nodiscard]] bool contentPadding() const { return m_contentPadding; }
  void setContentPadding(bool on);
  [[nodiscard]] QString wrapAlignment() const { return m_wrapAlignment; }
  void setWrapAlignment(const QString& alignment);
  [[nodiscard]] QString wrapCrossAlignment() const { return m_wrapCrossAlignment; }
  void setWrapCrossAlignment(const QString& alignment);
  [[nodiscard]] QString runAlignment() const { return m_runAlignment; }
  void setRunAlignment(const QString& alignment);
  [[nodiscard]] QString screenMediaType() const { return m_screenMediaType; }

 signals:
  void layoutChanged();
  void screenMediaTypeChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private slots:
  void relayout();

 private:
  void watchChild(QQuickItem* child);
  void watchWindow(QQuickWindow* window);
  void updateScreenMediaType();

  QVariant m_spacing;
  bool m_contentPadding = true;
  QString m_wrapAlignment = QStringLiteral("start");
  QString m_wrapCrossAlignment = QStringLiteral("start");
  QString m_runAlignment = QStringLiteral("start");
  QString m_screenMediaType = QStringLiteral("xs");
  QMetaObject::Connection m_windowConnection;
};
