/*
 * Runs norvia.exe as a child process and turns what it leaves behind into a Run that can be
 * searched. RunNorvia names a log and an output file after the run, hands the log's path and the
 * options over through this process's own environment, waits for the child and then reads both
 * files back. Log lines are found by prefix through Run's methods and taken apart at their bars by
 * Fields, on which FieldValues and Field build. Since the environment belongs to the whole
 * process, runs have to follow one another and not overlap.
 */
#include "support.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace support {

std::wstring BinFolder() {
  wchar_t path[MAX_PATH * 2] = {};
  GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  std::wstring folder(path);
  // Cuts before the last backslash, so callers add their own separator: C:\t\a.exe gives C:\t.
  return folder.substr(0, folder.find_last_of(L'\\'));
}

std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) return {};
  // The first call only measures. Passing the size instead of -1 leaves the terminator out of the
  // count, so the string gets no trailing null.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), length);
  return out;
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type bar = line.find('|', start);
    // Empty fields are kept: "a||b" gives "a", "" and "b", and an empty line gives one empty
    // field.
    fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

std::vector<std::string> FieldValues(const std::string& line, const std::string& name) {
  std::vector<std::string> values;
  for (const std::string& field : Fields(line)) {
    // The "=" belongs to the prefix, so that "id" does not match "idx=1". For "id=7" the value
    // starts at index 3.
    if (field.rfind(name + "=", 0) == 0) values.push_back(field.substr(name.size() + 1));
  }
  return values;
}

std::string Field(const std::string& line, const std::string& name) {
  const std::vector<std::string> values = FieldValues(line, name);
  return values.empty() ? std::string() : values.front();
}

int Run::Find(const std::string& prefix, int from) const {
  // A negative start counts as 0, so an index of -1 from an earlier search begins at the top.
  for (int i = from < 0 ? 0 : from; i < static_cast<int>(log.size()); ++i) {
    if (log[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
  }
  return -1;
}

int Run::Count(const std::string& prefix) const {
  int count = 0;
  for (const std::string& line : log) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return count;
}

std::string Run::Line(const std::string& prefix, int from) const {
  const int index = Find(prefix, from);
  return index < 0 ? std::string() : log[static_cast<std::size_t>(index)];
}

std::vector<std::string> Run::Calls() const {
  std::vector<std::string> calls;
  for (const std::string& line : log) {
    if (line.rfind("ViewControllerHandleTopLevelWindowProc", 0) != 0) calls.push_back(line);
  }
  return calls;
}

namespace {

std::vector<std::string> ReadLines(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

std::string ReadAll(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

constexpr const wchar_t* kSeams[] = {L"NORVIA_STANDIN_SCRIPT", L"NORVIA_STANDIN_CLAIM", L"NORVIA_STANDIN_FAIL",
                                     L"NORVIA_STANDIN_DPI"};

}  // namespace

Run RunNorvia(const std::string& name, const RunOptions& options) {
  const std::wstring bin = BinFolder();
  const std::wstring logs = bin + L"\\logs";
  CreateDirectoryW(logs.c_str(), nullptr);
  const std::wstring logPath = logs + L"\\" + Widen(name) + L".log";
  const std::wstring outputPath = logs + L"\\" + Widen(name) + L".out";
  // Without this, a child that writes no log would be judged by the lines of an earlier run of the
  // same name. The output file needs no such step, as CREATE_ALWAYS empties it.
  DeleteFileW(logPath.c_str());

  // The seams are cleared before the options are applied, so a run sees only those it asked for.
  for (const wchar_t* seam : kSeams) SetEnvironmentVariableW(seam, nullptr);
  SetEnvironmentVariableW(L"NORVIA_STANDIN_LOG", logPath.c_str());
  for (const auto& [key, value] : options.environment) SetEnvironmentVariableW(key.c_str(), value.c_str());

  // The TRUE makes the handle inheritable; the child gets it only because CreateProcessW is also
  // told to inherit handles.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE output = CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = output;
  startup.hStdError = output;

  const std::wstring program = bin + L"\\norvia.exe";
  // The quotes keep a folder with spaces in one argument. The string is not const because
  // CreateProcessW may write to the buffer it is given.
  std::wstring commandLine = L"\"" + program + L"\"";
  if (!options.arguments.empty()) commandLine += L" " + options.arguments;

  Run run;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     options.workingFolder.empty() ? nullptr : options.workingFolder.c_str(), &startup, &process);
  CloseHandle(output);
  for (const wchar_t* seam : kSeams) SetEnvironmentVariableW(seam, nullptr);
  SetEnvironmentVariableW(L"NORVIA_STANDIN_LOG", nullptr);
  if (!started) {
    run.exitCode = static_cast<DWORD>(-1);
    run.output = "CreateProcessW failed: " + std::to_string(GetLastError());
    return run;
  }
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_TIMEOUT) {
    run.timedOut = true;
    TerminateProcess(process.hProcess, 99);
    // Termination is asynchronous: this wait lets the process end before its exit code and files
    // are read.
    WaitForSingleObject(process.hProcess, 5000);
  }
  GetExitCodeProcess(process.hProcess, &run.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  run.log = ReadLines(logPath);
  run.output = ReadAll(outputPath);
  return run;
}

void SetUserDword(const wchar_t* key, const wchar_t* name, const DWORD* value) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) !=
      ERROR_SUCCESS) {
    return;
  }
  if (value != nullptr) {
    RegSetValueExW(handle, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(value), sizeof(DWORD));
  } else {
    RegDeleteValueW(handle, name);
  }
  RegCloseKey(handle);
}

}  // namespace support
