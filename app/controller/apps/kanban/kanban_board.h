#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcKanban)

/// One card of the board. Its title is its id on the board: two cards of one
/// group never share a title (cards of different groups may).
struct TextItem {
  Q_GADGET
  Q_PROPERTY(QString priority MEMBER priority)
  Q_PROPERTY(QColor priorityColor MEMBER priorityColor)
  Q_PROPERTY(QDateTime date MEMBER date)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString projectTag MEMBER projectTag)
  Q_PROPERTY(double comments MEMBER comments)
  Q_PROPERTY(QStringList avatars MEMBER avatars)
  Q_PROPERTY(bool draggable MEMBER draggable)

 public:
  /// "High", "Medium" or "Low".
  QString priority;
  QColor priorityColor;
  QDateTime date;
  QString title;
  QString projectTag;
  double comments = 0;
  /// Asset paths of the people's pictures, in the order shown.
  QStringList avatars;
  bool draggable = true;

  [[nodiscard]] const QString& id() const { return title; }
  /// The date as the card shows it: "30/04/2024", from the date's own fields.
  [[nodiscard]] QString dateText() const;
  /// "8.0 comments": the count in its default decimal form, with a fraction.
  [[nodiscard]] QString commentsText() const;
};

/// The cards of one group, in order (the rows of one column of the board).
class KanbanGroupItems : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Groups come from the board")

  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    /// text: the card's id (its title).
    TitleRole = Qt::UserRole + 1,
    /// text: "High", "Medium", "Low".
    PriorityRole,
    /// colour: the priority badge's.
    PriorityColorRole,
    /// text: "30/04/2024".
    DateTextRole,
    /// text: the project tag.
    ProjectTagRole,
    /// text: "12.0 comments".
    CommentsTextRole,
    /// list of texts: the avatars' asset paths.
    AvatarsRole,
    /// colour: the priority label's, readable on the badge.
    PriorityInkRole,
  };

  explicit KanbanGroupItems(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
  [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }
  [[nodiscard]] const QList<TextItem>& items() const { return m_items; }
  [[nodiscard]] bool contains(const QString& id) const;

  void insert(int row, const TextItem& item);
  [[nodiscard]] TextItem take(int row);
  void move(int from, int to);

 signals:
  void countChanged();

 private:
  QList<TextItem> m_items;
};

/// The board: its groups in order, each with an id, a header name and its
/// cards. The view asks it to move cards and groups as the user drops them;
/// it moves them and tells the move handlers.
class KanbanBoardData : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The board comes from its controller")

  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    /// text: the group's id.
    GroupIdRole = Qt::UserRole + 1,
    /// text: the header's name.
    NameRole,
    /// KanbanGroupItems: its cards.
    ItemsRole,
  };

  /// A group moved (from group id, from index, to group id, to index).
  using OnMoveGroup = std::function<void(const QString&, int, const QString&, int)>;
  /// A card moved inside its group (group id, from index, to index).
  using OnMoveGroupItem = std::function<void(const QString&, int, int)>;
  /// A card moved to another group (from group id, from index, to group id, to index).
  using OnMoveGroupItemToGroup = std::function<void(const QString&, int, const QString&, int)>;

  KanbanBoardData(OnMoveGroup onMoveGroup, OnMoveGroupItem onMoveGroupItem,
                  OnMoveGroupItemToGroup onMoveGroupItemToGroup, QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
  [[nodiscard]] int count() const { return static_cast<int>(m_groups.size()); }

  /// Adds a group at the end; a group whose id is already there is ignored.
  void addGroup(const QString& id, const QString& name, const QList<TextItem>& items);
  /// Appends a card to the group of this id; false (nothing changes) when there
  /// is no such group or it already holds a card of the same id.
  bool addGroupItem(const QString& groupId, const TextItem& item);
  /// The group's position, or -1.
  [[nodiscard]] int indexOfGroup(const QString& groupId) const;
  [[nodiscard]] QString groupId(int index) const;
  [[nodiscard]] QString groupName(int index) const;
  /// The cards of the group at this position (null outside the board).
  [[nodiscard]] KanbanGroupItems* itemsAt(int index) const;

  /// Moves the group at `from` to position `to`.
  Q_INVOKABLE bool moveGroup(int from, int to);
  /// Moves a card to another place: inside its group, or into another group
  /// (refused when that group holds a card of the same id). `to` is the
  /// position it takes among the cards already there.
  Q_INVOKABLE bool moveItem(int fromGroup, int fromIndex, int toGroup, int toIndex);

 signals:
  void countChanged();

 private:
  struct Group {
    QString id;
    QString name;
    KanbanGroupItems* items;
  };
  QList<Group> m_groups;
  OnMoveGroup m_onMoveGroup;
  OnMoveGroupItem m_onMoveGroupItem;
  OnMoveGroupItemToGroup m_onMoveGroupItemToGroup;
};
