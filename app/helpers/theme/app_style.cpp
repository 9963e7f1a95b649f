#include "app_style.h"

#include "admin_theme.h"
#include "app_theme.h"

void AppStyle::init() {
  AdminTheme::setTheme(ThemeCustomizer::instance().theme);
  AppTheme::setTheme(AppTheme::getThemeFromThemeMode());
}

void AppStyle::changeMyTheme() {}
