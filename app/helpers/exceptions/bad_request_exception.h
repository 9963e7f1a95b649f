#pragma once

#include "app_exception.h"
#include "helpers/utils/json_utils.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <utility>

/// A refused upload (HTTP 400 or 403 with a JSON object): each field with its
/// messages. "detail" stands alone as "non_field_errors"; nested maps are
/// flattened to "outer.inner" keys.
class BadRequestException : public AppException {
 public:
  using FieldErrors = QList<std::pair<QString, QStringList>>;

  /// Reads the answer, keeping the order of its fields.
  [[nodiscard]] static BadRequestException fromResponse(const OrderedJsonObject& body);

  /// Field name to its messages, in the order the answer gave the fields.
  [[nodiscard]] const FieldErrors& fieldErrors() const { return m_fieldErrors; }
  [[nodiscard]] QVariantMap fieldErrorsMap() const;
  /// Every message of every field joined by " | ", or "Unknown error".
  [[nodiscard]] QString allErrors() const;
  /// "{field: [first, second], other: [message]}".
  [[nodiscard]] QString toString() const override;

 private:
  explicit BadRequestException(FieldErrors errors);
  static QString describe(const FieldErrors& errors);

  FieldErrors m_fieldErrors;
};
