/*
 * Supplies the light and dark colour palettes and keeps the set in use. One process-wide state,
 * created light on first access, holds copies of the four palettes and a dark flag. setTheme()
 * asks ThemeCustomizer which mode is in effect, replaces the whole set and tells ThemeBridge when
 * the mode has flipped. The accent helpers at the end read that same state, so their answers
 * follow the last setTheme() call, and a colour kept by value has to be fetched again after a
 * change.
 */
#include "admin_theme.h"

#include "theme_bridge.h"
#include "theme_customizer.h"

namespace {


// Only background, onBackground, muted and surface depend on the mode; the accents and their
// foregrounds are the same in both. A field added to ContentTheme needs a line here too, since a
// default-constructed QColor is invalid.
ContentTheme makeContentTheme(bool dark) {
  ContentTheme c;
  c.background = argb(dark ? 0xFF343A40 : 0xFFFAFBFE);
  c.onBackground = argb(dark ? 0xFFF1F1F2 : 0xFF313A46);
  c.primary = argb(0xFF275AC5);
  c.onPrimary = argb(0xFFFFFFFF);
  c.secondary = argb(0xFF6C757D);
  c.onSecondary = argb(0xFFFFFFFF);
  c.success = argb(0xFF17A497);
  c.onSuccess = argb(0xFFFFFFFF);
  c.danger = argb(0xFFD4526E);
  c.onDanger = argb(0xFFFFFFFF);
  c.warning = argb(0xFFFEC20D);
  c.onWarning = argb(0xFF313A46);
  c.info = argb(0xFF33B2DF);
  c.onInfo = argb(0xFFFFFFFF);
  c.light = argb(0xFFEBEBF1);
  c.onLight = argb(0xFF313A46);
  c.dark = argb(0xFF49526B);
  c.onDark = argb(0xFFFFFFFF);
  c.purple = argb(0xFF815AC5);
  c.onPurple = argb(0xFFFFFFFF);
  c.pink = argb(0xFFFF679B);
  c.onPink = argb(0xFFFFFFFF);
  c.muted = argb(dark ? 0xFFAAB8C5 : 0xFF6C757D);
  c.surface = argb(dark ? 0xFF444D57 : 0xFFFFFFFF);
  return c;
}

AdminTheme makeSet(bool dark) {
  // The initialisers are positional and follow AdminTheme's field order: left, right, top,
  // content. Each shared palette is copied into the set.
  return AdminTheme{
      dark ? LeftBarTheme::darkLeftBarTheme() : LeftBarTheme::lightLeftBarTheme(),
      dark ? RightBarTheme::darkRightBarTheme() : RightBarTheme::lightRightBarTheme(),
      dark ? TopBarTheme::darkTopBarTheme() : TopBarTheme::lightTopBarTheme(),
      dark ? ContentTheme::darkContentTheme() : ContentTheme::lightContentTheme(),
  };
}

struct AdminState {
  AdminTheme set = makeSet(false);
  bool dark = false;
};

AdminState& adminThemeState() {
  static AdminState current;
  return current;
}

}  // namespace

const LeftBarTheme& LeftBarTheme::lightLeftBarTheme() {
  // Positional as well: all five fields are QColor, so reordering them in the struct would shift
  // the colours without a compile error.
  static const LeftBarTheme t{argb(0xFFEAEBEF), argb(0xFF313A46), argb(0xFF6C757D), argb(0xFF275AC5), argb(0xFF275AC5)};
  return t;
}

const LeftBarTheme& LeftBarTheme::darkLeftBarTheme() {
  static const LeftBarTheme t{argb(0xFF282C32), argb(0xFFDCDCDC), argb(0xFF879BAF), argb(0xFF275AC5), argb(0xFF275AC5)};
  return t;
}

const TopBarTheme& TopBarTheme::lightTopBarTheme() {
  static const TopBarTheme t{argb(0xFFFFFFFF), argb(0xFF313A46)};
  return t;
}

const TopBarTheme& TopBarTheme::darkTopBarTheme() {
  static const TopBarTheme t{argb(0xFF2C3036), argb(0xFFDCDCDC)};
  return t;
}

const RightBarTheme& RightBarTheme::lightRightBarTheme() {
  static const RightBarTheme t{argb(0xFFFFFFFF), argb(0xFFDEE2E6), argb(0x773A86FF)};
  return t;
}

const RightBarTheme& RightBarTheme::darkRightBarTheme() {
  static const RightBarTheme t{argb(0xFF444D57), argb(0xFF515A65), argb(0xFF3A86FF)};
  return t;
}

const ContentTheme& ContentTheme::lightContentTheme() {
  static const ContentTheme t = makeContentTheme(false);
  return t;
}

