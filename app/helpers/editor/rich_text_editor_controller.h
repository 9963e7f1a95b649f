#pragma once

#include <QColor>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QtQml/qqmlregistration.h>

/// The editor's events (loaded, text, focus, selection, height, editing
/// done), one line each; off unless enabled ("app.editor.info=true").
/// The lines carry the text's length, never the text.
Q_DECLARE_LOGGING_CATEGORY(lcEditorEvents)

/// The controller of a rich-text editor: the formatting tool bar and the
/// text area (a native TextArea in rich text) both bind to it. It formats the
/// selection (or the word at the cursor) of the document it is given, reports
/// the format at the cursor for the tool bar, and lets pasted or dropped HTML
/// in only after HtmlSanitizer has cleaned it. Every document it is given
/// starts with `initialHtml`, with nothing to undo.
class RichTextEditorController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  /// The text area's document (TextArea.textDocument).
  Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
  /// The text area's cursor and selection, bound from it.
  Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY formatChanged)
  Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY formatChanged)
  Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY formatChanged)
  /// What every document given to it starts with.
  Q_PROPERTY(QString initialHtml READ initialHtml WRITE setInitialHtml NOTIFY initialHtmlChanged)
  /// The format at the cursor (or of the selection's start).
  Q_PROPERTY(bool bold READ bold NOTIFY formatChanged)
  Q_PROPERTY(bool italic READ italic NOTIFY formatChanged)
  Q_PROPERTY(bool underline READ underline NOTIFY formatChanged)
  /// 0 for a paragraph, 1…6 for a heading.
  Q_PROPERTY(int heading READ heading NOTIFY formatChanged)
  /// "", "bullet" or "numbered".
  Q_PROPERTY(QString list READ list NOTIFY formatChanged)
  /// "left", "center", "right" or "justify".
  Q_PROPERTY(QString alignment READ alignment NOTIFY formatChanged)
  /// Whether a text area's document is in place with its starting content.
  Q_PROPERTY(bool loaded READ loaded NOTIFY documentChanged)
  /// The colour every link of the text is drawn in (the theme's link colour):
  /// links that come in, pasted or dropped, take it in place of their own.
  Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)

 public:
  explicit RichTextEditorController(QObject* parent = nullptr);

  [[nodiscard]] QQuickTextDocument* document() const { return m_quickDocument; }
  void setDocument(QQuickTextDocument* document);
  /// The document itself (what setDocument reaches through the text area's).
  void setTextDocument(QTextDocument* document);
  [[nodiscard]] QTextDocument* textDocument() const { return m_document; }

  [[nodiscard]] int cursorPosition() const { return m_cursorPosition; }
  void setCursorPosition(int position);
  [[nodiscard]] int selectionStart() const { return m_selectionStart; }
  void setSelectionStart(int position);
  [[nodiscard]] int selectionEnd() const { return m_selectionEnd; }
  void setSelectionEnd(int position);
  [[nodiscard]] QString initialHtml() const { return m_initialHtml; }
  void setInitialHtml(const QString& html);
  [[nodiscard]] QColor linkColor() const { return m_linkColor; }
  void setLinkColor(const QColor& color);

  [[nodiscard]] bool bold() const;
  [[nodiscard]] bool italic() const;
  [[nodiscard]] bool underline() const;
  [[nodiscard]] int heading() const;
  [[nodiscard]] QString list() const;
  [[nodiscard]] QString alignment() const;

  /// Bold, italic, underline on or off for the selection, or the word at the
  /// cursor when nothing is selected.
  Q_INVOKABLE void toggleBold();
  Q_INVOKABLE void toggleItalic();
  Q_INVOKABLE void toggleUnderline();
  /// Makes the selected paragraphs headings of this level (1…6), or plain
  /// paragraphs (0).
  Q_INVOKABLE void setHeading(int level);
  /// Puts the selected paragraphs in a list of this kind ("bullet",
  /// "numbered"), or takes them out when they are in one of that kind.
  Q_INVOKABLE void toggleList(const QString& kind);
  /// "left", "center", "right" or "justify" for the selected paragraphs.
  Q_INVOKABLE void setAlignment(const QString& alignment);
  /// Inserts the clipboard's content in place of the selection: its HTML
  /// cleaned, or its plain text.
  Q_INVOKABLE void paste();
  /// Inserts HTML from outside (a drop), cleaned, in place of the selection.
  Q_INVOKABLE void insertHtml(const QString& html);
  /// Inserts plain text in place of the selection.
  Q_INVOKABLE void insertText(const QString& text);
  /// Back to `initialHtml`, with nothing to undo.
  Q_INVOKABLE void reset();
  [[nodiscard]] bool loaded() const { return m_document != nullptr; }

  /// The text area's own signals, reported as the editor's events
  /// (lcEditorEvents): the text changed, the focus changed, the selection
  /// (start and length) changed, the area's height changed, editing ended.
  Q_INVOKABLE void reportTextChanged();
  Q_INVOKABLE void reportFocus(bool focused);
  Q_INVOKABLE void reportSelection(int start, int length);
  Q_INVOKABLE void reportHeight(qreal height);
  Q_INVOKABLE void reportEditingFinished();

  [[nodiscard]] Q_INVOKABLE QString html() const;
  [[nodiscard]] Q_INVOKABLE QString plainText() const;

 signals:
  void documentChanged();
  void formatChanged();
  void initialHtmlChanged();
  void linkColorChanged();
  /// The text area moves its cursor here (after an insertion).
  void cursorRequested(int position);

 private:
  [[nodiscard]] QTextCursor selectionCursor() const;
  [[nodiscard]] QTextCursor wordOrSelectionCursor() const;
  [[nodiscard]] QTextCursor formatCursor() const;
  void mergeFormat(const QTextCharFormat& format);
  void insertFragment(const QString& html, bool isHtml);
  /// Draws the links between two positions in the link colour.
  void colourLinks(QTextCursor& cursor, int from, int to) const;

  QPointer<QQuickTextDocument> m_quickDocument;
  QPointer<QTextDocument> m_document;
  QString m_initialHtml;
  QColor m_linkColor;
  int m_cursorPosition = 0;
  int m_selectionStart = 0;
  int m_selectionEnd = 0;
  // While the starting content goes in: no text-change event for it.
  bool m_resetting = false;
  // The last selection reported: a selection moves both ends, one at a time.
  int m_reportedStart = -1;
  int m_reportedLength = -1;
};
