/*
 * Turns an unsuccessful form request into messages for the user. A request that was answered with
 * a refusal is split between the form's fields and the snack bar, while one that threw goes to the
 * snack bar alone.
 */
#include "auth_form_result.h"

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/dialogs.h"

namespace AuthForm {

void showRefusal(MyFormValidator* validator, const Utils::ResultMap& result, const QStringList& shownFields) {
  if (!result.errors.isEmpty()) {
    validator->showErrorsOnce(result.errorsMap());
    QStringList unplaced;
    // Only the first message of an unshown field is reported, one line for each such field.
    for (const auto& [field, messages] : result.errors) {
      if (!shownFields.contains(field)) unplaced.append(messages.value(0));
    }
    if (!unplaced.isEmpty()) Utils::showSnackBar(unplaced.join(QLatin1Char('\n')), Utils::kErrorColor);
  }
  if (!result.error.isEmpty()) Utils::showSnackBar(result.error, Utils::kErrorColor);
}

void showFailure(const std::exception& error) {
  // An AppException supplies its own message; other exceptions fall back to what(), read as UTF-8.
  const auto* known = dynamic_cast<const AppException*>(&error);
  const QString detail = known ? known->message() : QString::fromUtf8(error.what());
  Utils::showSnackBar(Translator::translate(QStringLiteral("an_error_occurred")) + QStringLiteral(", ") +
                          Translator::translate(QStringLiteral("please_try_again_later")) + QLatin1Char(' ') + detail,
                      Utils::kErrorColor);
}

}  // namespace AuthForm
