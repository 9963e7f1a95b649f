// The exam page in the real root view, against the fake gateway: a
// three-question exam taken end to end (a choice, a written answer, a
// true-or-false), submitted once however fast the button is tapped twice,
// and its graded result; a question of sixty choices taken by the keys alone,
// every Tab stop named, ringed and in sight; the attempts of an exam and one
// of them opened.
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QAccessible>
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

const QString kExams = QStringLiteral("/api/exam/");

// The texts as the pages show them.
QString text(const char* key) { return Translator::translate(key); }

QJsonObject question(qint64 id, const QString& text, const QString& type, const QStringList& choices,
                     const QString& correct) {
  return {{"id", id}, {"question", text}, {"choices", QJsonArray::fromStringList(choices)},
          {"correct_answer", correct}, {"type", type}};
}

}  // namespace

class TestViewExams : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void takeAThreeQuestionExam();
  void everyChoiceTakenByTheKeys();
  void hiddenButtonsHandTheFocusOn();
  void attemptsOpenTheirResult();
  void generationDialogShowsTheForm();
  void questionCountTypedInTheUsersLanguage_data();
  void questionCountTypedInTheUsersLanguage();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  bool popupOpen(const QString& name) const { return m_view->popupOpen(name); }
  bool popupGone(const QString& name) const { return m_view->popupGone(name); }
  /// Whether the exam's pager has slid to that question's page.
  bool slidTo(int question) const {
    const QQuickItem* pager = anywhere("examPager");
    return pager != nullptr && qAbs(pager->property("contentX").toReal() - question * pager->width()) < 0.5;
  }
  /// With NORVIA_EXAM_SHOTS set to a folder, keeps a picture of the window.
  void shot(const QString& name) const {
    const QString folder = qEnvironmentVariable("NORVIA_EXAM_SHOTS");
    if (folder.isEmpty()) return;
    ViewHarness::settle(400);
    m_view->window()->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  }

  std::unique_ptr<SignedInView> m_app;
  QJsonArray m_questions;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewExams::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_gateway->on("GET", kExams + "metadata/",
                FakeResponse::json(200, QJsonObject{{"countries", QJsonArray{"Kenya"}}}));
  m_gateway->on("GET", kExams,
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 5}, {"subject", "Geography"},
                                                               {"topic", "Rivers"}, {"stage_type", "Class"},
                                                               {"stage_value", 6},
                                                               {"created_at", "2026-12-01T08:00:00Z"}}}));
  m_questions = {question(51, "Which river is the longest?", "multiple_choice", {"Nile", "Congo", "<b>Niger</b>"}, "Nile"),
                 question(52, "Where does a river begin?", "short_answer", {}, "Source"),
                 question(53, "Rivers flow downhill.", "true_false", {"True", "False"}, "True")};
  m_gateway->on("GET", kExams + "5/questions/", FakeResponse::json(200, m_questions));
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
  NavigationService::instance()->offAllNamed("/exam");
  QTRY_VERIFY(shown(anywhere("doExam:5")));
}

