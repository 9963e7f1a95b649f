#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

/// The asset bundle for the views (QML singleton `Assets`).
class AssetsQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Assets)
  QML_SINGLETON

 public:
  static AssetsQml* create(QQmlEngine*, QJSEngine*);

  /// The file URL of an asset key such as "assets/images/dummy/logo.png";
  /// an empty URL for a key that would leave the bundle.
  Q_INVOKABLE static QUrl url(const QString& key);
  /// A picture of the bundle, for an Image's source: read with its own
  /// format's decoder alone (AssetImageProvider); an empty URL for a key
  /// that would leave the bundle.
  Q_INVOKABLE static QUrl picture(const QString& key);

 private:
  explicit AssetsQml(QObject* parent = nullptr) : QObject(parent) {}
};
