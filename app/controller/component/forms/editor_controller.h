#pragma once

#include "controller/my_controller.h"
#include "helpers/editor/rich_text_editor_controller.h"

/// The rich-text editor page: its one editor's controller, made when the page
/// controller starts and gone with it, so every visit starts from the sample
/// text. The editor's events go to the editor's logging category.
class EditorController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(RichTextEditorController* htmlEditorController READ htmlEditorController NOTIFY updated)

 public:
  Q_INVOKABLE explicit EditorController(QObject* parent = nullptr);

  [[nodiscard]] RichTextEditorController* htmlEditorController() const { return m_htmlEditorController; }
  /// The heading "Hello" and one sample sentence.
  [[nodiscard]] static QString initialHtml();

  void onInit() override;

 private:
  RichTextEditorController* m_htmlEditorController = nullptr;
};
