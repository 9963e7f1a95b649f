/*
 * Packs an application description into engine properties, starts the engine over them and drives
 * the resulting window from hidden to shown to closed. Opening creates the engine, then a
 * controller that takes the engine over, then looks up the Qt window behind the view. The window
 * stays transparent, or unshown, until the engine reports a first frame with content, and only
 * then is it revealed. Closing it and destroying the host both end in the same release step.
 */
#include "host_window.h"

#include "heap_policy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace Host {

namespace {

// The engine's interface hands out only a native id, so the Qt window is found by comparing ids;
// null when none matches.
QWindow* findWindow(EngineWindowHandle handle) {
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (static_cast<EngineWindowHandle>(window->winId()) == handle) return window;
  }
  return nullptr;
}

}  // namespace

EngineProject::EngineProject(const std::string& folder)
    : assetsPath(folder + "/bundle"), icuDataPath(folder + "/icudtl.dat"), libraryPath(folder + "/app.so") {}

std::vector<std::string> collectLaunchArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  // Starts at 1 to skip the program name; a null entry becomes an empty string, so later arguments
  // keep their positions.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return arguments;
}

void prepareProcess() { HeapPolicy::prepareProcess(); }

HostWindow::HostWindow(EngineProject project) : m_project(std::move(project)) {}

HostWindow::~HostWindow() { release(); }

bool HostWindow::open(const QString& title, QPoint origin, QSize size) {
  // Borrows the strings of m_project, which must stay unchanged until EngineCreate has copied
  // them.
  std::vector<const char*> argv;
  for (const std::string& argument : m_project.arguments) argv.push_back(argument.c_str());
  EngineProperties properties{};
  properties.assets_path = m_project.assetsPath.c_str();
  properties.icu_data_path = m_project.icuDataPath.c_str();
  properties.aot_library_path = m_project.libraryPath.c_str();
  properties.entrypoint = m_project.entrypoint.c_str();
  properties.entrypoint_argc = static_cast<int>(argv.size());
  properties.entrypoint_argv = argv.empty() ? nullptr : argv.data();
  properties.setting_a = m_project.settingA;
  properties.setting_b = m_project.settingB;

  EngineRef engine = EngineCreate(&properties);
  if (engine == nullptr) return false;
  // Asked after EngineCreate, since without an application object the answer is 96. At 192 the
  // scale is 2, so 1280x720 becomes 2560x1440 physical pixels.
  const double scale = EngineGetDpiForMonitor(0) / 96.0;
  m_controller = ViewControllerCreate(static_cast<int>(size.width() * scale),
                                      static_cast<int>(size.height() * scale), engine);
  // No release here: a failed ViewControllerCreate has already ended the engine.
  if (m_controller == nullptr) return false;
  ViewRef view = ViewControllerGetView(m_controller);
  m_window = findWindow(ViewGetWindowHandle(view));
  if (m_window == nullptr) {
    release();
    return false;
  }
  m_window->setTitle(title);
  m_window->setPosition(origin);
  m_window->installEventFilter(this);
  // Registered before the redraw maps the window, so the first frame cannot pass unnoticed.
  EngineSetNextFrameCallback(engine, &HostWindow::reveal, this);
  ViewControllerForceRedraw(m_controller);
  return true;
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window && event->type() == QEvent::Close) {
    // The view is ended first, then the loop: as when the window is destroyed.
    QTimer::singleShot(0, this, [this] {
      release();
      QCoreApplication::quit();
    });
  }
  return QObject::eventFilter(watched, event);
}

void HostWindow::reveal(void* userData) {
  auto* self = static_cast<HostWindow*>(userData);
  if (self->m_window == nullptr) return;
  const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
  if (!offscreen) self->m_window->setOpacity(1.0);
  self->m_window->showNormal();
  if (!offscreen) {
    self->m_window->raise();
    // The window takes the keyboard as it first shows, so the first page's
    // field that holds the focus takes the typing: a window manager is asked
    // to activate it, and without one the window takes the input focus itself.
    self->m_window->requestActivate();
  }
  // Emptied before the call, so the handler runs at most once.
  if (self->m_shown) std::exchange(self->m_shown, nullptr)();
}

// Clears both pointers before destroying the controller, so a repeated or nested call finds
// nothing left to do.
void HostWindow::release() {
  if (m_window != nullptr) m_window->removeEventFilter(this);
  m_window = nullptr;
  if (m_controller != nullptr) {
    ViewControllerRef controller = m_controller;
    m_controller = nullptr;
    ViewControllerDestroy(controller);
  }
}

}  // namespace Host