void TestViewExams::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewExams::takeAThreeQuestionExam() {
  auto gate = std::make_shared<FakeGate>();
  QJsonArray graded;
  const QStringList given{"Congo", "Source", "True"};
  for (int i = 0; i < 3; ++i) {
    graded.append(QJsonObject{{"question", m_questions.at(i)}, {"user_answer", given.at(i)}, {"is_correct", i != 0}});
  }
  m_gateway->on("POST", kExams + "5/submit/",
                FakeResponse::json(200, QJsonObject{{"id", 8}, {"score", 2}, {"total", 3},
                                                    {"submitted_at", "2026-12-14T09:00:00Z"}, {"answers", graded}})
                    .heldBy(gate));

  QVERIFY(m_view->click("doExam:5"));
  QVERIFY(m_view->waitForPopup("examDialog"));
  QCOMPARE(textOf(anywhere("examDialogTitle")), text("take_exam"));
  QVERIFY(!shown(anywhere("previousQuestion")));
  QVERIFY(!shown(anywhere("examDialogSave")));

  shot("exam-dialog");
  // A choice that looks like markup reads as it is written.
  QQuickItem* marked = anywhere("choice:0:<b>Niger</b>");
  QVERIFY(marked != nullptr);
  QCOMPARE(marked->property("contentItem").value<QObject*>()->property("textFormat").toInt(), int(Qt::PlainText));
  QVERIFY(m_view->click("choice:0:Congo"));
  QVERIFY(m_view->click("nextQuestion"));
  QTRY_VERIFY(shown(anywhere("answer:1")));
  QTRY_VERIFY(slidTo(1));
  // A reader hears the answer's field by the question drawn over it.
  QCOMPARE(QAccessible::queryAccessibleInterface(anywhere("answer:1"))->text(QAccessible::Name),
           QStringLiteral("Where does a river begin?"));
  QVERIFY(m_view->typeInto("answer:1", "Source"));
  QVERIFY(m_view->click("nextQuestion"));
  QTRY_VERIFY(shown(anywhere("choice:2:True")));
  QTRY_VERIFY(slidTo(2));
  QVERIFY(m_view->click("choice:2:True"));
  QVERIFY(!shown(anywhere("nextQuestion")));
  QVERIFY(shown(anywhere("previousQuestion")));

  // Back one page: the written answer is still there.
  QVERIFY(m_view->click("previousQuestion"));
  QTRY_VERIFY(slidTo(1));
  QCOMPARE(textOf(anywhere("answer:1")), QStringLiteral("Source"));
  QVERIFY(m_view->click("nextQuestion"));
  QTRY_VERIFY(slidTo(2));

  // Two taps on submit while the first is under way: one submission.
  QQuickItem* submit = anywhere("examDialogSave");
  QVERIFY(m_view->click(submit));
  QTRY_COMPARE(gate->waiting(), 1);
  m_view->click(submit);
  ViewHarness::settle(50);
  gate->open();

  QVERIFY(m_view->waitForPopupGone("examDialog"));
  QVERIFY(m_view->waitForPopup("resultDialog"));
  QCOMPARE(m_gateway->count("POST", kExams + "5/submit/"), 1);
  QCOMPARE(m_gateway->requestsTo("POST", kExams + "5/submit/").value(0).body,
           QByteArray(R"({"answers":{"51":"Congo","52":"Source","53":"True"}})"));
  QCOMPARE(textOf(anywhere("resultScore")), text("score") + ": 2 / 3");
  QTRY_VERIFY(shown(anywhere("resultAnswer:0")));
  QVERIFY(textOf(anywhere("resultAnswer:0")).contains(text("correct_answer") + ": Nile"));
  shot("result-dialog");
}

