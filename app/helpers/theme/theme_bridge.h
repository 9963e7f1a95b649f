#pragma once

#include "admin_theme.h"
#include "app_theme.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

/// A colour from its 0xAARRGGBB value, as the palettes are written.
[[nodiscard]] inline QColor argb(QRgb value) { return QColor::fromRgba(value); }

/// The theme for the views (QML singleton `Theme`): the toolkit theme in use
/// (`theme`, as AppTheme), the design system's palettes in use (as
/// AdminTheme), the accent colours by name, and the kit's radii and spacing.
/// Every colour is notified when a theme change selects another set.
class ThemeBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Theme)
  QML_SINGLETON

  /// The toolkit theme in use (dark for the dark mode, and for the system
  /// mode while the desktop prefers dark).
  Q_PROPERTY(ThemeData theme READ theme NOTIFY changed)
  Q_PROPERTY(ThemeData lightTheme READ lightTheme CONSTANT)
  Q_PROPERTY(ThemeData darkTheme READ darkTheme CONSTANT)
  /// Whether `theme` is the dark toolkit theme.
  Q_PROPERTY(bool dark READ dark NOTIFY changed)
  /// Whether the dark palettes are in use (always as `dark`).
  Q_PROPERTY(bool darkPalettes READ darkPalettes NOTIFY changed)
  Q_PROPERTY(LeftBarTheme leftBarTheme READ leftBarTheme NOTIFY changed)
  Q_PROPERTY(TopBarTheme topBarTheme READ topBarTheme NOTIFY changed)
  Q_PROPERTY(RightBarTheme rightBarTheme READ rightBarTheme NOTIFY changed)
  Q_PROPERTY(ContentTheme contentTheme READ contentTheme NOTIFY changed)
  /// 0xFF275AC5.
  Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
  /// The primary colour as texts and glyphs draw it on the page (links, the
  /// selected entry): the primary colour on the light theme, a lighter blue on
  /// the dark one, where the primary colour itself reads at about 2:1.
  Q_PROPERTY(QColor primaryText READ primaryText NOTIFY changed)
  /// The same for the dark palettes (the menus of the dark mode).
  Q_PROPERTY(QColor palettePrimaryText READ palettePrimaryText NOTIFY changed)
  /// The keyboard focus ring.
  Q_PROPERTY(QColor focusColor READ focusColor NOTIFY changed)
  /// A text field's placeholder: a grey lighter than typed text that still
  /// reads at 4.5:1 on the cards, the page and a filled field's box.
  Q_PROPERTY(QColor placeholderText READ placeholderText NOTIFY changed)
  /// The box of a filled field: the text colour at alpha 10 (25 in the dark
  /// theme) over what lies beneath.
  Q_PROPERTY(QColor fieldFill READ fieldFill NOTIFY changed)
  /// Default corner radii of MyContainer, MyCard and MyButton (4).
  Q_PROPERTY(qreal containerRadius READ containerRadius CONSTANT)
  Q_PROPERTY(qreal cardRadius READ cardRadius CONSTANT)
  Q_PROPERTY(qreal buttonRadius READ buttonRadius CONSTANT)
  /// The gutter of the 12-column grid (24).
  Q_PROPERTY(qreal flexSpacing READ flexSpacing CONSTANT)

 public:
  [[nodiscard]] static ThemeBridge* instance();
  static ThemeBridge* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] ThemeData theme() const { return AppTheme::theme(); }
  [[nodiscard]] ThemeData lightTheme() const { return AppTheme::lightTheme(); }
  [[nodiscard]] ThemeData darkTheme() const { return AppTheme::darkTheme(); }
  [[nodiscard]] bool dark() const { return AppTheme::isDark(); }
  [[nodiscard]] bool darkPalettes() const { return AdminTheme::darkPalettes(); }
  [[nodiscard]] LeftBarTheme leftBarTheme() const { return AdminTheme::theme().leftBarTheme; }
  [[nodiscard]] TopBarTheme topBarTheme() const { return AdminTheme::theme().topBarTheme; }
  [[nodiscard]] RightBarTheme rightBarTheme() const { return AdminTheme::theme().rightBarTheme; }
  [[nodiscard]] ContentTheme contentTheme() const { return AdminTheme::theme().contentTheme; }
  [[nodiscard]] QColor primaryColor() const { return QColor::fromRgba(AppTheme::primaryColor); }
  /// The lighter blue that stands for the primary colour on dark backgrounds.
  static constexpr QRgb darkPrimaryText = 0xFF8AB4F8;
  [[nodiscard]] QColor primaryText() const { return QColor::fromRgba(dark() ? darkPrimaryText : AppTheme::primaryColor); }
  [[nodiscard]] QColor palettePrimaryText() const {
    return QColor::fromRgba(darkPalettes() ? darkPrimaryText : AppTheme::primaryColor);
  }
  [[nodiscard]] QColor focusColor() const { return primaryText(); }
  [[nodiscard]] QColor placeholderText() const;
  [[nodiscard]] QColor fieldFill() const;
  [[nodiscard]] qreal containerRadius() const;
  [[nodiscard]] qreal cardRadius() const;
  [[nodiscard]] qreal buttonRadius() const;
  [[nodiscard]] qreal flexSpacing() const;

  /// The accent's colour ("primary", "success", …); black for an unknown name.
  Q_INVOKABLE QColor color(const QString& name) const;
  /// The colour drawn on the accent; white for an unknown name.
  Q_INVOKABLE QColor onColor(const QString& name) const;
  /// The colour with another alpha (0 to 255).
  Q_INVOKABLE QColor withAlpha(const QColor& color, int alpha) const;
  /// A glyph's or text's colour that reads on its background: the colour, or
  /// the nearest darker (light background) or lighter (dark one) shade of its
  /// hue with at least `ratio` contrast (3 for a glyph, 4.5 for a text).
  Q_INVOKABLE QColor readableOn(const QColor& color, const QColor& background, double ratio) const;
  /// The colour a tint shows: `color` at `alpha` over the opaque `background`.
  Q_INVOKABLE QColor tintOver(const QColor& color, int alpha, const QColor& background) const;

  /// Tells the views that the theme or the palettes in use changed.
  void notifyChanged();

 signals:
  void changed();

 private:
  explicit ThemeBridge(QObject* parent = nullptr);
};
