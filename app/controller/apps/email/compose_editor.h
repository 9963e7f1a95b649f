#pragma once

#include "helpers/editor/rich_text_editor_controller.h"

#include <QObject>

namespace ComposeEditor {

/// The compose dialog's editor controller: every opening starts with the
/// "Hello" heading and one sample line.
[[nodiscard]] RichTextEditorController* create(QObject* parent);

}  // namespace ComposeEditor
