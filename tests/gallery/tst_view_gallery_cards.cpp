// The gallery's cards and buttons pages in the real root view: the portlet
// cards, the shared toggle selection, and which filler each card shows.
#include "controller/component/base_ui/card_pages_controllers.h"
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/app_theme.h"
#include "helpers/utils/ink.h"
#include "route/navigation_service.h"
#include "support/gallery_page.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
void collectCards(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
  if (item == nullptr) return;
  if (item->objectName() == name) out.append(item);
  for (QQuickItem* child : item->childItems()) collectCards(child, name, out);
}
QList<QQuickItem*> cardItemsNamed(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> items;
  collectCards(root, name, items);
  return items;
}
QList<bool> toggleLook(QQuickItem* row) {
  QList<bool> checked;
  for (int i = 0; i < 3; ++i) {
    QList<QQuickItem*> button = cardItemsNamed(row, QStringLiteral("toggleButton%1").arg(i));
    checked << (!button.isEmpty() && button.first()->property("checked").toBool());
  }
  return checked;
}
}  // namespace

class TestViewGalleryCards : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  void open(const QString& route, int width = 1280, int height = 1400) {
    const bool opened = m_gallery.open(route, width, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
  }
  QList<QQuickItem*> portlets() { return cardItemsNamed(m_view->currentPage(), QStringLiteral("portlet")); }
  QQuickItem* inside(QQuickItem* portlet, const QString& name) {
    const QList<QQuickItem*> items = cardItemsNamed(portlet, name);
    return items.isEmpty() ? nullptr : items.first();
  }