// A question of sixty choices: Tab walks through every one (each brought into
// the page's sight as it is reached), Space takes the sixtieth, and Tab goes on
// to the buttons under the page; every stop on the way is named for a reader,
// shows its focus and lies in sight. The sixtieth choice is what is sent.
void TestViewExams::everyChoiceTakenByTheKeys() {
  QStringList choices;
  for (int i = 1; i <= 60; ++i) choices << QStringLiteral("Choice %1").arg(i);
  m_gateway->on("GET", kExams + "5/questions/",
                FakeResponse::json(200, QJsonArray{question(61, "Which is the sixtieth?", "multiple_choice", choices, "Choice 60"),
                                                   question(62, "Where does a river begin?", "short_answer", {}, "Source"),
                                                   question(63, "Rivers flow downhill.", "true_false", {"True", "False"}, "True")}));
  m_gateway->on("POST", kExams + "5/submit/",
                FakeResponse::json(200, QJsonObject{{"id", 8}, {"score", 2}, {"total", 2},
                                                    {"submitted_at", "2026-12-14T09:00:00Z"}, {"answers", QJsonArray{}}}));
  m_view->resize(1280, 720);
  QVERIFY(m_view->click("doExam:5"));
  QVERIFY(m_view->waitForPopup("examDialog"));
  QTRY_VERIFY(shown(anywhere("choice:0:Choice 1")));
  // Only a screenful of the choices is built.
  QVERIFY(anywhere("choice:0:Choice 60") == nullptr);

  QStringList faults;
  // Presses Tab until the focus is on `name`; every stop is checked on the way.
  const auto tabTo = [&](const QString& name) {
    for (int press = 0; press < 90; ++press) {
      m_view->pressKey(Qt::Key_Tab);
      QQuickItem* focused = m_view->window()->activeFocusItem();
      if (focused == nullptr) return false;
      QString where = focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                      : focused->objectName();
      // (With a reader listening, a toolkit button is named by its text.)
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(focused);
      QString heard = reader != nullptr ? reader->text(QAccessible::Name).trimmed() : QString();
      if (heard.isEmpty() && focused->inherits("QQuickAbstractButton")) heard = focused->property("text").toString();
      if (heard.isEmpty()) faults << where + ": no name";
      if (!ViewHarness::showsFocus(focused)) faults << where + ": no focus shown";
      if (!QTest::qWaitFor([focused] { return inSight(focused); }, 3000)) faults << where + ": out of sight";
      if (focused->objectName() == name) return true;
    }
    return false;
  };
  QVERIFY(tabTo("choice:0:Choice 60"));
  m_view->pressKey(Qt::Key_Space);
  QTRY_VERIFY(anywhere("choice:0:Choice 60")->property("checked").toBool());
  QVERIFY(tabTo("nextQuestion"));
  m_view->pressKey(Qt::Key_Space);
  QTRY_VERIFY(slidTo(1));
  QVERIFY(tabTo("answer:1"));
  m_view->typeText("Source");
  QVERIFY(tabTo("nextQuestion"));
  m_view->pressKey(Qt::Key_Space);
  QTRY_VERIFY(slidTo(2));
  QVERIFY(tabTo("choice:2:True"));
  m_view->pressKey(Qt::Key_Space);
  QVERIFY(tabTo("examDialogSave"));
  // Round again to the first stop: the title's close glyph.
  QVERIFY(tabTo("examDialogClose"));
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  QVERIFY(tabTo("examDialogSave"));
  m_view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(m_gateway->count("POST", kExams + "5/submit/"), 1);
  QCOMPARE(m_gateway->requestsTo("POST", kExams + "5/submit/").value(0).body,
           QByteArray(R"({"answers":{"61":"Choice 60","62":"Source","63":"True"}})"));
}

void TestViewExams::generationDialogShowsTheForm() {
  QVERIFY(m_view->click("generateExamButton"));
  QVERIFY(m_view->waitForPopup("generateDialog"));
  QTRY_VERIFY(shown(anywhere("examCountryField")));
  QCOMPARE(textOf(anywhere("examCountryText")), QStringLiteral("Kenya"));
  QCOMPARE(textOf(anywhere("examEducationLevelText")), text("education_level"));
  shot("generate-dialog");
}

// The question count is a whole number as the user's language writes it:
// "12,5" is refused under the field and stays as typed (it was 125, then 60,
// without a word), nothing is sent; a count that reads goes as its digits.
void TestViewExams::questionCountTypedInTheUsersLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("sent");  // empty: refused
  QTest::newRow("es decimals") << "es" << "12,5" << "";
  QTest::newRow("fr whole") << "fr" << "12" << "12";
}

void TestViewExams::questionCountTypedInTheUsersLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, typed);
  QFETCH(QString, sent);
  const QString generate = kExams + "generate/";
  m_gateway->on("POST", generate, FakeResponse::json(201, QJsonObject{{"id", 6}, {"subject", "Biology"}, {"topic", "Cells"},
                                                                        {"created_at", "2026-12-02T08:00:00Z"}}));
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
  QVERIFY(m_view->click("generateExamButton"));
  QVERIFY(m_view->waitForPopup("generateDialog"));
  QTRY_VERIFY(shown(anywhere("examQuestionCountField")));
  QVERIFY(m_view->clickInSight("examQuestionCountField"));
  QVERIFY(anywhere("examQuestionCountField")->hasActiveFocus());
  m_view->typeText(typed);
  QCOMPARE(textOf(anywhere("examQuestionCountField")), typed);
  QVERIFY(m_view->click("generateDialogSave"));
  if (sent.isEmpty()) {
    QTRY_COMPARE(textOf(anywhere("examQuestionCountError")), Translator::translate("enter_whole_number"));
    QCOMPARE(textOf(anywhere("examQuestionCountField")), typed);
    QVERIFY(popupOpen("generateDialog"));
    QCOMPARE(m_gateway->count("POST", generate), 0);
  } else {
    QTRY_COMPARE(m_gateway->count("POST", generate), 1);
    QCOMPARE(m_gateway->requestsTo("POST", generate).value(0).json().value("question_count").toString(), sent);
    QTRY_VERIFY(popupGone("generateDialog"));
  }
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
}

