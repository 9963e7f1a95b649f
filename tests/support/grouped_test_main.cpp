// main() of a grouped test program: `program tst_name [QTest arguments]` runs
// one registered test; `program` alone runs each of them in a process of its
// own, one after the other, and fails when any of them fails. A test runs
// with a home folder of its own, a temporary one removed when it ends: what
// the application, Qt and the libraries beneath write to the user's folders
// (exports, Qt's compiled QML of the test's own files, settings of Qt's own,
// a sound server's cookie) never reaches the user's.

#include <ftw.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "support/grouped_test.h"

extern char** environ;

namespace {

std::map<std::string, norvia::testing::TestRunner>& groupedTests() {
  static std::map<std::string, norvia::testing::TestRunner> tests;
  return tests;
}

std::string groupedTestName(const char* file) {
  std::string name(file);
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

int runGroupedTestsOneByOne(char* program) {
  char self[] = "/proc/self/exe";
  int failed = 0;
  for (const auto& [name, run] : groupedTests()) {
    std::vector<char*> args{program, const_cast<char*>(name.c_str()), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args.data(), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "FAILED: %s\n", name.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

/// Points HOME, the XDG folders beneath it and the runtime folder at a new
/// temporary folder for the life of the process; removes it at the end.
class PrivateHome {
 public:
  PrivateHome() {
    const char* tmp = std::getenv("TMPDIR");
    m_path = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/norvia-test-home-XXXXXX";
    if (mkdtemp(m_path.data()) == nullptr) {
      m_path.clear();
      return;
    }
    setenv("HOME", m_path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_path + "/.config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (m_path + "/.cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_path + "/.local/share").c_str(), 1);
    setenv("XDG_STATE_HOME", (m_path + "/.local/state").c_str(), 1);
    // The runtime folder too: without one, the sound server's client library
    // makes a folder of its own in /tmp for each new home, and leaves it there.
    const std::string runtime = m_path + "/runtime";
    if (mkdir(runtime.c_str(), 0700) == 0) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  ~PrivateHome() {
    if (m_path.empty()) return;
    nftw(
        m_path.c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

 private:
  std::string m_path;
};

}  // namespace

bool norvia::testing::registerGroupedTest(const char* file, TestRunner run) {
  return groupedTests().emplace(groupedTestName(file), run).second;
}

int main(int argc, char* argv[]) {
  auto& tests = groupedTests();
  if (argc >= 2) {
    if (const auto found = tests.find(argv[1]); found != tests.end()) {
      const PrivateHome home;
      // The test sees its own name in the place of the program's.
      argv[1] = argv[0];
      return found->second(argc - 1, argv + 1);
    }
  }
  if (tests.size() == 1) {
    const PrivateHome home;
    return tests.begin()->second(argc, argv);
  }
  if (argc == 1) return runGroupedTestsOneByOne(argv[0]);
  std::fprintf(stderr, "usage: %s <test> [test arguments]; tests:\n", argv[0]);
  for (const auto& entry : tests) std::fprintf(stderr, "  %s\n", entry.first.c_str());
  return 2;
}
