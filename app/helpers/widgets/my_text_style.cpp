/*
 * Works out how a text looks (size, colour, drawn weight, spacings) from a text type, the caller's
 * options and shared default tables, and shrinks texts that are too wide. The QML entry points
 * turn loose variants into option structs, pass them through forText or forType to getStyle, and
 * hand the result back as a map. resetFontStyles has to run first for weights and letter spacings
 * to come from the tables. Fitting is separate: fitLater gathers texts and calls each one's _fit
 * in one later pass, and fittedPixelSize finds a size by measuring.
 */
#include "my_text_style.h"

#include "helpers/theme/app_fonts.h"
#include "helpers/theme/app_theme.h"

#include <QFontMetricsF>
#include <QJSEngine>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

// The defaults shared by all styles. weight holds the nominal weight of a type, drawnWeight maps a
// nominal weight to the one a font is drawn with.
struct Tables {
  QMap<MyTextType, double> size;
  QMap<MyTextType, int> weight;
  QMap<MyTextType, double> spacing;
  QMap<int, int> drawnWeight;
};

QMap<MyTextType, double> sizeTable() {
  using T = MyTextType;
  return {{T::displayLarge, 57},  {T::displayMedium, 45},  {T::displaySmall, 36}, {T::headlineLarge, 32},
          {T::headlineMedium, 28}, {T::headlineSmall, 26}, {T::titleLarge, 22},   {T::titleMedium, 16},
          {T::titleSmall, 14},     {T::labelLarge, 14},    {T::labelMedium, 12},  {T::labelSmall, 11},
          {T::bodyLarge, 16},      {T::bodyMedium, 14},    {T::bodySmall, 12}};
}

// Only the sizes exist before resetFontStyles; weights and spacings start empty.
Tables& tables() {
  static Tables t{sizeTable(), {}, {}, {}};
  return t;
}

// A missing map key arrives as an invalid variant. That, null, NaN and anything that does not
// convert to a number all count as not given, so the caller's default applies.
std::optional<double> optionalReal(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || qIsNaN(number)) return std::nullopt;
  return number;
}

std::optional<int> optionalInt(const QVariant& value) {
  const auto number = optionalReal(value);
  if (!number) return std::nullopt;
  // The fraction is cut off, not rounded: 450.9 becomes 450.
  return static_cast<int>(*number);
}

std::optional<QColor> optionalColor(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  QColor color = value.value<QColor>();
  // A second attempt for values that did not convert to a colour directly but can be read as text.
  // Text that names no colour ends as not given.
  if (!color.isValid() && value.canConvert<QString>()) color = QColor::fromString(value.toString());
  if (!color.isValid()) return std::nullopt;
  return color;
}

MyTextStyleOptions optionsFromMap(const QVariantMap& map) {
  MyTextStyleOptions options;
  options.color = optionalColor(map.value(QStringLiteral("color")));
  // Read only when the key is there; otherwise the empty text of a missing key would replace the
  // struct's default.
  if (map.contains(QStringLiteral("decoration"))) options.decoration = map.value(QStringLiteral("decoration")).toString();
  options.fontSize = optionalReal(map.value(QStringLiteral("fontSize")));
  options.fontWeight = optionalInt(map.value(QStringLiteral("fontWeight")));
  options.height = optionalReal(map.value(QStringLiteral("height")));
  options.letterSpacing = optionalReal(map.value(QStringLiteral("letterSpacing")));
  options.muted = map.value(QStringLiteral("muted")).toBool();
  options.xMuted = map.value(QStringLiteral("xMuted")).toBool();
  options.wordSpacing = optionalReal(map.value(QStringLiteral("wordSpacing")));
  const QVariant textStyle = map.value(QStringLiteral("textStyle"));
  // An empty map counts as no style. Otherwise fromVariant would supply its default font size, and
  // getStyle would take that as an inherited one.
  if (textStyle.canConvert<QVariantMap>() && !textStyle.toMap().isEmpty()) {
    options.textStyle = MyTextStyleData::fromVariant(textStyle.toMap());
  }
  return options;
}

}  // namespace

QVariantMap MyTextStyleData::toVariant() const {
  QVariantMap map{{QStringLiteral("color"), color},
                  {QStringLiteral("fontSize"), fontSize},
                  {QStringLiteral("letterSpacing"), letterSpacing},
                  {QStringLiteral("decoration"), decoration}};
  // Unset values are left out of the map, so QML reads them as undefined and can tell them from 0.
  if (fontWeight) map.insert(QStringLiteral("fontWeight"), *fontWeight);
  if (wordSpacing) map.insert(QStringLiteral("wordSpacing"), *wordSpacing);
  if (height) map.insert(QStringLiteral("height"), *height);
  // The family depends on the drawn weight, with 400 standing in when there is none.
  map.insert(QStringLiteral("family"), AppFonts::poppinsFamily(fontWeight.value_or(400)));
  return map;
}

