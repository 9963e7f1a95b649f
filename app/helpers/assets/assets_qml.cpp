/*
 * Gives QML one shared object for asset URLs and the first-frame flag; creating it for an engine
 * also installs the picture provider that picture() URLs rely on.
 */
#include "assets_qml.h"

#include "asset_bundle.h"
#include "asset_image_provider.h"

#include <QDir>

AssetsQml* AssetsQml::create(QQmlEngine* engine, QJSEngine*) {
  AssetImageProvider::install(engine);
  return instance();
}

AssetsQml* AssetsQml::instance() {
  static AssetsQml* assets = [] {
    auto* created = new AssetsQml;
    // The static pointer outlives any engine, so the engine must not delete the object.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return assets;
}

void AssetsQml::markFirstFrameDrawn() {
  AssetsQml* assets = instance();
  // The flag never goes back, so the signal is sent once.
  if (assets->m_firstFrameDrawn) return;
  assets->m_firstFrameDrawn = true;
  emit assets->firstFrameDrawnChanged();
}

QUrl AssetsQml::url(const QString& key) {
  const QString file = AssetBundle::path(key);
  return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

QUrl AssetsQml::picture(const QString& key, qreal radius) {
  if (AssetBundle::path(key).isEmpty()) return {};
  // Cleaning gives "a/./b.png" and "a/b.png" the same URL.
  QUrl picture(QStringLiteral("image://asset/") + QDir::cleanPath(key));
  if (radius > 0) picture.setQuery(QStringLiteral("radius=") + QString::number(radius));
  return picture;
}
