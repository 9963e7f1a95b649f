#pragma once

// Stand-in for the URL-launching plug-in's native side: a library of its own, with one
// registration entry point taking a registrar.

#include "engine.h"

#if defined(URL_LAUNCHER_PLUGIN_BUILDING)
#define URL_LAUNCHER_PLUGIN_EXPORT __declspec(dllexport)
#else
#define URL_LAUNCHER_PLUGIN_EXPORT __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

URL_LAUNCHER_PLUGIN_EXPORT void UrlLauncherPluginRegisterWithRegistrar(PluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
