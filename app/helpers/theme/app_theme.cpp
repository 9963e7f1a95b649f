#include "app_theme.h"

namespace {
ThemeMode s_theme = ThemeMode::light;
}

ThemeMode AppTheme::getThemeFromThemeMode() {
  return ThemeCustomizer::instance().theme == ThemeMode::dark ? ThemeMode::dark : ThemeMode::light;
}

void AppTheme::setTheme(ThemeMode theme) { s_theme = theme; }

ThemeMode AppTheme::theme() { return s_theme; }

bool AppTheme::isDark() { return s_theme == ThemeMode::dark; }

void AppTheme::setTextDirectionLeftToRight() {}
