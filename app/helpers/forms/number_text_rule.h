#pragma once

#include "helpers/forms/my_validators.h"
#include "helpers/utils/formatters.h"

#include <QString>

/// A field of a number typed in the user's language (Utils::readDecimal, or
/// Utils::readWholeNumber when `whole`): a text that does not read is refused
/// with Utils::numberRefusal, saying how to write it, and stays as typed. An
/// empty text passes; register the field as required for one that must be there.
class NumberTextRule final : public MyFieldValidatorRule {
 public:
  explicit NumberTextRule(bool whole) : m_whole(whole) {}
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    if (!value || value->trimmed().isEmpty()) return std::nullopt;
    const bool reads = m_whole ? Utils::readWholeNumber(*value).has_value() : Utils::readDecimal(*value).has_value();
    if (reads) return std::nullopt;
    return Utils::numberRefusal(*value, m_whole);
  }

 private:
  bool m_whole;
};
