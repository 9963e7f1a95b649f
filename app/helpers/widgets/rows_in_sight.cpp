#include "helpers/widgets/rows_in_sight.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

enum CellRole { kCellX = 1, kCellY, kCellWidth };

}  // namespace

// ---- RowsInSightModel -------------------------------------------------------

namespace {

/// Runs sorted, those that overlap or touch made one, empty ones dropped.
RecordRuns normalised(RecordRuns runs) {
  runs.removeIf([](const std::pair<int, int>& run) { return run.second < run.first; });
  std::sort(runs.begin(), runs.end());
  RecordRuns out;
  for (const auto& run : std::as_const(runs)) {
    if (!out.isEmpty() && run.first <= out.constLast().second + 1) {
      out.last().second = std::max(out.constLast().second, run.second);
    } else {
      out.append(run);
    }
  }
  return out;
}

/// The records of `runs` that are not in `taken`.
RecordRuns without(const RecordRuns& runs, const RecordRuns& taken) {
  RecordRuns out;
  for (auto [first, last] : runs) {
    for (const auto& [from, to] : taken) {
      if (to < first || from > last) continue;
      if (from > first) out.append({first, from - 1});
      first = to + 1;
      if (first > last) break;
    }
    if (first <= last) out.append({first, last});
  }
  return out;
}

int recordCount(const RecordRuns& runs) {
  int count = 0;
  for (const auto& [first, last] : runs) count += last - first + 1;
  return count;
}

}  // namespace

RowsInSightModel::RowsInSightModel(RowsInSight* owner) : QAbstractListModel(owner), m_owner(owner) {}

int RowsInSightModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

int RowsInSightModel::recordOf(int row) const {
  for (const auto& [first, last] : m_runs) {
    if (row <= last - first) return first + row;
    row -= last - first + 1;
  }
  return -1;
}

int RowsInSightModel::rowOf(int record) const {
  int row = 0;
  for (const auto& [first, last] : m_runs) {
    if (record < first) break;
    if (record <= last) return row + record - first;
    row += last - first + 1;
  }
  return row;
}

QVariant RowsInSightModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !m_source || index.row() >= rowCount()) return {};
  const int row = recordOf(index.row());
  if (role == m_sourceRowRole) return row;
  if (role == m_sourceRowRole + kCellX) return m_owner->cellX(row);
  if (role == m_sourceRowRole + kCellY) return m_owner->cellY(row);
  if (role == m_sourceRowRole + kCellWidth) return m_owner->cellWidthOf(row);
  return m_source->data(m_source->index(row, 0), role);
}

QHash<int, QByteArray> RowsInSightModel::roleNames() const { return m_roles; }

void RowsInSightModel::reset(QAbstractItemModel* source, const RecordRuns& runs) {
  const QScopedValueRollback changing(m_changing, m_changing + 1);
  beginResetModel();
  m_source = source;
  m_roles = source != nullptr ? source->roleNames() : QHash<int, QByteArray>();
  // Roles of its own after the list's.
  m_sourceRowRole = Qt::UserRole;
  for (auto it = m_roles.cbegin(); it != m_roles.cend(); ++it) m_sourceRowRole = std::max(m_sourceRowRole, it.key() + 1);
  m_roles.insert(m_sourceRowRole, QByteArrayLiteral("sourceRow"));
  m_roles.insert(m_sourceRowRole + kCellX, QByteArrayLiteral("cellX"));
  m_roles.insert(m_sourceRowRole + kCellY, QByteArrayLiteral("cellY"));
  m_roles.insert(m_sourceRowRole + kCellWidth, QByteArrayLiteral("cellWidth"));
  m_runs = normalised(runs);
  m_count = recordCount(m_runs);
  endResetModel();
}

void RowsInSightModel::remove(int first, int last) {
  const int row = rowOf(first);
  beginRemoveRows({}, row, row + last - first);
  m_runs = without(m_runs, {{first, last}});
  m_count -= last - first + 1;
  endRemoveRows();
}

void RowsInSightModel::insert(int first, int last) {
  const int row = rowOf(first);
  beginInsertRows({}, row, row + last - first);
  m_runs = normalised(m_runs + RecordRuns{{first, last}});
  m_count += last - first + 1;
  endInsertRows();
}

