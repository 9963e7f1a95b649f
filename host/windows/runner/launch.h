#pragma once

// Start-up of the Windows host: the engine project, the launch arguments, the
// debug console and the native plug-ins.

#include "engine.h"

#include <cstdint>
#include <string>
#include <vector>

/// The application as the host describes it to the engine. The paths are
/// relative texts, the data folder's name, a backslash and the file or folder
/// name; the host does not resolve them: the engine takes them from the
/// executable's folder, wherever the program was started from.
struct EngineProject {
  /// Fills the three paths from the data folder's name; no argument, default entry point.
  explicit EngineProject(const std::wstring& dataFolder);

  std::wstring assetsPath;
  std::wstring icuDataPath;
  std::wstring libraryPath;
  /// Empty: the engine's default entry point.
  std::string entrypoint;
  std::vector<std::string> entrypointArguments;
  int32_t settingA = 0;
  int32_t settingB = 0;
};

/// UTF-8 of a zero-terminated UTF-16 text. Null, empty and invalid UTF-16 (an
/// unpaired surrogate) give an empty text.
[[nodiscard]] std::string WideToUtf8(const wchar_t* text);

/// The command line's words after the program name, in UTF-8; a word that is
/// not valid UTF-16 becomes an empty text in its place.
[[nodiscard]] std::vector<std::string> CollectLaunchArguments();

/// Opens a console for a run under a debugger and sends the standard output
/// and error there.
void OpenDebugConsole();

/// Registers the native plug-ins with the engine, in their fixed order.
void RegisterNativePlugins(EngineRef registry);
