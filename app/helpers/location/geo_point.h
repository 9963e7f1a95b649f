#pragma once

/// A point on the earth: latitude and longitude in degrees.
struct GeoPoint {
  double latitude = 0.0;
  double longitude = 0.0;

  bool operator==(const GeoPoint& other) const = default;
};