void RowsInSightModel::show(QAbstractItemModel* source, const RecordRuns& wanted) {
  const QScopedValueRollback changing(m_changing, m_changing + 1);
  const RecordRuns runs = normalised(wanted);
  if (source != m_source) {
    reset(source, runs);
    return;
  }
  if (runs == m_runs) return;
  const RecordRuns gone = without(m_runs, runs);
  // Nothing in common with what is shown: shown afresh.
  if (!m_runs.isEmpty() && !runs.isEmpty() && gone == m_runs) {
    reset(source, runs);
    return;
  }
  // Otherwise the records that left go and those that came are added, a run
  // at a time, so that the items of those that stay stay.
  const RecordRuns come = without(runs, m_runs);
  for (qsizetype i = gone.size() - 1; i >= 0; --i) remove(gone.at(i).first, gone.at(i).second);
  for (const auto& [first, last] : come) insert(first, last);
}

void RowsInSightModel::forwardChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles) {
  for (const auto& [first, last] : m_runs) {
    const int from = std::max(topLeft.row(), first);
    const int to = std::min(bottomRight.row(), last);
    if (from <= to) emit dataChanged(index(rowOf(from)), index(rowOf(to)), roles);
  }
}

void RowsInSightModel::cellsMoved() {
  if (m_count == 0) return;
  emit dataChanged(index(0), index(m_count - 1),
                   {m_sourceRowRole + kCellX, m_sourceRowRole + kCellY, m_sourceRowRole + kCellWidth});
}

// ---- VariantRows ------------------------------------------------------------

void VariantRows::set(const QVariantList& entries) {
  beginResetModel();
  m_entries = entries;
  endResetModel();
}

void VariantRows::assign(const QVariantList& entries) {
  const int before = static_cast<int>(m_entries.size());
  const int after = static_cast<int>(entries.size());
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    m_entries.resize(after);
    endRemoveRows();
  }
  // Each run of changed entries is told once.
  const int common = std::min(before, after);
  int run = -1;
  for (int row = 0; row <= common; ++row) {
    const bool changed = row < common && !(m_entries.at(row) == entries.at(row));
    if (changed) {
      m_entries[row] = entries.at(row);
      if (run < 0) run = row;
    } else if (run >= 0) {
      emit dataChanged(index(run), index(row - 1));
      run = -1;
    }
  }
  if (after > before) {
    beginInsertRows({}, before, after - 1);
    m_entries.append(entries.mid(before));
    endInsertRows();
  }
}

int VariantRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant VariantRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_entries.size() || role != Qt::UserRole) return {};
  return m_entries.at(index.row());
}

QHash<int, QByteArray> VariantRows::roleNames() const { return {{Qt::UserRole, QByteArrayLiteral("modelData")}}; }

// ---- RowsInSight --------------------------------------------------------------

RowsInSight::RowsInSight(QQuickItem* parent) : QQuickItem(parent), m_rows(new RowsInSightModel(this)) {}

RowsInSight::~RowsInSight() { stopWatching(); }

void RowsInSight::setModel(const QVariant& model) {
  QVariant given = model;
  if (given.metaType() == QMetaType::fromType<QJSValue>()) given = given.value<QJSValue>().toVariant();
  auto* items = qobject_cast<QAbstractItemModel*>(given.value<QObject*>());
  const bool plain = given.metaType() == QMetaType::fromType<QVariantList>() ||
                     given.metaType() == QMetaType::fromType<QStringList>();
  if (items == nullptr && !plain) given = QVariant();
  // The same list given again (a binding evaluated anew) keeps what is built:
  // a field in sight keeps its focus and what is typed in it.
  const bool same = items != nullptr  ? items == m_model
                    : given.isValid() ? m_model == &m_plainRows && given.toList() == m_plainRows.entries()
                                      : m_model == nullptr && !m_modelValue.isValid();
  if (same) return;
  // A plain list given anew (a controller's list read again after a change):
  // the records that stay keep their items, a changed one is changed in place.
  if (items == nullptr && given.isValid() && m_model == &m_plainRows) {
    m_modelValue = given;
    m_plainRows.assign(given.toList());
    emit modelChanged();
    return;
  }
  for (const QMetaObject::Connection& connection : std::as_const(m_modelWatch)) disconnect(connection);
  m_modelWatch.clear();
  m_modelValue = given;
  m_plainRows.set(items == nullptr && given.isValid() ? given.toList() : QVariantList());
  m_model = items != nullptr ? items : given.isValid() ? &m_plainRows : nullptr;
  if (QAbstractItemModel* list = m_model) {
    // Records added or removed after those in sight (a further page loaded)
    // leave the items in sight as they are; any other change shows the
    // records in sight afresh (a screenful of items).
    m_modelWatch.append(connect(list, &QAbstractItemModel::rowsInserted, this,
                                [this](const QModelIndex&, int first, int) { listChanged(first); }));
    m_modelWatch.append(connect(list, &QAbstractItemModel::rowsRemoved, this,
                                [this](const QModelIndex&, int first, int) { listChanged(first); }));
    m_modelWatch.append(connect(list, &QAbstractItemModel::rowsMoved, this, [this] { listChanged(0); }));
    m_modelWatch.append(connect(list, &QAbstractItemModel::modelReset, this, [this] { listChanged(0); }));
    m_modelWatch.append(connect(list, &QAbstractItemModel::layoutChanged, this, [this] { listChanged(0); }));
    m_modelWatch.append(connect(list, &QAbstractItemModel::dataChanged, this,
                                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                                  // A chip's text sizes it.
                                  if (m_flow) {
                                    forgetWidths(topLeft.row());
                                    layOut();
                                  }
                                  m_rows->forwardChanged(topLeft, bottomRight, roles);
                                }));
    if (list != &m_plainRows) {
      m_modelWatch.append(connect(list, &QObject::destroyed, this, [this] { setModel(QVariant()); }));
    }
  }
  m_rows->reset(m_model, {});
  emit modelChanged();
  listChanged(0);
}

