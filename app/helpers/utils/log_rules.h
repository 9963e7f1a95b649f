#pragma once

/// What the application writes to the developer log.
namespace LogRules {
/// Every "app.*" category says warnings and worse only, so a normal run
/// prints nothing. QT_LOGGING_RULES, read after these rules, turns more on:
///   QT_LOGGING_RULES="app.http.debug=true" build/bin/norvia
/// Installed once, first thing at start-up.
void install();
}  // namespace LogRules
