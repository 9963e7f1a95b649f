// Page benchmark of the program as shipped, moving as a user does. norvia is
// started as the launcher starts it (host/linux: the process prepared first,
// then the engine, which loads data/app.so, and its window at the launcher's
// size), pointed at a gateway that runs in a process of its own (the tests'
// fake gateway, forked before norvia starts), so that the memory measured is
// norvia's alone. The bench then signs in on the sign-in page (e-mail,
// password, Enter), opens every route of the left menu (an individual
// account's) and the four prediction pages five times over, each through the
// call the left menu makes, chooses a model on each prediction page (whose
// history holds 45 records with pictures), and signs out through the top
// bar's account menu. It prints, per round, the resident memory and the pages
// on the stack, what the image predictions page holds with its whole history
// of pictures loaded, the allocator's heaps (glibc's arenas) and what they hold
// in use and free, then
//
//   after 5 rounds: <MB> MB above round 1; after sign-out: <MB> MB above
//   sign-in; push beyond render: <ms> ms (median); slowest: <route> <ms> ms
//
// "push beyond render" is the time from the menu's call to the start of the
// frame's rendering (the page built and laid out), the median of every
// opening; "slowest" is the route whose median over its five openings is the
// highest. Memory is the process's resident set (/proc/self/statm).
//
//   route_bench          offscreen (Qt's software renderer, as norvia draws there)
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" route_bench
//                        on screen: an X display, drawn with OpenGL as on a desktop
//   route_bench --each   also each route's median and first opening
//   route_bench --rounds N   N rounds instead of 5
//   route_bench --sample-world
//                        against the development gateway's sample world,
//                        signed in as its demo user (demo@norvia.ai): the pages
//                        as `tools/run --demo` shows them, with their data
//
// Under callgrind, each opening (the menu's call, in which the page is
// compiled the first time and built) is a profile of its own, named after its
// route and round:
//   valgrind --tool=callgrind --collect-atstart=no route_bench --rounds 1
//
// The preference file goes to a folder of its own, and no credential store is
// asked (the tokens are kept for the run): the user's own session and
// settings are never touched. ROUTE_BENCH_SMAPS=<file> writes the memory map
// signed in and after sign-out to <file>.signed-in and <file>.signed-out.
#include "dev_gateway.h"
#include "host_window.h"
#include "support/fake_gateway.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace {

constexpr int kHistoryTotal = 45;
const QString kEmail = QStringLiteral("ada@norvia.ai");
const QString kPassword = QStringLiteral("bench1234");

/// Who signs in: the bench's own user, or the sample world's demo user.
struct Account {
  QString email;
  QString password;
};

double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}

/// What the allocator holds: its heaps (glibc's arenas, the main one
/// included), and the bytes of them in use and free. Free bytes inside a heap
/// that no whole page of is free stay resident: the heap's fragmentation.
struct Allocator {
  int heaps = 0;
  double inUseMegabytes = 0;
  double freeMegabytes = 0;
};

Allocator allocator() {
  Allocator state;
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  state.inUseMegabytes = static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
  state.freeMegabytes = static_cast<double>(info.fordblks) / (1024.0 * 1024.0);
  char* text = nullptr;
  size_t size = 0;
  if (FILE* stream = open_memstream(&text, &size)) {
    malloc_info(0, stream);
    std::fclose(stream);
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++state.heaps;
    std::free(text);
  }
#endif
  return state;
}

