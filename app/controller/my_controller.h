#pragma once

#include "reactive_controller.h"

/// Base of the design system's, the sign-in and several page controllers: it
/// redraws its views when the theme mode or the language's display name
/// differs between the states a theme change reports. The listener goes with
/// the controller.
class MyController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Controllers come from ControllerRegistry")

 public:
  explicit MyController(QObject* parent = nullptr);
  void onInit() override;
};
