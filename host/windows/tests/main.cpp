// The Windows test program: `host_tests GROUP` runs one group of checks and
// ends with "N passed, N failed"; the exit code is 1 when a check failed.
#include "check.h"
#include "groups.h"

#include <cstdio>
#include <cwchar>

namespace {

struct Group {
  const wchar_t* name;
  void (*run)();
};

constexpr Group kGroups[] = {
    {L"wide_to_utf8", &TestWideToUtf8},
    {L"window_rectangles", &TestWindowRectangles},
    {L"title_bar", &TestTitleBarTheme},
    {L"window_class", &TestWindowClass},
    {L"resources", &TestResources},
    {L"start_up_order", &TestStartUpOrder},
    {L"arguments", &TestArguments},
    {L"window_messages", &TestWindowMessages},
    {L"failures", &TestFailures},
    {L"system_dpi", &TestSystemDpi},
    {L"planted_library", &TestPlantedLibrary},
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int ran = 0;
  for (const Group& group : kGroups) {
    if (argc > 1 && std::wcscmp(argv[1], group.name) != 0) continue;
    std::printf("%ls\n", group.name);
    std::fflush(stdout);
    group.run();
    ++ran;
  }
  if (ran == 0) {
    std::printf("no group named %ls\n", argc > 1 ? argv[1] : L"");
    return 2;
  }
  std::printf("%d passed, %d failed\n", check::tally().passed, check::tally().failed);
  return check::tally().failed == 0 ? 0 : 1;
}
