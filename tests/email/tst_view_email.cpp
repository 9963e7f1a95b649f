// The e-mail pages and the file manager in the real root view, as a user
// goes through them: ticking messages of a small sample file and finding the
// ticks again after the reading page, a row tap that opens it and a tap on
// the box that does not, the compose dialog on both pages (every way of
// closing it, nothing kept, pastes cleaned), and the file manager's view
// buttons and its recent-files table in a narrow window.
#include "controller/apps/email/inbox_controller.h"
#include "controller/apps/email/read_email_controller.h"
#include "controller/controller_registry.h"
#include "helpers/assets/asset_bundle.h"
#include "model/samples/email_model.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

const QByteArray kMessages = "[\n"
    "  {\"id\": 1, \"subject\": \"Alpha\", \"details\": \"first\", \"date\": \"Dec 14\", \"seen\": false},\n"
    "  {\"id\": 2, \"subject\": \"Beta\", \"details\": \"second\", \"date\": \"Dec 13\", \"seen\": true},\n"
    "  {\"id\": 3, \"subject\": \"Gamma\", \"details\": \"third\", \"date\": \"Dec 12\", \"isCheckMail\": true}\n"
    "]";

}  // namespace

class TestViewEmail : public QObject {
  Q_OBJECT

  std::unique_ptr<SignedInView> m_app;
  ViewHarness* m_view = nullptr;
  QTemporaryDir m_bundle;
  QString m_sourceAssets;

