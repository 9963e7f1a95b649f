#pragma once

#include <QCoroTask>
#include <QLoggingCategory>

#include <exception>
#include <functional>

/// Where a failure of a task nobody waits for is written when its starter
/// names no category of its own ("app.tasks").
Q_DECLARE_LOGGING_CATEGORY(lcTasks)

/// A logging category as Q_LOGGING_CATEGORY declares it.
using LogCategory = const QLoggingCategory& (*)();

/// Writes a failure that escaped a task nobody waits for: a warning in the
/// category, with the failure's text.
void logTaskFailure(LogCategory category, const std::exception& error);

/// Starts a task and lets it run to its end without waiting for it; a failure
/// goes to the handler, never to the caller.
template <typename T>
void fireAndForget(QCoro::Task<T>&& task, std::function<void(const std::exception&)> onError) {
  [](QCoro::Task<T> running, std::function<void(const std::exception&)> handler) -> QCoro::Task<> {
    try {
      co_await running;
    } catch (const std::exception& error) {
      if (handler) handler(error);
    }
  }(std::move(task), std::move(onError));
}

/// Starts a task and lets it run to its end without waiting for it; a failure
/// is written in the category (the starter's own, or "app.tasks"), never
/// dropped and never passed to the caller.
template <typename T>
void fireAndForget(QCoro::Task<T>&& task, LogCategory category = &lcTasks) {
  fireAndForget(std::move(task), [category](const std::exception& error) { logTaskFailure(category, error); });
}
