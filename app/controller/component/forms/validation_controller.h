#pragma once

#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"

#include <QStringList>

/// The genders the validation page's drop-down offers, in its order.
class Gender {
  Q_GADGET

 public:
  enum Value { Male, Female, None };
  Q_ENUM(Value)

  /// "Gender.male", "Gender.female", "Gender.none": the value the form keeps.
  [[nodiscard]] static QString textOf(Value value);
  /// The drop-down's label: "Male", "Female", "None".
  [[nodiscard]] static QString labelOf(Value value);
};

/// The gender field's rule: every value passes, chosen or not, so the field
/// fails only its required check.
class GenderValidator final : public MyFieldValidatorRule {
 public:
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool required,
                                                const QVariantMap& data) const override;
};

/// The gallery's form validation page: one sample form of six required
/// fields, checked only when Submit is pressed.
class ValidationController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The drop-down's entries: {text, value} with the label and "Gender.x".
  Q_PROPERTY(QVariantList genders READ genders CONSTANT)
  /// The chosen gender ("Gender.none", say), "" while none is chosen.
  Q_PROPERTY(QString gender READ gender NOTIFY updated)

 public:
  Q_INVOKABLE explicit ValidationController(QObject* parent = nullptr);

  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] static QVariantList genders();
  [[nodiscard]] QString gender() const { return m_gender; }

  /// The drop-down's choice, kept as the gender field's value.
  Q_INVOKABLE void onGenderChanged(const QString& value);
  /// Submit: every field shows its first error, or none.
  Q_INVOKABLE void onSubmitBasicForm();
  /// Clear: the texts, the chosen gender and the error texts go.
  Q_INVOKABLE void onResetBasicForm();

 private:
  MyFormValidator* m_validator;
  QString m_gender;
};
