/*
 * Holds the customizer's choices and turns them into a snack bar or a banner at the moment it is
 * shown; a later change of a choice leaves a message already on screen as it is. The setters check
 * their input, store it and call update(). The show methods keep the ids that the message area
 * returns, and onClose uses these ids to take down what the page left behind. One timer serves the
 * banners, restarted or left stopped with each new one.
 */
#include "notification_controller.h"

#include "helpers/utils/message_area.h"

namespace {
// An empty result means no value was given, which callers must tell apart from false: they then
// leave their setting alone.
std::optional<bool> flag(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  return value.toBool();
}
}  // namespace

NotificationController::NotificationController(QObject* parent)
    : MyController(parent), m_toastTextController(new TextFieldController(this)) {
  m_toastTextController->setText(QStringLiteral("norvia is awesome"));
  m_bannerTimer.setSingleShot(true);
  m_bannerTimer.setInterval(kBannerMs);
  connect(&m_bannerTimer, &QTimer::timeout, this, [this] {
    // It hides whatever banner is shown by then.
    MessageArea::instance()->hideCurrentBanner();
    // A single-shot timer is already inactive when it fires, so bannerTimerActive reads false
    // here.
    emit bannerTimerActiveChanged();
  });
}

QString NotificationController::toastColorName() const { return ContentThemeColors::name(m_toastColor); }

QString NotificationController::toastBehavior() const {
  return m_floating ? QStringLiteral("floating") : QStringLiteral("fixed");
}

QVariantList NotificationController::colorOptions() {
  QVariantList options;
  for (ContentThemeColor value : ContentThemeColors::values()) {
    QString label = ContentThemeColors::name(value);
    // Needs a non-empty name; "primary" becomes "Primary", while "value" keeps the lower-case name
    // that onChangeColor looks up.
    label[0] = label[0].toUpper();
    options.append(QVariantMap{{QStringLiteral("value"), ContentThemeColors::name(value)},
                               {QStringLiteral("label"), label}});
  }
  return options;
}

void NotificationController::onShowBasicNotification() {
  m_basicToastHidden = !m_basicToastHidden;
  update();
}

void NotificationController::setBannerType(bool banner) {
  m_isBanner = banner;
  update();
}

void NotificationController::onChangeColor(const QVariant& color) {
  if (!color.isValid() || color.isNull()) return;
  const std::optional<ContentThemeColor> value = ContentThemeColors::fromName(color.toString());
  if (!value) return;
  m_toastColor = *value;
  update();
}

void NotificationController::onChangeBehavior(const QString& behavior) {
  if (behavior != QLatin1String("fixed") && behavior != QLatin1String("floating")) return;
  m_floating = behavior == QLatin1String("floating");
  update();
}

void NotificationController::onChangeShowCloseIcon(const QVariant& value) {
  const std::optional<bool> on = flag(value);
  if (!on) return;
  m_showCloseIcon = *on;
  update();
}

void NotificationController::onAction(const QVariant& value) {
  const std::optional<bool> on = flag(value);
  if (!on) return;
  // One check box drives two separate flags, so each kind of notification keeps its own setting
  // when the type is switched.
  if (m_isBanner) {
    m_showLeadingIcon = *on;
  } else {
    m_showOkAction = *on;
  }
  update();
}

void NotificationController::onChangeSticky(const QVariant& value) {
  const std::optional<bool> on = flag(value);
  if (!on) return;
  m_isSticky = *on;
  update();
}

void NotificationController::show() {
  if (m_isBanner) {
    showMaterialBanner();
  } else {
    showSnackBar();
  }
}

QString NotificationController::title() const {
  const QString text = m_toastTextController->text();
  // Only an empty text gets the placeholder; blanks count as a title.
  return text.isEmpty() ? QStringLiteral("Please set title") : text;
}

void NotificationController::showSnackBar() {
  MessageArea::SnackBar snackBar;
  snackBar.message = title();
  snackBar.color = ContentThemeColors::color(m_toastColor);
  snackBar.textColor = ContentThemeColors::onColor(m_toastColor);
  snackBar.floating = m_floating;
  snackBar.okAction = m_showOkAction;
  snackBar.closeIcon = m_showCloseIcon;
  snackBar.durationMs = m_isSticky ? kStickyToastMs : kToastMs;
  const int id = MessageArea::instance()->showSnackBar(snackBar);
  // A snack bar that isn't sticky stores 0, so onClose leaves it to run out by itself.
  m_stickySnackBarId = m_isSticky ? id : 0;
}

void NotificationController::showMaterialBanner() {
  MessageArea::Banner banner;
  banner.message = title();
  banner.color = ContentThemeColors::color(m_toastColor);
  banner.textColor = ContentThemeColors::onColor(m_toastColor);
  banner.leadingIcon = m_showLeadingIcon ? QStringLiteral("info") : QString();
  banner.dismissAction = m_showCloseIcon;
  m_bannerId = MessageArea::instance()->showBanner(banner);
  // Stopping comes first for the sticky case: a timer still pending from an earlier banner would
  // otherwise hide this one.
  m_bannerTimer.stop();
  if (!m_isSticky) m_bannerTimer.start();
  emit bannerTimerActiveChanged();
}

void NotificationController::stopBannerTimer() {
  if (!m_bannerTimer.isActive()) return;
  m_bannerTimer.stop();
  emit bannerTimerActiveChanged();
}

void NotificationController::onClose() {
  // The timer goes first because its handler hides whichever banner is current, which might no
  // longer be this page's.
  stopBannerTimer();
  MessageArea::instance()->hideBanner(m_bannerId);
  MessageArea::instance()->hideSnackBar(m_stickySnackBarId);
  MyController::onClose();
}
