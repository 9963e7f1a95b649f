/*
 * Validates a form's fields by name and keeps the messages on show. A value comes from the field's
 * text controller while that lives, else from what setValue stored. runValidation decides one
 * field's message; validateForm applies it in registration order, checkAgain to one field already
 * showing a message, and sayAgain to shown messages after a language change. m_shownValues and
 * m_gatewayShown go with m_fieldErrors: the value each message was made for, and the fields whose
 * message came from m_errors.
 */
#include "my_form_validator.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/json_utils.h"

#include <QJsonValue>

namespace {

// "first name" gives "First Name"; an underscore does not split words.
QString labelFromName(const QString& name) {
  QStringList words = name.split(QLatin1Char(' '));
  for (QString& word : words) {
    if (!word.isEmpty()) word = word.left(1).toUpper() + word.mid(1).toLower();
  }
  return words.join(QLatin1Char(' '));
}

}  // namespace

MyFormValidator::MyFormValidator(QObject* parent) : QObject(parent) {
  connect(AppNotifier::instance(), &AppNotifier::languageChanged, this, &MyFormValidator::sayAgain);
}

// Judges each shown field with the value its message was made for, so an edit of that field since
// then is not judged here. A field that now passes keeps its old text.
void MyFormValidator::sayAgain() {
  QVariantMap shown = m_fieldErrors;
  for (auto it = shown.begin(); it != shown.end(); ++it) {
    // The rules cannot word a text taken from m_errors again, so it stays as it was shown.
    if (m_gatewayShown.contains(it.key())) continue;
    if (std::optional<QString> message = runValidation(it.key(), m_shownValues.value(it.key()))) *it = *message;
  }
  setFieldErrors(std::move(shown));
}

void MyFormValidator::setFieldErrors(QVariantMap shown) {
  if (shown == m_fieldErrors) return;
  m_fieldErrors = std::move(shown);
  ++m_messagesRevision;
  emit fieldErrorsChanged();
}

// Registering a name again replaces its options but keeps its place in the order, and its former
// controller when none is given.
void MyFormValidator::addField(const QString& name, FieldOptions options) {
  if (!m_fields.contains(name)) m_order.append(name);
  m_fields.insert(name, Field{options.required, options.label, options.labelKey, options.validators});
  if (options.controller != nullptr) m_controllers.insert(name, options.controller);
}

std::optional<MyFormValidator::Validation> MyFormValidator::getValidation(const QString& name) {
  if (!m_fields.contains(name)) return std::nullopt;
  QPointer<MyFormValidator> self(this);
  return Validation([self, name](const QVariant& value) -> std::optional<QString> {
    if (!self) return std::nullopt;
    return self->runValidation(name, value);
  });
}

QString MyFormValidator::validate(const QString& name, const QVariant& value) {
  if (!m_fields.contains(name)) return {};
  return runValidation(name, value).value_or(QString());
}

// The first failure wins: an error stored in m_errors, then an empty required field, then the
// rules in order. No value means that the field passes or is unknown. `data` lets a caller share
// one reading of the form between fields.
std::optional<QString> MyFormValidator::runValidation(const QString& name, const QVariant& value,
                                                     const QVariantMap* data) {
  auto it = m_fields.find(name);
  if (it == m_fields.end()) return std::nullopt;
  if (!it->label) it->label = labelFromName(name);

  const QString serverError = getError(name);
  if (!serverError.isNull()) return serverError;

  const std::optional<QString> text = value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
  if (it->required && (!text || text->isEmpty())) {
    const QString label = it->labelKey ? Translator::translate(*it->labelKey) : *it->label;
    return Translator::translateOr(QStringLiteral("field_is_required"), QStringLiteral("%1 is required")).arg(label);
  }

  // Copied: a rule may not change the field's list while it runs.
  const QList<MyFieldValidatorRulePtr> rules = it->validators;
  // Filled at the first rule when the caller gave no data, then reused by the rest; a field
  // without rules reads nothing.
  std::optional<QVariantMap> read;
  for (const MyFieldValidatorRulePtr& rule : rules) {
    if (data == nullptr) data = &read.emplace(getData());
    if (std::optional<QString> message = rule->validate(text, it->required, *data)) return message;
  }
  return std::nullopt;
}

TextFieldController* MyFormValidator::getController(const QString& name) const {
  return m_controllers.value(name).data();
}

std::function<void(const QVariant&)> MyFormValidator::onChanged(const QString& name) {
  QPointer<MyFormValidator> self(this);
  return [self, name](const QVariant& value) {
    if (self) self->setValue(name, value);
  };
}

void MyFormValidator::setValue(const QString& name, const QVariant& value) { m_fieldValues.insert(name, value); }

void MyFormValidator::addErrors(const QVariantMap& errors) {
  for (auto it = errors.cbegin(); it != errors.cend(); ++it) m_errors.insert(it.key(), it.value());
}

