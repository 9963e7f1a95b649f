#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

/// What the kit's colour picker (MyColorPicker) shows of a colour, and the
/// colour of its hue, saturation, value and alpha (QML singleton ColorPicking).
class ColorPicking : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit ColorPicking(QObject* parent = nullptr) : QObject(parent) {}

  /// The colour of a hue (0-1, 1 is 0 again), saturation, value and alpha
  /// (each 0-1, kept in range).
  Q_INVOKABLE static QColor fromHsva(double hue, double saturation, double value, double alpha);
  /// The colour's {hue, saturation, value, alpha}, each 0-1; a grey keeps
  /// `fallbackHue` (it has none of its own).
  Q_INVOKABLE static QVariantMap toHsva(const QColor& color, double fallbackHue = 0);
  /// The value rows: "RGB" with red, green and blue (0-255), "HSV" with the
  /// hue in degrees and saturation and value in percent, "HSL" likewise, each
  /// {"name", "values": [three texts]}.
  Q_INVOKABLE static QVariantList labels(const QColor& color, double hue);
};
