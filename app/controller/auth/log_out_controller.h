#pragma once

#include "controller/my_controller.h"

/// The signed-out farewell page: a link back to the sign-in page.
class LogOutController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit LogOutController(QObject* parent = nullptr) : MyController(parent) {}

  /// Opens the sign-in page on top of this one.
  Q_INVOKABLE void goToLogInScreen();
};
