/*
 * Checks one field's text against a rule and answers with a translated message when the text
 * breaks it, or with nothing when it passes. The rules hold no state that changes and do not look
 * at the form's other data. A missing value passes them all; what an empty text does depends on
 * whether the field is required.
 */
#include "my_validators.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/utils/text_utils.h"

#include <QLoggingCategory>

// QtInfoMsg keeps this category's debug output off by default, so the name rule's log line appears
// only once logging rules switch it on.
Q_LOGGING_CATEGORY(lcValidators, "app.forms", QtInfoMsg)

namespace {
// A rule applies to a value that exists and is either required or filled in.
bool inForce(const std::optional<QString>& value, bool required) {
  // With a minimum of 2, an empty optional field passes, while an empty required one goes on to
  // the length check and fails there, since 0 < 2.
  return value.has_value() && (required || !value->isEmpty());
}
}  // namespace

std::optional<QString> MyEmailValidator::validate(const std::optional<QString>& value, bool required,
                                                  const QVariantMap&) const {
  // An optional field passes whatever text it holds.
  if (!required || !value || value->isEmpty()) return std::nullopt;
  if (!MyStringUtils::isEmail(*value)) return Translator::translateOr(QStringLiteral("please_enter_valid_email"), QStringLiteral("Please enter valid email"));
  return std::nullopt;
}

std::optional<QString> MyNameValidator::validate(const std::optional<QString>& value, bool required,
                                                 const QVariantMap&) const {
  // Never the value itself: it is the user's own text.
  qCDebug(lcValidators).noquote() << QStringLiteral("Validating field: required=%1, min=%2, max=%3")
                                         .arg(required ? QStringLiteral("true") : QStringLiteral("false"))
                                         .arg(m_min)
                                         .arg(m_max);
  if (!inForce(value, required)) return std::nullopt;
  if (value->length() < m_min) {
    // The limit is filled in after translation, so each translation has to keep the %1.
    return Translator::translateOr(QStringLiteral("name_at_least_characters"),
                                   QStringLiteral("Name should be at least %1 characters long"))
        .arg(m_min);
  }
  if (value->length() > m_max) {
    return Translator::translateOr(QStringLiteral("name_at_most_characters"),
                                   QStringLiteral("Name should be at most %1 characters long"))
        .arg(m_max);
  }
  return std::nullopt;
}

std::optional<QString> MyLengthValidator::validate(const std::optional<QString>& value, bool required,
                                                   const QVariantMap&) const {
  if (!inForce(value, required)) return std::nullopt;
  if (value->length() < m_min) {
    return Translator::translateOr(QStringLiteral("longer_than_characters"), QStringLiteral("Longer than %1 characters"))
        .arg(m_min);
  }
  // Lengths count UTF-16 units: a character outside the basic plane, such as many emoji, counts as
  // two.
  if (value->length() > m_max) {
    return Translator::translateOr(QStringLiteral("lesser_than_characters"), QStringLiteral("Lesser than %1 characters"))
        .arg(m_max);
  }
  return std::nullopt;
}
