/*
 * The embedding engine: a flat C interface over opaque handles.
 *
 * A host program describes the application as EngineProperties, creates an
 * engine (which loads the application library and runs its entry point),
 * creates a view controller that owns the engine and a view, embeds or shows
 * the view's window, and pumps the platform's message loop.
 *
 * On Windows paths are UTF-16 and window handles are HWNDs; on this platform
 * paths are UTF-8 and a window handle is the native window id.
 */
#ifndef NORVIA_ENGINE_H
#define NORVIA_ENGINE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#include <windows.h>
#if defined(ENGINE_BUILDING_LIBRARY)
#define ENGINE_EXPORT __declspec(dllexport)
#else
#define ENGINE_EXPORT __declspec(dllimport)
#endif
typedef wchar_t EngineChar;
typedef HWND EngineWindowHandle;
typedef HMONITOR EngineMonitorHandle;
typedef UINT EngineMessage;
typedef WPARAM EngineWParam;
typedef LPARAM EngineLParam;
typedef LRESULT EngineLResult;
#else
#define ENGINE_EXPORT __attribute__((visibility("default")))
typedef char EngineChar;
typedef uintptr_t EngineWindowHandle;
/* The index of a screen in the platform's list of screens. */
typedef intptr_t EngineMonitorHandle;
typedef unsigned int EngineMessage;
typedef uintptr_t EngineWParam;
typedef intptr_t EngineLParam;
typedef intptr_t EngineLResult;
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EngineState* EngineRef;
typedef struct ViewControllerState* ViewControllerRef;
typedef struct ViewState* ViewRef;
typedef struct PluginRegistrarState* PluginRegistrarRef;

/* The application as the host describes it. Relative paths are resolved
 * against the folder of the running executable, never the working folder. */
typedef struct {
  const EngineChar* assets_path;      /* folder of the asset bundle */
  const EngineChar* icu_data_path;    /* ICU data file; this engine uses the system's ICU */
  const EngineChar* aot_library_path; /* the application library */
  const char* entrypoint;             /* empty or NULL: ENGINE_DEFAULT_ENTRYPOINT */
  int entrypoint_argc;
  const char** entrypoint_argv;       /* NULL when entrypoint_argc is 0 */
  int32_t setting_a;                  /* passed through unchanged */
  int32_t setting_b;                  /* passed through unchanged */
} EngineProperties;

typedef void (*EngineFrameCallback)(void* user_data);

/* Loads the application library and runs its entry point with the arguments.
 * NULL when the library or its entry point cannot be loaded, or when the entry
 * point refuses to start (returns non-zero). */
ENGINE_EXPORT EngineRef EngineCreate(const EngineProperties* properties);

/* Creates the view (width and height in physical pixels). The view controller
 * takes the engine over, also when it fails: destroying it ends the engine.
 * NULL when the view cannot be created. */
ENGINE_EXPORT ViewControllerRef ViewControllerCreate(int width, int height, EngineRef engine);

ENGINE_EXPORT ViewRef ViewControllerGetView(ViewControllerRef controller);

ENGINE_EXPORT EngineWindowHandle ViewGetWindowHandle(ViewRef view);

/* Gives the engine the first look at a top-level window message. When it
 * returns true, *result is the window procedure's answer. */
ENGINE_EXPORT bool ViewControllerHandleTopLevelWindowProc(ViewControllerRef controller,
                                                         EngineWindowHandle window,
                                                         EngineMessage message,
                                                         EngineWParam wparam,
                                                         EngineLParam lparam,
                                                         EngineLResult* result);

ENGINE_EXPORT void ViewControllerForceRedraw(ViewControllerRef controller);

/* Runs the callback once, after the view has presented its next frame with
 * the application's content. A later call replaces a callback not yet run. */
ENGINE_EXPORT void EngineSetNextFrameCallback(EngineRef engine, EngineFrameCallback callback, void* user_data);

ENGINE_EXPORT void EngineReloadSystemFonts(EngineRef engine);

ENGINE_EXPORT PluginRegistrarRef EngineGetPluginRegistrar(EngineRef engine, const char* plugin_name);

/* Ends the view and the engine. */
ENGINE_EXPORT void ViewControllerDestroy(ViewControllerRef controller);

/* DPI of a monitor; 96 means 100 %. */
ENGINE_EXPORT unsigned int EngineGetDpiForMonitor(EngineMonitorHandle monitor);

ENGINE_EXPORT void EngineResyncOutputStreams(void);

#ifdef __cplusplus
}
#endif

#endif
