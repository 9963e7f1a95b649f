#include "admin_theme.h"

namespace {
bool s_dark = false;
}

void AdminTheme::setTheme(ThemeMode mode) { s_dark = mode == ThemeMode::dark; }

bool AdminTheme::darkPalettes() { return s_dark; }
