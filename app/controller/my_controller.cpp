/*
 * Redraws on a theme change only where the mode or the language name differs, so other changes
 * cost no redraw.
 */
#include "my_controller.h"

#include "helpers/theme/theme_customizer.h"

MyController::MyController(QObject* parent) : ReactiveController(parent) {}

void MyController::onInit() {
  ReactiveController::onInit();
  ThemeCustomizer::addListener(this, [this](const ThemeCustomizer& previous, const ThemeCustomizer& current) {
    // A missing language counts as an empty name, so two states without one compare equal.
    const QString previousName = previous.currentLanguage ? previous.currentLanguage->languageName : QString();
    const QString currentName = current.currentLanguage ? current.currentLanguage->languageName : QString();
    if (previous.theme == current.theme && previousName == currentName) return;
    update();
  });
}
