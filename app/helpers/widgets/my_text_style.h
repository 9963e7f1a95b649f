#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <optional>

/// The type scale, in its fixed order.
enum class MyTextType {
  displayLarge,
  displayMedium,
  displaySmall,
  headlineLarge,
  headlineMedium,
  headlineSmall,
  titleLarge,
  titleMedium,
  titleSmall,
  labelLarge,
  labelMedium,
  labelSmall,
  bodyLarge,
  bodyMedium,
  bodySmall,
};

/// A worked-out text style: what a text is drawn with.
struct MyTextStyleData {
  QColor color;
  double fontSize = 40;
  /// The drawn weight; none draws the font's regular weight.
  std::optional<int> fontWeight;
  double letterSpacing = 0;
  std::optional<double> wordSpacing;
  /// Line height as a factor of the font size; none leaves the font's own.
  std::optional<double> height;
  /// "none", "underline", "lineThrough" or "overline".
  QString decoration = QStringLiteral("none");

  /// {color, fontSize, fontWeight, letterSpacing, wordSpacing, height,
  /// decoration, family}; absent values are left out.
  [[nodiscard]] QVariantMap toVariant() const;
  [[nodiscard]] static MyTextStyleData fromVariant(const QVariantMap& map);
};

/// The options of MyTextStyle::getStyle; every one may be left out.
struct MyTextStyleOptions {
  std::optional<QColor> color;
  QString decoration = QStringLiteral("none");
  std::optional<double> fontSize;
  std::optional<int> fontWeight;  ///< logical weight
  std::optional<double> height;
  std::optional<double> letterSpacing;
  bool muted = false;
  std::optional<MyTextStyleData> textStyle;
  std::optional<double> wordSpacing;
  bool xMuted = false;
};

/// What MyText is given (besides its text); `type` none is the general
/// constructor.
struct MyTextOptions {
  std::optional<MyTextType> type;
  std::optional<int> fontWeight;
  std::optional<double> letterSpacing;
  std::optional<double> fontSize;
  std::optional<QColor> color;
  bool muted = false;
  bool xMuted = false;
  QString decoration = QStringLiteral("none");
};

