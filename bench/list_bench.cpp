// List benchmark: 50,000 records on each page that lists them, one page
// after another, in a process prepared as the launcher prepares norvia's
// (Host::prepareProcess: the heap's policy). The records are the development
// gateway's own: its sample world runs in this process (as the business
// owner of "Duka la Norvia" sees it), and each page's list is its sample
// records repeated with new ids, in the shape that gateway answers. For each
// page it prints
//
//   50000 <page>: first row: <s> s; above empty: <MB> MB; longest stall: <ms> ms
//     after leaving it: <MB> MB above the empty page; longest stall leaving: <ms> ms
//
// "first row" (item, for pages of cards) is the time from the answer's
// arrival to the first record drawn; "above empty" the memory the process
// holds, half a second after the first record showed, above the same page
// showing an empty list (resident; the empty page is read once the allocator
// has returned what was freed, so that an earlier page's leftovers do not
// count, and the full page as the process holds it on its own, whatever its
// reading of the answer left behind); "longest stall" the longest time the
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
// Then a tabular task of 5,000 columns, a field each, on the prediction page
// ("5000 columns of a tabular task", the same line from the task's choice to
// its first field), and what the window takes while the first of a task's
// 1,000 fields holds the focus for 60 s, nothing typed ("focused field among
// 1000 for 60 s: <MB> MB"; a tenth and a fiftieth of the rows). Before that, two
// dialogs of 5,000 fields (a tenth of the rows), each opened by its button, its
// last field reached, typed in, and sent by its action as a user does:
//
//   5000 fields of a service's request: open, fill the last, send: <s> s; above the page: <MB> MB; longest stall: <ms> ms
//   5000 inputs of a retraining task: ...
//
// (the time from the press that opens the dialog to the request received by
// the gateway; the memory the open dialog holds, its last field filled, above
// the page without it; the retraining's file, picked by its button, and its
// other inputs, which it asks for too, filled by the benchmark, uncounted).
//
// Last, the expenses page with four years of expenses, three a day (the
// sample world's expenses repeated, newest first, in the gateway's shape),
// one line for each of what a user does there:
//
//   4383 expenses, four years: open: <s> s; above empty: <MB> MB; longest stall: <ms> ms
//   4383 expenses, four years: "This year": ...
//   4383 expenses, four years: "rent" typed in the search: ...
//
// (the time from the press, the route's opening or the word's last key to
// the first frame that shows the outcome: the total and the charts drawn
// for it; the memory the page holds then above the same page with no
// expense; the window's longest stall from the action to a second after
// it, the keys typed 120 ms apart as a hand types).
//
//   list_bench [rows]      (offscreen, software renderer, like the view tests)
//   LIST_BENCH_PAGES="roles,users" list_bench    those pages alone ("columns",
//                          "service fields", "retraining inputs", "focused
//                          field", "expenses": the last lines)
//   LIST_BENCH_FOCUS_SECONDS=10                  the focus held 10 s
//   QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi xvfb-run -a list_bench
//                          in a window drawn by OpenGL, as norvia's is (the
//                          growth while a field holds the focus shows only there)
//   LIST_BENCH_TRACE=1 perf record -k CLOCK_MONOTONIC list_bench
//                          each stall over 80 ms, the answer's arrival and the
//                          first record shown told with their times, to find
//                          them among perf's samples
//   valgrind --tool=callgrind --instr-atstart=no --separate-threads=yes list_bench 20000
//                          the instructions each thread ran from the answer's
//                          arrival to the first record drawn (load-independent)
//   LIST_BENCH_STOP=1 heaptrack list_bench
//                          ends the process as soon as the first page's memory
//                          is read, saying how much of the heap is in use and
//                          how much is free (and what trimming it gives back):
//                          what heaptrack reports as never freed is what the
//                          page holds; LIST_BENCH_MALLOC_INFO=1 adds glibc's
//                          account of each heap (free blocks by size: holes)
#include "app_constant.h"
#include "dev_gateway.h"
#include "host_window.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "helpers/services/http_client.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/json_utils.h"
#include "helpers/utils/log_rules.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/scripted_file_picker.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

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

/// The development gateway's sample world in this process, on the gateway
/// the benchmark serves: the pages read it beside their measured list, and
/// each list's records are its sample records, repeated.
class SampleWorld {
 public:
  explicit SampleWorld(FakeGateway& server) : m_dev(server, 24 * 3600), m_baseUrl(server.baseUrl()) {
    startDevGateway(m_dev);
    const DevAccount owner = *m_dev.findAccount(QStringLiteral("owner@norvia.ai"));
    const QJsonObject option = owner.businessOptions.first().toObject();
    const int role = option.value("business_user_role_id").toInt();
    m_session = {owner.userId, QStringLiteral("business"), option.value("business_id").toString(),
                 owner.rolePermissions.value(role)};
    m_tokens = m_dev.issueTokens(m_session);
  }

  [[nodiscard]] const DevSession& session() const { return m_session; }
  [[nodiscard]] QString access() const { return m_tokens.value("access").toString(); }
  [[nodiscard]] QString refresh() const { return m_tokens.value("refresh").toString(); }

  /// The sample world's answer to a GET (a path with its query), as its
  /// owner reads it.
  [[nodiscard]] QJsonValue answer(const QString& pathAndQuery) const {
    HttpHeaders headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + access()},
                        {QStringLiteral("Accept-Language"), QStringLiteral("en")}};
    const QUrl url(m_baseUrl + pathAndQuery);
    const HttpResponse response = awaitTask(HttpClient::get(url, headers), 30000);
    return response.json().value_or(QJsonValue());
  }

 private:
  DevGateway m_dev;
  QString m_baseUrl;
  DevSession m_session;
  QJsonObject m_tokens;
};

