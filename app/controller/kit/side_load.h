#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/reactive_controller.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/utils/dialogs.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <exception>
#include <utility>

/// A load a page runs beside its list (the choices of a drop-down, the
/// catalogue a dialog offers), kept apart from the list's own load so that
/// neither supersedes the other. Only its newest answer lands, the owner is
/// checked after the await, the given busy counter is held while it runs, and
/// a failure shows in a red snack bar ("prefix: message", or the message alone
/// without a prefix) while the values already loaded stay. A member of its
/// owning controller.
class SideLoad {
 public:
  /// True when the newest load that ended succeeded.
  [[nodiscard]] bool loaded() const { return m_state == State::Loaded; }
  /// True when the newest load that ended failed: the one to run again on a retry.
  [[nodiscard]] bool failed() const { return m_state == State::Failed; }

  /// Awaits the request and hands its value to `apply` when it is still the
  /// newest and the owner still exists. True when the value was applied.
  template <typename T, typename Apply>
  QCoro::Task<bool> run(ReactiveController* owner, BusyCounter& busy, QCoro::Task<T> request, Apply apply,
                        QString failurePrefix = QString()) {
    QPointer<ReactiveController> guard(owner);
    const int ticket = ++m_ticket;
    BusyScope running(owner, busy);
    QString failure;
    try {
      T value = co_await std::move(request);
      // `this` lives inside the owner: nothing of it is read once the owner is gone.
      if (!guard || ticket != m_ticket) co_return false;
      apply(std::move(value));
      m_state = State::Loaded;
      co_return true;
    } catch (const std::exception& error) {
      failure = failurePrefix.isEmpty() ? exceptionText(error)
                                        : failurePrefix + QStringLiteral(": ") + exceptionText(error);
    }
    if (!guard || ticket != m_ticket) co_return false;
    m_state = State::Failed;
    Utils::showSnackBar(failure);
    co_return false;
  }

 private:
  enum class State { None, Loaded, Failed };
  int m_ticket = 0;
  State m_state = State::None;
};
