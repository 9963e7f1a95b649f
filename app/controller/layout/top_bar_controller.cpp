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

void TopBarController::chooseLanguage(const QString& code) { fireAndForget(changeLanguage(code)); }

QCoro::Task<> TopBarController::changeLanguage(QString code) {
  QPointer<TopBarController> guard(this);
  co_await AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code), true);
  ThemeCustomizer::notify();
  if (guard) update();
}

void TopBarController::logout() {
  fireAndForget(LayoutController::signOut(),
                [](const std::exception& error) { qCWarning(lcTopBar) << "sign-out failed:" << error.what(); });
}