/// A record of the sample world given the i-th new id (from 1): the sample's
/// own id's type kept (a number, or a text of the number), nested models'
/// ids made new as well.
QJsonObject renewed(QJsonObject record, int i) {
  const QJsonValue id = record.value("id");
  record.insert("id", id.isString() ? QJsonValue(QString::number(i)) : QJsonValue(i));
  if (record.value("hf_models").isArray()) {
    QJsonArray models = record.value("hf_models").toArray();
    for (qsizetype m = 0; m < models.size(); ++m) {
      QJsonObject model = models.at(m).toObject();
      model.insert("id", QStringLiteral("%1-%2").arg(i).arg(m + 1));
      models.replace(m, model);
    }
    record.insert("hf_models", models);
  }
  return record;
}

/// One page that lists records: where it is, what it reads, and how its
/// first record shows.
struct ListPage {
  QString name;          ///< as printed: "50000 <name>: ..."
  QString route;
  QString listPath;      ///< the GET the list comes from
  QString samplePath;    ///< the sample world's GET its records are taken from (with its query)
  /// The sample records in that answer.
  std::function<QJsonArray(const QJsonValue&)> samples;
  /// The answer holding the records, in the gateway's shape.
  std::function<QJsonValue(QJsonArray)> answer;
  QString emptyName;     ///< the page's empty text, shown before the load
  /// The first record's item once shown.
  std::function<QString(const QJsonObject&)> firstName;
  QByteArray reload;     ///< the controller's invokable that loads the list again
  bool cards = false;    ///< "first item" (cards) rather than "first row"
  /// What a user does on the empty page before the list comes (opens a drop-down).
  std::function<void(ViewHarness&)> prepare = {};
};

QJsonArray plainSamples(const QJsonValue& answer) { return answer.toArray(); }
QJsonArray pagedSamples(const QJsonValue& answer) { return answer.toObject().value("results").toArray(); }
QJsonValue plainList(QJsonArray records) { return records; }
QJsonValue pagedList(QJsonArray records) {
  const qsizetype count = records.size();
  return QJsonObject{{"count", count}, {"next", QJsonValue::Null}, {"previous", QJsonValue::Null}, {"results", records}};
}
/// "<prefix><the record's id>".
std::function<QString(const QJsonObject&)> named(const QString& prefix) {
  return [prefix](const QJsonObject& record) { return prefix + record.value("id").toVariant().toString(); };
}
/// The sample models of one input type.
std::function<QJsonArray(const QJsonValue&)> modelsOf(const QString& type) {
  return [type](const QJsonValue& answer) {
    QJsonArray models;
    for (const QJsonValue& model : answer.toArray()) {
      if (model.toObject().value("input_type").toString() == type) models.append(model);
    }
    return models;
  };
}
/// Every mini service of the sample catalogue.
QJsonArray catalogueMiniServices(const QJsonValue& answer) {
  QJsonArray minis;
  for (const QJsonValue& major : answer.toArray()) {
    for (const QJsonValue& mini : major.toObject().value("mini_services").toArray()) minis.append(mini);
  }
  return minis;
}

