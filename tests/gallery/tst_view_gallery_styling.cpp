// The scroll-bar, icons and utilities pages in the real root view: each
// panel scrolls on its own, with its bar where and as it should be; the icon
// grids keep their 32 cells at most 250 wide and open the sets' home pages;
// of the text-selection samples only the first two select; the black behind
// light text colours is the size of their text.
#include "app_constant.h"
#include "route/routes_name.h"
#include "support/browser_spy.h"
#include "support/gallery_page.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

namespace {

void stylingItemsInheriting(QQuickItem* item, const char* className, QList<QQuickItem*>& found) {
  for (QQuickItem* child : item->childItems()) {
    if (child->inherits(className)) found.append(child);
    stylingItemsInheriting(child, className, found);
  }
}

QList<QQuickItem*> stylingNamed(QQuickItem* item, const QString& name) {
  QList<QQuickItem*> found;
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName() == name) found.append(child);
    found += stylingNamed(child, name);
  }
  return found;
}

}  // namespace

class TestViewGalleryStyling : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  void open(const QString& route, int width, int height = 1400) {
    const bool opened = m_gallery.open(route, width, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

  [[nodiscard]] QQuickItem* list(const QString& panel) const {
    return m_view->findInPage(panel + QStringLiteral("List"));
  }
  [[nodiscard]] static QQuickItem* barOf(QQuickItem* list) {
    QList<QQuickItem*> bars;
    stylingItemsInheriting(list->parentItem(), "QQuickScrollBar", bars);
    return bars.size() == 1 ? bars.first() : nullptr;
  }

 private slots:
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
  }

  void scrollBarPanels() {
    open(RoutesName::extendedUiScrollbar(), 1280, 1200);
    const QStringList panels{"defaultScroll", "rtlScroll", "sizeScroll", "colorScroll"};
    for (const QString& panel : panels) {
      QQuickItem* view = list(panel);
      QVERIFY2(view, qPrintable(panel));
      QCOMPARE(view->height(), 400.0);
      QVERIFY2(view->property("contentHeight").toReal() > 400, qPrintable(panel));  // there is something to scroll
      QVERIFY2(barOf(view), qPrintable(panel + " has one bar"));
    }

    // The thick bar shows its thumb before any scroll, 12 across.
    QQuickItem* thick = barOf(list("sizeScroll"));
    QCOMPARE(thick->width(), 12.0);
    QTRY_VERIFY(thick->property("contentItem").value<QQuickItem*>()->opacity() > 0.99);
    QCOMPARE(thick->property("contentItem").value<QQuickItem*>()->width(), 12.0);
    QVERIFY(thick->property("size").toReal() < 1);
    // The default bar is hidden until the panel scrolls.
    QCOMPARE(barOf(list("defaultScroll"))->property("contentItem").value<QQuickItem*>()->opacity(), 0.0);

    // Right to left, the bar is on the left; elsewhere on the right.
    QQuickItem* rtl = list("rtlScroll");
    QCOMPARE(barOf(rtl)->x(), 0.0);
    QQuickItem* plain = list("defaultScroll");
    QCOMPARE(barOf(plain)->x() + barOf(plain)->width(), plain->width());

    // Scrolling one panel leaves the others where they were.
    QList<qreal> before;
    for (const QString& panel : panels) before << list(panel)->property("contentY").toReal();
    QQuickItem* sized = list("sizeScroll");
    sized->setProperty("contentY", before.at(2) + 150);
    ViewHarness::settle(30);
    for (int i = 0; i < panels.size(); ++i) {
      const qreal now = list(panels.at(i))->property("contentY").toReal();
      QCOMPARE(now, i == 2 ? before.at(i) + 150 : before.at(i));
    }
  }

