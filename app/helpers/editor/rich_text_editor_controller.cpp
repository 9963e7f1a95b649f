/*
 * Turns the cursor and selection numbers bound from a text area into edits and format queries on
 * its QTextDocument. The position setters only store and signal; selectionCursor() builds a fresh,
 * clamped QTextCursor from the stored numbers for each query or formatting command, so no cursor
 * outlives a call. The formatting commands end with formatChanged, on which bound properties are
 * read again. Pasted and dropped content meets in insertFragment(), which also moves the stored
 * positions and asks the text area to follow. Without a document, queries give neutral values and
 * editing commands do nothing.
 */
#include "rich_text_editor_controller.h"

#include "html_sanitizer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

#include <algorithm>

Q_LOGGING_CATEGORY(lcEditorEvents, "app.editor", QtWarningMsg)

RichTextEditorController::RichTextEditorController(QObject* parent) : QObject(parent) {}

void RichTextEditorController::setDocument(QQuickTextDocument* document) {
  if (m_quickDocument == document) return;
  m_quickDocument = document;
  QTextDocument* text = document ? document->textDocument() : nullptr;
  // setTextDocument() would return early here without a signal, yet the wrapper has changed, so
  // the signal is sent from this branch.
  if (m_document == text) emit documentChanged();
  else setTextDocument(text);
}

void RichTextEditorController::setTextDocument(QTextDocument* document) {
  if (m_document == document) return;
  if (m_document) disconnect(m_document, nullptr, this, nullptr);
  m_document = document;
  // The old positions mean nothing in the new document. The -1 pair below matches no real
  // selection, so the first one reported, even 0,0, is logged.
  m_cursorPosition = m_selectionStart = m_selectionEnd = 0;
  m_reportedStart = m_reportedLength = -1;
  if (m_document) {
    connect(m_document, &QTextDocument::contentsChanged, this, &RichTextEditorController::formatChanged);
    reset();
    qCInfo(lcEditorEvents, "Editor has been loaded");
  }
  emit formatChanged();
  emit documentChanged();
}

void RichTextEditorController::setCursorPosition(int position) {
  if (m_cursorPosition == position) return;
  m_cursorPosition = position;
  emit formatChanged();
}

void RichTextEditorController::setSelectionStart(int position) {
  if (m_selectionStart == position) return;
  m_selectionStart = position;
  emit formatChanged();
}

void RichTextEditorController::setSelectionEnd(int position) {
  if (m_selectionEnd == position) return;
  m_selectionEnd = position;
  emit formatChanged();
}

// Only stores the text: a document already in place takes it at the next reset().
void RichTextEditorController::setInitialHtml(const QString& html) {
  if (m_initialHtml == html) return;
  m_initialHtml = html;
  emit initialHtmlChanged();
}

QTextCursor RichTextEditorController::selectionCursor() const {
  if (!m_document) return {};
  QTextCursor cursor(m_document);
  // characterCount() includes the final paragraph separator, so the last valid position is one
  // less: "abcdef" counts 7 and ends at 6, an empty document counts 1 and ends at 0. The stored
  // numbers arrive one by one and may still belong to longer text. A start of 8 and an end of 5 in
  // "abcdef" become the range 5 to 6.
  const int last = std::max(0, m_document->characterCount() - 1);
  const int start = std::clamp(std::min(m_selectionStart, m_selectionEnd), 0, last);
  const int end = std::clamp(std::max(m_selectionStart, m_selectionEnd), 0, last);
  if (start != end) {
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
  } else {
    cursor.setPosition(std::clamp(m_cursorPosition, 0, last));
  }
  return cursor;
}

