#pragma once

// The host's top-level window: registered once, scaled to the monitor's DPI,
// bound to its object, with one embedded child view filling the client area
// and the system's light or dark title bar.

#include <windows.h>

#include <string>

/// Live Win32Window objects (not open windows): the window class is
/// unregistered when a window ends while none is alive.
extern int live_window_count;

/// Whether the host's window class is registered.
class WindowClassRegistration {
 public:
  [[nodiscard]] static bool registered() { return s_registered; }
  /// Registers the window class once.
  static void Ensure();
  /// Unregisters the window class; a later Ensure registers it again.
  static void Release();
  [[nodiscard]] static const wchar_t* className();

 private:
  static inline bool s_registered = false;
};

class Win32Window {
 public:
  struct Point {
    int x;
    int y;
  };
  struct Size {
    int width;
    int height;
  };

  Win32Window();
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  /// Creates the window hidden, at the origin and size in logical pixels scaled
  /// by the DPI of the monitor nearest to the origin, then runs the creation
  /// hook; false when either fails.
  bool OpenWindow(const std::wstring& title, const Point& origin, const Size& size);
  /// Ends the window this object has, if any.
  void TearDownWindow();
  [[nodiscard]] RECT ClientRectangle() const;
  /// Makes the view's window a child filling the client area, with the keyboard focus.
  void EmbedChildView(HWND view);
  /// Posts the quit message when the window is destroyed.
  void SetEndLoopOnClose(bool value) { endLoopOnClose = value; }
  /// Shows the window normally; whether ShowWindow reported non-zero.
  bool RevealWindow();

  [[nodiscard]] HWND window() const { return windowHandle; }
  [[nodiscard]] HWND childView() const { return childViewHandle; }

  static LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 protected:
  virtual LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  /// Runs once the window exists; false makes OpenWindow fail.
  virtual bool WindowCreatedHook();
  /// Runs when the window is destroyed.
  virtual void WindowDestroyedHook();

 private:
  bool endLoopOnClose = false;
  HWND windowHandle = nullptr;
  HWND childViewHandle = nullptr;
};

/// Sets DWM's dark title bar of a window from the user's "AppsUseLightTheme";
/// leaves it alone when the value is missing. The attribute is set through
/// setAttribute (DwmSetWindowAttribute; another function in tests).
using DwmAttributeSetter = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
void ApplySystemTitleBarTheme(HWND window, DwmAttributeSetter setAttribute = nullptr);
