#include "reactive_controller.h"

ReactiveController::ReactiveController(QObject* parent) : QObject(parent) {}

void ReactiveController::update() {
  ++m_revision;
  emit updated();
}
