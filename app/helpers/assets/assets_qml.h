#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

/// The asset bundle for the views (QML singleton `Assets`).
class AssetsQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Assets)
  QML_SINGLETON
  /// The window has drawn its first frame. A picture the first frame does
  /// without (the sign-in background) is asked for from then on, so that its
  /// decoding neither competes with that frame nor adds to its memory.
  Q_PROPERTY(bool firstFrameDrawn READ firstFrameDrawn NOTIFY firstFrameDrawnChanged)

 public:
  static AssetsQml* create(QQmlEngine*, QJSEngine*);
  [[nodiscard]] static AssetsQml* instance();

  [[nodiscard]] bool firstFrameDrawn() const { return m_firstFrameDrawn; }
  /// Called once the root view's window has drawn its first frame.
  static void markFirstFrameDrawn();

  /// The file URL of an asset key such as "assets/images/dummy/logo.png";
  /// an empty URL for a key that would leave the bundle.
  Q_INVOKABLE static QUrl url(const QString& key);
  /// A picture of the bundle, for an Image's source: read with its own
  /// format's decoder alone (AssetImageProvider); an empty URL for a key
  /// that would leave the bundle. With a radius (in pixels of the Image's
  /// sourceSize, which it then covers exactly) its corners are rounded.
  Q_INVOKABLE static QUrl picture(const QString& key, qreal radius = 0);

 signals:
  void firstFrameDrawnChanged();

 private:
  explicit AssetsQml(QObject* parent = nullptr) : QObject(parent) {}
  bool m_firstFrameDrawn = false;
};
