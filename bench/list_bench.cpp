// List benchmark: 50,000 records from the fake gateway on each page that
// lists them, one page after another, in a process prepared as the launcher
// prepares norvia's (Host::prepareProcess: the heap's policy). For each page
// it prints
//
//   50000 <page>: first row: <s> s; above empty: <MB> MB; longest stall: <ms> ms
//     after leaving it: <MB> MB above the empty page; longest stall leaving: <ms> ms
//
// "first row" (item, for pages of cards) is the time from the answer's
// arrival to the first record drawn; "above empty" the memory the page holds
// above the same page showing an empty list (resident, once the allocator has
// returned what was freed: neither an earlier page's leftovers nor the page's
// own reading of the answer count); "longest stall" the longest time the
// window thread went without turning its event loop (beyond the 5 ms tick it
// is watched by, which asks the heap for a block as a busy window would)
// while the page loaded, showed and was left, the 1.5 s after
// leaving included; the second line says what stayed resident then, with no
// help from the benchmark, and the longest stall of the leaving alone (the
// pages' teardown and the heap giving memory back). The benchmark's own work
// (building the answers, measuring memory) is not counted, and it waits by
// running the event loop, never by sleeping. First, the order-keeping JSON
// reader's time on an object of 80,000 keys beside Qt's own reader; last, the
// projects list (the original case).
//
//   list_bench [rows]      (offscreen, software renderer, like the view tests)
//   LIST_BENCH_PAGES="roles,users" list_bench    those pages alone
//   LIST_BENCH_TRACE=1 perf record -k CLOCK_MONOTONIC list_bench
//                          each stall over 80 ms told with its time, to find
//                          it among perf's samples
#include "app_constant.h"
#include "host_window.h"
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
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}

/// What the process holds: the allocator first returns what was freed (glibc
/// keeps freed pages until asked), so that a page is not charged for the
/// memory an earlier page, or its own reading of the answer, let go.
double heldMegabytes() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  return residentMegabytes();
}

/// Runs the window thread's event loop until `done` holds or `timeoutMs`
/// passed; whether it holds. The loop waits for events between its turns
/// (QTest's waits sleep in 10 ms steps, which would count as stalls).
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  poll.start();
  loop.exec();
  return done();
}

void settle(int milliseconds) { (void)waitUntil([] { return false; }, milliseconds); }

/// LIST_BENCH_TRACE set: each stall over 80 ms, the list's arrival and its
/// first record shown are told on standard error, at CLOCK_MONOTONIC's time,
/// the clock `perf record -k CLOCK_MONOTONIC` stamps its samples with.
bool tracing() {
  static const bool on = qEnvironmentVariableIsSet("LIST_BENCH_TRACE");
  return on;
}

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// How long the window thread goes without turning its event loop: a timer
/// ticks on it every 5 ms, and the longest gap between two ticks, less the
/// tick, is the longest stall. Paused while the benchmark itself works on
/// that thread.
class StallMeter {
 public:
  static constexpr int kTickMs = 5;

  StallMeter() {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      // A window thread at work allocates (events, frames, texts): each tick
      // asks the heap for a block too big for the thread's own cache, so a
      // heap held by another thread (giving memory back) stalls it as it
      // would stall a frame.
      m_ticks = (m_ticks + 1) % 16;
      std::unique_ptr<char[]> block(new char[2048 + m_ticks * 1024]);
      asm volatile("" : : "r"(block.get()) : "memory");  // kept, not optimized away
      const qint64 gap = m_since.nsecsElapsed();
      if (tracing() && gap > 80000000) {
        std::fprintf(stderr, "stall of %lld ms ending at %.3f\n", gap / 1000000, monotonicSeconds());
      }
      m_longest = std::max(m_longest, gap);
      m_since.start();
    });
  }
  /// Starts watching afresh.
  void start() {
    m_longest = 0;
    resume();
  }
  void pause() { m_timer.stop(); }
  void resume() {
    m_since.start();
    m_timer.start();
  }
  /// The longest stall since start(), in ms.
  [[nodiscard]] double longestMs() const {
    return std::max(0.0, static_cast<double>(m_longest) / 1e6 - kTickMs);
  }

 private:
  QTimer m_timer;
  QElapsedTimer m_since;
  qint64 m_longest = 0;
  int m_ticks = 0;
};

