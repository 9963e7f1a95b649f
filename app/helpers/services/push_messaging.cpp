/*
 * Keeps one token source for the whole process in a function-local static; getDeviceToken turns a
 * std::exception from it into none.
 */
#include "push_messaging.h"

#include <exception>

namespace {
PushMessaging::TokenSource& source() {
  static PushMessaging::TokenSource current;
  return current;
}
}  // namespace

QCoro::Task<std::optional<QString>> PushMessaging::deviceToken() {
  // Calling an empty std::function throws std::bad_function_call, so none is answered first.
  if (!source()) co_return std::nullopt;
  co_return source()();
}

void PushMessaging::setTokenSource(TokenSource tokenSource) { source() = std::move(tokenSource); }

namespace Utils {
QCoro::Task<std::optional<QString>> getDeviceToken() {
  try {
    co_return co_await PushMessaging::deviceToken();
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}
}  // namespace Utils
