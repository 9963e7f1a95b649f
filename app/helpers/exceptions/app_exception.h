#pragma once

#include <QString>

#include <exception>

/// A failure with a message meant for the user (usually already translated).
/// Its text form is "Exception: " followed by the message, as controllers show it.
class AppException : public std::exception {
 public:
  explicit AppException(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

  [[nodiscard]] const QString& message() const { return m_message; }
  [[nodiscard]] virtual QString toString() const { return QStringLiteral("Exception: ") + m_message; }
  [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

 private:
  QString m_message;
  QByteArray m_utf8;
};