QList<ListPage> listPages() {
  QList<ListPage> pages;
  pages.append({"task applications", "/task/applications", "/api/model-hub/task-applications/",
                "/api/model-hub/task-applications/", plainSamples, plainList, "noApplications",
                named("applicationCard:"), "reload", true});
  pages.append({"data studio datasets", "/data-analytics", "/api/data-studio/datasets/", "/api/data-studio/datasets/",
                plainSamples, plainList, "noDatasets", named("deleteDataset:"), "reload"});
  for (const QString& type : {QStringLiteral("image"), QStringLiteral("text"), QStringLiteral("tabular")}) {
    pages.append({type + " models", "/models/" + type, "/api/model-hub/models/", "/api/model-hub/models/?scope=all",
                  modelsOf(type), plainList, "noModels", named("deleteModel:"), "refresh"});
  }
  pages.append({"roles", "/business/roles", "/api/auth/business-roles/", "/api/auth/business-roles/", plainSamples,
                plainList, "noRoles", named("editRole:"), "reload"});
  pages.append({"users", "/business/users", "/api/auth/business-users/", "/api/auth/business-users/", plainSamples,
                plainList, "noUsers", named("editUser:"), "reload"});
  pages.append({"exams", "/exam", "/api/exam/", "/api/exam/", plainSamples, plainList, "noExams", named("doExam:"),
                "fetchExams"});
  pages.append({"camera predictions", "/cameras/predictions", "/api/cameras/predictions/",
                "/api/cameras/predictions/?page=1&page_size=20", pagedSamples, pagedList, "noCameraPredictions",
                named("prediction:"), "reload", true});
  pages.append({"images", "/images", "/api/images/", "/api/images/?page=1&page_size=20", pagedSamples, pagedList,
                "noImages", named("deleteImage:"), "refreshGallery", true});
  pages.append({"generated images", "/generated-images", "/api/images/generated/", "/api/images/generated/",
                pagedSamples, pagedList, "noGenerated", named("deleteGenerated:"), "fetchAiImages", true});
  pages.append({"service requests", "/request-service", "/api/services/user-mini-requests/",
                "/api/services/user-mini-requests/", plainSamples, plainList, "noRequests", named("deleteRequest:"),
                "loadUserRequests"});
  pages.append({"notifications", "/notifications", "/api/notifications/", "/api/notifications/", plainSamples,
                plainList, "pageEmpty", named("notification:"), "loadNotifications", true});
  // The image models as the prediction page's drop-down offers them, its list
  // opened before they come: the first row is the first model in the list.
  pages.append({"models in the prediction drop-down", "/predictions/image", "/api/model-hub/models/",
                "/api/model-hub/models/?scope=all", modelsOf("image"), plainList, "predictionModelField",
                [](const QJsonObject& model) { return "predictionModelChoice:" + model.value("name").toString(); },
                "fetchAvailableModels", false, [](ViewHarness& view) {
                  QQuickItem* dropDown = view.findInPage(QStringLiteral("predictionModel"));
                  if (dropDown != nullptr) QMetaObject::invokeMethod(dropDown, "openPopup", Q_ARG(QString, QString()));
                }});
  // Today's notes and exams, the sample's of both kinds taken in turn.
  pages.append({"notes and exams of today", "/today-notes-exams", "/api/courses/notes-exams/today/",
                "/api/courses/notes-exams/today/",
                [](const QJsonValue& answer) {
                  QJsonArray both;
                  const QJsonArray notes = answer.toObject().value("notes").toArray();
                  const QJsonArray exams = answer.toObject().value("exam").toArray();
                  for (qsizetype i = 0; i < std::max(notes.size(), exams.size()); ++i) {
                    if (i < notes.size()) both.append(notes.at(i));
                    if (i < exams.size()) both.append(exams.at(i));
                  }
                  return both;
                },
                [](QJsonArray records) -> QJsonValue {
                  QJsonArray notes;
                  QJsonArray exams;
                  for (const QJsonValue& record : records) (record.toObject().contains("exam") ? exams : notes).append(record);
                  return QJsonObject{{"notes", notes}, {"exam", exams}};
                },
                "noTodayNotes",
                [](const QJsonObject& first) {
                  return (first.contains("exam") ? QStringLiteral("openExam:") : QStringLiteral("viewNote:")) +
                         first.value("id").toVariant().toString();
                },
                "fetchTodaysNotesExam"});
  // The catalogue's mini services, five to a major service, and all in one.
  pages.append({"catalogue services", "/request-service", "/api/services/major-services/",
                "/api/services/major-services/", catalogueMiniServices,
                [](QJsonArray records) -> QJsonValue {
                  QJsonArray majors;
                  for (qsizetype first = 0; first < records.size(); first += 5) {
                    QJsonArray minis;
                    for (qsizetype i = first; i < std::min(first + 5, records.size()); ++i) minis.append(records.at(i));
                    majors.append(QJsonObject{{"id", first / 5 + 1},
                                              {"name", QStringLiteral("Data and models %1").arg(first / 5 + 1)},
                                              {"mini_services", minis}});
                  }
                  return majors;
                },
                "requestsTitle", named("miniService:"), "reload", true});
  pages.append({"mini services in one group", "/request-service", "/api/services/major-services/",
                "/api/services/major-services/", catalogueMiniServices,
                [](QJsonArray records) -> QJsonValue {
                  if (records.isEmpty()) return QJsonArray();
                  return QJsonArray{QJsonObject{{"id", 1}, {"name", "Data and models"}, {"mini_services", records}}};
                },
                "requestsTitle", named("miniService:"), "reload", true});
  pages.append({"projects", "/projects", "/api/projects/", "/api/projects/", plainSamples, plainList, "noProjects",
                named("editProject:"), "reload"});
  return pages;
}

