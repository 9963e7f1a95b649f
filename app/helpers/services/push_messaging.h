#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

/// The push-messaging device token. No push service exists on this platform,
/// so the answer is none and the sign-in check goes without "device_id"; a
/// source can be installed where one becomes available.
class PushMessaging {
 public:
  using TokenSource = std::function<std::optional<QString>()>;

  /// This device's token, or none.
  [[nodiscard]] static QCoro::Task<std::optional<QString>> deviceToken();
  /// Replaces the source of tokens; an empty source restores "none".
  static void setTokenSource(TokenSource source);
};

namespace Utils {
/// The push-messaging token of this device, or none (a failure counts as none).
[[nodiscard]] QCoro::Task<std::optional<QString>> getDeviceToken();
}  // namespace Utils
