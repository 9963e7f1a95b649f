#pragma once

#include <QFunctionPointer>
#include <QString>

/// The application's own libraries that are loaded the first time they are
/// needed rather than with the application: each holds what depends on a Qt
/// module the first window does not use (the video player on Qt Multimedia,
/// the chart series helpers on Qt Charts, the device's position on Qt
/// Positioning), so that start-up neither loads nor relocates those modules.
/// They lie beside the application library: data/<name>.so.
namespace LateLibrary {
/// The entry point `symbol` of the library `name`, loading it the first time;
/// nullptr when the library or the symbol is missing (said once, as a warning).
[[nodiscard]] QFunctionPointer resolve(const QString& name, const char* symbol);
/// The file the library `name` is loaded from.
[[nodiscard]] QString path(const QString& name);
}  // namespace LateLibrary
