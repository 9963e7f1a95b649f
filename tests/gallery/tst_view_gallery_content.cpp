// The gallery's typography, links, avatars and embedded video pages in the
// real root view.
#include "controller/controller_registry.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "support/scripted_video_player.h"
#include "support/gallery_page.h"

#include <QFont>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace {
/// Shown items of this objectName under the item, in the order they are laid out.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
  // isVisible() is false as well when an ancestor is hidden, so stopping here loses no shown item
  // below. A null item leaves the list as it was, so a name that is not found gives an empty
  // result.
  if (item == nullptr || !item->isVisible()) return;
  if (item->objectName() == name) out.append(item);
  // Each item is taken before its children, and the search goes on below a match. The rows of a
  // nested list therefore come between the outer rows before and after it, which the expected
  // marker sequences rely on.
  for (QQuickItem* child : item->childItems()) collect(child, name, out);
}
QStringList textsOf(QQuickItem* item, const QString& name) {
  QList<QQuickItem*> items;
  collect(item, name, items);
  QStringList texts;
  for (QQuickItem* at : items) texts << ViewHarness::textOf(at);
  return texts;
}
/// Gives a list item its items as a script array, as a page would.
void setItems(QQuickItem* list, const QVariantList& items) {
  // A script array belongs to the engine that made it, so it has to come from the engine the list
  // itself runs in.
  QJSEngine* engine = qmlEngine(list);
  QJSValue array = engine->newArray(static_cast<uint>(items.size()));
  // Each value keeps its own kind: a string becomes a script string, 5 a number and a QVariantMap
  // an object. That lets a test hand over entries the list does not draw.
  for (int i = 0; i < items.size(); ++i) array.setProperty(static_cast<quint32>(i), engine->toScriptValue(items.at(i)));
  list->setProperty("items", QVariant::fromValue(array));
}
// Gives null for a null item and also for one without a "label" property, so callers can use it to
// tell texts from other children.
QQuickItem* labelOf(QQuickItem* text) { return text ? text->property("label").value<QQuickItem*>() : nullptr; }
}  // namespace

// Each test opens its own route, reads the page through m_view and is followed by cleanup(), so no
// test depends on a page another one left open. Items found in a page must not be used once it has
// been left.
class TestViewGalleryContent : public QObject {
  Q_OBJECT

 private:
  GalleryPage m_gallery;
  // Set by open() and cleared by cleanup(); it comes from m_gallery and is not deleted here.
  ViewHarness* m_view = nullptr;

  void open(const QString& route, int width = 1280, int height = 1400) {
    // The result is checked last because a failing QVERIFY returns from this helper at once, and
    // m_view has to be set by then.
    const bool opened = m_gallery.open(route, width, height);
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

 private slots:
  // Qt Test runs this after each test, also after one that a failed check ended early.
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
  }