const ContentTheme& ContentTheme::darkContentTheme() {
  static const ContentTheme t = makeContentTheme(true);
  return t;
}

QMap<ContentThemeColor, QMap<QString, QColor>> ContentTheme::getMappedIntoThemeColor() const {
  const ContentTheme& c = AdminTheme::theme().contentTheme;
  const auto pair = [](const QColor& color, const QColor& onColor) {
    return QMap<QString, QColor>{{QStringLiteral("color"), color}, {QStringLiteral("onColor"), onColor}};
  };
  return {
      {ContentThemeColor::primary, pair(c.primary, c.onPrimary)},
      {ContentThemeColor::secondary, pair(c.secondary, c.onSecondary)},
      {ContentThemeColor::success, pair(c.success, c.onSuccess)},
      {ContentThemeColor::info, pair(c.info, c.onInfo)},
      {ContentThemeColor::warning, pair(c.warning, c.onWarning)},
      {ContentThemeColor::danger, pair(c.danger, c.onDanger)},
      {ContentThemeColor::light, pair(c.light, c.onLight)},
      {ContentThemeColor::dark, pair(c.dark, c.onDark)},
      {ContentThemeColor::purple, pair(c.purple, c.onPurple)},
      {ContentThemeColor::pink, pair(c.pink, c.onPink)},
  };
}

const AdminTheme& AdminTheme::theme() { return adminThemeState().set; }

void AdminTheme::setTheme() {
  const bool dark = ThemeCustomizer::darkInEffect();
  const bool changed = dark != adminThemeState().dark;
  // The set and the flag are both stored before notifyChanged(), so a listener that reads theme()
  // or darkPalettes() in response gets the new values. The set is assigned in place, so references
  // obtained from theme() earlier show the new colours too.
  adminThemeState().set = makeSet(dark);
  adminThemeState().dark = dark;
  // The state starts light, so a first call that finds light in effect notifies nobody, while a
  // later move to dark notifies once.
  if (changed) ThemeBridge::instance()->notifyChanged();
}

bool AdminTheme::darkPalettes() { return adminThemeState().dark; }

// Goes back to the light set without notifying ThemeBridge.
void AdminTheme::resetForTesting() { adminThemeState() = AdminState{}; }

namespace ContentThemeColors {

const QList<ContentThemeColor>& values() {
  static const QList<ContentThemeColor> list{
      ContentThemeColor::primary, ContentThemeColor::secondary, ContentThemeColor::success, ContentThemeColor::info,
      ContentThemeColor::warning, ContentThemeColor::danger,    ContentThemeColor::light,   ContentThemeColor::dark,
      ContentThemeColor::purple,  ContentThemeColor::pink};
  return list;
}

QString name(ContentThemeColor value) {
  switch (value) {
    case ContentThemeColor::primary: return QStringLiteral("primary");
    case ContentThemeColor::secondary: return QStringLiteral("secondary");
    case ContentThemeColor::success: return QStringLiteral("success");
    case ContentThemeColor::info: return QStringLiteral("info");
    case ContentThemeColor::warning: return QStringLiteral("warning");
    case ContentThemeColor::danger: return QStringLiteral("danger");
    case ContentThemeColor::light: return QStringLiteral("light");
    case ContentThemeColor::dark: return QStringLiteral("dark");
    case ContentThemeColor::purple: return QStringLiteral("purple");
    case ContentThemeColor::pink: return QStringLiteral("pink");
  }
  // Reached only by a value outside the enumeration; toString() then gives just
  // "ContentThemeColor." with nothing after the dot.
  return {};
}

// The match is exact and case-sensitive: "primary" is found, "Primary" and an empty text give
// nullopt.
std::optional<ContentThemeColor> fromName(const QString& text) {
  for (ContentThemeColor value : values()) {
    if (name(value) == text) return value;
  }
  return std::nullopt;
}

QString toString(ContentThemeColor value) { return QStringLiteral("ContentThemeColor.") + name(value); }

QColor color(ContentThemeColor value) {
  const auto map = AdminTheme::theme().contentTheme.getMappedIntoThemeColor();
  // Each enumerator has an entry in the map, so black is returned only for a value cast from
  // outside the enumeration: the outer lookup then yields an empty inner map.
  return map.value(value).value(QStringLiteral("color"), QColor::fromRgba(0xFF000000));
}

QColor onColor(ContentThemeColor value) {
  const auto map = AdminTheme::theme().contentTheme.getMappedIntoThemeColor();
  return map.value(value).value(QStringLiteral("onColor"), QColor::fromRgba(0xFFFFFFFF));
}

}  // namespace ContentThemeColors
