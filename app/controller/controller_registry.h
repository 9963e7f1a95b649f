#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>

class ReactiveController;

/// The dependency registry of controllers. A controller belongs to one page:
/// put() hands back the controller registered under a type and tag for the
/// page it is asked for, or creates, initialises and registers one; another
/// page, of the same type or not, never gets it. The page asked for is the
/// route being built, else the page shown (a part of it built later, a dialog
/// over it); with no page at all, the controllers belong to none and stay
/// until clear(). A controller is deleted (after onClose) with its route.
class ControllerRegistry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  [[nodiscard]] static ControllerRegistry* instance();
  static ControllerRegistry* create(QQmlEngine*, QJSEngine*);

  /// The page's controller of this type name and tag, created on first
  /// request. Types are created through the meta-type system (Q_INVOKABLE
  /// constructor).
  Q_INVOKABLE QObject* put(const QString& typeName, const QString& tag = QString());
  /// The same, but the controller belongs to the owner instead of a route and
  /// is deleted (after onClose) when the owner is destroyed: the frames around
  /// the pages, which outlive any one route, hold their controllers so. Each
  /// owner has its own.
  Q_INVOKABLE QObject* putFor(QObject* owner, const QString& typeName, const QString& tag = QString());
  /// The page's registered controller (see put), else the one a frame holds
  /// (the newest), or null.
  Q_INVOKABLE QObject* find(const QString& typeName, const QString& tag = QString()) const;
  /// For a page that shows a record another page holds (the links page the
  /// dashboard's statistics): the controller of this type and tag that a
  /// page still open beneath it registered (the newest), without asking the
  /// gateway again; else, when no such page is open (the page opened alone),
  /// the page's own, as put() gives it. A page beneath never goes before the
  /// pages above it, so the one shared outlives the page that reads it.
  Q_INVOKABLE QObject* share(const QString& typeName, const QString& tag = QString());

  template <typename T>
  T* put(const QString& tag = QString()) {
    return qobject_cast<T*>(putWith(QString::fromLatin1(T::staticMetaObject.className()), tag,
                                    [] { return new T; }));
  }
  template <typename T>
  T* share(const QString& tag = QString()) {
    QObject* shared = sharedBeneath(QString::fromLatin1(T::staticMetaObject.className()), tag);
    return shared != nullptr ? qobject_cast<T*>(shared) : put<T>(tag);
  }
  template <typename T>
  T* find(const QString& tag = QString()) const {
    return qobject_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className()), tag));
  }

  /// The route whose page is being built; controllers registered now belong
  /// to it (0: none is being built).
  void setBuildingRoute(int routeId) { m_buildingRoute = routeId; }
  [[nodiscard]] int buildingRoute() const { return m_buildingRoute; }
  /// The routes that go once the page being built is up (a page that
  /// replaces them): no page shares their controllers.
  void setLeavingRoutes(QList<int> routeIds) { m_leavingRoutes = std::move(routeIds); }
  /// The route of the page shown, which the navigator keeps up to date (0: none).
  void setShownRoute(int routeId) { m_shownRoute = routeId; }
  /// The route controllers are registered for now: the one being built, else the one shown.
  [[nodiscard]] int currentRoute() const { return m_buildingRoute != 0 ? m_buildingRoute : m_shownRoute; }
  /// Closes and deletes the controllers that belong to the route.
  void removeRoute(int routeId);
  /// Closes and deletes every route's controller (sign-out, tests); those held
  /// by a frame go with their frame.
  void clear();
  [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }
  /// The controllers that belong to routes (not to a frame).
  [[nodiscard]] QList<QObject*> routeControllers() const;

 private:
  explicit ControllerRegistry(QObject* parent = nullptr);
  QObject* putWith(const QString& typeName, const QString& tag, const std::function<QObject*()>& create,
                   QObject* owner = nullptr);
  void removeOwner(const QObject* owner);
  /// The controller share() takes from a page beneath (or the page's own), else null.
  [[nodiscard]] QObject* sharedBeneath(const QString& typeName, const QString& tag) const;
  void dispose(QObject* controller);

  struct Entry {
    QString key;
    QPointer<QObject> controller;
    int routeId = 0;
    /// The object the controller belongs to instead of a route; null for route controllers.
    const QObject* owner = nullptr;
  };
  QList<Entry> m_entries;
  int m_buildingRoute = 0;
  int m_shownRoute = 0;
  QList<int> m_leavingRoutes;
};
