#pragma once

#include "app_exception.h"

#include <QString>

#include <exception>

/// The text form of a failure as controllers show it: "Exception: " followed
/// by its message (a failure of the platform's own kinds reads the same way).
[[nodiscard]] inline QString exceptionText(const std::exception& error) {
  if (const auto* appError = dynamic_cast<const AppException*>(&error)) return appError->toString();
  return QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
}

/// A write's refusal message (Utils::ResultMap::error) in the same form, so a
/// refused answer reads as a failure did.
[[nodiscard]] inline QString refusalText(const QString& message) { return AppException(message).toString(); }
