/*
 * Builds a form of five text fields and one gender choice, and passes submit and reset on to its
 * validator. The text fields each have a text controller, while the gender field has none: its
 * value comes in through onGenderChanged, which keeps m_gender and the validator's value in step.
 */
#include "validation_controller.h"

#include <QMetaEnum>

QString Gender::textOf(Value value) {
  // The text comes from the enum key itself, so Female gives "Gender.female", and renaming a key
  // changes the value the form keeps.
  return QStringLiteral("Gender.") + QString::fromLatin1(QMetaEnum::fromType<Value>().valueToKey(value)).toLower();
}

QString Gender::labelOf(Value value) {
  const QString name = QString::fromLatin1(QMetaEnum::fromType<Value>().valueToKey(value)).toLower();
  return name.left(1).toUpper() + name.mid(1);
}

std::optional<QString> GenderValidator::validate(const std::optional<QString>&, bool, const QVariantMap&) const {
  // No error text means the rule passes.
  return std::nullopt;
}

ValidationController::ValidationController(QObject* parent)
    : MyController(parent), m_validator(new MyFormValidator(this)) {
  const auto textField = [this](const QString& name, const QString& label,
                                QList<MyFieldValidatorRulePtr> rules = {}) {
    m_validator->addField(name, {.required = true,
                                 .label = label,
                                 .validators = std::move(rules),
                                 .controller = new TextFieldController(m_validator)});
  };
  textField(QStringLiteral("full_name"), QStringLiteral("Full Name"));
  textField(QStringLiteral("email"), QStringLiteral("Email"), {std::make_shared<MyEmailValidator>()});
  textField(QStringLiteral("city"), QStringLiteral("City"));
  textField(QStringLiteral("state"), QStringLiteral("State"));
  textField(QStringLiteral("password"), QStringLiteral("Password"), {std::make_shared<MyLengthValidator>(6, 10)});
  m_validator->addField(QStringLiteral("gender"),
                        {.required = true,
                         .label = QStringLiteral("Gender"),
                         .validators = {std::make_shared<GenderValidator>()}});
}

QVariantList ValidationController::genders() {
  QVariantList entries;
  for (const Gender::Value value : {Gender::Male, Gender::Female, Gender::None}) {
    entries.append(QVariantMap{{QStringLiteral("text"), Gender::labelOf(value)},
                               {QStringLiteral("value"), Gender::textOf(value)}});
  }
  return entries;
}

void ValidationController::onGenderChanged(const QString& value) {
  m_gender = value;
  // An empty choice is stored as an invalid QVariant, not as empty text, so the form holds no
  // gender at all.
  m_validator->setValue(QStringLiteral("gender"), value.isEmpty() ? QVariant() : QVariant(value));
  update();
}

// The result is not needed here: nothing follows a successful check.
void ValidationController::onSubmitBasicForm() { m_validator->validateForm(); }

void ValidationController::onResetBasicForm() {
  m_validator->resetForm();
  // The drop-down goes back to no choice with the rest of the form.
  onGenderChanged(QString());
}
