#pragma once

// The main window: hosts the engine's view.

#include "launch.h"
#include "view_controller.h"
#include "win32_window.h"

#include <memory>

/// Creates the engine and its view when its window is created, registers the
/// native plug-ins, embeds the view and reveals the window on the engine's
/// first frame. The engine sees every top-level message first; it ends when
/// the window is destroyed.
class HostWindow : public Win32Window {
 public:
  explicit HostWindow(const EngineProject& project);
  ~HostWindow() override;

 protected:
  LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool WindowCreatedHook() override;
  void WindowDestroyedHook() override;

 private:
  EngineProject project;
  std::unique_ptr<ViewController> viewController;
};
