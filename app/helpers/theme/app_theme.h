/*
 * Defines the colour sets for the controls and the class that selects one. A ThemeData holds a
 * ColorSchemeData plus colours and sizes for single controls; both are plain values that compare
 * field by field, so AppTheme::setTheme can tell a real change from a repeat. QML reads them as
 * copies through ThemeBridge, whose changed signal makes bindings fetch a new copy. AppTheme has
 * only static members, so the whole process shares one theme in use.
 */
#pragma once

#include "theme_customizer.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QRgb>

/// The colours a toolkit colour scheme gives the controls (seeded from the
/// primary colour).
struct ColorSchemeData {
  // A gadget is a value type without signals: CONSTANT holds for the copy a view has, and an
  // update arrives as a whole new value. The members that start with on are exposed under names
  // ending in Foreground, because QML takes a name such as onPrimary for a signal handler.
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(bool dark MEMBER dark CONSTANT)
  Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
  Q_PROPERTY(QColor primaryForeground MEMBER onPrimary CONSTANT)
  Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
  Q_PROPERTY(QColor primaryContainerForeground MEMBER onPrimaryContainer CONSTANT)
  Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
  Q_PROPERTY(QColor secondaryForeground MEMBER onSecondary CONSTANT)
  Q_PROPERTY(QColor tertiary MEMBER tertiary CONSTANT)
  Q_PROPERTY(QColor tertiaryForeground MEMBER onTertiary CONSTANT)
  Q_PROPERTY(QColor error MEMBER error CONSTANT)
  Q_PROPERTY(QColor errorForeground MEMBER onError CONSTANT)
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor backgroundForeground MEMBER onBackground CONSTANT)
  Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
  Q_PROPERTY(QColor surfaceForeground MEMBER onSurface CONSTANT)
  Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant CONSTANT)
  Q_PROPERTY(QColor surfaceVariantForeground MEMBER onSurfaceVariant CONSTANT)
  Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
  Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
  Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface CONSTANT)
  Q_PROPERTY(QColor inverseSurfaceForeground MEMBER onInverseSurface CONSTANT)
  Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary CONSTANT)

 public:
  // Tells which branch of fromPrimarySeed filled the scheme.
  bool dark = false;
  // These start as invalid colours until fromPrimarySeed sets them. A new one needs a value in
  // both its branches, and a Q_PROPERTY line before views can read it.
  QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
  QColor secondary, onSecondary, tertiary, onTertiary, error, onError;
  QColor background, onBackground, surface, onSurface, surfaceVariant, onSurfaceVariant;
  QColor outline, shadow, inverseSurface, onInverseSurface, inversePrimary;

  /// The scheme generated from a seed colour, as the toolkit's tonal
  /// palettes give it for the product's primary colour.
  [[nodiscard]] static ColorSchemeData fromPrimarySeed(bool dark);
  // ThemeData's own comparison relies on this one for its colorScheme member.
  bool operator==(const ColorSchemeData&) const = default;
};

