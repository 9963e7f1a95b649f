// norvia launcher for this platform: prepares the process, describes the
// application to the engine, opens the view as the main window, reveals it on
// its first frame and runs the event loop until the window is closed.
#include "host_window.h"

#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
  // First, before the engine starts any thread.
  Host::prepareProcess();
  Host::EngineProject project("data");
  project.arguments = Host::collectLaunchArguments(argc, argv);

  int exitCode = 0;
  {
    Host::HostWindow window(project);
    if (!window.open(QStringLiteral("norvia"), QPoint(10, 10), QSize(1280, 720))) {
      exitCode = 1;
    } else {
      QGuiApplication::setQuitOnLastWindowClosed(false);
      // Non-zero when the application ended its run for a start-up that failed.
      exitCode = QCoreApplication::exec();
    }
  }
  return exitCode;
}
