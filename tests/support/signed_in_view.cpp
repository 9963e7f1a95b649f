#include "support/signed_in_view.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include "app_constant.h"
#include "controller/layout/left_menu_model.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"

namespace {

/// The dashboard's statistics with nothing counted.
QJsonObject signedInZeroStatistics() {
  return {{"projects", 0}, {"image_categories", 0}, {"task_applications", 0}, {"images", 0},
          {"models", 0},   {"predictions", 0},      {"donate_url", QJsonValue::Null}, {"subscribe_link", ""},
          {"credits", 0},  {"free_credits", 0},     {"total_credits", 0}};
}

/// The label of the menu group holding a route's entry; empty for an entry of
/// its own.
QString signedInMenuGroup(const QString& route) {
  for (const LeftMenuEntry& entry : LeftMenuModel::allEntries()) {
    for (const LeftMenuLink& link : entry.links) {
      if (link.route == route) return entry.labelKey;
    }
  }
  return {};
}

}  // namespace

SignedInView::SignedInView(const QVariantMap& stored)
    : m_env(std::make_unique<TestEnvironment>()), m_gateway(std::make_unique<FakeGateway>()) {
  for (auto it = stored.cbegin(); it != stored.cend(); ++it) TestEnvironment::writeRaw(it.key(), it.value());
  m_env->initStorage();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  answerStatistics({});
}

SignedInView::~SignedInView() { finish(); }

void SignedInView::answerStatistics(const QJsonObject& values) {
  QJsonObject statistics = signedInZeroStatistics();
  for (auto it = values.begin(); it != values.end(); ++it) statistics.insert(it.key(), it.value());
  m_gateway->on("POST", "/api/auth/stats/", FakeResponse::json(200, statistics));
}

void SignedInView::signInAsBusiness(const QStringList& permissions) {
  QSettings& store = LocalStorage::platformStore();
  store.setValue(LocalStorage::accountTypeKey, QStringLiteral("business"));
  LocalStorage::writeStringList(store, LocalStorage::permissionsKey, permissions);
}

bool SignedInView::start(int width, int height) {
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  AuthState::setLoggedIn(true);
  m_view = std::make_unique<ViewHarness>();
  if (!m_view->start(width, height)) return false;
  if (!QTest::qWaitFor([] { return NavigationService::instance()->currentPath() == QStringLiteral("/dashboard"); }))
    return false;
  (void)m_view->waitForFrame();
  ViewHarness::clearMessages();
  return true;
}

bool SignedInView::openByMenu(const QString& route) {
  if (!m_view) return false;
  // The menu opens nothing over the page it names: the user is there.
  if (NavigationService::instance()->currentPath() == route) return true;
  const QString entryName = QStringLiteral("menu:") + route;
  // The small form keeps its menu in a drawer.
  if (!ViewHarness::shown(m_view->find(entryName)) && ViewHarness::shown(m_view->find(QStringLiteral("drawerButton")))) {
    if (!m_view->click(QStringLiteral("drawerButton"))) return false;
    (void)m_view->waitForFrame();
  }
  QString name = entryName;
  const QString group = signedInMenuGroup(route);
  if (!group.isEmpty() && !ViewHarness::shown(m_view->find(entryName))) {
    QQuickItem* header = m_view->find(QStringLiteral("menuGroupHeader:") + group);
    if (!m_view->scrollIntoSight(header) || !m_view->click(header)) return false;
    // Condensed, the group's entries stand in its pop-up.
    if (AppNotifier::instance()->leftBarCondensed()) name = QStringLiteral("popupEntry:") + route;
    if (!QTest::qWaitFor([this, &name] { return ViewHarness::shown(m_view->find(name)); }, 3000)) return false;
  }
  if (!m_view->clickInSight(name)) return false;
  // A route with a query is shown when that very route is (its path alone may be shown for another record).
  const bool withQuery = route.contains(QLatin1Char('?'));
  return QTest::qWaitFor([&route, withQuery] {
           const NavigationService* navigation = NavigationService::instance();
           return (withQuery ? navigation->currentRoute() : navigation->currentPath()) == route;
         }) &&
         m_view->waitForFrame();
}

bool SignedInView::goTo(const QString& route) {
  if (!m_view) return false;
  m_view->pressKey(Qt::Key_L, Qt::ControlModifier);
  if (!m_view->waitForPopup(QStringLiteral("goToRoute"))) return false;
  m_view->typeText(route);
  m_view->pressKey(Qt::Key_Return);
  // A route with a query is shown when that very route is (its path alone may be shown for another record).
  const bool withQuery = route.contains(QLatin1Char('?'));
  return QTest::qWaitFor([&route, withQuery] {
           const NavigationService* navigation = NavigationService::instance();
           return (withQuery ? navigation->currentRoute() : navigation->currentPath()) == route;
         }) &&
         QTest::qWaitFor([this] { return m_view->popupGone(QStringLiteral("goToRoute")); });
}

QStringList SignedInView::finish() {
  const QStringList messages = m_view ? ViewHarness::messages() : QStringList{};
  // Given to the caller, not left for the harness to fail on.
  if (m_view) ViewHarness::clearMessages();
  m_view.reset();
  m_gateway.reset();
  m_env.reset();
  return messages;
}
