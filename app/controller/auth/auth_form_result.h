#pragma once

#include "helpers/forms/my_form_validator.h"
#include "helpers/utils/request_utils.h"

#include <QString>
#include <QStringList>

#include <exception>

/// How the sign-in family's forms (registration, password reset, lock) show a
/// gateway's answer that was not a success.
namespace AuthForm {

/// The answer's field messages go under the shown fields (validated once, then
/// forgotten so the next validation runs the local checks only); a message for
/// a field the page does not show, and the answer's "error", go to a red snack
/// bar, so that no refusal passes unseen.
void showRefusal(MyFormValidator* validator, const Utils::ResultMap& result, const QStringList& shownFields);

/// A request that could not be made at all: a red snack bar with the
/// translated "an error occurred, please try again later" and the failure's text.
void showFailure(const std::exception& error);

}  // namespace AuthForm
