#pragma once

#include "controller/my_controller.h"
#include "model/user.h"

#include <QCoroTask>
#include <QPointer>
#include <QWindow>

/// The top bar's controller: the signed-in user it shows and the full-screen
/// flag, which follows the window it takes into and out of full screen.
class TopBarController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Whether the full-screen button shows its "leave full screen" glyph.
  Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY updated)
  /// The signed-in user's name; empty until loaded or when none is stored.
  Q_PROPERTY(QString userName READ userName NOTIFY updated)
  /// The signed-in user's account type; empty until loaded or when none is stored.
  Q_PROPERTY(QString userAccountType READ userAccountType NOTIFY updated)

 public:
  Q_INVOKABLE explicit TopBarController(QObject* parent = nullptr);

  [[nodiscard]] bool fullScreen() const { return m_fullScreen; }
  [[nodiscard]] QString userName() const { return m_user ? m_user->name : QString(); }
  [[nodiscard]] QString userAccountType() const { return m_user ? m_user->accountType : QString(); }

  /// Follows theme changes, then reads the signed-in user.
  void onInit() override;
  /// Reads the signed-in user from the preference store and redraws.
  Q_INVOKABLE void getProfileDetails();
  /// Flips the full-screen flag and redraws; with a window, takes it into
  /// full-screen display or back to the state it had before (maximised or
  /// normal). The flag then follows the window, however it leaves full screen.
  Q_INVOKABLE void goFullScreen(QWindow* window = nullptr);

 private:
  void follow(QWindow* window);

  bool m_fullScreen = false;
  bool m_wasMaximized = false;
  QPointer<QWindow> m_window;
  std::optional<User> m_user;
};
