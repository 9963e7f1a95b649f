// The rich-text editor's controller and the cleaning of HTML from outside:
// what a paste or a drop may bring in (scripts, event attributes, script and
// data addresses, pictures from elsewhere) never reaches the document, while
// its formatting does; the tool bar's formats on a real document.

#include "helpers/editor/html_sanitizer.h"
#include "helpers/editor/rich_text_editor_controller.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// What the document holds once the cleaned HTML is read into one.
struct Read {
  // Paragraphs are separated by a newline, so a heading followed by a paragraph reads as
  // "Title\nbody".
  QString text;
  bool bold = false;
  // The last link with an address wins, which is enough for rows that leave one link at most.
  QString anchor;
  int headingLevel = 0;
  int images = 0;
};

// Judges the HTML by what Qt makes of it, not by its wording: the text is loaded into a fresh
// document, then every block is searched for headings and every fragment for pictures, weight and
// links.
Read readInto(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  Read read;
  read.text = document.toPlainText();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Ordinary paragraphs have level 0, so the maximum keeps a heading's level whatever follows
    // it.
    read.headingLevel = std::max(read.headingLevel, block.blockFormat().headingLevel());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) ++read.images;
      // Qt gives headings a bold weight on import, so a heading alone also sets this flag.
      if (format.fontWeight() >= QFont::Bold) read.bold = true;
      // An anchor without an address, such as a named target, is not counted as a link.
      if (format.isAnchor() && !format.anchorHref().isEmpty()) read.anchor = format.anchorHref();
    }
  }
  return read;
}

}  // namespace

// Tests the HTML cleaner by itself and the editor controller on a real text document, without a
// view. One document and one controller serve all the tests; init() reloads the starting text, and
// select() plays the part of the view by passing positions to the controller. Formatting calls
// then change the document, which the tests read back through cursors, blocks and the exported
// HTML.
class TestRichTextEditor : public QObject {
  Q_OBJECT

  QTextDocument m_document;
  // Declared after the document, so it is destroyed first and does not outlive the document it was
  // given.
  RichTextEditorController m_editor;

  // Equal start and end mean no selection, just a cursor. Positions count characters over the
  // whole document, with one for each paragraph break.
  void select(int start, int end) {
    m_editor.setSelectionStart(start);
    m_editor.setSelectionEnd(end);
    m_editor.setCursorPosition(end);
  }

 private slots:
  // The document is detached first and attached last, because attaching is what loads the initial
  // HTML into it. This also removes the text and the undo steps of the test before.
  void init() {
    m_editor.setTextDocument(nullptr);
    m_editor.setInitialHtml(QStringLiteral("<h1>Hello</h1><p>one two three</p>"));
    m_editor.setTextDocument(&m_document);
  }

  void cleaning_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");        // the document's plain text
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("anchor");      // the one link left, or none
    QTest::addColumn<int>("headingLevel");
    QTest::addColumn<QStringList>("absent");  // never in the cleaned HTML (any case)