QTextCursor RichTextEditorController::wordOrSelectionCursor() const {
  QTextCursor cursor = selectionCursor();
  // Where the cursor touches no word, select() leaves the selection empty.
  if (!cursor.isNull() && !cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
  return cursor;
}

QTextCursor RichTextEditorController::formatCursor() const { return selectionCursor(); }

bool RichTextEditorController::bold() const {
  const QTextCursor cursor = formatCursor();
  // Heavier weights than Bold also count as bold, so toggling brings them down to Normal.
  return !cursor.isNull() && cursor.charFormat().fontWeight() >= QFont::Bold;
}

bool RichTextEditorController::italic() const {
  const QTextCursor cursor = formatCursor();
  return !cursor.isNull() && cursor.charFormat().fontItalic();
}

bool RichTextEditorController::underline() const {
  const QTextCursor cursor = formatCursor();
  return !cursor.isNull() && cursor.charFormat().fontUnderline();
}

int RichTextEditorController::heading() const {
  const QTextCursor cursor = formatCursor();
  return cursor.isNull() ? 0 : cursor.blockFormat().headingLevel();
}

QString RichTextEditorController::list() const {
  const QTextCursor cursor = formatCursor();
  const QTextList* list = cursor.isNull() ? nullptr : cursor.currentList();
  if (!list) return {};
  // Lettered and roman lists can come in with HTML, so they count as numbered too; discs, circles
  // and squares fall to the default.
  switch (list->format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
      return QStringLiteral("numbered");
    default:
      return QStringLiteral("bullet");
  }
}

QString RichTextEditorController::alignment() const {
  const QTextCursor cursor = formatCursor();
  const Qt::Alignment align = cursor.isNull() ? Qt::AlignLeft : cursor.blockFormat().alignment();
  // The value is a set of flags that may hold others besides the horizontal one, hence the bit
  // tests instead of a comparison.
  if (align & Qt::AlignHCenter) return QStringLiteral("center");
  if (align & Qt::AlignRight) return QStringLiteral("right");
  if (align & Qt::AlignJustify) return QStringLiteral("justify");
  return QStringLiteral("left");
}

void RichTextEditorController::mergeFormat(const QTextCharFormat& format) {
  QTextCursor cursor = wordOrSelectionCursor();
  if (cursor.isNull()) return;
  // Merging touches only the properties set in the format, so making text bold keeps its italics,
  // colour and link.
  cursor.mergeCharFormat(format);
  emit formatChanged();
}

void RichTextEditorController::toggleBold() {
  QTextCharFormat format;
  // bold() gives one answer for the whole selection, so a mixed selection comes out uniform.
  format.setFontWeight(bold() ? QFont::Normal : QFont::Bold);
  mergeFormat(format);
}

void RichTextEditorController::toggleItalic() {
  QTextCharFormat format;
  format.setFontItalic(!italic());
  mergeFormat(format);
}

void RichTextEditorController::toggleUnderline() {
  QTextCharFormat format;
  format.setFontUnderline(!underline());
  mergeFormat(format);
}

void RichTextEditorController::setHeading(int level) {
  QTextCursor cursor = selectionCursor();
  if (cursor.isNull()) return;
  level = std::clamp(level, 0, 6);
  // The sizes the HTML reader gives headings: h1 three steps up … h6 two down.
  QTextCharFormat text;
  // Level 0 has to write both values explicitly, or the size and weight of an earlier heading
  // would stay. Level 4 also gives 0, so only its weight sets it apart from body text. Writing the
  // Normal weight also removes bold that was set by hand in the paragraph.
  text.setProperty(QTextFormat::FontSizeAdjustment, level > 0 ? 4 - level : 0);
  text.setFontWeight(level > 0 ? QFont::Bold : QFont::Normal);
  const QTextBlock first = m_document->findBlock(cursor.selectionStart());
  const QTextBlock last = m_document->findBlock(cursor.selectionEnd());
  // One edit block makes the change to all the paragraphs a single undo step.
  cursor.beginEditBlock();
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    QTextCursor blockCursor(block);
    // Starting from the block's own format keeps its alignment and indent, since setBlockFormat()
    // replaces the whole format.
    QTextBlockFormat format = block.blockFormat();
    format.setHeadingLevel(level);
    blockCursor.setBlockFormat(format);
    blockCursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    blockCursor.mergeCharFormat(text);
    // An empty paragraph has no characters for the merge above to reach; the block's character
    // format is what text typed into it will take.
    blockCursor.mergeBlockCharFormat(text);
    if (block == last) break;
  }
  cursor.endEditBlock();
  emit formatChanged();
}

