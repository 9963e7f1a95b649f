#pragma once

/// Text scale, corner radii, breadcrumb root and layout spacing, built once and
/// refreshed with the theme.
class AppStyle {
 public:
  static void init();
  static void changeMyTheme();
};
