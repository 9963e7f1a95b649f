#include "assets_qml.h"

#include "asset_bundle.h"

AssetsQml* AssetsQml::create(QQmlEngine*, QJSEngine*) {
  static AssetsQml* assets = [] {
    auto* created = new AssetsQml;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return assets;
}

QUrl AssetsQml::url(const QString& key) {
  const QString file = AssetBundle::path(key);
  return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}