QByteArray compact(const QJsonValue& value) {
  return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                         : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

/// Gives a path its sample answer back when it goes out of scope.
struct RestoredAnswer {
  FakeGateway& gateway;
  QString path;
  QByteArray sample;
  ~RestoredAnswer() { gateway.on("GET", path, FakeResponse::text(200, sample, "application/json")); }
};

/// Shows the page with an empty list, then loads `rows` records into it and
/// prints its line; then leaves it and says what stayed. False when a step
/// never came.
bool measure(ViewHarness& view, FakeGateway& gateway, const SampleWorld& world, StallMeter& stalls, const ListPage& page,
             int rows) {
  const QJsonValue sampleAnswer = world.answer(page.samplePath);
  const QJsonArray samples = page.samples(sampleAnswer);
  if (samples.isEmpty()) {
    std::fprintf(stderr, "%s: the sample world has no records at %s\n", qPrintable(page.name), qPrintable(page.samplePath));
    return false;
  }
  QJsonArray records;
  for (int i = 1; i <= rows; ++i) records.append(renewed(samples.at((i - 1) % samples.size()).toObject(), i));
  const QString firstName = page.firstName(records.first().toObject());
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
  // Afterwards the list is the sample world's again, for the pages that
  // read it beside their own.
  const RestoredAnswer restore{gateway, page.listPath, compact(sampleAnswer)};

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
        if (!clock.isValid() && reply->url().path().endsWith(page.listPath)) {
          clock.start();
          CALLGRIND_START_INSTRUMENTATION;
          if (tracing()) std::fprintf(stderr, "answer arrived at %.3f\n", monotonicSeconds());
        }
      });
  if (tracing()) std::fprintf(stderr, "answer of %.1f MB let through at %.3f\n", full.size() / 1048576.0, monotonicSeconds());
  gate->open();
  // (A drop-down's list lies in the window's overlay, outside the page.)
  if (!waitUntil([&] { return ViewHarness::shown(view.find(firstName)); }, 120000)) {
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
  CALLGRIND_STOP_INSTRUMENTATION;
  QObject::disconnect(arrived);
  QObject::disconnect(drawn);
  settle(500);
  stalls.pause();
  const double after = residentMegabytes();
  const double shownStall = stalls.longestMs();
  if (qEnvironmentVariableIsSet("LIST_BENCH_STOP")) {
    // What the heap holds now is what a heap profiler reports as never freed.
    std::printf("%d %s: %.0f MB above empty; stopped there\n", rows, qPrintable(page.name), after - before);
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    std::printf("  heap: %.0f MB in use, %.0f MB free, %.0f MB mapped; trimmed now: %.0f MB above empty\n",
                static_cast<double>(heap.uordblks) / 1048576.0, static_cast<double>(heap.fordblks) / 1048576.0,
                static_cast<double>(heap.hblkhd) / 1048576.0, heldMegabytes() - before);
    if (qEnvironmentVariableIsSet("LIST_BENCH_MALLOC_INFO")) {
      std::fflush(stdout);
      malloc_info(0, stdout);
    }
#endif
    std::fflush(stdout);
    std::_Exit(0);
  }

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

/// The tabular prediction page with the sample world's first tabular model,
/// its first task asking for `columns` columns (each in the shape of the
/// sample's own), the model chosen; its controller once the page shows it.
QObject* openWideTask(ViewHarness& view, FakeGateway& gateway, const SampleWorld& world, int columns) {
  const QString modelsPath = QStringLiteral("/api/model-hub/models/");
  const QJsonArray models = modelsOf(QStringLiteral("tabular"))(world.answer(modelsPath + "?scope=all"));
  QJsonObject model = models.isEmpty() ? QJsonObject() : models.first().toObject();
  QJsonArray tasks = model.value("tasks").toArray();
  if (tasks.isEmpty()) {
    std::fprintf(stderr, "columns: the sample world has no tabular task\n");
    return nullptr;
  }
  QJsonObject task = tasks.first().toObject();
  QJsonArray inputs = task.value("prediction_inputs").toArray();
  QJsonObject input = inputs.isEmpty() ? QJsonObject{{"name", "row"}} : inputs.first().toObject();
  const QJsonValue sampleDetails = input.value("details");
  const QJsonArray sampleColumns = sampleDetails.isString()
                                       ? QJsonDocument::fromJson(sampleDetails.toString().toUtf8()).array()
                                       : sampleDetails.toArray();
  const QJsonObject shape = sampleColumns.isEmpty() ? QJsonObject{{"type", "number"}} : sampleColumns.first().toObject();
  QJsonArray details;
  for (int i = 1; i <= columns; ++i) {
    QJsonObject column = shape;
    column.insert("column_name", QStringLiteral("feature_%1").arg(i));
    details.append(column);
  }
  input.insert("details", details);
  if (inputs.isEmpty()) inputs.append(input);
  else inputs.replace(0, input);
  task.insert("prediction_inputs", inputs);
  tasks.replace(0, task);
  model.insert("tasks", tasks);
  gateway.on("GET", modelsPath, FakeResponse::text(200, compact(QJsonArray{model}), "application/json"));
  NavigationService::instance()->offAllNamed(QStringLiteral("/predictions/tabular"));
  QObject* controller = nullptr;
  const auto offered = [&] {
    controller = view.currentPage() ? view.currentPage()->property("controller").value<QObject*>() : nullptr;
    QObject* choices = controller ? controller->property("modelChoices").value<QObject*>() : nullptr;
    return choices != nullptr && choices->property("count").toInt() == 1;
  };
  const bool shown = waitUntil(offered, 10000);
  // Afterwards the models are the sample world's again.
  gateway.on("GET", modelsPath, FakeResponse::text(200, compact(world.answer(modelsPath + "?scope=all")), "application/json"));
  if (!shown) {
    std::fprintf(stderr, "columns: the tabular page never offered its model\n");
    return nullptr;
  }
  QMetaObject::invokeMethod(controller, "chooseModel", Q_ARG(QString, model.value("id").toVariant().toString()));
  return controller;
}

/// "5000 columns of a tabular task": the time from choosing the task to its
/// first field drawn, the memory the fields hold above the page without a
/// task, and the window's longest stall; then the page left, as for a list.
bool measureColumns(ViewHarness& view, FakeGateway& gateway, const SampleWorld& world, StallMeter& stalls, int columns) {
  QObject* controller = openWideTask(view, gateway, world, columns);
  if (controller == nullptr) return false;
  settle(500);
  const double before = heldMegabytes();
  stalls.start();
  QElapsedTimer clock;
  clock.start();
  QMetaObject::invokeMethod(controller, "chooseTask", Q_ARG(int, 0));
  if (!waitUntil([&] { return ViewHarness::shown(view.findInPage(QStringLiteral("column:feature_1"))); }, 60000)) {
    std::fprintf(stderr, "columns: the first field never showed\n");
    return false;
  }
  bool framed = false;
  const QMetaObject::Connection drawn =
      QObject::connect(view.window(), &QQuickWindow::frameSwapped, [&] { framed = true; });
  view.window()->update();
  if (!waitUntil([&] { return framed; }, 5000)) return false;
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  QObject::disconnect(drawn);
  settle(500);
  stalls.pause();
  const double after = heldMegabytes();
  const double shownStall = stalls.longestMs();

  stalls.start();
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  settle(1500);
  stalls.pause();
  const double leavingStall = stalls.longestMs();
  const double left = residentMegabytes() - before;
  std::printf("%d columns of a tabular task: first row: %.2f s; above empty: %.0f MB; longest stall: %.0f ms\n", columns,
              seconds, after - before, std::max(shownStall, leavingStall));
  std::printf("  after leaving it: %.0f MB above the empty page; longest stall leaving: %.0f ms\n", left, leavingStall);
  std::fflush(stdout);
  return true;
}

/// "focused field among 1000 for 60 s": what the window takes while the
/// first of a task's 1000 fields holds the keyboard and nothing is typed.
bool measureFocusedField(ViewHarness& view, FakeGateway& gateway, const SampleWorld& world, int columns, int seconds) {
  QObject* controller = openWideTask(view, gateway, world, columns);
  if (controller == nullptr) return false;
  QMetaObject::invokeMethod(controller, "chooseTask", Q_ARG(int, 0));
  const QString first = QStringLiteral("column:feature_1");
  if (!waitUntil([&] { return ViewHarness::shown(view.findInPage(first)); }, 60000) || !view.click(first) ||
      !waitUntil([&] { return view.findInPage(first) != nullptr && view.findInPage(first)->hasActiveFocus(); }, 5000)) {
    std::fprintf(stderr, "focused field: the first field never took the focus\n");
    return false;
  }
  settle(2000);
  const double before = heldMegabytes();
  settle(seconds * 1000);
  const double after = heldMegabytes();
  std::printf("focused field among %d for %d s: %.1f MB\n", columns, seconds, after - before);
  std::fflush(stdout);
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  settle(1500);
  return true;
}

/// A press on a control as a hand gives it, once it shows and is enabled
/// (without the view harness's wait for the window to settle first, which
/// waits out every animation: it would count the harness's time as the page's).
bool press(ViewHarness& view, const QString& name, int timeoutMs = 30000) {
  QQuickItem* item = nullptr;
  if (!waitUntil([&] { return ViewHarness::shown(item = view.find(name)) && item->isEnabled(); }, timeoutMs)) return false;
  const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mouseClick(view.window(), Qt::LeftButton, {}, center.toPoint());
  return true;
}

/// Keys typed as a hand types them.
void typeKeys(ViewHarness& view, const QString& text) {
  for (const QChar c : text) QTest::keyClick(view.window(), c.toLatin1());
}

/// The flickable that scrolls an item (a dialog's body).
QQuickItem* scrollerOf(QQuickItem* item) {
  QQuickItem* body = item;
  while (body != nullptr && !body->inherits("QQuickFlickable")) body = body->parentItem();
  return body;
}

/// The view that scrolls an item scrolled to its end.
bool scrollToEnd(QQuickItem* item) {
  QQuickItem* body = scrollerOf(item);
  if (body == nullptr) return false;
  body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());
  return true;
}

