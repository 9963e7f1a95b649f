#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

/// A rule of a form field: a message when the value breaks it, none when it is kept.
class MyFieldValidatorRule {
 public:
  virtual ~MyFieldValidatorRule() = default;
  /// `value` is none when the field has no value; `data` is the form's current data.
  [[nodiscard]] virtual std::optional<QString> validate(const std::optional<QString>& value, bool required,
                                                        const QVariantMap& data) const = 0;
};

using MyFieldValidatorRulePtr = std::shared_ptr<const MyFieldValidatorRule>;

/// "Please enter valid email" for a required, filled field that is no address.
class MyEmailValidator final : public MyFieldValidatorRule {
 public:
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool required,
                                                const QVariantMap& data) const override;
};

/// A name between min and max characters.
class MyNameValidator final : public MyFieldValidatorRule {
 public:
  MyNameValidator(int min, int max) : m_min(min), m_max(max) {}
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool required,
                                                const QVariantMap& data) const override;

 private:
  int m_min;
  int m_max;
};

/// A text between min and max characters (passwords, phone numbers).
class MyLengthValidator final : public MyFieldValidatorRule {
 public:
  MyLengthValidator(int min, int max) : m_min(min), m_max(max) {}
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool required,
                                                const QVariantMap& data) const override;

 private:
  int m_min;
  int m_max;
};
