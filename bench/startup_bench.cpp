// Start-up benchmark: time from process start to the first frame of the
// sign-in page, and peak resident memory, for norvia (the engine and the
// application library, loaded as the launcher does) beside a bare Qt Quick
// Material window started the same way. Prints the median of several runs.
// Memory is the peak at the first frame, and again one second later, once what
// the page loads in the background (its picture) has arrived.
//
//   startup_bench [runs]          (default 7; offscreen unless QT_QPA_PLATFORM is set)
//
// Other work on the machine slows both alike, but not evenly: compare the
// ratio of medians over several runs, or pin it to idle cores (taskset).
#include "engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The first frame: its peak memory at once, the settled peak a second later.
void report() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::printf("frame %ld\n", peakKilobytes());
  std::fflush(stdout);
  QTimer::singleShot(1000, [] {
    std::printf("settled %ld\n", peakKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
  });
}

int runApplication(int argc, char** argv) {
  std::string data = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString() + "/data";
  (void)argc;
  std::string library = data + "/app.so", assets = data + "/bundle";
  EngineProperties props{};
  props.assets_path = assets.c_str();
  props.icu_data_path = "icudtl.dat";
  props.aot_library_path = library.c_str();
  props.entrypoint = "";
  EngineRef engine = EngineCreate(&props);
  if (engine == nullptr) return 1;
  ViewControllerRef controller = ViewControllerCreate(1280, 720, engine);
  if (controller == nullptr) return 1;
  EngineSetNextFrameCallback(engine, [](void*) { report(); }, nullptr);
  ViewControllerForceRedraw(controller);
  return QCoreApplication::exec();
}

int runBareWindow(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(R"(
import QtQuick
import QtQuick.Controls.Material
ApplicationWindow {
    width: 1280; height: 720; visible: true
    Material.theme: Material.Light
    Label { anchors.centerIn: parent; text: "norvia" }
})");
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (window == nullptr) return 1;
  QObject::connect(window, &QQuickWindow::frameSwapped, [] { report(); });
  return QGuiApplication::exec();
}

struct Sample {
  double milliseconds = 0;
  long kilobytes = 0;
  long settledKilobytes = 0;
};

std::optional<Sample> measure(const QString& program, const QString& mode, const QString& configHome) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", configHome);
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(QFileInfo(program).absolutePath());
  QElapsedTimer timer;
  timer.start();
  process.start(program, {mode});
  if (!process.waitForStarted(10000)) return std::nullopt;
  QByteArray output;
  while (!output.contains('\n')) {
    if (!process.waitForReadyRead(20000)) break;
    output += process.readAllStandardOutput();
  }
  const double elapsed = timer.nsecsElapsed() / 1e6;
  while (output.count('\n') < 2) {
    if (!process.waitForReadyRead(20000)) break;
    output += process.readAllStandardOutput();
  }
  process.kill();
  process.waitForFinished(5000);
  const QList<QByteArray> lines = output.trimmed().split('\n');
  if (lines.size() < 2 || !lines.at(0).startsWith("frame ") || !lines.at(1).startsWith("settled ")) return std::nullopt;
  return Sample{elapsed, lines.at(0).mid(6).toLong(), lines.at(1).mid(8).toLong()};
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values.at(values.size() / 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--app") == 0) return runApplication(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return runBareWindow(argc, argv);

  QCoreApplication driver(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const QString self = QCoreApplication::applicationFilePath();
  QTemporaryDir config;
  std::vector<double> appTimes, bareTimes;
  std::vector<long> appMemory, bareMemory, appSettled, bareSettled;
  for (int i = 0; i < runs; ++i) {
    // Alternate, so both see the same machine conditions.
    const auto bare = measure(self, "--bare", config.path());
    const auto app = measure(self, "--app", config.path());
    if (!bare || !app) {
      std::fprintf(stderr, "a run did not reach its first frame\n");
      return 1;
    }
    bareTimes.push_back(bare->milliseconds);
    bareMemory.push_back(bare->kilobytes);
    bareSettled.push_back(bare->settledKilobytes);
    appTimes.push_back(app->milliseconds);
    appMemory.push_back(app->kilobytes);
    appSettled.push_back(app->settledKilobytes);
  }
  const double appMs = median(appTimes), bareMs = median(bareTimes);
  std::printf("runs: %d (median)\n", runs);
  std::printf("%-28s %10s %12s %14s\n", "", "first frame", "peak memory", "settled (1 s)");
  std::printf("%-28s %8.1f ms %9.1f MB %11.1f MB\n", "bare Material window", bareMs, median(bareMemory) / 1024.0,
              median(bareSettled) / 1024.0);
  std::printf("%-28s %8.1f ms %9.1f MB %11.1f MB\n", "norvia, /auth/login", appMs, median(appMemory) / 1024.0,
              median(appSettled) / 1024.0);
  std::printf("ratio: %.2f (target at most 1.5); norvia peak memory target at most 60 MB\n", appMs / bareMs);
  return 0;
}
