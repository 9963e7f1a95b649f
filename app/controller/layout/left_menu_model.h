#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>

/// One entry of a menu group.
struct LeftMenuLink {
  QString labelKey;
  QString route;
  QStringList required;       ///< view permissions of which one suffices
  bool businessOnly = false;  ///< for business accounts alone
};

/// One row of the left menu: the section label, a top-level item or a group.
struct LeftMenuEntry {
  enum class Kind { Label, Item, Group };

  Kind kind = Kind::Item;
  QString labelKey;
  QString glyphName;          ///< AppIcons outline name; empty for the label
  int glyph = 0;              ///< its code point
  QString route;              ///< items only
  QList<LeftMenuLink> links;  ///< groups only
  QStringList required;       ///< items: view permissions of which one suffices
  bool businessOnly = false;  ///< items: for business accounts alone
};

/// The left menu: every row of the route descriptors' menu entries, filtered
/// by the signed-in account's type and permissions, with the entry of the page
/// being shown marked active. A group shows the entries the account may open,
/// and shows at all only when there is one.
class LeftMenuModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT

  /// The account type the rows are filtered for ("individual" until loaded).
  Q_PROPERTY(QString accountType READ accountType WRITE setAccountType NOTIFY filterChanged)
  /// The account's permission codes (empty until loaded).
  Q_PROPERTY(QStringList permissions READ permissions WRITE setPermissions NOTIFY filterChanged)
  /// The path of the page the menu belongs to; its entry is active.
  Q_PROPERTY(QString currentRoute READ currentRoute WRITE setCurrentRoute NOTIFY currentRouteChanged)
  /// Number of rows shown, the section label included.
  Q_PROPERTY(int count READ rowCount NOTIFY filterChanged)

 public:
  /// What a row is.
  enum EntryKind { LabelEntry, ItemEntry, GroupEntry };
  Q_ENUM(EntryKind)

  enum Roles {
    KindRole = Qt::UserRole + 1,  ///< an EntryKind
    LabelKeyRole,                 ///< translation key of the title
    GlyphRole,                    ///< outline-set code point
    RouteRole,                    ///< an item's route; empty otherwise
    LinksRole,                    ///< a group's entries: [{labelKey, route, active}]
    ActiveRole,                   ///< the item, or one of the group's entries, is the current page
  };
  Q_ENUM(Roles)

  explicit LeftMenuModel(QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

  [[nodiscard]] QString accountType() const { return m_accountType; }
  void setAccountType(const QString& accountType);
  [[nodiscard]] QStringList permissions() const { return m_permissions; }
  void setPermissions(const QStringList& permissions);
  [[nodiscard]] QString currentRoute() const { return m_currentRoute; }
  void setCurrentRoute(const QString& route);

  /// Replaces the account type and permissions by the stored ones, where stored.
  Q_INVOKABLE void load();

  /// Every row of the menu, in order, as the route descriptors place them.
  [[nodiscard]] static const QList<LeftMenuEntry>& allEntries();
  [[nodiscard]] const QList<LeftMenuEntry>& visibleEntries() const { return m_rows; }

 signals:
  void filterChanged();
  void currentRouteChanged();

 private:
  void rebuild();
  [[nodiscard]] bool isActive(const LeftMenuEntry& entry) const;

  QString m_accountType = QStringLiteral("individual");
  QStringList m_permissions;
  QString m_currentRoute;
  QList<LeftMenuEntry> m_rows;
};
