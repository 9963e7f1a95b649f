#pragma once

#include <QString>

#include <exception>

/// Root of the interface kit's own failures.
class MyException : public std::exception {
 public:
  explicit MyException(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

  [[nodiscard]] const QString& message() const { return m_message; }
  [[nodiscard]] virtual QString toString() const { return m_message; }
  [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

 private:
  QString m_message;
  QByteArray m_utf8;
};

/// A kit failure that carries a message for the developer.
class BaseException : public MyException {
 public:
  using MyException::MyException;
};

/// The kit router was asked for a route its list does not hold.
class RouteException : public BaseException {
 public:
  using BaseException::BaseException;
  [[nodiscard]] QString toString() const override {
    return QStringLiteral("RouteException{message: ") + message() + QLatin1Char('}');
  }
};
