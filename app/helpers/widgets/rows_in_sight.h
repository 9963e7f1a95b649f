#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

#include <utility>

class RowsInSight;

/// Runs of records, each its first and last record (inclusive), in order,
/// apart (a record between two runs belongs to neither).
using RecordRuns = QList<std::pair<int, int>>;

/// The records of a list that RowsInSight has in sight, in order: the list's
/// own roles, plus "sourceRow" (a record's row in the whole list) and where
/// its cell stands in the area: "cellX", "cellY" and "cellWidth". Records
/// that come into sight are inserted and those that leave it removed, one
/// run at a time, so a Repeater over it keeps the items still in sight as
/// they are. Besides the run in sight, it may hold the run of records around
/// the one with the focus, wherever that lies.
class RowsInSightModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit RowsInSightModel(RowsInSight* owner);

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

  /// The runs of records shown.
  [[nodiscard]] const RecordRuns& runs() const { return m_runs; }
  /// The last record shown; -1 for none.
  [[nodiscard]] int last() const { return m_runs.isEmpty() ? -1 : m_runs.constLast().second; }
  /// It is telling its views of a change (their items are being made or destroyed).
  [[nodiscard]] bool changing() const { return m_changing > 0; }

 private:
  friend class RowsInSight;
  /// Shows these runs of `source`'s records (sorted, apart).
  void show(QAbstractItemModel* source, const RecordRuns& runs);
  /// Shows them afresh (the list's records moved or changed in number).
  void reset(QAbstractItemModel* source, const RecordRuns& runs);
  void forwardChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
  /// The cells in sight moved (the area's width or the cells' sizes changed).
  void cellsMoved();
  /// The record of a row of this model; -1 for none.
  [[nodiscard]] int recordOf(int row) const;
  /// The row of this model a record shown stands at, or would be inserted at.
  [[nodiscard]] int rowOf(int record) const;
  /// Removes (inserts) the records `first` to `last`, all shown (none shown).
  void remove(int first, int last);
  void insert(int first, int last);

  RowsInSight* m_owner;
  QPointer<QAbstractItemModel> m_source;
  QHash<int, QByteArray> m_roles;
  int m_sourceRowRole = Qt::UserRole;
  RecordRuns m_runs;
  int m_count = 0;
  int m_changing = 0;
};

/// A plain list (QML's array, a QVariantList) as a list model: each entry is
/// its "modelData".
class VariantRows : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void set(const QVariantList& entries);
  /// The list given anew: the entries that differ are changed in place
  /// (dataChanged), those beyond the shorter list removed or added, so that
  /// a view keeps the items of the entries that stay.
  void assign(const QVariantList& entries);
  [[nodiscard]] const QVariantList& entries() const { return m_entries; }
  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

 private:
  QVariantList m_entries;
};

