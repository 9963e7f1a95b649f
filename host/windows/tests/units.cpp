// The host's parts inside the test program: text conversion, the window's
// rectangle per DPI, the title bar, the window class and the resources of
// norvia.exe.
#include "check.h"
#include "groups.h"
#include "launch.h"
#include "support.h"
#include "win32_window.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace {

// A window whose creation hook answers what the constructor was told, so that a test can make
// OpenWindow fail on purpose.
class TestWindow : public Win32Window {
 public:
  explicit TestWindow(bool created = true) : m_created(created) {}

 protected:
  bool WindowCreatedHook() override { return m_created; }

 private:
  bool m_created;
};

// Asks Windows itself whether the class exists, independently of what WindowClassRegistration
// believes. GetClassInfoExW needs cbSize filled in beforehand.
bool ClassRegistered() {
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  return GetClassInfoExW(GetModuleHandleW(nullptr), WindowClassRegistration::className(), &info) != 0;
}

}  // namespace

void TestWideToUtf8() {
  struct Case {
    const char* name;
    const wchar_t* text;
    std::string expected;
  };
  // Built from single code units, because a lone surrogate cannot be written as a universal
  // character name in a literal. One bad unit empties the whole result: the valid "a" and "b"
  // around it are not kept.
  const wchar_t unpaired[] = {L'a', 0xD800, L'b', 0};
  const wchar_t lowAlone[] = {0xDC00, 0};
  const wchar_t pair[] = {0xD83D, 0xDE00, 0};  // U+1F600
  const Case cases[] = {
      {"null", nullptr, ""},
      {"empty", L"", ""},
      {"ascii", L"norvia", "norvia"},
      {"e acute and a CJK ideograph", L"\u00E9\u4E2D", "\xC3\xA9\xE4\xB8\xAD"},
      {"surrogate pair", pair, "\xF0\x9F\x98\x80"},
      {"unpaired high surrogate", unpaired, ""},
      {"lone low surrogate", lowAlone, ""},
  };
  for (const Case& c : cases) {
    check::Row row(c.name);
    CHECK_EQ(WideToUtf8(c.text), c.expected);
  }
}

void TestWindowRectangles() {
  struct Case {
    const wchar_t* dpi;
    RECT expected;
  };
  // Position and size are both scaled by DPI / 96. At 120 the factor is 1.25: 10 becomes 12.5 and
  // is cut to 12, 1280 becomes 1600 and 720 becomes 900.
  const Case cases[] = {
      {L"96", {10, 10, 10 + 1280, 10 + 720}},
      {L"120", {12, 12, 12 + 1600, 12 + 900}},
      {L"144", {15, 15, 15 + 1920, 15 + 1080}},
      // 17.5 truncated toward zero.
      {L"168", {17, 17, 17 + 2240, 17 + 1260}},
  };
  // Windows keeps a window within the screen: run on a screen larger than 2240 x 1260.
  CHECK(GetSystemMetrics(SM_CXSCREEN) >= 2300 && GetSystemMetrics(SM_CYSCREEN) >= 1300);
  for (const Case& c : cases) {
    check::Row row(support::Narrow(c.dpi) + " DPI");
    // Has to be set before the window is opened, since the rectangle is worked out while it is
    // created.
    SetEnvironmentVariableW(L"NORVIA_STANDIN_DPI", c.dpi);
    TestWindow window;
    CHECK(window.OpenWindow(L"rectangle", {10, 10}, {1280, 720}));
    RECT actual{};
    GetWindowRect(window.window(), &actual);
    CHECK_EQ(actual.left, c.expected.left);
    CHECK_EQ(actual.top, c.expected.top);
    CHECK_EQ(actual.right - actual.left, c.expected.right - c.expected.left);
    CHECK_EQ(actual.bottom - actual.top, c.expected.bottom - c.expected.top);
    // Created hidden: only the host's first frame reveals it.
    CHECK(!IsWindowVisible(window.window()));
  }
  // The variable belongs to the process and would otherwise reach the tests that run later.
  SetEnvironmentVariableW(L"NORVIA_STANDIN_DPI", nullptr);
}

