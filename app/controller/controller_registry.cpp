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

QObject* ControllerRegistry::find(const QString& typeName, const QString& tag) const {
  const auto it = m_entries.constFind(keyOf(typeName, tag));
  return it == m_entries.constEnd() ? nullptr : it->controller.data();
}

QObject* ControllerRegistry::put(const QString& typeName, const QString& tag) {
  return putWith(typeName, tag, [typeName]() -> QObject* {
    const QMetaType type = QMetaType::fromName(QByteArray(typeName.toLatin1() + '*'));
    const QMetaObject* meta = type.isValid() ? type.metaObject() : nullptr;
    if (meta == nullptr) {
      qCWarning(lcRegistry) << "unknown controller type" << typeName;
      return nullptr;
    }
    return meta->newInstance();
  });
}

QObject* ControllerRegistry::putWith(const QString& typeName, const QString& tag,
                                     const std::function<QObject*()>& create) {
  const QString key = keyOf(typeName, tag);
  auto it = m_entries.find(key);
  if (it != m_entries.end() && it->controller) {
    if (!m_retiring.contains(it->routeId)) return it->controller.data();
    m_replaced.append(*it);
  }

  QObject* controller = create();
  if (controller == nullptr) return nullptr;
  QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
  m_entries.insert(key, Entry{controller, m_buildingRoute});
  if (auto* reactive = qobject_cast<ReactiveController*>(controller)) reactive->onInit();
  return controller;
}

void ControllerRegistry::dispose(QObject* controller) {
  if (controller == nullptr) return;
  if (auto* reactive = qobject_cast<ReactiveController*>(controller)) reactive->onClose();
  // Deleted after the page that binds to it, which its view removes first.
  controller->deleteLater();
}

void ControllerRegistry::removeRoute(int routeId) {
  QList<QObject*> removed;
  for (auto it = m_replaced.begin(); it != m_replaced.end();) {
    if (it->routeId == routeId) {
      removed.append(it->controller.data());
      it = m_replaced.erase(it);
    } else {
      ++it;
    }
  }
  m_retiring.removeAll(routeId);
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->routeId == routeId) {
      removed.append(it->controller.data());
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
  for (QObject* controller : removed) dispose(controller);
}

void ControllerRegistry::clear() {
  const auto entries = m_entries;
  const auto replaced = m_replaced;
  m_entries.clear();
  m_replaced.clear();
  m_retiring.clear();
  for (const Entry& entry : entries) dispose(entry.controller.data());
  for (const Entry& entry : replaced) dispose(entry.controller.data());
}