/// With ROUTE_BENCH_SMAPS=<file> set, the memory map goes to <file>.<suffix>.
void writeMemoryMap(const char* suffix) {
  const QString file = qEnvironmentVariable("ROUTE_BENCH_SMAPS");
  if (file.isEmpty()) return;
  QFile in(QStringLiteral("/proc/self/smaps")), out(file + QLatin1Char('.') + QLatin1String(suffix));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return;
  // A /proc file tells no size: read until nothing comes.
  for (QByteArray chunk = in.read(1 << 16); !chunk.isEmpty(); chunk = in.read(1 << 16)) out.write(chunk);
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

/// The gateway's answers: the sign-in, the dashboard's figures, three models
/// and their history, pictures, and empty lists for every other page.
void serve(FakeGateway& gateway) {
  gateway.setRecording(false);
  const QString base = gateway.apiBaseUrl();
  const QByteArray picture = pictureBytes();
  gateway.on("POST", "/api/auth/login/check/", [](const RecordedRequest& request) {
    const QJsonObject body = request.json();
    if (body.value("email").toString() != kEmail || body.value("password").toString() != kPassword) {
      return FakeResponse::json(401, QJsonObject{{"detail", "No active account found with the given credentials"}});
    }
    return FakeResponse::json(200, QJsonObject{{"access", FakeGateway::jwt(3600)},
                                               {"refresh", FakeGateway::jwt(7200)},
                                               {"user_id", 7},
                                               {"email", kEmail},
                                               {"name", "Ada Lovelace"},
                                               {"phone", QJsonValue()},
                                               {"can_login_as_individual", true},
                                               {"business_options", QJsonArray{}},
                                               {"account_type", "individual"}});
  });
  gateway.on("POST", "/api/auth/stats/",
             FakeResponse::json(200, QJsonObject{{"projects", 0}, {"image_categories", 0}, {"task_applications", 0},
                                                 {"images", 0}, {"models", 0}, {"predictions", kHistoryTotal}}));
  gateway.on("GET", "/api/model-hub/models/",
             FakeResponse::json(200, QJsonArray{model("m1", "image"), model("m2", "text"), model("m3", "tabular")}));
  gateway.on("GET", "/api/model-hub/predictions/", [base](const RecordedRequest& request) {
    return FakeResponse::json(200, historyPage(base, std::max(1, request.queryValue("page").toInt())));
  });
  gateway.on("GET", "/api/media/*", FakeResponse::text(200, picture, "image/jpeg"));
  gateway.on("GET", "/api/*", FakeResponse::json(200, QJsonArray{}));
}

/// The gateway's process, forked while this one has no thread but its own.
/// It serves until this process closes the lifeline (or ends).
struct GatewayProcess {
  pid_t pid = -1;
  int lifeline = -1;
  QString apiBaseUrl;

  void stop() {
    if (pid < 0) return;
    ::close(lifeline);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
  }
};

std::optional<GatewayProcess> startGateway(bool sampleWorld) {
  int address[2];
  int lifeline[2];
  if (::pipe2(address, O_CLOEXEC) != 0 || ::pipe2(lifeline, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(address[0]);
    ::close(lifeline[1]);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    int status = 1;
    {
      FakeGateway gateway;
      std::optional<DevGateway> world;
      if (gateway.isListening()) {
        if (sampleWorld) {
          gateway.setRecording(false);
          startDevGateway(world.emplace(gateway, 3600));
        } else {
          serve(gateway);
        }
        const QByteArray url = gateway.apiBaseUrl().toUtf8() + '\n';
        if (::write(address[1], url.constData(), static_cast<size_t>(url.size())) == url.size()) status = 0;
        ::close(address[1]);
        char byte = 0;
        while (::read(lifeline[0], &byte, 1) > 0) {
        }
      }
    }
    std::_Exit(status);
  }
  ::close(address[1]);
  ::close(lifeline[0]);
  QByteArray url;
  char buffer[256];
  for (ssize_t got = 0; !url.contains('\n') && (got = ::read(address[0], buffer, sizeof buffer)) > 0;) {
    url.append(buffer, static_cast<int>(got));
  }
  ::close(address[0]);
  GatewayProcess gateway{pid, lifeline[1], QString::fromUtf8(url.trimmed())};
  if (gateway.apiBaseUrl.isEmpty()) {
    gateway.stop();
    return std::nullopt;
  }
  return gateway;
}

/// The window norvia draws into, and what a user sees and presses in it.
class Window {
 public:
  explicit Window(QQuickWindow* window) : m_window(window) {}

  [[nodiscard]] QQuickWindow* quickWindow() const { return m_window; }

  /// The first item of this objectName in the window (the frames, the pages
  /// and the pop-ups, which live in the window's overlay).
  [[nodiscard]] QQuickItem* find(const QString& objectName) const { return find(m_window->contentItem(), objectName); }

  /// The navigator (the application's NavigationService), reached as the
  /// views reach it.
  [[nodiscard]] QObject* navigator() const {
    QQuickItem* root = find(QStringLiteral("appRoot"));
    QQmlEngine* engine = root != nullptr ? qmlEngine(root) : nullptr;
    const int type = qmlTypeId("Norvia.Core", 1, 0, "NavigationService");
    return engine != nullptr && type >= 0 ? engine->singletonInstance<QObject*>(type) : nullptr;
  }
  [[nodiscard]] QString currentPath() const {
    QObject* navigator = this->navigator();
    return navigator != nullptr ? navigator->property("currentPath").toString() : QString();
  }
  [[nodiscard]] bool waitForPath(const QString& path, int timeoutMs) const {
    return QTest::qWaitFor([&] { return currentPath() == path; }, timeoutMs);
  }
  [[nodiscard]] QQuickItem* currentPage() const {
    QQuickItem* stack = find(QStringLiteral("pageStack"));
    return stack != nullptr ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
  }

  /// Waits for the item to be shown and enabled, and clicks its middle.
  bool click(const QString& objectName) const {
    QPointer<QQuickItem> item;
    if (!QTest::qWaitFor(
            [&] {
              item = find(objectName);
              return item != nullptr && item->isVisible() && item->width() > 0 && item->isEnabled();
            },
            5000)) {
      return false;
    }
    QTest::qWait(50);
    if (item.isNull()) return false;
    const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, center.toPoint());
    QTest::qWait(30);
    return true;
  }
  /// Clicks a field, and types into it once it has the keyboard (the item
  /// or one inside it).
  bool typeInto(const QString& objectName, const QString& text) const {
    if (!click(objectName)) return false;
    const auto typing = [this, &objectName] {
      for (QQuickItem* item = m_window->activeFocusItem(); item != nullptr; item = item->parentItem()) {
        if (item->objectName() == objectName) return true;
      }
      return false;
    };
    if (!QTest::qWaitFor(typing, 3000)) return false;
    for (const QChar c : text) QTest::keyClick(m_window, c.toLatin1());
    return true;
  }

 private:
  static QQuickItem* find(QQuickItem* item, const QString& objectName) {
    if (item == nullptr) return nullptr;
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QQuickItem* found = find(child, objectName)) return found;
    }
    return nullptr;
  }

  QQuickWindow* m_window;
};

