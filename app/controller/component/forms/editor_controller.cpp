/*
 * Creates the rich-text editor's controller in onInit, as a child of this page controller, and
 * gives it the sample HTML before the base class's onInit runs.
 */
#include "editor_controller.h"

EditorController::EditorController(QObject* parent) : MyController(parent) {}

QString EditorController::initialHtml() {
  return QStringLiteral(
      "<h1>Hello</h1><p>This is the rich-text editor of the sample pages: write, select a few words and "
      "format them from the tool bar above. \U0001F60A</p>");
}

void EditorController::onInit() {
  m_htmlEditorController = new RichTextEditorController(this);
  m_htmlEditorController->setInitialHtml(initialHtml());
  MyController::onInit();
}
