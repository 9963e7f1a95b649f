// Stand-in for the application library (data\app.so): its entry point logs
// where it was loaded from and the arguments it was given.
#include "engine_binding.h"
#include "standin_log.h"

#include <windows.h>

#include <string>

namespace {

std::string ModulePath() {
  HMODULE self = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ModulePath), &self);
  wchar_t path[MAX_PATH * 2] = {};
  GetModuleFileNameW(self, path, static_cast<DWORD>(std::size(path)));
  return standin::Utf8(path);
}

}  // namespace

extern "C" __declspec(dllexport) int engine_main(const EngineBinding* binding, int argc, const char* const* argv) {
  std::string line = "app|engine_main|module=" + ModulePath() +
                     "|assets=" + (binding != nullptr && binding->assets_path != nullptr ? binding->assets_path : "null") +
                     "|argc=" + std::to_string(argc);
  if (argv == nullptr) {
    line += "|argv=null";
  } else {
    for (int i = 0; i < argc; ++i) line += std::string("|argv=") + argv[i];
  }
  standin::Log(line);
  return 0;
}