    const QStringList none;
    QTest::newRow("script and its content") << "<script>alert(1)</script>x" << "x" << false << "" << 0
                                            << QStringList{"script", "alert"};
    // The closing div inside the script's string must not end the outer element, and the script's
    // text must go with its tags, leaving "a" and "b" joined.
    QTest::newRow("script in capitals, nested in a div") << "<div>a<SCRIPT type=x>var s='</div>'</SCRIPT>b</div>"
                                                         << "ab" << false << "" << 0 << QStringList{"script", "var s"};
    QTest::newRow("event attribute on bold") << "<b onclick=\"steal()\">y</b>" << "y" << true << "" << 0
                                             << QStringList{"onclick", "steal"};
    // An unquoted value ends at the next blank, so the handler has to be dropped without losing
    // the text that follows the tag.
    QTest::newRow("unquoted event attribute") << "<p onmouseover=go() align=center>y</p>" << "y" << false << ""
                                              << 0 << QStringList{"onmouseover", "go()"};
    QTest::newRow("javascript link is plain text") << "<a href=\"javascript:alert(1)\">z</a>" << "z" << false << ""
                                                   << 0 << QStringList{"javascript", "<a"};
    // The first address decodes to a blank, "jav", a tab, "ascript:alert(1)", and the second only
    // varies the case. Both lose their link and leave "zw"; looking for "ascript" also finds a
    // scheme still split by the tab.
    QTest::newRow("javascript hidden by blanks and entities")
        << "<a href=\" jav&#x09;ascript&colon;alert(1)\">z</a><a href='JaVaScRiPt:1'>w</a>" << "zw" << false << ""
        << 0 << QStringList{"ascript", "<a"};
    QTest::newRow("data picture") << "<img src=\"data:image/png;base64,AAAA\">" << "" << false << "" << 0
                                  << QStringList{"img", "data:"};
    QTest::newRow("remote picture") << "a<img src=\"https://example.com/t.png\" onerror=\"x()\">b" << "ab" << false
                                    << "" << 0 << QStringList{"img", "example.com", "onerror"};
    QTest::newRow("style with an address") << "<span style=\"color:red;background-image:url(https://e.com/p)\">c</span>"
                                           << "c" << false << "" << 0 << QStringList{"url(", "e.com"};
    // The escaped ampersand must survive the cleaning, so that the document reads the address back
    // with a plain one.
    QTest::newRow("https link kept") << "<a href=\"https://example.com/a?b=1&amp;c=2\">site</a>" << "site" << false
                                     << "https://example.com/a?b=1&c=2" << 0 << none;
    // Bold is expected although no bold tag is present, since the heading brings that weight
    // itself.
    QTest::newRow("heading kept") << "<h1 onclick=\"x()\">Title</h1><p>body</p>" << "Title\nbody" << true << "" << 1
                                  << QStringList{"onclick"};
    // The result "kept" also proves that the title's "T" and the iframe's "f" are gone, and the
    // missing bold that the comment was not unpacked.
    QTest::newRow("comment, iframe and page head dropped")
        << "<html><head><title>T</title><style>p{}</style></head><body><!-- <b>c</b> -->"
           "<iframe src=\"https://e.com\">f</iframe><p>kept</p></body></html>"
        << "kept" << false << "" << 0 << QStringList{"iframe", "<title", "<style", "<!--", "e.com"};
    // A blank after the bracket means that no tag starts there, while the real bold tag later in
    // the line still works.
    QTest::newRow("a stray angle bracket stays text") << "1 < 2 <b>bold</b>" << "1 < 2 bold" << true << "" << 0 << none;
  }
  void cleaning() {
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QString, anchor);
    QFETCH(int, headingLevel);
    QFETCH(QStringList, absent);
    // Checked twice: the cleaned string must not contain the forbidden words, and the document
    // built from it must still show the wanted text and formatting. Either check alone would pass
    // a cleaner that removes too little or too much.
    const QString cleaned = HtmlSanitizer::clean(html);
    for (const QString& word : absent) {
      QVERIFY2(!cleaned.contains(word, Qt::CaseInsensitive), qPrintable(cleaned));
    }
    const Read read = readInto(cleaned);
    QCOMPARE(read.text, text);
    QCOMPARE(read.bold, bold);
    QCOMPARE(read.anchor, anchor);
    QCOMPARE(read.headingLevel, headingLevel);
    // Holds for every row, as none of them has a picture that may stay.
    QCOMPARE(read.images, 0);
  }

  void listsKeepTheirKindThroughCleaning() {
    const QString cleaned = HtmlSanitizer::clean(QStringLiteral(
        "<ul onclick=\"x()\"><li><b>one</b></li><li>two</li></ul><ol><li onmouseover=\"y()\">three</li></ol>"));
    QVERIFY2(!cleaned.contains(QLatin1String("onclick")) && !cleaned.contains(QLatin1String("onmouseover")),
             qPrintable(cleaned));
    QTextDocument document;
    document.setHtml(cleaned);
    QList<QTextListFormat::Style> styles;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      // Stops here for a block outside any list, whose null list would be dereferenced on the next
      // line.
      QVERIFY2(block.textList() != nullptr, qPrintable(block.text()));
      styles << block.textList()->format().style();
    }
    QCOMPARE(styles, (QList<QTextListFormat::Style>{QTextListFormat::ListDisc, QTextListFormat::ListDisc,
                                                    QTextListFormat::ListDecimal}));
    // The first two items must share one list object; two separate bulleted lists would give the
    // same styles.
    QCOMPARE(document.begin().textList(), document.begin().next().textList());
    QVERIFY(readInto(cleaned).bold);
  }

  void safeLinks_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("safe");
    QTest::newRow("https") << "https://example.com" << true;
    // The scheme is compared without regard to case.
    QTest::newRow("mailto") << "MAILTO:a@example.com" << true;
    QTest::newRow("relative") << "docs/a.html" << true;
    // A colon behind a slash belongs to the path, so "/a:b" has no scheme and counts as relative.
    QTest::newRow("colon after a slash") << "/a:b" << true;
    QTest::newRow("vbscript") << "vbscript:msgbox" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("data") << " data:text/html,x" << false;
    // The line break must not hide the scheme: with it taken out, the address reads
    // "javascript:x".
    QTest::newRow("newline in the scheme") << "java\nscript:x" << false;
  }
  void safeLinks() {
    QFETCH(QString, address);
    QFETCH(bool, safe);
    QCOMPARE(HtmlSanitizer::isSafeLink(address), safe);
  }

  void startsFromTheInitialContentWithNothingToUndo() {
    QCOMPARE(m_document.toPlainText(), QStringLiteral("Hello\none two three"));
    QCOMPARE(m_editor.heading(), 1);
    QVERIFY(!m_document.isUndoAvailable());
    // Typed through a cursor of its own, past the controller, as a user's typing would be. reset()
    // has to discard both the text and the undo step it creates.
    QTextCursor(&m_document).insertText(QStringLiteral("typed "));
    m_editor.reset();
    QCOMPARE(m_document.toPlainText(), QStringLiteral("Hello\none two three"));
    QVERIFY(!m_document.isUndoAvailable());
  }

  // Positions within "one two three" count from the paragraph's start: "one" covers 0 to 3 and
  // "two" 4 to 7.
  void formatsTheSelectionOrTheWord() {
    // "one" in the second paragraph, selected.
    const int start = m_document.findBlockByNumber(1).position();
    select(start, start + 3);
    QVERIFY(!m_editor.bold());
    m_editor.toggleBold();
    QVERIFY(m_editor.bold());
    m_editor.toggleItalic();
    m_editor.toggleUnderline();
    QTextCursor probe(&m_document);
    // A cursor reports the format of the character before it, so start + 2 reads the "n" of "one"
    // and start + 5 below reads the "t" of "two".
    probe.setPosition(start + 2);
    QVERIFY(probe.charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(probe.charFormat().fontItalic());
    QVERIFY(probe.charFormat().fontUnderline());
    probe.setPosition(start + 5);  // "two" untouched
    QVERIFY(probe.charFormat().fontWeight() < QFont::Bold);

    // Without a selection: the word under the cursor.
    select(start + 5, start + 5);
    m_editor.toggleBold();
    // The cursor stood between "t" and "w" with nothing selected; position start + 6 reads the
    // "w", behind that cursor, so the whole word must have changed.
    probe.setPosition(start + 6);
    QVERIFY(probe.charFormat().fontWeight() >= QFont::Bold);
    // Bold again takes it off.
    m_editor.toggleBold();
    QVERIFY(!m_editor.bold());
    // All of it is one undo step each.
    QVERIFY(m_document.isUndoAvailable());
  }

  void headingsListsAndAlignment() {
    const int start = m_document.findBlockByNumber(1).position();
    select(start, start);
    // A heading belongs to the paragraph, so a cursor without a selection is enough.
    m_editor.setHeading(2);
    QCOMPARE(m_editor.heading(), 2);
    QVERIFY(m_editor.html().contains(QLatin1String("<h2")));
    m_editor.setHeading(0);
    QCOMPARE(m_editor.heading(), 0);
    QVERIFY(!m_editor.html().contains(QLatin1String("<h2")));

    // Both paragraphs into one bulleted list, then numbered, then out again.
    select(0, m_document.characterCount() - 1);
    // The character count includes the final paragraph mark, so the last position is one less: 20
    // characters here, position 19.
    m_editor.toggleList(QStringLiteral("bullet"));
    QCOMPARE(m_editor.list(), QStringLiteral("bullet"));
    QVERIFY(m_document.begin().textList() != nullptr);
    QCOMPARE(m_document.begin().textList(), m_document.lastBlock().textList());
    // Choosing the other kind converts the list; choosing the same kind again, as the next toggle
    // does, takes the paragraphs out of it.
    m_editor.toggleList(QStringLiteral("numbered"));
    QCOMPARE(m_editor.list(), QStringLiteral("numbered"));
    m_editor.toggleList(QStringLiteral("numbered"));
    QCOMPARE(m_editor.list(), QString());
    QVERIFY(m_document.begin().textList() == nullptr);
    // Leaving the list must also give back the indent, or the paragraphs would stay shifted.
    QCOMPARE(m_document.begin().blockFormat().indent(), 0);

    m_editor.setAlignment(QStringLiteral("center"));
    QCOMPARE(m_editor.alignment(), QStringLiteral("center"));
    // Alignment is a set of flags, so the bit is tested instead of comparing the whole value.
    QVERIFY(m_document.lastBlock().blockFormat().alignment() & Qt::AlignHCenter);
    m_editor.setAlignment(QStringLiteral("justify"));
    QCOMPARE(m_editor.alignment(), QStringLiteral("justify"));
  }

  // Of the inserted HTML the bold "2" remains, and "z" as plain text without its link; the script
  // and the picture vanish. "two" therefore becomes "2z".
  void pastedAndDroppedHtmlIsCleanedInPlaceOfTheSelection() {
    const int start = m_document.findBlockByNumber(1).position();
    select(start + 4, start + 7);  // "two"
    QSignalSpy moved(&m_editor, &RichTextEditorController::cursorRequested);
    m_editor.insertHtml(QStringLiteral("<b onclick=\"x()\">2</b><script>evil()</script>"
                                       "<a href=\"javascript:x()\">z</a><img src=\"https://e.com/a.png\">"));
    QCOMPARE(m_document.toPlainText(), QStringLiteral("Hello\none 2z three"));
    QVERIFY(!m_editor.html().contains(QLatin1String("evil")));
    QVERIFY(!m_editor.html().contains(QLatin1String("javascript")));
    QVERIFY(!m_editor.html().contains(QLatin1String("e.com")));
    QCOMPARE(moved.count(), 1);
    // The view is asked to move its cursor behind the insertion: start + 4 plus the two new
    // characters gives start + 6.
    QCOMPARE(moved.at(0).at(0).toInt(), start + 6);

    // The clipboard's HTML goes the same way; plain text is taken as it is.
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<h2>Page</h2><p onload=\"x()\">text</p><script>evil()</script>"));
    // The clipboard takes ownership of the data, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    select(0, 0);
    m_editor.paste();
    QVERIFY(m_document.toPlainText().startsWith(QLatin1String("Page\ntext")));
    QVERIFY(!m_editor.html().contains(QLatin1String("evil")));
    // Setting plain text replaces the earlier HTML on the clipboard, so the tags must arrive as
    // visible characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("<b>not html</b>"));
    select(0, 0);
    m_editor.paste();
    QVERIFY(m_document.toPlainText().startsWith(QLatin1String("<b>not html</b>")));
  }

  // A pasted link keeps no colour of its own (a page's, or the document's
  // #0000FF, 1.3:1 on the dark editor): every link of the text is drawn in the
  // link colour, the starting text's too, and follows a change of theme
  // without adding a step of its own to undo.
  void linksTakeTheLinkColour() {
    // Gives one colour for each link fragment in document order, so the length of the list also
    // tells how many links there are.
    const auto linkColours = [this] {
      QList<QColor> colours;
      for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
          if (it.fragment().charFormat().isAnchor()) colours << it.fragment().charFormat().foreground().color();
      return colours;
    };
    const QColor light(0x27, 0x5A, 0xC5);
    const QColor dark(0x8F, 0xB0, 0xF5);
    // Set while init()'s text is still loaded; the new text attached below must pick the colour up
    // as it is read in.
    m_editor.setLinkColor(light);
    m_editor.setTextDocument(nullptr);
    m_editor.setInitialHtml(QStringLiteral("<p>see <a href=\"https://norvia.ai\">norvia</a></p>"));
    m_editor.setTextDocument(&m_document);
    QCOMPARE(linkColours(), QList<QColor>{light});
    QVERIFY(!m_document.isUndoAvailable());
    m_editor.setLinkColor(dark);
    QCOMPARE(linkColours(), QList<QColor>{dark});
    QVERIFY(!m_document.isUndoAvailable());
    m_editor.setLinkColor(light);

    select(0, 0);
    m_editor.insertHtml(QStringLiteral("<a href=\"https://example.com\" style=\"color:#0000ff\">one</a> "
                                       "<a href=\"https://example.org\">two</a> "));
    // Two pasted links now stand before the original one. The first came with its own blue, which
    // must have given way to the link colour.
    QCOMPARE(linkColours(), (QList<QColor>{light, light, light}));

    m_editor.setLinkColor(dark);
    QCOMPARE(linkColours(), (QList<QColor>{dark, dark, dark}));
    // Recolouring changes the links' formats and must leave their addresses in place.
    QVERIFY(m_editor.html().contains(QLatin1String("https://example.org")));
    // One undo takes the pasted links away, colour and all.
    m_document.undo();
    // Both pasted links disappear in a single undo, although their colour was changed after the
    // paste.
    QCOMPARE(m_document.toPlainText(), QStringLiteral("see norvia"));
    // An invalid colour takes the setting back, because the controller is shared with the tests
    // that follow.
    m_editor.setLinkColor(QColor());
  }

  // Uses a controller of its own that has not been given a document. Every call must return
  // without effect, and the getters must answer with an empty string and false.
  void withoutADocumentNothingHappens() {
    RichTextEditorController editor;
    editor.toggleBold();
    editor.setHeading(1);
    editor.toggleList(QStringLiteral("bullet"));
    editor.insertHtml(QStringLiteral("<b>x</b>"));
    editor.reset();
    QCOMPARE(editor.html(), QString());
    QVERIFY(!editor.bold());
  }
};

// Creates the application object before the tests run; the clipboard needs one. The moc output is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestRichTextEditor)
#include "tst_rich_text_editor.moc"
