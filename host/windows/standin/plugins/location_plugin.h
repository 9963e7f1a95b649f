#pragma once

// Stand-in for the location plug-in's native side: a library of its own, with one
// registration entry point taking a registrar.

#include "engine.h"

#if defined(LOCATION_PLUGIN_BUILDING)
#define LOCATION_PLUGIN_EXPORT __declspec(dllexport)
#else
#define LOCATION_PLUGIN_EXPORT __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

LOCATION_PLUGIN_EXPORT void LocationPluginRegisterWithRegistrar(PluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
