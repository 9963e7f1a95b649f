// The root view shows the snack bars and the dialogs C++ asks for, and its
// answers come back: "Yes", "Cancel", the back key; the text dialog's actions.
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/utils/message_area.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "helpers/widgets/popup_register.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the place of the controller behind "Mark as read": it notes the calls it gets, and the
// test sets working to decide what busy() answers.
class FakeReadMarker : public TextDialogReadMarker {
 public:
  bool working = false;
  // Pairs are topic first, note second, the reverse of the order in which showTextDialog() is
  // given them: a dialog shown with 12, 3 is recorded here as {3, 12}.
  QList<std::pair<int, int>> marked;
  bool busy() const override { return working; }
  void markTopicNoteAsRead(int topicId, int noteId) override { marked.append({topicId, noteId}); }
};

/// A confirmation asked in the background: its answer is value() once done().
StartedTask<bool> asked(const QString& question) { return StartedTask(Utils::showConfirmDialog(question)); }

}  // namespace

// Each test raises a message or dialog from C++, finds what the view made of it by object name,
// and acts on it as a user would. A confirmation is started in the background, so the test can go
// on pressing keys and then poll for the answer.
class TestViewOverlays : public QObject {
  Q_OBJECT

 private:
  // Declared before the view so that it is destroyed after it; cleanup() takes them down in the
  // same order.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<ViewHarness> m_view;

  /// Popups live in the window's overlay, outside the page tree: search the
  /// whole window, and only items that are shown.
  QQuickItem* shownItem(const QString& name) const {
    // An item found by both searches is in the list twice, which does no harm, as the first one
    // shown is returned.
    QList<QQuickItem*> items = m_view->window()->contentItem()->findChildren<QQuickItem*>(name);
    items += m_view->root()->findChildren<QQuickItem*>(name);
    for (QQuickItem* item : items) {
      // isVisible() already takes hidden parents into account, but opacity() is the item's own:
      // one faded out completely counts as not shown, one halfway through a fade as shown.
      if (item->isVisible() && item->opacity() > 0) return item;
    }
    return nullptr;
  }
  // A Qt Quick Controls popup is "opened" only while it is visible with no transition running.
  // Waiting for this function to find one therefore waits for the opening to finish, while finding
  // none may mean that it is still closing. Popups are not items, hence the search for plain
  // QObjects.
  QObject* openPopup(const QString& name) const {
    const auto popups = m_view->root()->findChildren<QObject*>(name);
    for (QObject* popup : popups) {
      if (popup->property("opened").toBool()) return popup;
    }
    return nullptr;
  }
  /// The text drawn inside a kit button (its first descendant with a text).
  static QString labelOf(QQuickItem* item) {
    // A missing button reads as an empty label, so the caller's comparison fails with a message
    // instead of crashing.
    if (item == nullptr) return {};
    // Depth first: a child's own text wins over the texts inside it, and the first branch with a
    // text ends the search.
    for (QQuickItem* child : item->childItems()) {
      const QString text = child->property("text").toString();
      if (!text.isEmpty()) return text;
      const QString inner = labelOf(child);
      if (!inner.isEmpty()) return inner;
    }
    return {};
  }
  /// Warnings of the overlays' own QML (pages of other areas may still be in the making).
  static QStringList overlayWarnings() {
    QStringList own;
    for (const QString& message : ViewHarness::messages()) {
      // Warnings are recognised by the QML file's name in their text, so an overlay file that is
      // renamed or added has to be changed here too, or its warnings go unnoticed.
      if (message.contains(QLatin1String("AppOverlays")) || message.contains(QLatin1String("SnackBars")) ||
          message.contains(QLatin1String("ConfirmDialog")) || message.contains(QLatin1String("TextDialog"))) {
        own.append(message);
      }
    }
    return own;
  }

