#include "app_style.h"

#include "admin_theme.h"
#include "app_theme.h"
#include "helpers/widgets/my_constant.h"
#include "helpers/widgets/my_text_style.h"

namespace {
double s_flexSpacing = 24.0;
}

void AppStyle::init() {
  initMyStyle();
  AdminTheme::setTheme();
}

void AppStyle::initMyStyle() {
  MyTextStyle::resetFontStyles();
  // At start-up this is the first read of the toolkit theme; computing it
  // again here also serves a process that restores the store more than once.
  AppTheme::setTheme(AppTheme::getThemeFromThemeMode());
  MyConstant::constant() = MyConstantData{4.0, 4.0, 4.0};
  s_flexSpacing = 24.0;
}

void AppStyle::changeMyTheme() { (void)AppTheme::theme(); }

MaterialRadius AppStyle::containerRadius() { return {MyConstant::constant().containerRadius}; }
MaterialRadius AppStyle::cardRadius() { return {MyConstant::constant().cardRadius}; }
MaterialRadius AppStyle::buttonRadius() { return {MyConstant::constant().buttonRadius}; }
double AppStyle::flexSpacing() { return s_flexSpacing; }

void AppStyle::resetForTesting() {
  AppTheme::resetForTesting();
  AdminTheme::resetForTesting();
  MyTextStyle::resetFontStyles();
  MyConstant::constant() = MyConstantData{};
  s_flexSpacing = 24.0;
}
