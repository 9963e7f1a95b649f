#include "record_notices.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/utils/dialogs.h"

Q_LOGGING_CATEGORY(lcRecords, "app.records")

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

QString failureText(const QString& phrase, const std::exception& error) {
  return phrase.isEmpty() ? exceptionText(error) : phrase + QStringLiteral(": ") + exceptionText(error);
}

}  // namespace RecordNotices
