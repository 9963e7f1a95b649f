/*
 * The contract between the engine and the application library it loads.
 * Header only: the application does not link against the engine.
 *
 * The engine resolves the entry point by name in the application library and
 * calls it once, with the binding and the host's arguments. It returns 0 when
 * the application starts, and hands its root back through run_app, now or later
 * (start-up may await I/O); any other value means it will not start.
 */
#ifndef NORVIA_ENGINE_BINDING_H
#define NORVIA_ENGINE_BINDING_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ENGINE_DEFAULT_ENTRYPOINT "engine_main"
#define ENGINE_BINDING_VERSION 1

typedef struct EngineBinding {
  uint32_t version;
  void* engine;
  /* Absolute UTF-8 path of the asset bundle's folder. */
  const char* assets_path;
  /* Attaches the application's root: a QQuickItem* placed in the view, and a
   * QObject* owning everything behind it, deleted when the engine ends. */
  void (*run_app)(void* engine, void* root_item, void* root_owner);
} EngineBinding;

typedef int (*EngineEntryPoint)(const EngineBinding* binding, int argc, const char* const* argv);

#ifdef __cplusplus
}
#endif

#endif
