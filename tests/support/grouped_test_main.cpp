// main() of a grouped test program: `program tst_name [QTest arguments]` runs
// one registered test; `program` alone runs each of them in a process of its
// own, one after the other, and fails when any of them fails.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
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

}  // namespace

bool norvia::testing::registerGroupedTest(const char* file, TestRunner run) {
  return groupedTests().emplace(groupedTestName(file), run).second;
}

int main(int argc, char* argv[]) {
  auto& tests = groupedTests();
  if (argc >= 2) {
    if (const auto found = tests.find(argv[1]); found != tests.end()) {
      // The test sees its own name in the place of the program's.
      argv[1] = argv[0];
      return found->second(argc - 1, argv + 1);
    }
  }
  if (tests.size() == 1) return tests.begin()->second(argc, argv);
  if (argc == 1) return runGroupedTestsOneByOne(argv[0]);
  std::fprintf(stderr, "usage: %s <test> [test arguments]; tests:\n", argv[0]);
  for (const auto& entry : tests) std::fprintf(stderr, "  %s\n", entry.first.c_str());
  return 2;
}
