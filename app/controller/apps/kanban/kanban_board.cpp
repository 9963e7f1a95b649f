/*
 * Keeps a two-level board as Qt list models: the outer model's rows are groups, and each group
 * hands out an inner model whose rows are its cards. Group changes are announced through the outer
 * model's row signals and card changes through the inner one's, so attached views follow without a
 * reset. A move first checks its indexes and, between groups, the card's id, then changes the
 * models, and last calls the handler given at construction if one is set. Adding groups or cards
 * calls no handler.
 */
#include "kanban_board.h"

#include "helpers/utils/formatters.h"
#include "helpers/utils/ink.h"

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcKanban, "app.kanban")

QString TextItem::dateText() const { return Utils::getDateStringFromDateTime(date); }

QString TextItem::commentsText() const {
  // The count in its default decimal form, the real number it is stored as:
  // always with a fraction ("12.0 comments").
  const bool whole = comments == std::floor(comments) && std::abs(comments) < 1e15;
  // 12 prints as "12.0" with one fixed decimal, while 12.5 takes the 'g' branch and stays "12.5".
  // Whole numbers from 1e15 up also take 'g', which turns them into exponent form such as "1e+15".
  return (whole ? QString::number(comments, 'f', 1) : QString::number(comments, 'g', 15)) + QStringLiteral(" comments");
}

// A valid parent would be a card, and cards have no children, so it reports zero rows as Qt
// expects of a flat list.
int KanbanGroupItems::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant KanbanGroupItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size()) return {};
  const TextItem& item = m_items.at(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
      return item.title;
    case PriorityRole:
      return item.priority;
    case PriorityColorRole:
      return item.priorityColor;
    case DateTextRole:
      return item.dateText();
    case ProjectTagRole:
      return item.projectTag;
    case CommentsTextRole:
      return item.commentsText();
    case AvatarsRole:
      return item.avatars;
    case PriorityInkRole:
      return Utils::readableInkOn(item.priorityColor);
    default:
      return {};
  }
}

QHash<int, QByteArray> KanbanGroupItems::roleNames() const {
  return {{TitleRole, "title"},       {PriorityRole, "priority"},         {PriorityColorRole, "priorityColor"},
          {DateTextRole, "dateText"}, {ProjectTagRole, "projectTag"},     {CommentsTextRole, "commentsText"},
          {AvatarsRole, "avatars"},   {PriorityInkRole, "priorityInk"}};
}

// Ids are compared exactly, case included: "Logo" and "logo" are two different cards.
bool KanbanGroupItems::contains(const QString& id) const {
  for (const TextItem& item : m_items) {
    if (item.id() == id) return true;
  }
  return false;
}

// Does not look for a duplicate id itself; addGroupItem and moveItem ask contains() first.
void KanbanGroupItems::insert(int row, const TextItem& item) {
  // A row equal to count() is valid and appends. With 3 cards, row 7 becomes 3 and row -1 becomes
  // 0.
  row = std::clamp(row, 0, count());
  beginInsertRows(QModelIndex(), row, row);
  m_items.insert(row, item);
  endInsertRows();
  emit countChanged();
}

// The row must exist: it is not clamped as in insert(), and takeAt() requires a valid index.
// moveItem checks it beforehand.
TextItem KanbanGroupItems::take(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  TextItem item = m_items.takeAt(row);
  endRemoveRows();
  emit countChanged();
  return item;
}

void KanbanGroupItems::move(int from, int to) {
  // Qt refuses a move of a row onto itself, so beginMoveRows must not be reached in that case.
  if (from == to) return;
  // Qt names the row before which it lands, counted before the move.
  beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
  // QList::move wants the final position instead: moving row 0 to 2 passes 3 to beginMoveRows but
  // 2 here.
  m_items.move(from, to);
  endMoveRows();
}

KanbanBoardData::KanbanBoardData(OnMoveGroup onMoveGroup, OnMoveGroupItem onMoveGroupItem,
                                 OnMoveGroupItemToGroup onMoveGroupItemToGroup, QObject* parent)
    : QAbstractListModel(parent),
      m_onMoveGroup(std::move(onMoveGroup)),
      m_onMoveGroupItem(std::move(onMoveGroupItem)),
      m_onMoveGroupItemToGroup(std::move(onMoveGroupItemToGroup)) {}

