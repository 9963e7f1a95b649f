/*
 * Registration writes one log line with the registrar's address and stores nothing.
 */
#include "location_plugin.h"

#include "standin_log.h"

#include <cstdint>

void LocationPluginRegisterWithRegistrar(PluginRegistrarRef registrar) {
  standin::Log("plugin|LocationPlugin|registrar=" + standin::Hex(reinterpret_cast<std::uintptr_t>(registrar)));
}
