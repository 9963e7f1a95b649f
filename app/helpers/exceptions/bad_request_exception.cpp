#include "bad_request_exception.h"

#include <QJsonArray>

namespace {

void put(BadRequestException::FieldErrors& errors, const QString& key, QStringList messages) {
  for (auto& [field, existing] : errors) {
    if (field == key) {
      existing = std::move(messages);
      return;
    }
  }
  errors.append({key, std::move(messages)});
}

void addEntries(BadRequestException::FieldErrors& errors, const OrderedJsonObject& object, const QString& prefix) {
  for (const OrderedJsonObject::Entry& entry : object.entries()) {
    const QString key = prefix.isEmpty() ? entry.key : prefix + QLatin1Char('.') + entry.key;
    const QJsonValue& value = entry.value;
    if (value.isNull() || value.isUndefined()) continue;
    if (value.isArray()) {
      QStringList messages;
      for (const QJsonValue& item : value.toArray()) messages.append(Utils::jsonPlainText(item));
      put(errors, key, messages);
    } else if (entry.nested) {
      addEntries(errors, *entry.nested, key);
    } else {
      put(errors, key, {Utils::jsonPlainText(value)});
    }
  }
}

}  // namespace

BadRequestException::BadRequestException(FieldErrors errors)
    : AppException(describe(errors)), m_fieldErrors(std::move(errors)) {}

BadRequestException BadRequestException::fromResponse(const OrderedJsonObject& body) {
  FieldErrors errors;
  if (body.contains(QStringLiteral("detail"))) {
    errors.append({QStringLiteral("non_field_errors"), {Utils::jsonPlainText(body.value(QStringLiteral("detail")))}});
  } else {
    addEntries(errors, body, QString());
  }
  return BadRequestException(std::move(errors));
}

QVariantMap BadRequestException::fieldErrorsMap() const {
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
  QStringList entries;
  for (const auto& [field, messages] : errors) {
    entries.append(field + QStringLiteral(": [") + messages.join(QStringLiteral(", ")) + QLatin1Char(']'));
  }
  return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString BadRequestException::toString() const { return describe(m_fieldErrors); }
