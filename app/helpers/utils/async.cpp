/*
 * Writes failures of unawaited tasks as warnings, to the category the caller passes.
 */
#include "async.h"

#include "helpers/exceptions/exception_text.h"

Q_LOGGING_CATEGORY(lcTasks, "app.tasks")

void logTaskFailure(LogCategory category, const std::exception& error) {
  qCWarning(category).noquote() << "a task nobody waited for failed:" << exceptionText(error);
}
