/*
 * Ties the engine's life to the window's. Creating the window builds the view controller, embeds
 * its view and asks for a frame, whose callback reveals the window, created hidden. While the
 * controller exists, messages go to the engine first and reach the base class when it declines
 * them. Destroying the window ends the controller.
 */
#include "host_window.h"

#include <optional>
#include <utility>

HostWindow::HostWindow(const EngineProject& project) : project(project) {}

HostWindow::~HostWindow() { viewController.reset(); }

bool HostWindow::WindowCreatedHook() {
  if (!Win32Window::WindowCreatedHook()) return false;
  const RECT client = ClientRectangle();
  viewController = std::make_unique<ViewController>(client.right - client.left, client.bottom - client.top, project);
  if (viewController->engine() == nullptr || viewController->view() == nullptr) return false;
  RegisterNativePlugins(viewController->engine());
  EmbedChildView(reinterpret_cast<HWND>(ViewGetWindowHandle(viewController->view())));
  // Set before ForceRedraw, so the frame that call brings about already finds the callback that
  // shows the window.
  viewController->SetNextFrameCallback([this] { RevealWindow(); });
  viewController->ForceRedraw();
  return true;
}

LRESULT HostWindow::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (viewController) {
    if (std::optional<LRESULT> result = viewController->HandleTopLevelWindowProc(window, message, wparam, lparam)) {
      return *result;
    }
  }
  if (message == WM_FONTCHANGE && viewController) viewController->ReloadSystemFonts();
  return Win32Window::HandleWindowMessage(window, message, wparam, lparam);
}

void HostWindow::WindowDestroyedHook() {
  // Null on a repeated call: TearDownWindow runs this hook, and WM_DESTROY can run it again.
  if (viewController) {
    // Cleared first: messages sent while the engine ends find no view controller.
    std::unique_ptr<ViewController> ending = std::move(viewController);
    ending.reset();
  }
  Win32Window::WindowDestroyedHook();
}
