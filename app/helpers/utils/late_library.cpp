/*
 * Opens a shared library from the application's data folder on first use and hands back the
 * address of a symbol in it. resolve holds the mutex of the process-wide state throughout, gets
 * the file name from path and keeps the QLibrary for later calls. A failed load is tried again on
 * the next call, though its warning is logged once.
 */
#include "late_library.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

#include <memory>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

Q_LOGGING_CATEGORY(lcLateLibrary, "app.libraries")

namespace {

// The folder of the application library itself (data/), wherever the program
// that loaded it lives: the launcher, a test or a benchmark.
QString lateLibraryFolder() {
#if defined(Q_OS_UNIX)
  Dl_info info{};
  // dladdr names the loaded module that contains the address of path, which gives this code's own
  // folder.
  if (dladdr(reinterpret_cast<const void*>(&LateLibrary::path), &info) != 0 && info.dli_fname != nullptr) {
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
  }
#endif
  return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

struct LateLibraries {
  QMutex mutex;
  QHash<QString, std::shared_ptr<QLibrary>> loaded;
  QSet<QString> reported;
};

LateLibraries& lateLibraries() {
  static LateLibraries state;
  return state;
}

}  // namespace

namespace LateLibrary {

QString path(const QString& name) {
  static const QString folder = lateLibraryFolder();
  return folder + QLatin1Char('/') + name + QStringLiteral(".so");
}

QFunctionPointer resolve(const QString& name, const char* symbol) {
  LateLibraries& state = lateLibraries();
  QMutexLocker lock(&state.mutex);
  // Inserts an empty pointer for a new name; the reference stays valid because nothing else
  // changes the hash under the lock.
  std::shared_ptr<QLibrary>& library = state.loaded[name];
  if (!library) {
    library = std::make_shared<QLibrary>(path(name));
    // Types it registers with Qt live as long as the process.
    library->setLoadHints(QLibrary::PreventUnloadHint);
  }
  if (!library->isLoaded() && !library->load()) {
    if (!state.reported.contains(name)) {
      state.reported.insert(name);
      qCWarning(lcLateLibrary, "%s not loaded: %s", qPrintable(name), qPrintable(library->errorString()));
    }
    return nullptr;
  }
  const QFunctionPointer entry = library->resolve(symbol);
  // Library names and "name:symbol" pairs share one set, so each missing symbol gets its own
  // single warning.
  if (entry == nullptr && !state.reported.contains(name + QLatin1Char(':') + QLatin1String(symbol))) {
    state.reported.insert(name + QLatin1Char(':') + QLatin1String(symbol));
    qCWarning(lcLateLibrary, "%s has no %s", qPrintable(name), symbol);
  }
  return entry;
}

}  // namespace LateLibrary
