/*
 * Gives Qt two newline-separated filter rules muting debug and info output.
 */
#include "log_rules.h"

#include <QLoggingCategory>

namespace LogRules {
void install() { QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=false\napp.*.info=false")); }
}  // namespace LogRules
