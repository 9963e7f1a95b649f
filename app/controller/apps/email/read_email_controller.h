#pragma once

#include "controller/my_controller.h"
#include "helpers/editor/rich_text_editor_controller.h"

/// The sample reading page: a fixed message built in the view, and the
/// compose dialog's editor.
class ReadEmailController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The compose dialog's editor, handed to every opening of the dialog.
  Q_PROPERTY(RichTextEditorController* quillHtmlEditor READ quillHtmlEditor NOTIFY updated)

 public:
  Q_INVOKABLE explicit ReadEmailController(QObject* parent = nullptr);

  [[nodiscard]] RichTextEditorController* quillHtmlEditor() const { return m_editor; }

  /// Makes the editor; nothing is loaded.
  void onInit() override;

 private:
  RichTextEditorController* m_editor = nullptr;
};
