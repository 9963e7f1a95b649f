// The ratings page in the window: the "Set" buttons ask through the kit's
// text prompt and the star rows follow; read-only stars ignore clicks; the
// drop-down and its stars drive each other.
#include "controller/component/rating_bar_controller.h"
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QQuickItem>
#include <QTest>

class TestViewGalleryRatings : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  // Star names count from 0, so waiting for Star4 means waiting until five stars exist. m_view is
  // set before the first check because a failing QVERIFY returns at once.
  void start(int width, int height) {
    const bool opened = m_gallery.open(RoutesName::extendedUiRatings(), width, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
    QTRY_VERIFY(m_view->findInPage("editableStarsStar4") != nullptr);
    ViewHarness::settle(30);
  }

  [[nodiscard]] RatingBarController* controller() const {
    return ControllerRegistry::instance()->find<RatingBarController>();
  }

  /// Clicks a button of the editable row's card and answers its prompt.
  void answerPrompt(const QString& button, const QString& text) {
    // The button is found by its caption behind a fixed prefix, so "Set value" becomes "rating:Set
    // value".
    QVERIFY(m_view->click(QStringLiteral("rating:") + button));
    QVERIFY(m_view->waitForPopup(QStringLiteral("textPrompt")));
    // The field must be empty before typing, which shows that no answer is left over from an
    // earlier prompt.
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("textPromptInputField"))), QString());
    QVERIFY(m_view->typeInto(QStringLiteral("textPromptInputField"), text));
    QVERIFY(m_view->click(QStringLiteral("textPromptSave")));
    // Waits for the prompt to go, so that the caller's next click meets the page and not the
    // closing popup.
    QVERIFY(m_view->waitForPopupGone(QStringLiteral("textPrompt")));
  }

 private slots:
  // The theme outlives the page, so it is set back to light here for whichever test or row comes
  // next.
  void cleanup() {
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    m_gallery.close();
    m_view = nullptr;
  }

  void promptSetsTheEditableRow() {
    start(1280, 1400);
    answerPrompt(QStringLiteral("Set max value"), QStringLiteral("8"));
    // A maximum of 8 gives the stars 0 to 7, so Star7 is the last to appear. The rating of 3 must
    // survive the longer row.
    QTRY_VERIFY(m_view->findInPage("editableStarsStar7") != nullptr);
    QCOMPARE(controller()->maximum(), 8);
    QCOMPARE(controller()->rating(), 3);

    // Enter in the field submits too, and each prompt starts empty.
    QVERIFY(m_view->click(QStringLiteral("rating:Set value")));
    QVERIFY(m_view->waitForPopup(QStringLiteral("textPrompt")));
    QVERIFY(m_view->typeInto(QStringLiteral("textPromptInputField"), QStringLiteral("6")));
    m_view->pressKey(Qt::Key_Return);
    QTRY_COMPARE(controller()->rating(), 6);
    QTRY_VERIFY(m_view->popupGone(QStringLiteral("textPrompt")));

    // Escape dismisses: nothing changes, and the next prompt still opens.
    QVERIFY(m_view->click(QStringLiteral("rating:Set value")));
    QVERIFY(m_view->waitForPopup(QStringLiteral("textPrompt")));
    // The 1 differs from the current 6, so an Escape that submitted by mistake would show in the
    // rating.
    QVERIFY(m_view->typeInto(QStringLiteral("textPromptInputField"), QStringLiteral("1")));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone(QStringLiteral("textPrompt")));
    // A value that must not change cannot be waited for. The pause gives a late change the time to
    // show before the comparison.
    ViewHarness::settle(30);
    QCOMPARE(controller()->rating(), 6);
    answerPrompt(QStringLiteral("Set value"), QStringLiteral("2"));
    QTRY_COMPARE(controller()->rating(), 2);
  }

  void readOnlyStarsIgnoreClicks() {
    start(1280, 1400);
    // A rating is the star's index plus one: clicking Star4 gives 5.
    QVERIFY(m_view->click(QStringLiteral("editableStarsStar4")));
    QTRY_COMPARE(controller()->rating(), 5);
    QVERIFY(m_view->click(QStringLiteral("rating:Toggle readonly")));
    QTRY_VERIFY(controller()->readOnly());
    // The click itself must still report success; it is the rating that has to stay at 5. Had the
    // star reacted, the rating would have become 1.
    QVERIFY(m_view->click(QStringLiteral("editableStarsStar0")));
    ViewHarness::settle(30);
    QCOMPARE(controller()->rating(), 5);
    QVERIFY(!m_view->findInPage("editableStarsStar0")->isEnabled());
  }

  // Goes both ways: picking an entry must move the stars, then clicking a star must move the
  // selection.
  void levelsAndTheirStars() {
    start(1280, 1400);
    QVERIFY(m_view->click(QStringLiteral("levelSelect")));
    QTRY_VERIFY(ViewHarness::shown(m_view->find(QStringLiteral("levelSelectEntry:Excellent"))));
    QVERIFY(m_view->click(QStringLiteral("levelSelectEntry:Excellent")));
    QTRY_COMPARE(controller()->starLevel(), 4);
    // Levels count from 0, unlike the ratings of the editable row, so the first star stands for
    // level 0 and not 1.
    QVERIFY(m_view->click(QStringLiteral("levelStarsStar0")));
    QTRY_COMPARE(controller()->selectedLevel(), 0);
    QCOMPARE(controller()->starLevel(), 0);
  }

  // Two rows pair a width with a theme instead of trying all four combinations. Each row opens the
  // page anew.
  void looks_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dark");
    QTest::newRow("wide light") << 1280 << false;
    QTest::newRow("narrow dark") << 390 << true;
  }
  void looks() {
    QFETCH(int, width);
    QFETCH(bool, dark);
    start(width, 2400);
    // Switched once the page is open, so the stars and texts already drawn must follow the theme.
    if (dark) AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    controller()->onRatingStar(0);
    ViewHarness::settle(60);
    QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    // Twenty stars wrap inside the card; the prompt fits too.
    QVERIFY(m_view->click(QStringLiteral("rating:Set max value")));
    QVERIFY(m_view->waitForPopup(QStringLiteral("textPrompt")));
    // Measured again with the prompt open, since the first pass could not see its texts.
    faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(m_view->typeInto(QStringLiteral("textPromptInputField"), QStringLiteral("20")));
    QVERIFY(m_view->click(QStringLiteral("textPromptSave")));
    // Twenty stars are numbered 0 to 19, so Star19 appears only when the new maximum has reached
    // the row.
    QTRY_VERIFY(m_view->findInPage("editableStarsStar19") != nullptr);
    QVERIFY(m_view->waitForPopupGone(QStringLiteral("textPrompt")));
    // Lets the stars find their places after the prompt has closed, before any position is read.
    ViewHarness::settle(60);
    QQuickItem* stars = m_view->findInPage("editableStars");
    QQuickItem* last = m_view->findInPage("editableStarsStar19");
    // Maps the last star's right edge into the row's own coordinates. In a row 300 wide, twenty
    // stars of 24 on one line would end at 480 and fail; wrapped, the edge stays within 300.
    QVERIFY(last->mapToItem(stars, QPointF(last->width(), 0)).x() <= stars->width());
    // The longer row changes the card's layout, so the texts and contrasts are checked a third
    // time.
    faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

QTEST_MAIN(TestViewGalleryRatings)
#include "tst_view_gallery_ratings.moc"
