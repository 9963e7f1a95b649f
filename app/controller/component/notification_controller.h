#pragma once

#include "controller/my_controller.h"
#include "helpers/forms/text_field_controller.h"
#include "helpers/theme/admin_theme.h"

#include <QColor>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>

/// The gallery's notifications page: the sample toasts and the customizer
/// that composes a snack bar or a banner and shows it in the window's message
/// area (MessageArea). A banner goes after 3 seconds unless sticky; a snack
/// bar after 3 seconds, or 10,000 seconds when sticky. When the page closes,
/// the banner timer stops, and the banner and a sticky snack bar it showed go
/// with it.
class NotificationController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The "Basic" section's sample toast is hidden.
  Q_PROPERTY(bool basicToastHidden READ basicToastHidden NOTIFY updated)
  /// The title text of the notification to show.
  Q_PROPERTY(TextFieldController* toastTextController READ toastTextController CONSTANT)
  /// The notification's colour, as a ContentThemeColor name ("primary" …).
  Q_PROPERTY(QString toastColor READ toastColorName NOTIFY updated)
  /// "fixed" or "floating".
  Q_PROPERTY(QString toastBehavior READ toastBehavior NOTIFY updated)
  Q_PROPERTY(bool showCloseIcon READ showCloseIcon NOTIFY updated)
  Q_PROPERTY(bool showOkAction READ showOkAction NOTIFY updated)
  /// False: a snack bar ("Toast"); true: a banner ("Banner").
  Q_PROPERTY(bool isBanner READ isBanner NOTIFY updated)
  Q_PROPERTY(bool showLeadingIcon READ showLeadingIcon NOTIFY updated)
  Q_PROPERTY(bool isSticky READ isSticky NOTIFY updated)
  /// The colour choices in order: maps of "value" (the name) and "label".
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant colorOptions READ colorOptions CONSTANT)
  /// A banner's automatic hiding is pending.
  Q_PROPERTY(bool bannerTimerActive READ bannerTimerActive NOTIFY bannerTimerActiveChanged)

 public:
  static constexpr int kToastMs = 3000;
  static constexpr int kStickyToastMs = 10'000'000;
  static constexpr int kBannerMs = 3000;

  Q_INVOKABLE explicit NotificationController(QObject* parent = nullptr);

  [[nodiscard]] bool basicToastHidden() const { return m_basicToastHidden; }
  [[nodiscard]] TextFieldController* toastTextController() const { return m_toastTextController; }
  [[nodiscard]] ContentThemeColor toastColor() const { return m_toastColor; }
  [[nodiscard]] QString toastColorName() const;
  [[nodiscard]] QString toastBehavior() const;
  [[nodiscard]] bool floating() const { return m_floating; }
  [[nodiscard]] bool showCloseIcon() const { return m_showCloseIcon; }
  [[nodiscard]] bool showOkAction() const { return m_showOkAction; }
  [[nodiscard]] bool isBanner() const { return m_isBanner; }
  [[nodiscard]] bool showLeadingIcon() const { return m_showLeadingIcon; }
  [[nodiscard]] bool isSticky() const { return m_isSticky; }
  [[nodiscard]] static QVariantList colorOptions();
  [[nodiscard]] bool bannerTimerActive() const { return m_bannerTimer.isActive(); }
  [[nodiscard]] const QTimer& bannerTimer() const { return m_bannerTimer; }

  /// Hides or shows the "Basic" sample toast.
  Q_INVOKABLE void onShowBasicNotification();
  Q_INVOKABLE void setBannerType(bool banner);
  /// A ContentThemeColor name; null or an unknown name changes nothing.
  Q_INVOKABLE void onChangeColor(const QVariant& color);
  /// "fixed" or "floating"; anything else changes nothing.
  Q_INVOKABLE void onChangeBehavior(const QString& behavior);
  /// Null changes nothing.
  Q_INVOKABLE void onChangeShowCloseIcon(const QVariant& value);
  /// The second check box: the leading icon of a banner, the "Ok" of a snack
  /// bar. Null changes nothing.
  Q_INVOKABLE void onAction(const QVariant& value);
  /// Null changes nothing.
  Q_INVOKABLE void onChangeSticky(const QVariant& value);

  /// Shows the notification composed: a banner or a snack bar.
  Q_INVOKABLE void show();
  /// Replaces the snack bar shown with the one composed.
  Q_INVOKABLE void showSnackBar();
  /// Replaces the banner shown with the one composed, and restarts the
  /// 3-second hiding unless it is sticky.
  Q_INVOKABLE void showMaterialBanner();

  /// Stops the banner timer and hides the banner and the sticky snack bar
  /// this page showed, if they are still shown.
  void onClose() override;

 signals:
  void bannerTimerActiveChanged();

 private:
  [[nodiscard]] QString title() const;
  void stopBannerTimer();

  bool m_basicToastHidden = false;
  TextFieldController* m_toastTextController;
  ContentThemeColor m_toastColor = ContentThemeColor::primary;
  bool m_floating = true;
  bool m_showCloseIcon = true;
  bool m_showOkAction = true;
  bool m_isBanner = false;
  bool m_showLeadingIcon = true;
  bool m_isSticky = false;
  QTimer m_bannerTimer;
  /// What this page last showed in the message area (0: nothing).
  int m_bannerId = 0;
  int m_stickySnackBarId = 0;
};
