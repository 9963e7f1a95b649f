/*
 * Passes contrast and shade requests straight to Utils and keeps no state of its own.
 */
#include "gallery_ink.h"

#include "helpers/utils/ink.h"

double GalleryInk::contrast(const QColor& a, const QColor& b) { return Utils::contrastRatio(a, b); }

QColor GalleryInk::readable(const QColor& color, const QColor& background, double ratio) {
  return Utils::readableShade(color, background, ratio);
}
