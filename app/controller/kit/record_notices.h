#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <utility>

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

/// How a page words the failure of an operation: its own phrase (already
/// translated), the joiner between the phrase and the failure's text, and
/// what shows of the two. Pages word their failures differently ("phrase:
/// Exception: message", "phrase : Exception: message", the phrase alone);
/// the kit keeps the flow and takes the words from here.
struct FailureWords {
  enum class Shows {
    /// The phrase, the joiner and the failure's text ("Exception: message");
    /// the text alone when there is no phrase.
    PhraseAndCause,
    /// The phrase alone: the page names no cause.
    Phrase,
    /// The failure's text alone (the phrase still stands for a refusal that
    /// brings no words of its own).
    Cause,
  };

  QString phrase;
  QString joiner = QStringLiteral(": ");
  Shows shows = Shows::PhraseAndCause;

  FailureWords() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a phrase is the common case
  FailureWords(QString phrase, QString joiner = QStringLiteral(": "), Shows shows = Shows::PhraseAndCause)
      : phrase(std::move(phrase)), joiner(std::move(joiner)), shows(shows) {}
  /// The phrase alone, whatever the cause.
  [[nodiscard]] static FailureWords phraseAlone(QString phrase) {
    return FailureWords(std::move(phrase), QStringLiteral(": "), Shows::Phrase);
  }

  /// The text of a failure whose own text is `cause`.
  [[nodiscard]] QString text(const QString& cause) const;
  /// The text of a failure: its own text is "Exception: " and its message.
  /// After a phrase, a status the gateway answered (Utils::StatusFailure), a
  /// read that got no answer (Utils::TransportFailure) or an answer that did
  /// not read (Utils::ReadFailure) is the cause ("phrase: Exception: 500
  /// Internal Server Error", "phrase: Exception: Connection refused",
  /// "phrase: Exception: The gateway's answer is not JSON"), whatever the
  /// call's own failure text; the phrase is never said twice: a message that
  /// is the phrase itself leaves the phrase alone, one that begins with the
  /// phrase and the joiner keeps only what follows them.
  [[nodiscard]] QString text(const std::exception& error) const;
  /// The words of a failure's message after the phrase and the joiner it may
  /// begin with; the message itself otherwise.
  [[nodiscard]] QString ownWords(const QString& message) const;
};

/// How a refusal of the gateway (an answer that says no, with or without
/// words of its own) reads on a page.
enum class RefusalWords {
  /// The gateway's words alone.
  Alone,
  /// The page's phrase and joiner, then the gateway's words.
  AfterPhrase,
  /// As a failed call whose message the words are ("phrase : Exception:
  /// words", or the phrase alone on a page that names no cause): for a
  /// feature whose service turns refusals into failures.
  AsFailure,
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
/// The text of a refusal in the gateway's words, worded the page's way. Words
/// that are the page's phrase itself are not said twice: the cause then reads
/// as the answer's `status` in words (from 400 up), else the phrase stands alone.
[[nodiscard]] QString refusedText(const FailureWords& words, RefusalWords refusal, const QString& gatewayWords,
                                  int status = 0);

}  // namespace RecordNotices
