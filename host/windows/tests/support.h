#pragma once

// Helpers of the Windows test program: its folder, the stand-in's log, and
// runs of norvia.exe with the stand-in's test seams.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace support {

/// The folder of the test program, which is also norvia.exe's.
std::wstring BinFolder();

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& text);

/// A log line's fields: the text between "|" separators.
std::vector<std::string> Fields(const std::string& line);
/// The value of the first "name=value" field of a line; empty when missing.
std::string Field(const std::string& line, const std::string& name);
/// The values of every "name=value" field of a line, in order.
std::vector<std::string> FieldValues(const std::string& line, const std::string& name);

struct Run {
  DWORD exitCode = 0;
  bool timedOut = false;
  std::vector<std::string> log;
  /// What norvia.exe wrote to its standard output and error.
  std::string output;

  /// Index of the first line starting with prefix at or after from; -1 when none.
  [[nodiscard]] int Find(const std::string& prefix, int from = 0) const;
  [[nodiscard]] int Count(const std::string& prefix) const;
  [[nodiscard]] std::string Line(const std::string& prefix, int from = 0) const;
  /// The log without the top-level messages the engine was shown.
  [[nodiscard]] std::vector<std::string> Calls() const;
};

struct RunOptions {
  /// The command line after the program's quoted path.
  std::wstring arguments;
  /// NORVIA_STANDIN_SCRIPT, NORVIA_STANDIN_CLAIM, NORVIA_STANDIN_FAIL ...
  std::vector<std::pair<std::wstring, std::wstring>> environment;
  /// Working folder; empty for the test program's own.
  std::wstring workingFolder;
};

/// Runs norvia.exe to its end (30 s at most) with a fresh log.
Run RunNorvia(const std::string& name, const RunOptions& options);

/// Sets or (value null) removes a DWORD under HKEY_CURRENT_USER.
void SetUserDword(const wchar_t* key, const wchar_t* name, const DWORD* value);

}  // namespace support