// Next by Return to the last question, where Next hides: the focus it had
// goes to a control in sight, drawn with its ring, not left on the hidden
// button for the next Return to press unseen. Closed there and opened again
// on the first question, the dialog gives back the focus of the last time
// (Previous, hidden there): it goes on to one in sight too.
void TestViewExams::hiddenButtonsHandTheFocusOn() {
  const auto focusShown = [this] {
    const QQuickItem* focused = m_view->window()->activeFocusItem();
    return shown(focused) && ViewHarness::showsFocus(focused);
  };
  QVERIFY(m_view->tabTo("doExam:5"));
  m_view->pressKey(Qt::Key_Return);
  QVERIFY(m_view->waitForPopup("examDialog"));
  for (const int question : {1, 2}) {
    QVERIFY(m_view->tabTo("nextQuestion", 10));
    m_view->pressKey(Qt::Key_Return);
    QTRY_VERIFY(slidTo(question));
  }
  QTRY_VERIFY(!shown(anywhere("nextQuestion")));
  QTRY_VERIFY(focusShown());
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(popupGone("examDialog"));
  QTRY_VERIFY2(m_view->window()->activeFocusItem() == anywhere("doExam:5"), qPrintable(QDebug::toString(m_view->window()->activeFocusItem())));
  m_view->pressKey(Qt::Key_Return);
  QVERIFY(m_view->waitForPopup("examDialog"));
  QTRY_VERIFY(slidTo(0));
  QTRY_VERIFY(focusShown());
}

void TestViewExams::attemptsOpenTheirResult() {
  m_gateway->on("GET", kExams + "5/attempts/",
                FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 3}, {"score", 1}, {"total", 3},
                                                               {"submitted_at", "2026-12-14T09:05:00"},
                                                               {"answers", QJsonArray{}}}}));
  QVERIFY(m_view->click("attempts:5"));
  QVERIFY(m_view->waitForPopup("attemptsDialog"));
  QTRY_VERIFY(shown(anywhere("attempt:0")));
  m_view->waitForFrame();
  // The title row stands above the first card, which is seen whole.
  QQuickItem* close = anywhere("attemptsDialogClose");
  QVERIFY2(close->mapToScene({0, close->height()}).y() <= anywhere("attempt:0")->mapToScene({0, 0}).y(),
           qPrintable(QStringLiteral("close glyph ends at %1, the first attempt starts at %2")
                          .arg(close->mapToScene({0, close->height()}).y())
                          .arg(anywhere("attempt:0")->mapToScene({0, 0}).y())));
  QTRY_VERIFY(inSight(anywhere("attempt:0")));
  QCOMPARE(textOf(anywhere("attemptTime:0")), text("submitted_at") + ": 14 Dec 2026, 9:05 AM");
  QVERIFY(m_view->click("attempt:0"));
  QVERIFY(m_view->waitForPopup("resultDialog"));
  QVERIFY(popupOpen("attemptsDialog"));  // the result opens above the list
  QCOMPARE(textOf(anywhere("resultScore")), text("score") + ": 1 / 3");
  // Both dialogs close by "Close" in white on blue.
  for (const char* dialog : {"attemptsDialogCancel", "resultDialogCancel"}) {
    QCOMPARE(anywhere(dialog)->property("backgroundColor").value<QColor>(), QColor(0xFF275AC5));
  }
}

QTEST_MAIN(TestViewExams)
#include "tst_view_exams.moc"
