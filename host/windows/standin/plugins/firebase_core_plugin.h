#pragma once

// Stand-in for the Firebase core plug-in's native side, a static library linked
// into the executable. The plug-in stays idle: the application never
// initialises a Firebase app.

#include "engine.h"

#ifdef __cplusplus
extern "C" {
#endif

void FirebaseCorePluginRegisterWithRegistrar(PluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
