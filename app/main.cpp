// The application's entry point, called by the engine once it has loaded the
// application library. Of the host's arguments only the gateway choice is read
// ("--gateway URL"; see Startup::chooseGateway).
#include "engine_binding.h"
#include "helpers/assets/asset_bundle.h"
#include "helpers/theme/app_fonts.h"
#include "helpers/utils/async.h"
#include "helpers/utils/log_rules.h"
#include "startup.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(NorviaPlugin)

extern void qml_register_types_Norvia_Core();

namespace {

/// Start-up failed: said on standard error, and the application will not start.
bool startFailed = false;

/// Says why start-up failed and ends the run with status 1: at once when the
/// entry point has not returned yet (it then refuses to start), or once the
/// event loop runs.
void failStart(const char* why) {
  std::fprintf(stderr, "norvia: start-up failed: %s\n", why);
  std::fflush(stderr);
  startFailed = true;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

QCoro::Task<> start(EngineBinding binding) {
  // 1. The engine binding: assets, fonts and QML types. Fonts are registered
  // before any window or text exists, and before the root view's QML starts
  // loading on the engine's loader thread (which then runs while the stored
  // state is restored): the font configuration's reading and the loader's
  // type registrations, both made of many small allocations, would otherwise
  // run side by side and contend for the heap before the first frame.
  AssetBundle::setRoot(QString::fromUtf8(binding.assets_path));
  qml_register_types_Norvia_Core();
  AppFonts::load();
  auto* root = new RootView;

  // 2 to 4. Preference store, style, language. A store that cannot be opened
  // ends start-up here: the root view is never attached, and the run ends.
  try {
    co_await Startup::restore();
  } catch (const std::exception& error) {
    failStart(error.what());
    delete root;
    co_return;
  }

  // 5. The root view.
  QQuickItem* item = root->build();
  if (item == nullptr) {
    failStart("the window's root view could not be built");
    delete root;
    co_return;
  }
  binding.run_app(binding.engine, item, root);
}

}  // namespace

extern "C" Q_DECL_EXPORT int engine_main(const EngineBinding* binding, int argc, const char* const* argv) {
  if (binding == nullptr || binding->version != ENGINE_BINDING_VERSION) return 1;
  LogRules::install();
  QStringList arguments;
  for (int i = 0; i < argc && argv != nullptr; ++i) arguments.append(QString::fromUtf8(argv[i] != nullptr ? argv[i] : ""));
  const Startup::GatewayChoice gateway = Startup::chooseGateway(arguments, qEnvironmentVariable("NORVIA_GATEWAY"));
  if (!gateway.error.isEmpty()) {
    std::fprintf(stderr, "norvia: %s\n", qPrintable(gateway.error));
    return 2;
  }
  if (!gateway.apiBaseUrl.isEmpty()) Startup::useGateway(gateway.apiBaseUrl);
  fireAndForget(start(*binding));
  // A failure before the first wait refuses the start, as a wrong gateway does.
  return startFailed ? 1 : 0;
}
