#pragma once

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <exception>
#include <optional>
#include <stdexcept>

/// Runs the event loop until the task ends and gives its result, rethrowing
/// its exception (QCoro::waitFor would hang on one). Fails after `timeoutMs`.
template <typename T>
T awaitTask(QCoro::Task<T>&& task, int timeoutMs = 10000) {
  bool done = false;
  std::exception_ptr failure;
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
  auto wrapper = [](QCoro::Task<T> running, bool* finished, std::exception_ptr* error, auto* value) -> QCoro::Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await running;
        value->emplace(true);
      } else {
        value->emplace(co_await running);
      }
    } catch (...) {
      *error = std::current_exception();
    }
    *finished = true;
  }(std::move(task), &done, &failure, &result);
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  if (!done) throw std::runtime_error("task did not finish in time");
  if (failure) std::rethrow_exception(failure);
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}
