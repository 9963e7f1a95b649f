/*
 * Creates a Win32 window and leads its messages to a C++ object. OpenWindow passes the object to
 * CreateWindowExW; HostWindowProcedure stores it in the window's user data at WM_NCCREATE and
 * hands later messages to the virtual HandleWindowMessage. A derived class adds its content
 * through the creation and destruction hooks. The objects share one window class, which the
 * windows release when the count of live objects is zero.
 */
#include "win32_window.h"

#include "engine.h"
#include "resource.h"

#include <dwmapi.h>

int live_window_count = 0;

namespace {

constexpr wchar_t kWindowClassName[] = L"NORVIA_HOST_WINDOW";

// Not in every SDK's headers.
constexpr UINT kDpiChanged = 0x02E0;
constexpr UINT kDwmColorizationColorChanged = 0x0320;
constexpr DWORD kDwmUseImmersiveDarkMode = 20;

constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";

// Scales the title bar and borders with the monitor's DPI where Windows offers it
// (Windows 10 1607 and later). user32 is always loaded: no library is loaded by name.
void EnableNonClientScaling(HWND window) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return;
  using EnableNonClientDpiScalingProc = BOOL(WINAPI*)(HWND);
  auto enable = reinterpret_cast<EnableNonClientDpiScalingProc>(
      reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
  // Windows accepts this call only while WM_NCCREATE is handled, which is where
  // HostWindowProcedure makes it.
  if (enable != nullptr) enable(window);
}

}  // namespace

void WindowClassRegistration::Ensure() {
  if (s_registered) return;
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = Win32Window::HostWindowProcedure;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // No brush, so Windows does not erase the client area; the embedded view is what covers it.
  windowClass.hbrBackground = nullptr;
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = kWindowClassName;
  RegisterClassW(&windowClass);
  s_registered = true;
}

void WindowClassRegistration::Release() {
  UnregisterClassW(kWindowClassName, nullptr);
  s_registered = false;
}

const wchar_t* WindowClassRegistration::className() { return kWindowClassName; }

Win32Window::Win32Window() { ++live_window_count; }

Win32Window::~Win32Window() {
  // Counted down first, so that TearDownWindow sees zero for the last object and releases the
  // class. Virtual calls from here reach this class's own hooks, so a derived class must end its
  // content in its own destructor.
  --live_window_count;
  TearDownWindow();
}

bool Win32Window::OpenWindow(const std::wstring& title, const Point& origin, const Size& size) {
  // Opening again replaces the window this object already has.
  TearDownWindow();
  WindowClassRegistration::Ensure();

  const POINT target{origin.x, origin.y};
  HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
  // 96 DPI is a scale of 1. At 144 DPI the scale is 1.5: origin 10,10 becomes 15,15 and size 1280
  // by 720 becomes 1920 by 1080.
  const double scale = EngineGetDpiForMonitor(monitor) / 96.0;

  // Without WS_VISIBLE the window starts hidden. windowHandle is set during this call, at
  // WM_NCCREATE, so the creation hook can already use it.
  HWND window = CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                static_cast<int>(origin.x * scale), static_cast<int>(origin.y * scale),
                                static_cast<int>(size.width * scale), static_cast<int>(size.height * scale),
                                nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) return false;
  ApplySystemTitleBarTheme(window);
  return WindowCreatedHook();
}

void Win32Window::TearDownWindow() {
  // The hook runs while the window still exists. DestroyWindow then sends WM_DESTROY, which runs
  // the hook again, so an override must accept repeated calls, also with no window open.
  WindowDestroyedHook();
  if (windowHandle != nullptr) {
    DestroyWindow(windowHandle);
    windowHandle = nullptr;
  }
  // Comes after DestroyWindow because Windows refuses to unregister a class that still has a
  // window.
  if (live_window_count == 0) WindowClassRegistration::Release();
}

RECT Win32Window::ClientRectangle() const {
  RECT rectangle{};
  GetClientRect(windowHandle, &rectangle);
  return rectangle;
}

void Win32Window::EmbedChildView(HWND view) {
  childViewHandle = view;
  SetParent(view, windowHandle);
  const RECT client = ClientRectangle();
  MoveWindow(view, client.left, client.top, client.right - client.left, client.bottom - client.top, TRUE);
  SetFocus(view);
}

bool Win32Window::RevealWindow() { return ShowWindow(windowHandle, SW_SHOWNORMAL) != 0; }

LRESULT CALLBACK Win32Window::HostWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<Win32Window*>(create->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    EnableNonClientScaling(window);
    self->windowHandle = window;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE find no object in the user data and take the default
  // handling below.
  if (self != nullptr) return self->HandleWindowMessage(window, message, wparam, lparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
      // Cleared first, so TearDownWindow does not destroy the same window twice and the hook finds
      // no handle to use.
      windowHandle = nullptr;
      WindowDestroyedHook();
      if (live_window_count == 0) WindowClassRegistration::Release();
      if (endLoopOnClose) PostQuitMessage(0);
      return 0;
    case kDpiChanged: {
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      // Windows suggests a rectangle for the new DPI; taking it keeps the window's apparent size.
      // The resize brings WM_SIZE, which fits the child view.
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SIZE:
      // Null until EmbedChildView has run; sizes sent during creation have no view to fit.
      if (childViewHandle != nullptr) {
        const RECT client = ClientRectangle();
        MoveWindow(childViewHandle, client.left, client.top, client.right - client.left, client.bottom - client.top,
                   TRUE);
      }
      return 0;
    case WM_ACTIVATE:
      // Keyboard input belongs to the view, so the focus is passed on when the top-level window is
      // activated.
      if (childViewHandle != nullptr) SetFocus(childViewHandle);
      return 0;
    case kDwmColorizationColorChanged:
      ApplySystemTitleBarTheme(window);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

bool Win32Window::WindowCreatedHook() { return true; }

void Win32Window::WindowDestroyedHook() {}

void ApplySystemTitleBarTheme(HWND window, DwmAttributeSetter setAttribute) {
  DWORD light = 0;
  DWORD size = sizeof(light);
  if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue, RRF_RT_REG_DWORD, nullptr, &light, &size) !=
      ERROR_SUCCESS) {
    return;
  }
  // The stored value says "light": 0 gives a dark title bar, any other value a light one.
  const BOOL dark = light == 0 ? TRUE : FALSE;
  if (setAttribute == nullptr) setAttribute = &DwmSetWindowAttribute;
  setAttribute(window, kDwmUseImmersiveDarkMode, &dark, sizeof(dark));
}
