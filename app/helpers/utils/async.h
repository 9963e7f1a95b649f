#pragma once

#include <QCoroTask>

#include <exception>
#include <functional>

/// Starts a task and lets it run to its end without waiting for it; a failure
/// goes to the handler (or is dropped), never to the caller.
template <typename T>
void fireAndForget(QCoro::Task<T>&& task, std::function<void(const std::exception&)> onError = {}) {
  [](QCoro::Task<T> running, std::function<void(const std::exception&)> handler) -> QCoro::Task<> {
    try {
      co_await running;
    } catch (const std::exception& error) {
      if (handler) handler(error);
    }
  }(std::move(task), std::move(onError));
}
