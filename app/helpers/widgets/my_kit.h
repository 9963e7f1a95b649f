#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <optional>

class QQuickItem;

/// Where a card's shadow falls, in this order.
enum class MyShadowPosition { topLeft, top, topRight, centerLeft, center, centerRight, bottomLeft, bottom, bottomRight };

/// A card's soft shadow, worked out from its elevation and position.
struct MyShadow {
  int alpha = 25;
  double elevation = 3;
  double spreadRadius = 0.375;
  double blurRadius = 6;
  QPointF offset{0, 3};
  MyShadowPosition position = MyShadowPosition::bottom;
  std::optional<QColor> color;  ///< not read when drawing
  bool darkShadow = false;      ///< not read when drawing

  [[nodiscard]] static MyShadow make(double elevation = 3, MyShadowPosition position = MyShadowPosition::bottom);
  [[nodiscard]] static QString positionName(MyShadowPosition position);
  [[nodiscard]] static std::optional<MyShadowPosition> positionFromName(const QString& name);
  /// "MyShadow{alpha: 25, elevation: 3.0, …}"
  [[nodiscard]] QString toString() const;
};

/// What each star of a rating shows.
enum class MyStarKind { active, half, inactive };

struct MyStarRatingData {
  QList<MyStarKind> stars;
  /// Red up to 1, orange for 2 and 3, green for 4 and 5, none above.
  std::optional<QColor> litColor;

  /// `count` stars (none below 1), lit from the first.
  [[nodiscard]] static MyStarRatingData fromRating(double rating, int count = 5);
};

/// Small computations of the kit's views (QML singleton MyKit).
class MyKit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Values of the Qt namespace for what the first frame builds (the frame, the
  // sign-in page and the kit's controls on it). The first read of a value as
  // `Qt.PointingHandCursor` builds the QML table of every enum of the Qt
  // namespace (some 6 million instructions, before the first frame); these
  // are read as properties. Elsewhere the Qt namespace is written as usual.
  Q_PROPERTY(Qt::CursorShape pointingHand READ pointingHand CONSTANT FINAL)
  Q_PROPERTY(Qt::ShortcutContext applicationShortcut READ applicationShortcut CONSTANT FINAL)
  Q_PROPERTY(Qt::Alignment alignHCenter READ alignHCenter CONSTANT FINAL)
  Q_PROPERTY(Qt::InputMethodHints emailHints READ emailHints CONSTANT FINAL)

 public:
  [[nodiscard]] static MyKit* instance();
  static MyKit* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] static Qt::CursorShape pointingHand() { return Qt::PointingHandCursor; }
  [[nodiscard]] static Qt::ShortcutContext applicationShortcut() { return Qt::ApplicationShortcut; }
  [[nodiscard]] static Qt::Alignment alignHCenter() { return Qt::AlignHCenter; }
  [[nodiscard]] static Qt::InputMethodHints emailHints() { return Qt::ImhEmailCharactersOnly; }

  /// {alpha, elevation, spreadRadius, blurRadius, offsetX, offsetY, position}
  /// for an elevation and a position name ("bottom", "topLeft", …).
  Q_INVOKABLE QVariantMap shadow(double elevation, const QString& position) const;
  /// {stars: ["active" | "half" | "inactive", ×count], litColor: colour or null}.
  Q_INVOKABLE QVariantMap starRating(double rating, int count = 5) const;
  /// The fade beyond a box's edge of a shadow with this blur (see ShadowImageProvider).
  Q_INVOKABLE int shadowMargin(double blur) const;
  /// The unstretched frame of the shadow image for this radius and blur.
  Q_INVOKABLE int shadowBorder(double radius, double blur) const;

  /// Has a reader told of an alert again (a message shown again in the same
  /// words changes nothing a reader hears by itself).
  Q_INVOKABLE void announce(QQuickItem* alert) const;
  /// Whether the object's signal of this name has a handler (a box whose
  /// `tap` a page handles is a control).
  Q_INVOKABLE bool handled(QObject* object, const QString& signal) const;
  /// Whether what the object's file builds can still be built: false once its
  /// context is gone or going (its page taken down), where a component
  /// created from it would fail with a warning ("Cannot create a component in
  /// an invalid context").
  Q_INVOKABLE bool canBuildIn(QObject* object) const;
  /// Takes an item out of the scene before the view destroys it: hidden, and
  /// without a parent item. An item destroyed in place leaves its parent
  /// halfway through its destruction, and the visibility that changes then
  /// goes out to accessibility clients: Qt 6.4 asks the half-destroyed item
  /// for its role, which for a control (a BusyIndicator, a Button) is a call
  /// through a destroyed virtual table that writes over the item (a crash
  /// while a screen reader listens). Taken out first, nothing changes then.
  Q_INVOKABLE void takeOut(QQuickItem* item) const;
  /// A reader's press (or toggle) on one of the toolkit's buttons, answered
  /// as Space on it answers: its state moves on as at a click (a check box
  /// toggles, a held one stays) and it says clicked. Qt 6.4's buttons list
  /// the reader's "Press" and "Toggle" but do nothing at them; a button
  /// answers them by `function accessiblePressAction(): void { MyKit.click(button) }`.
  Q_INVOKABLE void click(QQuickItem* button) const;
  /// Tells a reader of the option under a choice list's highlight while the
  /// keyboard's focus stays elsewhere (in the list's filter field, on the
  /// closed box): as the focus moving onto the option. Qt 6.4's bridge to the
  /// platform's accessibility bus does not pass on a change of an option's
  /// selected state, so that alone is not heard.
  Q_INVOKABLE void tellHighlight(QQuickItem* option) const;

  /// The platform's time of a text cursor's blink, on and off, in ms (0: it does not blink).
  Q_INVOKABLE int cursorFlashTime() const;

  /// Has a toolkit control (a CheckBox, a RadioButton, an ItemDelegate, a
  /// ToolTip …) draw its text as written: its style's text item keeps Qt's
  /// automatic format, which reads a text that looks like markup (a gateway's)
  /// as markup. `Component.onCompleted: MyKit.plainText(control)`. True when
  /// the control's content item is a text.
  Q_INVOKABLE bool plainText(QObject* control) const;

 private:
  explicit MyKit(QObject* parent = nullptr);
};
