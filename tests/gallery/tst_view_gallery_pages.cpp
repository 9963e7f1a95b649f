// The gallery's alerts and notifications pages in the real root view:
// dismissing alerts, the live alert's filler, the snack bar's two forms, the
// customizer following the message type, and the notifications that go when
// the page closes.
#include "controller/component/alert_controller.h"
#include "controller/component/notification_controller.h"
#include "controller/controller_registry.h"
#include "helpers/utils/message_area.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// Searches depth first and tests the item itself before its children, so the first match in child
// order wins. It walks childItems(), the visual tree, and so also reaches items whose QObject
// parent lies elsewhere. A null item gives null, which lets a failed lookup be passed straight in.
QQuickItem* findIn(QQuickItem* item, const QString& name) {
  if (item == nullptr) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findIn(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

class TestViewGalleryPages : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  // The message area is one instance shared by the whole process, so it is emptied before the page
  // opens. m_view is stored before the check because a failing QVERIFY returns at once and would
  // skip the assignment.
  void open(const QString& route, int width = 1280, int height = 1400) {
    MessageArea::instance()->resetForTesting();
    const bool opened = m_gallery.open(route, width, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

  bool clickInPage(QQuickItem* item) { return m_gallery.clickInPage(item); }

  // Looks the controller up afresh on each call instead of keeping a pointer. The test that leaves
  // the page relies on this: it expects null once the controller is gone.
  template <typename T>
  T* controller() const {
    return ControllerRegistry::instance()->find<T>();
  }

  // Both helpers read the message area's state at the moment of the call, so a check after a click
  // must call them again rather than reuse an earlier map.
  static QVariantMap snackBar() { return MessageArea::instance()->snackBar(); }
  static QVariantMap banner() { return MessageArea::instance()->banner(); }

 private slots:
  // Qt Test runs this after each test, failed ones included. The page closes first and the message
  // area is reset last, so that nothing closing does to it reaches the next test.
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
    MessageArea::instance()->resetForTesting();
  }

  void dismissingAlertsOneByOne() {
    open(RoutesName::baseUiAlert());
    QVERIFY(ViewHarness::shown(m_view->findInPage(QStringLiteral("dismissibleAlert:Primary"))));
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("dismissAlert:Primary"))));
    // A dismissed alert must be gone from the page, not merely hidden: a hidden item would still
    // be found.
    QVERIFY(m_view->findInPage(QStringLiteral("dismissibleAlert:Primary")) == nullptr);
    // The next alert moved up: closing the first again removes "Secondary".
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("dismissAlert:Secondary"))));
    QVERIFY(m_view->findInPage(QStringLiteral("dismissibleAlert:Secondary")) == nullptr);
    QVERIFY(ViewHarness::shown(m_view->findInPage(QStringLiteral("dismissibleAlert:Success"))));

    // Together with Primary and Secondary these eight make the ten alerts. Each button is looked
    // up just before its click, since every dismissal changes the list, and the name passed to
    // QVERIFY2 tells which alert failed.
    for (const char* name : {"Success", "Error", "Warning", "Info", "Pink", "Purple", "Light", "Dark"}) {
      QVERIFY2(m_view->click(m_view->findInPage(QStringLiteral("dismissAlert:") + QLatin1String(name))), name);
    }
    QCOMPARE(controller<AlertController>()->colorVariants().size(), 0);
    // The card keeps its heading alone: its padding, the heading and the gap.
    QQuickItem* section = m_view->findInPage(QStringLiteral("dismissingAlerts"));
    auto* card = section->property("card").value<QQuickItem*>();
    QQuickItem* heading = nullptr;
    // findChildren follows QObject parents, and the loop keeps the last match. With no match
    // heading stays null, which the next check catches.
    for (QQuickItem* item : card->findChildren<QQuickItem*>(QStringLiteral("sectionHeading"))) heading = item;
    QVERIFY(heading);
    // Gives the layout time to take up the removals before the height is read.
    ViewHarness::settle(30);
    // A heading 24 high, for example, must give a card of 24 + 24 + 16 + 24 = 88.
    QCOMPARE(card->height(), 24 + heading->height() + 16 + 24);
    // The other sections keep their ten.
    QCOMPARE(m_view->findInPage(QStringLiteral("defaultAlert"))->property("card").value<QQuickItem*>()->height() >
                 10 * 30,
             true);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void liveAlertShowsTheSameFiller() {
    open(RoutesName::baseUiAlert());
    // Read once, before the first opening, so that both openings are held to the same text. A text
    // chosen anew at each opening would fail.
    const QString filler = controller<AlertController>()->dummyTexts().value(0);
    for (int opening = 0; opening < 2; ++opening) {
      QVERIFY(clickInPage(m_view->findInPage(QStringLiteral("showLiveAlert"))));
      QVERIFY(m_view->waitForPopup(QStringLiteral("liveAlertDialog")));
      QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("liveAlertText"))), filler);
      QVERIFY(m_view->click(QStringLiteral("liveAlertClose")));
      // The dialog must be gone before the next round, or the wait for the popup could be met by
      // the one still closing.
      QTRY_VERIFY(m_view->popupGone(QStringLiteral("liveAlertDialog")));
    }
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void snackBarFixedSpansFloatingIs300() {
    open(RoutesName::baseUiNotification());
    auto* page = controller<NotificationController>();
    QVERIFY(page);
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("showNotification"))));
    QQuickItem* bar = m_view->find(QStringLiteral("areaSnackBar"));
    QTRY_VERIFY(ViewHarness::shown(bar));
    // The width is read only after a frame, when the layout has been worked out.
    QVERIFY(m_view->waitForFrame());
    QCOMPARE(bar->width(), 300.0);
    QCOMPARE(ViewHarness::textOf(m_view->find(QStringLiteral("areaSnackBarText"))), QStringLiteral("norvia is awesome"));
    QVERIFY(ViewHarness::shown(m_view->find(QStringLiteral("areaSnackBarOk"))));
    QVERIFY(ViewHarness::shown(m_view->find(QStringLiteral("areaSnackBarClose"))));

    // The form and colour are set on the controller directly; the click that follows shows the bar
    // again with them. The bar item found earlier is measured again, so both forms have to be
    // drawn by that same item.
    page->onChangeBehavior(QStringLiteral("fixed"));
    page->onChangeColor(QStringLiteral("warning"));
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("showNotification"))));
    // The factor 1.0 turns the window's integer width into a double, the type of the item's width,
    // as QCOMPARE wants both sides alike.
    QCOMPARE(bar->width(), m_view->window()->width() * 1.0);
    QCOMPARE(bar->property("color").value<QColor>(), QColor::fromRgba(0xFFFEC20D));
    QQuickItem* text = m_view->find(QStringLiteral("areaSnackBarText"));
    // QColor::rgb() reports the colour as opaque, so the expected value needs FF in its top byte.
    QCOMPARE(text->property("label").value<QQuickItem*>()->property("color").value<QColor>().rgb(), QRgb(0xFF313A46));
    // "Ok" hides it.
    QVERIFY(m_view->click(QStringLiteral("areaSnackBarOk")));
    QCOMPARE(snackBar().value("visible").toBool(), false);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void bannerChoiceFollowsInTheCustomizer() {
    open(RoutesName::baseUiNotification());
    auto* page = controller<NotificationController>();
    QQuickItem* floating = m_view->findInPage(QStringLiteral("floatingTypeField"));
    // One box serves two settings: its words and its checked state go with the message type, which
    // is why this pointer is kept through the whole test.
    QQuickItem* second = m_view->findInPage(QStringLiteral("secondActionBox"));
    QVERIFY(ViewHarness::shown(floating));
    QCOMPARE(ViewHarness::textOf(second), QStringLiteral("Show ok Action"));
    // "Show ok Action" off while a toast is composed.
    QVERIFY(m_view->click(second));
    QCOMPARE(page->showOkAction(), false);

    // "Banner" chosen in "Message Type" with the keyboard.
    QQuickItem* type = m_view->findInPage(QStringLiteral("choice:Message Type"));
    // The key goes to the item with active focus, so the field has to take it first. The same
    // holds for the way back with the Up key.
    type->forceActiveFocus();
    m_view->pressKey(Qt::Key_Down);
    QCOMPARE(page->isBanner(), true);
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("customizerHeader"))), QStringLiteral("Banner Customizer"));
    QVERIFY(!floating->isVisible());
    QCOMPARE(ViewHarness::textOf(second), QStringLiteral("Show Leading Icon"));
    // The OK setting was just turned off, so a checked box here shows that it now reads the
    // leading icon's own value.
    QCOMPARE(second->property("checked").toBool(), true);
    QVERIFY(m_view->click(second));
    QCOMPARE(page->showLeadingIcon(), false);
    // Still false from the first click: the second click must have changed the icon setting alone.
    QCOMPARE(page->showOkAction(), false);

    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("showNotification"))));
    QQuickItem* bar = m_view->find(QStringLiteral("areaBanner"));
    QTRY_VERIFY(ViewHarness::shown(bar));
    QVERIFY(m_view->waitForFrame());
    QCOMPARE(bar->width(), m_view->window()->width() * 1.0);
    QVERIFY(!m_view->find(QStringLiteral("areaBannerLeading"))->isVisible());
    QVERIFY(m_view->click(QStringLiteral("areaBannerDismiss")));
    QCOMPARE(banner().value("visible").toBool(), false);

    type->forceActiveFocus();
    m_view->pressKey(Qt::Key_Up);
    QCOMPARE(page->isBanner(), false);
    QVERIFY(floating->isVisible());
    // Back on the toast the box shows the OK setting again, still off from the start of the test.
    QCOMPARE(second->property("checked").toBool(), false);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void leavingThePageTakesItsNotificationsAway() {
    open(RoutesName::baseUiNotification());
    auto* page = controller<NotificationController>();
    // The order matters here. The snack bar is shown while sticky is on, then sticky is turned off
    // before the banner is shown, so that the banner has a running timer. Leaving the page then
    // has to clear two messages at once, one of them with its timer still pending.
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("stickySwitch"))));
    QCOMPARE(page->isSticky(), true);
    page->onChangeShowCloseIcon(false);
    page->onAction(false);
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("showNotification"))));
    page->setBannerType(true);
    page->onChangeSticky(false);
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("showNotification"))));
    QVERIFY(page->bannerTimerActive());
    QVERIFY(snackBar().value("visible").toBool());
    QVERIFY(banner().value("visible").toBool());

    // Replaces the page through the navigation service, as an ordinary route change, instead of
    // closing the gallery as cleanup() does.
    NavigationService::instance()->offAllNamed(RoutesName::baseUiAlert());
    ViewHarness::settle(60);
    QVERIFY(controller<NotificationController>() == nullptr);
    QCOMPARE(snackBar().value("visible").toBool(), false);
    QCOMPARE(banner().value("visible").toBool(), false);
    // The state is already false by now; the drawn banner is given time to follow it.
    QTRY_VERIFY(!m_view->find(QStringLiteral("areaBanner"))->isVisible());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void samplesCloseOneByOne() {
    open(RoutesName::baseUiNotification());
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("basicToastClose"))));
    // Unlike the dismissed alerts, a closed sample stays in the page and is only hidden, so it can
    // still be looked up.
    QVERIFY(!m_view->findInPage(QStringLiteral("basicToast"))->isVisible());
    QQuickItem* one = m_view->findInPage(QStringLiteral("toastOnePrimary"));
    // The close button's name does not say which toast it belongs to, so the search is limited to
    // this card.
    QVERIFY(m_view->click(findIn(one, QStringLiteral("toastOneClose"))));
    QVERIFY(!one->isVisible());
    // Its neighbour must stay, which shows that each card keeps its own open state.
    QVERIFY(m_view->findInPage(QStringLiteral("toastOneSecondary"))->isVisible());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

// Supplies main() and runs the private slots in the order declared. The moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestViewGalleryPages)
#include "tst_view_gallery_pages.moc"
