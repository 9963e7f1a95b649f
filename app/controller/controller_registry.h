#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>

class ReactiveController;

/// The dependency registry of controllers. put() hands back the controller
/// registered first under a type and tag, or creates, initialises and
/// registers one. A controller belongs to the route that was being built when
/// it was first registered and is deleted (after onClose) with that route.
class ControllerRegistry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  [[nodiscard]] static ControllerRegistry* instance();
  static ControllerRegistry* create(QQmlEngine*, QJSEngine*);

  /// The controller of this type name and tag, created on first request. Types
  /// are created through the meta-type system (Q_INVOKABLE constructor).
  Q_INVOKABLE QObject* put(const QString& typeName, const QString& tag = QString());
  /// The same, but the controller belongs to the owner instead of a route and
  /// is deleted (after onClose) when the owner is destroyed: the frames around
  /// the pages, which outlive any one route, hold their controllers so.
  Q_INVOKABLE QObject* putFor(QObject* owner, const QString& typeName, const QString& tag = QString());
  /// The registered controller, or null.
  Q_INVOKABLE QObject* find(const QString& typeName, const QString& tag = QString()) const;

  template <typename T>
  T* put(const QString& tag = QString()) {
    return qobject_cast<T*>(putWith(QString::fromLatin1(T::staticMetaObject.className()), tag,
                                    [] { return new T; }));
  }
  template <typename T>
  T* find(const QString& tag = QString()) const {
    return qobject_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className()), tag));
  }

  /// The route whose page is being built; controllers registered now belong to it.
  void setBuildingRoute(int routeId) { m_buildingRoute = routeId; }
  [[nodiscard]] int buildingRoute() const { return m_buildingRoute; }
  /// Routes about to be removed: their controllers are no longer handed out,
  /// so a page built in their place registers its own.
  void setRetiringRoutes(const QList<int>& routeIds) { m_retiring = routeIds; }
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
  void dispose(QObject* controller);

  struct Entry {
    QPointer<QObject> controller;
    int routeId = 0;
    /// The object the controller belongs to instead of a route; null for route controllers.
    const QObject* owner = nullptr;
  };
  QHash<QString, Entry> m_entries;
  /// Entries replaced while their route was being removed, deleted with it.
  QList<Entry> m_replaced;
  QList<int> m_retiring;
  int m_buildingRoute = 0;
};
