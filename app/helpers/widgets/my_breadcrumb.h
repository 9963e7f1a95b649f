#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <optional>

/// One step of a breadcrumb trail; an item with a route that is not active is a link.
struct MyBreadcrumbItem {
  QString name;
  QString route;
  bool active = false;

  [[nodiscard]] bool isLink() const { return !active && !route.isEmpty(); }
  bool operator==(const MyBreadcrumbItem& other) const = default;

  [[nodiscard]] static MyBreadcrumbItem fromVariant(const QVariant& value);
  [[nodiscard]] QVariantMap toVariant() const;
};

/// The trail shown at the end of a page's title row: the application-wide
/// root item, then the page's own items.
class MyBreadcrumb {
 public:
  /// The item put in front of every trail (the standard root from the start);
  /// when reset to none, nothing is put in front.
  [[nodiscard]] static std::optional<MyBreadcrumbItem>& rootItem();
  /// The standard root: "norvia", leading to the dashboard.
  [[nodiscard]] static MyBreadcrumbItem defaultRootItem();

  /// A new list: the root item (when set) followed by the page's items. The
  /// caller's list is left as it was, so a page may build its trail again.
  [[nodiscard]] static QList<MyBreadcrumbItem> withRoot(const QList<MyBreadcrumbItem>& children);
};

/// The breadcrumb's logic for the views.
class BreadcrumbTrail : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  [[nodiscard]] static BreadcrumbTrail* instance();
  static BreadcrumbTrail* create(QQmlEngine*, QJSEngine*);

  /// The trail for a page's items ({name, route, active} maps), root first;
  /// each item gains "link" (whether it is tapped through the kit router).
  Q_INVOKABLE QVariantList build(const QVariantList& items) const;
  /// A tap on a link: asks the kit router to replace the page; a route it does
  /// not know changes nothing.
  Q_INVOKABLE void open(const QString& route) const;

 private:
  explicit BreadcrumbTrail(QObject* parent = nullptr);
};
