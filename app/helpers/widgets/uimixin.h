#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

/// An outline border of a text field.
struct InputBorder {
  double radius = 12;
  double width = 1;
  QColor color;
  /// "center" (the stroke straddles the edge) or "inside".
  QString strokeAlign;

  [[nodiscard]] QVariantMap toVariant() const;
};

/// The look shared by screens and controllers: the text-field borders, the
/// compact density and the thousands separators. QML reaches it as the
/// singleton UIMixin; its borders follow the theme.
class UIMixin : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// {radius: 12, width: 1, color: on-surface at alpha 80, strokeAlign: "center"}
  Q_PROPERTY(QVariantMap outlineInputBorder READ outlineInputBorderMap NOTIFY changed)
  /// {radius: 12, width: 1, color: the focus colour (0xFF275AC5 in the light theme), strokeAlign: "inside"}
  Q_PROPERTY(QVariantMap focusedInputBorder READ focusedInputBorderMap NOTIFY changed)
  /// {horizontal: -4, vertical: -4}
  Q_PROPERTY(QVariantMap getCompactDensity READ compactDensityMap CONSTANT)

 public:
  [[nodiscard]] static UIMixin* instance();
  static UIMixin* create(QQmlEngine*, QJSEngine*);

  [[nodiscard]] static InputBorder outlineInputBorder();
  [[nodiscard]] static InputBorder focusedInputBorder();
  /// The compact visual density: −4 horizontally and vertically.
  [[nodiscard]] static std::pair<int, int> getCompactDensity();
  /// "1234567" → "1,234,567", grouped as the current language groups
  /// (Utils::groupedNumber: "1 234 567" in French). Only the integer digits
  /// are grouped: a leading sign and everything from the first character
  /// that is not a digit (a fraction, its decimal sign the language's) are
  /// kept as they are.
  Q_INVOKABLE static QString numberFormatter(const QString& text);

  [[nodiscard]] QVariantMap outlineInputBorderMap() const { return outlineInputBorder().toVariant(); }
  [[nodiscard]] QVariantMap focusedInputBorderMap() const { return focusedInputBorder().toVariant(); }
  [[nodiscard]] QVariantMap compactDensityMap() const;

 signals:
  void changed();

 private:
  explicit UIMixin(QObject* parent = nullptr);
};