/// Builds only the records of a long list that are in sight. It is an item
/// over the area the whole list takes, laid out as a grid of lines
/// `rowHeight` apart (`columns` cells of `cellWidth` each), or, with `flow`,
/// as chips as wide as their text (`textRole`, drawn in `font`, plus
/// `chipPadding`) that wrap at its width, `spacing` apart. Its `rows` are the
/// records whose lines lie in sight (inside every item above it that clips,
/// such as the page or dialog that scrolls it, and inside the window) or
/// within `margin` of it; a Repeater over `rows` places each at its "cellX"
/// and "cellY". The area stands as high as the whole list (`contentHeight`),
/// so its page scrolls through all of it while only a screenful of items
/// exists. A list wholly below what is in sight has its first record built
/// all the same, and one wholly above it its last, so that Tab (Shift+Tab)
/// enters the list; the window's focus keeper then brings what Tab reached
/// into sight, and the records beside it with it. The record that holds the
/// focus and those beside it are built wherever they lie, the moment the
/// focus moves there (not at the next frame): a Tab or Shift+Tab typed ahead
/// of the frames (before the view has scrolled to the focus) finds the next
/// record's field however fast the keys come, and a field with the focus
/// scrolled far away keeps it.
///
/// A plain list given anew keeps the items of the records that stay: a
/// record whose entry changed is changed in place (a field keeps its focus).
///
/// What is in sight is worked out once per frame, before it is drawn, after
/// anything above the area moved, changed size, or showed or hid; while the
/// area is out of the window or hidden, the records last in sight stay. A
/// flow measures each record's text once (again only for records that
/// changed, or when the text's role or font does), and not before the item
/// is complete: a change of width or spacing only wraps the lines anew.
class RowsInSight : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

  /// The list: a QAbstractItemModel, or a plain list (each entry then its
  /// record's "modelData").
  Q_PROPERTY(QVariant model READ modelValue WRITE setModel NOTIFY modelChanged)
  /// The height of a line of cells, the space under it included.
  Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY layoutChanged)
  /// Cells per line in a grid (1 for a list).
  Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChanged)
  /// The width of a grid's cell (by default the width shared by `columns`).
  Q_PROPERTY(qreal cellWidth READ cellWidth WRITE setCellWidth NOTIFY layoutChanged)
  /// Chips that wrap rather than a grid: `textRole`, `font`, `chipPadding`,
  /// `minimumChipWidth` and `spacing` size and place them.
  Q_PROPERTY(bool flow READ flow WRITE setFlow NOTIFY layoutChanged)
  Q_PROPERTY(QString textRole READ textRole WRITE setTextRole NOTIFY layoutChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY layoutChanged)
  Q_PROPERTY(qreal chipPadding READ chipPadding WRITE setChipPadding NOTIFY layoutChanged)
  Q_PROPERTY(qreal minimumChipWidth READ minimumChipWidth WRITE setMinimumChipWidth NOTIFY layoutChanged)
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
  /// How far beyond what is in sight records are built, above and below.
  Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY layoutChanged)
  /// The records in sight (a list model with "sourceRow", "cellX", "cellY"
  /// and "cellWidth").
  Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
  /// The number of records in the list.
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  /// The height of all the lines.
  Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)

 public:
  explicit RowsInSight(QQuickItem* parent = nullptr);
  ~RowsInSight() override;

  [[nodiscard]] QVariant modelValue() const { return m_modelValue; }
  void setModel(const QVariant& model);
  [[nodiscard]] qreal rowHeight() const { return m_rowHeight; }
  void setRowHeight(qreal height);
  [[nodiscard]] int columns() const { return m_columns; }
  void setColumns(int columns);
  [[nodiscard]] qreal cellWidth() const;
  void setCellWidth(qreal width);
  [[nodiscard]] bool flow() const { return m_flow; }
  void setFlow(bool flow);
  [[nodiscard]] const QString& textRole() const { return m_textRole; }
  void setTextRole(const QString& role);
  [[nodiscard]] const QFont& font() const { return m_font; }
  void setFont(const QFont& font);
  [[nodiscard]] qreal chipPadding() const { return m_chipPadding; }
  void setChipPadding(qreal padding);
  [[nodiscard]] qreal minimumChipWidth() const { return m_minimumChipWidth; }
  void setMinimumChipWidth(qreal width);
  [[nodiscard]] qreal spacing() const { return m_spacing; }
  void setSpacing(qreal spacing);
  [[nodiscard]] qreal margin() const { return m_margin; }
  void setMargin(qreal margin);
  [[nodiscard]] QAbstractItemModel* rows() const { return m_rows; }
  [[nodiscard]] int count() const { return m_count; }
  [[nodiscard]] qreal contentHeight() const { return m_contentHeight; }

  /// Where record `row`'s cell stands: its left, its top and its width.
  [[nodiscard]] qreal cellX(int row) const;
  [[nodiscard]] qreal cellY(int row) const;
  [[nodiscard]] qreal cellWidthOf(int row) const;

 signals:
  void modelChanged();
  void layoutChanged();
  void countChanged();
  void contentHeightChanged();

 protected:
  void updatePolish() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void componentComplete() override;

 private:
  [[nodiscard]] QAbstractItemModel* source() const { return m_model; }
  /// Follows every item from this one up to the window's root.
  void watchAncestors();
  void stopWatching();
  /// The list changed from its record `from` on.
  void listChanged(int from);
  /// The cells' places anew (the list, the width or the sizes changed).
  void layOut();
  /// The texts of the records from `from` on are to be measured again.
  void forgetWidths(int from);
  void setContentHeight(qreal height);
  [[nodiscard]] int lineCount() const;
  /// The records of the lines from `top` to `bottom` (this item's coordinates).
  [[nodiscard]] std::pair<int, int> recordsBetween(qreal top, qreal bottom) const;
  /// The focus moved: the line of the record holding it now, if any, and its
  /// neighbours are built at once.
  void focusMoved();
  /// The records of the focused line and the lines beside it; none (last <
  /// first) while no record holds the focus.
  [[nodiscard]] std::pair<int, int> focusedRecords() const;
  /// Shows the records in sight (what updatePolish does).
  void showInSight();
  /// A record's text: its `textRole` (a plain list's entry's key), `role`
  /// being that role's number in an item model.
  [[nodiscard]] QString textOf(int row, int role) const;

  QVariant m_modelValue;
  QPointer<QAbstractItemModel> m_model;
  VariantRows m_plainRows;
  QList<QMetaObject::Connection> m_modelWatch;
  QList<QMetaObject::Connection> m_watch;
  RowsInSightModel* m_rows;
  qreal m_rowHeight = 0;
  int m_columns = 1;
  qreal m_cellWidth = -1;
  bool m_flow = false;
  QString m_textRole;
  QFont m_font;
  qreal m_chipPadding = 0;
  qreal m_minimumChipWidth = 0;
  qreal m_spacing = 0;
  qreal m_margin = 320;
  int m_count = 0;
  qreal m_contentHeight = 0;
  /// Flow: each record's text's width, measured for the first m_measured
  /// records.
  QList<qreal> m_textWidth;
  int m_measured = 0;
  /// Flow: each record's left and width, and the first record of each line.
  QList<qreal> m_chipX;
  QList<qreal> m_chipWidth;
  QList<int> m_lineStarts;
  /// Flow: the record each record's line holds first (by record).
  QList<int> m_lineOf;
  /// The line of the record that holds the window's focus; -1 for none.
  int m_focusLine = -1;
};
