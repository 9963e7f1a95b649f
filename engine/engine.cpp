// The embedding engine implemented over Qt: it owns the QApplication, loads the
// application library, and shows the application's root item in a QQuickWindow.
#include "engine.h"
#include "engine_binding.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibrary>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

struct PluginRegistrarState {
  std::string name;
  EngineRef engine = nullptr;
};

struct EngineState {
  QLibrary library;
  std::string assetsPath;
  std::vector<std::string> arguments;
  EngineBinding binding{};
  QPointer<QQuickItem> rootItem;
  QPointer<QObject> rootOwner;
  QPointer<QQuickWindow> window;
  EngineFrameCallback frameCallback = nullptr;
  void* frameUserData = nullptr;
  bool frameCallbackArmed = false;
  std::map<std::string, PluginRegistrarState> registrars;
  bool ownsApplication = false;
};

struct ViewState {
  QQuickWindow* window = nullptr;
};

struct ViewControllerState {
  EngineRef engine = nullptr;
  ViewState view;
};

namespace {

QString fromEngineChars(const EngineChar* text) {
  if (text == nullptr) return {};
#if defined(_WIN32)
  return QString::fromWCharArray(text);
#else
  return QString::fromUtf8(text);
#endif
}

// Relative paths are taken from the executable's folder, so native code is
// never loaded from wherever the program happened to be started.
QString resolveAgainstExecutable(const QString& path) {
  if (path.isEmpty()) return path;
  QString normalized = QDir::fromNativeSeparators(path);
#if !defined(_WIN32)
  normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
  if (QDir::isAbsolutePath(normalized)) return QDir::cleanPath(normalized);
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + normalized);
}

void ensureApplication(EngineState* engine) {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "norvia";
  static char* argv[] = {name, nullptr};
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  new QApplication(argc, argv);
  engine->ownsApplication = true;
}

void fitRootToWindow(EngineState* engine) {
  if (!engine->rootItem || !engine->window) return;
  QQuickItem* content = engine->window->contentItem();
  engine->rootItem->setParentItem(content);
  engine->rootItem->setSize(content->size());
  QObject::connect(content, &QQuickItem::widthChanged, engine->rootItem,
                   [item = engine->rootItem, content] { item->setWidth(content->width()); });
  QObject::connect(content, &QQuickItem::heightChanged, engine->rootItem,
                   [item = engine->rootItem, content] { item->setHeight(content->height()); });
  engine->rootItem->forceActiveFocus();
}

void armFrameCallback(EngineState* engine) {
  if (!engine->frameCallbackArmed || !engine->window || !engine->rootItem) return;
  engine->frameCallbackArmed = false;
  QObject::connect(
      engine->window, &QQuickWindow::frameSwapped, engine->window,
      [engine] {
        EngineFrameCallback callback = engine->frameCallback;
        void* data = engine->frameUserData;
        engine->frameCallback = nullptr;
        engine->frameUserData = nullptr;
        if (callback != nullptr) callback(data);
      },
      Qt::SingleShotConnection);
  engine->window->update();
}

void runApp(void* enginePointer, void* rootItem, void* rootOwner) {
  auto* engine = static_cast<EngineState*>(enginePointer);
  engine->rootItem = static_cast<QQuickItem*>(rootItem);
  engine->rootOwner = static_cast<QObject*>(rootOwner);
  fitRootToWindow(engine);
  armFrameCallback(engine);
}

void endEngine(EngineState* engine) {
  if (engine == nullptr) return;
  delete engine->rootOwner.data();
  delete engine->window.data();
  // The application library stays loaded: types it registered with Qt live
  // until the process ends.
  delete engine;
}

}  // namespace