  void orderedListNumbersByPosition() {
    open(QStringLiteral("/base_ui/typography"));
    QQuickItem* ordered = m_view->findInPage(QStringLiteral("orderedList"));
    QVERIFY(ordered);
    // The nested list counts as the fifth item: the last one reads "6.".
    QCOMPARE(textsOf(ordered, QStringLiteral("listMarker")),
             QStringList({"1.", "2.", "3.", "4.", "1.", "2.", "3.", "4.", "6."}));
    // The last text goes with the marker "6.", so number and row are checked as a pair.
    QCOMPARE(textsOf(ordered, QStringLiteral("listText")).last(), QStringLiteral("Aenean sit amet erat nunc"));
    QQuickItem* unordered = m_view->findInPage(QStringLiteral("unorderedList"));
    // Nine bullets, the outer and the nested rows together: nesting does not change the sign.
    QCOMPARE(textsOf(unordered, QStringLiteral("listMarker")), QStringList(9, QStringLiteral("•")));
    // The nested list is inset 16 from its parent's rows.
    QList<QQuickItem*> rows;
    collect(unordered, QStringLiteral("listText"), rows);
    // Row 5 lies in the nested list and row 0 in the outer one. Both are mapped to the whole list
    // first, since x() alone counts from each item's own parent.
    QCOMPARE(rows.at(5)->mapToItem(unordered, QPointF()).x() - rows.at(0)->mapToItem(unordered, QPointF()).x(), 16.0);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void itemOfAnotherKindTakesNoSpace() {
    open(QStringLiteral("/base_ui/typography"));
    QQuickItem* list = m_view->findInPage(QStringLiteral("unorderedList"));
    setItems(list, {QStringLiteral("One"), QStringLiteral("Two")});
    QTRY_VERIFY(list->implicitHeight() > 0);
    ViewHarness::settle(30);
    // The height of two plain texts is the measure for the mixed list below.
    const qreal twoTexts = list->implicitHeight();
    setItems(list, {QStringLiteral("One"), 5, QVariantMap{{"a", 1}}, QStringLiteral("Two")});
    ViewHarness::settle(30);
    // Exact equality also rules out leftover spacing: a skipped entry that merely had no height
    // could still add the gap between two rows.
    QCOMPARE(list->implicitHeight(), twoTexts);
    QCOMPARE(textsOf(list, QStringLiteral("listMarker")).size(), 2);
    // In an ordered list the skipped positions still count.
    QQuickItem* ordered = m_view->findInPage(QStringLiteral("orderedList"));
    setItems(ordered, {QStringLiteral("One"), 5, QStringLiteral("Two")});
    ViewHarness::settle(30);
    // "One" is at position 1, the number 5 takes position 2 without being drawn, and "Two" reads
    // "3.".
    QCOMPARE(textsOf(ordered, QStringLiteral("listMarker")), QStringList({"1.", "3."}));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void inlineTextStyles() {
    open(QStringLiteral("/base_ui/typography"));
    // Despite its name, deletedText is the underlined line; the one struck out is
    // noLongerAccurate. Each is checked for the absence of the other's style too.
    const QFont deleted = labelOf(m_view->findInPage(QStringLiteral("deletedText")))->property("font").value<QFont>();
    QVERIFY(deleted.underline());
    QVERIFY(!deleted.strikeOut());
    const QFont struck =
        labelOf(m_view->findInPage(QStringLiteral("noLongerAccurate")))->property("font").value<QFont>();
    QVERIFY(struck.strikeOut());
    QVERIFY(!struck.underline());
    QVERIFY(labelOf(m_view->findInPage(QStringLiteral("italicText")))->property("font").value<QFont>().italic());

    // Pointing at "attr" shows its tooltip; leaving it hides it.
    QQuickItem* attr = m_view->findInPage(QStringLiteral("attrText"));
    m_gallery.scrollTo(attr);
    QQuickItem* label = labelOf(attr);
    // A negative x means not found yet; it also ends the scan below at the first hit.
    QPointF onLink(-1, -1);
    for (qreal x = 0; x < label->width() && onLink.x() < 0; x += 2) {
      QString link;
      // The label's own linkAt() tells which link lies at a point, and gives an empty string where
      // there is none. Scanning at half height finds the link without knowing the font's widths.
      QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                Q_ARG(qreal, label->height() / 2));
      // Three pixels past the first hit, so that rounding to whole pixels for the mouse cannot
      // fall back before the link's edge.
      if (link == QStringLiteral("attr")) onLink = QPointF(x + 3, label->height() / 2);
    }
    QVERIFY(onLink.x() >= 0);
    QObject* tip = nullptr;
    // children() is used because childItems() lists visual items only, and would miss an object
    // that is not one.
    for (QObject* child : attr->children())
      if (child->objectName() == QStringLiteral("attrToolTip")) tip = child;
    QVERIFY(tip);
    QCOMPARE(tip->property("visible").toBool(), false);
    QTest::mouseMove(m_view->window(), label->mapToScene(onLink).toPoint());
    QTRY_VERIFY(tip->property("visible").toBool());
    QTest::mouseMove(m_view->window(), label->mapToScene(QPointF(1, 1)).toPoint());
    QTRY_VERIFY(!tip->property("visible").toBool());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  // On the dark card "attr" reads: drawn in its line's colour, not in rich
  // text's own link blue (#0000FF, 2:1 there).
  void attrLinkReadsOnTheDarkCard() {
    open(QStringLiteral("/base_ui/typography"));
    AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
    ViewHarness::settle(60);
    QQuickItem* attr = m_view->findInPage(QStringLiteral("attrText"));
    m_gallery.scrollTo(attr);
    QQuickItem* label = labelOf(attr);
    // The first and last x at which the link answers; -1 stands for none. Together they bound the
    // strip of the picture that is examined.
    qreal from = -1;
    qreal to = -1;
    for (qreal x = 0; x < label->width(); x += 1) {
      QString link;
      QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                Q_ARG(qreal, label->height() / 2));
      if (link != QStringLiteral("attr")) continue;
      if (from < 0) from = x;
      to = x;
    }
    QVERIFY(from >= 0);
    // The picture is indexed with scene coordinates below, which matches at a device pixel ratio
    // of 1.
    const QImage shot = m_view->window()->grabWindow();
    const QRectF area = label->mapRectToScene(QRectF(from, 0, to - from, label->height()));
    const QColor text = label->property("color").value<QColor>();
    int linkPixels = 0;
    int blue = 0;
    for (int x = int(area.left()); x <= int(area.right()); ++x)
      for (int y = int(area.top()); y <= int(area.bottom()); ++y) {
        const QColor pixel = shot.pixelColor(x, y);
        // Light pixels are the drawn letters on the dark card. Requiring some of them keeps the
        // test from passing on an empty strip, where no pixel would be blue either.
        if (pixel.lightness() > 90) ++linkPixels;
        // Pure link blue has red 0, green 0 and blue 255 and is counted here. Its lightness, (255
        // + 0) / 2 = 127, passes the limit of 90 as well, so the count of light pixels alone would
        // not tell the two colours apart.
        if (pixel.blue() > 150 && pixel.red() < 90 && pixel.green() < 90) ++blue;
      }
    QVERIFY2(linkPixels > 10, qPrintable(QString::number(linkPixels)));
    QCOMPARE(blue, 0);
    QVERIFY(text.lightness() > 150);
    // The notifier outlives the page, so the light theme is put back for the tests that follow.
    AppNotifier::instance()->setThemeMode(AppNotifier::Light);
  }

  // The description list's rows are as tall as their texts once wrapped, 20
  // apart, and all inside their card.
  void descriptionRowsHoldTheirWrappedTexts() {
    open(QStringLiteral("/base_ui/typography"));
    QQuickItem* section = m_view->findInPage(QStringLiteral("descriptionListAlignment"));
    QVERIFY(section);
    m_gallery.scrollTo(section);
    QList<QQuickItem*> lines;
    collect(section, QStringLiteral("descriptionLines"), lines);
    QCOMPARE(lines.size(), 4);
    // Card and rows are compared in scene coordinates, so the nesting between them does not
    // matter.
    const QRectF card = section->mapRectToScene(QRectF(0, 0, section->width(), section->height()));
    qreal previousBottom = -1;
    for (QQuickItem* column : lines) {
      // The row is the parent of the description column, and its other children count towards its
      // height too.
      QQuickItem* row = column->parentItem();
      const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
      qreal tallest = 0;
      // The half pixel allowed in the checks below takes up fractional text heights.
      for (QQuickItem* part : row->childItems()) tallest = std::max(tallest, part->height());
      QVERIFY2(row->height() >= tallest - 0.5, qPrintable(QString::number(rowRect.top())));
      // Each description line as tall as its wrapped text, under the one before.
      qreal lineBottom = 0;
      for (QQuickItem* line : column->childItems()) {
        // Children without a label are no description lines and take no part in the stacking.
        if (labelOf(line) == nullptr) continue;
        // contentHeight is the height of the text after wrapping. A lower item would let its text
        // run into the next one.
        QVERIFY(line->height() >= labelOf(line)->property("contentHeight").toReal() - 0.5);
        QVERIFY(line->y() >= lineBottom - 0.5);
        lineBottom = line->y() + line->height();
      }
      QVERIFY(column->height() >= lineBottom - 0.5);
      // The first row has none above it, which the -1 marks. For the others 19.5 is the gap of 20
      // less the half pixel.
      if (previousBottom >= 0) QVERIFY2(rowRect.top() >= previousBottom + 19.5, qPrintable(QString::number(rowRect.top())));
      previousBottom = rowRect.bottom();
      QVERIFY(card.contains(rowRect));
    }
    // "Euismod": two descriptions of which the first wraps.
    QVERIFY(lines.at(1)->height() > 3 * labelOf(lines.at(1)->childItems().first())->property("font").value<QFont>().pixelSize());
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void hoverOpacityFadesItsRowAlone() {
    open(QStringLiteral("/base_ui/links"));
    // The fading item is the row's "link", so the opacity is read there and not on the row that is
    // found by name.
    const auto linkOf = [this](int percent) {
      return m_view->findInPage(QStringLiteral("hoverOpacity:%1").arg(percent))->property("link").value<QQuickItem*>();
    };
    QQuickItem* row = m_view->findInPage(QStringLiteral("hoverOpacity:10"));
    m_gallery.scrollTo(row);
    for (const int percent : {10, 25, 50, 75, 100}) QCOMPARE(linkOf(percent)->opacity(), 1.0);
    QTest::mouseMove(m_view->window(), row->mapToScene(QPointF(5, row->height() / 2)).toPoint());
    QTest::qWait(80);
    // Under way, not there yet.
    QVERIFY(linkOf(10)->opacity() < 1.0 && linkOf(10)->opacity() > 0.1);
    // The number in the name is the target in percent: 10 ends at 0.1. The limit of 400 ms also
    // bounds how long the fade may take.
    QTRY_COMPARE_WITH_TIMEOUT(linkOf(10)->opacity(), 0.1, 400);
    for (const int percent : {25, 50, 75, 100}) QCOMPARE(linkOf(percent)->opacity(), 1.0);
    // Away again: back to 1, and the page's redraws leave the rows alone.
    QTest::mouseMove(m_view->window(), QPoint(2, 2));
    QTRY_COMPARE_WITH_TIMEOUT(linkOf(10)->opacity(), 1.0, 400);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void hoverVariantUnderlineAndInset() {
    open(QStringLiteral("/base_ui/links"));
    QQuickItem* variant = m_view->findInPage(QStringLiteral("hoverVariant"));
    QQuickItem* underline = m_view->findInPage(QStringLiteral("hoverVariantUnderline"));
    m_gallery.scrollTo(variant);
    // At rest the underline is there but fully transparent, so it is checked by its alpha.
    QCOMPARE(underline->property("color").value<QColor>().alpha(), 0);
    QCOMPARE(variant->property("bottomInset").toReal(), 2.0);
    QTest::mouseMove(m_view->window(), variant->mapToScene(QPointF(5, variant->height() / 2)).toPoint());
    QTest::qWait(20);
    // The underline at once, the inset eased.
    QCOMPARE(underline->property("color").value<QColor>().alpha(), qRound(0.75 * 255));
    // Still short of 3 after the same 20 ms, so the inset is on its way and did not jump.
    QVERIFY(variant->property("bottomInset").toReal() < 3.0);
    QTRY_COMPARE_WITH_TIMEOUT(variant->property("bottomInset").toReal(), 3.0, 400);
    QTest::mouseMove(m_view->window(), QPoint(2, 2));
    QTest::qWait(20);
    QCOMPARE(underline->property("color").value<QColor>().alpha(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(variant->property("bottomInset").toReal(), 2.0, 400);
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void offsetBarsLieBelowTheirTexts() {
    open(QStringLiteral("/base_ui/links"));
    QList<qreal> below;
    for (int offset = 0; offset <= 3; ++offset) {
      QQuickItem* row = m_view->findInPage(QStringLiteral("offsetRow:%1").arg(offset));
      QVERIFY(row);
      QList<QQuickItem*> bars;
      collect(row, QStringLiteral("offsetBar"), bars);
      QCOMPARE(bars.size(), 1);
      // The text ends 8 above the row's lower edge.
      const qreal textBottom = row->height() - 8;
      // The distance from the text's bottom to the bar's bottom, which has to equal the offset:
      // row 2 gives 2. y() counts from the bar's parent, so this holds with the bar directly in
      // the row.
      below << bars.first()->y() + bars.first()->height() - textBottom;
      // 8 per character of the label.
      QCOMPARE(bars.first()->width(), 8.0 * ViewHarness::textOf(row->childItems().first()).size());
    }
    QCOMPARE(below, QList<qreal>({0, 1, 2, 3}));
  }

  void avatarGroupsOverlap() {
    open(QStringLiteral("/base_ui/avatars"));
    for (const char* group : {"imageGroup", "dataGroup"}) {
      QList<QQuickItem*> members;
      collect(m_view->findInPage(QLatin1String(group)), QStringLiteral("groupMember"), members);
      QList<qreal> xs;
      for (QQuickItem* member : members) xs << member->x();
      // Members start 24 apart; the exact list also fixes their number at four.
      QCOMPARE(xs, QList<qreal>({0, 24, 48, 72}));
    }
    QList<QQuickItem*> initials;
    collect(m_view->findInPage(QStringLiteral("dataGroup")), QStringLiteral("memberInitials"), initials);
    // Two of the four members show letters in place of a picture.
    QCOMPARE(initials.size(), 2);
    for (QQuickItem* circle : initials) QCOMPARE(circle->property("color").value<QColor>(), QColor(0xFF275AC5));
    QStringList texts;
    for (QQuickItem* circle : initials) texts << ViewHarness::textOf(circle->childItems().first());
    QCOMPARE(texts, QStringList({"K", "9+"}));

    // The circular thumbnail stretches its square picture whole; the
    // rounded one covers its 250 by 150 shape, cropping the 400 by 300 picture.
    QQuickItem* circle = m_view->findInPage(QStringLiteral("circleThumbnail"));
    QQuickItem* rounded = m_view->findInPage(QStringLiteral("roundedThumbnail"));
    // The rectangle is empty until the picture has loaded, hence the wait before its value is
    // compared.
    QTRY_VERIFY(circle->property("sourceRect").toRectF().isValid());
    QCOMPARE(circle->property("sourceRect").toRectF(), QRectF(0, 0, 256, 256));
    QTRY_VERIFY(rounded->property("sourceRect").toRectF().isValid());
    // Covering takes the larger scale of 250 / 400 = 0.625 and 150 / 300 = 0.5. At 0.625 the full
    // width of 400 fits, and 150 / 0.625 = 240 of the height shows, leaving (300 - 240) / 2 = 30
    // cut off at the top and as much at the bottom.
    QCOMPARE(rounded->property("sourceRect").toRectF(), QRectF(0, 30, 400, 240));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }

  void videoButtonAlternatesOfflineAndStopsOnLeaving() {
    open(QStringLiteral("/base_ui/embed_video"));
    QQuickItem* glyph = m_view->findInPage(QStringLiteral("videoControlGlyph"));
    QVERIFY(glyph);
    ViewHarness::settle(30);
    QVERIFY(ScriptedVideoPlayer::last());
    QQuickItem* button = m_view->findInPage(QStringLiteral("videoControl"));
    // Play arrow, pause, play arrow again, although the video never opened.
    QCOMPARE(glyph->property("paused").toBool(), true);
    QVERIFY(m_view->click(button));
    QCOMPARE(glyph->property("paused").toBool(), false);
    QVERIFY(m_view->click(button));
    QCOMPARE(glyph->property("paused").toBool(), true);
    // One initialize for the page, then one call for each click, in that order.
    QCOMPARE(ScriptedVideoPlayer::last()->calls(), QStringList({"initialize", "play", "pause"}));
    // A third click starts playing again, so the page is left while the player is under way.
    QVERIFY(m_view->click(button));
    // Leaving the page stops the player and deletes it.
    NavigationService::instance()->offAllNamed(QStringLiteral("/base_ui/links"));
    ViewHarness::settle(60);
    QCOMPARE(ScriptedVideoPlayer::alive(), 0);
    // The calls are read through the class, since the player itself no longer exists.
    QCOMPARE(ScriptedVideoPlayer::lastCalls().last(), QStringLiteral("stop"));
    QCOMPARE(ViewHarness::messages(), QStringList());
  }
};

// Makes the application object and runs the private slots as tests. The moc file is included below
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestViewGalleryContent)
#include "tst_view_gallery_content.moc"
