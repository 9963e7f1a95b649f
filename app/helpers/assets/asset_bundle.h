#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

/// The application's asset bundle: files addressed by their asset key, such as
/// "assets/lang/en.json", under the folder the engine hands to the application.
namespace AssetBundle {

void setRoot(const QString& folder);
[[nodiscard]] QString root();

/// The file of an asset key inside the bundle. Keys that would leave the bundle
/// (absolute, or with "..") give an empty path.
[[nodiscard]] QString path(const QString& key);
[[nodiscard]] QUrl url(const QString& key);
[[nodiscard]] std::optional<QByteArray> load(const QString& key);

}  // namespace AssetBundle
