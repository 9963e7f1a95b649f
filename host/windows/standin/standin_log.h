#pragma once

// The stand-ins' shared log: one line per call, appended in UTF-8 to the file
// named by NORVIA_STANDIN_LOG (nothing is written when it is not set).

#include <windows.h>

#include <string>

namespace standin {

/// Appends one line.
void Log(const std::string& line);

/// UTF-8 of a UTF-16 text; "null" for a null pointer, "?" for each unit that
/// is not valid UTF-16.
std::string Utf8(const wchar_t* text);

/// An environment variable in UTF-8, empty when not set.
std::string Environment(const wchar_t* name);

/// "0x" and the value in hexadecimal.
std::string Hex(unsigned long long value);

}  // namespace standin