extern "C" {

EngineRef EngineCreate(const EngineProperties* properties) {
  if (properties == nullptr) return nullptr;
  auto* engine = new EngineState;
  ensureApplication(engine);

  const QString libraryPath = resolveAgainstExecutable(fromEngineChars(properties->aot_library_path));
  engine->assetsPath = resolveAgainstExecutable(fromEngineChars(properties->assets_path)).toStdString();
  for (int i = 0; i < properties->entrypoint_argc; ++i) {
    const char* argument = properties->entrypoint_argv != nullptr ? properties->entrypoint_argv[i] : nullptr;
    engine->arguments.emplace_back(argument != nullptr ? argument : "");
  }

  if (libraryPath.isEmpty() || !QFileInfo(libraryPath).isFile()) {
    std::cerr << "Application library not found: " << libraryPath.toStdString() << std::endl;
    delete engine;
    return nullptr;
  }
  engine->library.setFileName(libraryPath);
  // Its own symbols first: most of the library's relocations name symbols it
  // defines itself (meta-objects, vtables, compiled views), and each would
  // otherwise be looked for through every library the program has loaded
  // before it is found in its own table (a fifth of its loading time). What
  // it shares with Qt keeps one definition: the static data of templates and
  // inline functions are unique symbols, which the loader keeps one of
  // whatever the lookup order. AddressSanitizer's runtime refuses a library
  // loaded so (its calls would bypass the sanitizer's allocator): a
  // sanitizer's build loads it the ordinary way.
#if defined(__SANITIZE_ADDRESS__)
  engine->library.setLoadHints(QLibrary::PreventUnloadHint);
#else
  engine->library.setLoadHints(QLibrary::PreventUnloadHint | QLibrary::DeepBindHint);
#endif
  const char* entryName = (properties->entrypoint != nullptr && properties->entrypoint[0] != '\0')
                              ? properties->entrypoint
                              : ENGINE_DEFAULT_ENTRYPOINT;
  auto entry = reinterpret_cast<EngineEntryPoint>(engine->library.resolve(entryName));
  if (entry == nullptr) {
    std::cerr << "Application entry point not found: " << engine->library.errorString().toStdString()
              << std::endl;
    delete engine;
    return nullptr;
  }

  engine->binding.version = ENGINE_BINDING_VERSION;
  engine->binding.engine = engine;
  engine->binding.assets_path = engine->assetsPath.c_str();
  engine->binding.run_app = &runApp;

  std::vector<const char*> argv;
  argv.reserve(engine->arguments.size() + 1);
  for (const std::string& argument : engine->arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  const int status = entry(&engine->binding, static_cast<int>(engine->arguments.size()),
                          engine->arguments.empty() ? nullptr : argv.data());
  if (status != 0) {
    // The application refused to start (it said why); it has attached nothing.
    delete engine;
    return nullptr;
  }
  return engine;
}

ViewControllerRef ViewControllerCreate(int width, int height, EngineRef engine) {
  if (engine == nullptr) return nullptr;
  if (width <= 0 || height <= 0) {
    std::cerr << "Failed to create view controller." << std::endl;
    endEngine(engine);
    return nullptr;
  }
  auto* window = new QQuickWindow;
  const qreal ratio = window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
  window->resize(qRound(width / ratio), qRound(height / ratio));
  engine->window = window;
  fitRootToWindow(engine);

  auto* controller = new ViewControllerState;
  controller->engine = engine;
  controller->view.window = window;
  return controller;
}

ViewRef ViewControllerGetView(ViewControllerRef controller) {
  return controller != nullptr ? &controller->view : nullptr;
}

EngineWindowHandle ViewGetWindowHandle(ViewRef view) {
  if (view == nullptr || view->window == nullptr) return 0;
  return static_cast<EngineWindowHandle>(view->window->winId());
}

bool ViewControllerHandleTopLevelWindowProc(ViewControllerRef, EngineWindowHandle, EngineMessage, EngineWParam,
                                            EngineLParam, EngineLResult*) {
  // Qt receives its window messages through its own event dispatcher.
  return false;
}

void ViewControllerForceRedraw(ViewControllerRef controller) {
  if (controller == nullptr || controller->view.window == nullptr) return;
  QQuickWindow* window = controller->view.window;
  if (!window->isVisible()) {
    // A Qt window renders only while it is mapped: map it fully transparent so
    // its first frame can be drawn; the host's reveal makes it opaque.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->setOpacity(0.0);
    window->show();
  }
  window->update();
}

void EngineSetNextFrameCallback(EngineRef engine, EngineFrameCallback callback, void* user_data) {
  if (engine == nullptr) return;
  engine->frameCallback = callback;
  engine->frameUserData = user_data;
  engine->frameCallbackArmed = true;
  armFrameCallback(engine);
}

void EngineReloadSystemFonts(EngineRef engine) {
  if (engine == nullptr || !engine->window) return;
  engine->window->update();
}

PluginRegistrarRef EngineGetPluginRegistrar(EngineRef engine, const char* plugin_name) {
  if (engine == nullptr || plugin_name == nullptr) return nullptr;
  PluginRegistrarState& registrar = engine->registrars[plugin_name];
  registrar.name = plugin_name;
  registrar.engine = engine;
  return &registrar;
}

void ViewControllerDestroy(ViewControllerRef controller) {
  if (controller == nullptr) return;
  endEngine(controller->engine);
  delete controller;
}

unsigned int EngineGetDpiForMonitor(EngineMonitorHandle monitor) {
  if (QGuiApplication::instance() == nullptr) return 96;
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return 96;
  QScreen* screen = (monitor >= 0 && monitor < screens.size()) ? screens.at(monitor) : screens.first();
  return static_cast<unsigned int>(qRound(96.0 * screen->devicePixelRatio()));
}

void EngineResyncOutputStreams(void) {
  std::ios::sync_with_stdio(true);
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // extern "C"
