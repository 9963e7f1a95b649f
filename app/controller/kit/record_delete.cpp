#include "record_delete.h"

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
      if (deletion.total != nullptr) {
        *deletion.total = std::max<qint64>(0, *deletion.total - 1);
        owner->update();
      }
      const QString said = result.successMessage.isEmpty() ? deletion.successText : result.successMessage;
      const bool sayFirst = deletion.successBeforeReload || !deletion.reload;
      if (sayFirst && !said.isEmpty()) RecordNotices::success(notices, said);
      if (deletion.reload) {
        co_await deletion.reload();
        if (!guard) co_return true;
      }
      if (!sayFirst && !said.isEmpty()) RecordNotices::success(notices, said);
      co_return true;
    }
    if (result.error.isEmpty()) {
      failure = deletion.failureText;
    } else {
      failure = deletion.phraseBeforeRefusal ? deletion.failureText + QStringLiteral(": ") + result.error : result.error;
    }
  } catch (const std::exception& error) {
    if (!guard) co_return false;
    failure = RecordNotices::failureText(deletion.bareFailure ? QString() : deletion.failureText, error);
  }
  RecordNotices::failure(notices, failure);
  co_return false;
}

}  // namespace RecordKit
