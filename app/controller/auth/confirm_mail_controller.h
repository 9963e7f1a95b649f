#pragma once

#include "controller/my_controller.h"

/// The page that asks the user to look for a mail: a button to the home
/// dashboard (behind the sign-in guard).
class ConfirmMailController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit ConfirmMailController(QObject* parent = nullptr) : MyController(parent) {}

  /// Opens the home dashboard on top of this page.
  Q_INVOKABLE void onLogin();
};
