/*
 * Gives the views one object to read themes, radii and spacing from, and works out colours on
 * request. It keeps no theme of its own: the getters ask AppTheme, AdminTheme, MyConstant and
 * AppStyle at each call, so bindings that re-evaluate after changed get the present values.
 */
#include "theme_bridge.h"

#include "helpers/utils/ink.h"

#include "app_style.h"
#include "helpers/widgets/my_constant.h"

ThemeBridge::ThemeBridge(QObject* parent) : QObject(parent) {}

ThemeBridge* ThemeBridge::instance() {
  static ThemeBridge* bridge = [] {
    auto* created = new ThemeBridge;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return bridge;
}

// Every engine gets the same C++ object; setObjectOwnership above keeps an engine from deleting
// it.
ThemeBridge* ThemeBridge::create(QQmlEngine*, QJSEngine*) { return instance(); }

qreal ThemeBridge::containerRadius() const { return MyConstant::constant().containerRadius; }
qreal ThemeBridge::cardRadius() const { return MyConstant::constant().cardRadius; }
qreal ThemeBridge::buttonRadius() const { return MyConstant::constant().buttonRadius; }
qreal ThemeBridge::flexSpacing() const { return AppStyle::flexSpacing(); }

QColor ThemeBridge::color(const QString& name) const {
  const auto value = ContentThemeColors::fromName(name);
  return value ? ContentThemeColors::color(*value) : QColor::fromRgba(0xFF000000);
}

QColor ThemeBridge::onColor(const QString& name) const {
  const auto value = ContentThemeColors::fromName(name);
  return value ? ContentThemeColors::onColor(*value) : QColor::fromRgba(0xFFFFFFFF);
}

QColor ThemeBridge::withAlpha(const QColor& color, int alpha) const {
  QColor result = color;
  // Brings the alpha into the range of a colour channel: 300 becomes 255 and -5 becomes 0.
  result.setAlpha(std::clamp(alpha, 0, 255));
  return result;
}

QColor ThemeBridge::placeholderText() const {
  const ThemeData& theme = AppTheme::theme();
  // Read against the lighter and the darker of the two, and the filled
  // field's box in a dialog (the farthest from the card), with a little room.
  constexpr double kRatio = 4.6;
  // Each step starts from the shade the step before gave, so the result builds up over card, page
  // and filled box.
  const QColor onCard = Utils::readableShade(contentTheme().secondary, theme.cardColor, kRatio);
  const QColor onPage = Utils::readableShade(onCard, theme.scaffoldBackgroundColor, kRatio);
  const QColor filledBox = Utils::tintOver(fieldFill(), fieldFill().alpha(), theme.colorScheme.surface);
  return Utils::readableShade(onPage, filledBox, kRatio);
}

QColor ThemeBridge::fieldFill() const {
  QColor fill = AppTheme::theme().colorScheme.onSurface;
  // Out of 255, so about 10% on dark and 4% on light.
  fill.setAlpha(dark() ? 25 : 10);
  return fill;
}

QColor ThemeBridge::readableOn(const QColor& color, const QColor& background, double ratio) const {
  return Utils::readableShade(color, background, ratio);
}

QColor ThemeBridge::tintOver(const QColor& color, int alpha, const QColor& background) const {
  return Utils::tintOver(color, alpha, background);
}

// AppTheme::setTheme calls this after storing the new theme, so views that answer the signal do
// not read the old one.
void ThemeBridge::notifyChanged() { emit changed(); }
