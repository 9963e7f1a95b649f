// The ratings page's controller: what the "Set" buttons accept from the text
// prompt, what the "Get" buttons report, the read-only flag and the levels.

#include "controller/component/rating_bar_controller.h"
#include "helpers/utils/message_area.h"
#include "support/await_task.h"
#include "support/scripted_text_prompt.h"
#include "support/test_environment.h"

#include <QTest>

#include <memory>

namespace {

// Exercises the rating controller the way its page does: answers go in through a text prompt and
// results come back as snack bar messages. A test queues its answer in a ScriptedTextPrompt, runs
// the matching ask method to its end with awaitTask(), then reads the getters or calls a Get
// method and compares the message through this helper. The message area is a shared instance, so
// it is reset both before and after each test to keep an old message from passing for a new one.
QString ratingSnackBarText() { return MessageArea::instance()->snackBar().value(QStringLiteral("message")).toString(); }

}  // namespace

class TestGalleryRatings : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    MessageArea::instance()->resetForTesting();
  }
  void cleanup() {
    MessageArea::instance()->resetForTesting();
    m_env.reset();
  }

  void setValue_data() {
    QTest::addColumn<QVariant>("answer");  // a text, or none for a dismissed prompt
    QTest::addColumn<int>("rating");
    // Whole numbers outside 0 to 5 are clamped to the nearer end, so 9 gives 5 and -3 gives 0.
    QTest::newRow("above the maximum") << QVariant("9") << 5;
    QTest::newRow("below zero") << QVariant("-3") << 0;
    QTest::newRow("within") << QVariant(" 4 ") << 4;
    // 3 is the rating the controller starts with, so in this row and those below it means that the
    // answer was ignored.
    QTest::newRow("letters") << QVariant("abc") << 3;
    QTest::newRow("empty") << QVariant("") << 3;
    QTest::newRow("a fraction") << QVariant("2.5") << 3;
    // Too large to convert, so it counts as unreadable and is not clamped to 5 like the 9 above.
    QTest::newRow("beyond any integer") << QVariant("99999999999999999999") << 3;
    // An invalid QVariant stands for a dismissed prompt, which differs from the valid but empty
    // text submitted two rows earlier.
    QTest::newRow("dismissed") << QVariant() << 3;
  }
  void setValue() {
    QFETCH(QVariant, answer);
    QFETCH(int, rating);
    ScriptedTextPrompt prompt;
    // The answer has to be queued before askValue() runs, since the prompt replies from this
    // script.
    answer.isValid() ? prompt.submitNext(answer.toString()) : prompt.dismissNext();
    RatingBarController controller;
    awaitTask(controller.askValue());
    QCOMPARE(controller.rating(), rating);
    QCOMPARE(controller.maximum(), 5);
    QCOMPARE(prompt.requests().size(), 1);
    QCOMPARE(prompt.requests().first().title, "Input numerical value");
    QCOMPARE(prompt.requests().first().hint, "Enter a value");
    QCOMPARE(prompt.requests().first().actionText, "Submit");
    QVERIFY(prompt.requests().first().numeric);
  }

  void setMaxValue_data() {
    QTest::addColumn<int>("ratingBefore");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("rating");
    QTest::newRow("8") << 3 << "8" << 8 << 3;
    QTest::newRow("20, the most") << 3 << "20" << 20 << 3;
    // Lowering the maximum pulls the rating down with it: 3 no longer fits under 1, so both end at
    // 1.
    QTest::newRow("1, the least") << 3 << "1" << 1 << 1;
    QTest::newRow("below the rating clamps it") << 3 << "2" << 2 << 2;
    // A maximum outside 1 to 20 is refused and 5 stays, whereas an out-of-range rating in
    // setValue() is clamped.
    QTest::newRow("0") << 3 << "0" << 5 << 3;
    QTest::newRow("-1") << 3 << "-1" << 5 << 3;
    QTest::newRow("21") << 3 << "21" << 5 << 3;
    // This still fits a 32-bit int, so it is the upper limit that refuses it and not a failed
    // conversion.
    QTest::newRow("2000000000") << 3 << "2000000000" << 5 << 3;
    QTest::newRow("x") << 3 << "x" << 5 << 3;
  }
  void setMaxValue() {
    QFETCH(int, ratingBefore);
    QFETCH(QString, answer);
    QFETCH(int, maximum);
    QFETCH(int, rating);
    ScriptedTextPrompt prompt;
    prompt.submitNext(answer);
    RatingBarController controller;
    // The column is not applied to the controller; it only confirms the starting rating the row's
    // expectations rest on.
    QCOMPARE(controller.rating(), ratingBefore);
    awaitTask(controller.askMaxValue());
    QCOMPARE(prompt.requests().first().title, "Input max value");
    QCOMPARE(controller.maximum(), maximum);
    QCOMPARE(controller.rating(), rating);
    controller.onGetValue();
    QCOMPARE(ratingSnackBarText(), QStringLiteral("Current rating value: %1").arg(rating));
    controller.onGetMaxValue();
    QCOMPARE(ratingSnackBarText(), QStringLiteral("Max value: %1").arg(maximum));
  }

  void stepSize_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("refused");  // what the snack bar says of the answer, if anything
    QTest::addColumn<QString>("shown");
    QTest::newRow("0.5") << "en" << "0.5" << "" << "Step size: 0.5";
    QTest::newRow("a whole number keeps a decimal place") << "en" << "2" << "" << "Step size: 2.0";
    QTest::newRow("letters") << "en" << "abc" << "" << "Step size: 1.0";
    // Names a floating-point value but not a usable step, so the initial 1.0 stays.
    QTest::newRow("not finite") << "en" << "inf" << "" << "Step size: 1.0";
    // In Spanish the point groups thousands, so "1.500" could mean 1500 or one and a half. The
    // answer is refused with a message offering both spellings, and the step stays at 1.0.
    QTest::newRow("es point before three digits")
        << "es" << "1.500" << "Escribe 1500 para el número entero o 1,500 para sus decimales" << "Step size: 1.0";
  }
  void stepSize() {
    QFETCH(QString, language);
    QFETCH(QString, answer);
    QFETCH(QString, refused);
    QFETCH(QString, shown);
    m_env->initStorage();
    TestEnvironment::useLanguage(language);
    ScriptedTextPrompt prompt;
    prompt.submitNext(answer);
    RatingBarController controller;
    awaitTask(controller.askStepSize());
    // Switched back before onGetStepSize(), so that every row expects its message in English. A
    // refusal was already shown during the task and keeps its Spanish text.
    TestEnvironment::useLanguage(QStringLiteral("en"));
    QCOMPARE(prompt.requests().first().title, "Input step size");
    // Has to be read before onGetStepSize(), which replaces the message.
    if (!refused.isEmpty()) QCOMPARE(ratingSnackBarText(), refused);
    controller.onGetStepSize();
    QCOMPARE(ratingSnackBarText(), shown);
  }

  void flagsAndStars() {
    RatingBarController controller;
    // Stars are numbered from 0, so clicking star 4 gives a rating of 5.
    controller.onRatingStar(4);
    QCOMPARE(controller.rating(), 5);
    controller.onGetReadOnlyValue();
    QCOMPARE(ratingSnackBarText(), "Readonly: false");
    controller.toggleReadOnly();
    // If the click counted, the rating would drop to 1.
    controller.onRatingStar(0);
    QCOMPARE(controller.rating(), 5);  // read-only stars ignore clicks
    controller.onGetReadOnlyValue();
    QCOMPARE(ratingSnackBarText(), "Readonly: true");

    controller.getIsPreSetValue();
    QCOMPARE(ratingSnackBarText(), "IsPreset: false");
    controller.onToggleIsPreset();
    controller.getIsPreSetValue();
    QCOMPARE(ratingSnackBarText(), "IsPreset: true");

    // Read-only is still on here, yet the reset goes through: the flag holds back star clicks, not
    // this call.
    controller.resetValue();
    controller.onGetValue();
    QCOMPARE(ratingSnackBarText(), "Current rating value: 0");
  }

  void levels() {
    RatingBarController controller;
    QCOMPARE(controller.selectedLevel(), 1);
    QCOMPARE(controller.levelItems().last().toMap().value("text").toString(), "Excellent");
    // Either way of choosing a level has to keep selectedLevel() and starLevel() equal.
    controller.onProgressiveEnhancement(4);
    QCOMPARE(controller.selectedLevel(), 4);
    QCOMPARE(controller.starLevel(), 4);
    // Levels are stored as the star's own index, with no one added as there is for ratings: star 0
    // gives level 0.
    controller.onLevelStar(0);
    QCOMPARE(controller.selectedLevel(), 0);
    QCOMPARE(controller.starLevel(), 0);
  }
};

QTEST_MAIN(TestGalleryRatings)
#include "tst_gallery_ratings.moc"
