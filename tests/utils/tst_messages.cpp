// Snack bars, the confirmation and the text dialog as C++ asks for them; the
// view that shows them is tested in tests/views/tst_view_overlays.cpp.
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Stands in for the real marker so a test can steer and watch it: `working` is what busy()
// reports, and `marked` keeps each request in call order, topic id first and note id second.
class FakeReadMarker : public TextDialogReadMarker {
 public:
  bool working = false;
  QList<std::pair<int, int>> marked;
  bool busy() const override { return working; }
  void markTopicNoteAsRead(int topicId, int noteId) override { marked.append({topicId, noteId}); }
};

// These read one key of a state map. An absent key converts to an empty string, an invalid colour
// or false, so a check that something is not shown also holds for an empty map.
QString message(const QVariantMap& state) { return state.value(QStringLiteral("message")).toString(); }
QColor color(const QVariantMap& state) { return state.value(QStringLiteral("color")).value<QColor>(); }
bool shown(const QVariantMap& state) { return state.value(QStringLiteral("visible")).toBool(); }

}  // namespace

class TestMessages : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestEnvironment> m_env;
  // The one instance that the Utils functions report to as well, which is why a test can raise
  // something through Utils and read the outcome here.
  MessageHub* hub() const { return MessageHub::instance(); }

 private slots:
  // Qt Test calls this before each test function and each data row. The hub outlives them all, so
  // its state is cleared here rather than trusted to be fresh.
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    hub()->resetForTesting();
    Utils::setTextDialogReadMarkerProvider({});
  }
  // Runs after a failed test too. The connections, the owner source and the marker provider may
  // hold references to locals of the test that just ended, so they are all dropped before anything
  // can call them again. The environment goes last, after the hub has been reset.
  void cleanup() {
    hub()->disconnect(this);
    hub()->setOwnerSource({});
    hub()->resetForTesting();
    Utils::setTextDialogReadMarkerProvider({});
    m_env.reset();
  }

  void snackBarsAreRedUnlessColouredAndStayTheUsualTime() {
    Utils::showSnackBar(QStringLiteral("Failed to load projects: Exception: offline"));
    QVariantMap state = hub()->snackBar();
    QVERIFY(shown(state));
    QCOMPARE(message(state), QStringLiteral("Failed to load projects: Exception: offline"));
    QCOMPARE(color(state), QColor(0xF4, 0x43, 0x36));
    QCOMPARE(state.value(QStringLiteral("duration")).toInt(), 4000);

    // The first snack bar would stay for 4000 ms and the next would queue behind it, so without
    // this reset the colour read below would still be the red one.
    hub()->resetForTesting();
    Utils::showSnackBar(QStringLiteral("Project created"), Utils::kSuccessColor);
    QCOMPARE(color(hub()->snackBar()), QColor(0x4C, 0xAF, 0x50));
  }

  void snackBarsWaitTheirTurn() {
    hub()->showSnackBar(QStringLiteral("first"), Qt::red, 30);
    hub()->showSnackBar(QStringLiteral("second"), Qt::green, 30);
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("first"));
    // The spy starts after both calls, so it hears only what the 30 ms timers cause: one change
    // when the second takes over and one when nothing is left to show.
    QSignalSpy changed(hub(), &MessageHub::snackBarChanged);
    QVERIFY(changed.wait());
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("second"));
    QVERIFY(changed.wait());
    QVERIFY(!shown(hub()->snackBar()));
  }

  // The titled snack bar shows at once although a plain one is up: the two places do not queue
  // behind each other. Its time is also shorter, 3000 ms against 4000.
  void titledSnackBarsHaveTheirOwnPlace() {
    Utils::showSnackBar(QStringLiteral("bottom"));
    Utils::showTitledSnackBar(QStringLiteral("Success"), QStringLiteral("Expense saved"), Utils::kSuccessColor);
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("bottom"));
    const QVariantMap top = hub()->titledSnackBar();
    QVERIFY(shown(top));
    QCOMPARE(top.value(QStringLiteral("title")).toString(), QStringLiteral("Success"));
    QCOMPARE(message(top), QStringLiteral("Expense saved"));
    QCOMPARE(top.value(QStringLiteral("duration")).toInt(), 3000);
  }

  void bottomTitledSnackBarsKeepTheTopFree() {
    // An invalid QColor asks for the default, which comes out as the same red as for plain snack
    // bars.
    Utils::showTitledSnackBar(QStringLiteral("Error"), QStringLiteral("Prediction failed"), QColor(),
                              Utils::SnackBarPlace::Bottom);
    QVERIFY(!shown(hub()->titledSnackBar()));
    QVERIFY(!shown(hub()->snackBar()));
    const QVariantMap bottom = hub()->bottomTitledSnackBar();
    QVERIFY(shown(bottom));
    QCOMPARE(bottom.value(QStringLiteral("title")).toString(), QStringLiteral("Error"));
    QCOMPARE(color(bottom), QColor(0xF4, 0x43, 0x36));
    QCOMPARE(bottom.value(QStringLiteral("duration")).toInt(), 3000);
    // The top one still shows where it did, beside it.
    Utils::showTitledSnackBar(QStringLiteral("Success"), QStringLiteral("Expense saved"), Utils::kSuccessColor);
    QVERIFY(shown(hub()->titledSnackBar()));
    QCOMPARE(message(hub()->bottomTitledSnackBar()), QStringLiteral("Prediction failed"));
  }

  // A snack bar belongs to the page it was raised on: closing that page drops
  // its waiting ones and the one showing, in every place; a page replaced by
  // the one it opened hands them on; one raised on no page stays.
  void snackBarsGoWithTheirPage() {
    // The owner source reads this variable by reference, so assigning it changes the page that the
    // next snack bar belongs to; 0 means no page. The 60000 ms durations keep the timers out of
    // the test, leaving pageClosed() alone to move the queue.
    int page = 1;
    hub()->setOwnerSource([&page] { return page; });
    hub()->showSnackBar(QStringLiteral("courses failed"), Qt::red, 60000);
    hub()->showSnackBar(QStringLiteral("courses again"), Qt::red, 60000);
    Utils::showTitledSnackBar(QStringLiteral("Error"), QStringLiteral("courses titled"), QColor());
    page = 2;
    hub()->showSnackBar(QStringLiteral("exams failed"), Qt::red, 60000);
    page = 0;
    hub()->showSnackBar(QStringLiteral("no page's"), Qt::red, 60000);

    // Waiting now are two of page 1, one of page 2 and one of no page. Closing page 1 removes its
    // two and its titled one, so page 2's moves up.
    hub()->pageClosed(1);
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("exams failed"));
    QVERIFY(!shown(hub()->titledSnackBar()));
    // The second argument is the page that inherits: the snack bar of page 2 now belongs to page 3
    // and keeps showing. That closing page 3 then removes it proves the handover.
    hub()->pageClosed(2, 3);
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("exams failed"));
    hub()->pageClosed(3);
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("no page's"));
    // Closing page 0 must not be taken as a match for snack bars whose owner is 0.
    hub()->pageClosed(0);
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("no page's"));
  }

  // Nothing is connected to confirmRequested here, so the question has to resolve to false by
  // itself instead of leaving its caller waiting.
  void confirmationWithoutAViewIsNo() {
    QVERIFY(!awaitTask(Utils::showConfirmDialog(QStringLiteral("Delete this project?"))));
  }

  void confirmationTakesTheViewsAnswer_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("later");
    QTest::newRow("yes, later") << true << true;
    QTest::newRow("no, later") << false << true;
    QTest::newRow("yes, at once") << true << false;
  }
  // The answer comes either from the event loop, after the asker has begun to wait, or inside the
  // emission of confirmRequested, before it waits at all. In the second case the answer has to be
  // kept for it.
  void confirmationTakesTheViewsAnswer() {
    QFETCH(bool, answer);
    QFETCH(bool, later);
    QStringList questions;
    connect(hub(), &MessageHub::confirmRequested, this, [&](int requestId, const QString& question) {
      questions.append(question);
      if (later) {
        // The id and the answer are captured by value because this runs after the enclosing slot
        // has returned.
        QTimer::singleShot(10, hub(), [hub = hub(), requestId, answer] { hub->answerConfirm(requestId, answer); });
      } else {
        hub()->answerConfirm(requestId, answer);
      }
    });
    QCOMPARE(awaitTask(Utils::showConfirmDialog(QStringLiteral("Delete this project?"))), answer);
    QCOMPARE(questions, QStringList{QStringLiteral("Delete this project?")});
    QCOMPARE(hub()->pendingConfirmations(), 0);
  }

  void confirmationsOpenTogetherGetTheirOwnAnswers() {
    QList<int> requests;
    connect(hub(), &MessageHub::confirmRequested, this, [&](int requestId, const QString&) { requests.append(requestId); });
    // Each question is put as soon as its task is started, so `requests` holds the first id at 0
    // and the second at 1 without a turn of the event loop. They are then answered in reverse
    // order.
    const StartedTask first(Utils::showConfirmDialog(QStringLiteral("first?")));
    const StartedTask second(Utils::showConfirmDialog(QStringLiteral("second?")));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(hub()->pendingConfirmations(), 2);

    hub()->answerConfirm(requests.at(1), false);
    hub()->answerConfirm(requests.at(1), true);  // a second answer changes nothing
    hub()->answerConfirm(4242, true);            // nor does one to no question
    QTRY_VERIFY(second.done());
    QVERIFY(!first.done());
    hub()->answerConfirm(requests.at(0), true);
    QTRY_VERIFY(first.done());
    QCOMPARE(first.value(), true);
    QCOMPARE(second.value(), false);
  }

  // The closing of a page answers every question open over it in one turn (a
  // screen reader can open a second over the first, pressing a row's delete
  // button behind it). Each waiter heard of both answers and was resumed once
  // for each: the second resumption ran in a wait already gone.
  void confirmationsAnsweredInOneTurnEachResumeOnce() {
    QList<int> requests;
    connect(hub(), &MessageHub::confirmRequested, this, [&](int requestId, const QString&) { requests.append(requestId); });
    // Shared with the waiters, which outlive a test that fails early.
    const auto answers = std::make_shared<QList<bool>>();
    // The question and the list are parameters, not captures: a coroutine copies its parameters
    // into its own frame, while captures live in the lambda object, which is gone once the test
    // returns.
    auto ask = [](QString question, std::shared_ptr<QList<bool>> heard) -> QCoro::Task<> {
      heard->append(co_await Utils::showConfirmDialog(std::move(question)));
    };
    QCoro::Task<> a = ask(QStringLiteral("Delete the first prediction?"), answers);
    QCoro::Task<> b = ask(QStringLiteral("Delete the second prediction?"), answers);
    QCOMPARE(requests.size(), 2);
    // No event loop runs between these two calls, so both answers are in before either waiter is
    // resumed from the loop.
    hub()->answerConfirm(requests.at(0), false);
    hub()->answerConfirm(requests.at(1), true);
    QTRY_COMPARE(answers->size(), 2);
    // A waiter resumed twice would append a third answer; this wait gives it time to show up
    // before the list is compared.
    QTest::qWait(50);  // what was left to deliver is delivered
    QCOMPARE(*answers, (QList<bool>{false, true}));
    QCOMPARE(hub()->pendingConfirmations(), 0);
    awaitTask(std::move(a));
    awaitTask(std::move(b));
  }

  void textDialogCarriesTheMarkersStateAndIds() {
    FakeReadMarker marker;
    marker.working = true;
    int provided = 0;
    Utils::setTextDialogReadMarkerProvider([&] {
      ++provided;
      return &marker;
    });
    QSignalSpy requested(hub(), &MessageHub::textDialogRequested);
    // The order of the ids differs: showTextDialog() takes the note (12) before the topic (3),
    // while the signal and markAsRead() put the topic first.
    Utils::showTextDialog(QStringLiteral("Topic note"), QStringLiteral("Body"), true, 12, 3);
    QCOMPARE(provided, 1);  // registered on opening, even before any action
    QCOMPARE(requested.size(), 1);
    const QList<QVariant> args = requested.takeFirst();
    QCOMPARE(args.at(0).toString(), QStringLiteral("Topic note"));
    QCOMPARE(args.at(1).toString(), QStringLiteral("Body"));
    QCOMPARE(args.at(2).toBool(), true);
    QCOMPARE(args.at(3).toInt(), 3);   // topic
    QCOMPARE(args.at(4).toInt(), 12);  // note
    // The last argument is the marker's busy() at the time of opening, true here through
    // `working`.
    QCOMPARE(args.at(5).toBool(), true);

    hub()->markAsRead(3, 12);
    hub()->markAsRead(-1, 12);  // no ids, no request
    QCOMPARE(marker.marked, (QList<std::pair<int, int>>{{3, 12}}));

    marker.working = false;
    // Left out, the flag arrives as false and both ids as -1, the value for which markAsRead()
    // makes no request.
    Utils::showTextDialog(QStringLiteral("Recipe"), QStringLiteral("Body"));
    const QList<QVariant> plain = requested.takeFirst();
    QCOMPARE(plain.at(2).toBool(), false);
    QCOMPARE(plain.at(3).toInt(), -1);
    QCOMPARE(plain.at(4).toInt(), -1);
    QCOMPARE(plain.at(5).toBool(), false);
  }

  void textDialogOpensWithoutTheLearningArea() {
    // No course controller type is registered in this program.
    QSignalSpy requested(hub(), &MessageHub::textDialogRequested);
    // init() left no provider set, so the dialog opens with ids but reports not busy.
    Utils::showTextDialog(QStringLiteral("Outfit"), QStringLiteral("Body"), true, 1, 2);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().at(5).toBool(), false);
    hub()->markAsRead(2, 1);  // nothing to mark with, and no failure
  }

  void copyPutsTheTextOnTheClipboard() {
    hub()->copyText(QStringLiteral("Generated answer\nsecond line"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Generated answer\nsecond line"));
    QCOMPARE(message(hub()->snackBar()), QStringLiteral("Copied to clipboard"));
    QCOMPARE(color(hub()->snackBar()), QColor(0x4C, 0xAF, 0x50));
  }

  void exportActionsWriteFilesAndSayWhyOneFailed() {
    QTemporaryDir documents;
    Utils::setDocumentsFolder(documents.path());
    // Hands file URLs to ignoreOpen(), so that an exported file does not start a program on the
    // desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ignoreOpen");
    hub()->exportText(QStringLiteral("txt"), QStringLiteral("note"));
    hub()->exportText(QStringLiteral("word"), QStringLiteral("note"));
    // An unknown format writes no file and raises no snack bar: only the other two appear in the
    // folder.
    hub()->exportText(QStringLiteral("exe"), QStringLiteral("note"));
    QTRY_COMPARE(QDir(documents.path()).entryList(QDir::Files), (QStringList{"content.docx", "content.txt"}));

    QVERIFY(!shown(hub()->snackBar()));

    // A folder that cannot be made: the red snack bar says which file and why.
    Utils::setDocumentsFolder(documents.filePath(QStringLiteral("content.txt/inside")));
    // content.txt was written above as a plain file, so no folder can be made beneath it. This
    // step depends on the earlier exports.
    hub()->exportText(QStringLiteral("pdf"), QStringLiteral("note"));
    QTRY_VERIFY(shown(hub()->snackBar()));
    // Put back before the last checks, since a failing check returns from the function at once.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    Utils::setDocumentsFolder(QString());
    QVERIFY2(message(hub()->snackBar()).startsWith(QStringLiteral("Export failed: Exception: ")),
             qPrintable(message(hub()->snackBar())));
    QCOMPARE(color(hub()->snackBar()), QColor(0xF4, 0x43, 0x36));
  }

 public slots:
  // QDesktopServices calls this by its name, so it has to be a slot; it is public because Qt Test
  // would take a private slot for a test.
  void ignoreOpen(const QUrl&) {}
};

// Supplies the application object that the clipboard, the timers and the waits above need.
QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
