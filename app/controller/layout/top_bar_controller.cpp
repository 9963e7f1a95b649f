/*
 * Reads the stored user at start and on request, and switches a window between full screen and its
 * earlier state while watching it for changes made elsewhere. Both results reach the views through
 * update().
 */
#include "top_bar_controller.h"

#include "controller/layout/layout_controller.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "helpers/utils/async.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcTopBar, "app.topbar")

TopBarController::TopBarController(QObject* parent) : MyController(parent) {}

void TopBarController::onInit() {
  MyController::onInit();
  getProfileDetails();
}

void TopBarController::getProfileDetails() {
  try {
    // A throw skips the assignment, so the user read earlier stays; the redraw below still
    // happens.
    m_user = LocalStorage::getLoggedInUser();
  } catch (const AppException& error) {
    qCWarning(lcTopBar) << "no user:" << error.message();
  }
  update();
}

void TopBarController::goFullScreen(QWindow* window) {
  if (window == nullptr) {
    m_fullScreen = !m_fullScreen;
    update();
    return;
  }
  // Watching starts before the state changes, so the signal this change raises is already heard.
  follow(window);
  if (window->windowStates().testFlag(Qt::WindowFullScreen)) {
    if (m_wasMaximized)
      window->showMaximized();
    else
      window->showNormal();
  } else {
    // Noted on the way in, while the maximised state can still be read.
    m_wasMaximized = window->windowStates().testFlag(Qt::WindowMaximized);
    window->showFullScreen();
  }
  m_fullScreen = window->windowStates().testFlag(Qt::WindowFullScreen);
  update();
}

void TopBarController::follow(QWindow* window) {
  if (m_window == window) return;
  // Otherwise the former window would go on setting the flag.
  if (m_window != nullptr) disconnect(m_window, nullptr, this, nullptr);
  m_window = window;
  connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
    const bool fullScreen = state == Qt::WindowFullScreen;
    if (fullScreen == m_fullScreen) return;
    m_fullScreen = fullScreen;
    update();
  });
}