/// The view that scrolls an item scrolled to the item's top.
bool scrollToTop(QQuickItem* item) {
  QQuickItem* body = scrollerOf(item);
  auto* content = body != nullptr ? body->property("contentItem").value<QQuickItem*>() : nullptr;
  if (content == nullptr) return false;
  body->setProperty("contentY", item->mapToItem(content, QPointF(0, 0)).y());
  return true;
}

/// A dialog of `fields` fields as a user goes through it: opened by its
/// button (`open`), then what the dialog needs before its fields show
/// (`prepare`, a task chosen), the dialog scrolled to its last field, that
/// field typed in, and the dialog's action pressed, until the gateway has the
/// request (`sent`) and the dialog has closed. `fillRest` fills the fields a
/// user must fill besides the last (not counted: the benchmark's own work).
/// One line: the time from the opening press to the request received, the
/// memory the dialog holds with its fields above the page without it, and the
/// window's longest stall.
struct FieldsDialog {
  QString name;  ///< as printed: "5000 <name>: ..."
  QString dialog;
  QString open;
  std::function<bool(ViewHarness&)> prepare;
  QString area;  ///< the list of fields
  QString first;
  QString last;
  QString typed;
  std::function<void(ViewHarness&)> fillRest;
  QString action;
  std::function<bool()> sent;
};

bool measureFieldsDialog(ViewHarness& view, StallMeter& stalls, const FieldsDialog& form, int fields) {
  if (!waitUntil([&] { return ViewHarness::shown(view.find(form.open)); }, 30000)) {
    std::fprintf(stderr, "%s: %s never showed\n", qPrintable(form.name), qPrintable(form.open));
    return false;
  }
  settle(500);
  const double before = heldMegabytes();
  stalls.start();
  QElapsedTimer clock;
  clock.start();
  const auto fail = [&](const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(form.name), what);
    return false;
  };
  if (!press(view, form.open) || !waitUntil([&] { return view.popupOpen(form.dialog); }, 30000))
    return fail("the dialog never opened");
  if (form.prepare && !form.prepare(view)) return fail("the dialog was never ready");
  if (!waitUntil([&] { return ViewHarness::shown(view.find(form.first)); }, 60000)) return fail("the first field never showed");
  qint64 own = 0;  // the benchmark's own work, not counted
  if (form.fillRest) {
    stalls.pause();
    QElapsedTimer filling;
    filling.start();
    form.fillRest(view);
    own += filling.nsecsElapsed();
    stalls.resume();
  }
  if (!scrollToEnd(view.find(form.area)) ||
      !waitUntil([&] { return ViewHarness::inSight(view.find(form.last + QStringLiteral("Field"))); }, 30000) ||
      !press(view, form.last + QStringLiteral("Field")) ||
      !waitUntil([&] { return view.find(form.last + QStringLiteral("Field"))->hasActiveFocus(); }, 10000))
    return fail("the last field was never reached");
  typeKeys(view, form.typed);
  stalls.pause();
  QElapsedTimer measuring;
  measuring.start();
  const double held = heldMegabytes();
  own += measuring.nsecsElapsed();
  stalls.resume();
  if (!press(view, form.action) || !waitUntil(form.sent, 60000)) return fail("the request was never sent");
  const double seconds = static_cast<double>(clock.nsecsElapsed() - own) / 1e9;
  if (!waitUntil([&] { return view.popupGone(form.dialog); }, 30000)) return fail("the dialog never closed");
  settle(500);
  stalls.pause();
  const double shownStall = stalls.longestMs();

  stalls.start();
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  settle(1500);
  stalls.pause();
  const double leavingStall = stalls.longestMs();
  const double left = residentMegabytes() - before;
  std::printf("%d %s: open, fill the last, send: %.2f s; above the page: %.0f MB; longest stall: %.0f ms\n", fields,
              qPrintable(form.name), seconds, held - before, std::max(shownStall, leavingStall));
  std::printf("  after leaving it: %.0f MB above the page; longest stall leaving: %.0f ms\n", left, leavingStall);
  std::fflush(stdout);
  return true;
}

