#include "support/signed_in_view.h"

#include <QJsonObject>
#include <QTest>

#include "app_constant.h"
#include "helpers/services/storage/local_storage.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"

SignedInView::SignedInView()
    : m_env(std::make_unique<TestEnvironment>()), m_gateway(std::make_unique<FakeGateway>()) {
  m_env->initStorage();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  m_gateway->on("POST", "/api/auth/stats/",
                FakeResponse::json(200, QJsonObject{{"projects", 0}, {"image_categories", 0}, {"task_applications", 0},
                                                    {"images", 0}, {"models", 0}, {"predictions", 0},
                                                    {"donate_url", QJsonValue::Null}, {"subscribe_link", ""},
                                                    {"credits", 0}, {"free_credits", 0}, {"total_credits", 0}}));
}

SignedInView::~SignedInView() { finish(); }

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

QStringList SignedInView::finish() {
  const QStringList messages = m_view ? ViewHarness::messages() : QStringList{};
  // Given to the caller, not left for the harness to fail on.
  if (m_view) ViewHarness::clearMessages();
  m_view.reset();
  m_gateway.reset();
  m_env.reset();
  return messages;
}
