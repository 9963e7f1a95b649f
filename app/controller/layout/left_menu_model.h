#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>

/// One entry of a menu group.
struct LeftMenuLink {
  QString labelKey;
  QString route;
};

/// One row of the left menu: the section label, a top-level item or a group.
struct LeftMenuEntry {
  enum class Kind { Label, Item, Group };
  enum class Rule { Always, Permitted, BusinessGroup };

  Kind kind = Kind::Item;
  QString labelKey;
  int glyph = 0;         ///< outline-set code point; 0 for the label
  QString route;         ///< items only
  QList<LeftMenuLink> links;  ///< groups only
  Rule rule = Rule::Always;
  QStringList required;  ///< view permissions of which one suffices
};

/// The left menu: every row, filtered by the signed-in account's type and
/// permissions, with the entry of the page being shown marked active.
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
  enum Roles {
    KindRole = Qt::UserRole + 1,  ///< "label", "item" or "group"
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

  /// Every row of the menu, in order.
  [[nodiscard]] static const QList<LeftMenuEntry>& allEntries();
  /// Whether a row shows for this account.
  [[nodiscard]] static bool isVisible(const LeftMenuEntry& entry, const QString& accountType,
                                      const QStringList& permissions);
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