void RowsInSight::listChanged(int from) {
  forgetWidths(from);
  const int count = m_model ? m_model->rowCount() : 0;
  // The records shown from `from` on are no longer those of the list: the
  // same places are shown afresh at once, and what is in sight is worked out
  // again before the next frame.
  if (from <= m_rows->last()) {
    RecordRuns kept;
    for (const auto& [first, last] : m_rows->runs()) {
      if (first < count) kept.append({first, std::min(last, count - 1)});
    }
    if (kept.isEmpty() && count > 0) kept.append({count - 1, count - 1});
    m_rows->reset(m_model, kept);
  }
  if (count != m_count) {
    m_count = count;
    emit countChanged();
  }
  layOut();
  polish();
}

void RowsInSight::setRowHeight(qreal height) {
  if (height == m_rowHeight) return;
  m_rowHeight = height;
  emit layoutChanged();
  layOut();
}

void RowsInSight::setColumns(int columns) {
  columns = std::max(1, columns);
  if (columns == m_columns) return;
  m_columns = columns;
  emit layoutChanged();
  layOut();
}

qreal RowsInSight::cellWidth() const { return m_cellWidth >= 0 ? m_cellWidth : width() / m_columns; }

void RowsInSight::setCellWidth(qreal width) {
  if (width == m_cellWidth) return;
  m_cellWidth = width;
  emit layoutChanged();
  layOut();
}

void RowsInSight::setFlow(bool flow) {
  if (flow == m_flow) return;
  m_flow = flow;
  emit layoutChanged();
  layOut();
}

void RowsInSight::setTextRole(const QString& role) {
  if (role == m_textRole) return;
  m_textRole = role;
  forgetWidths(0);
  emit layoutChanged();
  layOut();
}

void RowsInSight::setFont(const QFont& font) {
  if (font == m_font) return;
  m_font = font;
  forgetWidths(0);
  emit layoutChanged();
  layOut();
}

void RowsInSight::setChipPadding(qreal padding) {
  if (padding == m_chipPadding) return;
  m_chipPadding = padding;
  emit layoutChanged();
  layOut();
}

void RowsInSight::setMinimumChipWidth(qreal width) {
  if (width == m_minimumChipWidth) return;
  m_minimumChipWidth = width;
  emit layoutChanged();
  layOut();
}

void RowsInSight::setSpacing(qreal spacing) {
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  emit layoutChanged();
  layOut();
}

void RowsInSight::setMargin(qreal margin) {
  if (margin == m_margin) return;
  m_margin = margin;
  emit layoutChanged();
  polish();
}

QString RowsInSight::textOf(int row, int role) const {
  if (!m_model) return {};
  if (m_model == &m_plainRows) {
    const QVariant entry = m_plainRows.entries().value(row);
    return m_textRole.isEmpty() ? entry.toString() : entry.toMap().value(m_textRole).toString();
  }
  return m_model->data(m_model->index(row, 0), role).toString();
}

void RowsInSight::forgetWidths(int from) { m_measured = std::clamp(from, 0, m_measured); }

void RowsInSight::componentComplete() {
  QQuickItem::componentComplete();
  layOut();
}

