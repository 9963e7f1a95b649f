// Page-frame benchmark: signs in against the fake gateway, pushes 24 menu
// routes three times (each push keeps the page beneath it, as a menu push
// does), and prints the time from a push to its rendered frame (median and
// p90), the part of it spent before the frame's rendering starts, and the
// resident memory each stacked page adds.
//
//   route_bench        (offscreen, software renderer, like the view tests)
#include "app_constant.h"
#include "controller/layout/left_menu_model.h"
#include "helpers/services/storage/local_storage.h"
#include "model/login_response.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values.at(std::min(at, values.size() - 1));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qputenv("QT_QUICK_BACKEND", "software");
  QApplication app(argc, argv);

  TestEnvironment env;
  env.initStorage();
  FakeGateway gateway;
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  // Every page's first load gets an answer: empty lists and empty records.
  gateway.on("POST", "/api/auth/stats/", FakeResponse::json(200, QJsonObject{}));
  gateway.on("GET", "/api/*", FakeResponse::json(200, QJsonArray{}));

  LoginResponse user;
  user.name = QStringLiteral("Ada Lovelace");
  user.email = QStringLiteral("ada@norvia.ai");
  user.accountType = QStringLiteral("individual");
  LocalStorage::setLoggedInUser(user);
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));

  ViewHarness view;
  if (!view.start(1280, 800)) return 1;
  if (!QTest::qWaitFor([] { return NavigationService::instance()->currentPath() == QStringLiteral("/dashboard"); },
                       5000)) {
    std::fprintf(stderr, "sign-in did not reach the dashboard\n");
    return 1;
  }
  ViewHarness::settle(300);

  // The first 24 routes of the menu, in its order.
  QStringList routes;
  for (const LeftMenuEntry& entry : LeftMenuModel::allEntries()) {
    if (entry.kind == LeftMenuEntry::Kind::Item && entry.route != QStringLiteral("/dashboard")) routes.append(entry.route);
    for (const LeftMenuLink& link : entry.links) routes.append(link.route);
  }
  routes.removeIf([](const QString& route) { return route.startsWith(QStringLiteral("/business")); });
  routes = routes.mid(0, 24);

  QQuickWindow* window = view.window();
  QElapsedTimer clock;
  qint64 syncStarted = -1;
  bool swapped = false;
  QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                   [&] { if (syncStarted < 0) syncStarted = clock.nsecsElapsed(); }, Qt::DirectConnection);
  QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; }, Qt::DirectConnection);

  std::vector<double> total;
  std::vector<double> beyondRender;
  const double before = residentMegabytes();
  int pushes = 0;
  for (int round = 0; round < 3; ++round) {
    for (const QString& route : routes) {
      ViewHarness::settle(20);
      syncStarted = -1;
      swapped = false;
      clock.start();
      NavigationService::instance()->toNamed(route);
      window->update();
      if (!QTest::qWaitFor([&] { return swapped; }, 5000)) {
        std::fprintf(stderr, "no frame after %s\n", qPrintable(route));
        return 1;
      }
      const double all = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      total.push_back(all);
      beyondRender.push_back(syncStarted >= 0 ? static_cast<double>(syncStarted) / 1e6 : all);
      ++pushes;
    }
    std::printf("round %d: %d pages stacked, %.1f MB resident\n", round + 1,
                NavigationService::instance()->depth(), residentMegabytes());
  }
  ViewHarness::settle(200);
  const double after = residentMegabytes();
  const double perPage = (after - before) / pushes;

  std::printf("%d pushes: push to rendered frame median %.1f ms, p90 %.1f ms\n", pushes, percentile(total, 0.5),
              percentile(total, 0.9));
  std::printf("resident memory %.1f MB before, %.1f MB after\n", before, after);
  std::printf("per stacked page: %.2f MB; push beyond render: %.1f ms (median)\n", perPage,
              percentile(beyondRender, 0.5));
  std::fflush(stdout);
  return 0;
}
