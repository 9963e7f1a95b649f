// norvia.exe run against the stand-in engine, read back from the stand-in's
// log: the order of the start-up calls, the arguments, the window's messages,
// the failures, the system DPI and where the application library comes from.
#include "check.h"
#include "groups.h"
#include "support.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using support::Field;
using support::FieldValues;
using support::Fields;
using support::RunNorvia;
using support::RunOptions;

namespace {

// A call's name, with the plug-in or step it is about.
std::string Key(const std::string& line) {
  const std::vector<std::string> fields = Fields(line);
  if (fields[0] == "EngineGetPluginRegistrar") return fields[0] + " " + Field(line, "name");
  if ((fields[0] == "plugin" || fields[0] == "script") && fields.size() > 1) return fields[0] + " " + fields[1];
  return fields[0];
}

std::vector<std::string> Keys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  for (const std::string& line : lines) keys.push_back(Key(line));
  return keys;
}

std::string Dir(const std::wstring& folder) { return support::Narrow(folder); }

// The top-level messages the engine saw after index from, as "0x..." texts.
std::vector<std::string> Messages(const support::Run& run, int from, int to) {
  std::vector<std::string> messages;
  for (int i = from; i < to && i < static_cast<int>(run.log.size()); ++i) {
    const std::string& line = run.log[static_cast<std::size_t>(i)];
    if (line.rfind("ViewControllerHandleTopLevelWindowProc", 0) == 0) messages.push_back(Field(line, "message"));
  }
  return messages;
}

void CheckEndedCleanly(const support::Run& run) {
  CHECK(!run.timedOut);
  CHECK_EQ(run.exitCode, 0UL);
  const int destroy = run.Find("ViewControllerDestroy");
  CHECK(destroy >= 0);
  // The engine saw WM_DESTROY, did not keep it, and the host then ended the engine and saw no more messages.
  const std::vector<std::string> before = Messages(run, 0, destroy);
  CHECK(!before.empty() && before.back() == "0x2");
  CHECK(destroy < 0 || Messages(run, destroy, static_cast<int>(run.log.size())).empty());
  CHECK_EQ(run.Count("ViewControllerDestroy"), 1);
  CHECK(run.Find("engine ended", destroy) > destroy);
}

}  // namespace

void TestStartUpOrder() {
  RunOptions options;
  options.environment = {{L"NORVIA_STANDIN_SCRIPT", L"rect;close"}};
  const support::Run run = RunNorvia("start_up_order", options);
  CheckEndedCleanly(run);

  CHECK_EQ(Keys(run.Calls()),
           (std::vector<std::string>{
               "EngineGetDpiForMonitor", "EngineCreate", "app", "EngineCreate", "ViewControllerCreate",
               "ViewControllerCreate", "ViewControllerGetView", "EngineGetPluginRegistrar FirebaseCorePlugin",
               "plugin FirebaseCorePlugin", "EngineGetPluginRegistrar LocationPlugin", "plugin LocationPlugin",
               "EngineGetPluginRegistrar UrlLauncherPlugin", "plugin UrlLauncherPlugin", "ViewGetWindowHandle",
               "EngineSetNextFrameCallback", "ViewControllerForceRedraw", "frame", "EngineFrameCallback", "shown",
               "EngineFrameCallback", "script rect", "rect", "script close", "ViewControllerDestroy",
               "engine ended"}));

  // Each plug-in got the registrar asked for under its name.
  for (const char* plugin : {"FirebaseCorePlugin", "LocationPlugin", "UrlLauncherPlugin"}) {
    check::Row row(plugin);
    const int index = run.Find(std::string("plugin|") + plugin);
    CHECK(index > 0);
    if (index > 0) {
      CHECK_EQ(Field(run.log[static_cast<std::size_t>(index)], "registrar"),
               Field(run.log[static_cast<std::size_t>(index - 1)], "registrar"));
      CHECK_EQ(Field(run.log[static_cast<std::size_t>(index - 1)], "name"), std::string(plugin));
    }
  }

  // The project: the paths as relative texts in the data folder, the default
  // entry point; the engine takes them from the executable's folder.
  const std::string create = run.Line("EngineCreate|assets=");
  CHECK_EQ(Field(create, "assets"), std::string("data\\bundle"));
  CHECK_EQ(Field(create, "icu"), std::string("data\\icudtl.dat"));
  CHECK_EQ(Field(create, "aot"), std::string("data\\app.so"));
  CHECK_EQ(Field(create, "entrypoint"), std::string());
  CHECK_EQ(Field(create, "settings"), std::string("0,0"));

  // The view is a child window, made the size of the client area, and fills it.
  CHECK_EQ(Field(run.Line("ViewGetWindowHandle"), "style_child"), std::string("1"));
  const std::string rect = run.Line("rect|");
  const std::vector<std::string> client = [&] {
    std::vector<std::string> parts;
    std::string value = Field(rect, "client");
    for (std::string::size_type at; (at = value.find(',')) != std::string::npos; value.erase(0, at + 1))
      parts.push_back(value.substr(0, at));
    parts.push_back(value);
    return parts;
  }();
  CHECK_EQ(client.size(), static_cast<std::size_t>(4));
  if (client.size() == 4) {
    const std::string viewCreate = run.Line("ViewControllerCreate|width=");
    CHECK_EQ(Field(viewCreate, "width"), client[2]);
    CHECK_EQ(Field(viewCreate, "height"), client[3]);
  }
  CHECK_EQ(Field(rect, "view"), Field(rect, "client"));
  CHECK_EQ(Field(rect, "parent"), std::string("1"));
  CHECK_EQ(Field(rect, "window"), std::string("10,10,1290,730"));

  // Hidden until the engine's first frame; shown by the frame's callback, titled "norvia".
  CHECK_EQ(Field(run.Line("ViewControllerForceRedraw"), "visible"), std::string("0"));
  CHECK_EQ(Field(run.Line("frame|"), "visible"), std::string("0"));
  CHECK_EQ(run.Count("shown|"), 1);
  CHECK_EQ(Field(run.Line("shown|"), "title"), std::string("norvia"));
  CHECK_EQ(Field(run.Line("shown|"), "class"), std::string("NORVIA_HOST_WINDOW"));
  CHECK_EQ(Field(run.Line("EngineFrameCallback|done"), "visible"), std::string("1"));
  CHECK_EQ(Field(run.Line("rect|"), "visible"), std::string("1"));
}

