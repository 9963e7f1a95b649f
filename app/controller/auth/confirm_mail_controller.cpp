/*
 * Takes the user from the mail notice to the dashboard route.
 */
#include "confirm_mail_controller.h"

#include "route/navigation_service.h"
#include "route/routes_name.h"

void ConfirmMailController::onLogin() { NavigationService::instance()->toNamed(RoutesName::dashboard()); }