// Reads back what toVariant wrote, except the family, which toVariant derives again from the
// weight. A colour or size that is missing or unreadable leaves the struct's default in place.
MyTextStyleData MyTextStyleData::fromVariant(const QVariantMap& map) {
  MyTextStyleData style;
  if (const auto color = optionalColor(map.value(QStringLiteral("color")))) style.color = *color;
  if (const auto size = optionalReal(map.value(QStringLiteral("fontSize")))) style.fontSize = *size;
  style.fontWeight = optionalInt(map.value(QStringLiteral("fontWeight")));
  style.letterSpacing = optionalReal(map.value(QStringLiteral("letterSpacing"))).value_or(0);
  style.wordSpacing = optionalReal(map.value(QStringLiteral("wordSpacing")));
  style.height = optionalReal(map.value(QStringLiteral("height")));
  if (map.contains(QStringLiteral("decoration"))) style.decoration = map.value(QStringLiteral("decoration")).toString();
  return style;
}

MyTextStyle::MyTextStyle(QObject* parent) : QObject(parent) {}

MyTextStyle* MyTextStyle::instance() {
  static MyTextStyle* style = [] {
    auto* created = new MyTextStyle;
    // Keeps the QML engine from deleting the one instance, which C++ goes on using through the
    // static pointer.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return style;
}

MyTextStyle* MyTextStyle::create(QQmlEngine*, QJSEngine*) { return instance(); }

const QList<MyTextType>& MyTextStyle::types() {
  // QMap keeps its keys sorted, so the types come in the order of their enum values. A type has to
  // be in the size table to be found by typeFromName.
  static const QList<MyTextType> list = sizeTable().keys();
  return list;
}

QString MyTextStyle::typeName(MyTextType type) {
  // Indexed by the enum's value, so the names must stay in the enum's order; a value past the end
  // gives an empty name.
  static const QStringList names{
      QStringLiteral("displayLarge"),  QStringLiteral("displayMedium"),  QStringLiteral("displaySmall"),
      QStringLiteral("headlineLarge"), QStringLiteral("headlineMedium"), QStringLiteral("headlineSmall"),
      QStringLiteral("titleLarge"),    QStringLiteral("titleMedium"),    QStringLiteral("titleSmall"),
      QStringLiteral("labelLarge"),    QStringLiteral("labelMedium"),    QStringLiteral("labelSmall"),
      QStringLiteral("bodyLarge"),     QStringLiteral("bodyMedium"),     QStringLiteral("bodySmall")};
  return names.value(static_cast<int>(type));
}

std::optional<MyTextType> MyTextStyle::typeFromName(const QString& name) {
  for (MyTextType type : types()) {
    if (typeName(type) == name) return type;
  }
  return std::nullopt;
}

// Fills the maps in place, so references handed out by the default… getters stay valid and show
// the new values.
void MyTextStyle::resetFontStyles() {
  using T = MyTextType;
  Tables& t = tables();
  // From 400 up, a weight is drawn one step lighter: a title's nominal 500 is drawn at 400, a
  // label's 600 at 500. Weights up to 300 stay as they are.
  t.drawnWeight = {{100, 100}, {200, 200}, {300, 300}, {400, 300}, {500, 400},
                   {600, 500}, {700, 600}, {800, 700}, {900, 800}};
  t.size = sizeTable();
  t.weight = {{T::displayLarge, 500}, {T::displayMedium, 500}, {T::displaySmall, 500}, {T::headlineLarge, 500},
              {T::headlineMedium, 500}, {T::headlineSmall, 500}, {T::titleLarge, 500}, {T::titleMedium, 500},
              {T::titleSmall, 500}, {T::labelLarge, 600}, {T::labelMedium, 600}, {T::labelSmall, 600},
              {T::bodyLarge, 500}, {T::bodyMedium, 500}, {T::bodySmall, 500}};
  t.spacing = {{T::displayLarge, -0.25}, {T::displayMedium, 0},   {T::displaySmall, 0},   {T::headlineLarge, -0.2},
               {T::headlineMedium, -0.15}, {T::headlineSmall, 0}, {T::titleLarge, 0},     {T::titleMedium, 0.1},
               {T::titleSmall, 0.1},     {T::labelLarge, 0.1},    {T::labelMedium, 0.5},  {T::labelSmall, 0.5},
               {T::bodyLarge, 0.5},      {T::bodyMedium, 0.25},   {T::bodySmall, 0.4}};
}

// Back to the state before resetFontStyles: with drawnWeight empty, getStyle gives no style a
// weight, not even one the caller asked for.
void MyTextStyle::resetForTesting() { tables() = Tables{sizeTable(), {}, {}, {}}; }

const QMap<MyTextType, double>& MyTextStyle::defaultTextSize() { return tables().size; }
const QMap<MyTextType, int>& MyTextStyle::defaultTextFontWeight() { return tables().weight; }
const QMap<MyTextType, double>& MyTextStyle::defaultLetterSpacing() { return tables().spacing; }
const QMap<int, int>& MyTextStyle::defaultFontWeight() { return tables().drawnWeight; }

MyTextStyleData MyTextStyle::getStyle(const MyTextStyleOptions& options) {
  MyTextStyleData style;
  // The size is the only thing taken from an inherited textStyle. An explicit size comes before
  // it, and 40 applies when neither is given.
  style.fontSize = options.fontSize ? *options.fontSize : options.textStyle ? options.textStyle->fontSize : 40;
  // The theme is read at the time of the call, so a style made earlier keeps the old colour after
  // a theme change.
  QColor color = options.color ? *options.color : AppTheme::theme().colorScheme.onSurface;
  // Dimming lightens a text: it never makes a translucent colour (a text
  // fading out, say) more opaque than it was.
  if (options.xMuted) {
    // xMuted wins when both flags are set. An opaque colour drops from 255 to 160, one already at
    // 100 stays there.
    color.setAlpha(std::min(color.alpha(), 160));
  } else if (options.muted) {
    color.setAlpha(std::min(color.alpha(), 200));
  }
  style.color = color;
  if (options.fontWeight) {
    const auto& map = tables().drawnWeight;
    const auto found = map.constFind(*options.fontWeight);
    // A nominal weight that is not in the table, such as 450, leaves the style without a weight.
    if (found != map.constEnd()) style.fontWeight = found.value();
  }
  style.letterSpacing = options.letterSpacing.value_or(0);
  style.wordSpacing = options.wordSpacing;
  style.height = options.height;
  style.decoration = options.decoration;
  return style;
}

// The type decides here: the caller's font size, letter spacing, word spacing, decoration and
// inherited style are overwritten. Colour, weight, height and muting are kept. The options are a
// copy, so the caller's own are untouched.
MyTextStyleData MyTextStyle::forType(MyTextType type, MyTextStyleOptions options) {
  const Tables& t = tables();
  options.fontSize = t.size.value(type);
  if (!options.fontWeight && t.weight.contains(type)) options.fontWeight = t.weight.value(type);
  // Before resetFontStyles there is no entry, and getStyle then uses 0.
  options.letterSpacing = t.spacing.contains(type) ? std::optional<double>(t.spacing.value(type)) : std::nullopt;
  options.decoration = QStringLiteral("none");
  options.wordSpacing.reset();
  options.textStyle.reset();
  return getStyle(options);
}

// Unlike forType, the caller's size and letter spacing win over the type's. Without a type the
// size is bodyMedium's 14, but the letter spacing is 0.15 instead of that type's 0.25.
MyTextStyleData MyTextStyle::forText(const MyTextOptions& options) {
  const Tables& t = tables();
  // The general constructor is a bodyMedium with defaults of its own.
  const MyTextType type = options.type.value_or(MyTextType::bodyMedium);
  std::optional<int> weight = options.fontWeight;
  std::optional<double> spacing = options.letterSpacing;
  if (!options.type) {
    if (!weight) weight = 500;
    if (!spacing) spacing = 0.15;
  }
  MyTextStyleOptions style;
  style.color = options.color;
  style.decoration = options.decoration;
  style.fontSize = options.fontSize ? *options.fontSize : t.size.value(type);
  // The fallbacks 500 and 0.15 matter while the tables are still empty, before resetFontStyles.
  style.fontWeight = weight ? *weight : t.weight.value(type, 500);
  style.letterSpacing = spacing ? *spacing : t.spacing.value(type, 0.15);
  // An explicit 0 rather than unset, so the map for QML contains wordSpacing, which forType leaves
  // out.
  style.wordSpacing = 0;
  style.muted = options.muted;
  style.xMuted = options.xMuted;
  return getStyle(style);
}

QVariantMap MyTextStyle::textStyle(const QString& type, const QVariant& fontWeight, const QVariant& letterSpacing,
                                   const QVariant& fontSize, const QVariant& color, bool muted, bool xMuted,
                                   const QString& decoration) const {
  MyTextOptions options;
  // An unknown or empty name counts as no type, so forText applies its general defaults.
  options.type = typeFromName(type);
  options.fontWeight = optionalInt(fontWeight);
  options.letterSpacing = optionalReal(letterSpacing);
  options.fontSize = optionalReal(fontSize);
  options.color = optionalColor(color);
  options.muted = muted;
  options.xMuted = xMuted;
  if (!decoration.isEmpty()) options.decoration = decoration;
  return forText(options).toVariant();
}

QVariantMap MyTextStyle::style(const QString& type, const QVariantMap& options) const {
  const auto found = typeFromName(type);
  // An unknown type is not an error: the options alone make the style, with size 40 if they name
  // none.
  if (!found) return getStyle(optionsFromMap(options)).toVariant();
  return forType(*found, optionsFromMap(options)).toVariant();
}

QVariantMap MyTextStyle::getStyleMap(const QVariantMap& options) const { return getStyle(optionsFromMap(options)).toVariant(); }

QString MyTextStyle::family(int drawnWeight) const { return AppFonts::poppinsFamily(drawnWeight); }

// Finds the largest size, at most pixelSize, at which no unbreakable piece of the text is wider
// than the width. Empty text, a width of 0 or less, and text that looks like markup (unless plain)
// keep pixelSize, as there is nothing to measure by.
int MyTextStyle::fittedPixelSize(const QString& text, const QFont& font, int pixelSize, int minimumPixelSize,
                                 double width, bool plain) const {
  if (text.isEmpty() || width <= 0 || (!plain && Qt::mightBeRichText(text))) return pixelSize;
  // The runs between the places where a line may break, without the spaces
  // that end them.
  QStringList runs;
  // "Total amount due" gives the runs "Total", "amount" and "due". Wrapping can separate these but
  // not split them, so the widest run decides the size.
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype at = lines.toNextBoundary(); at != -1; at = lines.toNextBoundary()) {
    qsizetype end = at;
    while (end > start && text.at(end - 1).isSpace()) --end;
    // A stretch of spaces alone leaves nothing after trimming and is not measured.
    if (end > start) runs.append(text.mid(start, end - start));
    start = at;
  }
  const auto widest = [&runs, &font](int size) {
    QFont sized = font;
    sized.setPixelSize(size);
    const QFontMetricsF metrics(sized);
    qreal most = 0;
    for (const QString& run : runs) most = std::max(most, metrics.horizontalAdvance(run));
    return most;
  };
  // The first guess scales from this width: at size 20 with a widest run of 120 and 90 available,
  // the search starts at 15 and goes down pixel by pixel. The size already measured is not tried
  // again.
  const qreal atSize = widest(pixelSize);
  if (atSize <= width) return pixelSize;
  // Widths grow about as the size; hinting may want a pixel less.
  for (int size = std::min(pixelSize - 1, int(pixelSize * width / atSize)); size >= minimumPixelSize; --size) {
    if (widest(size) <= width) return size;
  }
  // Even the minimum size is too wide, or the guess was already below it; the caller has to handle
  // -1.
  return -1;
}

// Queues a text for one shared pass, so many changes in a row cost it one fit. m_toFit keeps the
// order and m_toFitAt the index of each text in it; both must change together.
void MyTextStyle::fitLater(QObject* text) {
  if (text == nullptr) return;
  // A text asked for again waits in its place; one whose address a deleted
  // text had is new.
  const auto at = m_toFitAt.constFind(text);
  if (at != m_toFitAt.cend() && m_toFit.at(*at) == text) return;
  // Only the first text of a batch schedules the pass, so this check has to come before the append
  // below.
  if (m_toFit.isEmpty()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          // The list is emptied before any _fit runs. A text that calls fitLater from its _fit
          // then starts a new batch instead of changing the list being walked.
          const QList<QPointer<QObject>> texts = std::exchange(m_toFit, {});
          m_toFitAt.clear();
          for (const QPointer<QObject>& pending : texts) {
            // A text may be deleted while it waits, even by an earlier _fit in this pass; its
            // QPointer is then null and it is skipped.
            if (pending) QMetaObject::invokeMethod(pending.data(), "_fit");
          }
        },
        Qt::QueuedConnection);
  }
  // The size before the append is the index the text is about to get.
  m_toFitAt.insert(text, m_toFit.size());
  m_toFit.append(text);
}
