// The record kit on its own, over answers the test holds and releases: a
// form's save (validation first, the gateway's messages, a failure's text,
// the reload before the dialog closes, an answer that comes after the dialog
// was opened again or after the controller went), a deletion (asked first,
// the page reloaded or the row dropped, refusals and failures), a side load's
// own state, and the failure of a task nobody waits for, which is written.

#include "controller/kit/list_controller.h"
#include "controller/kit/record_delete.h"
#include "controller/kit/record_form.h"
#include "controller/kit/side_load.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/forms/text_field_controller.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "support/await_task.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QCoroSignal>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

/// An answer the test holds until it releases it.
class RecordKitAnswer : public QObject {
  Q_OBJECT

 public:
  void release() { emit released(); }

 signals:
  void released();
};

namespace {

QCoro::Task<Utils::ResultMap> recordKitAnswer(QPointer<RecordKitAnswer> gate, Utils::ResultMap result) {
  if (gate) co_await qCoro(gate.data(), &RecordKitAnswer::released);
  co_return result;
}

QCoro::Task<Utils::ResultMap> recordKitFailure(QPointer<RecordKitAnswer> gate, QString message, int status = 0) {
  if (gate) co_await qCoro(gate.data(), &RecordKitAnswer::released);
  if (status > 0) throw Utils::StatusFailure(message, status, Utils::statusWords(status));
  throw AppException(message);
}

template <typename T>
QCoro::Task<T> recordKitValue(QPointer<RecordKitAnswer> gate, T value) {
  if (gate) co_await qCoro(gate.data(), &RecordKitAnswer::released);
  co_return value;
}

template <typename T>
QCoro::Task<T> recordKitValueFailure(QPointer<RecordKitAnswer> gate, QString message) {
  if (gate) co_await qCoro(gate.data(), &RecordKitAnswer::released);
  throw AppException(message);
}

Utils::ResultMap recordKitSaved(const QString& message = QString()) {
  Utils::ResultMap result;
  result.success = true;
  result.status = 201;
  result.successMessage = message;
  return result;
}

/// A controller with one form ("name", required, at least 3 characters) and
/// a list of names.
class RecordKitSubject : public ListController {
 public:
  explicit RecordKitSubject(Notices notices = Notices::SnackBars)
      : m_form(new RecordForm(this, notices)), m_name(new TextFieldController(this)) {
    setNotices(notices);
    MyFormFieldOptions name;
    name.required = true;
    name.label = QStringLiteral("Name");
    name.validators = {std::make_shared<MyNameValidator>(3, 100)};
    name.controller = m_name;
    m_form->validator()->addField(QStringLiteral("name"), name);
    // A form without views: every field counts as shown.
    m_form->validator()->setFormKey(this);
  }

  RecordForm* form() const { return m_form; }
  TextFieldController* name() const { return m_name; }
  BusyCounter& work() { return listWork(); }
  QStringList rows{QStringLiteral("Alpha"), QStringLiteral("Beta")};
  int reloads = 0;

  QCoro::Task<> reloadRows() {
    ++reloads;
    rows = {QStringLiteral("Beta")};
    co_return;
  }

 protected:
  QCoro::Task<> loadList() override { return reloadRows(); }

 private:
  RecordForm* m_form;
  TextFieldController* m_name;
};

QStringList recordKitLog;
void recordKitCollect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg) recordKitLog.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
}

}  // namespace

