#pragma once

// A small test harness for the Windows test program: checks that report the
// failing expression and table row, and the closing "N passed, N failed" line.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace check {

struct Tally {
  int passed = 0;
  int failed = 0;
  /// The table row being checked, named in failures.
  std::string row;
};

inline Tally& tally() {
  static Tally instance;
  return instance;
}

inline void Record(bool ok, const char* file, int line, const std::string& what) {
  if (ok) {
    ++tally().passed;
    return;
  }
  ++tally().failed;
  std::printf("FAIL %s:%d%s%s: %s\n", file, line, tally().row.empty() ? "" : " row ", tally().row.c_str(), what.c_str());
  std::fflush(stdout);
}

template <typename T>
std::string Show(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

inline std::string Show(const std::string& value) { return "\"" + value + "\""; }

inline std::string Show(const std::vector<std::string>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + Show(values[i]);
  return out + "]";
}

/// Names the table row for the checks that follow, until the scope ends.
class Row {
 public:
  explicit Row(std::string name) { tally().row = std::move(name); }
  ~Row() { tally().row.clear(); }
};

}  // namespace check

#define CHECK(condition) ::check::Record(static_cast<bool>(condition), __FILE__, __LINE__, #condition)

#define CHECK_EQ(actual, expected)                                                                          \
  do {                                                                                                      \
    const auto& check_actual_ = (actual);                                                                   \
    const auto& check_expected_ = (expected);                                                               \
    const bool check_ok_ = check_actual_ == check_expected_;                                                \
    ::check::Record(check_ok_, __FILE__, __LINE__,                                                          \
                    check_ok_ ? std::string()                                                               \
                              : std::string(#actual " == " #expected ": got ") +                            \
                                    ::check::Show(check_actual_) + ", expected " + ::check::Show(check_expected_)); \
  } while (false)
