#pragma once

#include "controller/my_controller.h"

/// The gallery's typography page: every text on it is fixed, so the
/// controller holds nothing of its own; it redraws the page on a theme or
/// language change.
class TypographyController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit TypographyController(QObject* parent = nullptr) : MyController(parent) {}
};