int KanbanBoardData::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_groups.size());
}

QVariant KanbanBoardData::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= m_groups.size()) return {};
  const Group& group = m_groups.at(index.row());
  switch (role) {
    case GroupIdRole:
      return group.id;
    case Qt::DisplayRole:
    case NameRole:
      return group.name;
    case ItemsRole:
      return QVariant::fromValue(static_cast<QObject*>(group.items));
    default:
      return {};
  }
}

QHash<int, QByteArray> KanbanBoardData::roleNames() const {
  return {{GroupIdRole, "groupId"}, {NameRole, "name"}, {ItemsRole, "items"}};
}

void KanbanBoardData::addGroup(const QString& id, const QString& name, const QList<TextItem>& items) {
  if (indexOfGroup(id) >= 0) return;
  // The board is the parent, so the card model lives as long as the board does.
  auto* model = new KanbanGroupItems(this);
  // The cards go in before the group's row is announced, so a view sees the group already filled.
  for (const TextItem& item : items) model->insert(model->count(), item);
  const int row = count();
  beginInsertRows(QModelIndex(), row, row);
  m_groups.append(Group{id, name, model});
  endInsertRows();
  emit countChanged();
}

bool KanbanBoardData::addGroupItem(const QString& groupId, const TextItem& item) {
  const int index = indexOfGroup(groupId);
  if (index < 0) return false;
  KanbanGroupItems* items = m_groups.at(index).items;
  if (items->contains(item.id())) return false;
  items->insert(items->count(), item);
  return true;
}

int KanbanBoardData::indexOfGroup(const QString& groupId) const {
  for (int i = 0; i < m_groups.size(); ++i) {
    if (m_groups.at(i).id == groupId) return i;
  }
  return -1;
}

// An index outside the board gives an empty string, so the -1 of indexOfGroup can be passed
// straight in.
QString KanbanBoardData::groupId(int index) const {
  return index >= 0 && index < m_groups.size() ? m_groups.at(index).id : QString();
}

QString KanbanBoardData::groupName(int index) const {
  return index >= 0 && index < m_groups.size() ? m_groups.at(index).name : QString();
}

KanbanGroupItems* KanbanBoardData::itemsAt(int index) const {
  return index >= 0 && index < m_groups.size() ? m_groups.at(index).items : nullptr;
}

bool KanbanBoardData::moveGroup(int from, int to) {
  if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) return false;
  // Both ids are read before the move, because afterwards these positions hold other groups. With
  // A, B, C and a move from 0 to 2, the handler gets ("A", 0, "C", 2) while the order has become
  // B, C, A.
  const QString fromId = m_groups.at(from).id;
  const QString toId = m_groups.at(to).id;
  beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
  m_groups.move(from, to);
  endMoveRows();
  if (m_onMoveGroup) m_onMoveGroup(fromId, from, toId, to);
  return true;
}

bool KanbanBoardData::moveItem(int fromGroup, int fromIndex, int toGroup, int toIndex) {
  KanbanGroupItems* source = itemsAt(fromGroup);
  KanbanGroupItems* target = itemsAt(toGroup);
  // Only the source index is refused when out of range; the target index is clamped below.
  if (!source || !target || fromIndex < 0 || fromIndex >= source->count()) return false;
  if (source == target) {
    // The last place is count() - 1 because the card stays among the same rows. In another group
    // count() is allowed too, which appends.
    toIndex = std::clamp(toIndex, 0, source->count() - 1);
    if (toIndex == fromIndex) return false;
    source->move(fromIndex, toIndex);
    if (m_onMoveGroupItem) m_onMoveGroupItem(m_groups.at(fromGroup).id, fromIndex, toIndex);
    return true;
  }
  // Checked before take(), so a refused card never leaves its group.
  if (target->contains(source->items().at(fromIndex).id())) return false;
  toIndex = std::clamp(toIndex, 0, target->count());
  // The handler below receives this clamped index, the place where the card really landed, not the
  // one asked for.
  target->insert(toIndex, source->take(fromIndex));
  if (m_onMoveGroupItemToGroup) {
    m_onMoveGroupItemToGroup(m_groups.at(fromGroup).id, fromIndex, m_groups.at(toGroup).id, toIndex);
  }
  return true;
}