void RichTextEditorController::toggleList(const QString& kind) {
  QTextCursor cursor = selectionCursor();
  if (cursor.isNull()) return;
  const QTextListFormat::Style style =
      kind == u"numbered" ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
  cursor.beginEditBlock();
  QTextList* current = cursor.currentList();
  // list() groups the styles, so "numbered" on a roman list takes the paragraphs out instead of
  // turning it decimal.
  if (current && list() == (style == QTextListFormat::ListDecimal ? u"numbered" : u"bullet")) {
    // Out of the list: each selected paragraph back to a plain one.
    const QTextBlock first = m_document->findBlock(cursor.selectionStart());
    const QTextBlock last = m_document->findBlock(cursor.selectionEnd());
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
      if (QTextList* list = block.textList()) list->remove(block);
      QTextCursor blockCursor(block);
      // Read after the removal: a copy taken earlier would still carry the list membership and put
      // the paragraph back. remove() also adds the list's indent to the paragraph's, which is why
      // the indent is zeroed.
      QTextBlockFormat format = block.blockFormat();
      format.setIndent(0);
      blockCursor.setBlockFormat(format);
      if (block == last) break;
    }
  } else if (current) {
    // Changes the style of the whole list, including items outside the selection, and keeps its
    // other settings such as the indent.
    QTextListFormat format = current->format();
    format.setStyle(style);
    current->setFormat(format);
  } else {
    cursor.createList(style);
  }
  cursor.endEditBlock();
  emit formatChanged();
}

void RichTextEditorController::setAlignment(const QString& alignment) {
  QTextCursor cursor = selectionCursor();
  if (cursor.isNull()) return;
  // An unknown word falls back to left.
  Qt::Alignment align = Qt::AlignLeft;
  if (alignment == u"center") align = Qt::AlignHCenter;
  else if (alignment == u"right") align = Qt::AlignRight;
  else if (alignment == u"justify") align = Qt::AlignJustify;
  QTextBlockFormat format;
  format.setAlignment(align);
  cursor.mergeBlockFormat(format);
  emit formatChanged();
}

void RichTextEditorController::insertFragment(const QString& content, bool isHtml) {
  QTextCursor cursor = selectionCursor();
  if (cursor.isNull()) return;
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  if (isHtml) {
    // Taken after the removal, when the cursor stands where the selection began. Replacing 4 to 9
    // with ten characters gives from = 4 and to = 14, and only links within that range are
    // recoloured.
    const int from = cursor.position();
    cursor.insertFragment(QTextDocumentFragment::fromHtml(HtmlSanitizer::clean(content)));
    // A link brings the colour its source gave it (or the document's blue);
    // here it takes the theme's.
    const int to = cursor.position();
    colourLinks(cursor, from, to);
    // colourLinks() leaves the cursor selecting the last link it changed; recolouring alters no
    // lengths, so this position still holds.
    cursor.setPosition(to);
  } else {
    cursor.insertText(content);
  }
  cursor.endEditBlock();
  // Set directly rather than through the setters, so that one formatChanged covers all three.
  m_cursorPosition = m_selectionStart = m_selectionEnd = cursor.position();
  emit formatChanged();
  emit cursorRequested(cursor.position());
}

void RichTextEditorController::paste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return;
  // HTML wins when the clipboard offers both forms, as plain text would lose the formatting.
  if (data->hasHtml()) {
    insertHtml(data->html());
  } else if (data->hasText()) {
    insertText(data->text());
  }
}

