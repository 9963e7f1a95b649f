#include "position_source.h"

#include "helpers/utils/late_library.h"

namespace {
PositionSource*& installed() {
  static PositionSource* source = nullptr;
  return source;
}
}  // namespace

PositionSource* PositionSource::current() {
  if (installed() != nullptr) return installed();
  // Qt Positioning is loaded with the first request for a position, not at
  // start; without it the device has no position source.
  static PositionSource* device = [] {
    using Make = PositionSource* (*)();
    auto make = reinterpret_cast<Make>(LateLibrary::resolve(QStringLiteral("position"), "norvia_device_position_source"));
    return make != nullptr ? make() : nullptr;
  }();
  if (device != nullptr) return device;
  static NoPositionSource none;
  return &none;
}

void PositionSource::install(PositionSource* source) { installed() = source; }
