#include "record_notices.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/utils/dialogs.h"

Q_LOGGING_CATEGORY(lcRecords, "app.records")

QString FailureWords::text(const QString& cause) const {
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

QString FailureWords::text(const std::exception& error) const { return text(exceptionText(error)); }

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
    Utils::showTitledSnackBar(QStringLiteral("Error"), text, Utils::kErrorColor, placeOf(notices));
  }
}

void success(Notices notices, const QString& text) {
  if (notices == Notices::SnackBars) {
    Utils::showSnackBar(text, Utils::kSuccessColor);
  } else {
    Utils::showTitledSnackBar(QStringLiteral("Success"), text, Utils::kSuccessColor, placeOf(notices));
  }
}

QString failureText(const QString& phrase, const std::exception& error) { return FailureWords(phrase).text(error); }

QString refusedText(const FailureWords& words, RefusalWords refusal, const QString& gatewayWords) {
  switch (refusal) {
    case RefusalWords::Alone:
      return gatewayWords;
    case RefusalWords::AfterPhrase:
      return words.phrase.isEmpty() ? gatewayWords : words.phrase + words.joiner + gatewayWords;
    case RefusalWords::AsFailure:
      return words.text(refusalText(gatewayWords));
  }
  return gatewayWords;
}

}  // namespace RecordNotices
