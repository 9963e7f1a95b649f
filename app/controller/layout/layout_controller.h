#pragma once

#include "controller/reactive_controller.h"

#include <QCoroTask>

/// The main layout's controller: it redraws the layout on every theme,
/// language or menu-width change (closing the theme panel), and signs out.
class LayoutController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit LayoutController(QObject* parent = nullptr);

  /// Starts following the theme customizer (once, however often it is called).
  Q_INVOKABLE void onReady() override;
  /// Signs out (see signOut); the view is replaced by the sign-in page.
  Q_INVOKABLE void logout();

  /// Sign-out, each step awaited: on the event loop's next turn (the press
  /// that asked has returned), empty the preference and credential stores,
  /// recompute the sign-in flag, then make the sign-in page the only route.
  /// Shared by the top bar's account menu.
  static QCoro::Task<> signOut();

 signals:
  /// The layout's theme panel (end drawer) should close.
  void closeEndDrawer();

 private:
  void onChangeTheme();

  bool m_listening = false;
};