  void start(int width = 1280, int height = 1100) {
    m_app = std::make_unique<SignedInView>();
    m_app->answerStatistics({{"projects", 1}});
    QVERIFY(m_app->start(width, height));
    m_view = m_app->view();
  }
  void open(const QString& route, const QString& ready) {
    NavigationService::instance()->offAllNamed(route);
    QTRY_VERIFY(shown(m_view->find(ready)));
  }
  // The inbox's messages come from a small file of the test's own; the rest
  // of the bundle (the pictures) is the application's.
  void useMessages(const QByteArray& text) {
    const QString file = m_bundle.filePath("assets/data/email_data.json");
    QDir().mkpath(QFileInfo(file).path());
    const QDir source(QDir(AssetBundle::root()).absoluteFilePath(QStringLiteral("assets")));
    for (const QString& entry : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      if (entry != u"data") QFile::link(source.filePath(entry), m_bundle.filePath("assets/" + entry));
    }
    QFile handle(file);
    QVERIFY(handle.open(QIODevice::WriteOnly | QIODevice::Truncate));
    handle.write(text);
    handle.close();
    AssetBundle::setRoot(m_bundle.path());
    SampleData::Cache<EmailModel>::clear();
  }
  /// What a screen reader calls the item.
  static QString spoken(QQuickItem* item) {
    QAccessibleInterface* accessible = item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
  }
  /// The row of a table shown for this record (its place in the list).
  static QQuickItem* tableRow(QQuickItem* item, int row) {
    if (item == nullptr) return nullptr;
    const QVariant place = item->property("sourceRow");
    if (place.isValid() && place.toInt() == row && item->property("rowName").isValid()) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QQuickItem* found = tableRow(child, row)) return found;
    }
    return nullptr;
  }
  bool ticked(int row) const {
    const QQuickItem* box = m_view->find(QStringLiteral("messageCheck:%1").arg(row));
    return box && box->property("checked").toBool();
  }
  RichTextEditorController* composeEditor(const QString& route) const {
    if (route == u"/email/inbox") return ControllerRegistry::instance()->find<InboxController>()->quillHtmlEditor();
    return ControllerRegistry::instance()->find<ReadEmailController>()->quillHtmlEditor();
  }

 private slots:
  void initTestCase() { m_sourceAssets = AssetBundle::root(); }
  void cleanup() {
    const QStringList messages = m_app->finish();
    m_app.reset();
    AssetBundle::setRoot(m_sourceAssets);
    SampleData::Cache<EmailModel>::clear();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  void ticksStayAndRowsOpenTheReadingPage() {
    start();
    useMessages(kMessages);
    open("/email/inbox", "messageSubject:2");
    QCOMPARE(m_view->find("messageList")->property("count").toInt(), 3);
    QCOMPARE(textOf(m_view->find("messageSubject:0")), QStringLiteral("Alpha"));
    QCOMPARE(textOf(m_view->find("messageSubject:1")), QStringLiteral("Beta"));
    QCOMPARE(textOf(m_view->find("messageDate:2")), QStringLiteral("Dec 12"));
    QVERIFY(!ticked(0) && !ticked(1) && ticked(2));

    // The read row's three texts are extra-muted; its box and the others are not.
    for (const char* part : {"messageSubject:", "messageDetails:", "messageDate:"}) {
      QVERIFY(m_view->find(QString::fromLatin1(part) + "1")->property("xMuted").toBool());
      QVERIFY(!m_view->find(QString::fromLatin1(part) + "0")->property("xMuted").toBool());
    }
    QCOMPARE(m_view->find("messageCheck:1")->opacity(), 1.0);
    QVERIFY(m_view->find("messageCheck:1")->isEnabled());

    // A tap on the box ticks the shared record and stays on the inbox.
    QVERIFY(m_view->click("messageCheck:0"));
    QTRY_VERIFY(ticked(0));
    QVERIFY(awaitTask(EmailModel::dummyList())->at(0).isCheckMail);
    QVERIFY(m_view->click("messageCheck:2"));
    QTRY_VERIFY(!ticked(2));
    ViewHarness::settle(100);
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/email/inbox"));

    // A tap elsewhere on the row opens the reading page over the inbox.
    const int depth = NavigationService::instance()->depth();
    QVERIFY(m_view->click("messageDetails:1"));
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/email/readEmail"));
    QCOMPARE(NavigationService::instance()->depth(), depth + 1);
    QTRY_VERIFY(shown(m_view->find("readSubject")));

    // Back with the keyboard: the inbox, with its ticks.
    m_view->pressKey(Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/email/inbox"));
    QTRY_VERIFY(ticked(0));
    QVERIFY(!ticked(2));

    // Leaving and opening the route again (a new controller): still there.
    open("/dashboard", "DashboardScreen");
    open("/email/inbox", "messageSubject:2");
    QTRY_VERIFY(ticked(0));
    QVERIFY(!ticked(1) && !ticked(2));
  }

  // A reader hears a message's row whole, an unread one as such, as the eye
  // sees it drawn darker than a read one.
  void rowsSayWhetherTheyAreRead_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("unread") << 0 << QStringLiteral("Unread, Alpha, first, Dec 14");
    QTest::newRow("read") << 1 << QStringLiteral("Beta, second, Dec 13");
    QTest::newRow("not said to be read") << 2 << QStringLiteral("Unread, Gamma, third, Dec 12");
  }
  void rowsSayWhetherTheyAreRead() {
    QFETCH(int, row);
    QFETCH(QString, name);
    start();
    useMessages(kMessages);
    open("/email/inbox", "messageSubject:2");
    QCOMPARE(spoken(m_view->find(QStringLiteral("message:%1").arg(row))), name);
  }

  void emptyInboxShowsTheToolbarAndNoRows() {
    start();
    useMessages("[]");
    open("/email/inbox", "mailActions");
    ViewHarness::settle(100);
    QCOMPARE(m_view->find("messageList")->property("count").toInt(), 0);
    QVERIFY(shown(m_view->find("moreMenu")));
    QVERIFY(!m_view->find("messageSubject:0"));
  }

  void composeOpensFreshAndEveryWayClosesIt_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("ready");
    QTest::newRow("inbox") << "/email/inbox" << "mailActions";
    QTest::newRow("reading page") << "/email/readEmail" << "readSubject";
  }
  void composeOpensFreshAndEveryWayClosesIt() {
    QFETCH(QString, route);
    QFETCH(QString, ready);
    start(1280, 1000);
    open(route, ready);
    const int depth = NavigationService::instance()->depth();
    const QString readSubject = textOf(m_view->find("readSubject"));
    RichTextEditorController* editor = composeEditor(route);

    for (const QString& closer : {QStringLiteral("composeSend"), QStringLiteral("composeCancel"),
                                  QStringLiteral("composeClose"), QStringLiteral("outside")}) {
      QVERIFY(m_view->click("composeButton"));
      QVERIFY2(m_view->waitForPopup("composeDialog"), qPrintable(closer));
      // Fresh: empty fields, the "Hello" heading over the sample line.
      QCOMPARE(textOf(m_view->find("composeTo")), QString());
      QCOMPARE(textOf(m_view->find("composeSubject")), QString());
      QTRY_VERIFY(editor->textDocument() != nullptr);
      const QTextBlock first = editor->textDocument()->begin();
      QCOMPARE(first.text(), QStringLiteral("Hello"));
      QCOMPARE(first.blockFormat().headingLevel(), 1);
      QCOMPARE(editor->textDocument()->blockCount(), 2);

      QVERIFY(m_view->typeInto("composeTo", "ana@example.com"));
      QVERIFY(m_view->typeInto("composeSubject", "Notes"));
      QVERIFY(m_view->click("composeEditorArea"));
      m_view->typeText("typed");
      QTRY_VERIFY(editor->plainText().contains(QLatin1String("typed")));

      if (closer == u"outside") {
        QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(4, 4));
      } else {
        QVERIFY(m_view->click(closer));
      }
      QTRY_VERIFY2(m_view->popupGone("composeDialog"), qPrintable(closer));
      QCOMPARE(NavigationService::instance()->currentPath(), route);
      QCOMPARE(NavigationService::instance()->depth(), depth);
    }
    // The page under it is as it was.
    QCOMPARE(textOf(m_view->find("readSubject")), readSubject);
  }

  void pastedHtmlIsCleaned() {
    start(1280, 1000);
    open("/email/inbox", "mailActions");
    QVERIFY(m_view->click("composeButton"));
    QVERIFY(m_view->waitForPopup("composeDialog"));
    RichTextEditorController* editor = composeEditor("/email/inbox");
    QVERIFY(m_view->click("composeEditorArea"));
    m_view->pressKey(Qt::Key_End, Qt::ControlModifier);

    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<p>Page <b onclick=\"steal()\">bold</b><script>steal()</script>"
                                 "<a href=\"javascript:steal()\">link</a><img src=\"https://example.com/x.png\"></p>"));
    data->setText(QStringLiteral("Page bold link"));
    QGuiApplication::clipboard()->setMimeData(data);
    m_view->pressKey(Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(editor->plainText().endsWith(QLatin1String("Page boldlink")));
    const QString html = editor->html();
    QVERIFY(!html.contains(QLatin1String("steal")));
    QVERIFY(!html.contains(QLatin1String("example.com")));
    QVERIFY(html.contains(QLatin1String("font-weight")));  // the bold stayed

    // Bold from the tool bar on a selected word.
    m_view->pressKey(Qt::Key_Home);
    m_view->pressKey(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(m_view->click("composeEditorTool:bold"));
    QTRY_VERIFY(editor->bold());
  }

  void fileManagerViewButtonsAndANarrowTable() {
    start(700, 1000);
    open("/file_manager", "recentFiles");
    QQuickItem* list = m_view->find("viewToggle:0");
    QQuickItem* grid = m_view->find("viewToggle:1");
    const QColor highlight = list->property("color").value<QColor>();
    QVERIFY(highlight.alpha() > 0);
    QCOMPARE(grid->property("color").value<QColor>().alpha(), 0);
    // The table's rows are built once it comes into sight.
    QVERIFY(m_view->waitForFrame());
    (void)m_view->scrollIntoSight(m_view->find("recentFiles"));
    QTRY_COMPARE(textOf(m_view->find("modifiedDate:0")), QStringLiteral("25 Jan 2023"));
    // A reader hears a file's row in words: its name once, who changed it
    // last, and its members (pictures) by their number, never their pictures'
    // paths.
    const QString row = spoken(tableRow(m_view->find("recentFiles"), 0));
    QVERIFY2(row.startsWith(u"App Design & Development, 25 Jan 2023, by Amara, ") && row.endsWith(u", Amara Okafor, Members: 4") &&
                 row.count(u"App Design & Development") == 1 && !row.contains(u"assets/"),
             qPrintable(row));

    QVERIFY(m_view->click("viewToggle:0"));  // already highlighted: stays
    QTRY_VERIFY(list->property("selected").toBool());
    QVERIFY(m_view->click("viewToggle:1"));
    QTRY_VERIFY(grid->property("selected").toBool());
    QVERIFY(!list->property("selected").toBool());
    QCOMPARE(textOf(m_view->find("modifiedDate:0")), QStringLiteral("25 Jan 2023"));
    QCOMPARE(textOf(m_view->find("quickTileSize:License-details.pdf")), QStringLiteral("784.00 KB"));

    // The table keeps its column widths and scrolls sideways in its box.
    QQuickItem* table = m_view->find("recentFiles");
    const qreal columns = 250 + 150 + 100 + 140 + 200 + 60;
    QVERIFY(table->width() < columns);
    QVERIFY(table->property("contentWidth").toReal() > columns);
    QCOMPARE(m_view->find("modifiedDate:0")->width(), 150.0);
    QVERIFY(shown(m_view->find("tableFrame")));
    // A row's action, beyond the box's side, comes into view as the keyboard reaches it.
    QQuickItem* action = m_view->find("fileAction:0");
    QVERIFY(action);
    const auto inBox = [&] {
      const qreal left = table->mapToScene(QPointF(0, 0)).x();
      return action->mapToScene(QPointF(0, 0)).x() >= left &&
             action->mapToScene(QPointF(action->width(), 0)).x() <= left + table->width();
    };
    QVERIFY(!inBox());
    action->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(inBox());
    m_view->resize(1600, 1000);
    (void)m_view->scrollIntoSight(table);
    QTRY_VERIFY(m_view->find("modifiedDate:0") != nullptr);
    QCOMPARE(m_view->find("modifiedDate:0")->width(), 150.0);
  }
};

QTEST_MAIN(TestViewEmail)
#include "tst_view_email.moc"
