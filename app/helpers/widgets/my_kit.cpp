/*
 * Computes shadow and star rating values for QML and gives views small helpers that need C++, such
 * as asking whether a signal has receivers, sending key events, raising accessibility events and
 * detaching items. MyShadow and MyStarRatingData do the arithmetic; the MyKit singleton repackages
 * their results as maps, with names in place of enum values. MyKit's methods keep no state between
 * calls, so a view can call them in any order.
 */
#include "my_kit.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQuickItem>

#include "reader_accessible.h"
#include "shadow_image_provider.h"

#include <QJSEngine>

#include <cmath>

namespace {

// A real number as the design system prints it: always with a fraction.
QString realText(double value) {
  // Whole numbers below 1e15 get one decimal (4 gives "4.0"); the rest get up to 15 significant
  // digits (0.125 stays "0.125").
  if (value == std::floor(value) && std::abs(value) < 1e15) return QString::number(value, 'f', 1);
  return QString::number(value, 'g', 15);
}

}  // namespace

MyShadow MyShadow::make(double elevation, MyShadowPosition position) {
  MyShadow shadow;
  shadow.elevation = elevation;
  shadow.position = position;
  // Spread, blur and offset all scale with the elevation: 4 at the bottom position gives spread
  // 0.5, blur 8 and offset (0, 4).
  shadow.spreadRadius = 0.125 * elevation;
  shadow.blurRadius = 2 * elevation;
  const double e = elevation;
  switch (position) {
    case MyShadowPosition::topLeft: shadow.offset = {-e, -e}; break;
    case MyShadowPosition::top: shadow.offset = {0, -e}; break;
    case MyShadowPosition::topRight: shadow.offset = {e, -e}; break;
    // The two side positions still drop by a quarter of the elevation: 4 gives (-4, 1) here and
    // (4, 1) on the right.
    case MyShadowPosition::centerLeft: shadow.offset = {-e, 0.25 * e}; break;
    case MyShadowPosition::center: shadow.offset = {0, 0}; break;
    case MyShadowPosition::centerRight: shadow.offset = {e, 0.25 * e}; break;
    case MyShadowPosition::bottomLeft: shadow.offset = {-e, e}; break;
    case MyShadowPosition::bottom: shadow.offset = {0, e}; break;
    case MyShadowPosition::bottomRight: shadow.offset = {e, e}; break;
  }
  return shadow;
}

QString MyShadow::positionName(MyShadowPosition position) {
  // The enum's numeric value is the index into this list, so both must keep the same order. A
  // value outside the list gives an empty string.
  static const QStringList names{QStringLiteral("topLeft"),     QStringLiteral("top"),        QStringLiteral("topRight"),
                                 QStringLiteral("centerLeft"),  QStringLiteral("center"),     QStringLiteral("centerRight"),
                                 QStringLiteral("bottomLeft"),  QStringLiteral("bottom"),     QStringLiteral("bottomRight")};
  return names.value(static_cast<int>(position));
}

std::optional<MyShadowPosition> MyShadow::positionFromName(const QString& name) {
  // The search stops at bottomRight, so that must stay the last enumerator or later ones would
  // never be found. The match is exact, including case.
  for (int i = 0; i <= static_cast<int>(MyShadowPosition::bottomRight); ++i) {
    if (positionName(static_cast<MyShadowPosition>(i)) == name) return static_cast<MyShadowPosition>(i);
  }
  return std::nullopt;
}

QString MyShadow::toString() const {
  // The alpha fills %1 first; the eight strings then fill %2 to %9 in one call, so their order
  // must follow the markers.
  return QStringLiteral("MyShadow{alpha: %1, elevation: %2, spreadRadius: %3, blurRadius: %4, offset: Offset(%5, %6), "
                        "position: MyShadowPosition.%7, color: %8, darkShadow: %9}")
      .arg(alpha)
      .arg(realText(elevation), realText(spreadRadius), realText(blurRadius), realText(offset.x()),
           realText(offset.y()), positionName(position),
           color ? color->name(QColor::HexArgb) : QStringLiteral("null"),
           darkShadow ? QStringLiteral("true") : QStringLiteral("false"));
}

MyStarRatingData MyStarRatingData::fromRating(double rating, int count) {
  MyStarRatingData data;
  // The colour follows the whole part alone: 3.5 counts as 3 and takes the second colour. From 6
  // upwards no colour is set.
  const double whole = std::floor(rating);
  const bool half = rating != whole;
  if (whole <= 1) {
    data.litColor = QColor::fromRgba(0xFFF44336);
  } else if (whole <= 3) {
    data.litColor = QColor::fromRgba(0xFFFF9800);
  } else if (whole <= 5) {
    data.litColor = QColor::fromRgba(0xFF4CAF50);
  }
  // Whatever the size of the fraction, it earns one half star: 3.1 and 3.9 out of 5 both give
  // three active, one half and one inactive. When the active stars already fill the count, no half
  // is added.
  bool halfShown = false;
  for (int position = 0; position < count; ++position) {
    if (position < whole) {
      data.stars.append(MyStarKind::active);
    } else if (half && !halfShown) {
      data.stars.append(MyStarKind::half);
      halfShown = true;
    } else {
      data.stars.append(MyStarKind::inactive);
    }
  }
  return data;
}