void TestArguments() {
  struct Case {
    const char* name;
    std::wstring arguments;
    std::vector<std::string> expected;
  };
  const wchar_t unpaired[] = {L'a', L' ', 0xD800, L' ', L'b', 0};
  const Case cases[] = {
      {"none", L"", {}},
      {"a word and two quoted words", L"a \"b c\"", {"a", "b c"}},
      {"non-ASCII", L"\u00E9\u4E2D", {"\xC3\xA9\xE4\xB8\xAD"}},
      {"an unpaired surrogate keeps the positions", unpaired, {"a", "", "b"}},
  };
  int index = 0;
  for (const Case& c : cases) {
    check::Row row(c.name);
    RunOptions options;
    options.arguments = c.arguments;
    options.environment = {{L"NORVIA_STANDIN_SCRIPT", L"close"}};
    const support::Run run = RunNorvia("arguments_" + std::to_string(index++), options);
    CheckEndedCleanly(run);
    const std::string create = run.Line("EngineCreate|assets=");
    const std::string app = run.Line("app|engine_main");
    CHECK_EQ(Field(create, "argc"), std::to_string(c.expected.size()));
    CHECK_EQ(Field(app, "argc"), std::to_string(c.expected.size()));
    if (c.expected.empty()) {
      // No arguments: a count of 0 and a null array.
      CHECK_EQ(FieldValues(create, "argv"), std::vector<std::string>{"null"});
      CHECK_EQ(FieldValues(app, "argv"), std::vector<std::string>{"null"});
    } else {
      CHECK_EQ(FieldValues(create, "argv"), c.expected);
      CHECK_EQ(FieldValues(app, "argv"), c.expected);
    }
  }
}

void TestWindowMessages() {
  // Resize, a suggested rectangle for a new DPI, a font change, then close.
  const wchar_t* script = L"rect;size:900,500;rect;dpi:100,50,1100,650;rect;font;close";
  struct Case {
    const char* name;
    const wchar_t* claimed;
  };
  const Case cases[] = {
      {"the engine claims none", L""},
      {"the engine claims WM_SIZE, WM_DPICHANGED and WM_FONTCHANGE", L"0x0005,0x02E0,0x001D"},
  };
  int index = 0;
  for (const Case& c : cases) {
    check::Row row(c.name);
    const bool claimed = c.claimed[0] != 0;
    RunOptions options;
    options.environment = {{L"NORVIA_STANDIN_SCRIPT", script}, {L"NORVIA_STANDIN_CLAIM", c.claimed}};
    const support::Run run = RunNorvia("window_messages_" + std::to_string(index++), options);
    CheckEndedCleanly(run);

    const int first = run.Find("rect|");
    const int resized = run.Find("rect|", first + 1);
    const int moved = run.Find("rect|", resized + 1);
    CHECK(first >= 0 && resized > first && moved > resized);
    if (!(first >= 0 && resized > first && moved > resized)) continue;
    const std::string before = run.log[static_cast<std::size_t>(first)];
    const std::string afterSize = run.log[static_cast<std::size_t>(resized)];
    const std::string afterDpi = run.log[static_cast<std::size_t>(moved)];

    // The window took the new size; the view follows it unless the engine kept WM_SIZE.
    CHECK_EQ(Field(afterSize, "window"), std::string("10,10,910,510"));
    if (claimed) {
      CHECK_EQ(Field(afterSize, "view"), Field(before, "view"));
    } else {
      CHECK_EQ(Field(afterSize, "view"), Field(afterSize, "client"));
    }
    // The suggested rectangle is taken unless the engine kept WM_DPICHANGED.
    CHECK_EQ(Field(afterDpi, "window"), std::string(claimed ? "10,10,910,510" : "100,50,1100,650"));
    if (!claimed) CHECK_EQ(Field(afterDpi, "view"), Field(afterDpi, "client"));
    // The engine sees the messages first, every time.
    for (const char* message : {"0x5", "0x2e0", "0x1d"}) {
      const std::vector<std::string> seen = Messages(run, 0, static_cast<int>(run.log.size()));
      CHECK(std::find(seen.begin(), seen.end(), message) != seen.end());
    }
    // Fonts are reloaded once for the font change, unless the engine kept it.
    const int font = run.Find("script|font");
    CHECK_EQ(run.Count("EngineReloadSystemFonts"), claimed ? 0 : 1);
    if (!claimed) CHECK(run.Find("EngineReloadSystemFonts") > font);
  }
}

