/*
 * Registering only logs the registrar's address in hex; nothing is kept or called.
 */
#include "firebase_core_plugin.h"

#include "standin_log.h"

#include <cstdint>

void FirebaseCorePluginRegisterWithRegistrar(PluginRegistrarRef registrar) {
  standin::Log("plugin|FirebaseCorePlugin|registrar=" + standin::Hex(reinterpret_cast<std::uintptr_t>(registrar)));
}
