#pragma once

// The engine client: owns the engine and its view controller for the host.

#include "engine.h"
#include "launch.h"

#include <windows.h>

#include <functional>
#include <optional>

/// Starts the engine for a project and creates its view. When the engine
/// cannot be started engine() is null; when the view cannot be created view()
/// is null (and, as the engine went with the failed view controller, engine()
/// too). Destroying it ends the view and the engine.
class ViewController {
 public:
  ViewController(int width, int height, const EngineProject& project);
  ~ViewController();
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  [[nodiscard]] EngineRef engine() const { return m_engine; }
  [[nodiscard]] ViewRef view() const { return m_view; }

  /// Lets the engine see a top-level window message first; the result when it handled it.
  std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void ForceRedraw();
  /// Runs the callable once, after the engine has presented its next frame.
  void SetNextFrameCallback(std::function<void()> callback);
  void ReloadSystemFonts();

 private:
  static void RunNextFrameCallback(void* self);

  EngineRef m_engine = nullptr;
  ViewControllerRef m_controller = nullptr;
  ViewRef m_view = nullptr;
  std::function<void()> m_nextFrameCallback;
};
