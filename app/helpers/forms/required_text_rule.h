#pragma once

#include "helpers/forms/my_validators.h"
#include "helpers/services/localizations/translator.h"

#include <QString>

/// A field that must not be empty, with a message of its own (a translation
/// key) in place of the validator's "<label> is required". Blanks count as
/// text unless `trimmed` is set. Register the field with required = false: the
/// gateway's message for the field still comes first.
class RequiredTextRule final : public MyFieldValidatorRule {
 public:
  explicit RequiredTextRule(QString messageKey, bool trimmed = false)
      : m_messageKey(std::move(messageKey)), m_trimmed(trimmed) {}
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    if (!value || (m_trimmed ? value->trimmed() : *value).isEmpty()) return Translator::translate(m_messageKey);
    return std::nullopt;
  }

 private:
  QString m_messageKey;
  bool m_trimmed;
};
