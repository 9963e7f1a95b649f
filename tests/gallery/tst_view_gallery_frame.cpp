// The component gallery's frame: every gallery route opens in it with its title
// and breadcrumb, and the grid keeps cards 24 apart and 24 inside the content
// area in both of its padding forms; the pages draw their samples in the very
// colours they show, in both themes.
#include "controller/controller_registry.h"
#include "controller/my_controller.h"
#include "helpers/theme/app_notifier.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// Searches the visual tree depth first, the item itself before its children and the children in
// childItems() order. It goes on below a match, so nested items of the same name are found too; a
// null item gives an empty list.
QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name) {
  QList<QQuickItem*> found;
  if (item == nullptr) return found;
  if (item->objectName() == name) found.append(item);
  for (QQuickItem* child : item->childItems()) found += itemsNamed(child, name);
  return found;
}

// The content, styling, forms, data and visualisation pages of the gallery.
QStringList contentAndFormRoutes() {
  // The alert page is not among them and has to stay out: contentAndFormRoutes_startFresh goes
  // there to end a visit, which would prove nothing for a route that is the alert page itself.
  return {RoutesName::baseUiUtilities(),   RoutesName::baseUiCards(),         RoutesName::baseUiListGroup(),
          RoutesName::baseUiBadges(),      RoutesName::baseUiTypography(),    RoutesName::baseUiButtons(),
          RoutesName::baseUiLinks(),       RoutesName::baseUiAvatars(),       RoutesName::baseUiEmbedVideo(),
          RoutesName::formsBasicElement(), RoutesName::formsEditor(),         RoutesName::formsFileUpload(),
          RoutesName::formsValidation(),   RoutesName::formsWizard(),         RoutesName::extendedUiDragula(),
          RoutesName::extendedUiRangeSlider(), RoutesName::extendedUiRatings(), RoutesName::extendedUiScrollbar(),
          RoutesName::tableBasicTable(),   RoutesName::charts(),              RoutesName::map(),
          RoutesName::icon(),              RoutesName::widgets()};
}

/// The colours of the texts of these words shown under the item, in the
/// order they are laid out.
void drawnColoursOf(QQuickItem* item, const QString& words, QList<QColor>& out) {
  // A hidden item ends the walk for its whole subtree, so hidden copies of a text do not shift the
  // count that nth relies on.
  if (item == nullptr || !item->isVisible()) return;
  // Types derived from the Text item match as well, and the words must equal the whole text, down
  // to a space at its end.
  if (item->inherits("QQuickText") && item->property("text").toString() == words)
    out.append(item->property("color").value<QColor>());
  for (QQuickItem* child : item->childItems()) drawnColoursOf(child, words, out);
}

void addContentAndFormRouteRows() {
  QTest::addColumn<QString>("route");
  for (const QString& route : contentAndFormRoutes()) QTest::newRow(qPrintable(route)) << route;
}

}  // namespace

