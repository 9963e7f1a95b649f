#pragma once

/// A corner radius of the kit.
struct MaterialRadius {
  double radius = 4;
};

/// The shared style values: the text type scale, the corner radii of
/// containers, cards and buttons, the grid spacing, and the palettes in use.
class AppStyle {
 public:
  /// Start-up: initMyStyle, then the palettes for the restored mode.
  static void init();
  /// The type scale, the toolkit theme for the restored mode, the radii and
  /// the grid spacing (24).
  static void initMyStyle();
  /// Makes sure the toolkit theme exists; nothing else.
  static void changeMyTheme();

  [[nodiscard]] static MaterialRadius containerRadius();
  [[nodiscard]] static MaterialRadius cardRadius();
  [[nodiscard]] static MaterialRadius buttonRadius();
  /// The gutter of the 12-column grid.
  [[nodiscard]] static double flexSpacing();

  static void resetForTesting();
};
