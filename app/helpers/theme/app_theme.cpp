/*
 * Builds the light and the dark toolkit theme from fixed colour values and holds the one in use.
 * The two are built on first request and stay unchanged; current() holds a separate copy of the
 * chosen one. The choice follows ThemeCustomizer::darkInEffect, and setTheme has ThemeBridge tell
 * the views when the copy's values change.
 */
#include "app_theme.h"

#include "theme_bridge.h"

#include <optional>

namespace {


// Replaces the alpha that the value carries: 0xFFEEEEEE with 100 gives the same grey at 100 of
// 255, about 39% opaque.
QColor withAlpha(QRgb value, int alpha) {
  QColor color = QColor::fromRgba(value);
  color.setAlpha(alpha);
  return color;
}

// Empty until theme or setTheme first fills it, and again after resetForTesting.
std::optional<ThemeData>& current() {
  static std::optional<ThemeData> theme;
  return theme;
}

ThemeData makeLightTheme() {
  const QRgb primary = AppTheme::primaryColor;
  ThemeData t;
  t.dark = false;
  t.primaryColor = argb(primary);
  t.scaffoldBackgroundColor = argb(0xFFF5F5F5);
  t.canvasColor = Qt::transparent;
  t.appBarBackground = argb(0xFFF5F5F5);
  t.appBarForeground = argb(0xFF495057);
  t.cardColor = argb(0xFFFFFFFF);
  t.colorScheme = ColorSchemeData::fromPrimarySeed(false);
  t.snackBarActionColor = argb(0xFFFFFFFF);
  t.fabForeground = argb(0xFFEEEEEE);
  t.fabBackground = argb(primary);
  t.fabSplash = withAlpha(0xFFEEEEEE, 100);
  t.dividerColor = argb(0xFFDDDDDD);
  t.bottomAppBarColor = argb(0xFFEEEEEE);
  t.tabIndicatorColor = argb(primary);
  t.tabLabelColor = argb(primary);
  t.tabUnselectedLabelColor = argb(0xFF495057);
  t.sliderActiveTrackColor = argb(primary);
  t.sliderInactiveTrackColor = withAlpha(primary, 140);
  t.sliderInactiveTickMarkColor = argb(0xFFFFCDD2);
  t.sliderThumbColor = argb(primary);
  t.sliderValueIndicatorTextColor = argb(0xFFEEEEEE);
  t.checkboxFillColor = argb(primary);
  t.checkboxCheckColor = argb(0xFFFFFFFF);
  t.switchThumbOnColor = argb(primary);
  t.switchThumbOffColor = argb(0xFFFFFFFF);
  t.splashColor = withAlpha(0xFFFFFFFF, 100);
  t.indicatorColor = argb(0xFFEEEEEE);
  t.highlightColor = argb(0xFFEEEEEE);
  // Alpha 0x61 is 97 of 255, so this is black at about 38% and what lies beneath shows through;
  // the dark theme uses an opaque grey instead.
  t.disabledColor = argb(0x61000000);
  t.shadowColor = argb(0xFF000000);
  return t;
}

ThemeData makeDarkTheme() {
  const QRgb primary = AppTheme::primaryColor;
  ThemeData t;
  t.dark = true;
  // Filled first because later lines read it. The next two lines replace the generated surface and
  // its text colour, and must stay ahead of appBarForeground, which would otherwise get 0xFFE4E2E6
  // instead of 0xFFD7D7D7.
  t.colorScheme = ColorSchemeData::fromPrimarySeed(true);
  t.colorScheme.surface = argb(0xFF262729);
  t.colorScheme.onSurface = argb(0xFFD7D7D7);
  t.primaryColor = argb(primary);
  t.scaffoldBackgroundColor = argb(0xFF262729);
  t.canvasColor = Qt::transparent;
  t.appBarBackground = argb(0xFF262729);
  t.appBarForeground = t.colorScheme.onSurface;
  t.cardColor = argb(0xFF1B1B1C);
  t.snackBarActionColor = t.colorScheme.primary;
  t.fabForeground = argb(0xFFFFFFFF);
  t.fabBackground = argb(primary);
  t.fabSplash = withAlpha(0xFFFFFFFF, 100);
  t.dividerColor = argb(0xFF393A41);
  t.bottomAppBarColor = argb(0xFF464C52);
  t.tabIndicatorColor = argb(primary);
  t.tabLabelColor = argb(primary);
  t.tabUnselectedLabelColor = argb(0xFF495057);
  t.sliderActiveTrackColor = argb(primary);
  t.sliderInactiveTrackColor = withAlpha(primary, 100);
  t.sliderInactiveTickMarkColor = argb(0xFFFFCDD2);
  t.sliderThumbColor = argb(primary);
  t.sliderValueIndicatorTextColor = argb(0xFFFFFFFF);
  // The dark scheme's secondary, 0xFFC0C6DD, where the light theme takes the primary colour; the
  // switch below does the same.
  t.checkboxFillColor = t.colorScheme.secondary;
  t.checkboxCheckColor = argb(0xFFFFFFFF);
  t.switchThumbOnColor = t.colorScheme.secondary;
  t.switchThumbOffColor = argb(0xFFBDBDBD);
  t.splashColor = withAlpha(0xFFFFFFFF, 100);
  t.indicatorColor = argb(0xFFFFFFFF);
  t.highlightColor = argb(0xFF47484B);
  t.disabledColor = argb(0xFFA3A3A3);
  t.shadowColor = argb(0xFF000000);
  return t;
}

}  // namespace