QString isoDaysAgo(int days) { return QStringLiteral("2026-11-%1T10:00:00Z").arg(1 + days % 28, 2, 10, QLatin1Char('0')); }

/// One page that lists records: where it is, what it reads, and how its
/// first record shows.
struct ListPage {
  QString name;          ///< as printed: "50000 <name>: ..."
  QString route;
  QString listPath;      ///< the GET the list comes from
  std::function<QJsonObject(int)> record;          ///< the i-th record (from 1)
  std::function<QJsonValue(QJsonArray)> answer;    ///< the answer holding the records
  QString emptyName;     ///< the page's empty text, shown before the load
  QString firstName;     ///< the first record's item once shown
  QByteArray reload;     ///< the controller's invokable that loads the list again
  QList<std::pair<QString, QJsonValue>> beside = {};  ///< what else the page reads
  bool cards = false;    ///< "first item" (cards) rather than "first row"
  /// What a user does on the empty page before the list comes (opens a drop-down).
  std::function<void(ViewHarness&)> prepare = {};
};

QJsonValue plainList(QJsonArray records) { return records; }
QJsonValue pagedList(QJsonArray records) {
  const qsizetype count = records.size();
  return QJsonObject{{"count", count}, {"next", QJsonValue::Null}, {"previous", QJsonValue::Null}, {"results", records}};
}

/// A model's tasks as the gateway lists them: what a retraining of it asks
/// for (about 800 bytes of JSON, some 2 kB once decoded). Models of one kind
/// share their tasks; there are a few kinds.
QJsonArray benchTasks(int kind) {
  QJsonArray tasks;
  for (int t = 0; t < 2; ++t) {
    tasks.append(QJsonObject{
        {"key", QStringLiteral("task_%1_%2").arg(kind).arg(t)},
        {"label", QStringLiteral("Task %1 of kind %2").arg(t).arg(kind)},
        {"description", "Sorts the records it is given into its classes"},
        {"training_inputs",
         QJsonArray{QJsonObject{{"name", "train"}, {"type", "file"}, {"description", "The labelled records"},
                                {"details", QJsonArray{QJsonObject{{"column_name", "label"}, {"description", "The class"},
                                                                   {"type", "string"}}}}},
                    QJsonObject{{"name", "epochs"}, {"type", "string"}, {"description", "How many rounds to train"}}}},
        {"prediction_inputs", QJsonArray{QJsonObject{{"name", "text"}, {"type", "string"}}}}});
  }
  return tasks;
}

QJsonObject benchModel(int i, const QString& inputType, const QString& trainingType) {
  return {{"id", QStringLiteral("m%1").arg(i)},
          {"name", QStringLiteral("Model %1").arg(i)},
          {"description", QStringLiteral("Sample model for the list benchmark, number %1").arg(i)},
          {"project_name", QStringLiteral("Project %1").arg(i % 40)},
          {"scope", "user"},
          {"training_type", trainingType},
          {"framework", "tensorflow"},
          {"input_type", inputType},
          {"model_url", QStringLiteral("/media/models/m%1.bin").arg(i)},
          {"created_at", isoDaysAgo(i)}};
}

