#pragma once

#include "theme_customizer.h"

/// The theme in use, computed from the theme mode.
class AppTheme {
 public:
  /// The dark theme for the dark mode, the light one otherwise ("system"
  /// follows the desktop's colour scheme).
  [[nodiscard]] static ThemeMode getThemeFromThemeMode();
  static void setTheme(ThemeMode theme);
  [[nodiscard]] static ThemeMode theme();
  [[nodiscard]] static bool isDark();
  /// Every page is laid out left to right, whatever the language.
  static void setTextDirectionLeftToRight();
};