// The tonal palettes of the seed 0xFF275AC5 (the toolkit's classic light and
// dark schemes). Worked out once and written down: the seed never changes, and
// a colour-science library would be a heavy dependency for 46 constants.
ColorSchemeData ColorSchemeData::fromPrimarySeed(bool dark) {
  // Both branches must set the same fields, since a missed one stays an invalid colour. The two
  // mirror each other in part: inversePrimary in one is primary in the other.
  ColorSchemeData s;
  s.dark = dark;
  if (!dark) {
    s.primary = argb(0xFF2458C3);
    s.onPrimary = argb(0xFFFFFFFF);
    s.primaryContainer = argb(0xFFDAE2FF);
    s.onPrimaryContainer = argb(0xFF001848);
    s.secondary = argb(0xFF585E71);
    s.onSecondary = argb(0xFFFFFFFF);
    s.tertiary = argb(0xFF735471);
    s.onTertiary = argb(0xFFFFFFFF);
    s.error = argb(0xFFBA1A1A);
    s.onError = argb(0xFFFFFFFF);
    s.background = argb(0xFFFEFBFF);
    s.onBackground = argb(0xFF1B1B1F);
    s.surface = argb(0xFFFEFBFF);
    s.onSurface = argb(0xFF1B1B1F);
    s.surfaceVariant = argb(0xFFE1E2EC);
    s.onSurfaceVariant = argb(0xFF45464F);
    s.outline = argb(0xFF757780);
    s.shadow = argb(0xFF000000);
    s.inverseSurface = argb(0xFF303034);
    s.onInverseSurface = argb(0xFFF2F0F4);
    s.inversePrimary = argb(0xFFB2C5FF);
  } else {
    s.primary = argb(0xFFB2C5FF);
    s.onPrimary = argb(0xFF002B74);
    s.primaryContainer = argb(0xFF0040A2);
    s.onPrimaryContainer = argb(0xFFDAE2FF);
    s.secondary = argb(0xFFC0C6DD);
    s.onSecondary = argb(0xFF2A3042);
    s.tertiary = argb(0xFFE1BBDC);
    s.onTertiary = argb(0xFF422741);
    s.error = argb(0xFFFFB4AB);
    s.onError = argb(0xFF690005);
    s.background = argb(0xFF1B1B1F);
    s.onBackground = argb(0xFFE4E2E6);
    s.surface = argb(0xFF1B1B1F);
    s.onSurface = argb(0xFFE4E2E6);
    s.surfaceVariant = argb(0xFF45464F);
    s.onSurfaceVariant = argb(0xFFC5C6D0);
    s.outline = argb(0xFF8F909A);
    s.shadow = argb(0xFF000000);
    s.inverseSurface = argb(0xFFE4E2E6);
    s.onInverseSurface = argb(0xFF303034);
    s.inversePrimary = argb(0xFF2458C3);
  }
  return s;
}

// The theme is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ThemeData& AppTheme::lightTheme() {
  static const ThemeData theme = makeLightTheme();
  return theme;
}

const ThemeData& AppTheme::darkTheme() {
  static const ThemeData theme = makeDarkTheme();
  return theme;
}

// In the system mode the desktop's colours are looked up at each call, so the answer can differ
// from one call to the next.
const ThemeData& AppTheme::getThemeFromThemeMode() {
  return ThemeCustomizer::darkInEffect() ? darkTheme() : lightTheme();
}

const ThemeData& AppTheme::theme() {
  // Fills the missing copy without telling ThemeBridge; the signal comes from setTheme.
  if (!current()) current() = getThemeFromThemeMode();
  return *current();
}

void AppTheme::setTheme(const ThemeData& theme) {
  // Compared before the assignment, which would make the two equal. An empty copy counts as
  // changed. Going from light to dark and then setting dark again signals once.
  const bool changed = !current() || !(*current() == theme);
  current() = theme;
  // Comes after the assignment, since views may read the theme again while the signal is handled.
  if (changed) ThemeBridge::instance()->notifyChanged();
}

bool AppTheme::isDark() { return theme().dark; }

Qt::LayoutDirection AppTheme::textDirection() { return Qt::LeftToRight; }

// Has nothing to store: textDirection returns left to right whatever was called before.
void AppTheme::setTextDirectionLeftToRight() {}

void AppTheme::resetForTesting() { current().reset(); }