QList<ListPage> listPages() {
  QList<ListPage> pages;
  pages.append({"task applications", "/task/applications", "/api/model-hub/task-applications/",
                [](int i) {
                  return QJsonObject{
                      {"id", i},
                      {"task_name", "Translation"},
                      {"task_key", "translation"},
                      {"name", QStringLiteral("Translator %1").arg(i)},
                      {"description", QStringLiteral("Translates letters, notices and product texts, number %1.").arg(i)},
                      {"key", QStringLiteral("translation_%1").arg(i)},
                      {"label", "Text"},
                      {"data_link", QStringLiteral("https://norvia.ai/datasets/%1").arg(i)},
                      {"hf_models", QJsonArray{benchModel(2 * i, "text", "pretrained"), benchModel(2 * i + 1, "text", "retrained")}},
                      {"created_at", isoDaysAgo(i)},
                      {"updated_at", isoDaysAgo(i + 3)}};
                },
                plainList, "noApplications", "applicationCard:1", "reload",
                {{"/api/model-hub/task-applications/allowed-content-data/", QJsonObject{}}, {"/api/projects/", QJsonArray{}}},
                true});
  pages.append({"data studio datasets", "/data-analytics", "/api/data-studio/datasets/",
                [](int i) {
                  return QJsonObject{{"id", QString::number(i)}, {"name", QStringLiteral("Market sales %1").arg(i)},
                                     {"source_type", "csv"}, {"created_at", isoDaysAgo(i)}};
                },
                plainList, "noDatasets", "deleteDataset:1", "reload"});
  for (const QString& type : {QStringLiteral("image"), QStringLiteral("text"), QStringLiteral("tabular")}) {
    pages.append({type + " models", "/models/" + type, "/api/model-hub/models/",
                  [type](int i) {
                    QJsonObject model = benchModel(i, type, "custom");
                    model.insert("tasks", benchTasks(i % 8));
                    return model;
                  },
                  plainList, "noModels",
                  "deleteModel:m1", "refresh"});
  }
  pages.append({"roles", "/business/roles", "/api/auth/business-roles/",
                [](int i) {
                  return QJsonObject{{"id", i},
                                     {"name", QStringLiteral("Role %1").arg(i)},
                                     {"description", QStringLiteral("Reads models and their predictions, number %1").arg(i)},
                                     {"permissions", QJsonArray{QJsonObject{{"id", 2}, {"name", "View projects"},
                                                                            {"code", "projects.view"},
                                                                            {"created_at", isoDaysAgo(1)}}}},
                                     {"created_at", isoDaysAgo(i)}};
                },
                plainList, "noRoles", "editRole:1", "reload", {{"/api/auth/business-permissions/", QJsonArray{}}}});
  pages.append({"users", "/business/users", "/api/auth/business-users/",
                [](int i) {
                  return QJsonObject{{"id", i},
                                     {"name", QStringLiteral("User %1").arg(i)},
                                     {"email", QStringLiteral("user%1@norvia.ai").arg(i)},
                                     {"role_name", "Analyst"},
                                     {"phone", QJsonValue::Null},
                                     {"date_joined", isoDaysAgo(i)}};
                },
                plainList, "noUsers", "editUser:1", "reload", {{"/api/auth/business-roles/", QJsonArray{}}}});
  pages.append({"exams", "/exam", "/api/exam/",
                [](int i) {
                  return QJsonObject{{"id", i}, {"subject", "Geography"}, {"topic", QStringLiteral("Rivers %1").arg(i)},
                                     {"stage_type", "Class"}, {"stage_value", 1 + i % 12}, {"created_at", isoDaysAgo(i)}};
                },
                plainList, "noExams", "doExam:1", "fetchExams",
                {{"/api/exam/metadata/", QJsonObject{{"countries", QJsonArray{"Kenya"}}}}}});
  pages.append({"camera predictions", "/cameras/predictions", "/api/cameras/predictions/",
                [](int i) {
                  return QJsonObject{{"id", i}, {"camera_id", "gate"}, {"timestamp", isoDaysAgo(i)},
                                     {"prediction", QJsonObject{{"label", "person"}, {"score", 0.93}}},
                                     {"snapshot", QJsonValue::Null}, {"created_at", isoDaysAgo(i)}};
                },
                pagedList, "noCameraPredictions", "prediction:1", "reload",
                {{"/api/cameras/predictions/configuration-message/", QJsonObject{{"message", "server"}}}}, true});
  pages.append({"images", "/images", "/api/images/",
                [](int i) {
                  return QJsonObject{{"id", QString::number(i)}, {"thumbnail", QStringLiteral("http://127.0.0.1:9/%1.png").arg(i)},
                                     {"category_name", "Leaf rust"}, {"uploaded_at", isoDaysAgo(i)}};
                },
                pagedList, "noImages", "deleteImage:1", "refreshGallery", {{"/api/image-categories/", QJsonArray{}}}, true});
  pages.append({"generated images", "/generated-images", "/api/images/generated/",
                [](int i) {
                  return QJsonObject{{"id", QString::number(i)}, {"image", QStringLiteral("http://127.0.0.1:9/g%1.png").arg(i)},
                                     {"prompt", QStringLiteral("A river at dawn, number %1").arg(i)},
                                     {"thumbnail", QStringLiteral("http://127.0.0.1:9/g%1s.png").arg(i)},
                                     {"generated_at", isoDaysAgo(i)}};
                },
                [](QJsonArray records) -> QJsonValue { return QJsonObject{{"results", records}}; }, "noGenerated",
                "deleteGenerated:1", "fetchAiImages", {{"/api/images/", pagedList({})}}, true});
  pages.append({"service requests", "/request-service", "/api/services/user-mini-requests/",
                [](int i) {
                  return QJsonObject{{"id", i}, {"mini_service", 11}, {"mini_service_name", "Camera installation"},
                                     {"major_service_name", "Cameras"}, {"status", i % 3 == 0 ? "approved" : "pending"},
                                     {"budget_min", "100.0"}, {"budget_max", "10000.0"}, {"requested_at", isoDaysAgo(i)}};
                },
                plainList, "noRequests", "deleteRequest:1", "loadUserRequests",
                {{"/api/services/major-services/",
                  QJsonArray{QJsonObject{{"id", 1}, {"name", "Cameras"}, {"mini_services", QJsonArray{}}}}}}});
  // The image models as the prediction page's drop-down offers them, its list
  // opened before they come: the first row is the first model in the list.
  pages.append({"models in the prediction drop-down", "/predictions/image", "/api/model-hub/models/",
                [](int i) {
                  QJsonObject model = benchModel(i, "image", "custom");
                  model.insert("tasks", benchTasks(i % 8));
                  return model;
                },
                plainList, "predictionModelField", "predictionModelChoice:Model 1", "fetchAvailableModels",
                {{"/api/model-hub/predictions/", pagedList({})}}, false, [](ViewHarness& view) {
                  QQuickItem* dropDown = view.findInPage(QStringLiteral("predictionModel"));
                  if (dropDown != nullptr) QMetaObject::invokeMethod(dropDown, "openPopup", Q_ARG(QString, QString()));
                }});
  // Today's notes (odd records) and exams (even ones).
  pages.append({"notes and exams of today", "/today-notes-exams", "/api/courses/notes-exams/today/",
                [](int i) {
                  if (i % 2 == 1) {
                    return QJsonObject{{"id", i},
                                       {"topic", 1 + i % 90},
                                       {"day_number", 1 + i % 30},
                                       {"topic_name", QStringLiteral("Rivers and lakes %1").arg(i % 90)},
                                       {"course_name", QStringLiteral("Geography of East Africa %1").arg(i % 12)},
                                       {"content", QStringLiteral("The Nile leaves Lake Victoria at Jinja and flows north "
                                                                  "through Uganda and South Sudan, number %1.").arg(i)},
                                       {"is_read", i % 3 == 0},
                                       {"can_be_read", true},
                                       {"generated_at", isoDaysAgo(i)},
                                       {"read_at", QJsonValue::Null}};
                  }
                  return QJsonObject{{"id", i},
                                     {"exam", 100000 + i},
                                     {"topic_name", QStringLiteral("Rivers and lakes %1").arg(i % 90)},
                                     {"course_name", QStringLiteral("Geography of East Africa %1").arg(i % 12)},
                                     {"day_number", 1 + i % 30},
                                     {"exam_date", isoDaysAgo(i)},
                                     {"is_locked", i % 4 == 0},
                                     {"unlocked_at", QJsonValue::Null}};
                },
                [](QJsonArray records) -> QJsonValue {
                  QJsonArray notes;
                  QJsonArray exams;
                  for (const QJsonValue& record : records) (record.toObject().contains("exam") ? exams : notes).append(record);
                  return QJsonObject{{"notes", notes}, {"exam", exams}};
                },
                "noTodayNotes", "viewNote:1", "fetchTodaysNotesExam"});
  // The catalogue's mini services, five to a major service.
  pages.append({"catalogue services", "/request-service", "/api/services/major-services/",
                [](int i) {
                  return QJsonObject{{"id", i}, {"name", QStringLiteral("Camera installation %1").arg(i)},
                                     {"fields", QJsonArray{QJsonObject{{"key", "site"}, {"label", "Site"}, {"type", "text"}}}}};
                },
                [](QJsonArray records) -> QJsonValue {
                  QJsonArray majors;
                  for (qsizetype first = 0; first < records.size(); first += 5) {
                    QJsonArray minis;
                    for (qsizetype i = first; i < std::min(first + 5, records.size()); ++i) minis.append(records.at(i));
                    majors.append(QJsonObject{{"id", first / 5 + 1},
                                              {"name", QStringLiteral("Security cameras %1").arg(first / 5 + 1)},
                                              {"mini_services", minis}});
                  }
                  return majors;
                },
                "noRequests", "miniService:1", "reload", {{"/api/services/user-mini-requests/", QJsonArray{}}}, true});
  pages.append({"projects", "/projects", "/api/projects/",
                [](int i) {
                  return QJsonObject{{"id", QString::number(i)},
                                     {"name", QStringLiteral("Project %1").arg(i)},
                                     {"description", QStringLiteral("Sample rows for the list benchmark, number %1").arg(i)},
                                     {"created_at", "2026-11-02T10:00:00Z"}};
                },
                plainList, "noProjects", "editProject:1", "reload"});
  return pages;
}