namespace {

struct AttributeCall {
  int count = 0;
  HWND window = nullptr;
  DWORD attribute = 0;
  // Neither TRUE nor FALSE, so a value that was never recorded cannot pass for an answer.
  BOOL value = -1;
  DWORD size = 0;
};
// Global because RecordAttribute is passed as a plain function pointer and has no argument through
// which a test could hand it an object.
AttributeCall lastAttributeCall;

HRESULT WINAPI RecordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
  ++lastAttributeCall.count;
  lastAttributeCall.window = window;
  lastAttributeCall.attribute = attribute;
  lastAttributeCall.size = size;
  // Copied during the call, as the pointer may refer to a local of the caller. With another size
  // the value stays -1 and the comparison with the expected BOOL fails.
  if (size == sizeof(BOOL)) std::memcpy(&lastAttributeCall.value, value, sizeof(BOOL));
  return S_OK;
}

constexpr wchar_t kPersonalize[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

}  // namespace

void TestTitleBarTheme() {
  struct Case {
    const char* name;
    enum { Dword, Text, Missing } kind;
    DWORD light;
    int calls;
    BOOL dark;
  };
  const Case cases[] = {
      {"AppsUseLightTheme 0: dark", Case::Dword, 0, 1, TRUE},
      {"AppsUseLightTheme 1: light", Case::Dword, 1, 1, FALSE},
      {"AppsUseLightTheme missing: left alone", Case::Missing, 0, 0, -1},
      {"AppsUseLightTheme not a DWORD: left alone", Case::Text, 0, 0, -1},
  };
  // A window of the system's STATIC class is enough here and leaves the host's own class
  // unregistered, which TestWindowClass counts on controlling.
  HWND window = CreateWindowExW(0, L"STATIC", L"title bar", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  for (const Case& c : cases) {
    check::Row row(c.name);
    // Text and Missing rows both pass null, which removes the value the row before left. The Text
    // row then writes its string into the empty place.
    support::SetUserDword(kPersonalize, L"AppsUseLightTheme", c.kind == Case::Dword ? &c.light : nullptr);
    if (c.kind == Case::Text) {
      // The size is in bytes and includes the terminator: two wide characters of two bytes each.
      RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", REG_SZ, L"0", 4);
    }
    // Reset for each row, so that a count of 0 means no call in this row and not merely none since
    // the last.
    lastAttributeCall = {};
    ApplySystemTitleBarTheme(window, &RecordAttribute);
    CHECK_EQ(lastAttributeCall.count, c.calls);
    if (c.calls == 1) {
      CHECK(lastAttributeCall.window == window);
      CHECK_EQ(lastAttributeCall.attribute, 20UL);
      CHECK_EQ(lastAttributeCall.size, static_cast<DWORD>(sizeof(BOOL)));
      CHECK_EQ(lastAttributeCall.value, c.dark);
    }
  }
  support::SetUserDword(kPersonalize, L"AppsUseLightTheme", nullptr);
  DestroyWindow(window);
}

void TestWindowClass() {
  SetEnvironmentVariableW(L"NORVIA_STANDIN_DPI", L"96");
  {
    TestWindow first;
    TestWindow second;
    CHECK(first.OpenWindow(L"first", {10, 10}, {200, 100}));
    CHECK(second.OpenWindow(L"second", {20, 20}, {200, 100}));
    CHECK(ClassRegistered());
    CHECK_EQ(live_window_count, 2);
    // A window ended while its object lives keeps the class.
    DestroyWindow(first.window());
    CHECK(first.window() == nullptr);
    CHECK(ClassRegistered());
  }
  // The last object gone: the class with it.
  CHECK_EQ(live_window_count, 0);
  // Checked from both sides: Windows no longer knows the class, and the registration's own flag
  // agrees. If they differed, the next window would skip or repeat the registration.
  CHECK(!ClassRegistered());
  CHECK(!WindowClassRegistration::registered());
  {
    // A creation hook that fails makes OpenWindow fail; the next one registers the class again.
    TestWindow failing(false);
    CHECK(!failing.OpenWindow(L"failing", {10, 10}, {200, 100}));
    // Holds whether the failed window still exists hidden or is already gone, as IsWindowVisible
    // returns FALSE for a null handle too.
    CHECK(!IsWindowVisible(failing.window()));
  }
  CHECK(!ClassRegistered());
  SetEnvironmentVariableW(L"NORVIA_STANDIN_DPI", nullptr);
}

namespace {

// Reads one string from the block for language 0409 and code page 04e4, which is 1252 in decimal,
// the pair TestResources expects in the translation entry. The marker returned for an absent
// string makes the comparison fail with a readable text.
std::wstring VersionString(const std::vector<BYTE>& info, const wchar_t* name) {
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || value == nullptr) {
    return L"<missing>";
  }
  // A copy, because the value points into info.
  return std::wstring(value);
}

#pragma pack(push, 2)
// The packing must stay at 2 to match the bytes in the resource. An entry then takes 14 bytes;
// with default alignment it would take 16, and every entry after the first would be read from the
// wrong place.
struct IconDirectoryEntry {
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;
};
// The single element only marks where the entries start. The resource holds count of them, so
// loops go by count and not by the array's declared size.
struct IconDirectory {
  WORD reserved;
  WORD type;
  WORD count;
  IconDirectoryEntry entries[1];
};
#pragma pack(pop)

}  // namespace

