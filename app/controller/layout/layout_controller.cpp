#include "layout_controller.h"

#include "helpers/services/auth_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/utils/async.h"
#include "route/navigation_service.h"

#include <QLoggingCategory>
#include <QCoroTimer>

#include <chrono>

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
  // The press that asked returns first: the sign-in page replaces the frame
  // (the pressed entry with it) on the next turn, so a screen reader that
  // pressed by its action has its answer at once.
  co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  AuthService::signOut();
}
