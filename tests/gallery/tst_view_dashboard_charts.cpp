// The dashboard widgets and charts pages in the real root view: chatting and
// keeping the to-do list as a user does, and the charts' legend and columns.
#include "controller/component/widgets_controller.h"
#include "helpers/assets/asset_bundle.h"
#include "model/samples/chat_model.h"
#include "route/navigation_service.h"
#include "support/gallery_page.h"

#include <QColor>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace {
/// Shown items of this objectName under the item.
void collectShown(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
  // A hidden item ends the search of its whole branch. Shown means visible in the item tree, so an
  // item scrolled out of sight still counts. A null item adds nothing.
  if (item == nullptr || !item->isVisible()) return;
  if (item->objectName() == name) out.append(item);
  // A matching item is searched further as well, so nested matches are found too, parents before
  // their children.
  for (QQuickItem* child : item->childItems()) collectShown(child, name, out);
}
/// A script expression evaluated on an item of the page.
QVariant evaluate(QQuickItem* item, const QString& expression) {
  // The expression runs in the context the item was created in, so names known there, such as view
  // in the chart script, can be used. A script error is logged and gives an invalid QVariant,
  // which then fails the caller's comparison.
  QQmlExpression script(qmlContext(item), item, expression);
  const QVariant value = script.evaluate();
  if (script.hasError()) qWarning() << script.error().toString();
  return value;
}
}  // namespace

class TestViewDashboardCharts : public QObject {
  Q_OBJECT

  GalleryPage m_gallery;
  // Borrowed from m_gallery: set by open() and cleared in cleanup(), since it must not be used
  // once the page is closed.
  ViewHarness* m_view = nullptr;

  void open(const QString& route, int width = 1280, int height = 1000) {
    const bool opened = m_gallery.open(route, width, height);
    // Set before the check, because a failing QVERIFY returns from this function at once.
    m_view = m_gallery.view();
    QVERIFY(opened);
  }

  QList<QQuickItem*> shownInPage(const QString& name) {
    QList<QQuickItem*> items;
    collectShown(m_view->currentPage(), name, items);
    return items;
  }

 private slots:
  // Runs before each test, so that a message sent in one test does not change the list the next
  // one starts from.
  void init() { SampleData::Cache<ChatModel>::clear(); }
  void cleanup() {
    m_gallery.close();
    m_view = nullptr;
  }