// Every test opens its page through open(), and cleanup() closes it again after each row, so no
// page carries over. A slot ending in _data fills the rows that the slot of the same name reads
// with QFETCH. Where an object name is not enough, the tests walk the item tree with
// drawnColoursOf and itemsNamed.
class TestViewGalleryFrame : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  // The view is fetched before the result is checked, so m_view matches the gallery's state even
  // when the page did not open.
  void open(const QString& route, int width = 1280, int height = 800) {
    const bool opened = m_gallery.open(route, width, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

 private slots:
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
  }

  // A sample is drawn in the colour its page gives, in both themes, not in
  // a shade taken darker or lighter to read on the card: read from the text
  // as it is drawn (the nth text of these words on the page).
  void samplesDrawnInTheirOwnColours_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("words");
    // Counts from 0 in the order drawnColoursOf walks the page. On the Buttons page the first
    // "Warning" (0) is the elevated button and the fifth (4) the outlined one, so a sample added
    // ahead of others moves their numbers.
    QTest::addColumn<int>("nth");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    const QColor warning(0xFFFEC20D);
    const QColor primary(0xFF275AC5);
    // Each sample gets one row per theme; the theme in the row's name keeps the two apart.
    for (const bool dark : {false, true}) {
      const char* theme = dark ? "dark" : "light";
      // Badges: the lightened and outlined "Warning", the lightened "Info", the headings' "Info Link".
      QTest::addRow("badges, lighten Warning, %s", theme) << RoutesName::baseUiBadges() << "Warning" << 1 << dark << warning;
      QTest::addRow("badges, outlined Warning, %s", theme) << RoutesName::baseUiBadges() << "Warning" << 2 << dark << warning;
      QTest::addRow("badges, lighten Info, %s", theme) << RoutesName::baseUiBadges() << "Info" << 1 << dark << QColor(0xFF33B2DF);
      QTest::addRow("badges, Info Link, %s", theme) << RoutesName::baseUiBadges() << "Info Link" << 0 << dark << QColor(0xFF33B2DF);
      // Buttons: white on the elevated one, the colour on the outlined and soft ones.
      QTest::addRow("buttons, elevated Warning, %s", theme) << RoutesName::baseUiButtons() << "Warning" << 0 << dark << QColor(Qt::white);
      QTest::addRow("buttons, outlined Warning, %s", theme) << RoutesName::baseUiButtons() << "Warning" << 4 << dark << warning;
      QTest::addRow("buttons, soft Info, %s", theme) << RoutesName::baseUiButtons() << "Info" << 6 << dark << QColor(0xFF33B2DF);
      QTest::addRow("buttons, toggle label, %s", theme) << RoutesName::baseUiButtons() << "light" << 0 << dark << primary;
      QTest::addRow("list group, warning row, %s", theme)
          << RoutesName::baseUiListGroup() << "A simple warning list group item" << 0 << dark << warning;
      QTest::addRow("typography, orange text, %s", theme)
          << RoutesName::baseUiTypography() << "Etiam porta sem malesuada magna mollis euismod." << 0 << dark << QColor(0xFFFF9800);
      QTest::addRow("links, Warning link, %s", theme) << RoutesName::baseUiLinks() << "Warning link" << 0 << dark << warning;
      QTest::addRow("links, opacity 100, %s", theme) << RoutesName::baseUiLinks() << "Link opacity 100" << 0 << dark << primary;
      QTest::addRow("cards, Card Link, %s", theme) << RoutesName::baseUiCards() << "Card Link" << 0 << dark << primary;
      // Utilities: the primary text at full opacity; the gradient boxes' labels in the text's own colour.
      QTest::addRow("utilities, primary text, %s", theme)
          << RoutesName::baseUiUtilities() << "This is default primary text" << 0 << dark << primary;
      // This expected colour follows the theme, 0xD7D7D7 in the dark one and 0x1B1B1F in the light
      // one, while the label on the black box below is white in both.
      QTest::addRow("utilities, gradient label, %s", theme) << RoutesName::baseUiUtilities() << ".bg-warning.bg-gradient" << 0
                                                           << dark << QColor(dark ? 0xFFD7D7D7 : 0xFF1B1B1F);
      QTest::addRow("utilities, black gradient label, %s", theme)
          << RoutesName::baseUiUtilities() << ".bg-black.bg-gradient" << 0 << dark << QColor(Qt::white);
      QTest::addRow("widgets, Reply, %s", theme) << RoutesName::widgets() << "Reply" << 0 << dark << primary;
      // Alerts: the texts in their alert's colour, the light alert's in the dark one.
      QTest::addRow("alerts, default Warning, %s", theme) << RoutesName::baseUiAlert() << "Warning - " << 0 << dark << warning;
      // The space at the end belongs to the words: the comparison is exact, so the text would not
      // be found without it.
      QTest::addRow("alerts, custom Info, %s", theme) << RoutesName::baseUiAlert() << "Info " << 0 << dark << QColor(0xFF33B2DF);
      QTest::addRow("alerts, default Light, %s", theme) << RoutesName::baseUiAlert() << "Light - " << 0 << dark << QColor(0xFF49526B);
      QTest::addRow("alerts, Well Done, %s", theme) << RoutesName::baseUiAlert() << "Well Done!" << 0 << dark << QColor(0xFF33B2DF);
      // Accordion: an open header in the theme's own primary, not the palette's.
      QTest::addRow("accordion, open header, %s", theme) << RoutesName::baseUiAccordion() << "Accordions Item #2" << 0 << dark
                                                          << QColor(dark ? 0xFFB2C5FF : 0xFF2458C3);
    }
  }
  void samplesDrawnInTheirOwnColours() {
    QFETCH(QString, route);
    QFETCH(QString, words);
    QFETCH(int, nth);
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    open(route);
    // Switched after the page has opened, so in the dark rows the page also has to recolour while
    // it is shown.
    AppNotifier::instance()->setThemeMode(dark ? AppNotifier::Dark : AppNotifier::Light);
    // Runs on every way out, including the early return of a failing check, so the next row starts
    // in the light theme again.
    const auto restore = qScopeGuard([] { AppNotifier::instance()->setThemeMode(AppNotifier::Light); });
    QVERIFY(m_view->waitForFrame());
    QList<QColor> drawn;
    drawnColoursOf(m_view->currentPage(), words, drawn);
    // Keeps at(nth) below within the list. The message is the number of texts found, which tells
    // missing words (0) from an nth that is too high.
    QVERIFY2(drawn.size() > nth, qPrintable(QString::number(drawn.size())));
    // Taking rgb() and building a colour from it makes it opaque, so only red, green and blue are
    // compared and the text's alpha plays no part.
    QCOMPARE(QColor(drawn.at(nth).rgb()), colour);
  }

  void routeOpensWithTitleAndBreadcrumb_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("trail");
    const QString base = QStringLiteral("Base UI");
    // The row is named after its route, so a failure names the page. The trail leaves out the root
    // item, which the test puts in front itself.
    const auto row = [](const QString& route, const QString& title, const QStringList& trail) {
      QTest::newRow(qPrintable(route)) << route << title << trail;
    };
    row(RoutesName::baseUiModel(), "Modals", {base, "Modals"});
    row(RoutesName::baseUiAlert(), "Alerts", {base, "Alerts"});
    row(RoutesName::baseUiNotification(), "Notifications", {base, "Notifications"});
    row(RoutesName::baseUiCarousel(), "Carousel", {base, "Carousel"});
    row(RoutesName::baseUiTabBar(), "Tabs", {base, "Tabs"});
    row(RoutesName::baseUiDropdowns(), "Dropdowns", {base, "Dropdowns"});
    row(RoutesName::baseUiPagination(), "Pagination", {base, "Pagination"});
    row(RoutesName::baseUiAccordion(), "Accordion", {base, "Accordion"});
    row(RoutesName::baseUiCollapse(), "Collapse", {base, "Collapse"});
    row(RoutesName::baseUiTooltip(), "Tooltips", {base, "Tooltips"});
    row(RoutesName::baseUiBreadcrumb(), "Breadcrumb", {base, "Breadcrumb"});
    row(RoutesName::baseUiSpinners(), "Spinners", {base, "Spinners"});
    row(RoutesName::baseUiProgress(), "Progress", {base, "Progress"});
    row(RoutesName::baseUiPlaceholder(), "Placeholders", {base, "Placeholders"});
    row(RoutesName::baseUiUtilities(), "Utilities", {base, "Utilities"});
    row(RoutesName::baseUiCards(), "Cards", {base, "Cards"});
    row(RoutesName::baseUiListGroup(), "List Group", {base, "List Group"});
    row(RoutesName::baseUiBadges(), "Badges", {base, "Badges"});
    row(RoutesName::baseUiTypography(), "Typography", {base, "Typography"});
    row(RoutesName::baseUiButtons(), "Buttons", {base, "Buttons"});
    row(RoutesName::baseUiLinks(), "Links", {base, "Links"});
    row(RoutesName::baseUiAvatars(), "Avatars", {base, "Avatars"});
    row(RoutesName::baseUiEmbedVideo(), "Embed Video", {base, "Embed Video"});
    row(RoutesName::formsBasicElement(), "Form Elements", {"Forms", "Form Elements"});
    row(RoutesName::formsEditor(), "Editors", {"Forms", "Editors"});
    row(RoutesName::formsFileUpload(), "File Uploads", {"Forms", "File Uploads"});
    row(RoutesName::formsValidation(), "Form Validation", {"Forms", "Form Validation"});
    row(RoutesName::formsWizard(), "Form Wizard", {"Forms", "Form Wizard"});
    row(RoutesName::extendedUiDragula(), "Dragula", {"Extended UI", "Dragula"});
    row(RoutesName::extendedUiRangeSlider(), "Range Slider", {"Extended UI", "Range Slider"});
    row(RoutesName::extendedUiRatings(), "Ratings", {"Extended UI", "Ratings"});
    row(RoutesName::extendedUiScrollbar(), "Scrollbar", {"Extended UI", "Scrollbar"});
    // Heading and last crumb differ on this page: "Basic Tables" as the title, "Basic Table" in
    // the trail.
    row(RoutesName::tableBasicTable(), "Basic Tables", {"Tables", "Basic Table"});
    row(RoutesName::charts(), "Charts", {"Charts"});
    row(RoutesName::map(), "Shape Maps", {"Maps", "Shape Maps"});
    row(RoutesName::icon(), "Icons", {"Icons"});
    row(RoutesName::widgets(), "Widgets", {"Widgets"});
  }
  void routeOpensWithTitleAndBreadcrumb() {
    QFETCH(QString, route);
    QFETCH(QString, title);
    QFETCH(QStringList, trail);
    open(route);
    QQuickItem* heading = m_view->findInPage(QStringLiteral("pageTitle"));
    QVERIFY(ViewHarness::shown(heading));
    QCOMPARE(ViewHarness::textOf(heading), title);
    // The root item, then the page's own items, left to right, in one row
    // right of the title.
    const QStringList expected = QStringList{QStringLiteral("norvia")} + trail;
    // Starts at the title's left edge; each crumb must then begin strictly right of the one before
    // it. Scene coordinates make items with different parents comparable.
    qreal lastX = heading->mapToScene(QPointF(0, 0)).x();
    for (const QString& name : expected) {
      QQuickItem* crumb = m_view->findInPage(QStringLiteral("breadcrumb:") + name);
      QVERIFY2(ViewHarness::shown(crumb), qPrintable(name));
      const qreal x = crumb->mapToScene(QPointF(0, 0)).x();
      QVERIFY2(x > lastX, qPrintable(name));
      lastX = x;
    }
    QVERIFY(m_view->findInPage(QStringLiteral("galleryGrid")));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // Signed out, the page is not built: the sign-in page opens instead.
  void contentAndFormRoutes_needSignIn_data() { addContentAndFormRouteRows(); }
  // Opens another page first and signs out while it is shown, so it is the navigation to the route
  // itself that has to end at the sign-in page.
  void contentAndFormRoutes_needSignIn() {
    QFETCH(QString, route);
    open(RoutesName::baseUiAlert());
    AuthState::setLoggedIn(false);
    NavigationService::instance()->offAllNamed(route);
    ViewHarness::settle(30);
    QCOMPARE(NavigationService::instance()->currentPath(), RoutesName::authLogin());
  }

  // Each visit has controllers of its own: those of the last visit went with
  // it, and a change of theme keeps them.
  void contentAndFormRoutes_startFresh_data() { addContentAndFormRouteRows(); }
  void contentAndFormRoutes_startFresh() {
    QFETCH(QString, route);
    open(route);
    // Reads the registry anew at each call. A QPointer turns null when its object is destroyed, so
    // a controller that lived on can be told from a new one, even one created at the same address.
    const auto controllers = [] {
      QList<QPointer<QObject>> found;
      for (QObject* controller : ControllerRegistry::instance()->routeControllers()) found.append(controller);
      return found;
    };
    const QList<QPointer<QObject>> first = controllers();
    QVERIFY(!first.isEmpty());
    for (const QPointer<QObject>& controller : first) QVERIFY(qobject_cast<MyController*>(controller.data()));
    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(30);
    // The same objects in the same order: controllers made anew by the theme switch would not
    // compare equal.
    QCOMPARE(controllers(), first);
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);

    // The detour over the alert page ends the first visit. Only after the return are the old
    // controllers checked to be gone and new ones to be there.
    NavigationService::instance()->offAllNamed(RoutesName::baseUiAlert());
    ViewHarness::settle(30);
    NavigationService::instance()->offAllNamed(route);
    ViewHarness::settle(60);
    for (const QPointer<QObject>& controller : first) QVERIFY(controller.isNull());
    QVERIFY(!controllers().isEmpty());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void smallestWindowShowsTheTitleAlone() {
    open(RoutesName::baseUiAlert(), 390, 700);
    QVERIFY(ViewHarness::shown(m_view->findInPage(QStringLiteral("pageTitle"))));
    QQuickItem* crumb = m_view->findInPage(QStringLiteral("breadcrumb:Base UI"));
    // An absent crumb, a hidden one, or one inside a hidden parent or grandparent all count as not
    // shown. The null test comes first because the others go through the pointer.
    QVERIFY(crumb == nullptr || !crumb->isVisible() || !crumb->parentItem()->isVisible() ||
            !crumb->parentItem()->parentItem()->isVisible());
  }

  // Cards of a three-cell grid ("lg-6" twice, then a full row) in both padding
  // forms: 24 apart across and down, the outer edges 24 inside the page.
  void cardsStand24Apart_data() {
    QTest::addColumn<bool>("contentPadding");
    QTest::addColumn<int>("width");
    QTest::newRow("padding on, 1280") << true << 1280;
    QTest::newRow("padding off, 1280") << false << 1280;
    QTest::newRow("padding on, 1501") << true << 1501;
    QTest::newRow("padding off, 1501") << false << 1501;
  }
  // Builds a small grid page from QML text inside the running view, lays it over the page shown
  // there and measures its cards until they stand right or the time is up.
  void cardsStand24Apart() {
    QFETCH(bool, contentPadding);
    QFETCH(int, width);
    // The carousel page only lends its engine and the space it fills; its own content is not
    // measured.
    open(RoutesName::baseUiCarousel(), width, 800);
    QQmlEngine* engine = qmlEngine(m_view->root());
    QVERIFY(engine);
    QQmlComponent component(engine);
    // Only B holds an item, 60 high, so the two cards of the first row need not end at the same
    // height. The URL is the name under which errors in this text are reported.
    component.setData(QByteArrayLiteral(
                          "import QtQuick\nimport Norvia\n"
                          "GalleryPage {\n"
                          "  GallerySection { objectName: 'cellA'; sizes: 'lg-6'; heading: 'A' }\n"
                          "  GallerySection { objectName: 'cellB'; sizes: 'lg-6'; heading: 'B'\n"
                          "    Item { implicitHeight: 60 } }\n"
                          "  GallerySection { objectName: 'cellC'; heading: 'C' }\n"
                          "}\n"),
                      QUrl(QStringLiteral("qrc:/test/Frame.qml")));
    // The padding form is passed in at creation, so it is set before the page is complete. The
    // unique_ptr owns the page and deletes it when the test returns, before cleanup() closes the
    // view.
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"contentPadding", contentPadding}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* page = qobject_cast<QQuickItem*>(object.get());
    QQuickItem* area = m_view->currentPage();
    // This only places the page in the scene; ownership stays with the unique_ptr. As a sibling of
    // the current page, with its position and size, it gets the same content area as a real page.
    page->setParentItem(area->parentItem());
    page->setPosition(area->position());
    page->setSize(area->size());

    // Gives the rectangle of the section's inner card in the page's coordinates, or an empty one
    // when the section or its card is not there, which misplaced() reports as not laid out.
    const auto card = [&](const QString& name) {
      const QList<QQuickItem*> cells = itemsNamed(page, name);
      QQuickItem* cell = cells.value(0);
      QQuickItem* inner = cell ? cell->property("card").value<QQuickItem*>() : nullptr;
      return inner ? inner->mapRectToItem(page, QRectF(0, 0, inner->width(), inner->height())) : QRectF();
    };
    // What stands wrong, read again until the grid has laid its cards out (a
    // busy machine takes a while).
    const auto misplaced = [&] {
      const QRectF a = card(QStringLiteral("cellA"));
      const QRectF b = card(QStringLiteral("cellB"));
      const QRectF c = card(QStringLiteral("cellC"));
      if (a.isEmpty() || b.isEmpty() || c.isEmpty()) return QStringList{QStringLiteral("a card not laid out")};
      QStringList wrong;
      const auto expect = [&wrong](const char* what, qreal value, qreal wanted) {
        // qFuzzyCompare is relative to its arguments and does not work against zero, so both are
        // raised by one: 24 against 24 is compared as 25 against 25.
        if (!qFuzzyCompare(value + 1, wanted + 1)) wrong << QStringLiteral("%1: %2, not %3").arg(what).arg(value).arg(wanted);
      };
      expect("A's left", a.left(), 24);
      expect("from A to B", b.left() - a.right(), 24);
      expect("B's top", b.top(), a.top());
      // Widths are whole pixels rounded down: the last edge may fall one short.
      if (page->width() - b.right() < 24 || page->width() - b.right() > 25)
        wrong << QStringLiteral("B's right: %1 from the edge").arg(page->width() - b.right());
      expect("C's left", c.left(), 24);
      expect("C's right from the edge", page->width() - c.right(), 24);
      // Measured from the lower of the two bottoms, since the full row has to clear the taller
      // card.
      expect("from A and B down to C", c.top() - std::max(a.bottom(), b.bottom()), 24);
      // Both halves get the same whole width. In a page 1001 wide, (1001 - 3 × 24) / 2 = 464.5
      // becomes 464, so B ends at 24 + 464 + 24 + 464 = 976, which is 25 from the edge and still
      // allowed above.
      expect("B's width", b.width(), a.width());
      return wrong;
    };
    // Calls misplaced() again and again, so the cards are measured afresh each time, until its
    // list is empty or ten seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(misplaced(), QStringList(), 10000);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

// Supplies the main() of this test program. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestViewGalleryFrame)
#include "tst_view_gallery_frame.moc"
