// The gallery's modals page: each of the 29 triggers opens its dialog, which
// is the pop-up on top of the register while open (Back closes it), is named for a screen reader (its heading, or its
// action) with its controls told apart, and closes by one of its own controls;
// a tap outside
// closes every dialog but the static one, which Escape leaves open too; the positioned dialogs keep to
// their band; the form dialogs' check boxes start unticked.
#include "helpers/widgets/popup_register.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/accessibility_check.h"
#include "support/gallery_page.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Checks the dialogs of one gallery page, mostly row by row from data tables. The page is opened
// once in initTestCase and shared by the slots, so a slot has to leave its dialog closed and the
// navigation depth as it found it. A dialog is opened by its trigger, or in the band test by the
// page's own show method, and is then looked up by its builder name. Qt Test runs the slots in
// declaration order, so the band test, which reopens the page at other sizes, comes after those
// that need the tall window.
class TestViewGalleryModals : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;
  // Depth with the page alone. A dialog must not add to it, and closing one must not lower it, or
  // Back would have left the page instead.
  int m_pageDepth = 0;

  void openPage(int width, int height) {
    const bool opened = m_gallery.open(RoutesName::baseUiModel(), width, height);
    // Stored before the check below: QVERIFY returns on failure, which would leave m_view pointing
    // at the view of the previous open.
    m_view = m_gallery.view();
    QVERIFY(opened);
    m_pageDepth = NavigationService::instance()->depth();
  }

  bool clickInPage(QQuickItem* item) { return m_gallery.clickInPage(item); }

  // Goes through the popups of that name and takes the first visible one, so one that exists but
  // is closed does not count. Null means none is open.
  QObject* popup(const QString& name) const {
    for (QObject* candidate : m_view->popups(name)) {
      if (candidate->property("visible").toBool()) return candidate;
    }
    return nullptr;
  }

  // Clicks the page item "trigger:" plus the builder, such as "trigger:topModal", and waits for
  // the popup of the same builder name. False when either step fails.
  bool openByTrigger(const QString& builder) {
    if (!clickInPage(m_view->findInPage(QStringLiteral("trigger:") + builder))) return false;
    return m_view->waitForPopup(builder);
  }

  void tapOutside() {
    // Counts as outside only while no dialog reaches the window's top left corner; the full width,
    // top and left dialogs are tapped here too.
    QTest::mouseClick(m_view->window(), Qt::LeftButton, {}, QPoint(4, 4));
    // Gives a close time to begin. The static row checks right after this that its dialog is still
    // open, and would otherwise pass too early.
    ViewHarness::settle(30);
  }

 private slots:
  void initTestCase() { openPage(1280, 1400); }
  void cleanupTestCase() {
    m_gallery.close();
    m_view = nullptr;
  }

  // The closer is the object name of a control to click, except for the words "escape" and "back",
  // which the test turns into a key press and a navigation call.
  void eachTriggerOpensItsDialog_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<bool>("dismissible");
    const auto row = [](const char* builder, const char* closer, bool dismissible = true) {
      QTest::newRow(builder) << QString::fromLatin1(builder) << QString::fromLatin1(closer) << dismissible;
    };
    row("standardModal", "modalClose");
    row("largeModal", "modalHeadingClose");
    row("smallModal", "modalHeadingClose");
    row("fullWidthModal", "modalSave");
    row("scrollableModal", "modalClose");
    row("signUpModal", "escape");
    row("loginModal", "back");
    row("successModal", "modalContinue");
    row("infoModal", "modalContinue");
    row("warningModal", "modalContinue");
    row("dangerModal", "modalContinue");
    row("pinkModal", "modalContinue");
    row("purpleModal", "modalContinue");
    row("topModal", "modalClose");
    row("bottomModal", "modalSave");
    row("centerModal", "modalHeadingClose");
    row("rightModal", "modalClose");
    row("leftModal", "modalSave");
    // Needs the false: its first opening closes by the icon, its second, after the tap that must
    // not close it, by modalClose.
    row("staticModal", "staticModalCloseIcon", false);
    row("primaryHeading", "colorHeadingClose");
    row("successHeader", "modalSave");
    row("infoHeader", "modalClose");
    row("warningHeader", "colorHeadingClose");
    row("dangerHeader", "modalSave");
    row("primaryFill", "modalClose");
    row("successFill", "colorHeadingClose");
    row("infoFill", "modalSave");
    row("warningFill", "modalClose");
    row("dangerFill", "colorHeadingClose");
  }
  void eachTriggerOpensItsDialog() {
    QFETCH(QString, builder);
    QFETCH(QString, closer);
    QFETCH(bool, dismissible);
    auto* navigation = NavigationService::instance();

    // Taken before the dialog opens and subtracted below, so the row answers only for what the
    // dialog adds: with A on the page and A and B under the dialog, only B fails.
    const QStringList pageFaults = shownAccessibilityFaults(m_view->window());
    QVERIFY2(openByTrigger(builder), qPrintable(builder));
    // The open dialog is what Back closes first, over the page.
    QCOMPARE(PopupRegister::instance()->top(), popup(builder));
    QCOMPARE(navigation->depth(), m_pageDepth);
    QStringList faults = shownAccessibilityFaults(m_view->window());
    faults.removeIf([&pageFaults](const QString& fault) { return pageFaults.contains(fault); });
    // QVERIFY2 leaves the function on failure, so a dialog that obeys Escape is closed first and
    // does not stand in the way of the next row.
    if (!faults.isEmpty()) m_view->pressKey(Qt::Key_Escape);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (closer == QLatin1String("escape")) {
      m_view->pressKey(Qt::Key_Escape);
    } else if (closer == QLatin1String("back")) {
      navigation->back();
    } else {
      QVERIFY2(m_view->click(closer), qPrintable(closer));
    }
    QTRY_VERIFY(m_view->popupGone(builder));
    QCOMPARE(PopupRegister::instance()->count(), 0);
    // An unchanged depth and path show that the close took the dialog and not the page, which
    // matters most for the "back" row.
    QCOMPARE(navigation->depth(), m_pageDepth);
    QCOMPARE(navigation->currentPath(), RoutesName::baseUiModel());

    // A tap outside closes it, but for the static dialog.
    QVERIFY(openByTrigger(builder));
    tapOutside();
    if (dismissible) {
      QTRY_VERIFY(m_view->popupGone(builder));
    } else {
      QVERIFY(popup(builder) != nullptr);
      QVERIFY(m_view->click(QStringLiteral("modalClose")));
      QTRY_VERIFY(m_view->popupGone(builder));
    }
    QCOMPARE(navigation->depth(), m_pageDepth);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // The static dialog stays open on Escape as on a tap outside: its close
  // glyph, "Close" and "Save" close it. Back (Alt+Left), the application's
  // own navigation, closes it as it closes every dialog, and the page stays.
  void staticDialogStaysOnEscape() {
    auto* navigation = NavigationService::instance();
    QVERIFY(openByTrigger(QStringLiteral("staticModal")));
    m_view->pressKey(Qt::Key_Escape);
    // qWaitFor gives false only when the dialog never went within the second, so a passing run
    // always spends that whole second here.
    QVERIFY(!QTest::qWaitFor([this] { return m_view->popupGone(QStringLiteral("staticModal")); }, 1000));
    QVERIFY(popup(QStringLiteral("staticModal")) != nullptr);
    QTest::keyClick(m_view->window(), Qt::Key_Left, Qt::AltModifier);
    QTRY_VERIFY(m_view->popupGone(QStringLiteral("staticModal")));
    QCOMPARE(navigation->depth(), m_pageDepth);
    QCOMPARE(navigation->currentPath(), RoutesName::baseUiModel());

    QVERIFY(openByTrigger(QStringLiteral("staticModal")));
    QVERIFY(m_view->click(QStringLiteral("modalSave")));
    QTRY_VERIFY(m_view->popupGone(QStringLiteral("staticModal")));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // The box is the check box's object name; the flag is the dialog's property it must drive.
  void formCheckBoxesStartUntickedAndFlipOnce_data() {
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("flag");
    QTest::newRow("sign up") << "signUpModal" << "acceptTermsBox" << "acceptTerms";
    QTest::newRow("login") << "loginModal" << "rememberMeBox" << "rememberMe";
  }
  void formCheckBoxesStartUntickedAndFlipOnce() {
    QFETCH(QString, builder);
    QFETCH(QString, box);
    QFETCH(QString, flag);
    // The second opening is what proves the reset, as the first one is closed with its box ticked.
    for (int opening = 0; opening < 2; ++opening) {
      QVERIFY(openByTrigger(builder));
      QObject* dialog = popup(builder);
      // Each field's label stands clear below the field above it.
      QVERIFY(m_view->waitForFrame());
      QList<QQuickItem*> fields;
      (void)ViewHarness::firstItem(qobject_cast<QQuickItem*>(dialog->property("contentItem").value<QObject*>()),
                             [&fields](QQuickItem* item) {
                               if (item->objectName().startsWith(QLatin1String("modalField:"))) fields << item;
                               return false;
                             });
      // With fewer than two fields the loop below would compare nothing and pass.
      QVERIFY(fields.size() >= 2);
      for (qsizetype i = 1; i < fields.size(); ++i) {
        QQuickItem* label = fields.at(i)->parentItem()->childItems().first();
        const qreal aboveBottom = fields.at(i - 1)->mapToScene(QPointF(0, fields.at(i - 1)->height())).y();
        // A field ending at y 200 needs the next label to start at 208 or lower.
        QVERIFY2(label->mapToScene(QPointF()).y() >= aboveBottom + 8, qPrintable(fields.at(i)->objectName()));
      }
      QCOMPARE(dialog->property(qPrintable(flag)).toBool(), false);
      QCOMPARE(m_view->find(box)->property("checked").toBool(), false);
      QVERIFY(m_view->click(box));
      QCOMPARE(dialog->property(qPrintable(flag)).toBool(), true);
      QCOMPARE(m_view->find(box)->property("checked").toBool(), true);
      QVERIFY(m_view->click(box));
      QCOMPARE(dialog->property(qPrintable(flag)).toBool(), false);
      // Third click, so the box is ticked again when the dialog closes.
      QVERIFY(m_view->click(box));
      // The form's own button leaves it open.
      QVERIFY(m_view->click(builder == QLatin1String("signUpModal") ? QStringLiteral("signUpFree")
                                                                     : QStringLiteral("signIn")));
      QVERIFY(popup(builder) != nullptr);
      m_view->pressKey(Qt::Key_Escape);
      QTRY_VERIFY(m_view->popupGone(builder));
    }
  }

  void positionedDialogsKeepToTheirBand_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1280 x 720") << 1280 << 720;
    QTest::newRow("300 x 300") << 300 << 300;
  }
  void positionedDialogsKeepToTheirBand() {
    QFETCH(int, width);
    QFETCH(int, height);
    openPage(width, height);
    QQuickItem* page = m_view->currentPage();
    for (const QString& builder : {QStringLiteral("topModal"), QStringLiteral("leftModal"),
                                   QStringLiteral("bottomModal"), QStringLiteral("rightModal")}) {
      // Called by name with its result ignored; a call that fails shows up as a popup that never
      // comes.
      QMetaObject::invokeMethod(page, "show", Q_ARG(QString, builder));
      QVERIFY(m_view->waitForPopup(builder));
      QObject* dialog = popup(builder);
      const QRectF box(dialog->property("x").toReal(), dialog->property("y").toReal(),
                       dialog->property("width").toReal(), dialog->property("height").toReal());
      const QVariantMap insets = dialog->property("insets").toMap();
      if (width == 1280) {
        if (builder == QLatin1String("topModal")) {
          // The inset leaves the band: 720 - 370 = 350 from the top here, and 1280 - 930 = 350
          // from the left for leftModal.
          QCOMPARE(insets.value("bottom").toDouble(), 370.0);
          QVERIFY2(box.top() >= 0 && box.bottom() <= 350, qPrintable(builder));
        } else if (builder == QLatin1String("leftModal")) {
          QCOMPARE(insets.value("right").toDouble(), 930.0);
          QVERIFY2(box.left() >= 0 && box.right() <= 350, qPrintable(builder));
        } else if (builder == QLatin1String("bottomModal")) {
          QVERIFY(box.top() >= 720 - 350 && box.bottom() <= 720);
        } else {
          QVERIFY(box.left() >= 1280 - 350 && box.right() <= 1280);
        }
        QCOMPARE(box.width(), 300.0);
      } else {
        // A band of 350 does not fit in a 300 window, so the insets drop to zero and the dialog
        // need only stay inside the window.
        for (const char* side : {"left", "top", "right", "bottom"}) QCOMPARE(insets.value(side).toDouble(), 0.0);
        QVERIFY(box.left() >= 0 && box.right() <= 300 && box.top() >= 0 && box.bottom() <= 300);
      }
      NavigationService::instance()->back();
      // Has to be gone before the next show, so that two dialogs never overlap.
      QTRY_VERIFY(m_view->popupGone(builder));
    }
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestViewGalleryModals)
#include "tst_view_gallery_modals.moc"