  void iconGrids_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 1280;
    QTest::newRow("narrow") << 390;
  }
  void iconGrids() {
    QFETCH(int, width);
    open(RoutesName::icon(), width, 2400);
    for (const QString& grid : {QStringLiteral("remixGrid"), QStringLiteral("lucideGrid")}) {
      QQuickItem* cells = m_view->findInPage(grid);
      QVERIFY(cells);
      const QList<QQuickItem*> found = stylingNamed(cells, QStringLiteral("iconCell"));
      QCOMPARE(found.size(), 32);
      int perRow = 0;
      for (QQuickItem* cell : found) {
        QVERIFY2(cell->width() <= 250 && cell->width() > 100, qPrintable(QString::number(cell->width())));
        QCOMPARE(cell->height(), 32.0);
        if (qFuzzyCompare(cell->y() + 1, found.first()->y() + 1)) ++perRow;
      }
      // As few columns as keep the cells within 250.
      const qreal gridWidth = cells->width();
      QCOMPARE(perRow, int(std::ceil((gridWidth + 20) / 270)));
    }
  }

  void moreIconsOpensTheSetsHomePages() {
    open(RoutesName::icon(), 1280, 2400);
    BrowserSpy browser;
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("remixMoreIcons"))));
    QVERIFY(m_view->click(m_view->findInPage(QStringLiteral("lucideMoreIcons"))));
    QTRY_COMPARE(browser.opened, (QList<QUrl>{QUrl(AppConstant::remixIconsUrl()), QUrl(AppConstant::lucideIconsUrl())}));
  }

  void onlyTheFirstTwoParagraphsSelect() {
    open(RoutesName::baseUiUtilities(), 1280, 1000);
    struct Paragraph {
      QString name;
      bool selects;
    };
    for (const Paragraph& paragraph : {Paragraph{"selectAllParagraph", true}, Paragraph{"selectParagraph", true},
                                       Paragraph{"plainParagraph", false}}) {
      QQuickItem* item = m_view->findInPage(paragraph.name);
      QVERIFY(item);
      m_gallery.scrollTo(item);
      // A drag over its first words.
      const QPoint from = item->mapToScene(QPointF(2, 8)).toPoint();
      const QPoint to = item->mapToScene(QPointF(std::min(item->width() - 2, 120.0), 8)).toPoint();
      QTest::mousePress(m_view->window(), Qt::LeftButton, {}, from);
      for (int step = 1; step <= 5; ++step) QTest::mouseMove(m_view->window(), from + (to - from) * step / 5);
      QTest::mouseRelease(m_view->window(), Qt::LeftButton, {}, to);
      ViewHarness::settle(20);
      const QString selected = item->property("selectedText").toString();
      QCOMPARE(!selected.isEmpty(), paragraph.selects);
      if (paragraph.selects) QVERIFY2(item->property("text").toString().startsWith(selected), qPrintable(selected));
    }
  }

  // The black behind a light text colour is as large as the text: in both
  // columns of "Text Color", whichever of them the card makes taller.
  void lightTextColoursStandOnBlackOfTheirOwnSize() {
    open(RoutesName::baseUiUtilities(), 1280, 1400);
    const QStringList labels = {".text-warning", ".text-info", ".text-light", ".text-white", ".text-white-50"};
    for (const QString& label : labels) {
      const QList<QQuickItem*> backdrops = stylingNamed(m_view->currentPage(), QStringLiteral("textBackdrop:") + label);
      QCOMPARE(backdrops.size(), 1);
      QQuickItem* backdrop = backdrops.first();
      QVERIFY2(backdrop->isVisible(), qPrintable(label));
      const auto* text = backdrop->parentItem()->childItems().last();
      QVERIFY2(std::abs(backdrop->height() - text->height()) < 1, qPrintable(label));
      QVERIFY2(backdrop->height() < 40, qPrintable(label));
    }
  }

  // "Text Color" ends under its longer column's last label: no blank at the
  // card's foot, wide or narrow.
  void textColorCardEndsUnderItsLastLabel_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1280") << 1280;
    QTest::newRow("390") << 390;
  }
  void textColorCardEndsUnderItsLastLabel() {
    QFETCH(int, width);
    open(RoutesName::baseUiUtilities(), width, 4000);
    const QList<QQuickItem*> last = stylingNamed(m_view->currentPage(), QStringLiteral("textBackdrop:.text-light-emphasis"));
    QCOMPARE(last.size(), 1);
    QQuickItem* sample = last.first()->parentItem();
    // The card's column: the heading, its gap, the samples.
    QQuickItem* column = sample->parentItem();
    while (column != nullptr && stylingNamed(column, QStringLiteral("sectionHeading")).isEmpty()) column = column->parentItem();
    QVERIFY(column != nullptr);
    const qreal sampleBottom = sample->mapToScene(QPointF(0, sample->height())).y();
    const qreal columnBottom = column->mapToScene(QPointF(0, column->height())).y();
    QVERIFY2(std::abs(columnBottom - sampleBottom) < 1, qPrintable(QStringLiteral("%1 below").arg(columnBottom - sampleBottom)));
  }
};

QTEST_MAIN(TestViewGalleryStyling)
#include "tst_view_gallery_styling.moc"
