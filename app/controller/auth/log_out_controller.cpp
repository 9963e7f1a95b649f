/*
 * Takes the user from the farewell page to the sign-in route.
 */
#include "log_out_controller.h"

#include "route/navigation_service.h"
#include "route/routes_name.h"

void LogOutController::goToLogInScreen() { NavigationService::instance()->toNamed(RoutesName::authLogin()); }