void RowsInSight::layOut() {
  // Its settings come one by one while it is made: laid out once, when complete.
  if (!isComponentComplete()) return;
  if (m_flow) {
    // Chips as wide as their text, in lines as wide as this item: one
    // measurement per record, whatever the number, kept until its text (or
    // the font) changes.
    m_textWidth.resize(m_count);
    if (m_measured < m_count) {
      const QFontMetricsF metrics(m_font);
      const int role = m_model ? m_model->roleNames().key(m_textRole.toUtf8(), Qt::DisplayRole) : Qt::DisplayRole;
      for (int row = m_measured; row < m_count; ++row) {
        m_textWidth[row] = std::ceil(metrics.horizontalAdvance(textOf(row, role)));
      }
    }
    m_measured = m_count;
    m_chipX.resize(m_count);
    m_chipWidth.resize(m_count);
    m_lineOf.resize(m_count);
    m_lineStarts.clear();
    const qreal available = std::max<qreal>(1, width());
    qreal x = 0;
    for (int row = 0; row < m_count; ++row) {
      const qreal wide = std::min(available, std::max(m_minimumChipWidth, m_textWidth.at(row) + m_chipPadding));
      if (m_lineStarts.isEmpty() || (x > 0 && x + wide > available)) {
        m_lineStarts.append(row);
        x = 0;
      }
      m_chipX[row] = x;
      m_chipWidth[row] = wide;
      m_lineOf[row] = static_cast<int>(m_lineStarts.size()) - 1;
      x += wide + m_spacing;
    }
  } else {
    m_textWidth.clear();
    m_measured = 0;
    m_chipX.clear();
    m_chipWidth.clear();
    m_lineOf.clear();
    m_lineStarts.clear();
  }
  setContentHeight(lineCount() * m_rowHeight);
  m_rows->cellsMoved();
  polish();
}

void RowsInSight::setContentHeight(qreal height) {
  if (height == m_contentHeight) return;
  m_contentHeight = height;
  emit contentHeightChanged();
}

int RowsInSight::lineCount() const {
  if (m_flow) return static_cast<int>(m_lineStarts.size());
  return (m_count + m_columns - 1) / m_columns;
}

qreal RowsInSight::cellX(int row) const {
  if (m_flow) return m_chipX.value(row);
  return (row % m_columns) * cellWidth();
}

qreal RowsInSight::cellY(int row) const {
  const int line = m_flow ? m_lineOf.value(row) : row / m_columns;
  return line * m_rowHeight;
}

qreal RowsInSight::cellWidthOf(int row) const { return m_flow ? m_chipWidth.value(row) : cellWidth(); }

std::pair<int, int> RowsInSight::recordsBetween(qreal top, qreal bottom) const {
  const int lines = lineCount();
  if (m_rowHeight <= 0 || lines == 0 || bottom <= top) return {0, -1};
  const int firstLine = std::clamp(static_cast<int>(std::floor(top / m_rowHeight)), 0, lines - 1);
  const int lastLine = std::clamp(static_cast<int>(std::ceil(bottom / m_rowHeight)) - 1, 0, lines - 1);
  if (lastLine < firstLine) return {0, -1};
  if (m_flow) {
    const int last = lastLine + 1 < lines ? m_lineStarts.at(lastLine + 1) - 1 : m_count - 1;
    return {m_lineStarts.at(firstLine), last};
  }
  return {firstLine * m_columns, std::min(m_count - 1, (lastLine + 1) * m_columns - 1)};
}

void RowsInSight::updatePolish() { showInSight(); }

std::pair<int, int> RowsInSight::focusedRecords() const {
  const int lines = lineCount();
  if (m_focusLine < 0 || m_focusLine >= lines || m_rowHeight <= 0) return {0, -1};
  return recordsBetween(std::max(0, m_focusLine - 1) * m_rowHeight, std::min(lines, m_focusLine + 2) * m_rowHeight);
}

