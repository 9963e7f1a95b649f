// Stand-in for the embedding engine on Windows (engine.dll), for testing the
// host without Qt for Windows. It loads the application library and runs its
// entry point, and its view is a plain WS_CHILD window that paints a panel.
// Every call is logged with its arguments (NORVIA_STANDIN_LOG).
//
// Test seams, read from the environment:
//   NORVIA_STANDIN_FAIL    comma list of calls that fail: EngineCreate,
//                          ViewControllerCreate, ViewControllerGetView
//   NORVIA_STANDIN_CLAIM   comma list of top-level messages (0x... or decimal)
//                          that the engine handles itself (result 0); never
//                          WM_DESTROY, which the host must see to end the engine
//   NORVIA_STANDIN_SCRIPT  semicolon list of steps run one by one after the
//                          first frame: rect, dpi:L,T,R,B, size:W,H, font, close
//   NORVIA_STANDIN_DPI     the DPI every monitor reports
//
// The first frame is reported by a message posted to the view: a hidden window
// never paints, so painting cannot be what reveals it.
#include "engine.h"
#include "engine_binding.h"
#include "standin_log.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// One plug-in's registrar, owned by the engine's map under the same name. The engine pointer only
// refers back to that owner.
struct PluginRegistrarState {
  std::string name;
  EngineState* engine = nullptr;
};

// What one engine holds until EndEngine: the loaded application library, the text behind the
// binding's assets_path, the registrars and at most one waiting frame callback with its user data.
struct EngineState {
  HMODULE app = nullptr;
  std::string assetsPath;
  EngineFrameCallback frameCallback = nullptr;
  void* frameUserData = nullptr;
  std::map<std::string, std::unique_ptr<PluginRegistrarState>> registrars;
};

// The view's window and the popup it is created in. The host receives a pointer to this struct,
// which lies inside the controller and so is valid only as long as the controller is.
struct ViewState {
  HWND holder = nullptr;
  HWND window = nullptr;
};

// Owns the engine from a successful ViewControllerCreate on. nextStep is the index of the script
// step to run next, and scriptStarted keeps later frames from starting the script again.
struct ViewControllerState {
  EngineState* engine = nullptr;
  ViewState view;
  std::vector<std::string> script;
  std::size_t nextStep = 0;
  bool scriptStarted = false;
};

namespace {

constexpr wchar_t kViewClass[] = L"NORVIA_STANDIN_VIEW";

// As the real engine does: a relative path is taken from the executable's
// folder, so native code is never loaded from wherever the program happened to
// be started; an absolute one is kept.
std::wstring ResolveAgainstExecutable(const wchar_t* path) {
  // A null or empty path gives an empty text instead of the executable's folder.
  if (path == nullptr || path[0] == L'\0') return path != nullptr ? path : L"";
  const std::wstring given(path);
  // A colon in second place or a leading slash of either kind counts as absolute: "C:\x" and
  // "\\server\x" are kept, "data\app.so" is not.
  const bool absolute = (given.size() > 1 && given[1] == L':') || given[0] == L'\\' || given[0] == L'/';
  if (absolute) return given;
  std::wstring executable(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, executable.data(), static_cast<DWORD>(executable.size()));
    if (length == 0) return given;
    // A result that fills the whole buffer was cut off, so only a shorter length is accepted.
    // Otherwise the buffer doubles: 260, 520, 1040 and so on.
    if (length < executable.size()) {
      executable.resize(length);
      break;
    }
    // Bounds the loop: the last buffer tried has 33280 characters, and if that is still too small
    // the path is returned as given.
    if (executable.size() >= 32768) return given;
    executable.resize(executable.size() * 2);
  }
  const std::wstring::size_type separator = executable.find_last_of(L"\\/");
  // The separator is kept with the folder: C:\app\norvia.exe and data\app.so give
  // C:\app\data\app.so.
  return separator == std::wstring::npos ? given : executable.substr(0, separator + 1) + given;
}
constexpr wchar_t kHolderClass[] = L"NORVIA_STANDIN_HOLDER";
constexpr UINT kFrameMessage = WM_APP + 1;
constexpr UINT kScriptMessage = WM_APP + 2;
constexpr UINT kDpiChanged = 0x02E0;

