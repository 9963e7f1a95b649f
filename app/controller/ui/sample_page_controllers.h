#pragma once

#include "controller/my_controller.h"

#include <QStringList>

// The controllers of the sample error, pricing and maintenance pages.

/// "/error404": back to the page it was opened from, or on to registration.
class Error404Controller : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit Error404Controller(QObject* parent = nullptr) : MyController(parent) {}

  /// The navigator's back step: nothing when no page lies below.
  Q_INVOKABLE static void backToHome();
  /// Opens the registration page on top.
  Q_INVOKABLE static void goToRegisterScreen();
};

/// "/error500": as "/error404".
class Error500Controller : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit Error500Controller(QObject* parent = nullptr) : MyController(parent) {}

  Q_INVOKABLE static void backToHome() { Error404Controller::backToHome(); }
  Q_INVOKABLE static void goToRegisterScreen() { Error404Controller::goToRegisterScreen(); }
};

/// "/error404-alt": its "Back to Home" does nothing.
class Error404AltController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit Error404AltController(QObject* parent = nullptr) : MyController(parent) {}
};

/// "/pages/pricing": the plans are the page's own.
class PricingController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit PricingController(QObject* parent = nullptr) : MyController(parent) {}
};

/// "/pages/maintenance": twelve filler texts, drawn when it is made.
class MaintenanceController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant dummyTexts READ dummyTexts CONSTANT)

 public:
  Q_INVOKABLE explicit MaintenanceController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }

 private:
  QStringList m_dummyTexts;
};
