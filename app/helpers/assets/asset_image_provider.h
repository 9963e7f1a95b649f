#pragma once

#include <QQuickImageProvider>

/// The bundle's pictures as "image://asset/<key>" (Assets.picture). Qt Quick
/// asks every image decoder plug-in which formats it reads the first time it
/// shows a picture from a file, loading all of them; this provider reads a
/// picture with its own format's decoder alone, so the sign-in page's first
/// frame loads the JPEG decoder and nothing else.
///
/// A requested size (the Image's sourceSize) scales the picture as it is
/// decoded, keeping its proportions: by the one side given, or, when both
/// are, so that it covers both (the pictures asked for that way are cropped).
/// "<key>?radius=R" with both sides asked for gives the picture cropped to
/// exactly that size, its corners rounded to R (of its pixels) and clear.
class AssetImageProvider : public QQuickImageProvider {
 public:
  AssetImageProvider();

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  /// The size a picture of `original` size is decoded at for `requested`;
  /// invalid for its own size.
  [[nodiscard]] static QSize scaledSize(const QSize& original, const QSize& requested);

  /// Registers the provider as "asset" with an engine that has none.
  static void install(QQmlEngine* engine);
};
