/*
 * Builds a rich text editor controller under the given parent, with a fixed sample draft already
 * set.
 */
#include "compose_editor.h"

namespace ComposeEditor {

RichTextEditorController* create(QObject* parent) {
  auto* editor = new RichTextEditorController(parent);
  editor->setInitialHtml(QStringLiteral(
      "<h1>Hello</h1><p>Thank you for the draft you sent on Monday: here are my notes on it.</p>"));
  return editor;
}

}  // namespace ComposeEditor
