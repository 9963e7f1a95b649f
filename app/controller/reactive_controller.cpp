#include "reactive_controller.h"

#include "helpers/theme/app_notifier.h"

ReactiveController::ReactiveController(QObject* parent) : QObject(parent) {
  // A new language redraws every page, as a rebuild of the whole view would.
  connect(AppNotifier::instance(), &AppNotifier::languageChanged, this, &ReactiveController::update);
}

void ReactiveController::update() {
  ++m_revision;
  emit updated();
}