/// The routes the left menu offers the signed-in account, in its order.
QStringList menuRoutes(QQuickItem* leftBar) {
  auto* menu = leftBar != nullptr ? leftBar->property("menu").value<QAbstractItemModel*>() : nullptr;
  QStringList routes;
  if (menu == nullptr) return routes;
  const QHash<int, QByteArray> roles = menu->roleNames();
  const int routeRole = roles.key("route", -1);
  const int linksRole = roles.key("links", -1);
  for (int row = 0; row < menu->rowCount(); ++row) {
    const QModelIndex index = menu->index(row, 0);
    routes.append(menu->data(index, routeRole).toString());
    for (const QVariant& link : menu->data(index, linksRole).toList()) routes.append(link.toMap().value("route").toString());
  }
  routes.removeAll(QString());
  return routes;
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

/// Opens a route through the left menu's own call, as a click on its entry does.
bool openFromMenu(const Window& window, const QString& route) {
  QQuickItem* menu = window.find(QStringLiteral("leftBar"));
  return menu != nullptr && QMetaObject::invokeMethod(menu, "open", Q_ARG(QString, route));
}

int fail(const char* message, const QString& detail = QString()) {
  std::fprintf(stderr, "route_bench: %s%s%s\n", message, detail.isEmpty() ? "" : " ", qPrintable(detail));
  return 1;
}

int measure(const Window& view, int rounds, bool each, const Account& account) {
  QQuickWindow* window = view.quickWindow();
  if (!QTest::qWaitFor([&] { return view.find(QStringLiteral("email")) != nullptr; }, 20000)) {
    return fail("no sign-in page");
  }
  QTest::qWait(500);
  const double beforeSignIn = residentMegabytes();
  if (!view.typeInto(QStringLiteral("email"), account.email) ||
      !view.typeInto(QStringLiteral("password"), account.password)) {
    return fail("could not type into the sign-in page");
  }
  QTest::keyClick(window, Qt::Key_Return);
  if (!view.waitForPath(QStringLiteral("/dashboard"), 10000)) return fail("sign-in did not reach the dashboard");
  QTest::qWait(500);
  const double signedIn = residentMegabytes();
  const Allocator allocatorSignedIn = allocator();
  writeMemoryMap("signed-in");

  // Every route of the menu, in its order, then the fourth prediction page.
  QStringList routes = menuRoutes(view.find(QStringLiteral("leftBar")));
  if (routes.isEmpty()) return fail("the left menu offers no route");
  routes.append(QStringLiteral("/model-predictions"));

  QElapsedTimer clock;
  // The render thread's signals (a threaded render loop draws on screen).
  std::atomic<qint64> syncStarted = -1;
  std::atomic<bool> swapped = false;
  QObject::connect(
      window, &QQuickWindow::beforeSynchronizing, window,
      [&] {
        qint64 unset = -1;
        syncStarted.compare_exchange_strong(unset, clock.nsecsElapsed());
      },
      Qt::DirectConnection);
  QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; }, Qt::DirectConnection);

  std::vector<double> beyondRender;
  std::map<QString, std::vector<double>> perRoute;
  double afterRoundOne = 0;
  for (int round = 1; round <= rounds; ++round) {
    for (const QString& route : routes) {
      QTest::qWait(20);
      syncStarted = -1;
      swapped = false;
      clock.start();
      CALLGRIND_TOGGLE_COLLECT;
      const bool opened = openFromMenu(view, route);
      CALLGRIND_TOGGLE_COLLECT;
      CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("%1 round %2").arg(route).arg(round)));
      if (!opened) return fail("the left menu did not open", route);
      window->update();
      if (!QTest::qWaitFor([&] { return swapped.load(); }, 5000)) return fail("no frame after", route);
      const double all = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      const qint64 sync = syncStarted.load();
      const double built = sync >= 0 ? static_cast<double>(sync) / 1e6 : all;
      beyondRender.push_back(built);
      perRoute[route].push_back(built);
      if (isPredictionPage(route)) {
        chooseModel(view.currentPage());
        QTest::qWait(150);
      }
    }
    QTest::qWait(300);
    const double resident = residentMegabytes();
    if (round == 1) afterRoundOne = resident;
    QObject* navigator = view.navigator();
    std::printf("round %d: %lld routes opened, %d on the stack, %.1f MB resident\n", round,
                static_cast<long long>(routes.size()), navigator != nullptr ? navigator->property("depth").toInt() : -1,
                resident);
    std::fflush(stdout);
  }
  const double afterRounds = residentMegabytes();

  // The image page with its whole history of 45 pictures: what it holds
  // beyond the dashboard (its views were compiled in the rounds).
  openFromMenu(view, QStringLiteral("/dashboard"));
  QTest::qWait(500);
  const double beforePictures = residentMegabytes();
  openFromMenu(view, QStringLiteral("/predictions/image"));
  QTest::qWait(50);
  QObject* history = view.currentPage() != nullptr ? view.currentPage()->property("controller").value<QObject*>() : nullptr;
  if (history == nullptr || !history->property("loading").isValid() || !history->property("moreLoading").isValid()) {
    return fail("the image predictions page has no controller with loading and moreLoading");
  }
  for (int page = 1; page <= 3; ++page) {
    (void)QTest::qWaitFor([history] { return !history->property("loading").toBool() &&
                                             !history->property("moreLoading").toBool(); }, 3000);
    if (!history->property("hasMorePredictions").toBool()) break;
    QMetaObject::invokeMethod(history, "loadMorePredictions");
  }
  QTest::qWait(1500);
  auto* loaded = history->property("predictions").value<QAbstractItemModel*>();
  const int shownRecords = loaded != nullptr ? loaded->rowCount() : 0;
  const double pictures = residentMegabytes() - beforePictures;

  // Sign-out as a user chooses it: the account menu's last entry.
  if (!view.click(QStringLiteral("accountMenu")) || !view.click(QStringLiteral("accountMenu:logout"))) {
    return fail("could not choose sign-out in the account menu");
  }
  if (!view.waitForPath(QStringLiteral("/auth/login"), 10000)) return fail("sign-out did not reach the sign-in page");
  QTest::qWait(1000);
  const double signedOut = residentMegabytes();
  const Allocator allocatorSignedOut = allocator();
  writeMemoryMap("signed-out");

  QString slowest;
  double slowestMs = -1;
  for (const auto& [route, times] : perRoute) {
    const double ms = median(times);
    if (each) std::printf("%-28s median %6.1f ms; first %6.1f ms\n", qPrintable(route), ms, times.front());
    if (ms > slowestMs) {
      slowestMs = ms;
      slowest = route;
    }
  }
  std::printf("resident memory: %.1f MB on the sign-in page, %.1f MB signed in, %.1f MB after round 1, %.1f MB after "
              "round %d, %.1f MB signed out (%.1f MB above the sign-in page before signing in)\n",
              beforeSignIn, signedIn, afterRoundOne, afterRounds, rounds, signedOut, signedOut - beforeSignIn);
  std::printf("the image predictions page with a history of %d records with pictures: %.1f MB\n", shownRecords,
              pictures);
  std::printf("%s, %s renderer; the allocator's heaps: %d, in use %.1f MB and free %.1f MB after sign-out "
              "(%.1f and %.1f signed in)\n",
              qPrintable(QGuiApplication::platformName()),
              window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "hardware",
              allocatorSignedOut.heaps, allocatorSignedOut.inUseMegabytes, allocatorSignedOut.freeMegabytes,
              allocatorSignedIn.inUseMegabytes, allocatorSignedIn.freeMegabytes);
  std::printf("after %d rounds: %.1f MB above round 1; after sign-out: %.1f MB above sign-in; "
              "push beyond render: %.1f ms (median); slowest: %s %.1f ms\n",
              rounds, afterRounds - afterRoundOne, signedOut - signedIn, median(beyondRender), qPrintable(slowest),
              slowestMs);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool each = false;
  bool sampleWorld = false;
  int rounds = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--each") == 0) each = true;
    if (std::strcmp(argv[i], "--sample-world") == 0) sampleWorld = true;
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
  }
  const Account account = sampleWorld ? Account{QStringLiteral("demo@norvia.ai"), QStringLiteral("demo1234")}
                                      : Account{kEmail, kPassword};

  // The gateway first: a fork copies only the thread that makes it.
  std::optional<GatewayProcess> gateway = startGateway(sampleWorld);
  if (!gateway) return fail("the gateway did not start");

  // As the launcher starts norvia.
  Host::prepareProcess();
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  // No session bus: no credential store answers, and none is started for
  // the bench (D-Bus would start one for an X display that lacks it).
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Host::EngineProject project(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString() + "/data");
  project.arguments = {"--gateway", gateway->apiBaseUrl.toStdString()};

  int status = 1;
  {
    Host::HostWindow host(project);
    bool shown = false;
    host.setShownHandler([&shown] { shown = true; });
    if (!host.open(QStringLiteral("norvia"), QPoint(10, 10), QSize(1280, 720))) {
      status = fail("norvia did not start");
    } else if (!QTest::qWaitFor([&shown] { return shown; }, 20000)) {
      status = fail("norvia showed no first frame");
    } else {
      status = measure(Window(qobject_cast<QQuickWindow*>(host.window())), rounds, each, account);
    }
  }
  gateway->stop();
  return status;
}
