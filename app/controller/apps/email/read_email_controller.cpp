/*
 * Creates the compose dialog's editor under this controller before the base class's onInit() runs.
 */
#include "read_email_controller.h"

#include "compose_editor.h"

ReadEmailController::ReadEmailController(QObject* parent) : MyController(parent) {}

void ReadEmailController::onInit() {
  m_editor = ComposeEditor::create(this);
  MyController::onInit();
}
