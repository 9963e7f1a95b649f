#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

/// The gallery's accent texts drawn so that they read on the card under them
/// (QML singleton `GalleryInk`): a sample colour that reads already is kept;
/// one that does not is taken towards black on a light card and towards white
/// on a dark one, just far enough, so it keeps its hue.
class GalleryInk : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit GalleryInk(QObject* parent = nullptr) : QObject(parent) {}

  /// The contrast ratio of two opaque colours (1 to 21).
  [[nodiscard]] static double contrast(const QColor& a, const QColor& b);
  /// The colour, or its nearest shade towards black or white whose contrast
  /// with the background is at least `ratio` (4.5 for text, 3 for large text
  /// and glyphs). The alpha is kept.
  Q_INVOKABLE static QColor readable(const QColor& color, const QColor& background, double ratio = 4.5);
};
