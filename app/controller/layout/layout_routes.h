#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

/// Which frame a route's page is shown in.
class LayoutRoutes : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  [[nodiscard]] static LayoutRoutes* instance();
  static LayoutRoutes* create(QQmlEngine*, QJSEngine*);

  /// True for the pages open without a session (sign-in, registration,
  /// password reset, lock, signed-out, mail confirmation): they are framed by
  /// the sign-in layout.
  Q_INVOKABLE static bool isSignInRoute(const QString& name);
  /// True for a name that opens a page of the route table.
  Q_INVOKABLE static bool isKnownRoute(const QString& name);

 private:
  explicit LayoutRoutes(QObject* parent = nullptr);
};
