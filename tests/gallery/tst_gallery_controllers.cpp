// The controllers of the gallery's alerts, modals and notifications pages,
// and the message area the notifications go to.
#include "controller/component/alert_controller.h"
#include "controller/component/modals_controller.h"
#include "controller/component/notification_controller.h"
#include "helpers/utils/message_area.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Flattens the variants to their "colorName" values, so a test can compare the order in one line.
// A map without that key gives an empty string, which then shows up in the comparison.
QStringList names(const QVariantList& variants) {
  QStringList out;
  for (const QVariant& v : variants) out.append(v.toMap().value(QStringLiteral("colorName")).toString());
  return out;
}

// Both helpers ask the shared MessageArea again on each call. A map kept in a local variable is a
// snapshot, so it has to be read anew after the next show.
QVariantMap snackBar() { return MessageArea::instance()->snackBar(); }
QVariantMap banner() { return MessageArea::instance()->banner(); }

}  // namespace

class TestGalleryControllers : public QObject {
  Q_OBJECT

 private:
  // Built in init() and destroyed in cleanup(), so each test function and each data row gets an
  // environment of its own.
  std::unique_ptr<TestEnvironment> m_env;

 private slots:
  // Qt Test calls init() before each test function and again before each data row, so one row does
  // not see the messages of the row before.
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    // The message area is a singleton that outlives m_env; a banner left in it would otherwise
    // still count as visible in the next test.
    MessageArea::instance()->resetForTesting();
  }
  void cleanup() {
    // Emptied while the environment still exists, in the reverse order of init().
    MessageArea::instance()->resetForTesting();
    m_env.reset();
  }

  void alertsAreDismissedInOrder() {
    AlertController controller;
    QCOMPARE(controller.dummyTexts().size(), 12);
    QCOMPARE(names(controller.colorVariants()),
             QStringList({"Primary", "Secondary", "Success", "Error", "Warning", "Info", "Pink", "Purple", "Light",
                          "Dark"}));
    QSignalSpy updates(&controller, &ReactiveController::updated);
    // The list closes up after a removal, so index 0 names a new alert the second time: Primary
    // goes first, then Secondary, and Success and Error lead the remaining eight.
    controller.removeColorToggle(0);
    controller.removeColorToggle(0);
    QCOMPARE(names(controller.colorVariants()).mid(0, 2), QStringList({"Success", "Error"}));
    QCOMPARE(updates.count(), 2);
    // Outside the list nothing happens.
    controller.removeColorToggle(8);
    // With eight alerts left the valid indexes are 0 to 7. The calls try 8, the first past the
    // end, and -1, before the start; neither may remove an entry or emit updated().
    controller.removeColorToggle(-1);
    QCOMPARE(controller.colorVariants().size(), 8);
    QCOMPARE(updates.count(), 2);
    while (!controller.colorVariants().isEmpty()) controller.removeColorToggle(controller.colorVariants().size() - 1);
    // Reached only if removing the last index shortens the list each time, as the loop above has
    // no other way out.
    QVERIFY(controller.colorVariants().isEmpty());
    // A new visit starts with all ten.
    QCOMPARE(AlertController().colorVariants().size(), 10);
  }

  void variantColoursReadBase16() {
    // The text holds alpha, red, green and blue as two hex digits each: ff 00 7b ff is opaque with
    // red 0, green 123 and blue 255.
    QCOMPARE(AlertController::variantColor(QStringLiteral("0xff007bff")), QColor::fromRgba(0xFF007BFF));
    QCOMPARE(AlertController::variantColor(QStringLiteral("0xfff8f9fa")), QColor::fromRgba(0xFFF8F9FA));
    // The alpha digits here are 00, yet the colour has to come out opaque: the alpha in the text
    // does not decide the result.
    QCOMPARE(AlertController::variantColor(QStringLiteral("0x00dc3545")).alpha(), 255);
  }

  // The inset is the extent minus 350, held at 0 from below: 1280 gives 930 and 720 gives 370,
  // while 300 would give -50 and so becomes 0. The 350 row is the exact turning point.
  void positionedInsetIsExtentLess350NeverNegative_data() {
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("inset");
    QTest::newRow("1280 wide") << 1280.0 << 930.0;
    QTest::newRow("720 high") << 720.0 << 370.0;
    QTest::newRow("exactly the band") << 350.0 << 0.0;
    QTest::newRow("300, smaller than the band") << 300.0 << 0.0;
    QTest::newRow("nothing") << 0.0 << 0.0;
  }
  void positionedInsetIsExtentLess350NeverNegative() {
    QFETCH(double, extent);
    QFETCH(double, inset);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so the three
    // zero rows need an exact 0.0.
    QCOMPARE(ModalsController::positionedInset(extent), inset);
  }

  void modalsTextsStayForOneVisit() {
    ModalsController controller;
    QCOMPARE(controller.dummyTexts().size(), 12);
    // The wording is not compared; twelve texts that end in a full stop are enough.
    for (const QString& text : controller.dummyTexts()) QVERIFY(text.endsWith(QLatin1Char('.')));
  }

  // Runs the same steps for both message types; the flag goes straight to setBannerType().
  void emptyTitleAsksForOne_data() {
    QTest::addColumn<bool>("banner");
    QTest::newRow("snack bar") << false;
    QTest::newRow("banner") << true;
  }
  void emptyTitleAsksForOne() {
    QFETCH(bool, banner);
    NotificationController controller;
    QCOMPARE(controller.toastTextController()->text(), QStringLiteral("norvia is awesome"));
    controller.setBannerType(banner);
    // The title starts out filled, so it has to be emptied before show() falls back to asking for
    // one.
    controller.toastTextController()->setText(QString());
    controller.show();
    // The fetched flag hides the helper function of the same name, so the function has to be
    // called as ::banner().
    const QVariantMap shown = banner ? ::banner() : snackBar();
    QCOMPARE(shown.value("visible").toBool(), true);
    QCOMPARE(shown.value("message").toString(), QStringLiteral("Please set title"));
    // The other kind must stay hidden, which shows that show() picks one of the two by the banner
    // type and does not raise both.
    QCOMPARE((banner ? snackBar() : ::banner()).value("visible").toBool(), false);
  }

  void snackBarTakesTheCustomizersChoices() {
    NotificationController controller;
    controller.show();
    QVariantMap shown = snackBar();
    QCOMPARE(shown.value("message").toString(), QStringLiteral("norvia is awesome"));
    QCOMPARE(shown.value("floating").toBool(), true);
    // A floating snack bar has a width of 300; the fixed one further down reports 0.
    QCOMPARE(shown.value("width").toInt(), 300);
    QCOMPARE(shown.value("okAction").toBool(), true);
    QCOMPARE(shown.value("closeIcon").toBool(), true);
    QCOMPARE(shown.value("duration").toInt(), 3000);
    QCOMPARE(shown.value("color").value<QColor>(), QColor::fromRgba(0xFF275AC5));
    // Kept to tell the second snack bar from this one, as a new message gets a new id.
    const int first = shown.value("id").toInt();

    controller.onChangeBehavior(QStringLiteral("fixed"));
    controller.onAction(false);
    controller.onChangeShowCloseIcon(false);
    controller.onChangeSticky(true);
    controller.onChangeColor(QStringLiteral("success"));
    // Empty choices change nothing.
    controller.onChangeColor(QVariant());
    controller.onChangeShowCloseIcon(QVariant());
    // These empty values come after the real choices on purpose. Floating and the close icon start
    // as true and are false by now, so a handler that fell back to its default would be caught by
    // the checks below.
    controller.onChangeBehavior(QString());
    controller.show();
    shown = snackBar();
    // The new one replaced the one shown.
    QVERIFY(shown.value("id").toInt() != first);
    QCOMPARE(shown.value("floating").toBool(), false);
    QCOMPARE(shown.value("width").toInt(), 0);
    QCOMPARE(shown.value("okAction").toBool(), false);
    QCOMPARE(shown.value("closeIcon").toBool(), false);
    // Sticky is expressed as a very long duration, not as a flag: 10,000,000 ms is about 2 hours
    // 47 minutes, against 3000 ms otherwise.
    QCOMPARE(shown.value("duration").toInt(), 10'000'000);
    QCOMPARE(shown.value("color").value<QColor>(), QColor::fromRgba(0xFF17A497));
    QCOMPARE(shown.value("textColor").value<QColor>(), QColor(Qt::white));
  }

  void warningAndLightDrawInTheDarkInk_data() {
    QTest::addColumn<QString>("color");
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("warning") << "warning" << QRgb(0xFF313A46);
    QTest::newRow("light") << "light" << QRgb(0xFF313A46);
    QTest::newRow("info") << "info" << QRgb(0xFFFFFFFF);
    QTest::newRow("dark") << "dark" << QRgb(0xFFFFFFFF);
  }
  void warningAndLightDrawInTheDarkInk() {
    QFETCH(QString, color);
    QFETCH(QRgb, ink);
    NotificationController controller;
    controller.onChangeColor(color);
    // One colour choice feeds both kinds of message, so the snack bar and the banner have to
    // arrive at the same ink.
    controller.showSnackBar();
    controller.showMaterialBanner();
    QCOMPARE(snackBar().value("textColor").value<QColor>().rgba(), ink);
    QCOMPARE(banner().value("textColor").value<QColor>().rgba(), ink);
  }

  // onAction() is one handler for two settings. With the banner type on it writes the leading icon
  // and leaves the OK action alone; with it off it writes the OK action. Each setting keeps its
  // value while the other type is chosen.
  void secondBoxFollowsTheMessageType() {
    NotificationController controller;
    controller.setBannerType(true);
    controller.onAction(false);
    QCOMPARE(controller.showLeadingIcon(), false);
    QCOMPARE(controller.showOkAction(), true);
    controller.showMaterialBanner();
    // A banner without a leading icon carries an empty string for it.
    QCOMPARE(banner().value("leadingIcon").toString(), QString());
    controller.setBannerType(false);
    controller.onAction(false);
    QCOMPARE(controller.showOkAction(), false);
    QCOMPARE(controller.showLeadingIcon(), false);
    // Without the close icon the banner keeps an empty action.
    controller.onChangeShowCloseIcon(false);
    // Called directly, so a banner appears although the type is now set to the snack bar.
    controller.showMaterialBanner();
    QCOMPARE(banner().value("dismissAction").toBool(), false);
  }

  // The first timer would end at 3.0 s and the second, started at 1.0 s, at 4.0 s. At 3.3 s the
  // second banner must still be the current one, so showing it has to replace the running timer
  // and not add to it.
  void secondBannerStaysAFullThreeSeconds() {
    NotificationController controller;
    controller.showMaterialBanner();
    QTest::qWait(1000);
    controller.showMaterialBanner();
    const int second = banner().value("id").toInt();
    QTest::qWait(2300);  // 3.3 s after the first
    QCOMPARE(banner().value("id").toInt(), second);
    // About 0.7 s of the second banner's time is left; the limit of 1500 ms leaves room for a slow
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(banner().value("visible").toBool(), false, 1500);
    QCOMPARE(controller.bannerTimerActive(), false);
  }

  void stickyBannerCancelsTheEarlierTimer() {
    NotificationController controller;
    controller.showMaterialBanner();
    // Proves that a timer was running, without which the later check for none would mean nothing.
    QVERIFY(controller.bannerTimerActive());
    controller.onChangeSticky(true);
    controller.showMaterialBanner();
    QCOMPARE(controller.bannerTimerActive(), false);
    // Longer than the 3 s of the first banner, so a timer that was not cancelled would have hidden
    // the sticky one by now.
    QTest::qWait(3300);
    QCOMPARE(banner().value("visible").toBool(), true);
    // "Dismiss" hides it.
    MessageArea::instance()->hideCurrentBanner();
    QCOMPARE(banner().value("visible").toBool(), false);
  }

  void snackBarGoesAfterItsDuration() {
    NotificationController controller;
    controller.showSnackBar();
    // 300 ms short of the 3000 ms duration: the snack bar must still be there, and gone at the
    // latest 1500 ms on.
    QTest::qWait(2700);
    QCOMPARE(snackBar().value("visible").toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(snackBar().value("visible").toBool(), false, 1500);
  }

  // Closing the page stops the timer and takes away its banner and its sticky
  // snack bar; what another page showed since stays.
  void closingThePageTakesItsNotificationsAway() {
    auto controller = std::make_unique<NotificationController>();
    controller->onChangeSticky(true);
    controller->showSnackBar();
    // Sticky is switched off between the two messages, so onClose() meets both cases at once: a
    // sticky snack bar and a banner with a running timer.
    controller->onChangeSticky(false);
    controller->showMaterialBanner();
    QVERIFY(controller->bannerTimerActive());
    controller->onClose();
    QCOMPARE(controller->bannerTimerActive(), false);
    QCOMPARE(banner().value("visible").toBool(), false);
    QCOMPARE(snackBar().value("visible").toBool(), false);
    controller.reset();

    NotificationController page;
    page.showSnackBar();  // not sticky: it goes by itself
    page.onChangeSticky(true);
    page.showMaterialBanner();
    // Replaces the page's banner without going through its controller, so onClose() has to notice
    // that the banner shown is no longer its own.
    MessageArea::instance()->showBanner({QStringLiteral("elsewhere"), Qt::black, Qt::white, {}, true});
    page.onClose();
    QCOMPARE(banner().value("message").toString(), QStringLiteral("elsewhere"));
    // A snack bar that is not sticky is left to run out its time after the page closes, unlike the
    // sticky one above.
    QCOMPARE(snackBar().value("visible").toBool(), true);
  }
};

// QTEST_MAIN supplies main(). The .moc file is included after it because the Q_OBJECT class is
// defined in this .cpp, and the generated code has to see that definition.
QTEST_MAIN(TestGalleryControllers)
#include "tst_gallery_controllers.moc"
