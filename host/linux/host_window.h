// The launcher of this platform, as a library: the program `norvia` is its
// main() over these, and the benchmarks start norvia through them, so that
// they measure the program as the launcher starts it.
#pragma once

#include "engine.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWindow;

namespace Host {

/// The application as the launcher describes it to the engine: the folder
/// "data" (taken from the executable's folder by the engine) with the asset
/// bundle, the ICU data file and the application library.
struct EngineProject {
  std::string assetsPath;
  std::string icuDataPath;
  std::string libraryPath;
  std::string entrypoint;
  std::vector<std::string> arguments;
  int32_t settingA = 0;
  int32_t settingB = 0;

  explicit EngineProject(const std::string& folder);
};

/// The command-line arguments after the program's name.
std::vector<std::string> collectLaunchArguments(int argc, char** argv);

/// Prepares the process before anything else runs in it (before the engine
/// starts any thread): the heap's policy (platform/heap_policy.h).
void prepareProcess();

/// The main window: on this platform the engine's view is itself the
/// top-level window, so the launcher titles, places and reveals it, and
/// watches it close.
class HostWindow : public QObject {
 public:
  explicit HostWindow(EngineProject project);
  ~HostWindow() override;

  /// Starts the engine and its view (size in logical pixels, scaled by the
  /// screen's DPI), and shows the window once the engine has drawn its first
  /// frame. False when the engine or its view cannot be made.
  bool open(const QString& title, QPoint origin, QSize size);
  /// The view's window once open() succeeded.
  [[nodiscard]] QWindow* window() const { return m_window; }
  /// Called once, as the window is shown with the engine's first frame.
  void setShownHandler(std::function<void()> handler) { m_shown = std::move(handler); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void reveal(void* userData);
  void release();

  EngineProject m_project;
  ViewControllerRef m_controller = nullptr;
  QWindow* m_window = nullptr;
  std::function<void()> m_shown;
};

}  // namespace Host