QByteArray compact(const QJsonValue& value) {
  return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                         : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

/// Shows the page with an empty list, then loads `rows` records into it and
/// prints its line; then leaves it and says what stayed. False when a step
/// never came.
bool measure(ViewHarness& view, FakeGateway& gateway, StallMeter& stalls, const ListPage& page, int rows) {
  for (const auto& [path, value] : page.beside) gateway.on("GET", path, FakeResponse::text(200, compact(value), "application/json"));
  QJsonArray records;
  for (int i = 1; i <= rows; ++i) records.append(page.record(i));
  const QByteArray full = compact(page.answer(records));
  records = QJsonArray();
  const QByteArray empty = compact(page.answer(QJsonArray()));
  auto gate = std::make_shared<FakeGate>();
  auto loaded = std::make_shared<std::atomic<bool>>(false);
  // With a charset the test server sends the long answer as it is: it would
  // compress it first (brotli), which takes it longer than the client waits.
  gateway.on("GET", page.listPath, [=](const RecordedRequest&) {
    return *loaded ? FakeResponse::text(200, full, "application/json; charset=utf-8").heldBy(gate)
                   : FakeResponse::text(200, empty, "application/json");
  });

  // The empty page first, its memory settled.
  NavigationService::instance()->offAllNamed(page.route);
  if (!waitUntil([&] { return ViewHarness::shown(view.findInPage(page.emptyName)); }, 10000)) {
    std::fprintf(stderr, "%s: the empty page never showed\n", qPrintable(page.name));
    return false;
  }
  if (page.prepare) page.prepare(view);
  settle(500);
  const double before = heldMegabytes();

  // The full answer: held until the request is in, then let go.
  *loaded = true;
  stalls.start();
  QObject* controller = view.currentPage() ? view.currentPage()->property("controller").value<QObject*>() : nullptr;
  if (controller == nullptr || !QMetaObject::invokeMethod(controller, page.reload.constData())) {
    std::fprintf(stderr, "%s: no %s on the page's controller\n", qPrintable(page.name), page.reload.constData());
    return false;
  }
  if (!waitUntil([&] { return gate->waiting() > 0; }, 10000)) {
    std::fprintf(stderr, "%s: the list was never asked for again\n", qPrintable(page.name));
    return false;
  }
  // The clock starts when the whole answer has arrived (the test server
  // takes its time to send a long answer; that is not the client's time):
  // the list's own answer, not another load of the page's that ends meanwhile.
  QElapsedTimer clock;
  const QMetaObject::Connection arrived =
      QObject::connect(HttpClient::manager(), &QNetworkAccessManager::finished, [&](QNetworkReply* reply) {
        if (!clock.isValid() && reply->url().path().endsWith(page.listPath)) clock.start();
      });
  if (tracing()) std::fprintf(stderr, "answer let through at %.3f\n", monotonicSeconds());
  gate->open();
  // (A drop-down's list lies in the window's overlay, outside the page.)
  if (!waitUntil([&] { return ViewHarness::shown(view.find(page.firstName)); }, 120000)) {
    std::fprintf(stderr, "%s: the first record never showed\n", qPrintable(page.name));
    return false;
  }
  if (tracing()) std::fprintf(stderr, "first record shown at %.3f\n", monotonicSeconds());
  bool framed = false;
  const QMetaObject::Connection drawn =
      QObject::connect(view.window(), &QQuickWindow::frameSwapped, [&] { framed = true; });
  view.window()->update();
  if (!waitUntil([&] { return framed; }, 5000)) return false;
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  QObject::disconnect(arrived);
  QObject::disconnect(drawn);
  settle(500);
  stalls.pause();
  const double after = heldMegabytes();
  const double shownStall = stalls.longestMs();

  // Left: what the page held goes back.
  stalls.start();
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  settle(1500);
  stalls.pause();
  const double leavingStall = stalls.longestMs();
  const double left = residentMegabytes() - before;
  std::printf("%d %s: first %s: %.2f s; above empty: %.0f MB; longest stall: %.0f ms\n", rows, qPrintable(page.name),
              page.cards ? "item" : "row", seconds, after - before, std::max(shownStall, leavingStall));
  std::printf("  after leaving it: %.0f MB above the empty page; longest stall leaving: %.0f ms\n", left, leavingStall);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // As the launcher starts norvia: before anything else, and before any thread.
  Host::prepareProcess();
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
    std::fflush(stdout);
  }

  TestEnvironment env;
  env.initStorage();
  FakeGateway gateway;
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  gateway.on("POST", "/api/auth/stats/", FakeResponse::json(200, QJsonObject{}));
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(7200)));
  // A business administrator, so that every page opens.
  QSettings& store = LocalStorage::platformStore();
  store.setValue(LocalStorage::accountTypeKey, QStringLiteral("business"));
  LocalStorage::writeStringList(store, LocalStorage::permissionsKey,
                                {QStringLiteral("roles.view"), QStringLiteral("users.view"), QStringLiteral("models.view"),
                                 QStringLiteral("images.view"), QStringLiteral("projects.view"),
                                 QStringLiteral("predictions.view")});
  AuthState::setLoggedIn(true);

  ViewHarness view;
  if (!view.start(1280, 800)) return 1;
  settle(300);

  StallMeter stalls;
  const QStringList only = qEnvironmentVariable("LIST_BENCH_PAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const ListPage& page : listPages()) {
    if (!only.isEmpty() && !only.contains(page.name)) continue;
    if (!measure(view, gateway, stalls, page, rows)) return 1;
  }
  return 0;
}
