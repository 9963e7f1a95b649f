// The rich-text editor page in the real root view: its events reach the
// editor's logging category only when that is switched on, and then carry
// lengths instead of the text; the hint and the minimum height of an empty
// editor; a theme switch that recolours the tool bar and keeps the text.
#include "controller/component/forms/editor_controller.h"
#include "controller/controller_registry.h"
#include "helpers/editor/rich_text_editor_controller.h"
#include "helpers/theme/app_notifier.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The lines written to the editor's category while a capture lives.
QStringList editorEventLines;
// Null outside a capture; during one it holds the handler that editorEventsHandler passes all
// other lines on to.
QtMessageHandler editorEventsPrevious = nullptr;

// Takes the lines of the editor's category out of the normal output, comparing the category by its
// text and not by pointer. Every other line goes on to the handler that was in place before.
void editorEventsHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category != nullptr && QByteArray(context.category) == lcEditorEvents().categoryName()) {
    editorEventLines.append(message);
    return;
  }
  if (editorEventsPrevious != nullptr) editorEventsPrevious(type, context, message);
}

}  // namespace

// Each test calls open() itself, so it can set the logging rules before the page is built.
// cleanup() then resets what is process-wide, also after a failed test.
class TestViewGalleryEditor : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;
  // Borrowed from m_gallery: set by open() and dropped by cleanup() once the gallery is closed.
  ViewHarness* m_view = nullptr;

  // Installs the capture between the start and the show: the handler in place after the start
  // becomes the one to chain to, and the events of the page's own loading are already caught.
  void open() {
    const bool started = m_gallery.start(1280, 1000);
    m_view = m_gallery.view();
    QVERIFY(started);
    editorEventLines.clear();
    editorEventsPrevious = qInstallMessageHandler(editorEventsHandler);
    QVERIFY(m_gallery.show(RoutesName::formsEditor()));
  }

  [[nodiscard]] RichTextEditorController* editor() const {
    auto* page = ControllerRegistry::instance()->find<EditorController>();
    return page ? page->htmlEditorController() : nullptr;
  }
  [[nodiscard]] QQuickItem* area() const { return m_view->findInPage(QStringLiteral("pageEditorArea")); }

 private slots:
  // The capture ends before the gallery closes, so lines logged while closing no longer land in
  // editorEventLines.
  void cleanup() {
    qInstallMessageHandler(editorEventsPrevious);
    editorEventsPrevious = nullptr;
    QLoggingCategory::setFilterRules(QString());
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    m_gallery.close();
    m_view = nullptr;
  }

  void eventsAreSilentByDefault() {
    QVERIFY(!lcEditorEvents().isInfoEnabled());
    open();
    QVERIFY(m_view->click(area()));
    m_view->typeText(QStringLiteral("abc"));
    ViewHarness::settle(30);
    QVERIFY(editor()->plainText().contains(QStringLiteral("abc")));
    // The typed text has arrived by now, so an empty list means the events were held back, not
    // that nothing happened.
    QCOMPARE(editorEventLines, QStringList());
  }

  void eventsCarryLengthsNotTheText() {
    // Set before open(), or the loading line counted below would be filtered out.
    QLoggingCategory::setFilterRules(QStringLiteral("app.editor.info=true"));
    open();
    RichTextEditorController* controller = editor();
    QVERIFY(controller);
    QVERIFY(controller->plainText().startsWith(QStringLiteral("Hello\nThis is")));
    QCOMPARE(editorEventLines.count(QStringLiteral("Editor has been loaded")), 1);
    QVERIFY2(!editorEventLines.join('\n').contains(QStringLiteral("widget text change")),
             qPrintable(editorEventLines.join('\n')));  // not for the starting content

    QVERIFY(m_view->click(area()));
    QVERIFY(editorEventLines.contains(QStringLiteral("has focus true")));
    m_view->typeText(QStringLiteral("Zq"));
    ViewHarness::settle(30);
    // The length is read after both keys have arrived, so it has to match the line of the last
    // change.
    const QString expected =
        QStringLiteral("widget text change %1 characters").arg(controller->plainText().size());
    QVERIFY2(editorEventLines.contains(expected), qPrintable(editorEventLines.join('\n')));
    for (const QString& line : std::as_const(editorEventLines)) {
      QVERIFY2(!line.contains(QStringLiteral("Zq")) && !line.contains(QStringLiteral("Hello")), qPrintable(line));
    }

    // Selects from 6 up to 9; the event gives start and length, hence 9 - 6 = 3 and the line
    // "6,3".
    QMetaObject::invokeMethod(area(), "select", Q_ARG(int, 6), Q_ARG(int, 9));
    ViewHarness::settle(20);
    QVERIFY2(editorEventLines.contains(QStringLiteral("6,3")), qPrintable(editorEventLines.join('\n')));
    QVERIFY(!editorEventLines.contains(QStringLiteral("6,0")));  // the ends move as one selection

    // Leaving the area ends the editing.
    editorEventLines.clear();
    // With the list just emptied, the lines checked next can only come from here on, not from the
    // typing.
    area()->setFocus(false);
    ViewHarness::settle(20);
    QVERIFY2(editorEventLines.contains(QStringLiteral("has focus false")), qPrintable(editorEventLines.join('\n')));
    QVERIFY(editorEventLines.contains(
        QStringLiteral("Editing completed %1 characters").arg(controller->plainText().size())));
  }

  void emptyItShowsTheHintAndKeepsItsHeight() {
    open();
    QQuickItem* hint = m_view->findInPage(QStringLiteral("pageEditorHint"));
    QQuickItem* box = m_view->findInPage(QStringLiteral("pageEditorBox"));
    QVERIFY(hint && box);
    QCOMPARE(ViewHarness::textOf(hint), QStringLiteral("Hint text goes here"));
    QVERIFY(!hint->isVisible());
    const qreal startHeight = box->height();
    QVERIFY2(startHeight >= 300, qPrintable(QString::number(startHeight)));

    // Empties the document directly, without keys or a click, so the hint has to follow the
    // document's content.
    QTextCursor cursor(editor()->textDocument());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    ViewHarness::settle(30);
    QVERIFY(hint->isVisible());
    QVERIFY(box->height() >= 300);
  }

  void aThemeSwitchKeepsTheTextAndRecoloursTheToolBar() {
    open();
    QVERIFY(m_view->click(area()));
    m_view->typeText(QStringLiteral("kept"));
    ViewHarness::settle(20);
    // The HTML holds the formatting as well as the text, so theme colours written into the
    // document would show as a difference.
    const QString before = editor()->html();
    QQuickItem* bold = m_view->findInPage(QStringLiteral("pageEditorTool:bold"));
    QVERIFY(bold);
    // The coloured bar is two parents above the button; this path depends on that nesting in the
    // page.
    const QColor lightBar = bold->parentItem()->parentItem()->property("color").value<QColor>();

    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    QCOMPARE(editor()->html(), before);
    QVERIFY(editor()->plainText().contains(QStringLiteral("kept")));
    const QColor darkBar = bold->parentItem()->parentItem()->property("color").value<QColor>();
    QCOMPARE(lightBar, QColor(0xFAFBFE));
    QCOMPARE(darkBar, QColor(0x343A40));
  }
};

QTEST_MAIN(TestViewGalleryEditor)
#include "tst_view_gallery_editor.moc"
