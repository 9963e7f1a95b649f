/*
 * Passes the error pages' buttons to the shared navigator, and draws the maintenance texts once so
 * that later reads agree.
 */
#include "sample_page_controllers.h"

#include "controller/component/dummy_texts.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

void Error404Controller::backToHome() { NavigationService::instance()->back(); }

void Error404Controller::goToRegisterScreen() {
  NavigationService::instance()->toNamed(RoutesName::authRegisterAccount());
}

MaintenanceController::MaintenanceController(QObject* parent)
    : MyController(parent), m_dummyTexts(Gallery::dummyTexts()) {}