MyKit::MyKit(QObject* parent) : QObject(parent) {}

MyKit* MyKit::instance() {
  static MyKit* kit = [] {
    auto* created = new MyKit;
    // Keeps an engine from deleting the one instance that the static pointer goes on returning.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return kit;
}

MyKit* MyKit::create(QQmlEngine*, QJSEngine*) { return instance(); }

QVariantMap MyKit::shadow(double elevation, const QString& position) const {
  // An unknown position name falls back to bottom, and the returned map then says "bottom" rather
  // than the name passed in.
  const MyShadow s = MyShadow::make(elevation, MyShadow::positionFromName(position).value_or(MyShadowPosition::bottom));
  return {{QStringLiteral("alpha"), s.alpha},
          {QStringLiteral("elevation"), s.elevation},
          {QStringLiteral("spreadRadius"), s.spreadRadius},
          {QStringLiteral("blurRadius"), s.blurRadius},
          {QStringLiteral("offsetX"), s.offset.x()},
          {QStringLiteral("offsetY"), s.offset.y()},
          {QStringLiteral("position"), MyShadow::positionName(s.position)}};
}

QVariantMap MyKit::starRating(double rating, int count) const {
  const MyStarRatingData data = MyStarRatingData::fromRating(rating, count);
  QStringList stars;
  for (MyStarKind kind : data.stars) {
    stars.append(kind == MyStarKind::active ? QStringLiteral("active")
                 : kind == MyStarKind::half ? QStringLiteral("half")
                                            : QStringLiteral("inactive"));
  }
  // Without a colour the entry is still there but holds an invalid QVariant, so a view must be
  // ready for no colour.
  return {{QStringLiteral("stars"), stars},
          {QStringLiteral("litColor"), data.litColor ? QVariant(*data.litColor) : QVariant()}};
}

int MyKit::shadowMargin(double blur) const { return ShadowImageProvider::margin(blur); }

int MyKit::shadowBorder(double radius, double blur) const { return ShadowImageProvider::border(radius, blur); }

void MyKit::announce(QQuickItem* alert) const { ReaderAccessible::announce(alert); }

namespace {

/// QObject tells whether a signal has receivers only to itself and the types
/// made from it: asked through a member pointer named from such a type (the
/// object itself is no Receivers, so it is not cast to one).
struct Receivers : QObject {
  static bool of(const QObject* object, const QMetaMethod& signal) {
    constexpr bool (QObject::*connected)(const QMetaMethod&) const = &Receivers::isSignalConnected;
    return (object->*connected)(signal);
  }
};

}  // namespace

bool MyKit::canBuildIn(QObject* object) const {
  // False for null, for an object that has no QML context, and for one whose context is no longer
  // valid.
  const QQmlContext* context = object != nullptr ? qmlContext(object) : nullptr;
  return context != nullptr && context->isValid();
}

bool MyKit::handled(QObject* object, const QString& signal) const {
  if (object == nullptr) return false;
  const QMetaObject* type = object->metaObject();
  // The walk covers inherited methods too and compares bare names, so pass "clicked" rather than
  // "clicked()". It goes on past a matching signal without receivers, because another overload of
  // the same name may have one.
  for (int i = 0; i < type->methodCount(); ++i) {
    const QMetaMethod method = type->method(i);
    if (method.methodType() == QMetaMethod::Signal && QLatin1String(method.name()) == signal &&
        Receivers::of(object, method))
      return true;
  }
  return false;
}

void MyKit::click(QQuickItem* button) const {
  // A disabled or hidden button gets no events, so this does nothing where a user could not press
  // either.
  if (button == nullptr || !button->isEnabled() || !button->isVisible()) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  // sendEvent delivers before it returns and does not take ownership, so the event can live on the
  // stack and the press is handled before the release is sent.
  QCoreApplication::sendEvent(button, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(button, &release);
}

int MyKit::cursorFlashTime() const { return QGuiApplication::styleHints()->cursorFlashTime(); }

bool MyKit::plainText(QObject* control) const {
  QObject* content = control != nullptr ? control->property("contentItem").value<QObject*>() : nullptr;
  // The property is looked up first because setProperty with an undeclared name would add a
  // dynamic property to the item instead of leaving it alone.
  if (content == nullptr || content->metaObject()->indexOfProperty("textFormat") < 0) return false;
  // Text.PlainText (Qt::PlainText): the same number for every text item.
  return content->setProperty("textFormat", static_cast<int>(Qt::PlainText));
}

void MyKit::tellHighlight(QQuickItem* option) const {
  if (option == nullptr) return;
  // Reports the option as focused to accessibility clients without moving the keyboard focus,
  // which stays on the item that has it.
  QAccessibleEvent event(option, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void MyKit::takeOut(QQuickItem* item) const {
  if (item == nullptr) return;
  // Hiding sets the item's own visible flag, so it stays hidden if it is later given a new parent,
  // until it is shown explicitly.
  item->setVisible(false);
  // Only the visual parent is cleared; the QObject parent, and with it the ownership, stays as it
  // was, and the item is not deleted here.
  item->setParentItem(nullptr);
}