/// A toolkit-level theme: the colours of the controls, pages and cards.
struct ThemeData {
  // Exposed by value like ColorSchemeData. The scheme is a gadget inside this one, so a view can
  // read theme.colorScheme.surface through a single property of ThemeBridge.
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(bool dark MEMBER dark CONSTANT)
  Q_PROPERTY(QColor primaryColor MEMBER primaryColor CONSTANT)
  Q_PROPERTY(QColor scaffoldBackgroundColor MEMBER scaffoldBackgroundColor CONSTANT)
  Q_PROPERTY(QColor canvasColor MEMBER canvasColor CONSTANT)
  Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground CONSTANT)
  Q_PROPERTY(QColor appBarForeground MEMBER appBarForeground CONSTANT)
  Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
  Q_PROPERTY(ColorSchemeData colorScheme MEMBER colorScheme CONSTANT)
  Q_PROPERTY(QColor snackBarActionColor MEMBER snackBarActionColor CONSTANT)
  Q_PROPERTY(QColor fabForeground MEMBER fabForeground CONSTANT)
  Q_PROPERTY(QColor fabBackground MEMBER fabBackground CONSTANT)
  Q_PROPERTY(QColor fabSplash MEMBER fabSplash CONSTANT)
  Q_PROPERTY(qreal fabElevation MEMBER fabElevation CONSTANT)
  Q_PROPERTY(qreal fabHighlightElevation MEMBER fabHighlightElevation CONSTANT)
  Q_PROPERTY(QColor dividerColor MEMBER dividerColor CONSTANT)
  Q_PROPERTY(qreal dividerThickness MEMBER dividerThickness CONSTANT)
  Q_PROPERTY(QColor bottomAppBarColor MEMBER bottomAppBarColor CONSTANT)
  Q_PROPERTY(qreal bottomAppBarElevation MEMBER bottomAppBarElevation CONSTANT)
  Q_PROPERTY(QColor tabIndicatorColor MEMBER tabIndicatorColor CONSTANT)
  Q_PROPERTY(qreal tabIndicatorWidth MEMBER tabIndicatorWidth CONSTANT)
  Q_PROPERTY(QColor tabLabelColor MEMBER tabLabelColor CONSTANT)
  Q_PROPERTY(QColor tabUnselectedLabelColor MEMBER tabUnselectedLabelColor CONSTANT)
  Q_PROPERTY(qreal sliderTrackHeight MEMBER sliderTrackHeight CONSTANT)
  Q_PROPERTY(QColor sliderActiveTrackColor MEMBER sliderActiveTrackColor CONSTANT)
  Q_PROPERTY(QColor sliderInactiveTrackColor MEMBER sliderInactiveTrackColor CONSTANT)
  Q_PROPERTY(QColor sliderInactiveTickMarkColor MEMBER sliderInactiveTickMarkColor CONSTANT)
  Q_PROPERTY(QColor sliderThumbColor MEMBER sliderThumbColor CONSTANT)
  Q_PROPERTY(QColor sliderValueIndicatorTextColor MEMBER sliderValueIndicatorTextColor CONSTANT)
  Q_PROPERTY(QColor checkboxFillColor MEMBER checkboxFillColor CONSTANT)
  Q_PROPERTY(QColor checkboxCheckColor MEMBER checkboxCheckColor CONSTANT)
  Q_PROPERTY(qreal checkboxRadius MEMBER checkboxRadius CONSTANT)
  Q_PROPERTY(QColor switchThumbOnColor MEMBER switchThumbOnColor CONSTANT)
  Q_PROPERTY(QColor switchThumbOffColor MEMBER switchThumbOffColor CONSTANT)
  Q_PROPERTY(QColor splashColor MEMBER splashColor CONSTANT)
  Q_PROPERTY(QColor indicatorColor MEMBER indicatorColor CONSTANT)
  Q_PROPERTY(QColor highlightColor MEMBER highlightColor CONSTANT)
  Q_PROPERTY(QColor disabledColor MEMBER disabledColor CONSTANT)
  Q_PROPERTY(QColor shadowColor MEMBER shadowColor CONSTANT)

 public:
  // AppTheme::isDark returns this flag, and ThemeBridge picks the link colour and the alpha of the
  // field fill by it, so it must agree with the colours below.
  bool dark = false;
  // The colours have no default here: makeLightTheme and makeDarkTheme must both set them, or they
  // stay invalid.
  QColor primaryColor, scaffoldBackgroundColor, canvasColor, appBarBackground, appBarForeground, cardColor;
  // In the dark theme surface and onSurface differ from what fromPrimarySeed returns, as
  // makeDarkTheme replaces them.
  ColorSchemeData colorScheme;
  QColor snackBarActionColor, fabForeground, fabBackground, fabSplash;
  // Neither theme sets the sizes in this struct, so the defaults written here hold for light and
  // dark alike.
  qreal fabElevation = 4, fabHighlightElevation = 8;
  QColor dividerColor;
  qreal dividerThickness = 1;
  QColor bottomAppBarColor;
  qreal bottomAppBarElevation = 2;
  QColor tabIndicatorColor;
  qreal tabIndicatorWidth = 2;
  QColor tabLabelColor, tabUnselectedLabelColor;
  qreal sliderTrackHeight = 4;
  QColor sliderActiveTrackColor, sliderInactiveTrackColor, sliderInactiveTickMarkColor, sliderThumbColor,
      sliderValueIndicatorTextColor;
  QColor checkboxFillColor, checkboxCheckColor;
  qreal checkboxRadius = 2;
  QColor switchThumbOnColor, switchThumbOffColor;
  QColor splashColor, indicatorColor, highlightColor, disabledColor, shadowColor;

  // Covers the sizes and the nested scheme too. setTheme signals on a difference, so a field left
  // out of the comparison could change without the views hearing of it.
  bool operator==(const ThemeData&) const = default;
};

/// The toolkit-level themes (one light, one dark) and the one in use.
class AppTheme {
 public:
  // Written as 0xAARRGGBB: opaque, red 39, green 90, blue 197. Changing it does not change
  // fromPrimarySeed, whose colours are constants worked out beforehand.
  static constexpr QRgb primaryColor = 0xFF275AC5;

  [[nodiscard]] static const ThemeData& lightTheme();
  [[nodiscard]] static const ThemeData& darkTheme();
  /// The light theme for the light mode; the dark one for dark and system.
  [[nodiscard]] static const ThemeData& getThemeFromThemeMode();

  /// The theme in use: computed from the mode on first read, then replaced by
  /// setTheme on every notification that reaches the root view.
  [[nodiscard]] static const ThemeData& theme();
  // Copies the theme, so the argument need not outlive the call.
  static void setTheme(const ThemeData& theme);
  // Goes through theme, so the first call may have to compute the theme from the mode.
  [[nodiscard]] static bool isDark();

  /// Every page is laid out left to right, whatever the language.
  [[nodiscard]] static Qt::LayoutDirection textDirection();
  static void setTextDirectionLeftToRight();

  /// Forgets the theme in use, so the next read computes it from the mode.
  static void resetForTesting();
};
