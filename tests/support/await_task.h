#pragma once

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace await_detail {

/// What a task came to, shared by the test and the coroutine that runs it: a
/// coroutine the test has stopped waiting for still writes here, never into
/// the frame of a test that has returned.
template <typename T>
struct Outcome {
  bool done = false;
  std::exception_ptr failure;
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <typename T>
QCoro::Task<> runTo(QCoro::Task<T> running, std::shared_ptr<Outcome<T>> outcome) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await running;
      outcome->value.emplace(true);
    } else {
      outcome->value.emplace(co_await running);
    }
  } catch (...) {
    outcome->failure = std::current_exception();
  }
  outcome->done = true;
}

/// Runs the event loop until `done` holds or `ms` have passed; whether it holds.
template <typename Done>
bool runEventsUntil(const Done& done, qint64 ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}

/// How long a task that missed its time is waited out before its test fails:
/// what it works on (the test's gateway, controller and locals) lives until
/// it has ended, so it never resumes into objects the test has let go.
constexpr qint64 kOverrunMs = 60000;

}  // namespace await_detail

/// Runs the event loop until the task ends and gives its result, rethrowing
/// its exception (QCoro::waitFor would hang on one). Fails (throws) when it
/// has not ended after `timeoutMs`; a task that ends later all the same is
/// waited out first (up to a minute more), so that nothing it does runs
/// after the test has returned. One that never ends (it waits on what never
/// comes) is left waiting; its outcome is shared with it, not on the stack.
template <typename T>
T awaitTask(QCoro::Task<T>&& task, int timeoutMs = 10000) {
  auto outcome = std::make_shared<await_detail::Outcome<T>>();
  QCoro::Task<> runner = await_detail::runTo(std::move(task), outcome);
  const auto ended = [&outcome] { return outcome->done; };
  if (!await_detail::runEventsUntil(ended, timeoutMs)) {
    const bool late = await_detail::runEventsUntil(ended, await_detail::kOverrunMs);
    throw std::runtime_error(late ? "task did not finish in time (it ended later)" : "task did not finish in time");
  }
  if (outcome->failure) std::rethrow_exception(outcome->failure);
  if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
}

/// A task started and left running while the test goes on: a test of the
/// order of what it does waits for done() with QTRY_VERIFY2, so that a task
/// still waiting on something held fails by an assertion that says so. What
/// it gives (or throws) is kept beside it: value() once it is done. Its
/// outcome is shared with the coroutine, which may end after the test.
template <typename T = void>
class StartedTask {
 public:
  explicit StartedTask(QCoro::Task<T>&& task)
      : m_outcome(std::make_shared<await_detail::Outcome<T>>()),
        m_runner(await_detail::runTo(std::move(task), m_outcome)) {}
  /// Whether the task has ended (by its result or by an exception).
  [[nodiscard]] bool done() const { return m_outcome->done; }
  /// Whether it ended by an exception.
  [[nodiscard]] bool failed() const { return m_outcome->done && m_outcome->failure != nullptr; }
  /// What it gave, once it is done (its exception rethrown, if it threw).
  template <typename U = T>
    requires(!std::is_void_v<U>)
  [[nodiscard]] const U& value() const {
    if (m_outcome->failure) std::rethrow_exception(m_outcome->failure);
    return *m_outcome->value;
  }

 private:
  std::shared_ptr<await_detail::Outcome<T>> m_outcome;
  QCoro::Task<> m_runner;
};

template <typename T>
StartedTask(QCoro::Task<T>&&) -> StartedTask<T>;