class TestRecordKit : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;

  /// A save of the subject's form whose answer the gate holds.
  RecordSave saveOf(RecordKitSubject* subject, RecordKitAnswer* gate, Utils::ResultMap result, int* sent = nullptr) {
    RecordSave save;
    save.send = [gate, result, sent] {
      if (sent) ++*sent;
      return recordKitAnswer(gate, result);
    };
    save.successText = QStringLiteral("Saved it");
    save.fields = {QStringLiteral("name")};
    save.saved = [subject] { subject->name()->clear(); };
    save.reload = [subject] { return subject->reloadRows(); };
    return save;
  }

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
  }
  void cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
  }

  // Nothing is sent while a field fails its check, or the page's own check.
  void saveValidatesFirst() {
    RecordKitSubject subject;
    int sent = 0;
    subject.name()->setText(QStringLiteral("ab"));
    QVERIFY(!awaitTask(subject.form()->save(saveOf(&subject, nullptr, recordKitSaved(), &sent))));
    QCOMPARE(subject.form()->validator()->fieldError("name"), QStringLiteral("Name should be at least 3 characters long"));

    subject.name()->setText(QStringLiteral("Abel"));
    RecordSave refused = saveOf(&subject, nullptr, recordKitSaved(), &sent);
    refused.check = [] { return false; };
    QVERIFY(!awaitTask(subject.form()->save(std::move(refused))));
    QCOMPARE(sent, 0);
    QVERIFY(!subject.form()->submitting());
    QCOMPARE(subject.form()->failureText(), QString());
  }

  // A success says the answer's message (or the page's own), empties the form,
  // and asks the dialog to close only once the list is reloaded.
  void saveSucceeds_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the answer's message") << "Created it" << "Created it";
    QTest::newRow("no message: the page's") << "" << "Saved it";
  }
  void saveSucceeds() {
    QFETCH(QString, message);
    RecordKitSubject subject;
    SnackBarSpy snacks;
    int reloadsWhenClosed = -1;
    connect(subject.form(), &RecordForm::closeRequested, &subject, [&] { reloadsWhenClosed = subject.reloads; });
    subject.form()->startEdit();
    QVERIFY(subject.form()->editing());
    subject.name()->setText(QStringLiteral("Abel"));
    QVERIFY(awaitTask(subject.form()->save(saveOf(&subject, nullptr, recordKitSaved(message)))));
    QTEST(snacks.messages.value(0), "shown");
    QCOMPARE(snacks.colors.value(0), Utils::kSuccessColor);
    QCOMPARE(subject.name()->text(), QString());
    QCOMPARE(reloadsWhenClosed, 1);
    QVERIFY(!subject.form()->editing());
    QVERIFY(!subject.form()->submitting());
  }

  // The gateway's message for a field shows under it once; the others run
  // together on the error line after the general error.
  void saveRefusedPlacesTheMessages() {
    RecordKitSubject subject;
    Utils::ResultMap refusal;
    refusal.status = 400;
    refusal.error = QStringLiteral("Quota reached. ");
    refusal.errors = {{QStringLiteral("name"), {QStringLiteral("Taken")}}, {QStringLiteral("owner"), {QStringLiteral("No owner.")}}};
    QSignalSpy closed(subject.form(), &RecordForm::closeRequested);
    subject.name()->setText(QStringLiteral("Abel"));
    QVERIFY(!awaitTask(subject.form()->save(saveOf(&subject, nullptr, refusal))));
    QCOMPARE(subject.form()->failureText(), QStringLiteral("Quota reached. No owner."));
    QCOMPARE(subject.form()->validator()->fieldError("name"), QStringLiteral("Taken"));
    QCOMPARE(subject.name()->text(), QStringLiteral("Abel"));
    QCOMPARE(closed.count(), 0);
    QCOMPARE(subject.reloads, 0);
    // Shown once: the next validation checks what is typed.
    QVERIFY(subject.form()->validator()->validateForm());
    // The next opening of the dialog starts without them.
    subject.form()->startCreate();
    QCOMPARE(subject.form()->failureText(), QString());

  }

  // A page words a refusal its own way: the gateway's words alone, after its
  // phrase, or as the failure its service would have raised; a page that
  // reads the general message alone says its fallback when there is none,
  // and a form on the page itself says it in a red snack bar.
  void saveRefusalWording_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("joiner");
    QTest::addColumn<bool>("fieldMessages");
    QTest::addColumn<bool>("inSnackBar");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("nameMessage");
    const int alone = int(RefusalWords::Alone);
    const int after = int(RefusalWords::AfterPhrase);
    const int asFailure = int(RefusalWords::AsFailure);
    QTest::newRow("words alone") << "In use" << alone << ": " << true << false << "In use. No owner." << "Taken";
    QTest::newRow("after the phrase") << "In use" << after << ": " << true << false
                                      << "Could not save: In use. No owner." << "Taken";
    QTest::newRow("after the phrase, spaced") << "In use" << after << " : " << true << false
                                              << "Could not save : In use. No owner." << "Taken";
    QTest::newRow("as a failure") << "In use" << asFailure << " : " << true << false
                                  << "Could not save : Exception: In use. No owner." << "Taken";
    QTest::newRow("general message only") << "In use" << alone << ": " << false << false << "In use" << "";
    QTest::newRow("no general message: the fallback") << "" << alone << ": " << false << false << "Not saved" << "";
    QTest::newRow("in a snack bar") << "In use" << alone << ": " << false << true << "In use" << "";
  }
  void saveRefusalWording() {
    QFETCH(QString, error);
    QFETCH(int, refusal);
    QFETCH(QString, joiner);
    QFETCH(bool, fieldMessages);
    QFETCH(bool, inSnackBar);
    QFETCH(QString, line);
    RecordKitSubject subject;
    SnackBarSpy snacks;
    Utils::ResultMap refused = Utils::ResultMap::refused(error, 400);
    refused.errors = {{QStringLiteral("name"), {QStringLiteral("Taken")}}, {QStringLiteral("owner"), {QStringLiteral(". No owner.")}}};
    subject.name()->setText(QStringLiteral("Abel"));
    RecordSave save = saveOf(&subject, nullptr, refused);
    save.failure = FailureWords(QStringLiteral("Could not save"), joiner);
    save.refusal = RefusalWords(refusal);
    save.fieldMessages = fieldMessages;
    save.refusalFallback = QStringLiteral("Not saved");
    save.failureInSnackBar = inSnackBar;
    QVERIFY(!awaitTask(subject.form()->save(std::move(save))));
    QCOMPARE(subject.form()->failureText(), inSnackBar ? QString() : line);
    QCOMPARE(snacks.messages, inSnackBar ? QStringList{line} : QStringList());
    if (inSnackBar) QCOMPARE(snacks.colors.value(0), Utils::kErrorColor);
    QTEST(subject.form()->validator()->fieldError("name"), "nameMessage");
  }

  // A save that cannot be made says why on the error line (and, on a page with
  // titled notices, in its "Error" snack bar too).
  void saveFailureSaysWhy_data() {
    QTest::addColumn<bool>("titled");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("joiner");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("titledBars");
    const QString fallback = translated("an_error_occurred") + ": Exception: Down";
    QTest::newRow("snack bars") << false << "" << ": " << fallback << QStringList();
    QTest::newRow("titled") << true << "" << ": " << fallback << QStringList{"Error: " + fallback};
    QTest::newRow("the page's phrase") << false << "Could not save" << ": " << "Could not save: Exception: Down"
                                       << QStringList();
    QTest::newRow("the page's phrase and joiner") << false << " Could not save" << " : "
                                                  << " Could not save : Exception: Down" << QStringList();
  }
  void saveFailureSaysWhy() {
    QFETCH(bool, titled);
    QFETCH(QString, phrase);
    QFETCH(QString, joiner);
    RecordKitSubject subject(titled ? Notices::Titled : Notices::SnackBars);
    SnackBarSpy snacks;
    subject.name()->setText(QStringLiteral("Abel"));
    RecordSave save = saveOf(&subject, nullptr, recordKitSaved());
    save.send = [] { return recordKitFailure(nullptr, QStringLiteral("Down")); };
    save.failure = FailureWords(phrase, joiner);
    QVERIFY(!awaitTask(subject.form()->save(std::move(save))));
    QTEST(subject.form()->failureText(), "line");
    QTEST(snacks.titled, "titledBars");
    QVERIFY(snacks.messages.isEmpty());
    QVERIFY(!subject.form()->submitting());
  }

  // One save at a time: another started while one runs sends nothing.
  void saveIgnoredWhileOneRuns() {
    RecordKitSubject subject;
    RecordKitAnswer gate;
    int sent = 0;
    subject.name()->setText(QStringLiteral("Abel"));
    QCoro::Task<bool> first = subject.form()->save(saveOf(&subject, &gate, recordKitSaved(), &sent));
    QVERIFY(subject.form()->submitting());
    QVERIFY(!awaitTask(subject.form()->save(saveOf(&subject, nullptr, recordKitSaved(), &sent))));
    gate.release();
    QVERIFY(awaitTask(std::move(first)));
    QCOMPARE(sent, 1);
    QVERIFY(!subject.form()->submitting());
  }

  // An answer that comes after the dialog was opened again (for another
  // record, say) leaves that opening alone: its form is not emptied and it
  // is not closed; the success is still said and the list still reloaded.
  void saveAnsweredAfterTheDialogOpenedAgain() {
    RecordKitSubject subject;
    RecordKitAnswer gate;
    SnackBarSpy snacks;
    QSignalSpy closed(subject.form(), &RecordForm::closeRequested);
    subject.form()->startCreate();
    subject.name()->setText(QStringLiteral("Abel"));
    QCoro::Task<bool> saving = subject.form()->save(saveOf(&subject, &gate, recordKitSaved()));
    subject.form()->startEdit();
    subject.name()->setText(QStringLiteral("Cain"));
    gate.release();
    QVERIFY(awaitTask(std::move(saving)));
    QCOMPARE(snacks.messages, QStringList{"Saved it"});
    QCOMPARE(subject.reloads, 1);
    QCOMPARE(subject.name()->text(), QStringLiteral("Cain"));
    QVERIFY(subject.form()->editing());
    QCOMPARE(closed.count(), 0);
  }

  // A save that fails after its dialog was dismissed, whether it was opened
  // again or not, says why as the page's red notice (the gateway's field
  // messages included): the closed dialog's error line and fields are out of
  // sight, and a new opening's are not the user's answer to it.
  void failureAfterTheDialogClosedIsANotice_data() {
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<bool>("thrown");
    QTest::newRow("dismissed, refused") << false << false;
    QTest::newRow("dismissed, failed") << false << true;
    QTest::newRow("dismissed and opened again, refused") << true << false;
    QTest::newRow("dismissed and opened again, failed") << true << true;
  }
  void failureAfterTheDialogClosedIsANotice() {
    QFETCH(bool, reopened);
    QFETCH(bool, thrown);
    RecordKitSubject subject;
    RecordKitAnswer gate;
    SnackBarSpy snacks;
    subject.form()->startCreate();
    subject.name()->setText(QStringLiteral("Abel"));
    Utils::ResultMap refusal;
    refusal.status = 400;
    refusal.errors = {{QStringLiteral("name"), {QStringLiteral("Taken")}}};
    RecordSave save = saveOf(&subject, &gate, refusal);
    if (thrown) save.send = [&gate] { return recordKitFailure(&gate, QStringLiteral("Down")); };
    QCoro::Task<bool> saving = subject.form()->save(std::move(save));
    subject.form()->dismissed();
    if (reopened) subject.form()->startCreate();
    gate.release();
    QVERIFY(!awaitTask(std::move(saving)));
    QCOMPARE(snacks.messages.value(0),
             thrown ? translated("an_error_occurred") + QStringLiteral(": Exception: Down") : QStringLiteral("{name: [Taken]}"));
    QCOMPARE(snacks.colors.value(0), Utils::kErrorColor);
    QCOMPARE(subject.form()->failureText(), QString());
    QCOMPARE(subject.form()->validator()->fieldError("name"), QString());
    QVERIFY(!subject.form()->submitting());

    // Opened again, its own failure shows on its error line, not as a notice.
    if (!reopened) subject.form()->startCreate();
    subject.name()->setText(QStringLiteral("Abel"));
    snacks.messages.clear();
    RecordSave again = saveOf(&subject, nullptr, refusal);
    QVERIFY(!awaitTask(subject.form()->save(std::move(again))));
    QCOMPARE(subject.form()->validator()->fieldError("name"), QStringLiteral("Taken"));
    QVERIFY(snacks.messages.isEmpty());
  }

  // A controller gone before its answer is never touched again.
  void answersOutliveTheirController() {
    RecordKitAnswer gate;
    SnackBarSpy snacks;
    auto* subject = new RecordKitSubject;
    subject->name()->setText(QStringLiteral("Abel"));
    QCoro::Task<bool> saving = subject->form()->save(saveOf(subject, &gate, recordKitSaved()));
    RecordDelete deletion;
    deletion.send = [&gate] { return recordKitAnswer(&gate, Utils::ResultMap::deleted(QStringLiteral("Gone"))); };
    deletion.remove = [subject] { subject->rows.removeFirst(); };
    QCoro::Task<bool> deleting = RecordKit::deleteRecord(subject, subject->work(), std::move(deletion));
    SideLoad load;
    QCoro::Task<bool> loading = load.run(subject, recordKitValue<int>(&gate, 3), [subject](int) { subject->rows.clear(); });
    delete subject;
    gate.release();
    QVERIFY(!awaitTask(std::move(saving)));
    QVERIFY(!awaitTask(std::move(deleting)));
    QVERIFY(!awaitTask(std::move(loading)));
    QVERIFY(snacks.messages.isEmpty());
  }

  // A deletion asks first; after a success the page reloads its list, drops
  // the row itself, or drops it and then reloads; it says so once the list is
  // as it will stay, or, when asked, as soon as the row is gone (the reload
  // then awaited, or left to run on its own while the spinner goes).
  void deletePolicies_data() {
    QTest::addColumn<bool>("reload");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("reloadsWhenSaid");
    const int after = int(RecordDelete::Order::ReloadThenSay);
    const int before = int(RecordDelete::Order::SayThenReload);
    const int behind = int(RecordDelete::Order::SayThenReloadBehind);
    QTest::newRow("the page reloads") << true << false << after << QStringList{"Beta"} << 1;
    QTest::newRow("the row goes") << false << true << after << QStringList{"Beta"} << 0;
    QTest::newRow("the row goes, said before the reload") << true << true << before << QStringList{"Beta"} << 0;
    QTest::newRow("the row goes, said after the reload") << true << true << after << QStringList{"Beta"} << 1;
    QTest::newRow("said, then a reload not awaited") << true << false << behind << QStringList{"Alpha", "Beta"} << 0;
  }
  void deletePolicies() {
    QFETCH(bool, reload);
    QFETCH(bool, remove);
    QFETCH(int, order);
    const bool behind = order == int(RecordDelete::Order::SayThenReloadBehind);
    RecordKitSubject subject;
    RecordKitAnswer reloadAnswer;
    ConfirmAnswerer yes(true);
    // Outlive the spy: its end clears the snack bar, which the watch below hears.
    QStringList rowsWhenSaid;
    int reloadsWhenSaid = -1;
    SnackBarSpy snacks;
    connect(MessageHub::instance(), &MessageHub::snackBarChanged, &subject, [&] {
      rowsWhenSaid = subject.rows;
      reloadsWhenSaid = subject.reloads;
    });
    RecordDelete deletion;
    deletion.question = QStringLiteral("Delete it?");
    deletion.send = [] { return recordKitAnswer(nullptr, Utils::ResultMap::deleted(QString())); };
    deletion.successText = QStringLiteral("Deleted");
    deletion.order = RecordDelete::Order(order);
    // A reload left behind is still running once the deletion is over.
    auto reloading = [](RecordKitSubject* owner, RecordKitAnswer* gate) -> QCoro::Task<> {
      if (gate) co_await qCoro(gate, &RecordKitAnswer::released);
      co_await owner->reloadRows();
    };
    if (reload) deletion.reload = [&, behind] { return reloading(&subject, behind ? &reloadAnswer : nullptr); };
    if (remove) deletion.remove = [&subject] { subject.rows.removeAll(QStringLiteral("Alpha")); };
    QVERIFY(awaitTask(RecordKit::deleteRecord(&subject, subject.work(), std::move(deletion))));
    QCOMPARE(yes.questions, QStringList{"Delete it?"});
    QTEST(rowsWhenSaid, "rows");
    QTEST(reloadsWhenSaid, "reloadsWhenSaid");
    QCOMPARE(snacks.messages, QStringList{"Deleted"});
    QVERIFY(!subject.loading());
    if (behind) {
      QCOMPARE(subject.reloads, 0);
      reloadAnswer.release();
    }
    QTRY_COMPARE(subject.reloads, reload ? 1 : 0);
    QCOMPARE(subject.rows, QStringList{"Beta"});
  }

  // A cancelled deletion sends nothing and redraws nothing; without a question
  // it starts at once; a refusal or a failure says why in the page's way.
  void deleteOutcomes_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    // 0 deleted, 1 refused, 2 refused without a word, 3 failed; then in the
    // page's own phrase: 4 refused (500), 5 failed on a status (502), 6 failed
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QStringList>("said");
    // How the page words it: "" the kit's way, "cause" the failure's text
    // alone, "after" the phrase before a refusal's words, "spaced" the same
    // joined by " : " with refusals read as failures, "phrase" the phrase alone.
    QTest::addColumn<QString>("wording");
    QTest::newRow("cancelled") << false << "Delete it?" << 0 << false << 0 << QStringList() << "";
    QTest::newRow("no question") << false << "" << 0 << false << 1 << QStringList{"Deleted"} << "";
    QTest::newRow("refused") << true << "Delete it?" << 1 << false << 1 << QStringList{"In use"} << "";
    QTest::newRow("refused, no word") << true << "Delete it?" << 2 << false << 1 << QStringList{"Could not delete"} << "";
    QTest::newRow("failed") << true << "Delete it?" << 3 << false << 1 << QStringList{"Could not delete: Exception: Down"}
                            << "";
    QTest::newRow("failed, titled") << true << "Delete it?" << 3 << true << 1
                                    << QStringList{"Error: Could not delete: Exception: Down"} << "";
    QTest::newRow("refused, no word, the cause alone") << true << "Delete it?" << 2 << false << 1
                                                       << QStringList{"Could not delete"} << "cause";
    QTest::newRow("failed, the cause alone") << true << "Delete it?" << 3 << false << 1
                                             << QStringList{"Exception: Down"} << "cause";
    QTest::newRow("refused, after the phrase") << true << "Delete it?" << 1 << false << 1
                                               << QStringList{"Could not delete: In use"} << "after";
    QTest::newRow("refused, as a failure") << true << "Delete it?" << 1 << false << 1
                                           << QStringList{"Could not delete : Exception: In use"} << "spaced";
    QTest::newRow("failed, spaced") << true << "Delete it?" << 3 << false << 1
                                    << QStringList{"Could not delete : Exception: Down"} << "spaced";
    QTest::newRow("refused, the phrase alone") << true << "Delete it?" << 1 << false << 1
                                               << QStringList{"Could not delete"} << "phrase";
    QTest::newRow("failed, the phrase alone") << true << "Delete it?" << 3 << false << 1
                                              << QStringList{"Could not delete"} << "phrase";
    // A service that words its refusal or failure with the page's own phrase:
    // said once, the answer's status standing for the cause.
    const QString status500 = "500 " + translated("http_status_500");
    const QString status502 = "502 " + translated("http_status_502");
    QTest::newRow("refused in the phrase, as a failure") << true << "Delete it?" << 4 << false << 1
                                                         << QStringList{"Could not delete : Exception: " + status500}
                                                         << "spaced";
    QTest::newRow("refused in the phrase, after it") << true << "Delete it?" << 4 << false << 1
                                                     << QStringList{"Could not delete: " + status500} << "after";
    QTest::newRow("refused in the phrase, alone") << true << "Delete it?" << 4 << false << 1
                                                  << QStringList{"Could not delete"} << "";
    QTest::newRow("failed in the phrase on a status") << true << "Delete it?" << 5 << false << 1
                                                      << QStringList{"Could not delete: Exception: " + status502} << "";
    QTest::newRow("failed in the phrase") << true << "Delete it?" << 6 << false << 1
                                          << QStringList{"Could not delete"} << "";
    QTest::newRow("failed in the phrase, the cause alone") << true << "Delete it?" << 5 << false << 1
                                                           << QStringList{"Exception: Could not delete: " + status502}
                                                           << "cause";
    // After the page's phrase, a status is the cause, whatever the call's own words.
    QTest::newRow("failed in other words on a status") << true << "Delete it?" << 7 << false << 1
                                                       << QStringList{"Could not delete: Exception: " + status502} << "";
  }
  void deleteOutcomes() {
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(int, how);
    QFETCH(bool, titled);
    QFETCH(QString, wording);
    RecordKitSubject subject;
    ConfirmAnswerer confirm(answer);
    SnackBarSpy snacks;
    QSignalSpy updates(&subject, &ReactiveController::updated);
    int sent = 0;
    RecordDelete deletion;
    deletion.question = question;
    deletion.send = [how, &sent]() {
      ++sent;
      if (how == 3) return recordKitFailure(nullptr, QStringLiteral("Down"));
      if (how == 5 || how == 6) return recordKitFailure(nullptr, QStringLiteral("Could not delete"), how == 5 ? 502 : 0);
      if (how == 7) return recordKitFailure(nullptr, QStringLiteral("Could not reach the list"), 502);
      if (how == 0) return recordKitAnswer(nullptr, Utils::ResultMap::deleted(QString()));
      if (how == 4) return recordKitAnswer(nullptr, Utils::ResultMap::refused(QStringLiteral("Could not delete"), 500));
      return recordKitAnswer(nullptr, Utils::ResultMap::refused(how == 1 ? QStringLiteral("In use") : QString(), 400));
    };
    deletion.successText = QStringLiteral("Deleted");
    deletion.failure = QStringLiteral("Could not delete");
    if (wording == QLatin1String("cause")) deletion.failure.shows = FailureWords::Shows::Cause;
    if (wording == QLatin1String("after")) deletion.refusal = RefusalWords::AfterPhrase;
    if (wording == QLatin1String("spaced")) {
      deletion.failure.joiner = QStringLiteral(" : ");
      deletion.refusal = RefusalWords::AsFailure;
    }
    if (wording == QLatin1String("phrase")) {
      deletion.failure = FailureWords::phraseAlone(QStringLiteral("Could not delete"));
      deletion.refusal = RefusalWords::AsFailure;
    }
    deletion.remove = [&subject] { subject.rows.removeFirst(); };
    qint64 total = 1;  // the gateway's count: one lower only once the record is gone
    deletion.total = &total;
    awaitTask(RecordKit::deleteRecord(&subject, subject.work(), std::move(deletion),
                                      titled ? Notices::Titled : Notices::SnackBars));
    QTEST(sent, "sent");
    QCOMPARE(confirm.questions.size(), question.isEmpty() ? 0 : 1);
    QTEST(titled ? snacks.titled : snacks.messages, "said");
    if (sent == 0) QCOMPARE(updates.count(), 0);
    QCOMPARE(subject.rows.size(), how == 0 && sent ? 1 : 2);
    QCOMPARE(total, how == 0 && sent ? 0 : 1);
    if (!titled && how != 0) QCOMPARE(snacks.colors.value(0), Utils::kErrorColor);
    QVERIFY(!subject.loading());
  }

  // A side load keeps its own state: only its newest answer lands, the failure
  // of one a newer replaced is dropped, a failure is kept until a success, and
  // the page's spinner is held when asked.
  void sideLoadKeepsItsOwnState() {
    RecordKitSubject subject;
    SnackBarSpy snacks;
    SideLoad load;
    int applied = 0;
    RecordKitAnswer older;
    RecordKitAnswer newer;
    QCoro::Task<bool> first = load.run(&subject, recordKitValueFailure<int>(&older, QStringLiteral("Late")),
                                       [&](int value) { applied = value; });
    QCoro::Task<bool> second = load.run(&subject, recordKitValue<int>(&newer, 2), [&](int value) { applied = value; },
                                        QString(), Notices::SnackBars, &subject.work());
    QVERIFY(load.loading());
    QVERIFY(subject.loading());
    newer.release();
    QVERIFY(awaitTask(std::move(second)));
    older.release();
    QVERIFY(!awaitTask(std::move(first)));
    QCOMPARE(applied, 2);
    QVERIFY(load.loaded() && !load.failed() && !load.loading() && !subject.loading());
    QVERIFY(snacks.messages.isEmpty());

    QVERIFY(!awaitTask(load.run(&subject, recordKitValueFailure<int>(nullptr, QStringLiteral("Down")),
                                [&](int value) { applied = value; }, QStringLiteral("No choices"))));
    QCOMPARE(load.failureText(), QStringLiteral("No choices: Exception: Down"));
    QCOMPARE(snacks.messages, QStringList{"No choices: Exception: Down"});
    QCOMPARE(applied, 2);
    QVERIFY(awaitTask(load.run(&subject, recordKitValue<int>(nullptr, 5), [&](int value) { applied = value; })));
    QCOMPARE(load.failureText(), QString());
    // A page that names no cause says its phrase alone.
    QVERIFY(!awaitTask(load.run(&subject, recordKitValueFailure<int>(nullptr, QStringLiteral("Down")),
                                [&](int value) { applied = value; }, FailureWords::phraseAlone("No choices"))));
    QCOMPARE(load.failureText(), QStringLiteral("No choices"));
  }

  // A task nobody waits for that fails is written in its category.
  void unwaitedFailuresAreWritten() {
    recordKitLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordKitCollect);
    fireAndForget(recordKitFailure(nullptr, QStringLiteral("Down")));
    fireAndForget(recordKitFailure(nullptr, QStringLiteral("Gone")), &lcRecords);
    qInstallMessageHandler(previous);
    QCOMPARE(recordKitLog.size(), 2);
    QVERIFY2(recordKitLog.value(0).startsWith("app.tasks: ") && recordKitLog.value(0).endsWith("Exception: Down"),
             qPrintable(recordKitLog.value(0)));
    QVERIFY2(recordKitLog.value(1).startsWith("app.records: ") && recordKitLog.value(1).endsWith("Exception: Gone"),
             qPrintable(recordKitLog.value(1)));
  }
};

QTEST_MAIN(TestRecordKit)
#include "tst_record_kit.moc"
