#pragma once

#include <QObject>
#include <QQmlEngine>

/// Base of every controller: views bind to its properties, and update()
/// re-evaluates every binding that reads a property notified by `updated`.
/// The registry runs onInit() once after creating it and onClose() before
/// deleting it with its route. Every controller redraws when the language
/// changes.
class ReactiveController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Controllers come from ControllerRegistry")

  /// Grows with every update().
  Q_PROPERTY(int revision READ revision NOTIFY updated)

 public:
  explicit ReactiveController(QObject* parent = nullptr);

  [[nodiscard]] int revision() const { return m_revision; }

  /// Asks every view bound to this controller to rebuild.
  Q_INVOKABLE void update();

  virtual void onInit() {}
  /// Called by the page once its first frame is up.
  Q_INVOKABLE virtual void onReady() {}
  virtual void onClose() {}

 signals:
  void updated();

 private:
  int m_revision = 0;
};