void RowsInSight::showInSight() {
  QQuickWindow* shownIn = window();
  if (m_model.isNull()) {
    m_rows->show(nullptr, {});
    return;
  }
  // Out of the window, or hidden (a page under the one shown): what was in
  // sight stays, to be shown again as it was.
  if (shownIn == nullptr || !isVisible()) return;
  // What of this item the window shows, each item above that clips cutting
  // it down; the margin widens every cut, so that the records just beyond it
  // are there before they scroll in.
  const auto widened = [this](QRectF box) { return box.adjusted(0, -m_margin, 0, m_margin); };
  QRectF sight = widened(QRectF(0, 0, shownIn->width(), shownIn->height()));
  for (QQuickItem* above = parentItem(); above != nullptr && !sight.isEmpty(); above = above->parentItem()) {
    if (above->clip()) sight &= widened(above->mapRectToScene(QRectF(0, 0, above->width(), above->height())));
  }
  const QRectF area = mapRectToScene(QRectF(0, 0, width(), height()));
  const QRectF seen = sight & area;
  int first = 0;
  int last = -1;
  if (seen.isEmpty()) {
    // The list lies wholly below what is in sight, or wholly above it: its
    // first record, or its last, is there all the same, for Tab (or
    // Shift+Tab) to enter the list by; reached, it comes into sight with
    // the records beside it.
    const bool beside = !sight.isEmpty() && sight.right() > area.left() && sight.left() < area.right();
    if (beside && m_count > 0 && sight.bottom() <= area.top()) first = last = 0;
    else if (beside && m_count > 0 && sight.top() >= area.bottom()) first = last = m_count - 1;
  } else {
    const QRectF here = mapRectFromScene(seen);
    std::tie(first, last) = recordsBetween(here.top(), here.bottom());
  }
  // And the record with the focus and those beside it, wherever they lie: a
  // Tab (Shift+Tab) typed before the view has scrolled to it finds the next
  // (previous) record built, and a focused field scrolled away keeps its focus.
  m_rows->show(m_model, {{first, last}, focusedRecords()});
}

void RowsInSight::focusMoved() {
  QQuickWindow* shownIn = window();
  QQuickItem* focused = shownIn != nullptr ? shownIn->activeFocusItem() : nullptr;
  int line = -1;
  // A record's item stands beside this one, under the same parent, at its
  // cell: the focus is on a record when it lies inside one.
  if (focused != nullptr && m_rowHeight > 0 && parentItem() != nullptr && parentItem()->isAncestorOf(focused)) {
    const QPointF middle = focused->mapToItem(this, QPointF(focused->width() / 2, focused->height() / 2));
    if (middle.x() >= 0 && middle.x() < width() && middle.y() >= 0 && middle.y() < m_contentHeight) {
      line = static_cast<int>(std::floor(middle.y() / m_rowHeight));
    }
  }
  if (line == m_focusLine) return;
  m_focusLine = line;
  // At once: the keys that follow may come before the next frame (but not
  // while the rows' items are being made: a row made with the focus).
  if (line >= 0 && !m_rows->changing()) showInSight();
  else polish();
}

void RowsInSight::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange || change == ItemParentHasChanged) watchAncestors();
  if (change == ItemVisibleHasChanged) polish();
}

void RowsInSight::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // A flow wraps at the width; a grid's cells share it.
  if (newGeometry.width() != oldGeometry.width() && (m_flow || m_cellWidth < 0)) layOut();
  polish();
}

void RowsInSight::stopWatching() {
  for (const QMetaObject::Connection& connection : std::as_const(m_watch)) disconnect(connection);
  m_watch.clear();
}

void RowsInSight::watchAncestors() {
  stopWatching();
  const auto again = [this] { polish(); };
  // Every item above, up to the root: a page scrolled (its content item
  // moves), a layout that moved or resized anything above, something shown
  // or hidden.
  for (QQuickItem* at = parentItem(); at != nullptr; at = at->parentItem()) {
    m_watch.append(connect(at, &QQuickItem::xChanged, this, again));
    m_watch.append(connect(at, &QQuickItem::yChanged, this, again));
    m_watch.append(connect(at, &QQuickItem::widthChanged, this, again));
    m_watch.append(connect(at, &QQuickItem::heightChanged, this, again));
    m_watch.append(connect(at, &QQuickItem::visibleChanged, this, again));
    m_watch.append(connect(at, &QQuickItem::clipChanged, this, again));
    m_watch.append(connect(at, &QQuickItem::scaleChanged, this, again));
    m_watch.append(connect(at, &QQuickItem::parentChanged, this, [this] { watchAncestors(); }));
  }
  if (QQuickWindow* shownIn = window()) {
    m_watch.append(connect(shownIn, &QWindow::widthChanged, this, again));
    m_watch.append(connect(shownIn, &QWindow::heightChanged, this, again));
    m_watch.append(connect(shownIn, &QQuickWindow::activeFocusItemChanged, this, [this] { focusMoved(); }));
  }
  polish();
}
