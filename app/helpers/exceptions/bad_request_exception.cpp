/*
 * Carries the field errors of a refused request as an exception: fromResponse() parses the body,
 * the constructor builds the base message from the errors, and the accessors reshape the stored
 * list.
 */
#include "bad_request_exception.h"

#include "helpers/utils/request_utils.h"

// The base is initialised before the member, so describe() reads the errors before they are moved
// away.
BadRequestException::BadRequestException(FieldErrors errors)
    : AppException(describe(errors)), m_fieldErrors(std::move(errors)) {}

BadRequestException BadRequestException::fromResponse(const OrderedJsonObject& body) {
  return BadRequestException(Utils::ResultMap::fieldRefusal(body, 0).errors);
}

QVariantMap BadRequestException::fieldErrorsMap() const {
  // The map sorts by field name, so the answer's order is lost here.
  QVariantMap map;
  for (const auto& [field, messages] : m_fieldErrors) map.insert(field, messages);
  return map;
}

QString BadRequestException::allErrors() const {
  QStringList all;
  for (const auto& [field, messages] : m_fieldErrors) all.append(messages);
  return all.isEmpty() ? QStringLiteral("Unknown error") : all.join(QStringLiteral(" | "));
}

QString BadRequestException::describe(const FieldErrors& errors) {
  Utils::ResultMap result;
  result.errors = errors;
  return result.fieldsText();
}

QString BadRequestException::toString() const { return describe(m_fieldErrors); }