std::string Pointer(const void* pointer) { return standin::Hex(reinterpret_cast<std::uintptr_t>(pointer)); }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) {
    // Empty parts are dropped, so "a,,b," gives a and b, and an unset variable read as empty text
    // gives no part. Spaces are kept.
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool Fails(const std::string& call) {
  for (const std::string& item : Split(standin::Environment(L"NORVIA_STANDIN_FAIL"), ',')) {
    // The whole part must match, including case; a space after a comma would make the name differ.
    if (item == call) return true;
  }
  return false;
}

bool Claims(UINT message) {
  if (message == WM_DESTROY) return false;
  for (const std::string& item : Split(standin::Environment(L"NORVIA_STANDIN_CLAIM"), ',')) {
    // Base 0 reads both notations: "0x10" and "16" both name message 16.
    if (std::strtoul(item.c_str(), nullptr, 0) == message) return true;
  }
  return false;
}

std::string Rect(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::string WindowClass(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return standin::Utf8(name);
}

// Logs every top-level window of this thread that becomes visible, so that a
// test can tell when (and whether) the host showed its window.
LRESULT CALLBACK WatchShows(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
    // WM_SHOWWINDOW is also sent for hiding, with wParam 0. GetParent leaves out child windows
    // such as the view.
    if (message->message == WM_SHOWWINDOW && message->wParam != 0 && GetParent(message->hwnd) == nullptr) {
      wchar_t title[256] = {};
      GetWindowTextW(message->hwnd, title, static_cast<int>(std::size(title)));
      standin::Log("shown|class=" + WindowClass(message->hwnd) + "|title=" + standin::Utf8(title));
    }
  }
  // The hook only observes: it passes each call on, whether it logged it or not.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

void Watch() {
  static bool watching = false;
  // Called from several entry points, since the host may ask for a monitor's DPI before it creates
  // an engine; the first call with logging on installs the hook. Without a log there is nothing to
  // record.
  if (watching || standin::Environment(L"NORVIA_STANDIN_LOG").empty()) return;
  watching = true;
  // Bound to the calling thread, so only windows whose messages that thread handles are seen.
  SetWindowsHookExW(WH_CALLWNDPROC, &WatchShows, nullptr, GetCurrentThreadId());
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);

  HBRUSH edge = CreateSolidBrush(RGB(0x9C, 0xC0, 0xFF));
  // The edge colour fills the whole client area and the panel then covers all but 6 pixels on each
  // side, which leaves a border.
  FillRect(dc, &client, edge);
  DeleteObject(edge);
  RECT inner = client;
  InflateRect(&inner, -6, -6);
  HBRUSH fill = CreateSolidBrush(RGB(0x27, 0x5A, 0xC5));
  FillRect(dc, &inner, fill);
  DeleteObject(fill);

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
  // A negative height asks for the height of the characters themselves, without the internal
  // leading.
  HFONT large = CreateFontW(-40, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Tahoma");
  HFONT small = CreateFontW(-18, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Tahoma");
  HGDIOBJ previous = SelectObject(dc, large);
  RECT title = inner;
  // The title sits above the middle and the note starts 8 pixels below it. In a client area 400
  // high the panel runs from 6 to 394, so the title ends at 200 and the note begins at 208.
  title.bottom = (inner.top + inner.bottom) / 2;
  DrawTextW(dc, L"norvia", -1, &title, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
  SelectObject(dc, small);
  const std::wstring note = L"stand-in engine: this child window is the engine's view (" +
                            std::to_wstring(client.right - client.left) + L" \u00D7 " +
                            std::to_wstring(client.bottom - client.top) + L")";
  RECT text = inner;
  text.top = (inner.top + inner.bottom) / 2 + 8;
  DrawTextW(dc, note.c_str(), -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE);
  // A font must not be deleted while it is selected into a device context, so the earlier one is
  // put back first.
  SelectObject(dc, previous);
  DeleteObject(large);
  DeleteObject(small);
  EndPaint(window, &paint);
}

void RunStep(ViewControllerState* controller, const std::string& step) {
  standin::Log("script|" + step);
  // The root is looked up for each step: it is the holder until the host embeds the view, and the
  // host's window afterwards.
  HWND top = GetAncestor(controller->view.window, GA_ROOT);
  const std::string::size_type colon = step.find(':');
  // Without a colon the verb is the whole step. "size:800,600" gives the verb "size" and the
  // numbers 800 and 600; a wrong count of numbers ends in the unknown step branch.
  const std::string verb = step.substr(0, colon);
  std::vector<long> numbers;
  if (colon != std::string::npos) {
    for (const std::string& n : Split(step.substr(colon + 1), ',')) numbers.push_back(std::strtol(n.c_str(), nullptr, 0));
  }
  if (verb == "rect") {
    RECT window, client, view;
    GetWindowRect(top, &window);
    GetClientRect(top, &client);
    GetWindowRect(controller->view.window, &view);
    // Turns the view's two corners from screen into client coordinates of the top window, so a
    // view that fills the client area logs the same rectangle as the client.
    MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&view), 2);
    standin::Log("rect|window=" + Rect(window) + "|client=" + Rect(client) + "|view=" + Rect(view) +
                 "|visible=" + std::to_string(IsWindowVisible(top) ? 1 : 0) +
                 "|parent=" + std::to_string(GetParent(controller->view.window) == top ? 1 : 0));
  } else if (verb == "dpi" && numbers.size() == 4) {
    RECT suggested{numbers[0], numbers[1], numbers[2], numbers[3]};
    // Sent, not posted: the host reads the rectangle through lparam before this call returns,
    // while the local variable still exists.
    SendMessageW(top, kDpiChanged, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  } else if (verb == "size" && numbers.size() == 2) {
    SetWindowPos(top, nullptr, 0, 0, numbers[0], numbers[1], SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (verb == "font") {
    SendMessageW(top, WM_FONTCHANGE, 0, 0);
  } else if (verb == "close") {
    // Posted, so this step returns before the host starts to tear down the window and the
    // controller with it.
    PostMessageW(top, WM_CLOSE, 0, 0);
  } else {
    standin::Log("script|unknown step");
  }
}

void PresentFrame(ViewControllerState* controller) {
  HWND top = GetAncestor(controller->view.window, GA_ROOT);
  InvalidateRect(controller->view.window, nullptr, FALSE);
  // Logged before and after the callback, so a log shows whether the callback is what made the
  // window visible.
  standin::Log("frame|visible=" + std::to_string(IsWindowVisible(top) ? 1 : 0));
  EngineState* engine = controller->engine;
  if (engine->frameCallback != nullptr) {
    // Copied and cleared before the call: the callback runs for one frame only, and one that it
    // registers meanwhile is kept for the next.
    EngineFrameCallback callback = engine->frameCallback;
    void* userData = engine->frameUserData;
    engine->frameCallback = nullptr;
    engine->frameUserData = nullptr;
    standin::Log("EngineFrameCallback|user_data=" + Pointer(userData));
    callback(userData);
    standin::Log("EngineFrameCallback|done|visible=" + std::to_string(IsWindowVisible(top) ? 1 : 0));
  }
  if (!controller->scriptStarted) {
    controller->scriptStarted = true;
    // The script begins through a message of its own, after this frame is finished.
    PostMessageW(controller->view.window, kScriptMessage, 0, 0);
  }
}

LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    // ViewControllerCreate passes the controller as creation parameter. Messages before this one
    // read a null controller, which the cases below check.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* controller = reinterpret_cast<ViewControllerState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased; Paint covers the whole client area, so erasing first
      // would only flicker.
      return 1;
    case kFrameMessage:
      if (controller != nullptr) PresentFrame(controller);
      return 0;
    case kScriptMessage:
      if (controller != nullptr && controller->nextStep < controller->script.size()) {
        // The index moves on before the step runs, so messages handled inside the step cannot
        // repeat it.
        RunStep(controller, controller->script[controller->nextStep++]);
        // One message for each step lets messages already queued, such as a posted WM_CLOSE, be
        // handled in between. Only the window handle is used here, since the step may have ended
        // the controller.
        if (IsWindow(window)) PostMessageW(window, kScriptMessage, 0, 0);
      }
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

void RegisterClasses() {
  static bool registered = false;
  if (registered) return;
  // Set without looking at the results: a class that failed to register shows up later, when
  // creating its window returns null.
  registered = true;
  WNDCLASSW view{};
  view.lpfnWndProc = &ViewProcedure;
  view.hInstance = GetModuleHandleW(nullptr);
  view.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  view.lpszClassName = kViewClass;
  RegisterClassW(&view);
  WNDCLASSW holder{};
  holder.lpfnWndProc = &DefWindowProcW;
  holder.hInstance = GetModuleHandleW(nullptr);
  holder.lpszClassName = kHolderClass;
  RegisterClassW(&holder);
}

void EndEngine(EngineState* engine) {
  if (engine == nullptr) return;
  // Drops the reference taken by LoadLibraryExW. Code of the application library must not run
  // after this point.
  if (engine->app != nullptr) FreeLibrary(engine->app);
  delete engine;
  standin::Log("engine ended");
}

void RunApp(void* engine, void* rootItem, void* rootOwner) {
  standin::Log("run_app|engine=" + Pointer(engine) + "|root=" + Pointer(rootItem) + "|owner=" + Pointer(rootOwner));
}

}  // namespace

EngineRef EngineCreate(const EngineProperties* properties) {
  Watch();
  if (properties == nullptr) {
    standin::Log("EngineCreate|properties=null");
    return nullptr;
  }
  std::string line = "EngineCreate|assets=" + standin::Utf8(properties->assets_path) +
                     "|icu=" + standin::Utf8(properties->icu_data_path) +
                     "|aot=" + standin::Utf8(properties->aot_library_path) +
                     "|entrypoint=" + (properties->entrypoint != nullptr ? properties->entrypoint : "null") +
                     "|argc=" + std::to_string(properties->entrypoint_argc);
  if (properties->entrypoint_argv == nullptr) {
    line += "|argv=null";
  } else {
    for (int i = 0; i < properties->entrypoint_argc; ++i) line += std::string("|argv=") + properties->entrypoint_argv[i];
  }
  line += "|settings=" + std::to_string(properties->setting_a) + "," + std::to_string(properties->setting_b);
  // Logged before the forced failure is tested, so a test sees the arguments of a failing call
  // too.
  standin::Log(line);
  if (Fails("EngineCreate")) return nullptr;

  // Exactly the library named, by the path given (from the executable's folder).
  const std::wstring library = ResolveAgainstExecutable(properties->aot_library_path);
  // With this flag Windows looks for the library's own dependencies in the library's folder
  // instead of the executable's.
  HMODULE app = LoadLibraryExW(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (app == nullptr) {
    standin::Log("EngineCreate|failed=library");
    return nullptr;
  }
  // A null and an empty name both mean the default; the host passes an empty text unless its
  // project names an entry point.
  const char* name = properties->entrypoint != nullptr && properties->entrypoint[0] != '\0' ? properties->entrypoint
                                                                                           : ENGINE_DEFAULT_ENTRYPOINT;
  auto entry = reinterpret_cast<EngineEntryPoint>(reinterpret_cast<void*>(GetProcAddress(app, name)));
  if (entry == nullptr) {
    standin::Log("EngineCreate|failed=entrypoint");
    FreeLibrary(app);
    return nullptr;
  }
  auto* engine = new EngineState;
  engine->app = app;
  // Kept in the engine because the binding holds only a pointer to it; the text has to last as
  // long as the engine.
  engine->assetsPath = standin::Utf8(ResolveAgainstExecutable(properties->assets_path).c_str());
  EngineBinding binding{};
  binding.version = ENGINE_BINDING_VERSION;
  binding.engine = engine;
  binding.assets_path = engine->assetsPath.c_str();
  binding.run_app = &RunApp;
  // The binding is a local variable, so the entry point must copy what it needs later. Its status
  // is only logged: a non-zero one still yields an engine.
  const int status = entry(&binding, properties->entrypoint_argc, properties->entrypoint_argv);
  standin::Log("EngineCreate|engine=" + Pointer(engine) + "|entrypoint_status=" + std::to_string(status));
  return engine;
}

ViewControllerRef ViewControllerCreate(int width, int height, EngineRef engine) {
  Watch();
  standin::Log("ViewControllerCreate|width=" + std::to_string(width) + "|height=" + std::to_string(height) +
               "|engine=" + Pointer(engine));
  if (engine == nullptr) return nullptr;
  if (Fails("ViewControllerCreate") || width <= 0 || height <= 0) {
    // From this call on the engine belongs to the controller, so a failure ends it here and the
    // caller must drop its pointer. A width or height of zero or less fails the same way.
    EndEngine(engine);
    return nullptr;
  }
  RegisterClasses();
  // Made before its windows, because the view's window procedure stores this address while the
  // window is being created.
  auto* controller = new ViewControllerState;
  controller->engine = engine;
  controller->script = Split(standin::Environment(L"NORVIA_STANDIN_SCRIPT"), ';');
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // A WS_CHILD window needs a parent from the start, so a popup that is never shown holds the view
  // until the host gives it another parent.
  controller->view.holder =
      CreateWindowExW(0, kHolderClass, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr, instance, nullptr);
  controller->view.window = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                            controller->view.holder, nullptr, instance, controller);
  // This also covers a holder that could not be created, as a child window without a parent is
  // refused.
  if (controller->view.window == nullptr) {
    if (controller->view.holder != nullptr) DestroyWindow(controller->view.holder);
    delete controller;
    EndEngine(engine);
    return nullptr;
  }
  standin::Log("ViewControllerCreate|controller=" + Pointer(controller));
  return controller;
}

ViewRef ViewControllerGetView(ViewControllerRef controller) {
  standin::Log("ViewControllerGetView|controller=" + Pointer(controller));
  if (controller == nullptr || Fails("ViewControllerGetView")) return nullptr;
  return &controller->view;
}

EngineWindowHandle ViewGetWindowHandle(ViewRef view) {
  HWND window = view != nullptr ? view->window : nullptr;
  standin::Log("ViewGetWindowHandle|view=" + Pointer(view) + "|window=" + Pointer(window) +
               "|style_child=" + std::to_string((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 ? 1 : 0));
  return window;
}

bool ViewControllerHandleTopLevelWindowProc(ViewControllerRef controller, EngineWindowHandle window,
                                            EngineMessage message, EngineWParam wparam, EngineLParam lparam,
                                            EngineLResult* result) {
  // Decided before logging, so the log tells for each message whether the engine kept it from the
  // host.
  const bool claimed = controller != nullptr && Claims(message);
  standin::Log("ViewControllerHandleTopLevelWindowProc|window=" + Pointer(window) + "|message=" + standin::Hex(message) +
               "|wparam=" + standin::Hex(wparam) + "|lparam=" + standin::Hex(static_cast<std::uintptr_t>(lparam)) +
               "|claimed=" + std::to_string(claimed ? 1 : 0));
  if (!claimed) return false;
  if (result != nullptr) *result = 0;
  return true;
}

void ViewControllerForceRedraw(ViewControllerRef controller) {
  HWND top = controller != nullptr ? GetAncestor(controller->view.window, GA_ROOT) : nullptr;
  standin::Log("ViewControllerForceRedraw|controller=" + Pointer(controller) +
               "|visible=" + std::to_string(top != nullptr && IsWindowVisible(top) ? 1 : 0));
  // Posted, so the frame comes from the message loop after this call has returned; a callback set
  // in between still takes part in it.
  if (controller != nullptr) PostMessageW(controller->view.window, kFrameMessage, 0, 0);
}

void EngineSetNextFrameCallback(EngineRef engine, EngineFrameCallback callback, void* user_data) {
  standin::Log("EngineSetNextFrameCallback|engine=" + Pointer(engine) + "|user_data=" + Pointer(user_data));
  if (engine == nullptr) return;
  // There is room for one callback: a second registration before the frame replaces the first.
  engine->frameCallback = callback;
  engine->frameUserData = user_data;
}

void EngineReloadSystemFonts(EngineRef engine) { standin::Log("EngineReloadSystemFonts|engine=" + Pointer(engine)); }

PluginRegistrarRef EngineGetPluginRegistrar(EngineRef engine, const char* plugin_name) {
  PluginRegistrarState* registrar = nullptr;
  if (engine != nullptr && plugin_name != nullptr) {
    // The first request for a name makes the registrar and later ones return the same pointer. It
    // stays valid until the engine ends, since the map owns it.
    std::unique_ptr<PluginRegistrarState>& slot = engine->registrars[plugin_name];
    if (!slot) slot = std::make_unique<PluginRegistrarState>(PluginRegistrarState{plugin_name, engine});
    registrar = slot.get();
  }
  standin::Log(std::string("EngineGetPluginRegistrar|engine=") + Pointer(engine) +
               "|name=" + (plugin_name != nullptr ? plugin_name : "null") + "|registrar=" + Pointer(registrar));
  return registrar;
}

void ViewControllerDestroy(ViewControllerRef controller) {
  standin::Log("ViewControllerDestroy|controller=" + Pointer(controller));
  if (controller == nullptr) return;
  // The view may already have gone with the window it was embedded in, so each handle is tested
  // first. The controller must still exist here, as the view's procedure reads it during
  // destruction.
  if (IsWindow(controller->view.window)) DestroyWindow(controller->view.window);
  if (IsWindow(controller->view.holder)) DestroyWindow(controller->view.holder);
  // Read before the controller is deleted; the engine ends last, after its windows.
  EngineState* engine = controller->engine;
  delete controller;
  EndEngine(engine);
}

unsigned int EngineGetDpiForMonitor(EngineMonitorHandle monitor) {
  Watch();
  unsigned int dpi = 0;
  const std::string forced = standin::Environment(L"NORVIA_STANDIN_DPI");
  // Text that is no decimal number reads as 0 and falls through to the real DPI. With "144" the
  // host scales its window by 1.5.
  if (!forced.empty()) dpi = static_cast<unsigned int>(std::strtoul(forced.c_str(), nullptr, 10));
  if (dpi == 0) {
    // Looked up at run time, so a system without this function still works; the search is limited
    // to the system folder.
    HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (shcore != nullptr) {
      using GetDpiForMonitorProc = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
      auto get = reinterpret_cast<GetDpiForMonitorProc>(reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
      UINT x = 0, y = 0;
      // Only the horizontal value is used. A failed call leaves 0 and leads to the fallback below.
      if (get != nullptr && SUCCEEDED(get(monitor, 0 /* effective DPI */, &x, &y))) dpi = x;
      FreeLibrary(shcore);
    }
  }
  if (dpi == 0) {
    HDC screen = GetDC(nullptr);
    // The last resort is the DPI of the whole screen, which does not tell one monitor from
    // another.
    dpi = static_cast<unsigned int>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
  }
  standin::Log("EngineGetDpiForMonitor|monitor=" + Pointer(monitor) + "|dpi=" + std::to_string(dpi));
  return dpi;
}

void EngineResyncOutputStreams(void) { standin::Log("EngineResyncOutputStreams"); }
