#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

/// Something that happens once, which coroutines can wait for:
///
///   AsyncLatch loaded;
///   co_await loaded.wait();   // elsewhere: loaded.open();
///
/// open() lets every waiter go on (each resumes from the event loop, not
/// inside open()), and later waits pass straight through. Copies share one
/// latch; a waiter whose latch is dropped before it opens never resumes.
class AsyncLatch {
 public:
  struct State {
    bool open = false;
    std::vector<std::coroutine_handle<>> waiters;
  };

  [[nodiscard]] bool isOpen() const { return m_state->open; }

  void open() {
    if (m_state->open) return;
    m_state->open = true;
    for (std::coroutine_handle<> waiter : std::exchange(m_state->waiters, {})) {
      QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    [[nodiscard]] bool await_ready() const noexcept { return state->open; }
    void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.push_back(waiter); }
    void await_resume() const noexcept {}
  };
  /// Build the awaiter as a local before awaiting it (see the GCC note in
  /// http_client.h).
  [[nodiscard]] Awaiter wait() const { return Awaiter{m_state}; }

 private:
  std::shared_ptr<State> m_state = std::make_shared<State>();
};
