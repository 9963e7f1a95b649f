#include "navigation_service.h"

#include "auth_middleware.h"
#include "auth_state.h"
#include "build_config.h"
#include "controller/controller_registry.h"
#include "heap_policy.h"
#include "helpers/utils/message_area.h"
#include "helpers/utils/message_hub.h"
#include "helpers/widgets/popup_register.h"
#include "routes_name.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
const QString kPagePrefix = QStringLiteral("qrc:/qt/qml/Norvia/");
const QString kNotFound = RoutesName::error404();

QUrl navigationPageUrl(const RouteEntry& entry) { return QUrl(kPagePrefix + entry.file); }

bool isDashboard(const QString& path) { return path == RoutesName::dashboard() || path == RoutesName::home(); }

/// Whether a route's page shows a record that the route must name, in a path
/// segment or in the query's "s": such a page is opened from another page,
/// and by its bare name it shows nothing ("/course/topics" would ask for
/// course 0 and fail).
bool namesRecord(const RouteEntry& entry) {
  static const QStringList byQuery{RoutesName::courseTopics(), RoutesName::courseTopicsExams(),
                                   RoutesName::courseTopicsNotes(), RoutesName::taskApplicationsPredictions()};
  return entry.path.contains(QLatin1Char(':')) || byQuery.contains(entry.path);
}

/// A page opens over nothing: what is open over the page shown (dialogs,
/// pickers, menus, the panel) closes first.
void closePopups() { PopupRegister::instance()->closeAll(); }

/// Once the signed-in pages are gone (sign-out), what they held goes back to
/// the system: the pages and their controllers are deleted when the event
/// loop next runs; then the engine drops its wrappers and the compiled pages
/// no page uses, and the window its drawing caches (the glyphs and pictures
/// of the pages shown; drawn by OpenGL on the processor they are 10 to 15 MB
/// of the process's memory). The objects whose wrappers went are deleted
/// when the event loop next runs; then the heap gives back what they freed.
/// It runs on the GUI thread, the application's.
void releaseFreedMemory() {
  const QPointer<QQmlEngine> engine = qmlEngine(NavigationService::instance());
  QTimer::singleShot(500, QCoreApplication::instance(), [engine] {
    if (engine != nullptr) {
      engine->collectGarbage();
      engine->trimComponentCache();
    }
    // The render thread has let them go when this returns.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (auto* quickWindow = qobject_cast<QQuickWindow*>(window)) quickWindow->releaseResources();
    }
    HeapPolicy::giveBackSoon(std::chrono::milliseconds(100));
  });
}
}  // namespace

NavigationService::NavigationService(QObject* parent) : QObject(parent) {
  // A message belongs to the page it was raised on: the one being built, else the one shown.
  MessageHub::instance()->setOwnerSource([] { return ControllerRegistry::instance()->currentRoute(); });
}

NavigationService* NavigationService::instance() {
  static NavigationService* service = [] {
    auto* created = new NavigationService;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return service;
}

NavigationService* NavigationService::create(QQmlEngine*, QJSEngine*) { return instance(); }

const QList<RouteEntry>& NavigationService::table() {
  static const QList<RouteEntry> routes = getPageRoute();
  return routes;
}

std::optional<NavigationService::Match> NavigationService::match(const QString& name) {
  const qsizetype queryStart = name.indexOf(QLatin1Char('?'));
  const QString path = queryStart < 0 ? name : name.left(queryStart);
  QVariantMap query;
  if (queryStart >= 0) {
    const QUrlQuery parsed(name.mid(queryStart + 1));
    for (const auto& item : parsed.queryItems(QUrl::FullyDecoded)) query.insert(item.first, item.second);
  }
  const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const RouteEntry& entry : table()) {
    const QStringList pattern = entry.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pattern.size() != segments.size()) continue;
    QVariantMap parameters;
    bool matches = true;
    for (qsizetype i = 0; i < pattern.size() && matches; ++i) {
      if (pattern.at(i).startsWith(QLatin1Char(':'))) {
        parameters.insert(pattern.at(i).mid(1), QUrl::fromPercentEncoding(segments.at(i).toUtf8()));
      } else {
        matches = pattern.at(i) == segments.at(i);
      }
    }
    if (!matches) continue;
    return Match{&entry, name, path, parameters, query};
  }
  return std::nullopt;
}