  void chatAsAUserDoes() {
    open(QStringLiteral("/widgets"));
    QQuickItem* list = m_view->findInPage(QStringLiteral("widgetChatList"));
    QVERIFY(list);
    // The list may fill after the page opens. Waiting for the first rows keeps them from being
    // counted later as sent messages.
    QTRY_VERIFY(list->property("count").toInt() > 0);
    const int before = list->property("count").toInt();
    m_gallery.scrollTo(list);

    QVERIFY(m_view->typeInto(QStringLiteral("widgetChatInput"), QStringLiteral("See you at noon")));
    m_view->pressKey(Qt::Key_Return);  // Enter sends nothing
    QCOMPARE(list->property("count").toInt(), before);

    // A tick of the page's timer keeps what is typed.
    QQuickItem* input = m_view->findInPage(QStringLiteral("widgetChatInput"));
    auto* controller = qobject_cast<WidgetsController*>(m_view->currentPage()->property("controller").value<QObject*>());
    QVERIFY(controller);
    // The value is taken before the wait, so the loop ends at the first tick after the typing.
    // Only then does the unchanged input text prove anything.
    const int seconds = controller->seconds();
    QTRY_VERIFY_WITH_TIMEOUT(controller->seconds() > seconds, 2500);
    QCOMPARE(input->property("text").toString(), QStringLiteral("See you at noon"));

    QVERIFY(m_view->click(QStringLiteral("widgetChatSend")));
    QCOMPARE(list->property("count").toInt(), before + 1);
    QCOMPARE(input->property("text").toString(), QString());
    // The list scrolls to the new bubble once the delay and the glide are over.
    QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool(), 2000);
    QStringList own;
    for (QQuickItem* bubble : shownInPage(QStringLiteral("ownBubble"))) {
      QList<QQuickItem*> texts;
      collectShown(bubble, QStringLiteral("bubbleText"), texts);
      // The text sits in an item inside the bubble, so each bubble is searched in turn. The sample
      // may have own messages as well, which is why the check asks for the new text among them and
      // not for a single one.
      for (QQuickItem* text : texts) own << ViewHarness::textOf(text);
    }
    QVERIFY2(own.contains(QStringLiteral("See you at noon")), qPrintable(own.join(", ")));
    QVERIFY2(ViewHarness::messages().isEmpty(), qPrintable(ViewHarness::messages().join("\n")));
  }

  void todoAsAUserDoes() {
    open(QStringLiteral("/widgets"));
    QQuickItem* remaining = m_view->findInPage(QStringLiteral("todoRemaining"));
    QVERIFY(remaining);
    m_gallery.scrollTo(remaining);
    QCOMPARE(ViewHarness::textOf(remaining), QStringLiteral("5 remaining"));

    QVERIFY(m_view->click(QStringLiteral("todoCheck:Testing??")));
    // Ticking an entry is not expected to change this text. The strike-through checked next is
    // what shows that the click took effect, on this entry alone.
    QCOMPARE(ViewHarness::textOf(remaining), QStringLiteral("5 remaining"));
    QList<QQuickItem*> struck;
    for (QQuickItem* text : shownInPage(QStringLiteral("todoText"))) {
      if (text->property("decoration").toString() == QLatin1String("lineThrough")) struck << text;
    }
    QCOMPARE(struck.size(), 1);
    QCOMPARE(ViewHarness::textOf(struck.first()), QStringLiteral("Testing??"));

    QVERIFY(m_view->click(QStringLiteral("todoArchive")));
    QCOMPARE(ViewHarness::textOf(remaining), QStringLiteral("0 remaining"));
    QVERIFY(m_view->click(QStringLiteral("todoAdd")));  // nothing typed: nothing added
    QCOMPARE(ViewHarness::textOf(remaining), QStringLiteral("0 remaining"));
    QVERIFY(m_view->typeInto(QStringLiteral("todoInput"), QStringLiteral("x")));
    QVERIFY(m_view->click(QStringLiteral("todoAdd")));
    QCOMPARE(ViewHarness::textOf(remaining), QStringLiteral("1 remaining"));
    // Adding also empties the field, so a second click on the button would have nothing to add.
    QCOMPARE(m_view->findInPage(QStringLiteral("todoInput"))->property("text").toString(), QString());
  }

  void noTimerAfterLeaving() {
    open(QStringLiteral("/widgets"));
    // A QPointer turns null when its object is destroyed, so the test can watch the controller
    // without keeping it alive or reading freed memory.
    QPointer<WidgetsController> controller(
        qobject_cast<WidgetsController*>(m_view->currentPage()->property("controller").value<QObject*>()));
    QVERIFY(controller);
    // The timer must be running beforehand, or its end would show nothing.
    QVERIFY(controller->ticking());
    NavigationService::instance()->offAllNamed(QStringLiteral("/charts"));
    QTRY_VERIFY(controller.isNull());  // removed with its route, timer and all
  }

  void legendTogglesItsBars() {
    open(QStringLiteral("/charts"));
    QQuickItem* chart = m_view->findInPage(QStringLiteral("tourismChart"));
    QVERIFY(chart);
    m_gallery.scrollTo(chart);
    // Lists the labels of the bar sets in the chart's first series, joined by commas, so one
    // comparison covers both which sets are there and their order.
    const QString sets = QStringLiteral("(function() { const s = view.series(0); const out = [];"
                                        " for (let i = 0; i < s.count; ++i) out.push(s.at(i).label); return out.join(','); })()");
    QCOMPARE(evaluate(chart, sets).toString(), QStringLiteral("2015,2016,2017"));
    QList<QQuickItem*> entries;
    // Searched under this chart and not the whole page, so an entry of the same name in another
    // chart cannot be picked up.
    collectShown(chart, QStringLiteral("legend:2016"), entries);
    QCOMPARE(entries.size(), 1);
    QVERIFY(m_view->click(entries.first()));
    QCOMPARE(evaluate(chart, sets).toString(), QStringLiteral("2015,2017"));
    QVERIFY(m_view->click(entries.first()));
    // The set must come back between its neighbours; appending it would give 2015,2017,2016. The
    // same legend item is clicked twice, so it has to survive the toggle.
    QCOMPARE(evaluate(chart, sets).toString(), QStringLiteral("2015,2016,2017"));
  }

  void pentagonColumnsTakeTheLightPalette() {
    open(QStringLiteral("/charts"));
    QQuickItem* columns = m_view->findInPage(QStringLiteral("pentagonColumns"));
    QVERIFY(columns);
    const QList<QColor> expected{QColor(0xFF06AEE0), QColor(0xFF6355C7), QColor(0xFF315A74), QColor(0xFFFFB400),
                                 QColor(0xFF963C70)};
    for (int i = 0; i < expected.size(); ++i) {
      QColor color;
      // invokeMethod() gives false when no method fits the name, argument and return type, so a
      // renamed or retyped colorAt() fails here and not as a wrong colour.
      QVERIFY(QMetaObject::invokeMethod(columns, "colorAt", Q_RETURN_ARG(QColor, color), Q_ARG(int, i)));
      QCOMPARE(color, expected.at(i));
    }
    QCOMPARE(columns->property("labels").toStringList(), (QStringList{"12.54", "13.46", "9.18", "4.56", "5.29"}));
    // Laid over the plot: as many columns as makers, each 0.8 of its slot.
    QRectF first;
    QVERIFY(QMetaObject::invokeMethod(columns, "columnRect", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0)));
    // Guards the comparison below: before layout the width could be 0, and then both sides would
    // be 0 and agree.
    QVERIFY(columns->width() > 100);
    // Five columns share the width, so at 500 pixels a slot is 100 and a column 80. Scaling by 100
    // before rounding compares to a hundredth of a pixel.
    QCOMPARE(qRound(first.width() * 100), qRound(columns->width() / 5 * 0.8 * 100));
  }
};

QTEST_MAIN(TestViewDashboardCharts)
#include "tst_view_dashboard_charts.moc"
