/*
 * The registrar is only logged as a hex address, never dereferenced or kept.
 */
#include "url_launcher_plugin.h"

#include "standin_log.h"

#include <cstdint>

void UrlLauncherPluginRegisterWithRegistrar(PluginRegistrarRef registrar) {
  standin::Log("plugin|UrlLauncherPlugin|registrar=" + standin::Hex(reinterpret_cast<std::uintptr_t>(registrar)));
}