NavigationService::Match NavigationService::resolve(const QString& name) {
  std::optional<Match> found = match(name);
  if (!found) found = match(kNotFound);
  if (found->entry->guarded) {
    if (const std::optional<QString> target = AuthMiddleware().redirect(found->path)) {
      found = match(*target);
    }
  }
  return *found;
}

QUrl NavigationService::pageUrl(const QString& name) { return navigationPageUrl(*resolve(name).entry); }

int NavigationService::routeIdFactor() { return NORVIA_ROUTE_ID_FACTOR; }

QString NavigationService::encodeRouteId(int id) {
  return QString::number(static_cast<qint64>(id) * routeIdFactor());
}

int NavigationService::decodeRouteId(const QString& value) {
  bool ok = false;
  const qint64 number = value.trimmed().toLongLong(&ok);
  if (!ok) return 0;
  return static_cast<int>(std::trunc(static_cast<double>(number) / routeIdFactor()));
}

const NavigationService::ActiveRoute* NavigationService::topPage() const {
  return m_stack.isEmpty() ? nullptr : &m_stack.constLast();
}

PageFrame::Kind NavigationService::currentFrame() const {
  const ActiveRoute* top = topPage();
  return top != nullptr ? top->frame : PageFrame::Main;
}

QString NavigationService::currentRoute() const {
  const ActiveRoute* top = topPage();
  return top != nullptr ? top->name : QString();
}

QString NavigationService::currentPath() const {
  const ActiveRoute* top = topPage();
  return top != nullptr ? top->path : QString();
}

void NavigationService::toNamed(const QString& name) {
  // The duplicate check looks at where the name leads, so a guarded route
  // that redirects to the page already shown does not stack it again; the
  // pop-ups open over that page still close, as they would for another page.
  const ActiveRoute* top = topPage();
  if (top != nullptr && (top->name == name || top->name == resolve(name).name)) {
    closePopups();
    return;
  }
  open(Push, name);
}

void NavigationService::toTopLevel(const QString& name) {
  const Match target = resolve(name);
  const bool signedInRoot = !m_stack.isEmpty() && m_stack.first().frame != PageFrame::SignIn;
  if (!signedInRoot || target.entry->frame == PageFrame::SignIn) {
    toNamed(name);
    return;
  }
  const ActiveRoute* top = topPage();
  if (top != nullptr && (top->name == name || top->name == target.name)) {
    closePopups();
    return;
  }
  if (!isDashboard(m_stack.first().path)) {
    open(ReplaceAll, RoutesName::dashboard());
    if (isDashboard(target.path)) return;
  }
  if (isDashboard(target.path)) {
    closeAbove(1);
  } else {
    open(ReplaceAboveRoot, name);
  }
}

void NavigationService::offNamed(const QString& name) { open(Replace, name); }

void NavigationService::offAllNamed(const QString& name) { open(ReplaceAll, name); }

void NavigationService::open(int operation, const QString& name) {
  const Match target = resolve(name);
  QList<ActiveRoute> removed;
  if (operation == ReplaceAll) {
    removed = m_stack;
    m_stack.clear();
  } else if (operation == ReplaceAboveRoot) {
    removed = m_stack.mid(1);
    m_stack.resize(std::min<qsizetype>(m_stack.size(), 1));
  } else if (operation == Replace) {
    if (!m_stack.isEmpty()) removed.append(m_stack.takeLast());
  }
  ActiveRoute route;
  route.id = ++m_nextId;
  route.name = target.name;
  route.path = target.path;
  route.screen = target.entry->screen;
  route.frame = target.entry->frame;
  route.pathParameters = target.pathParameters;
  route.query = target.query;
  m_stack.append(route);

  closePopups();
  ControllerRegistry* registry = ControllerRegistry::instance();
  const int previousBuilding = registry->buildingRoute();
  registry->setBuildingRoute(route.id);
  QList<int> leaving;
  for (const ActiveRoute& closed : std::as_const(removed)) leaving.append(closed.id);
  registry->setLeavingRoutes(std::move(leaving));
  emit pageRequested(operation, route.id, navigationPageUrl(*target.entry), target.entry->properties);
  registry->setLeavingRoutes({});
  registry->setBuildingRoute(previousBuilding);
  // A page that replaces itself (a sign-in leading on, a form that is done)
  // hands what it just said to the page it opened; any other way of leaving
  // a page takes its messages with it.
  removeRoutes(removed, operation == Replace ? route.id : 0);
  changed();
  const bool leftSignedIn =
      operation == ReplaceAll && route.frame == PageFrame::SignIn &&
      std::any_of(removed.cbegin(), removed.cend(), [](const ActiveRoute& closed) {
        return closed.frame != PageFrame::SignIn;
      });
  if (leftSignedIn) releaseFreedMemory();
}

