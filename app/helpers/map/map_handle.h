#pragma once

#include "helpers/location/geo_point.h"

/// What a page's controller may ask of a map view it was handed: to move the
/// camera, with animation, to a point at a zoom level.
class MapHandle {
 public:
  virtual ~MapHandle() = default;
  virtual void animateCamera(GeoPoint target, double zoom) = 0;
};