 private slots:
  // Storage is ready and the shared hub is reset before the view is built, so the view does not
  // start on something the previous test left there. The recorded messages are cleared last, which
  // keeps warnings of the start itself out of overlayWarnings().
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    MessageHub::instance()->resetForTesting();
    m_view = std::make_unique<ViewHarness>();
    QVERIFY(m_view->start());
    ViewHarness::clearMessages();
  }
  void cleanup() {
    // The provider goes first: the one set by markAsReadFollowsTheCourseController() refers to a
    // local of that test, which no longer exists here, while its dialog may still be open in the
    // view.
    Utils::setTextDialogReadMarkerProvider({});
    // The view goes before the hub is reset, so a question still open gets its answer as the
    // window closes. In the test that has already destroyed the view, this does nothing.
    m_view.reset();
    MessageHub::instance()->resetForTesting();
    m_env.reset();
  }

  void snackBarAppearsInItsColour() {
    // Nothing of the snack bars is built before the first one is shown.
    QVERIFY(!m_view->find(QStringLiteral("snackBar")));
    Utils::showSnackBar(QStringLiteral("Project deleted successfully"), Utils::kSuccessColor);
    QQuickItem* bar = nullptr;
    // The item is looked up again at each poll, as it does not exist until the first message is
    // shown; the assignment leaves it in bar for the checks that follow.
    QTRY_VERIFY((bar = m_view->find(QStringLiteral("snackBar"))) != nullptr && bar->isVisible());
    QCOMPARE(bar->property("color").value<QColor>(), QColor(0x4C, 0xAF, 0x50));
    QQuickItem* text = m_view->find(QStringLiteral("snackBarText"));
    QCOMPARE(text->property("text").toString(), QStringLiteral("Project deleted successfully"));
    // The colour is read from the inner label, the item that draws the text.
    QCOMPARE(text->property("label").value<QQuickItem*>()->property("color").value<QColor>(), QColor(Qt::white));
    QVERIFY(bar->y() + bar->height() <= m_view->window()->height());

    Utils::showTitledSnackBar(QStringLiteral("Error"), QStringLiteral("Could not save the expense"));
    QQuickItem* titled = m_view->find(QStringLiteral("titledSnackBar"));
    QTRY_VERIFY(titled->isVisible());
    QCOMPARE(m_view->find(QStringLiteral("titledSnackBarTitle"))->property("text").toString(), QStringLiteral("Error"));
    // y grows downwards, so the smaller value means that the titled bar stands higher than the
    // plain one.
    QVERIFY(titled->y() < bar->y());

    // A reader hears the title and the message once joined, a title that
    // ends in its own colon ("Error : ") not given a second.
    QAccessible::setActive(true);
    // Accessibility is switched on for the whole process; the guard switches it off again even
    // when a comparison below fails and returns early.
    const auto readerGone = qScopeGuard([] { QAccessible::setActive(false); });
    // Gives an empty text while there is no accessible element, so the comparisons below can go on
    // polling.
    const auto heard = [this](const char* name) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_view->find(QString::fromLatin1(name)));
      return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    };
    QTRY_COMPARE(heard("titledSnackBar"), QStringLiteral("Error: Could not save the expense"));
    Utils::showTitledSnackBar(QStringLiteral("Error : "), QStringLiteral("Exception: Could not load"), QColor(),
                              Utils::SnackBarPlace::Bottom);
    QTRY_COMPARE(heard("bottomTitledSnackBar"), QStringLiteral("Error : Exception: Could not load"));
    QCOMPARE(overlayWarnings(), QStringList());
  }

  // A message raised while a dialog is open is drawn above the dialog and
  // its shade, in its own colour.
  void messagesStandAboveAnOpenDialog_data() {
    // The value does two jobs: it is the object name to look for and it selects the call that
    // raises the message.
    QTest::addColumn<QString>("bar");
    QTest::newRow("snack bar") << "snackBar";
    QTest::newRow("titled snack bar") << "titledSnackBar";
    QTest::newRow("page's snack bar") << "areaSnackBar";
    QTest::newRow("page's banner") << "areaBanner";
  }
  // Judges the stacking by what is really drawn: a pixel of the grabbed window must have exactly
  // the bar's own colour. Were the dialog's shade over the bar, the two colours would be mixed and
  // the pixel would differ.
  void messagesStandAboveAnOpenDialog() {
    QFETCH(QString, bar);
    const StartedTask<bool> pending = asked(QStringLiteral("Are you sure you want to delete this project?"));
    QTRY_VERIFY(openPopup(QStringLiteral("confirmDialog")));
    const QColor colour(0xF4, 0x43, 0x36);
    if (bar == QLatin1String("snackBar")) {
      Utils::showSnackBar(QStringLiteral("Please choose a file for labels"), colour);
    } else if (bar == QLatin1String("titledSnackBar")) {
      Utils::showTitledSnackBar(QStringLiteral("Error"), QStringLiteral("Exception: Connection refused"));
    } else if (bar == QLatin1String("areaSnackBar")) {
      MessageArea::instance()->showSnackBar({QStringLiteral("Please choose a file for labels"), colour, Qt::white});
    } else {
      MessageArea::instance()->showBanner({QStringLiteral("Exception: Connection refused"), colour, Qt::white, QString()});
    }
    QQuickItem* shown = nullptr;
    // Full opacity is waited for because a bar still fading in lets what is behind it through, and
    // its pixel would not match.
    QTRY_VERIFY((shown = shownItem(bar)) != nullptr && shown->opacity() == 1.0);
    const QColor drawn = shown->property("color").value<QColor>();
    m_view->waitForFrame();
    const QImage frame = m_view->window()->grabWindow();
    // A point inside the bar's rounded corners and before its text.
    const QPointF inside = shown->mapToScene(QPointF(6, shown->height() / 2));
    // The grabbed image is in device pixels, the item's position in logical ones. On a screen with
    // a ratio of 2 the image is twice as wide as the window, so the point (6, 20) is read at (12,
    // 40).
    const qreal scale = frame.width() / qreal(m_view->window()->width());
    const QColor seen = frame.pixelColor((inside * scale).toPoint());
    // rgb() leaves transparency out and compares the 8-bit channels, which is all a pixel of the
    // image can hold.
    QVERIFY2(seen.rgb() == drawn.rgb(), qPrintable(QStringLiteral("%1 drawn as %2 over the dialog's shade, not %3")
                                                       .arg(bar, seen.name(), drawn.name())));
    // The dialog must still be open after the grab; otherwise the bar would have been seen over a
    // bare page and the test would prove nothing.
    QVERIFY(openPopup(QStringLiteral("confirmDialog")));
    // Answers the question so that it does not stay pending when the test ends.
    QTest::keyClick(m_view->window(), Qt::Key_Escape);
    QTRY_VERIFY(pending.done());
    // MessageArea is shared between the tests and neither init() nor cleanup() resets it, so this
    // test clears its own message.
    MessageArea::instance()->resetForTesting();
  }

  void confirmationAnswers_data() {
    // Either the object name of the button to click, or a word for the keys to press; the branches
    // below tell them apart.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << "confirmYes" << true;
    QTest::newRow("cancel") << "confirmCancel" << false;
    QTest::newRow("back key") << "back" << false;
    QTest::newRow("escape") << "escape" << false;
    // It opens on "Cancel": a stray Enter answers no; Tab to "Yes" and Enter yes.
    QTest::newRow("enter") << "enter" << false;
    QTest::newRow("tab, enter") << "tab enter" << true;
  }
  // Each way out must do three things: give the caller its answer, close the dialog with its entry
  // in the register, and leave the page beneath where it was, which the unchanged depth shows.
  void confirmationAnswers() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    const int depth = NavigationService::instance()->depth();
    const StartedTask<bool> pending = asked(QStringLiteral("Are you sure you want to delete this project?"));
    QTRY_VERIFY(openPopup(QStringLiteral("confirmDialog")));
    QCOMPARE(shownItem(QStringLiteral("confirmQuestion"))->property("text").toString(),
             QStringLiteral("Are you sure you want to delete this project?"));
    QCOMPARE(labelOf(shownItem(QStringLiteral("confirmYes"))), QStringLiteral("Yes"));
    QCOMPARE(labelOf(shownItem(QStringLiteral("confirmCancel"))), QStringLiteral("Cancel"));
    // It is over the page: the back key closes it rather than the page.
    QCOMPARE(PopupRegister::instance()->count(), 1);

    // A tap outside leaves it open.
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(5, 5));
    // That something stays open cannot be polled for, since it is true from the start. The events
    // of the tap are let through first, so the checks below see its effect.
    ViewHarness::settle();
    QVERIFY(openPopup(QStringLiteral("confirmDialog")));
    QVERIFY(!pending.done());

    if (how == QLatin1String("back")) {
      NavigationService::instance()->back();
    } else if (how == QLatin1String("escape")) {
      QTest::keyClick(m_view->window(), Qt::Key_Escape);
    } else if (how == QLatin1String("enter")) {
      QTest::keyClick(m_view->window(), Qt::Key_Return);
    } else if (how == QLatin1String("tab enter")) {
      QTest::keyClick(m_view->window(), Qt::Key_Tab);
      QTest::keyClick(m_view->window(), Qt::Key_Return);
    } else {
      // What is left are the rows that name a button, "confirmYes" and "confirmCancel".
      QVERIFY(m_view->click(shownItem(how)));
    }
    // The answer may be read only once the task is done, so this wait has to stay ahead of
    // value().
    QTRY_VERIFY(pending.done());
    QCOMPARE(pending.value(), answer);
    QTRY_VERIFY(!openPopup(QStringLiteral("confirmDialog")));
    // Waited for on its own, as the popup stops counting as open as soon as it begins to close,
    // possibly before its entry leaves the register.
    QTRY_COMPARE(PopupRegister::instance()->count(), 0);
    QCOMPARE(NavigationService::instance()->depth(), depth);
    QCOMPARE(MessageHub::instance()->pendingConfirmations(), 0);
    QCOMPARE(overlayWarnings(), QStringList());
  }

  // Closes the dialog in three ways in turn: back, a tap outside and its Close button. After each
  // one the register must be empty and the depth unchanged, so that no page was closed along with
  // the dialog.
  void textDialogShowsTheTextAndItsActions() {
    const int depth = NavigationService::instance()->depth();
    Utils::showTextDialog(QStringLiteral("Outfit suggestion"), QStringLiteral("A linen shirt,\nchinos and loafers."));
    QTRY_VERIFY(openPopup(QStringLiteral("textDialog")));
    QObject* dialog = openPopup(QStringLiteral("textDialog"));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Outfit suggestion"));
    QCOMPARE(shownItem(QStringLiteral("textDialogBody"))->property("text").toString(),
             QStringLiteral("A linen shirt,\nchinos and loafers."));
    // Shown with a title and a text alone, the dialog offers no "Mark as read"; the flag and the
    // two ids that bring it up are passed in markAsReadFollowsTheCourseController().
    QVERIFY(!shownItem(QStringLiteral("textDialogMarkAsRead")));
    for (const char* name : {"textDialogClose", "textDialogCopy", "textDialogTxt", "textDialogPdf", "textDialogWord"}) {
      QVERIFY2(shownItem(QString::fromLatin1(name)), name);
    }
    QCOMPARE(shownItem(QStringLiteral("textDialogCopy"))->property("text").toString(), QStringLiteral("Copy"));
    QCOMPARE(PopupRegister::instance()->count(), 1);

    QVERIFY(m_view->click(shownItem(QStringLiteral("textDialogCopy"))));
    // The line break has to survive the copy, which is why the text has one.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A linen shirt,\nchinos and loafers."));
    QTRY_COMPARE(m_view->find(QStringLiteral("snackBarText"))->property("text").toString(),
                 QStringLiteral("Copied to clipboard"));
    QVERIFY(openPopup(QStringLiteral("textDialog")));  // copying leaves it open

    NavigationService::instance()->back();
    QTRY_VERIFY(!openPopup(QStringLiteral("textDialog")));
    QTRY_COMPARE(PopupRegister::instance()->count(), 0);
    QCOMPARE(NavigationService::instance()->depth(), depth);

    // Unlike the confirmation, a tap outside closes it.
    Utils::showTextDialog(QStringLiteral("Recipe"), QStringLiteral("Boil water."));
    QTRY_VERIFY(openPopup(QStringLiteral("textDialog")));
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!openPopup(QStringLiteral("textDialog")));
    QTRY_COMPARE(PopupRegister::instance()->count(), 0);
    QCOMPARE(NavigationService::instance()->depth(), depth);

    Utils::showTextDialog(QStringLiteral("Recipe"), QStringLiteral("Boil water."));
    QTRY_VERIFY(openPopup(QStringLiteral("textDialog")));
    QVERIFY(m_view->click(shownItem(QStringLiteral("textDialogClose"))));
    QTRY_VERIFY(!openPopup(QStringLiteral("textDialog")));
    QTRY_COMPARE(PopupRegister::instance()->count(), 0);
    QCOMPARE(NavigationService::instance()->depth(), depth);
    QCOMPARE(overlayWarnings(), QStringList());
  }

  // An export to a folder that cannot be written says why on screen, over the
  // dialog, which stays open (the folder's parent is a file here).
  void exportThatCannotBeWrittenSaysWhy_data() {
    // The object name of the export button to click.
    QTest::addColumn<QString>("button");
    QTest::newRow("text") << "textDialogTxt";
    QTest::newRow("pdf") << "textDialogPdf";
  }
  // A folder cannot be created beneath a regular file, whatever rights the user has. A folder made
  // read-only would not do as well: a test run as root could still write to it.
  void exportThatCannotBeWrittenSaysWhy() {
    QFETCH(QString, button);
    QTemporaryDir documents;
    QFile blocker(documents.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Utils::setDocumentsFolder(blocker.fileName() + QStringLiteral("/Documents"));
    Utils::showTextDialog(QStringLiteral("Recipe"), QStringLiteral("Boil water."));
    QTRY_VERIFY(openPopup(QStringLiteral("textDialog")));
    QVERIFY(m_view->click(shownItem(button)));
    QQuickItem* text = nullptr;
    QTRY_VERIFY((text = shownItem(QStringLiteral("snackBarText"))) != nullptr);
    // Done as soon as the message is up and ahead of the checks below, which can end the test
    // early, so that the blocked folder does not stay set for later tests.
    Utils::setDocumentsFolder(QString());
    const QString said = text->property("text").toString();
    // Compares the beginning and the blocking file's name, not the whole text, because the
    // temporary folder's path differs from run to run.
    QVERIFY2(said.startsWith(QStringLiteral("Export failed: Exception: Cannot create ")) &&
                 said.contains(QStringLiteral("not-a-folder")),
             qPrintable(said));
    QCOMPARE(shownItem(QStringLiteral("snackBar"))->property("color").value<QColor>(), QColor(0xF4, 0x43, 0x36));
    QVERIFY(openPopup(QStringLiteral("textDialog")));
    QCOMPARE(overlayWarnings(), QStringList());
  }

  void markAsReadFollowsTheCourseController() {
    FakeReadMarker marker;
    // The provider hands out the address of a local, so it is good for this test alone; cleanup()
    // removes it.
    Utils::setTextDialogReadMarkerProvider([&marker] { return &marker; });

    Utils::showTextDialog(QStringLiteral("Topic note"), QStringLiteral("Gradient descent."), true, 12, 3);
    QTRY_VERIFY(openPopup(QStringLiteral("textDialog")));
    QQuickItem* mark = shownItem(QStringLiteral("textDialogMarkAsRead"));
    QVERIFY(mark);
    QVERIFY(mark->isEnabled());
    QVERIFY(!shownItem(QStringLiteral("textDialogMarkBusy")));
    QVERIFY(m_view->click(mark));
    QTRY_COMPARE(marker.marked, (QList<std::pair<int, int>>{{3, 12}}));
    QVERIFY(openPopup(QStringLiteral("textDialog")));  // marking leaves it open
    NavigationService::instance()->back();
    QTRY_VERIFY(!openPopup(QStringLiteral("textDialog")));

    // Opened while the controller is busy: a ring in place of the label, disabled.
    marker.working = true;
    Utils::showTextDialog(QStringLiteral("Topic note"), QStringLiteral("Gradient descent."), true, 12, 3);
    QTRY_VERIFY(openPopup(QStringLiteral("textDialog")));
    // Looked up again, as the dialog has been closed and shown anew since the first lookup, and
    // the old pointer need not be good any more.
    mark = shownItem(QStringLiteral("textDialogMarkAsRead"));
    QVERIFY(!mark->isEnabled());
    QVERIFY(shownItem(QStringLiteral("textDialogMarkBusy")));
    QCOMPARE(overlayWarnings(), QStringList());
  }

  // Destroys the window with a question still open. The code that asked is waiting for an answer
  // and would otherwise wait for ever; it gets false, so what it asked about is not done.
  void anOpenConfirmationIsAnsweredWhenTheViewGoes() {
    const int depth = NavigationService::instance()->depth();
    const StartedTask<bool> pending = asked(QStringLiteral("Delete?"));
    QTRY_VERIFY(openPopup(QStringLiteral("confirmDialog")));
    m_view.reset();
    QTRY_VERIFY(pending.done());
    QCOMPARE(pending.value(), false);
    QCOMPARE(NavigationService::instance()->depth(), depth);
  }

  // Replacing all routes takes away the page the question was asked over, so the dialog may not
  // outlive it: it closes, and the caller is told no, as when the user cancels.
  void aDialogGoesWithThePagesWhenAllRoutesAreReplaced() {
    const StartedTask<bool> pending = asked(QStringLiteral("Delete?"));
    QTRY_VERIFY(openPopup(QStringLiteral("confirmDialog")));
    NavigationService::instance()->offAllNamed(QStringLiteral("/auth/login"));
    QTRY_VERIFY(pending.done());
    QCOMPARE(pending.value(), false);
    QTRY_VERIFY(!openPopup(QStringLiteral("confirmDialog")));
  }
};

QTEST_MAIN(TestViewOverlays)
#include "tst_view_overlays.moc"
