#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/record_notices.h"
#include "controller/reactive_controller.h"
#include "helpers/utils/request_utils.h"

#include <QCoroTask>
#include <QString>

#include <functional>

/// What one deletion of a record asks, sends and does once the gateway agreed.
/// After a success the page reloads its list (`reload`), drops the row itself
/// (`remove`), or drops the row at once and then reloads (both), as its
/// feature says.
struct RecordDelete {
  /// The question asked first ("Confirm" with "Cancel" and "Yes"); only a
  /// "Yes" goes on. No question: the deletion starts at once.
  QString question;
  /// With a title, the question is asked in the titled "Cancel"/"Ok" dialog.
  QString confirmTitle;
  /// The delete call.
  std::function<QCoro::Task<Utils::ResultMap>()> send;
  /// The success text when the answer brings none (already translated); with
  /// neither, the row's going is all that shows.
  QString successText;
  /// The failure text when a refusal brings none, and the phrase before a
  /// failure's text when the call fails (already translated).
  QString failureText;
  /// A refusal with words of its own reads "failureText: the gateway's words"
  /// (by default the words stand alone).
  bool phraseBeforeRefusal = false;
  /// A failed call shows the failure's own text alone, without failureText
  /// before it (failureText then stands only for a refusal without words).
  bool bareFailure = false;
  /// The page reloads its list (awaited before the success is shown, unless
  /// successBeforeReload).
  std::function<QCoro::Task<>()> reload;
  /// The success shows as soon as the row is gone, before the reload.
  bool successBeforeReload = false;
  /// The row goes from the list (before the reload, when there is one).
  std::function<void()> remove;
  /// The page's total of the records the gateway holds (more than the rows
  /// loaded): one lower with the row's going, never below 0.
  qint64* total = nullptr;
};

namespace RecordKit {

/// Asks, then deletes as `deletion` says, holding `busy` (the page's spinner)
/// from the request to the end; the outcome is shown the page's way. True
/// when the gateway agreed. Nothing of the owner is touched once it is gone.
[[nodiscard]] QCoro::Task<bool> deleteRecord(ReactiveController* owner, BusyCounter& busy, RecordDelete deletion,
                                            Notices notices = Notices::SnackBars);

}  // namespace RecordKit
