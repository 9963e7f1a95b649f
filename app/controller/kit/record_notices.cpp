#include "record_notices.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/utils/dialogs.h"

Q_LOGGING_CATEGORY(lcRecords, "app.records")

namespace RecordNotices {

void failure(Notices notices, const QString& text) {
  if (notices == Notices::Titled) {
    Utils::showTitledSnackBar(QStringLiteral("Error"), text);
  } else {
    Utils::showSnackBar(text);
  }
}

void success(Notices notices, const QString& text) {
  if (notices == Notices::Titled) {
    Utils::showTitledSnackBar(QStringLiteral("Success"), text, Utils::kSuccessColor);
  } else {
    Utils::showSnackBar(text, Utils::kSuccessColor);
  }
}

QString failureText(const QString& phrase, const std::exception& error) {
  return phrase.isEmpty() ? exceptionText(error) : phrase + QStringLiteral(": ") + exceptionText(error);
}

}  // namespace RecordNotices
