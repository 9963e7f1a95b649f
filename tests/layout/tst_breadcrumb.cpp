// Breadcrumb trails and the kit router behind their links.
#include "helpers/widgets/my_breadcrumb.h"
#include "helpers/widgets/my_router.h"
#include "support/await_task.h"

#include <QTest>

// Checks that a trail puts the shared root item in front of the caller's items, that the list
// built for the views marks which items are links, and that the router refuses names it doesn't
// know. The root item is process-wide and may be cleared by a test. cleanup() runs after each test
// function and data row and puts the default back, so no test depends on the order they run in.
class TestBreadcrumb : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { MyBreadcrumb::rootItem() = MyBreadcrumb::defaultRootItem(); }

  void rootFirstAndCallerListUntouched() {
    const QList<MyBreadcrumbItem> items{{"Base UI", {}, false}, {"Accordion", {}, false}};
    // Taken before the call, so that the later comparison shows withRoot() left the caller's list
    // as it was: two items go in, three come out.
    const QList<MyBreadcrumbItem> copy = items;

    const QList<MyBreadcrumbItem> trail = MyBreadcrumb::withRoot(items);
    QCOMPARE(trail.size(), 3);
    QCOMPARE(trail.at(0).name, QStringLiteral("norvia"));
    QCOMPARE(trail.at(0).route, QStringLiteral("/dashboard"));
    QCOMPARE(trail.at(1).name, QStringLiteral("Base UI"));
    QCOMPARE(trail.at(2).name, QStringLiteral("Accordion"));
    QCOMPARE(items, copy);
    // Building again gives the same trail, not a second root.
    QCOMPARE(MyBreadcrumb::withRoot(items), trail);
  }

  void withoutRootNothingIsPutInFront() {
    // The root is optional. Once it is cleared, one item in gives one item out, and the next test
    // gets the root back only through cleanup().
    MyBreadcrumb::rootItem().reset();
    const QList<MyBreadcrumbItem> trail = MyBreadcrumb::withRoot({{"Apps", {}, false}});
    QCOMPARE(trail.size(), 1);
    QCOMPARE(trail.at(0).name, QStringLiteral("Apps"));
  }

  void linksForTheViews_data() {
    QTest::addColumn<QVariantMap>("item");
    QTest::addColumn<bool>("link");
    QTest::newRow("plain name") << QVariantMap{{"name", "Apps"}} << false;
    QTest::newRow("route") << QVariantMap{{"name", "Apps"}, {"route", "/apps"}} << true;
    // Having a route isn't enough: an active item is no link, even with one.
    QTest::newRow("active route") << QVariantMap{{"name", "Apps"}, {"route", "/apps"}, {"active", true}} << false;
  }
  void linksForTheViews() {
    QFETCH(QVariantMap, item);
    QFETCH(bool, link);
    const QVariantList trail = BreadcrumbTrail::instance()->build({item});
    // The root comes first, so the item of the data row is at index 1.
    QCOMPARE(trail.size(), 2);
    QVERIFY(trail.at(0).toMap().value("link").toBool());  // the root item
    QCOMPARE(trail.at(1).toMap().value("name").toString(), item.value("name").toString());
    QCOMPARE(trail.at(1).toMap().value("link").toBool(), link);
  }

  void unknownRouteFails() {
    try {
      // QFAIL returns from the test, so it is reached only if the awaited task ends without
      // throwing.
      awaitTask(MyRouter::pushReplacementNamed(QStringLiteral("/client/home")));
      QFAIL("expected a RouteException");
    } catch (const RouteException& error) {
      QCOMPARE(error.message(), QStringLiteral("'/client/home' Route is not implemented"));
      QCOMPARE(error.toString(),
               QStringLiteral("RouteException{message: '/client/home' Route is not implemented}"));
    }
    QCOMPARE(MyRouter::getSecuredRouteFromRouteName(QStringLiteral("/client/home?x=1")), nullptr);
    // The root's own destination is known, its query ignored.
    const MyRoute* dashboard = MyRouter::getSecuredRouteFromRouteName(QStringLiteral("/dashboard?x=1"));
    QVERIFY(dashboard != nullptr);
    QCOMPARE(dashboard->target, QStringLiteral("/dashboard"));
  }
};

QTEST_MAIN(TestBreadcrumb)
#include "tst_breadcrumb.moc"
