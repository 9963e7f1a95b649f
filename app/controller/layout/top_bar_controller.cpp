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
    m_user = LocalStorage::getLoggedInUser();
  } catch (const AppException& error) {
    qCWarning(lcTopBar) << "no user:" << error.message();
  }
  update();
}

void TopBarController::goFullScreen() {
  m_fullScreen = !m_fullScreen;
  update();
}
