// Page benchmark that moves as a user does: signs in against the fake gateway,
// opens every route of the left menu (an individual account's) and the four
// prediction pages five times over, each through the call the left menu
// makes, chooses a model on each prediction page (whose history holds 45
// records with pictures), then signs out. It prints, per round, the resident
// memory and the pages on the stack, what the image predictions page holds
// with its whole history of pictures loaded, then
//
//   after 5 rounds: <MB> MB above round 1; after sign-out: <MB> MB above
//   sign-in; push beyond render: <ms> ms (median); slowest: <route> <ms> ms
//
// "push beyond render" is the time from the menu's call to the start of the
// frame's rendering (the page built and laid out), the median of every
// opening; "slowest" is the route whose median over its five openings is the
// highest. Memory is the process's resident set (/proc/self/statm).
//
//   route_bench          (offscreen, software renderer, like the view tests)
//   route_bench --each   also each route's median and first opening
#include "app_constant.h"
#include "controller/layout/left_menu_model.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/storage/local_storage.h"
#include "model/login_response.h"
#include "route/navigation_service.h"
#include "startup.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kHistoryTotal = 45;

double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values.at(values.size() / 2);
}

/// A photograph-sized JPEG (1600 by 1200): what a camera or a phone uploads.
QByteArray pictureBytes() {
  QImage image(1600, 1200, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int band = 0; band < 12; ++band) painter.fillRect(0, band * 100, 1600, 100, QColor::fromHsv(band * 30, 160, 220));
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 85);
  return bytes;
}

QJsonObject model(const QString& id, const QString& inputType) {
  const QJsonObject task{{"key", inputType + "_task"},
                         {"label", inputType.toUpper()},
                         {"prediction_inputs",
                          QJsonArray{QJsonObject{{"name", "row"},
                                                 {"details", QJsonArray{QJsonObject{{"column_name", "tenure_months"}},
                                                                        QJsonObject{{"column_name", "plan"}}}}}}}};
  return {{"id", id}, {"name", "Model " + id}, {"input_type", inputType}, {"tasks", QJsonArray{task}},
          {"created_at", "2026-11-01T08:00:00Z"}};
}

/// Page `page` (20 a page) of a history of 45 records, pictures and texts mixed.
QJsonObject historyPage(const QString& base, int page) {
  QJsonArray results;
  for (int i = (page - 1) * 20 + 1; i <= std::min(kHistoryTotal, page * 20); ++i) {
    const QString type = i % 3 == 0 ? QStringLiteral("text") : QStringLiteral("image");
    results.append(QJsonObject{{"id", QString::number(i)},
                               {"model_name", "Model " + QString::number(i % 4)},
                               {"input_type", type},
                               {"input_text", "input " + QString::number(i)},
                               {"output_text", "output " + QString::number(i)},
                               {"input_url", base + "/media/picture-" + QString::number(i) + ".jpg"},
                               {"task_key", "task"},
                               {"predicted_at", "2026-12-01T08:30:00Z"}});
  }
  return {{"count", kHistoryTotal},
          {"next", page * 20 < kHistoryTotal ? QJsonValue(QStringLiteral("next")) : QJsonValue()},
          {"previous", QJsonValue()},
          {"results", results}};
}

bool isPredictionPage(const QString& route) {
  return route.startsWith(QStringLiteral("/predictions/")) || route == QStringLiteral("/model-predictions");
}

/// Chooses the first model the page offers, once its models have come.
void chooseModel(QQuickItem* page) {
  auto* controller = page != nullptr ? page->property("controller").value<QObject*>() : nullptr;
  if (controller == nullptr) return;
  (void)QTest::qWaitFor([controller] { return !controller->property("modelChoices").toList().isEmpty(); }, 3000);
  const QVariantList choices = controller->property("modelChoices").toList();
  if (choices.isEmpty()) return;
  QMetaObject::invokeMethod(controller, "chooseModel", Q_ARG(QString, choices.first().toMap().value("value").toString()));
}

}  // namespace