// A list such as ["Taken", "Too short"] is answered by its first entry; an empty list is converted
// as a whole. A name without an entry gives a null string, which is what callers test for.
QString MyFormValidator::getError(const QString& name) const {
  const auto it = m_errors.constFind(name);
  if (it == m_errors.cend()) return {};
  if (it->typeId() == QMetaType::QVariantList || it->typeId() == QMetaType::QStringList) {
    const QVariantList list = it->toList();
    if (!list.isEmpty()) return Utils::jsonPlainText(QJsonValue::fromVariant(list.first()));
  }
  return Utils::jsonPlainText(QJsonValue::fromVariant(*it));
}

void MyFormValidator::clearErrors() { m_errors.clear(); }

// The errors outrank the rules for this one validation. Clearing comes last and empties m_errors
// entirely, while the messages made from it stay on show.
void MyFormValidator::showErrorsOnce(const QVariantMap& errors) {
  addErrors(errors);
  validateForm();
  clearErrors();
}

// Only a field's first message is used. With formFields {"email"}, the errors email: ["Taken"] and
// plan: ["Full"] show "Taken" at email and return "Full".
QString MyFormValidator::showFieldErrors(const QList<std::pair<QString, QStringList>>& errors,
                                         const QStringList& formFields) {
  QVariantMap own;
  QString rest;
  for (const auto& [field, messages] : errors) {
    const QString message = messages.value(0);
    if (formFields.contains(field)) {
      own.insert(field, message);
    } else {
      rest += message;
    }
  }
  if (!own.isEmpty()) showErrorsOnce(own);
  return rest;
}

QVariant MyFormValidator::currentValue(const QString& name) const {
  if (const TextFieldController* controller = m_controllers.value(name).data()) return controller->text();
  return m_fieldValues.value(name);
}

bool MyFormValidator::validateForm() {
  if (!anythingMounted()) return false;
  QVariantMap shown;
  m_shownValues.clear();
  m_gatewayShown.clear();
  // Copied: registering a field from a rule must not disturb the walk.
  const QStringList names = m_order;
  // The form's data, read once for every field's rules (not once per field).
  const QVariantMap data = getData();
  QString firstFailing;
  for (const QString& name : names) {
    // Without a form key only mounted fields are judged; with one, every registered field is.
    if (!m_formKey && !m_mounted.contains(name)) continue;
    const QVariant value = currentValue(name);
    if (std::optional<QString> message = runValidation(name, value, &data)) {
      shown.insert(name, *message);
      m_shownValues.insert(name, value);
      if (!getError(name).isNull()) m_gatewayShown.insert(name);
      if (firstFailing.isNull()) firstFailing = name;
    }
  }
  const bool passed = shown.isEmpty();
  setFieldErrors(std::move(shown));
  // Sent after the messages are set, so that the field comes into sight with its message already
  // there.
  if (!firstFailing.isNull()) emit revealWanted(firstFailing);
  return passed;
}

void MyFormValidator::checkAgain(const QString& name) {
  // Only a field already showing a message is judged, so this never adds one to a field that has
  // none.
  if (!m_fieldErrors.contains(name)) return;
  const QVariant value = currentValue(name);
  const std::optional<QString> message = runValidation(name, value);
  m_gatewayShown.remove(name);
  if (message) {
    m_shownValues.insert(name, value);
    if (!getError(name).isNull()) m_gatewayShown.insert(name);
    if (m_fieldErrors.value(name).toString() == *message) return;
    m_fieldErrors.insert(name, *message);
  } else {
    m_shownValues.remove(name);
    m_fieldErrors.remove(name);
  }
  ++m_messagesRevision;
  emit fieldErrorsChanged();
}

void MyFormValidator::resetForm() {
  if (!anythingMounted()) return;
  for (const QPointer<TextFieldController>& controller : std::as_const(m_controllers)) {
    if (controller) controller->clear();
  }
  m_shownValues.clear();
  m_gatewayShown.clear();
  setFieldErrors({});
}

QVariantMap MyFormValidator::getData() const {
  // Starts from the stored values, including those of unregistered names; a live controller's text
  // then replaces the stored one.
  QVariantMap data = m_fieldValues;
  for (const QString& name : m_order) {
    if (const TextFieldController* controller = m_controllers.value(name).data()) data.insert(name, controller->text());
  }
  return data;
}

void MyFormValidator::setFormKey(QObject* form) { m_formKey = form; }

// Counted, since a name can be mounted more than once: after two mounts, one unmount leaves 1 and
// the field is still mounted.
void MyFormValidator::mountField(const QString& name) { ++m_mounted[name]; }

void MyFormValidator::unmountField(const QString& name) {
  const auto it = m_mounted.find(name);
  if (it == m_mounted.end()) return;
  if (--*it <= 0) m_mounted.erase(it);
}

void MyFormValidator::mountFields(const QStringList& names) {
  for (const QString& name : names) mountField(name);
}

void MyFormValidator::unmountFields(const QStringList& names) {
  for (const QString& name : names) unmountField(name);
}

void MyFormValidator::reveal(const QString& name) { emit revealWanted(name); }
