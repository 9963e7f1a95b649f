/*
 * Regroups a source model's rows into lines by arithmetic alone: no record is copied or cached,
 * and row counts and cells are worked out from the source when a view asks. Structural changes in
 * the source, a new source or a new line length all end in a full reset, while changed data is
 * mapped to the lines that hold it. The line length must stay at 1 or more, as it is a divisor
 * throughout.
 */
#include "helpers/widgets/list_lines.h"

#include <QVariantMap>

#include <algorithm>

void ListLines::setSource(QAbstractItemModel* source) {
  if (m_source == source) return;
  for (const QMetaObject::Connection& connection : std::as_const(m_connections)) disconnect(connection);
  m_connections.clear();
  m_source = source;
  if (source != nullptr) {
    // Records come, go or move: the lines are laid out afresh.
    const auto again = [this] { reset(); };
    // QObject clears QPointers before it emits destroyed, so the reset then finds m_source null
    // and reports zero lines.
    m_connections << connect(source, &QAbstractItemModel::modelReset, this, again)
                  << connect(source, &QAbstractItemModel::rowsInserted, this, again)
                  << connect(source, &QAbstractItemModel::rowsRemoved, this, again)
                  << connect(source, &QAbstractItemModel::rowsMoved, this, again)
                  << connect(source, &QAbstractItemModel::layoutChanged, this, again)
                  << connect(source, &QAbstractItemModel::dataChanged, this, &ListLines::sourceChangedRows)
                  << connect(source, &QObject::destroyed, this, again);
  }
  reset();
  emit sourceChanged();
}

void ListLines::setPerLine(int perLine) {
  perLine = std::max(1, perLine);
  if (m_perLine == perLine) return;
  m_perLine = perLine;
  reset();
  emit perLineChanged();
}

int ListLines::sourceRows() const { return m_source ? m_source->rowCount() : 0; }

int ListLines::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // Rounds up so that a short last line counts: 7 records by 3 give (7 + 2) / 3 = 3 lines, and 0
  // records give 0.
  return (sourceRows() + m_perLine - 1) / m_perLine;
}

QVariant ListLines::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || !m_source) return {};
  const int first = index.row() * m_perLine;
  if (role == FirstRow) return first;
  if (role != Cells) return {};
  const QHash<int, QByteArray> roles = m_source->roleNames();
  const int last = std::min(first + m_perLine, sourceRows());
  QVariantList cells;
  cells.reserve(last - first);
  for (int row = first; row < last; ++row) {
    const QModelIndex at = m_source->index(row, 0);
    QVariantMap cell;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) cell.insert(QString::fromUtf8(it.value()), at.data(it.key()));
    // Inserted after the roles, so it replaces a source role of the same name.
    cell.insert(QStringLiteral("sourceRow"), row);
    cells.append(cell);
  }
  return cells;
}

QHash<int, QByteArray> ListLines::roleNames() const {
  return {{FirstRow, QByteArrayLiteral("firstRow")}, {Cells, QByteArrayLiteral("cells")}};
}

void ListLines::reset() {
  // Nothing stands between the two calls because the rows are computed, not stored; views simply
  // read everything anew.
  beginResetModel();
  endResetModel();
  if (rowCount() == m_lines) return;
  m_lines = rowCount();
  emit countChanged();
}

void ListLines::sourceChangedRows(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
  if (rowCount() == 0 || !topLeft.isValid() || !bottomRight.isValid()) return;
  const int firstLine = topLeft.row() / m_perLine;
  const int lastLine = std::min(bottomRight.row() / m_perLine, rowCount() - 1);
  if (lastLine < firstLine) return;
  emit dataChanged(index(firstLine), index(lastLine), {Cells});
}