int main(int argc, char** argv) {
  // As the application starts: one heap for every thread.
  Startup::shareOneHeap();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qputenv("QT_QUICK_BACKEND", "software");
  QApplication app(argc, argv);

  TestEnvironment env;
  env.initStorage();
  FakeGateway gateway;
  // The gateway answers in this process: it keeps no requests, so that the
  // memory measured is the application's.
  gateway.setRecording(false);
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  const QString base = gateway.apiBaseUrl();
  const QByteArray picture = pictureBytes();
  gateway.on("POST", "/api/auth/stats/",
             FakeResponse::json(200, QJsonObject{{"projects", 0}, {"image_categories", 0}, {"task_applications", 0},
                                                 {"images", 0}, {"models", 0}, {"predictions", kHistoryTotal}}));
  gateway.on("GET", "/api/model-hub/models/",
             FakeResponse::json(200, QJsonArray{model("m1", "image"), model("m2", "text"), model("m3", "tabular")}));
  gateway.on("GET", "/api/model-hub/predictions/", [base](const RecordedRequest& request) {
    return FakeResponse::json(200, historyPage(base, std::max(1, request.queryValue("page").toInt())));
  });
  gateway.on("GET", "/api/media/*", FakeResponse::text(200, picture, "image/jpeg"));
  // Every other page's first load gets an answer: empty lists.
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
  ViewHarness::settle(500);
  const double signedIn = residentMegabytes();

  // Every route of the menu, in its order, then the fourth prediction page.
  QStringList routes;
  for (const LeftMenuEntry& entry : LeftMenuModel::allEntries()) {
    if (entry.kind == LeftMenuEntry::Kind::Item) routes.append(entry.route);
    for (const LeftMenuLink& link : entry.links) {
      if (!link.businessOnly) routes.append(link.route);
    }
  }
  routes.removeIf([](const QString& route) { return route.isEmpty() || route.startsWith(QStringLiteral("/business")); });
  routes.append(QStringLiteral("/model-predictions"));

  QQuickWindow* window = view.window();
  QElapsedTimer clock;
  qint64 syncStarted = -1;
  bool swapped = false;
  QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                   [&] { if (syncStarted < 0) syncStarted = clock.nsecsElapsed(); }, Qt::DirectConnection);
  QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; }, Qt::DirectConnection);

  std::vector<double> beyondRender;
  std::map<QString, std::vector<double>> perRoute;
  double afterRoundOne = 0;
  for (int round = 1; round <= kRounds; ++round) {
    for (const QString& route : routes) {
      QQuickItem* menu = view.find(QStringLiteral("leftBar"));
      if (menu == nullptr) {
        std::fprintf(stderr, "no left menu before %s\n", qPrintable(route));
        return 1;
      }
      ViewHarness::settle(20);
      syncStarted = -1;
      swapped = false;
      clock.start();
      // The left menu's own call, as a click on one of its entries makes it.
      if (!QMetaObject::invokeMethod(menu, "open", Q_ARG(QString, route))) {
        std::fprintf(stderr, "the left menu did not open %s\n", qPrintable(route));
        return 1;
      }
      window->update();
      if (!QTest::qWaitFor([&] { return swapped; }, 5000)) {
        std::fprintf(stderr, "no frame after %s\n", qPrintable(route));
        return 1;
      }
      const double all = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      const double built = syncStarted >= 0 ? static_cast<double>(syncStarted) / 1e6 : all;
      beyondRender.push_back(built);
      perRoute[route].push_back(built);
      if (isPredictionPage(route)) {
        chooseModel(view.currentPage());
        ViewHarness::settle(150);
      }
    }
    ViewHarness::settle(300);
    const double resident = residentMegabytes();
    if (round == 1) afterRoundOne = resident;
    std::printf("round %d: %lld routes opened, %d on the stack, %.1f MB resident\n", round,
                static_cast<long long>(routes.size()), NavigationService::instance()->depth(), resident);
    std::fflush(stdout);
  }
  const double afterRounds = residentMegabytes();

  // The image page with its whole history of 45 pictures: what it holds
  // beyond the dashboard (its views were compiled in the rounds).
  QMetaObject::invokeMethod(view.find(QStringLiteral("leftBar")), "open", Q_ARG(QString, QStringLiteral("/dashboard")));
  ViewHarness::settle(500);
  const double beforePictures = residentMegabytes();
  QMetaObject::invokeMethod(view.find(QStringLiteral("leftBar")), "open",
                            Q_ARG(QString, QStringLiteral("/predictions/image")));
  QObject* history = view.currentPage()->property("controller").value<QObject*>();
  if (history == nullptr || !history->property("loading").isValid() || !history->property("moreLoading").isValid()) {
    std::fprintf(stderr, "the image predictions page has no controller with loading and moreLoading\n");
    return 1;
  }
  for (int page = 1; page <= 3; ++page) {
    (void)QTest::qWaitFor([history] { return !history->property("loading").toBool() &&
                                             !history->property("moreLoading").toBool(); }, 3000);
    if (!history->property("hasMorePredictions").toBool()) break;
    QMetaObject::invokeMethod(history, "loadMorePredictions");
  }
  ViewHarness::settle(1500);
  auto* loaded = history->property("predictions").value<QAbstractItemModel*>();
  const int shownRecords = loaded != nullptr ? loaded->rowCount() : 0;
  const double pictures = residentMegabytes() - beforePictures;

  AuthService::signOut();
  if (!QTest::qWaitFor([] { return NavigationService::instance()->currentPath() == QStringLiteral("/auth/login"); },
                       5000)) {
    std::fprintf(stderr, "sign-out did not reach the sign-in page\n");
    return 1;
  }
  ViewHarness::settle(1000);
  const double signedOut = residentMegabytes();
  QString slowest;
  double slowestMs = -1;
  const bool each = QCoreApplication::arguments().contains(QStringLiteral("--each"));
  for (const auto& [route, times] : perRoute) {
    const double ms = median(times);
    if (each) {
      std::printf("%-28s median %6.1f ms; first %6.1f ms\n", qPrintable(route), ms, times.front());
    }
    if (ms > slowestMs) {
      slowestMs = ms;
      slowest = route;
    }
  }
  std::printf("resident memory: %.1f MB signed in, %.1f MB after round 1, %.1f MB after round %d, %.1f MB signed out\n",
              signedIn, afterRoundOne, afterRounds, kRounds, signedOut);
  std::printf("the image predictions page with a history of %d records with pictures: %.1f MB\n", shownRecords,
              pictures);
  std::printf("after %d rounds: %.1f MB above round 1; after sign-out: %.1f MB above sign-in; "
              "push beyond render: %.1f ms (median); slowest: %s %.1f ms\n",
              kRounds, afterRounds - afterRoundOne, signedOut - signedIn, median(beyondRender), qPrintable(slowest),
              slowestMs);
  std::fflush(stdout);
  return 0;
}