/// The text styles of the kit: one family ("Poppins"), one size, default
/// weight and letter spacing per type, and the map of logical to drawn weights.
/// QML reaches it as the singleton MyTextStyle (MyText uses it).
class MyTextStyle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  [[nodiscard]] static MyTextStyle* instance();
  static MyTextStyle* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] static const QList<MyTextType>& types();
  [[nodiscard]] static QString typeName(MyTextType type);
  [[nodiscard]] static std::optional<MyTextType> typeFromName(const QString& name);

  /// Fills the tables (called once at start, before the first screen).
  static void resetFontStyles();
  /// Empties the weight and spacing tables, as before resetFontStyles.
  static void resetForTesting();

  [[nodiscard]] static const QMap<MyTextType, double>& defaultTextSize();
  [[nodiscard]] static const QMap<MyTextType, int>& defaultTextFontWeight();
  [[nodiscard]] static const QMap<MyTextType, double>& defaultLetterSpacing();
  [[nodiscard]] static const QMap<int, int>& defaultFontWeight();

  /// The one style factory.
  [[nodiscard]] static MyTextStyleData getStyle(const MyTextStyleOptions& options);
  /// The builder of one type's style (MyTextStyle.bodyMedium …): the row's
  /// size and spacing, the given weight else the row's.
  [[nodiscard]] static MyTextStyleData forType(MyTextType type, MyTextStyleOptions options = {});
  /// The style a MyText without an explicit `style` draws with.
  [[nodiscard]] static MyTextStyleData forText(const MyTextOptions& options);

  /// QML: the style of a MyText. `type` "" is the general constructor;
  /// undefined options take the defaults.
  Q_INVOKABLE QVariantMap textStyle(const QString& type, const QVariant& fontWeight, const QVariant& letterSpacing,
                                    const QVariant& fontSize, const QVariant& color, bool muted, bool xMuted,
                                    const QString& decoration) const;
  /// QML: MyTextStyle.style("bodySmall", {fontWeight: 600, muted: true}).
  Q_INVOKABLE QVariantMap style(const QString& type, const QVariantMap& options = {}) const;
  /// QML: one builder per type, e.g. MyTextStyle.bodyMedium({muted: true}):
  /// the row's size and spacing, the given weight else the row's, and the
  /// given color, height, muted and xMuted.
  Q_INVOKABLE QVariantMap displayLarge(const QVariantMap& options = {}) const { return style(QStringLiteral("displayLarge"), options); }
  Q_INVOKABLE QVariantMap displayMedium(const QVariantMap& options = {}) const { return style(QStringLiteral("displayMedium"), options); }
  Q_INVOKABLE QVariantMap displaySmall(const QVariantMap& options = {}) const { return style(QStringLiteral("displaySmall"), options); }
  Q_INVOKABLE QVariantMap headlineLarge(const QVariantMap& options = {}) const { return style(QStringLiteral("headlineLarge"), options); }
  Q_INVOKABLE QVariantMap headlineMedium(const QVariantMap& options = {}) const { return style(QStringLiteral("headlineMedium"), options); }
  Q_INVOKABLE QVariantMap headlineSmall(const QVariantMap& options = {}) const { return style(QStringLiteral("headlineSmall"), options); }
  Q_INVOKABLE QVariantMap titleLarge(const QVariantMap& options = {}) const { return style(QStringLiteral("titleLarge"), options); }
  Q_INVOKABLE QVariantMap titleMedium(const QVariantMap& options = {}) const { return style(QStringLiteral("titleMedium"), options); }
  Q_INVOKABLE QVariantMap titleSmall(const QVariantMap& options = {}) const { return style(QStringLiteral("titleSmall"), options); }
  Q_INVOKABLE QVariantMap labelLarge(const QVariantMap& options = {}) const { return style(QStringLiteral("labelLarge"), options); }
  Q_INVOKABLE QVariantMap labelMedium(const QVariantMap& options = {}) const { return style(QStringLiteral("labelMedium"), options); }
  Q_INVOKABLE QVariantMap labelSmall(const QVariantMap& options = {}) const { return style(QStringLiteral("labelSmall"), options); }
  Q_INVOKABLE QVariantMap bodyLarge(const QVariantMap& options = {}) const { return style(QStringLiteral("bodyLarge"), options); }
  Q_INVOKABLE QVariantMap bodyMedium(const QVariantMap& options = {}) const { return style(QStringLiteral("bodyMedium"), options); }
  Q_INVOKABLE QVariantMap bodySmall(const QVariantMap& options = {}) const { return style(QStringLiteral("bodySmall"), options); }
  /// QML: getStyle with a map of options ({color, decoration, fontSize,
  /// fontWeight, height, letterSpacing, muted, textStyle, wordSpacing, xMuted}).
  Q_INVOKABLE QVariantMap getStyleMap(const QVariantMap& options) const;
  /// The registered family that draws Poppins at a drawn weight (some weights
  /// register under a family of their own, such as "Poppins SemiBold").
  Q_INVOKABLE QString family(int drawnWeight) const;
  /// QML (MyText): calls the text's `_fit()` once, after the events at hand
  /// (a change of width and of text together fit it once).
  Q_INVOKABLE void fitLater(QObject* text);
  /// QML (MyText): the largest pixel size from `pixelSize` down to
  /// `minimumPixelSize` at which the widest run of the text that a line cannot
  /// break (a word, as lines break) fits in `width`, drawn in `font` at that
  /// size; `pixelSize` when it fits as it is (a text that may be drawn as rich
  /// text counts as fitting, unless it is drawn `plain`), -1 when it fits at
  /// none.
  Q_INVOKABLE int fittedPixelSize(const QString& text, const QFont& font, int pixelSize, int minimumPixelSize,
                                  double width, bool plain = false) const;

 private:
  explicit MyTextStyle(QObject* parent = nullptr);
  /// The texts to fit, in the order asked, and where each stands in it: a
  /// page of thousands of texts asks once per text.
  QList<QPointer<QObject>> m_toFit;
  QHash<const QObject*, qsizetype> m_toFitAt;
};