void NavigationService::back() {
  // What opened last over the page closes first.
  if (PopupRegister::instance()->closeTop()) return;
  if (m_stack.size() < 2) return;
  const ActiveRoute route = m_stack.takeLast();
  emit popRequested(route.id);
  removeRoutes({route});
  changed();
}

void NavigationService::closeAbove(int depth) {
  // Every page after the depth-th goes, with what is open over the page shown.
  const QList<ActiveRoute> removed = m_stack.mid(depth);
  if (removed.isEmpty()) return;
  m_stack.resize(depth);
  closePopups();
  emit popToRequested(depth);
  removeRoutes(removed);
  changed();
}

void NavigationService::removeRoutes(const QList<ActiveRoute>& routes, int successor) {
  bool pageWent = false;
  for (const ActiveRoute& route : routes) {
    ControllerRegistry::instance()->removeRoute(route.id);
    pageWent = true;
    MessageHub::instance()->pageClosed(route.id, successor);
    MessageArea::instance()->pageClosed(route.id, successor);
  }
  // The pages go when the event loop next runs; a moment after the last of
  // a burst of page changes, what they held goes back to the system.
  if (pageWent) HeapPolicy::giveBackSoon();
}

void NavigationService::changed() {
  const ActiveRoute* top = topPage();
  ControllerRegistry::instance()->setShownRoute(top != nullptr ? top->id : 0);
  emit currentRouteChanged();
}

void NavigationService::setRouteFrame(int routeId, PageFrame::Kind frame) {
  for (ActiveRoute& route : m_stack) {
    if (route.id != routeId) continue;
    if (route.frame == frame) return;
    route.frame = frame;
    changed();
    return;
  }
}

QString NavigationService::parameter(const QString& key) const {
  const ActiveRoute* top = topPage();
  if (top == nullptr) return {};
  if (top->pathParameters.contains(key)) return top->pathParameters.value(key).toString();
  return top->query.value(key).toString();
}

QVariantMap NavigationService::parameters() const {
  const ActiveRoute* top = topPage();
  if (top == nullptr) return {};
  QVariantMap all = top->query;
  for (auto it = top->pathParameters.cbegin(); it != top->pathParameters.cend(); ++it) all.insert(it.key(), it.value());
  return all;
}

int NavigationService::routeId(const QString& key) const { return decodeRouteId(parameter(key)); }

void NavigationService::handBack(const QString& key, const QVariant& value) {
  bool aboveFound = false;
  for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
    if (aboveFound) {
      it->handedBack.insert(key, value);
      return;
    }
    aboveFound = true;
  }
}

QVariant NavigationService::handedBack(const QString& key) const {
  const ActiveRoute* top = topPage();
  return top != nullptr ? top->handedBack.value(key) : QVariant();
}

QStringList NavigationService::routeCompletions(const QString& text) {
  const QString wanted = text.trimmed();
  const bool signedIn = AuthState::loggedIn();
  QStringList starting;
  QStringList containing;
  for (const RouteEntry& entry : table()) {
    // "Go to" offers only pages that open by their bare name.
    if (entry.path == RoutesName::home() || namesRecord(entry)) continue;
    if (signedIn && !entry.guarded) continue;
    if (entry.path.startsWith(wanted, Qt::CaseInsensitive)) {
      starting.append(entry.path);
    } else if (entry.path.contains(wanted, Qt::CaseInsensitive)) {
      containing.append(entry.path);
    }
  }
  return starting + containing;
}

bool NavigationService::goToOpens(const QString& name) {
  // The sign-in pages never redirect, so one opened while signed in would
  // tell a user still signed in that they signed out: Log out is the
  // account menu's.
  if (!AuthState::loggedIn()) return true;
  const std::optional<Match> found = match(name.trimmed());
  return !found || found->entry->guarded;
}

void NavigationService::resetForTesting() {
  const QList<ActiveRoute> removed = m_stack;
  m_stack.clear();
  removeRoutes(removed);
  changed();
}