/// "5000 fields of a service's request": the sample catalogue's first mini
/// service asking for `fields` fields in the shapes of the sample's own (a
/// text, a number, ...), on the service catalogue page.
bool measureServiceFields(ViewHarness& view, FakeGateway& gateway, const SampleWorld& world, StallMeter& stalls,
                          int fields) {
  const QString majorsPath = QStringLiteral("/api/services/major-services/");
  const QJsonValue sample = world.answer(majorsPath);
  QJsonArray majors = sample.toArray();
  QJsonObject major = majors.isEmpty() ? QJsonObject() : majors.first().toObject();
  QJsonArray minis = major.value("mini_services").toArray();
  QJsonObject mini = minis.isEmpty() ? QJsonObject() : minis.first().toObject();
  const QJsonArray shapes = mini.value("fields").toArray();
  if (shapes.isEmpty()) {
    std::fprintf(stderr, "service fields: the sample catalogue's first service asks for nothing\n");
    return false;
  }
  QJsonArray many;
  for (int i = 1; i <= fields; ++i) {
    QJsonObject field = shapes.at((i - 1) % shapes.size()).toObject();
    field.insert("key", QStringLiteral("field_%1").arg(i));
    field.insert("label", QStringLiteral("Field %1").arg(i));
    many.append(field);
  }
  const bool lastIsNumber = many.last().toObject().value("type").toString() == QLatin1String("number");
  mini.insert("fields", many);
  minis.replace(0, mini);
  major.insert("mini_services", minis);
  majors.replace(0, major);
  gateway.on("GET", majorsPath, FakeResponse::text(200, compact(majors), "application/json"));
  const RestoredAnswer restore{gateway, majorsPath, compact(sample)};
  const QString requests = QStringLiteral("/api/services/user-mini-requests/");
  gateway.clearRequests();
  NavigationService::instance()->offAllNamed(QStringLiteral("/request-service"));
  const QString id = mini.value("id").toVariant().toString();
  return measureFieldsDialog(
      view, stalls,
      {QStringLiteral("fields of a service's request"), QStringLiteral("serviceRequestDialog"),
       QStringLiteral("miniService:") + id, {}, QStringLiteral("requestFields"), QStringLiteral("requestField:field_1"),
       QStringLiteral("requestField:field_%1").arg(fields), lastIsNumber ? QStringLiteral("1,234") : QStringLiteral("last"),
       {}, QStringLiteral("serviceRequestDialogSave"), [&] { return gateway.count("POST", requests) > 0; }},
      fields);
}

/// "5000 inputs of a retraining task": the sample world's first tabular model
/// with one task asking for its file and `inputs` text inputs (in the shapes
/// of the sample's own), retrained from the models page; the file picked and
/// every input but the last filled by the benchmark, the last typed.
bool measureRetrainingInputs(ViewHarness& view, FakeGateway& gateway, const SampleWorld& world, StallMeter& stalls,
                             int inputs) {
  const QString modelsPath = QStringLiteral("/api/model-hub/models/");
  const QJsonArray models = modelsOf(QStringLiteral("tabular"))(world.answer(modelsPath + "?scope=all"));
  QJsonObject model = models.isEmpty() ? QJsonObject() : models.first().toObject();
  QJsonArray tasks = model.value("tasks").toArray();
  QJsonObject shape;
  QJsonObject fileInput;
  for (const QJsonValue& task : std::as_const(tasks)) {
    for (const QJsonValue& input : task.toObject().value("training_inputs").toArray()) {
      const QString type = input.toObject().value("type").toString();
      if (type == QLatin1String("string")) shape = input.toObject();
      if (type == QLatin1String("file")) fileInput = input.toObject();
    }
  }
  if (shape.isEmpty() || fileInput.isEmpty()) {
    std::fprintf(stderr, "retraining inputs: the sample world's tabular model asks for no text or no file\n");
    return false;
  }
  // Its file first (a retraining sends at least one), then the texts.
  QJsonArray many{fileInput};
  for (int i = 1; i <= inputs; ++i) {
    QJsonObject input = shape;
    input.insert("name", QStringLiteral("input_%1").arg(i));
    input.insert("description", QStringLiteral("Input %1").arg(i));
    many.append(input);
  }
  QJsonObject task = tasks.first().toObject();
  task.insert("label", QStringLiteral("Wide"));
  task.insert("training_inputs", many);
  model.insert("tasks", QJsonArray{task});
  gateway.on("GET", modelsPath, FakeResponse::text(200, compact(QJsonArray{model}), "application/json"));
  const RestoredAnswer restore{gateway, modelsPath, compact(world.answer(modelsPath + "?scope=all"))};
  const QString id = model.value("id").toVariant().toString();
  const QString retrain = QStringLiteral("/api/model-hub/retrain/%1/").arg(id);
  gateway.clearRequests();
  NavigationService::instance()->offAllNamed(QStringLiteral("/models/tabular"));
  const auto chooseTask = [](ViewHarness& harness) {
    return press(harness, QStringLiteral("retrainTaskField")) &&
           waitUntil([&] { return harness.popupOpen(QStringLiteral("retrainTaskPopup")); }, 10000) &&
           press(harness, QStringLiteral("retrainTaskChoice:Wide")) &&
           // Its inputs stand under a line for each (what each input's files
           // hold): scrolled down to them, as a user does.
           waitUntil([&] { return harness.find(QStringLiteral("retrainInputs")) != nullptr; }, 10000) &&
           scrollToTop(harness.find(QStringLiteral("retrainInputs")));
  };
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("history.csv"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write("tenure_months,monthly_fee,churned\n12,9.5,0\n") < 0) return false;
  file.close();
  ScriptedFilePicker picker;
  const QString fileName = fileInput.value("name").toString();
  const auto fillRest = [inputs, &picker, path, fileName](ViewHarness& harness) {
    // The file picked by its button, then every text but the last.
    picker.pickNext(path);
    const QString shown = QStringLiteral("retrainFile:") + fileName;
    if (harness.click(QStringLiteral("retrainPick:") + fileName)) {
      (void)waitUntil([&] { return ViewHarness::textOf(harness.find(shown)).endsWith(QStringLiteral("history.csv")); }, 10000);
    }
    QObject* controller = harness.currentPage() ? harness.currentPage()->property("controller").value<QObject*>() : nullptr;
    auto* form = controller ? controller->property("form").value<MyFormValidator*>() : nullptr;
    for (int i = 1; form != nullptr && i < inputs; ++i) {
      if (TextFieldController* text = form->getController(QStringLiteral("input:input_%1").arg(i))) text->setText("v");
    }
  };
  return measureFieldsDialog(view, stalls,
                             {QStringLiteral("inputs of a retraining task"), QStringLiteral("retrainDialog"),
                              QStringLiteral("retrainModel:") + id, chooseTask, QStringLiteral("retrainInputs"),
                              QStringLiteral("retrainInput:input_1"), QStringLiteral("retrainInput:input_%1").arg(inputs),
                              QStringLiteral("last"), fillRest, QStringLiteral("retrainDialogSave"),
                              [&] { return gateway.count("POST", retrain) > 0; }},
                             inputs);
}

