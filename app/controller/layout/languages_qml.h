#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

/// The application's languages for the language menus (QML singleton `Languages`).
class LanguagesQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Languages)
  QML_SINGLETON

  /// [{code, name}] in the order of the language list.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant list READ list CONSTANT)

 public:
  static LanguagesQml* create(QQmlEngine*, QJSEngine*);
  [[nodiscard]] static QVariantList list();

 private:
  explicit LanguagesQml(QObject* parent = nullptr) : QObject(parent) {}
};
