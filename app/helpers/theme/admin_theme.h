#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <optional>

/// The navigation menu's colours.
struct LeftBarTheme {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor backgroundForeground MEMBER onBackground CONSTANT)
  Q_PROPERTY(QColor labelColor MEMBER labelColor CONSTANT)
  Q_PROPERTY(QColor activeItemColor MEMBER activeItemColor CONSTANT)
  /// Drawn at alpha 36.
  Q_PROPERTY(QColor activeItemBackground MEMBER activeItemBackground CONSTANT)

 public:
  QColor background, onBackground, labelColor, activeItemColor, activeItemBackground;

  static const LeftBarTheme& lightLeftBarTheme();
  static const LeftBarTheme& darkLeftBarTheme();
  bool operator==(const LeftBarTheme&) const = default;
};

/// The top bar's colours.
struct TopBarTheme {
  Q_GADGET
  QML_ANONYMOUS
  /// Drawn at alpha 246.
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor backgroundForeground MEMBER onBackground CONSTANT)

 public:
  QColor background, onBackground;

  static const TopBarTheme& lightTopBarTheme();
  static const TopBarTheme& darkTopBarTheme();
  bool operator==(const TopBarTheme&) const = default;
};

/// The colours of the theme panel's small on/off switches.
struct RightBarTheme {
  Q_GADGET
  QML_ANONYMOUS
  /// Track of a switch that is off.
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  /// Knob and border of a switch that is off.
  Q_PROPERTY(QColor backgroundForeground MEMBER onBackground CONSTANT)
  /// Border of a switch that is on.
  Q_PROPERTY(QColor activeSwitchBorderColor MEMBER activeSwitchBorderColor CONSTANT)

 public:
  QColor background, onBackground, activeSwitchBorderColor;

  static const RightBarTheme& lightRightBarTheme();
  static const RightBarTheme& darkRightBarTheme();
  bool operator==(const RightBarTheme&) const = default;
};

/// The named accent colours pages pick by name.
enum class ContentThemeColor { primary, secondary, success, info, warning, danger, light, dark, purple, pink };

/// The page content's colours.
struct ContentTheme {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor backgroundForeground MEMBER onBackground CONSTANT)
  Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
  Q_PROPERTY(QColor primaryForeground MEMBER onPrimary CONSTANT)
  Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
  Q_PROPERTY(QColor secondaryForeground MEMBER onSecondary CONSTANT)
  Q_PROPERTY(QColor success MEMBER success CONSTANT)
  Q_PROPERTY(QColor successForeground MEMBER onSuccess CONSTANT)
  Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
  Q_PROPERTY(QColor dangerForeground MEMBER onDanger CONSTANT)
  Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
  Q_PROPERTY(QColor warningForeground MEMBER onWarning CONSTANT)
  Q_PROPERTY(QColor info MEMBER info CONSTANT)
  Q_PROPERTY(QColor infoForeground MEMBER onInfo CONSTANT)
  Q_PROPERTY(QColor light MEMBER light CONSTANT)
  Q_PROPERTY(QColor lightForeground MEMBER onLight CONSTANT)
  Q_PROPERTY(QColor dark MEMBER dark CONSTANT)
  Q_PROPERTY(QColor darkForeground MEMBER onDark CONSTANT)
  Q_PROPERTY(QColor purple MEMBER purple CONSTANT)
  Q_PROPERTY(QColor purpleForeground MEMBER onPurple CONSTANT)
  Q_PROPERTY(QColor pink MEMBER pink CONSTANT)
  Q_PROPERTY(QColor pinkForeground MEMBER onPink CONSTANT)
  /// Subdued text.
  Q_PROPERTY(QColor muted MEMBER muted CONSTANT)
  /// Raised areas such as badges and highlighted rows.
  Q_PROPERTY(QColor surface MEMBER surface CONSTANT)

 public:
  QColor background, onBackground;
  QColor primary, onPrimary, secondary, onSecondary, success, onSuccess, danger, onDanger;
  QColor warning, onWarning, info, onInfo, light, onLight, dark, onDark, purple, onPurple, pink, onPink;
  QColor muted, surface;

  static const ContentTheme& lightContentTheme();
  static const ContentTheme& darkContentTheme();
  bool operator==(const ContentTheme&) const = default;

  /// Each accent to its "color" and "onColor", always read from the content
  /// palette of the current AdminTheme set (not from this one).
  [[nodiscard]] QMap<ContentThemeColor, QMap<QString, QColor>> getMappedIntoThemeColor() const;
};

/// The four palettes of the design system; `theme()` is the set in use.
struct AdminTheme {
  LeftBarTheme leftBarTheme;
  RightBarTheme rightBarTheme;
  TopBarTheme topBarTheme;
  ContentTheme contentTheme;

  [[nodiscard]] static const AdminTheme& theme();
  /// The dark palettes when the theme mode is dark; the light ones for light
  /// and system.
  static void setTheme();
  [[nodiscard]] static bool darkPalettes();
  static void resetForTesting();
};

namespace ContentThemeColors {
/// The accents in their fixed order.
[[nodiscard]] const QList<ContentThemeColor>& values();
/// "primary", "secondary", …
[[nodiscard]] QString name(ContentThemeColor value);
[[nodiscard]] std::optional<ContentThemeColor> fromName(const QString& name);
/// "ContentThemeColor.primary"
[[nodiscard]] QString toString(ContentThemeColor value);
/// The accent's colour in the palette in use; black when there is none.
[[nodiscard]] QColor color(ContentThemeColor value);
/// The colour drawn on the accent; white when there is none.
[[nodiscard]] QColor onColor(ContentThemeColor value);
}  // namespace ContentThemeColors