/// The frame after `shows` holds: the window has drawn the outcome.
bool drawnOnce(ViewHarness& view, const std::function<bool()>& shows, int timeoutMs) {
  if (!waitUntil(shows, timeoutMs)) return false;
  bool framed = false;
  const QMetaObject::Connection drawn =
      QObject::connect(view.window(), &QQuickWindow::frameSwapped, [&] { framed = true; });
  view.window()->update();
  const bool ok = waitUntil([&] { return framed; }, 5000);
  QObject::disconnect(drawn);
  return ok;
}

/// The expenses page with `days` days of expenses, three a day up to today:
/// opened, its "This year" pressed, and a word typed in its search, each
/// measured from the action to the frame that shows its outcome.
bool measureExpenses(ViewHarness& view, FakeGateway& gateway, const SampleWorld& world, StallMeter& stalls, int days) {
  const QString path = QStringLiteral("/api/personal/expenses/");
  const QJsonValue sampleAnswer = world.answer(path);
  const QJsonArray samples = sampleAnswer.toArray();
  if (samples.isEmpty()) {
    std::fprintf(stderr, "expenses: the sample world has none\n");
    return false;
  }
  // Newest first, as the gateway lists them; each sample's date kept in its
  // own form (a day, or an instant in UTC).
  QJsonArray records;
  const QDate today = QDate::currentDate();
  int id = 0;
  for (int back = 0; back < days; ++back) {
    const QDate day = today.addDays(-back);
    for (int k = 0; k < 3; ++k) {
      QJsonObject record = samples.at(id % samples.size()).toObject();
      record.insert("id", ++id);
      const bool instant = record.value("date").toString().contains(QLatin1Char('T'));
      record.insert("date", instant ? QDateTime(day, QTime(9 + 3 * k, 30), Qt::UTC).toString(Qt::ISODate)
                                    : day.toString(Qt::ISODate));
      record.insert("created_at", QDateTime(day, QTime(10 + 3 * k, 0), Qt::UTC).toString(Qt::ISODate));
      records.append(record);
    }
  }
  const int count = static_cast<int>(records.size());
  const QByteArray full = compact(records);
  records = QJsonArray();
  auto loaded = std::make_shared<bool>(false);
  gateway.on("GET", path, [=](const RecordedRequest&) {
    return FakeResponse::text(200, *loaded ? full : QByteArrayLiteral("[]"), "application/json; charset=utf-8");
  });
  const RestoredAnswer restore{gateway, path, compact(sampleAnswer)};

  const auto controller = [&]() -> QObject* {
    return view.currentPage() ? view.currentPage()->property("controller").value<QObject*>() : nullptr;
  };
  const auto totalShown = [&] { return ViewHarness::textOf(view.findInPage(QStringLiteral("expenseTotal"))); };
  const auto totalIs = [&](const QString& text) { return totalShown() == text; };

  // The page with no expense, its memory settled.
  NavigationService::instance()->offAllNamed(QStringLiteral("/expenses"));
  if (!waitUntil([&] { return ViewHarness::shown(view.findInPage(QStringLiteral("noExpenses"))); }, 10000)) {
    std::fprintf(stderr, "expenses: the empty page never showed\n");
    return false;
  }
  settle(500);
  const double before = heldMegabytes();
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  settle(1500);

  const auto line = [&](const QString& what, double seconds) {
    settle(1000);
    stalls.pause();
    std::printf("%d expenses, four years: %s: %.2f s; above empty: %.0f MB; longest stall: %.0f ms\n", count,
                qPrintable(what), seconds, residentMegabytes() - before, stalls.longestMs());
    std::fflush(stdout);
  };

  // Opened with its four years: the total of them all and the charts drawn.
  *loaded = true;
  const QString allTotal = Utils::numberText(
      [&] {
        double total = 0;
        for (const QJsonValue& record : QJsonDocument::fromJson(full).array())
          total += record.toObject().value("amount").toVariant().toDouble();
        return total;
      }(),
      2);
  stalls.start();
  QElapsedTimer clock;
  clock.start();
  NavigationService::instance()->offAllNamed(QStringLiteral("/expenses"));
  if (!drawnOnce(view, [&] {
        return totalIs(allTotal) && ViewHarness::shown(view.findInPage(QStringLiteral("expenseDailyChart")));
      }, 600000)) {
    std::fprintf(stderr, "expenses: the four years never showed (total %s)\n", qPrintable(totalShown()));
    return false;
  }
  line(QStringLiteral("open"), static_cast<double>(clock.nsecsElapsed()) / 1e9);

  // "This year": the window's first end shown and the year's total.
  const QString allShown = totalShown();
  stalls.start();
  clock.restart();
  if (!press(view, QStringLiteral("expenseThisYear")) ||
      !drawnOnce(view, [&] {
        QObject* c = controller();
        return c != nullptr && !c->property("fromDateText").toString().isEmpty() && totalShown() != allShown &&
               totalIs(c->property("totalText").toString());
      }, 600000)) {
    std::fprintf(stderr, "expenses: \"This year\" never showed\n");
    return false;
  }
  line(QStringLiteral("\"This year\""), static_cast<double>(clock.nsecsElapsed()) / 1e9);

  // A word typed in the search as a hand types it; timed from its last key.
  const QString word = QStringLiteral("rent");
  if (!press(view, QStringLiteral("expenseSearch")) ||
      !waitUntil([&] { return view.findInPage(QStringLiteral("expenseSearch"))->hasActiveFocus(); }, 10000)) {
    std::fprintf(stderr, "expenses: the search never took the keys\n");
    return false;
  }
  settle(500);
  stalls.start();
  for (qsizetype i = 0; i + 1 < word.size(); ++i) {
    QTest::keyClick(view.window(), word.at(i).toLatin1());
    settle(120);
  }
  clock.restart();
  QTest::keyClick(view.window(), word.back().toLatin1());
  if (!drawnOnce(view, [&] {
        QObject* c = controller();
        return c != nullptr && c->property("searchQuery").toString() == word &&
               totalIs(c->property("totalText").toString());
      }, 600000)) {
    std::fprintf(stderr, "expenses: the search never showed its outcome\n");
    return false;
  }
  line(QStringLiteral("\"%1\" typed in the search").arg(word), static_cast<double>(clock.nsecsElapsed()) / 1e9);

  stalls.start();
  NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
  settle(1500);
  stalls.pause();
  std::printf("  after leaving it: %.0f MB above the empty page; longest stall leaving: %.0f ms\n",
              residentMegabytes() - before, stalls.longestMs());
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // As the launcher starts norvia: before anything else, and before any thread.
  Host::prepareProcess();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  QApplication app(argc, argv);
  LogRules::install();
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
  SampleWorld world(gateway);
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  awaitTask(LocalStorage::setTokens(world.access(), world.refresh()));
  // The sample world's business owner, so that every page opens.
  QSettings& store = LocalStorage::platformStore();
  store.setValue(LocalStorage::accountTypeKey, world.session().accountType);
  store.setValue(LocalStorage::businessIdKey, world.session().businessId);
  LocalStorage::writeStringList(store, LocalStorage::permissionsKey, world.session().permissions);
  AuthState::setLoggedIn(true);

  ViewHarness view;
  if (!view.start(1280, 800)) return 1;
  settle(300);

  StallMeter stalls;
  const QStringList only = qEnvironmentVariable("LIST_BENCH_PAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const ListPage& page : listPages()) {
    if (!only.isEmpty() && !only.contains(page.name)) continue;
    if (!measure(view, gateway, world, stalls, page, rows)) return 1;
  }
  // A task's columns, one field each: 5,000 shown, then the focus held among 1,000.
  if ((only.isEmpty() || only.contains(QStringLiteral("columns"))) &&
      !measureColumns(view, gateway, world, stalls, rows / 10)) {
    return 1;
  }
  // A dialog of 5,000 fields, opened, its last field filled, and sent: a
  // service's request, and a retraining's inputs.
  if ((only.isEmpty() || only.contains(QStringLiteral("service fields"))) &&
      !measureServiceFields(view, gateway, world, stalls, rows / 10)) {
    return 1;
  }
  if ((only.isEmpty() || only.contains(QStringLiteral("retraining inputs"))) &&
      !measureRetrainingInputs(view, gateway, world, stalls, rows / 10)) {
    return 1;
  }
  if ((only.isEmpty() || only.contains(QStringLiteral("focused field"))) &&
      !measureFocusedField(view, gateway, world, rows / 50, qEnvironmentVariableIntValue("LIST_BENCH_FOCUS_SECONDS") > 0
                                                         ? qEnvironmentVariableIntValue("LIST_BENCH_FOCUS_SECONDS")
                                                         : 60)) {
    return 1;
  }
  // The expenses page: four years of expenses, three a day.
  if ((only.isEmpty() || only.contains(QStringLiteral("expenses"))) &&
      !measureExpenses(view, gateway, world, stalls, 4 * 365 + 1)) {
    return 1;
  }
  return 0;
}
