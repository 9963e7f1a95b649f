// The application's entry point, called by the engine once it has loaded the
// application library. The host's arguments are not read.
#include "engine_binding.h"
#include "helpers/assets/asset_bundle.h"
#include "helpers/utils/async.h"
#include "helpers/utils/log_rules.h"
#include "startup.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NorviaPlugin)

extern void qml_register_types_Norvia_Core();

namespace {

QCoro::Task<> start(EngineBinding binding) {
  // 1. The engine binding: assets and QML types.
  AssetBundle::setRoot(QString::fromUtf8(binding.assets_path));
  qml_register_types_Norvia_Core();

  // 2 to 4. Preference store, style, language. A store that cannot be opened
  // ends start-up here: the root view is never attached.
  try {
    co_await Startup::restore();
  } catch (const std::exception& error) {
    qCritical("start-up failed: %s", error.what());
    co_return;
  }

  // 5. The root view.
  auto* root = new RootView;
  QQuickItem* item = root->build();
  if (item == nullptr) {
    delete root;
    co_return;
  }
  binding.run_app(binding.engine, item, root);
}

}  // namespace

extern "C" Q_DECL_EXPORT int engine_main(const EngineBinding* binding, int argc, const char* const* argv) {
  Q_UNUSED(argc);
  Q_UNUSED(argv);
  if (binding == nullptr || binding->version != ENGINE_BINDING_VERSION) return 1;
  LogRules::install();
  fireAndForget(start(*binding));
  return 0;
}
