#include "layout_controller.h"

#include "helpers/services/auth_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/utils/async.h"
#include "route/navigation_service.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLayout, "app.layout")

LayoutController::LayoutController(QObject* parent) : ReactiveController(parent) {}

void LayoutController::onReady() {
  if (m_listening) return;
  m_listening = true;
  ThemeCustomizer::addListener(this, [this](const ThemeCustomizer&, const ThemeCustomizer&) { onChangeTheme(); });
}

void LayoutController::onChangeTheme() {
  update();
  emit closeEndDrawer();
}

void LayoutController::logout() {
  fireAndForget(signOut(), [](const std::exception& error) { qCWarning(lcLayout) << "sign-out failed:" << error.what(); });
}

QCoro::Task<> LayoutController::signOut() {
  AuthService::signOut();
  co_return;
}
