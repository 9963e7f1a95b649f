/*
 * Appends lines to a log file and turns UTF-16 text and numbers into the narrow strings such lines
 * hold. No state lasts between calls: Log looks up its path and opens and closes the file each
 * time.
 */
#include "standin_log.h"

#include <cstdio>

namespace standin {

std::string Environment(const wchar_t* name) {
  wchar_t buffer[4096];
  const DWORD length = GetEnvironmentVariableW(name, buffer, static_cast<DWORD>(std::size(buffer)));
  // For a value that does not fit, the call returns the size needed, so it reads as empty, like an
  // unset one.
  if (length == 0 || length >= std::size(buffer)) return {};
  return Utf8(buffer);
}

void Log(const std::string& line) {
  wchar_t path[MAX_PATH * 2];
  const DWORD length = GetEnvironmentVariableW(L"NORVIA_STANDIN_LOG", path, static_cast<DWORD>(std::size(path)));
  if (length == 0 || length >= std::size(path)) return;
  // Append access puts each write at the end of the file, and the sharing flags let other writers
  // hold it open.
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

std::string Utf8(const wchar_t* text) {
  if (text == nullptr) return "null";
  std::string out;
  for (const wchar_t* p = text; *p != 0; ++p) {
    unsigned long code = static_cast<unsigned short>(*p);
    // At the last unit p[1] is the terminating zero, which fails the range test.
    if (code >= 0xD800 && code <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<unsigned short>(p[1]) - 0xDC00);
      ++p;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      out += '?';
      continue;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

std::string Hex(unsigned long long value) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "0x%llx", value);
  return buffer;
}

}  // namespace standin