void TestResources() {
  const std::wstring exe = support::BinFolder() + L"\\norvia.exe";

  // The version resource.
  DWORD ignored = 0;
  // The size is 0 when the file is missing or has no version resource, which leaves the vector
  // empty and ends the test below.
  std::vector<BYTE> info(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
  CHECK(!info.empty());
  if (info.empty() || !GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(info.size()), info.data())) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  CHECK(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr);
  if (fixed != nullptr) {
    // Each half packs two 16-bit numbers, the higher one first: 0x00020000 is 2 and 0, and 56 is 0
    // and 56, so together 2.0.0.56. A new version number has to be changed here and in the strings
    // "2.0.0+56" below.
    CHECK_EQ(fixed->dwFileVersionMS, 0x00020000UL);
    CHECK_EQ(fixed->dwFileVersionLS, 56UL);
    CHECK_EQ(fixed->dwProductVersionMS, 0x00020000UL);
    CHECK_EQ(fixed->dwProductVersionLS, 56UL);
  }
  WORD* translation = nullptr;
  CHECK(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  // Four bytes are one pair of language and code page, the least that makes both reads valid.
  if (translation != nullptr && length >= 4) {
    CHECK_EQ(translation[0], 0x0409);
    CHECK_EQ(translation[1], 1252);
  }
  const std::pair<const wchar_t*, const char*> strings[] = {
      {L"FileDescription", "norvia"}, {L"InternalName", "norvia"},       {L"ProductName", "norvia"},
      {L"OriginalFilename", "norvia.exe"}, {L"FileVersion", "2.0.0+56"}, {L"ProductVersion", "2.0.0+56"},
  };
  for (const auto& [name, expected] : strings) {
    check::Row row(support::Narrow(name));
    CHECK_EQ(support::Narrow(VersionString(info, name)), std::string(expected));
  }

  // Loaded as data: the resources can be read without running any of the program's code.
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  CHECK(module != nullptr);
  if (module == nullptr) return;

  // Icon group 101: 16, 32 and 48 pixels at 4, 8 and 32 bits, and 256 pixels at 32 bits.
  HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
  CHECK(group != nullptr);
  if (group != nullptr) {
    const auto* directory = static_cast<const IconDirectory*>(LockResource(LoadResource(module, group)));
    std::vector<std::string> images;
    for (WORD i = 0; directory != nullptr && i < directory->count; ++i) {
      const IconDirectoryEntry& entry = directory->entries[i];
      // The field is one byte and cannot hold 256, so the icon format stores that size as 0.
      const int size = entry.width == 0 ? 256 : entry.width;
      images.push_back(std::to_string(size) + "x" + std::to_string(entry.height == 0 ? 256 : entry.height) + "@" +
                       std::to_string(entry.bitCount));
      // Each image is there under its id.
      CHECK(FindResourceW(module, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3) /* RT_ICON */) != nullptr);
    }
    CHECK_EQ(images, (std::vector<std::string>{"16x16@4", "16x16@8", "16x16@32", "32x32@4", "32x32@8", "32x32@32",
                                               "48x48@4", "48x48@8", "48x48@32", "256x256@32"}));
  }

  // The manifest.
  HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
  CHECK(manifest != nullptr);
  if (manifest != nullptr) {
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    // Resource data has no terminator, so the length comes from SizeofResource. The string is a
    // copy that does not depend on the module.
    const std::string text(data, SizeofResource(module, manifest));
    const char* expected[] = {
        "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
        // Present only: Wine 8 ignores it.
        ">PerMonitorV2</dpiAwareness>",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10
    };
    for (const char* part : expected) {
      check::Row row(part);
      CHECK(text.find(part) != std::string::npos);
    }
  }
  // Pointers got from LockResource end with the module, so this stays after the last use of them.
  FreeLibrary(module);
}
