/*
 * Chooses the words and the snack bar for the outcome of a record operation. FailureWords joins a
 * page's phrase with a cause taken from plain text or from an exception's type; refusedText does
 * the same for an answer that says no, borrowing FailureWords for the joining and for stripping a
 * repeated phrase. The texts are built without showing anything; failure and success only display
 * what they are handed.
 */
#include "record_notices.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/request_utils.h"

Q_LOGGING_CATEGORY(lcRecords, "app.records")

QString FailureWords::text(const QString& cause) const {
  // Without a phrase the cause stands alone, even when shows asks for the phrase only.
  if (phrase.isEmpty()) return cause;
  switch (shows) {
    case Shows::PhraseAndCause:
      return phrase + joiner + cause;
    case Shows::Phrase:
      return phrase;
    case Shows::Cause:
      return cause;
  }
  return cause;
}

QString FailureWords::text(const std::exception& error) const {
  const auto* appError = dynamic_cast<const AppException*>(&error);
  // Only this combination puts a phrase before the cause, so only here can the phrase be doubled;
  // other cases go straight to the exception's own text below.
  if (appError != nullptr && !phrase.isEmpty() && shows == Shows::PhraseAndCause) {
    // The phrase says what failed; a status the gateway answered says why.
    if (const auto* statusFailure = dynamic_cast<const Utils::StatusFailure*>(&error)) {
      return text(refusalText(statusFailure->statusWords()));
    }
    // A read that got no answer: the network's cause says why.
    if (const auto* transportFailure = dynamic_cast<const Utils::TransportFailure*>(&error)) {
      return text(refusalText(transportFailure->cause()));
    }
    // An answer that did not read: what was wrong with it says why.
    if (const auto* readFailure = dynamic_cast<const Utils::ReadFailure*>(&error)) {
      return text(refusalText(readFailure->cause()));
    }
    const QString& message = appError->message();
    if (message == phrase) return phrase;
    const QString own = ownWords(message);
    // A shorter result means the lead was cut: with phrase "Save failed", the message "Save
    // failed: disk full" leaves "disk full". An equal size means nothing was repeated, and the
    // full exception text is used.
    if (own.size() != message.size()) return text(refusalText(own));
  }
  return text(exceptionText(error));
}

QString FailureWords::ownWords(const QString& message) const {
  const QString lead = phrase + joiner;
  // The phrase test matters: with an empty phrase the lead would be the joiner alone, and a
  // message starting with it would lose those characters.
  return !phrase.isEmpty() && message.startsWith(lead) ? message.mid(lead.size()) : message;
}

namespace RecordNotices {

namespace {

Utils::SnackBarPlace placeOf(Notices notices) {
  return notices == Notices::TitledBottom ? Utils::SnackBarPlace::Bottom : Utils::SnackBarPlace::Top;
}

}  // namespace

void failure(Notices notices, const QString& text) {
  if (notices == Notices::SnackBars) {
    Utils::showSnackBar(text);
  } else {
    Utils::showTitledSnackBar(Translator::translate(QStringLiteral("error_title")), text, Utils::kErrorColor, placeOf(notices));
  }
}

void success(Notices notices, const QString& text) {
  if (notices == Notices::SnackBars) {
    Utils::showSnackBar(text, Utils::kSuccessColor);
  } else {
    Utils::showTitledSnackBar(Translator::translate(QStringLiteral("success_title")), text, Utils::kSuccessColor, placeOf(notices));
  }
}

QString failureText(const QString& phrase, const std::exception& error) { return FailureWords(phrase).text(error); }

QString refusedText(const FailureWords& words, RefusalWords refusal, const QString& gatewayWords, int status) {
  // A service that words its refusal with the page's own phrase.
  if (refusal != RefusalWords::Alone && !words.phrase.isEmpty() && gatewayWords == words.phrase) {
    // The default status 0 also ends here, as there is no error status to name as the cause.
    if (status < 400) return words.phrase;
    const QString cause = Utils::statusWords(status);
    if (refusal == RefusalWords::AfterPhrase) return words.phrase + words.joiner + cause;
    // Pages that show only the phrase or only the cause fall through to the switch, where
    // AsFailure words them without a doubled phrase.
    if (words.shows == FailureWords::Shows::PhraseAndCause) return words.text(refusalText(cause));
  }
  switch (refusal) {
    case RefusalWords::Alone:
      return gatewayWords;
    case RefusalWords::AfterPhrase:
      return words.phrase.isEmpty() ? gatewayWords : words.phrase + words.joiner + words.ownWords(gatewayWords);
    case RefusalWords::AsFailure:
      // The leading phrase is stripped only when text() will put it back in front; otherwise the
      // gateway's words are kept whole.
      return words.text(refusalText(words.shows == FailureWords::Shows::PhraseAndCause ? words.ownWords(gatewayWords)
                                                                                       : gatewayWords));
  }
  return gatewayWords;
}

}  // namespace RecordNotices
