#pragma once

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <exception>
#include <memory>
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

/// A task started and left running while the test goes on: a test of the
/// order of what it does waits for done() with QTRY_VERIFY2, so that a task
/// still waiting on something held fails by an assertion that says so.
class StartedTask {
 public:
  template <typename T>
  explicit StartedTask(QCoro::Task<T>&& task) : m_done(std::make_shared<bool>(false)) {
    m_runner = [](QCoro::Task<T> running, std::shared_ptr<bool> done) -> QCoro::Task<> {
      try {
        co_await running;
      } catch (...) {
      }
      *done = true;
    }(std::move(task), m_done);
  }
  /// Whether the task has ended (by its result or by an exception).
  [[nodiscard]] bool done() const { return *m_done; }

 private:
  std::shared_ptr<bool> m_done;
  QCoro::Task<> m_runner;
};
