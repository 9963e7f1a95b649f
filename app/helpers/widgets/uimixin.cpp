/*
 * Supplies the text-field borders, the compact density and the number grouping, to C++ as static
 * functions and to QML through one shared object. The borders are built from the current theme at
 * each call; the theme bridge's signal is passed on as changed, which makes QML bindings read them
 * again.
 */
#include "uimixin.h"

#include "helpers/services/localizations/language.h"
#include "helpers/theme/app_theme.h"
#include "helpers/theme/theme_bridge.h"
#include "helpers/utils/formatters.h"

#include <QJSEngine>

QVariantMap InputBorder::toVariant() const {
  return {{QStringLiteral("radius"), radius},
          {QStringLiteral("width"), width},
          {QStringLiteral("color"), color},
          {QStringLiteral("strokeAlign"), strokeAlign}};
}

UIMixin::UIMixin(QObject* parent) : QObject(parent) {
  connect(ThemeBridge::instance(), &ThemeBridge::changed, this, &UIMixin::changed);
}

UIMixin* UIMixin::instance() {
  static UIMixin* mixin = [] {
    auto* created = new UIMixin;
    // Keeps a QML engine from deleting the object that the static pointer holds.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return mixin;
}

UIMixin* UIMixin::create(QQmlEngine*, QJSEngine*) { return instance(); }

InputBorder UIMixin::outlineInputBorder() {
  // A copy, so setting the alpha leaves the theme's own colour as it was. 80 of 255 is about 31%
  // opaque.
  QColor color = AppTheme::theme().colorScheme.onSurface;
  color.setAlpha(80);
  return {12, 1, color, QStringLiteral("center")};
}

InputBorder UIMixin::focusedInputBorder() {
  // The focus colour: the primary blue read 2.4:1 on the dark theme's cards.
  return {12, 1, ThemeBridge::instance()->focusColor(), QStringLiteral("inside")};
}

std::pair<int, int> UIMixin::getCompactDensity() { return {-4, -4}; }

QVariantMap UIMixin::compactDensityMap() const {
  const auto [horizontal, vertical] = getCompactDensity();
  // Named entries, because QML cannot read the members of a std::pair.
  return {{QStringLiteral("horizontal"), horizontal}, {QStringLiteral("vertical"), vertical}};
}

QString UIMixin::numberFormatter(const QString& text) {
  // The language is read at each call, so text formatted before a switch keeps its old grouping
  // until it is formatted again.
  return Utils::groupedNumber(text, Language::getLanguage().code());
}