void TestFailures() {
  struct Case {
    const char* fail;
    bool viewControllerReleased;
    const char* message;
  };
  const Case cases[] = {
      {"EngineCreate", false, nullptr},
      {"ViewControllerCreate", false, "Failed to create view controller."},
      {"ViewControllerGetView", true, nullptr},
  };
  for (const Case& c : cases) {
    check::Row row(c.fail);
    RunOptions options;
    options.environment = {{L"NORVIA_STANDIN_FAIL", support::Widen(c.fail)},
                           {L"NORVIA_STANDIN_SCRIPT", L"close"}};
    const support::Run run = RunNorvia(std::string("failures_") + c.fail, options);
    CHECK(!run.timedOut);
    CHECK_EQ(run.exitCode, 1UL);
    // Never shown, no frame asked for, no plug-in registered.
    CHECK_EQ(run.Count("shown|"), 0);
    CHECK_EQ(run.Count("ViewControllerForceRedraw"), 0);
    CHECK_EQ(run.Count("plugin|"), 0);
    CHECK_EQ(run.Count("ViewControllerCreate|width=") > 0, c.fail != std::string("EngineCreate"));
    CHECK_EQ(run.Count("ViewControllerDestroy"), c.viewControllerReleased ? 1 : 0);
    CHECK_EQ(run.Count("engine ended"), c.fail == std::string("EngineCreate") ? 0 : 1);
    if (c.message != nullptr) CHECK(run.output.find(c.message) != std::string::npos);
  }
}

void TestSystemDpi() {
  // The system's DPI, as a user sets it: the window opens at (15, 15) with 1920 x 1080 at 144 DPI.
  const wchar_t* desktop = L"Control Panel\\Desktop";
  const DWORD dpi = 144;
  support::SetUserDword(desktop, L"LogPixels", &dpi);
  RunOptions options;
  options.environment = {{L"NORVIA_STANDIN_SCRIPT", L"rect;close"}};
  const support::Run run = RunNorvia("system_dpi", options);
  support::SetUserDword(desktop, L"LogPixels", nullptr);
  CheckEndedCleanly(run);
  CHECK_EQ(Field(run.Line("EngineGetDpiForMonitor"), "dpi"), std::string("144"));
  CHECK_EQ(Field(run.Line("rect|"), "window"), std::string("15,15,1935,1095"));
  CHECK_EQ(Field(run.Line("rect|"), "view"), Field(run.Line("rect|"), "client"));
}

void TestPlantedLibrary() {
  // Started from a folder holding a data\app.so of its own: the engine takes the
  // relative paths from the executable's folder, so the one next to it is loaded.
  const std::wstring bin = support::BinFolder();
  const std::wstring elsewhere = bin + L"\\logs\\elsewhere";
  CreateDirectoryW((bin + L"\\logs").c_str(), nullptr);
  CreateDirectoryW(elsewhere.c_str(), nullptr);
  CreateDirectoryW((elsewhere + L"\\data").c_str(), nullptr);
  CHECK(CopyFileW((bin + L"\\data\\app.so").c_str(), (elsewhere + L"\\data\\app.so").c_str(), FALSE));

  RunOptions options;
  options.workingFolder = elsewhere;
  options.environment = {{L"NORVIA_STANDIN_SCRIPT", L"close"}};
  const support::Run run = RunNorvia("planted_library", options);
  CheckEndedCleanly(run);
  const std::string ours = Dir(bin) + "\\data\\app.so";
  CHECK_EQ(Field(run.Line("EngineCreate|assets="), "aot"), std::string("data\\app.so"));
  CHECK_EQ(Field(run.Line("app|engine_main"), "module"), ours);
  CHECK_EQ(Field(run.Line("app|engine_main"), "assets"), Dir(bin) + "\\data\\bundle");
}
