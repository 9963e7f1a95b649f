/*
 * Launches the coroutines behind the void calls without awaiting them, so their bool is dropped;
 * the default ones finish with false, changing nothing.
 */
#include "record_controller.h"

#include "helpers/utils/async.h"

bool RecordController::prepareEdit(const QString& /*id*/) { return false; }

void RecordController::submit() { fireAndForget(submitAsync(), &lcRecords); }

QCoro::Task<bool> RecordController::submitAsync() { co_return false; }

void RecordController::deleteRecord(const QString& id) { fireAndForget(deleteRecordAsync(id), &lcRecords); }

QCoro::Task<bool> RecordController::deleteRecordAsync(QString /*id*/) { co_return false; }
