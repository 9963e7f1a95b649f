// The drag-and-drop page under the mouse: a row dragged by its grip and a
// card dragged across the grid land where they are dropped, and the grid's
// captions stay in their places.
#include "controller/component/dragula_controller.h"
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "route/routes_name.h"
#include "support/gallery_page.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

/// Presses at `from`, moves there in small steps and releases, as a hand would.
void dragWithMouse(QQuickWindow* window, QPointF from, QPointF to) {
  const QPoint start = from.toPoint();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
  constexpr int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    const QPointF at = from + (to - from) * (double(i) / steps);
    QTest::mouseMove(window, at.toPoint(), 16);
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to.toPoint(), 16);
}

QPointF centreInScene(const QQuickItem* item) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

}  // namespace

class TestViewGalleryDragula : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;
  ViewHarness* m_view = nullptr;

  void start(int width, int height) {
    const bool opened = m_gallery.open(RoutesName::extendedUiDragula(), width, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
    QTRY_VERIFY(m_view->findInPage("reorderRow8") != nullptr && m_view->findInPage("reorderCard11") != nullptr);
    // The cards take their first places at once; a later change of the
    // grid's width (a scroll bar coming) lets them glide, so wait for that.
    QTRY_VERIFY(cardsInTheirCells());
    ViewHarness::settle(30);
  }

  [[nodiscard]] bool cardsInTheirCells() const {
    for (int i = 0; i < 12; ++i) {
      const QQuickItem* card = m_view->findInPage(QStringLiteral("reorderCard%1").arg(i));
      if (card == nullptr || !qFuzzyCompare(1 + card->x(), 1 + card->property("homeX").toReal()) ||
          !qFuzzyCompare(1 + card->y(), 1 + card->property("homeY").toReal()))
        return false;
    }
    return true;
  }

  [[nodiscard]] DragulaController* controller() const { return ControllerRegistry::instance()->find<DragulaController>(); }

  void checkLooks() {
    const QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

 private slots:
  void cleanup() {
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
    m_gallery.close();
    m_view = nullptr;
  }

  void rowDraggedByItsGripLandsWhereDropped() {
    start(1280, 1600);
    const QString first = controller()->listItems().at(0).fullName();
    QQuickItem* row = m_view->findInPage("reorderRow0");
    QVERIFY(row);
    QQuickWindow* window = row->window();
    // The grip leads the row; the drop is two and a half rows lower.
    const QPointF grip = row->mapToScene(QPointF(18, row->height() / 2));
    dragWithMouse(window, grip, grip + QPointF(0, row->height() * 2.4));
    QTRY_COMPARE(controller()->listItems().at(2).fullName(), first);

    // Pressing a row outside its grip drags nothing.
    const QString second = controller()->listItems().at(0).fullName();
    QQuickItem* top = m_view->findInPage("reorderRow0");
    const QPointF body = top->mapToScene(QPointF(top->width() / 2, top->height() / 2));
    dragWithMouse(window, body, body + QPointF(0, top->height() * 3));
    ViewHarness::settle(60);
    QCOMPARE(controller()->listItems().at(0).fullName(), second);
  }

  void cardDroppedOnAnotherPlaceMovesItsPictureOnly() {
    start(1280, 1600);
    const QStringList captions = controller()->dummyTexts();
    const int moved = controller()->gridItems().at(0).id;
    const QString picture = controller()->gridItems().at(0).image;
    QQuickItem* card = m_view->findInPage("reorderCard0");
    QQuickItem* target = m_view->findInPage("reorderCard2");
    QVERIFY(card && target);
    dragWithMouse(card->window(), centreInScene(card), centreInScene(target));
    QTRY_COMPARE(controller()->gridItems().at(2).id, moved);
    QCOMPARE(controller()->gridItems().at(2).image, picture);
    ViewHarness::settle(300);
    // The caption under the third picture is still the third text.
    QQuickItem* third = m_view->findInPage("reorderCard2");
    const QList<QQuickItem*> texts = third->findChildren<QQuickItem*>("cardCaption");
    QCOMPARE(texts.size(), 1);
    QCOMPARE(ViewHarness::textOf(texts.first()), captions.at(2));
  }

  void rowsAndCardsMoveByKeyboard() {
    start(1280, 1600);
    // The grip of the row at a place holds the focus (the rows are made anew
    // after each move).
    const auto gripFocusedAt = [this](int row) {
      const QQuickItem* slot = m_view->findInPage(QStringLiteral("reorderRow%1").arg(row));
      const QQuickItem* grip = slot ? slot->findChild<QQuickItem*>("reorderGrip") : nullptr;
      return grip != nullptr && grip->hasActiveFocus();
    };

    const QString first = controller()->listItems().at(0).fullName();
    QQuickItem* grip = m_view->findInPage("reorderRow0")->findChild<QQuickItem*>("reorderGrip");
    QVERIFY(grip);
    grip->forceActiveFocus();
    m_view->pressKey(Qt::Key_Down);
    QTRY_COMPARE(controller()->listItems().at(1).fullName(), first);
    // The moved row's grip keeps the focus: a second Down moves it again, Up brings it back.
    QTRY_VERIFY(gripFocusedAt(1));
    m_view->pressKey(Qt::Key_Down);
    QTRY_COMPARE(controller()->listItems().at(2).fullName(), first);
    QTRY_VERIFY(gripFocusedAt(2));
    m_view->pressKey(Qt::Key_Up);
    QTRY_COMPARE(controller()->listItems().at(1).fullName(), first);
    QTRY_VERIFY(gripFocusedAt(1));
    m_view->pressKey(Qt::Key_Up);
    QTRY_COMPARE(controller()->listItems().at(0).fullName(), first);
    QTRY_VERIFY(gripFocusedAt(0));
    // The first row goes no higher.
    m_view->pressKey(Qt::Key_Up);
    ViewHarness::settle(30);
    QCOMPARE(controller()->listItems().at(0).fullName(), first);

    const int moved = controller()->gridItems().at(0).id;
    QQuickItem* card = m_view->findInPage("reorderCard0");
    card->forceActiveFocus();
    m_view->pressKey(Qt::Key_Right);
    QTRY_COMPARE(controller()->gridItems().at(1).id, moved);
  }

  void looks_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dark");
    QTest::newRow("wide light") << 1280 << false;
    QTest::newRow("narrow dark") << 390 << true;
  }
  void looks() {
    QFETCH(int, width);
    QFETCH(bool, dark);
    start(width, 1600);
    if (dark) AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    checkLooks();
  }
};

QTEST_MAIN(TestViewGalleryDragula)
#include "tst_view_gallery_dragula.moc"