 private slots:
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
  }

  void cardsShowTheirFillers() {
    open(QStringLiteral("/base_ui/cards"));
    auto* controller = m_view->currentPage()->property("controller").value<CardController*>();
    QVERIFY(controller);
    const QStringList fillers = controller->dummyTexts();
    const QList<QQuickItem*> shown = cardItemsNamed(m_view->currentPage(), QStringLiteral("cardFiller"));
    QVERIFY(shown.size() >= 10);
    for (QQuickItem* text : shown)
      if (text->isVisible()) QCOMPARE(ViewHarness::textOf(text), fillers.at(0));
    QStringList tiles;
    for (QQuickItem* text : cardItemsNamed(m_view->currentPage(), QStringLiteral("colorTileText")))
      tiles << ViewHarness::textOf(text);
    QCOMPARE(tiles, fillers.mid(0, 7));
    // A change of theme redraws with the same texts; a new visit draws new ones.
    controller->update();
    ViewHarness::settle(30);
    QCOMPARE(ViewHarness::textOf(shown.first()), fillers.at(0));
    NavigationService::instance()->offAllNamed(QStringLiteral("/base_ui/buttons"));
    ViewHarness::settle(60);
    NavigationService::instance()->offAllNamed(QStringLiteral("/base_ui/cards"));
    ViewHarness::settle(60);
    auto* again = m_view->currentPage()->property("controller").value<CardController*>();
    QVERIFY(again);
    QVERIFY(again->dummyTexts() != fillers);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void portletsActAlone() {
    open(QStringLiteral("/base_ui/cards"));
    QList<QQuickItem*> cards = portlets();
    QCOMPARE(cards.size(), 3);
    m_gallery.scrollTo(cards.first());
    const qreal thirdX = cards.at(2)->mapToScene(QPointF()).x();

    // Reload the first: spinner at once, gone after 2 s; the others unchanged.
    QVERIFY(m_view->click(inside(cards.at(0), QStringLiteral("portletReload"))));
    QTRY_VERIFY_WITH_TIMEOUT(ViewHarness::shown(inside(cards.at(0), QStringLiteral("portletSpinner"))), 500);
    QVERIFY(!ViewHarness::shown(inside(cards.at(1), QStringLiteral("portletSpinner"))));
    // Minimise during the reload: the text goes at once, the spinner stays.
    QVERIFY(m_view->click(inside(cards.at(0), QStringLiteral("portletMinimize"))));
    ViewHarness::settle(30);
    QVERIFY(!ViewHarness::shown(inside(cards.at(0), QStringLiteral("portletText"))));
    QVERIFY(ViewHarness::shown(inside(cards.at(0), QStringLiteral("portletSpinner"))));
    QTRY_VERIFY_WITH_TIMEOUT(!ViewHarness::shown(inside(cards.at(0), QStringLiteral("portletSpinner"))), 3000);
    QVERIFY(ViewHarness::shown(inside(cards.at(1), QStringLiteral("portletText"))));
    // Minimised, the card is its title row alone: the 30 high controls, 20 inside its edges.
    QTRY_COMPARE(inside(cards.at(0), QStringLiteral("portletCard"))->height(), 70.0);
    QVERIFY(inside(cards.at(1), QStringLiteral("portletCard"))->height() > 200);

    // Close the second during a reload: it is gone, the third keeps its place.
    QVERIFY(m_view->click(inside(cards.at(1), QStringLiteral("portletReload"))));
    QVERIFY(m_view->click(inside(cards.at(1), QStringLiteral("portletClose"))));
    ViewHarness::settle(30);
    QVERIFY(!ViewHarness::shown(inside(cards.at(1), QStringLiteral("portletCard"))));
    QCOMPARE(cards.at(2)->mapToScene(QPointF()).x(), thirdX);
    // A resize keeps the states.
    m_view->resize(1000, 1400);
    ViewHarness::settle(60);
    QVERIFY(!ViewHarness::shown(inside(cards.at(1), QStringLiteral("portletCard"))));
    QVERIFY(!ViewHarness::shown(inside(cards.at(0), QStringLiteral("portletText"))));

    // Leave during a reload: nothing happens later; back again, all three are open.
    QVERIFY(m_gallery.clickInPage(inside(cards.at(2), QStringLiteral("portletReload"))));
    NavigationService::instance()->offAllNamed(QStringLiteral("/base_ui/buttons"));
    QTest::qWait(CustomCardPortletsState::reloadMs + 300);
    NavigationService::instance()->offAllNamed(QStringLiteral("/base_ui/cards"));
    ViewHarness::settle(60);
    cards = portlets();
    QCOMPARE(cards.size(), 3);
    for (QQuickItem* card : cards) {
      QVERIFY(card->isVisible());
      QVERIFY(inside(card, QStringLiteral("portletText"))->isVisible());
    }
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void toggleRowsShareTheSelection() {
    open(QStringLiteral("/base_ui/buttons"));
    QQuickItem* icons = m_view->findInPage(QStringLiteral("iconToggles"));
    QQuickItem* labels = m_view->findInPage(QStringLiteral("labelToggles"));
    QVERIFY(icons && labels);
    m_gallery.scrollTo(icons);
    QCOMPARE(toggleLook(icons), (QList<bool>{true, false, false}));
    QCOMPARE(toggleLook(labels), (QList<bool>{true, false, false}));
    QVERIFY(m_view->click(cardItemsNamed(icons, QStringLiteral("toggleButton1")).first()));
    ViewHarness::settle(30);
    QCOMPARE(toggleLook(icons), (QList<bool>{false, true, false}));
    QCOMPARE(toggleLook(labels), (QList<bool>{false, true, false}));
    QVERIFY(m_view->click(cardItemsNamed(labels, QStringLiteral("toggleButton1")).first()));
    ViewHarness::settle(30);
    QCOMPARE(toggleLook(icons), (QList<bool>{false, true, false}));
    // The sample buttons change nothing.
    auto* controller = m_view->currentPage()->property("controller").value<ButtonsController*>();
    const int revision = controller->revision();
    QList<QQuickItem*> samples = cardItemsNamed(m_view->currentPage(), QStringLiteral("sampleButton"));
    QCOMPARE(samples.size(), 60);
    m_gallery.scrollTo(samples.first());
    QVERIFY(m_view->click(samples.first()));
    ViewHarness::settle(30);
    QCOMPARE(controller->revision(), revision);
    QCOMPARE(toggleLook(labels), (QList<bool>{false, true, false}));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void listGroupChoices() {
    open(QStringLiteral("/base_ui/list_group"), 1280, 2400);
    QQuickItem* page = m_view->currentPage();
    QStringList badges;
    for (QQuickItem* text : cardItemsNamed(page, QStringLiteral("countBadge"))) badges << ViewHarness::textOf(text);
    QCOMPARE(badges, QStringList({"12", "65", "5", "99", "8"}));
    // Every box holds what it shows inside its padding and, when it has one,
    // its 1-wide border, and is as large as both round it: the outlined rows
    // of "Contextual classes with Link" (11 and the border) keep the outer
    // size of the rows of "Contextual classes" (12); the horizontal items, the
    // numbered rows and the unselected custom-content boxes are 16 and the
    // border inside, the checkbox and radio boxes 12 and the border, the
    // framed lists' rows just inside the border.
    struct Box {
      QString name;
      int count;  // 0: those built (the horizontal list builds what is in sight)
      qreal inset;
      Qt::Orientations sized;  // the sides the box takes from what it holds
    };
    const QList<Box> table = {{"colouredRow", 9, 12, Qt::Vertical},       {"linkedRow", 9, 12, Qt::Vertical},
                              {"horizontalItem", 0, 17, Qt::Horizontal},  {"numberedRow", 3, 17, Qt::Vertical},
                              {"choiceBox", 2, 13, Qt::Vertical},         {"framedList", 5, 1, Qt::Vertical},
                              {"contentBox", 3, 17, {}}};
    // What a box holds: the item its padding places.
    const auto contentOf = [](QQuickItem* box) {
      // The kit's text (a page's own kind of it too) shows its words in its label.
      QQuickItem* text = ViewHarness::firstItem(box, [](QQuickItem* each) {
        return each->property("label").value<QQuickItem*>() != nullptr;
      });
      QQuickItem* held = text;
      while (held != nullptr && held->parentItem() != nullptr && held->parentItem()->parentItem() != nullptr &&
             held->parentItem()->parentItem()->parentItem() != box)
        held = held->parentItem();
      return held;
    };
    for (const Box& box : table) {
      const QList<QQuickItem*> boxes = cardItemsNamed(page, box.name);
      if (box.count > 0) QCOMPARE(boxes.size(), box.count);
      QVERIFY2(!boxes.isEmpty(), qPrintable(box.name));
      for (QQuickItem* each : boxes) {
        QQuickItem* held = contentOf(each);
        QVERIFY2(held != nullptr, qPrintable(box.name));
        // The first custom-content box, selected, has no border: 16 inside it.
        const qreal inset = box.name == "contentBox" && each->property("selected").toBool() ? 16 : box.inset;
        QCOMPARE(held->mapToItem(each, QPointF(0, 0)), QPointF(inset, inset));
        if (box.sized & Qt::Horizontal) QCOMPARE(each->width(), held->implicitWidth() + 2 * inset);
        if (box.sized & Qt::Vertical) QCOMPARE(each->height(), held->height() + 2 * inset);
      }
    }
    QCOMPARE(cardItemsNamed(page, QStringLiteral("linkedRow")).first()->height(),
             cardItemsNamed(page, QStringLiteral("colouredRow")).first()->height());
    for (QQuickItem* each : cardItemsNamed(page, QStringLiteral("horizontalItem"))) QCOMPARE(each->height(), 55.0);
    for (QQuickItem* each : cardItemsNamed(page, QStringLiteral("contentBox"))) QCOMPARE(each->height(), 112.0);

    QQuickItem* first = m_view->findInPage(QStringLiteral("firstCheckbox"));
    QQuickItem* second = m_view->findInPage(QStringLiteral("secondCheckbox"));
    m_gallery.scrollTo(first);
    QVERIFY(m_view->click(first));
    ViewHarness::settle(30);
    QVERIFY(first->property("checked").toBool());
    QVERIFY(!second->property("checked").toBool());

    QQuickItem* firstRadio = m_view->findInPage(QStringLiteral("firstRadio"));
    QQuickItem* secondRadio = m_view->findInPage(QStringLiteral("secondRadio"));
    QVERIFY(m_view->click(secondRadio));
    QVERIFY(m_view->click(firstRadio));
    QVERIFY(m_view->click(firstRadio));
    ViewHarness::settle(30);
    QVERIFY(firstRadio->property("checked").toBool());
    QVERIFY(!secondRadio->property("checked").toBool());

    QList<QQuickItem*> boxes = cardItemsNamed(page, QStringLiteral("contentBox"));
    QCOMPARE(boxes.size(), 3);
    QVERIFY(boxes.at(0)->property("selected").toBool());
    m_gallery.scrollTo(boxes.at(2));
    QVERIFY(m_view->click(boxes.at(2)));
    QVERIFY(m_view->click(boxes.at(2)));
    ViewHarness::settle(30);
    QCOMPARE(QList<bool>({boxes.at(0)->property("selected").toBool(), boxes.at(1)->property("selected").toBool(),
                          boxes.at(2)->property("selected").toBool()}),
             QList<bool>({false, false, true}));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void badgesFillerAndCounter() {
    open(QStringLiteral("/base_ui/badges"));
    auto* controller = m_view->currentPage()->property("controller").value<BadgesController*>();
    QVERIFY(controller);
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("badgeFiller"))), controller->dummyTexts().at(1));
    QCOMPARE(cardItemsNamed(m_view->currentPage(), QStringLiteral("paletteBadge")).size(), 60);
    QQuickItem* counter = m_view->findInPage(QStringLiteral("notificationsCounter"));
    // The count is muted on either box: dimmer than the text, yet reading at 4.5:1.
    QQuickItem* count = m_view->findInPage(QStringLiteral("notificationsCount"));
    const auto countIsMuted = [count, counter] {
      const QColor ink = count->property("label").value<QQuickItem*>()->property("color").value<QColor>();
      const QColor box = counter->property("color").value<QColor>();
      const double ratio = Utils::contrastRatio(ink, box);
      return ratio >= 4.5 && ratio < Utils::contrastRatio(AppTheme::theme().colorScheme.onSurface, box) - 1;
    };
    QCOMPARE(counter->property("color").value<QColor>().rgba(), 0xFFFFFFFFu);
    QVERIFY(countIsMuted());
    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    QCOMPARE(counter->property("color").value<QColor>().rgba(), 0xFF444D57u);
    QVERIFY(countIsMuted());
    QCOMPARE(ViewHarness::textOf(m_view->findInPage(QStringLiteral("badgeFiller"))), controller->dummyTexts().at(1));
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    ViewHarness::settle(30);
  }
};

QTEST_MAIN(TestViewGalleryCards)
#include "tst_view_gallery_cards.moc"
