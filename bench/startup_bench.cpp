// Start-up benchmark: time from process start to the first frame of the
// sign-in page, and peak resident memory, for norvia (started as the launcher
// starts it: host/linux's window over the engine) beside a bare Qt Quick
// Material window started the same way. Prints the median of several runs.
// Memory is the peak at the first frame, and again one second later, once what
// the page loads in the background (its picture) has arrived. Beside the
// wall-clock time, the processor time each process spent up to its first frame
// (all its threads, user and system), which other work on the machine
// disturbs far less.
//
//   startup_bench [runs]          (default 7; offscreen unless QT_QPA_PLATFORM is set)
//
// STARTUP_BENCH_SMAPS=<file> (with --app or --bare) writes the memory map at
// the first frame to <file>; STARTUP_BENCH_STOP_AT_FRAME=1 ends the process
// there, so that a profiler (perf record) sees the start-up alone.
//
// Other work on the machine slows both alike, but not evenly: compare the
// ratio of medians over several runs, or pin it to idle cores (taskset). The
// ratios are also given run by run (each run starts the bare window and
// norvia one after the other): their median and quartiles show the spread.
#include "host_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double processorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The first frame: its peak memory and processor time at once, the settled
// peak a second later.
void report() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::printf("frame %ld %.1f\n", peakKilobytes(), processorMilliseconds());
  // Where the memory is at the first frame, mapping by mapping.
  if (const char* file = std::getenv("STARTUP_BENCH_SMAPS")) {
    QFile in(QStringLiteral("/proc/self/smaps")), out(QString::fromLocal8Bit(file));
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
      // A /proc file tells no size: read until nothing comes.
      for (QByteArray chunk = in.read(1 << 16); !chunk.isEmpty(); chunk = in.read(1 << 16)) out.write(chunk);
    }
  }
  // For a profiler: nothing after the first frame.
  if (std::getenv("STARTUP_BENCH_STOP_AT_FRAME") != nullptr) std::_Exit(0);
  std::fflush(stdout);
  QTimer::singleShot(1000, [] {
    std::printf("settled %ld\n", peakKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
  });
}

// norvia as the launcher starts it (host/linux), the window at the
// launcher's size.
int runApplication(int argc, char** argv) {
  Host::prepareProcess();
  Host::EngineProject project(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString() + "/data");
  (void)argc;
  Host::HostWindow window(project);
  window.setShownHandler(report);
  if (!window.open(QStringLiteral("norvia"), QPoint(10, 10), QSize(1280, 720))) return 1;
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
  double processorMilliseconds = 0;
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
  const QList<QByteArray> frame = lines.at(0).split(' ');
  if (frame.size() < 3) return std::nullopt;
  return Sample{elapsed, frame.at(2).toDouble(), frame.at(1).toLong(), lines.at(1).mid(8).toLong()};
}

template <typename T>
T quantile(std::vector<T> values, double q) {
  std::sort(values.begin(), values.end());
  return values.at(static_cast<size_t>(q * (values.size() - 1) + 0.5));
}

template <typename T>
T median(std::vector<T> values) {
  return quantile(std::move(values), 0.5);
}

// "1.52 (quartiles 1.47-1.58)"
std::string spread(const std::vector<double>& values) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f (quartiles %.2f-%.2f)", median(values), quantile(values, 0.25),
                quantile(values, 0.75));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--app") == 0) return runApplication(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return runBareWindow(argc, argv);

  QCoreApplication driver(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const QString self = QCoreApplication::applicationFilePath();
  QTemporaryDir config;
  std::vector<double> appTimes, bareTimes, appCpu, bareCpu, wallRatios, cpuRatios;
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
    bareCpu.push_back(bare->processorMilliseconds);
    appCpu.push_back(app->processorMilliseconds);
    wallRatios.push_back(app->milliseconds / bare->milliseconds);
    if (bare->processorMilliseconds > 0) cpuRatios.push_back(app->processorMilliseconds / bare->processorMilliseconds);
    bareMemory.push_back(bare->kilobytes);
    bareSettled.push_back(bare->settledKilobytes);
    appTimes.push_back(app->milliseconds);
    appMemory.push_back(app->kilobytes);
    appSettled.push_back(app->settledKilobytes);
  }
  const double appMs = median(appTimes), bareMs = median(bareTimes);
  std::printf("runs: %d (median)\n", runs);
  std::printf("%-28s %10s %12s %12s %14s\n", "", "first frame", "processor", "peak memory", "settled (1 s)");
  std::printf("%-28s %8.1f ms %9.1f ms %9.1f MB %11.1f MB\n", "bare Material window", bareMs, median(bareCpu),
              median(bareMemory) / 1024.0, median(bareSettled) / 1024.0);
  std::printf("%-28s %8.1f ms %9.1f ms %9.1f MB %11.1f MB\n", "norvia, /auth/login", appMs, median(appCpu),
              median(appMemory) / 1024.0, median(appSettled) / 1024.0);
  std::printf("ratio: %.2f (target at most 1.5); norvia peak memory target at most 60 MB\n", appMs / bareMs);
  std::printf("ratio run by run: wall clock %s, processor %s\n", spread(wallRatios).c_str(),
              cpuRatios.empty() ? "-" : spread(cpuRatios).c_str());
  return 0;
}
