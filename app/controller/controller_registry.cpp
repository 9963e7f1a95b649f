/*
 * Keeps one flat list of entries, each tying a controller and its type-and-tag key to either a
 * route or an owner object. Lookups depend on the current route, so the building and shown routes
 * must be set before a page asks for its controllers. Creation runs through putWith(), which
 * reuses a live match or else creates, registers and initialises. Removal takes the entries out of
 * the list before it disposes of their controllers, so a lookup made from onClose() no longer
 * finds them.
 */
#include "controller_registry.h"

#include "reactive_controller.h"

#include <QLoggingCategory>
#include <QMetaType>

Q_LOGGING_CATEGORY(lcRegistry, "app.registry")

namespace {
// A class name holds no '#', so the first one ends the type and two different pairs cannot share a
// key. A null tag and an empty one give the same key.
QString keyOf(const QString& typeName, const QString& tag) { return typeName + QLatin1Char('#') + tag; }
}  // namespace

ControllerRegistry::ControllerRegistry(QObject* parent) : QObject(parent) {}

ControllerRegistry* ControllerRegistry::instance() {
  static ControllerRegistry* registry = [] {
    auto* created = new ControllerRegistry;
    // The QML engine takes ownership of a singleton it gets from create() unless told otherwise,
    // and would delete this shared instance along with itself.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return registry;
}

ControllerRegistry* ControllerRegistry::create(QQmlEngine*, QJSEngine*) { return instance(); }

QList<QObject*> ControllerRegistry::routeControllers() const {
  QList<QObject*> found;
  for (const Entry& entry : m_entries) {
    // The QPointer is null once a controller has been deleted elsewhere; its entry may still be
    // listed and is passed over.
    if (entry.owner == nullptr && entry.controller) found.append(entry.controller.data());
  }
  return found;
}

// A match on the current route ends the search at once. An owner's match is only remembered, and a
// later one overwrites it, so the newest is returned when the page has none.
QObject* ControllerRegistry::find(const QString& typeName, const QString& tag) const {
  const QString key = keyOf(typeName, tag);
  const int route = currentRoute();
  QObject* held = nullptr;
  for (const Entry& entry : m_entries) {
    if (entry.key != key || !entry.controller) continue;
    if (entry.owner == nullptr && entry.routeId == route) return entry.controller.data();
    if (entry.owner != nullptr) held = entry.controller.data();
  }
  return held;
}

QObject* ControllerRegistry::share(const QString& typeName, const QString& tag) {
  QObject* shared = sharedBeneath(typeName, tag);
  return shared != nullptr ? shared : put(typeName, tag);
}

// The page's own controller wins; otherwise the highest route number below the page's does. With
// controllers on routes 2 and 4 and the page on 5, the one on 4 is taken, or the one on 2 if 4 is
// leaving.
QObject* ControllerRegistry::sharedBeneath(const QString& typeName, const QString& tag) const {
  const QString key = keyOf(typeName, tag);
  const int route = currentRoute();
  QObject* shared = nullptr;
  // Starting at 0 also keeps out controllers registered with no page, whose route is 0.
  int sharedRoute = 0;
  for (const Entry& entry : std::as_const(m_entries)) {
    if (entry.key != key || !entry.controller || entry.owner != nullptr) continue;
    if (entry.routeId == route) return entry.controller.data();
    // Routes are numbered as they open: one below the page is beneath it; the
    // nearest is taken.
    if (entry.routeId > sharedRoute && entry.routeId < route && !m_leavingRoutes.contains(entry.routeId)) {
      shared = entry.controller.data();
      sharedRoute = entry.routeId;
    }
  }
  return shared;
}

namespace {
/// Creates a controller by its type name through the meta-type system (a
/// Q_INVOKABLE constructor); null, with a warning, for a name that is not a
/// controller type.
QObject* createByName(const QString& typeName) {
  // Controllers are looked up as pointer types, hence the '*'. Ancestry is tested before
  // newInstance(), so the name of another QObject type creates nothing. The constructor must be
  // invokable without arguments, or newInstance() gives null.
  const QMetaType type = QMetaType::fromName(QByteArray(typeName.toLatin1() + '*'));
  const QMetaObject* meta = type.isValid() ? type.metaObject() : nullptr;
  QObject* created = meta != nullptr && meta->inherits(&ReactiveController::staticMetaObject) ? meta->newInstance() : nullptr;
  if (created == nullptr) qCWarning(lcRegistry) << "unknown controller type" << typeName;
  return created;
}
}  // namespace

QObject* ControllerRegistry::put(const QString& typeName, const QString& tag) {
  return putWith(typeName, tag, [typeName] { return createByName(typeName); });
}

QObject* ControllerRegistry::putFor(QObject* owner, const QString& typeName, const QString& tag) {
  if (owner == nullptr) return put(typeName, tag);
  return putWith(typeName, tag, [typeName] { return createByName(typeName); }, owner);
}

QObject* ControllerRegistry::putWith(const QString& typeName, const QString& tag,
                                     const std::function<QObject*()>& create, QObject* owner) {
  const QString key = keyOf(typeName, tag);
  // Owned controllers are filed under route 0, so the page on show does not affect whether
  // putFor() finds its earlier one.
  const int route = owner != nullptr ? 0 : currentRoute();
  for (const Entry& entry : std::as_const(m_entries)) {
    if (entry.key == key && entry.owner == owner && entry.routeId == route && entry.controller) {
      return entry.controller.data();
    }
  }

  QObject* controller = create();
  // Nothing is registered on failure, so the next request tries again.
  if (controller == nullptr) return nullptr;
  // A parentless object returned to QML from an invokable method would otherwise belong to the
  // JavaScript engine, whose garbage collector could delete it while it is still registered.
  QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
  m_entries.append(Entry{key, controller, route, owner});
  if (owner != nullptr) {
    // The owner is already being destroyed when this runs, so removeOwner() only compares its
    // address. An owner with several controllers has one connection for each; the first call takes
    // them all and the others find nothing.
    connect(owner, &QObject::destroyed, this, [this, owner] { removeOwner(owner); });
  }
  // Comes after the entry is appended: a request for the same key made inside onInit() then gets
  // this controller instead of creating a second.
  if (auto* reactive = qobject_cast<ReactiveController*>(controller)) reactive->onInit();
  return controller;
}

void ControllerRegistry::dispose(QObject* controller) {
  // takeControllers() passes on null for a controller already deleted elsewhere.
  if (controller == nullptr) return;
  if (auto* reactive = qobject_cast<ReactiveController*>(controller)) reactive->onClose();
  // Deleted after the page that binds to it, which its view removes first.
  controller->deleteLater();
}

namespace {
/// Takes the entries the predicate accepts out of the list, keeping their
/// controllers for disposal.
template <typename Predicate>
QList<QObject*> takeControllers(auto& entries, Predicate accept) {
  QList<QObject*> taken;
  for (auto it = entries.begin(); it != entries.end();) {
    if (accept(*it)) {
      taken.append(it->controller.data());
      // erase() returns the next element, so the iterator is advanced by hand only when nothing
      // was taken.
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}
}  // namespace

void ControllerRegistry::removeRoute(int routeId) {
  // The owner test matters for route 0, under which owned controllers are filed too.
  const QList<QObject*> removed = takeControllers(
      m_entries, [routeId](const Entry& entry) { return entry.owner == nullptr && entry.routeId == routeId; });
  for (QObject* controller : removed) dispose(controller);
}

void ControllerRegistry::removeOwner(const QObject* owner) {
  const QList<QObject*> removed =
      takeControllers(m_entries, [owner](const Entry& entry) { return entry.owner == owner; });
  for (QObject* controller : removed) dispose(controller);
}

void ControllerRegistry::clear() {
  // Controllers held by a frame stay with their frame.
  const QList<QObject*> removed =
      takeControllers(m_entries, [](const Entry& entry) { return entry.owner == nullptr; });
  for (QObject* controller : removed) dispose(controller);
}
