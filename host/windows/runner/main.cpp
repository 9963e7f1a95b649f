// norvia.exe: prepares the process, opens the main window with the engine and
// runs the message loop. Exit code 0 after the window is closed, 1 when the
// window or the engine's view cannot be created.
#include "host_window.h"
#include "launch.h"

#include <windows.h>
#include <objbase.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
  if (AttachConsole(ATTACH_PARENT_PROCESS) == 0 && IsDebuggerPresent() != 0) OpenDebugConsole();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  EngineProject project(L"data");
  project.entrypointArguments = CollectLaunchArguments();

  int exitCode = 1;
  {
    HostWindow window(project);
    if (window.OpenWindow(L"norvia", {10, 10}, {1280, 720})) {
      window.SetEndLoopOnClose(true);
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) != 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      CoUninitialize();
      exitCode = 0;
    }
  }
  return exitCode;
}
