#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/record_notices.h"
#include "controller/reactive_controller.h"
#include "helpers/utils/request_utils.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

/// One list a page loads, with its own state: a busy flag cleared on every
/// path, only the newest answer lands (an older one arriving late is dropped,
/// its failure too), the owner checked after the await, and a failure shown
/// (the owner's way) and kept in failureText while the values already loaded
/// stay. A page's own list (ListController) is one; a page's second and third
/// list (the choices of a drop-down, a catalogue a dialog offers, the topics of
/// a course) are others, published by their owner as `<thing>Loading` and
/// `<thing>FailureText`. A member of its owning controller.
class SideLoad {
 public:
  /// True while a load runs.
  [[nodiscard]] bool loading() const { return m_busy.busy(); }
  /// True once a load has succeeded.
  [[nodiscard]] bool loaded() const { return m_loaded; }
  /// True when the newest load that ended failed: the one to run again on a retry.
  [[nodiscard]] bool failed() const { return !m_failureText.isEmpty(); }
  /// The newest load that ended failed: its message; empty otherwise.
  [[nodiscard]] const QString& failureText() const { return m_failureText; }
  /// The newest load was answered that what it asked for is not there (404):
  /// a page showing the record its route names says so and leads back to its
  /// list (the scaffold's `missingText`). False again as soon as another load starts.
  [[nodiscard]] bool missing() const { return m_missing; }

  /// Awaits the request and hands its value to `apply` when it is still the
  /// newest and the owner still exists. A failure reads as the page words it
  /// (by default "phrase: Exception: message", the failure's text alone
  /// without a phrase). While it runs it also holds `alsoBusy` when given (a
  /// page that shows one spinner for several loads). True when the value was
  /// applied.
  template <typename T, typename Apply>
  QCoro::Task<bool> run(ReactiveController* owner, QCoro::Task<T> request, Apply apply,
                        FailureWords failureWords = {}, Notices notices = Notices::SnackBars,
                        BusyCounter* alsoBusy = nullptr) {
    QPointer<ReactiveController> guard(owner);
    const int ticket = ++m_ticket;
    m_missing = false;
    BusyScope running(owner, m_busy);
    std::optional<BusyScope> shared;
    if (alsoBusy) shared.emplace(owner, *alsoBusy);
    QString failure;
    bool notThere = false;
    try {
      T value = co_await std::move(request);
      // `this` lives inside the owner: nothing of it is read once the owner is gone.
      if (!guard || ticket != m_ticket) co_return false;
      apply(std::move(value));
      m_loaded = true;
      m_failureText.clear();
      co_return true;
    } catch (const std::exception& error) {
      failure = failureWords.text(error);
      const auto* status = dynamic_cast<const Utils::StatusFailure*>(&error);
      notThere = status != nullptr && status->status() == 404;
    }
    // A failure of a load that a newer one has replaced is no longer news.
    if (!guard || ticket != m_ticket) co_return false;
    m_failureText = failure;
    m_missing = notThere;
    RecordNotices::failure(notices, failure);
    co_return false;
  }

  /// The same, holding the owner's `busy` counter as well (a page that shows
  /// one spinner for several loads).
  template <typename T, typename Apply>
  QCoro::Task<bool> run(ReactiveController* owner, BusyCounter& busy, QCoro::Task<T> request, Apply apply,
                        FailureWords failureWords = {}) {
    return run(owner, std::move(request), std::move(apply), std::move(failureWords), Notices::SnackBars, &busy);
  }

 private:
  BusyCounter m_busy;
  int m_ticket = 0;
  bool m_loaded = false;
  bool m_missing = false;
  QString m_failureText;
};
