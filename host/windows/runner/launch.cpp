/*
 * Supplies the pieces of the host's start-up: the engine's paths built from the data folder's
 * name, the launch words as UTF-8, a console for debug output and the plug-in registration. A text
 * that cannot be converted becomes empty, so a bad argument keeps its place in the list.
 */
#include "launch.h"

#include "firebase_core_plugin.h"
#include "location_plugin.h"
#include "url_launcher_plugin.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <io.h>
#include <iostream>

namespace {

// The asset bundle's folder inside the data folder.
constexpr wchar_t kAssetBundleFolder[] = L"bundle";

}  // namespace

EngineProject::EngineProject(const std::wstring& dataFolder)
    : assetsPath(dataFolder + L"\\" + kAssetBundleFolder),
      icuDataPath(dataFolder + L"\\icudtl.dat"),
      libraryPath(dataFolder + L"\\app.so") {}

std::string WideToUtf8(const wchar_t* text) {
  if (text == nullptr) return {};
  const int withTerminator = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
  // The measured size counts the terminator: the single character U+00E9 measures 3, so 2 bytes
  // are allocated. Invalid text measures 0, which gives -1 here and returns empty below.
  const int length = withTerminator - 1;
  if (length <= 0) return {};
  std::string result(static_cast<std::size_t>(length), '\0');
  const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(wcslen(text)),
                                            result.data(), length, nullptr, nullptr);
  if (converted == 0) return {};
  return result;
}

std::vector<std::string> CollectLaunchArguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return {};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(WideToUtf8(words[i]));
  // The array and its strings are one block, so one LocalFree ends them all; the words have been
  // copied by then.
  LocalFree(words);
  return arguments;
}

void OpenDebugConsole() {
  // Fails when the process already has a console; the streams then stay as they are.
  if (AllocConsole() == 0) return;
  FILE* stream = nullptr;
  if (freopen_s(&stream, "CONOUT$", "w", stdout) != 0) _dup2(_fileno(stdout), 1);
  if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0) _dup2(_fileno(stdout), 2);
  std::ios::sync_with_stdio(true);
  EngineResyncOutputStreams();
}

void RegisterNativePlugins(EngineRef registry) {
  FirebaseCorePluginRegisterWithRegistrar(EngineGetPluginRegistrar(registry, "FirebaseCorePlugin"));
  LocationPluginRegisterWithRegistrar(EngineGetPluginRegistrar(registry, "LocationPlugin"));
  UrlLauncherPluginRegisterWithRegistrar(EngineGetPluginRegistrar(registry, "UrlLauncherPlugin"));
}
