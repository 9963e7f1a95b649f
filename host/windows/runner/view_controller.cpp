/*
 * Wraps the engine's C interface in an object that owns one controller and, through it, the
 * engine. The constructor stops at the first step that fails and leaves the later handles null, so
 * callers test engine() and view() before use. The other methods do nothing, or report a message
 * as not handled, when their handle is null.
 */
#include "view_controller.h"

#include <iostream>
#include <utility>

ViewController::ViewController(int width, int height, const EngineProject& project) {
  std::vector<const char*> argv;
  argv.reserve(project.entrypointArguments.size());
  // These pointers borrow the project's strings, which must stay unchanged until EngineCreate
  // returns.
  for (const std::string& argument : project.entrypointArguments) argv.push_back(argument.c_str());

  EngineProperties properties{};
  properties.assets_path = project.assetsPath.c_str();
  properties.icu_data_path = project.icuDataPath.c_str();
  properties.aot_library_path = project.libraryPath.c_str();
  properties.entrypoint = project.entrypoint.c_str();
  properties.entrypoint_argc = static_cast<int>(argv.size());
  properties.entrypoint_argv = argv.empty() ? nullptr : argv.data();
  properties.setting_a = project.settingA;
  properties.setting_b = project.settingB;

  m_engine = EngineCreate(&properties);
  if (m_engine == nullptr) return;
  m_controller = ViewControllerCreate(width, height, m_engine);
  if (m_controller == nullptr) {
    // The failed view controller took the engine with it.
    m_engine = nullptr;
    std::cerr << "Failed to create view controller." << std::endl;
    return;
  }
  m_view = ViewControllerGetView(m_controller);
}

ViewController::~ViewController() {
  // The engine ends with its controller, so m_engine is not destroyed separately.
  if (m_controller != nullptr) ViewControllerDestroy(m_controller);
}

std::optional<LRESULT> ViewController::HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                                LPARAM lparam) {
  if (m_controller == nullptr) return std::nullopt;
  LRESULT result = 0;
  if (!ViewControllerHandleTopLevelWindowProc(m_controller, window, message, wparam, lparam, &result)) {
    return std::nullopt;
  }
  return result;
}

void ViewController::ForceRedraw() {
  if (m_controller != nullptr) ViewControllerForceRedraw(m_controller);
}

void ViewController::SetNextFrameCallback(std::function<void()> callback) {
  if (m_engine == nullptr) return;
  m_nextFrameCallback = std::move(callback);
  // The engine keeps the bare address of this object, so the object must stay where it is until
  // the frame comes.
  EngineSetNextFrameCallback(m_engine, &ViewController::RunNextFrameCallback, this);
}

void ViewController::ReloadSystemFonts() {
  if (m_engine != nullptr) EngineReloadSystemFonts(m_engine);
}

void ViewController::RunNextFrameCallback(void* self) {
  auto* controller = static_cast<ViewController*>(self);
  // Moved out and cleared before the call, so the callable runs once and may itself set the
  // callback for a later frame.
  std::function<void()> callback = std::move(controller->m_nextFrameCallback);
  controller->m_nextFrameCallback = nullptr;
  if (callback) callback();
}
