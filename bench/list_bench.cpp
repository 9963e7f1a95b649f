// List benchmark: 50,000 projects from the fake gateway on the projects page.
// Prints the time from the answer's arrival to the first shown row and the
// resident memory above the empty page, and the order-keeping JSON reader's
// time on an object of 80,000 keys beside Qt's own reader.
//
//   list_bench [rows]      (offscreen, software renderer, like the view tests)
#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/json_utils.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <cstdio>

namespace {
double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;

  // The order-keeping reader against Qt's, on one object of 80,000 keys.
  {
    QJsonObject wide;
    for (int i = 0; i < 80000; ++i) wide.insert(QStringLiteral("field_%1").arg(i), i);
    const QByteArray text = QJsonDocument(wide).toJson(QJsonDocument::Compact);
    QElapsedTimer clock;
    clock.start();
    const auto ordered = OrderedJsonObject::parse(text);
    const double orderedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    const QJsonDocument plain = QJsonDocument::fromJson(text);
    const double qtMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("80000 keys: order-keeping reader %.0f ms, Qt's reader %.0f ms%s\n", orderedMs, qtMs,
                ordered.has_value() && plain.isObject() ? "" : " (unreadable!)");
  }

  TestEnvironment env;
  env.initStorage();
  FakeGateway gateway;
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  gateway.on("POST", "/api/auth/stats/", FakeResponse::json(200, QJsonObject{}));
  QJsonArray list;
  for (int i = 0; i < rows; ++i) {
    list.append(QJsonObject{{"id", QString::number(i + 1)},
                            {"name", QStringLiteral("Project %1").arg(i + 1)},
                            {"description", QStringLiteral("Sample rows for the list benchmark, number %1").arg(i + 1)},
                            {"created_at", "2026-11-02T10:00:00Z"}});
  }
  const QByteArray body = QJsonDocument(list).toJson(QJsonDocument::Compact);
  auto gate = std::make_shared<FakeGate>();
  std::atomic<bool> full{false};
  gateway.on("GET", "/api/projects/", [&](const RecordedRequest&) {
    FakeResponse answer = FakeResponse::json(200, full ? list : QJsonArray{});
    return full ? answer.heldBy(gate) : answer;
  });
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
  AuthState::setLoggedIn(true);

  ViewHarness view;
  if (!view.start(1280, 800)) return 1;
  QTest::qWait(300);
  // The empty page first, its memory settled.
  NavigationService::instance()->offAllNamed(QStringLiteral("/projects"));
  if (!QTest::qWaitFor([&] { return ViewHarness::shown(view.find(QStringLiteral("noProjects"))); }, 5000)) return 1;
  QTest::qWait(500);
  const double empty = residentMegabytes();

  // The full answer: held until the request is in, then let go.
  full = true;
  if (auto* page = view.currentPage()) {
    QVariant controller = page->property("controller");
    if (auto* object = controller.value<QObject*>()) QMetaObject::invokeMethod(object, "reload");
  }
  if (!QTest::qWaitFor([&] { return gate->waiting() > 0; }, 5000)) return 1;
  // The clock starts when the whole answer has arrived (the test server
  // compresses large answers before sending them; that is not the client's time).
  QElapsedTimer clock;
  QObject::connect(HttpClient::manager(), &QNetworkAccessManager::finished, [&] {
    if (!clock.isValid()) clock.start();
  });
  gate->open();
  const QString firstRow = QStringLiteral("editProject:1");
  if (!QTest::qWaitFor([&] { return ViewHarness::shown(view.findInPage(firstRow)); }, 60000)) {
    std::fprintf(stderr, "the first row never showed\n");
    return 1;
  }
  bool framed = false;
  QObject::connect(view.window(), &QQuickWindow::frameSwapped, [&] { framed = true; });
  view.window()->update();
  if (!QTest::qWaitFor([&] { return framed; }, 5000)) {
    std::fprintf(stderr, "the first row was never drawn\n");
    return 1;
  }
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  QTest::qWait(500);
  const double loaded = residentMegabytes();
  std::printf("answer of %.1f MB\n", static_cast<double>(body.size()) / (1024.0 * 1024.0));
  std::printf("%d rows: first row: %.2f s; above empty: %.0f MB\n", rows, seconds, loaded - empty);
  std::fflush(stdout);
  return 0;
}
