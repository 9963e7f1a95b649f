#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"
#include "helpers/editor/rich_text_editor_controller.h"
#include "model/samples/email_model.h"

#include <QCoroTask>

/// The sample inbox: the shared sample messages, whose check marks the user
/// sets and clears (they stay for the rest of the run), and the compose
/// dialog's editor.
class InboxController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The messages in the sample file's order; none until they have loaded.
  Q_PROPERTY(RecordListModelBase* emails READ emailRows CONSTANT)
  /// The compose dialog's editor, handed to every opening of the dialog.
  Q_PROPERTY(RichTextEditorController* quillHtmlEditor READ quillHtmlEditor NOTIFY updated)

 public:
  Q_INVOKABLE explicit InboxController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModel<EmailModel>* emails() const { return m_rows; }
  [[nodiscard]] RecordListModelBase* emailRows() const { return m_rows; }
  [[nodiscard]] RichTextEditorController* quillHtmlEditor() const { return m_editor; }

  /// Starts loading the sample messages, then makes the editor.
  void onInit() override;

  /// Ticks or unticks the message of this row, in the shared records.
  Q_INVOKABLE void onCheckMail(int row);
  /// Opens the reading page over the inbox.
  Q_INVOKABLE void gotoDetailScreen();

 private:
  [[nodiscard]] QCoro::Task<> loadEmails();

  SampleList<EmailModel> m_emails;
  RecordListModel<EmailModel>* m_rows;
  RichTextEditorController* m_editor = nullptr;
};
