#pragma once

#include "theme_customizer.h"

/// The palettes of the left bar, top bar, right bar and content.
class AdminTheme {
 public:
  /// Selects the dark palettes for the dark mode, the light ones otherwise.
  static void setTheme(ThemeMode mode);
  [[nodiscard]] static bool darkPalettes();
};
