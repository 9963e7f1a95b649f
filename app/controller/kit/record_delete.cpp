/*
 * Runs one deletion as a coroutine: an optional question, the request, then the row, total, notice
 * and reload in the chosen order. A refusal or a failed request ends in a failure notice while the
 * owner lives. The owner may be destroyed during an await, so the guard is checked before it is
 * used again.
 */
#include "record_delete.h"

#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"

#include <QPointer>

#include <algorithm>

#include <exception>

namespace RecordKit {

QCoro::Task<bool> deleteRecord(ReactiveController* owner, BusyCounter& busy, RecordDelete deletion, Notices notices) {
  QPointer<ReactiveController> guard(owner);
  if (!deletion.question.isEmpty()) {
    const bool confirmed = deletion.confirmTitle.isEmpty()
                               ? co_await Utils::showConfirmDialog(deletion.question)
                               : co_await Utils::showDefaultConfirmDialog(deletion.confirmTitle, deletion.question);
    if (!guard || !confirmed) co_return false;
  }

  BusyScope deleting(owner, busy);
  QString failure;
  try {
    const Utils::ResultMap result = co_await deletion.send();
    if (!guard) co_return false;
    if (result.success) {
      if (deletion.remove) deletion.remove();
      // A total of 5 becomes 4, and 0 stays 0.
      if (deletion.total != nullptr) {
        *deletion.total = std::max<qint64>(0, *deletion.total - 1);
        owner->update();
      }
      const QString said = result.successMessage.isEmpty() ? deletion.successText : result.successMessage;
      // Without a reload there is nothing to wait for, so even ReloadThenSay speaks at once.
      const bool sayFirst = deletion.order != RecordDelete::Order::ReloadThenSay || !deletion.reload;
      if (sayFirst && !said.isEmpty()) RecordNotices::success(notices, said);
      if (deletion.reload) {
        if (deletion.order == RecordDelete::Order::SayThenReloadBehind) {
          fireAndForget(deletion.reload(), &lcRecords);
          co_return true;
        }
        co_await deletion.reload();
        // The record is already deleted here, so a vanished owner still yields true, unlike after
        // the request.
        if (!guard) co_return true;
      }
      if (!sayFirst && !said.isEmpty()) RecordNotices::success(notices, said);
      co_return true;
    }
    // Only an answer with its own error text goes through refusedText; an empty one takes
    // refusalFallback, then the phrase.
    failure = result.error.isEmpty() ? (deletion.refusalFallback.isEmpty() ? deletion.failure.phrase
                                                                            : deletion.refusalFallback)
                                     : RecordNotices::refusedText(deletion.failure, deletion.refusal, result.error,
                                                                 result.status);
  } catch (const std::exception& error) {
    if (!guard) co_return false;
    failure = deletion.failure.text(error);
  }
  RecordNotices::failure(notices, failure);
  co_return false;
}

}  // namespace RecordKit
