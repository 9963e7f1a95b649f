#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>

/// Where the record operations of the kit (loads, saves, deletions) write a
/// failure that escapes them ("app.records").
Q_DECLARE_LOGGING_CATEGORY(lcRecords)

/// How a page tells its user how an operation on its records went. The texts
/// are the same either way; only where they show differs.
enum class Notices {
  /// Snack bars at the foot of the window: failures in red, successes in green.
  SnackBars,
  /// The titled "Error" and "Success" snack bars at the top of the window
  /// (the personal organiser's pages).
  Titled,
  /// The same titled snack bars, floating at the bottom of the window (the
  /// prediction histories).
  TitledBottom,
};

namespace RecordNotices {

/// Shows a failure the page's way.
void failure(Notices notices, const QString& text);
/// Shows a success the page's way.
void success(Notices notices, const QString& text);
/// The text of a failure an operation could not recover from (no session, no
/// connection, an answer that does not read): "phrase: Exception: message",
/// or the failure's own text when there is no phrase.
[[nodiscard]] QString failureText(const QString& phrase, const std::exception& error);

}  // namespace RecordNotices