void RichTextEditorController::insertHtml(const QString& html) { insertFragment(html, true); }

void RichTextEditorController::setLinkColor(const QColor& color) {
  if (m_linkColor == color) return;
  m_linkColor = color;
  emit linkColorChanged();
  // The colour is kept, and reset() applies it when a document arrives.
  if (!m_document) return;
  // A change of theme recolours the links already there, as part of the last
  // edit (or of none): it is no step of its own to undo.
  const bool untouched = m_document->availableUndoSteps() == 0;
  QTextCursor cursor(m_document);
  cursor.joinPreviousEditBlock();
  colourLinks(cursor, 0, m_document->characterCount() - 1);
  cursor.endEditBlock();
  if (untouched) m_document->clearUndoRedoStacks();
}

// With no valid link colour set, links keep the colours they have. Otherwise the cursor passed in
// is moved, and its edit block, if open, takes in the changes.
void RichTextEditorController::colourLinks(QTextCursor& cursor, int from, int to) const {
  if (!m_linkColor.isValid() || !m_document) return;
  // The ranges first: a format merged while the fragments are walked splits them.
  QList<std::pair<int, int>> links;
  for (QTextBlock block = m_document->findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || !fragment.charFormat().isAnchor()) continue;
      // Links already in the right colour are skipped, so they cause no needless edit.
      if (fragment.charFormat().foreground().color() == m_linkColor) continue;
      // A fragment can reach beyond the range when the text around it has the same format. One
      // covering 2 to 8 with a range of 4 to 14 is cut to 4 to 8; one ending at 4 becomes empty
      // and is dropped.
      const int start = std::max(from, fragment.position());
      const int end = std::min(to, fragment.position() + fragment.length());
      if (start < end) links.append({start, end});
    }
  }
  QTextCharFormat format;
  format.setForeground(m_linkColor);
  for (const auto& [start, end] : links) {
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
}

void RichTextEditorController::insertText(const QString& text) { insertFragment(text, false); }

void RichTextEditorController::reset() {
  if (!m_document) return;
  // Silences reportTextChanged() while the content is replaced; the flag gets its former value
  // back when the method returns.
  const QScopedValueRollback resetting(m_resetting, true);
  m_document->setHtml(m_initialHtml);
  QTextCursor cursor(m_document);
  colourLinks(cursor, 0, m_document->characterCount() - 1);
  // Comes after the recolouring, so that undo cannot bring back the links' own colours.
  m_document->clearUndoRedoStacks();
  emit formatChanged();
}

void RichTextEditorController::reportTextChanged() {
  if (m_resetting || !m_document) return;
  // The size is in UTF-16 units: a paragraph break counts as one, many emoji as two or more.
  qCInfo(lcEditorEvents, "widget text change %d characters", int(plainText().size()));
}

void RichTextEditorController::reportFocus(bool focused) {
  qCInfo(lcEditorEvents, "has focus %s", focused ? "true" : "false");
}

void RichTextEditorController::reportSelection(int start, int length) {
  if (start == m_reportedStart && length == m_reportedLength) return;
  m_reportedStart = start;
  m_reportedLength = length;
  qCInfo(lcEditorEvents, "%d,%d", start, length);
}

void RichTextEditorController::reportHeight(qreal height) {
  // QString::number() writes 240 where a plain %f would give 240.000000.
  qCInfo(lcEditorEvents, "Editor resized %s", qUtf8Printable(QString::number(height)));
}

void RichTextEditorController::reportEditingFinished() {
  qCInfo(lcEditorEvents, "Editing completed %d characters", int(plainText().size()));
}

QString RichTextEditorController::html() const { return m_document ? m_document->toHtml() : QString(); }

QString RichTextEditorController::plainText() const {
  return m_document ? m_document->toPlainText() : QString();
}
