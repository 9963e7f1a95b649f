#include "controller_registry.h"

#include "reactive_controller.h"

#include <QLoggingCategory>
#include <QMetaType>

Q_LOGGING_CATEGORY(lcRegistry, "app.registry")

namespace {
QString keyOf(const QString& typeName, const QString& tag) { return typeName + QLatin1Char('#') + tag; }
}  // namespace

ControllerRegistry::ControllerRegistry(QObject* parent) : QObject(parent) {}

ControllerRegistry* ControllerRegistry::instance() {
  static ControllerRegistry* registry = [] {
    auto* created = new ControllerRegistry;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return registry;
}

ControllerRegistry* ControllerRegistry::create(QQmlEngine*, QJSEngine*) { return instance(); }

QList<QObject*> ControllerRegistry::routeControllers() const {
  QList<QObject*> found;
  for (const Entry& entry : m_entries) {
    if (entry.owner == nullptr && entry.controller) found.append(entry.controller.data());
  }
  return found;
}

QObject* ControllerRegistry::find(const QString& typeName, const QString& tag) const {
  const auto it = m_entries.constFind(keyOf(typeName, tag));
  return it == m_entries.constEnd() ? nullptr : it->controller.data();
}

namespace {
/// Creates a controller by its type name through the meta-type system (a
/// Q_INVOKABLE constructor); null, with a warning, for a name that is not a
/// controller type.
QObject* createByName(const QString& typeName) {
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
  auto it = m_entries.find(key);
  if (it != m_entries.end() && it->controller) {
    // A frame built anew while its old self awaits deletion gets its own
    // controller; the old one goes with the old frame.
    const bool ownerLeaving = it->owner != nullptr && owner != nullptr && it->owner != owner;
    const bool routeLeaving = it->owner == nullptr && m_retiring.contains(it->routeId);
    if (!ownerLeaving && !routeLeaving) return it->controller.data();
    m_replaced.append(*it);
  }

  QObject* controller = create();
  if (controller == nullptr) return nullptr;
  QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
  m_entries.insert(key, Entry{controller, owner != nullptr ? 0 : m_buildingRoute, owner});
  if (owner != nullptr) {
    connect(owner, &QObject::destroyed, this, [this, owner] { removeOwner(owner); });
  }
  if (auto* reactive = qobject_cast<ReactiveController*>(controller)) reactive->onInit();
  return controller;
}

void ControllerRegistry::dispose(QObject* controller) {
  if (controller == nullptr) return;
  if (auto* reactive = qobject_cast<ReactiveController*>(controller)) reactive->onClose();
  // Deleted after the page that binds to it, which its view removes first.
  controller->deleteLater();
}

namespace {
/// Takes the entries the predicate accepts out of a list or a hash, keeping
/// their controllers for disposal.
template <typename Container, typename Predicate>
void takeControllers(Container& entries, Predicate accept, QList<QObject*>& taken) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (accept(*it)) {
      taken.append(it->controller.data());
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

void ControllerRegistry::removeRoute(int routeId) {
  const auto ofRoute = [routeId](const Entry& entry) { return entry.owner == nullptr && entry.routeId == routeId; };
  QList<QObject*> removed;
  takeControllers(m_replaced, ofRoute, removed);
  m_retiring.removeAll(routeId);
  takeControllers(m_entries, ofRoute, removed);
  for (QObject* controller : removed) dispose(controller);
}

void ControllerRegistry::removeOwner(const QObject* owner) {
  const auto ofOwner = [owner](const Entry& entry) { return entry.owner == owner; };
  QList<QObject*> removed;
  takeControllers(m_replaced, ofOwner, removed);
  takeControllers(m_entries, ofOwner, removed);
  for (QObject* controller : removed) dispose(controller);
}

void ControllerRegistry::clear() {
  // Controllers held by a frame stay with their frame.
  const auto ofAnyRoute = [](const Entry& entry) { return entry.owner == nullptr; };
  QList<QObject*> removed;
  takeControllers(m_replaced, ofAnyRoute, removed);
  takeControllers(m_entries, ofAnyRoute, removed);
  m_retiring.clear();
  for (QObject* controller : removed) dispose(controller);
}
