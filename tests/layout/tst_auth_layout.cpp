// The sign-in layout's slide timer.
#include "controller/controller_registry.h"
#include "controller/layout/auth_layout_controller.h"
#include "route/navigation_service.h"
#include "support/test_environment.h"

#include <QPointer>
#include <QTest>

class TestAuthLayout : public QObject {
  Q_OBJECT

 private slots:
  void slidesTurnEveryFiveSeconds() {
    TestEnvironment env;
    env.initStorage();
    auto* controller = ControllerRegistry::instance()->put<AuthLayoutController>();
    QVERIFY(controller->sliding());
    QCOMPARE(controller->slideInterval(), 5000);
    QCOMPARE(controller->pageCount(), 3);

    const int before = controller->revision();
    QList<int> positions;
    for (int tick = 0; tick < 4; ++tick) {
      controller->nextPage();
      positions.append(controller->currentPage());
    }
    QCOMPARE(positions, (QList<int>{1, 2, 0, 1}));
    QCOMPARE(controller->revision(), before + 4);  // every turn redraws
  }

  void timerStopsWithItsRoute() {
    TestEnvironment env;
    env.initStorage();
    ControllerRegistry* registry = ControllerRegistry::instance();
    registry->setBuildingRoute(41);
    QPointer<AuthLayoutController> controller = registry->put<AuthLayoutController>();
    registry->setBuildingRoute(0);
    QVERIFY(controller->sliding());

    // A second sign-in layout on the same route binds to the registered one.
    registry->setBuildingRoute(41);
    QCOMPARE(registry->put<AuthLayoutController>(), controller.data());
    registry->setBuildingRoute(0);

    registry->removeRoute(41);
    QVERIFY(controller);  // deleted later, but already silent
    QVERIFY(!controller->sliding());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!controller);
  }

  void pageInPlaceOfARemovedOneGetsItsOwn() {
    TestEnvironment env;
    env.initStorage();
    // Each page registers its layout controller while it is built, as the views do.
    QList<QPointer<AuthLayoutController>> built;
    const auto connection = connect(NavigationService::instance(), &NavigationService::pageRequested, this,
                                    [&built] { built.append(ControllerRegistry::instance()->put<AuthLayoutController>()); });
    NavigationService::instance()->offAllNamed(QStringLiteral("/auth/login"));
    NavigationService::instance()->toNamed(QStringLiteral("/auth/forgot_password"));
    // Pushed on top: a page never gets the controller of the page beneath.
    QCOMPARE(built.size(), 2);
    QVERIFY(built.at(1) != built.at(0));

    NavigationService::instance()->offAllNamed(QStringLiteral("/auth/register_account"));
    disconnect(connection);
    QCOMPARE(built.size(), 3);
    QVERIFY(built.at(2) != built.at(0));
    QVERIFY(built.at(2) != built.at(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!built.at(0));      // went with the removed pages
    QVERIFY(!built.at(1));
    QVERIFY(built.at(2));       // the new page keeps its own
    QVERIFY(built.at(2)->sliding());
    QCOMPARE(ControllerRegistry::instance()->find<AuthLayoutController>(), built.at(2).data());
  }
};

QTEST_MAIN(TestAuthLayout)
#include "tst_auth_layout.moc"
