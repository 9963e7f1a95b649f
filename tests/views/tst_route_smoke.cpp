// Every route of the table opens in the real root view without a QML warning.
#include "app_constant.h"
#include "helpers/services/storage/local_storage.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QSettings>
#include <QTest>

class TestRouteSmoke : public QObject {
  Q_OBJECT

 private slots:
  void startsOnTheSignInRoute() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start());
    QCOMPARE(NavigationService::instance()->currentRoute(), QStringLiteral("/auth/login"));
    QVERIFY(view.currentPage() != nullptr);

    // Signed out, a guarded route lands on the sign-in page.
    NavigationService::instance()->toNamed(QStringLiteral("/projects"));
    ViewHarness::settle();
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/auth/login"));
  }

  void everyRouteOpens() {
    TestEnvironment env;
    env.initStorage();
    ViewHarness view;
    QVERIFY(view.start());
    // Pages that load on opening get no answer, and nothing leaves the machine.
    AppConstant::setApiBaseUrl(QStringLiteral("http://127.0.0.1:9/api"));
    ViewHarness::clearMessages();
    // A business member holding every view permission may open every page.
    QStringList permissions;
    for (const RouteEntry& entry : NavigationService::table()) permissions += entry.permissions;
    LocalStorage::platformStore().setValue(LocalStorage::accountTypeKey, QStringLiteral("business"));
    LocalStorage::writeStringList(LocalStorage::platformStore(), LocalStorage::permissionsKey, permissions);
    for (const RouteEntry& entry : NavigationService::table()) {
      // The sign-in page signs the session out when it finds no token.
      AuthState::setLoggedIn(true);
      QString name = entry.path;
      name.replace(QLatin1String(":datasetId"), QLatin1String("3")).replace(QLatin1String(":id"), QLatin1String("4"));
      NavigationService::instance()->offAllNamed(name);
      ViewHarness::settle(10);
      QVERIFY2(view.currentPage() != nullptr, qPrintable(name));
      QCOMPARE(NavigationService::instance()->currentPath(), name);
      const QStringList messages = ViewHarness::messages();
      QVERIFY2(messages.isEmpty(), qPrintable(name + QLatin1String(": ") + messages.join(QLatin1Char('\n'))));
    }
  }
};

QTEST_MAIN(TestRouteSmoke)
#include "tst_route_smoke.moc"
