#pragma once

#include "helpers/location/geo_point.h"

#include <QCoroTask>

/// How one request for the device's position ended.
enum class PositionOutcome {
  Position,       ///< `point` holds where the device is
  ServiceOff,     ///< no location service is on (or none exists)
  Denied,         ///< access to the position was asked for and refused
  DeniedForever,  ///< access is refused for good; only the system's settings change that
  TimedOut,       ///< no position came in time
  Failed,         ///< any other failure
};

struct PositionReading {
  PositionOutcome outcome = PositionOutcome::Failed;
  GeoPoint point;
};

/// Where the device is. The application asks the platform's position source
/// (Qt Positioning, loaded with the first request); tests install their own
/// with install().
class PositionSource {
 public:
  virtual ~PositionSource() = default;

  /// One current position at medium accuracy, or why there is none. Never throws.
  [[nodiscard]] virtual QCoro::Task<PositionReading> currentPosition() = 0;

  /// The installed source, else the platform's.
  [[nodiscard]] static PositionSource* current();
  /// Puts a source in place (nullptr: the platform's again). Not owned.
  static void install(PositionSource* source);
};

/// A machine without any position source: the service is off.
class NoPositionSource : public PositionSource {
 public:
  [[nodiscard]] QCoro::Task<PositionReading> currentPosition() override {
    co_return PositionReading{PositionOutcome::ServiceOff, {}};
  }
};

/// The platform's position source through Qt Positioning. The desktop has no
/// permission prompt of its own: a source that reports it lacks the rights
/// (AccessError) counts as access asked for and refused; one whose backend
/// closed (the service was switched off) or that cannot be made at all counts
/// as the service being off.
class DevicePositionSource : public PositionSource {
 public:
  /// How long one request may take before it counts as timed out.
  static constexpr int kTimeoutMs = 20000;

  [[nodiscard]] QCoro::Task<PositionReading> currentPosition() override;
};
