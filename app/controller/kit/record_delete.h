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
  /// How a failed deletion reads: the page's phrase (already translated; also
  /// what a refusal without words of its own says), the joiner before the
  /// failure's text, and what shows (by default "phrase: Exception: message").
  FailureWords failure;
  /// How a refusal with words of its own reads (by default the words alone).
  RefusalWords refusal = RefusalWords::Alone;
  /// What a refusal without words of its own says, where the feature words it
  /// otherwise than a failure (already translated); empty: the failure's phrase.
  QString refusalFallback;
  /// The page reloads its list.
  std::function<QCoro::Task<>()> reload;
  /// When the success shows against the reload.
  enum class Order {
    /// Once the reload has ended, the list as it stays.
    ReloadThenSay,
    /// As soon as the row is gone; then the reload, awaited (the spinner
    /// stays until it ends).
    SayThenReload,
    /// As soon as the row is gone; then the reload runs on its own (the
    /// spinner goes with the deletion's answer).
    SayThenReloadBehind,
  };
  Order order = Order::ReloadThenSay;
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
