#pragma once

#include "helpers/exceptions/app_exception.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

/// A value that is not of the type its reader needs (a list item of the wrong
/// type, a date that is no date, a required record field missing). What a
/// user reads is the cause, in the current language: the gateway's answer has
/// the wrong shape. What did not read is kept beside it in the developer's
/// words (`detail`: "The project list is not a list", "Unexpected value for
/// "name""). Made on any thread.
class JsonTypeError : public AppException {
 public:
  explicit JsonTypeError(QString detail);
  [[nodiscard]] const QString& detail() const { return m_detail; }

 private:
  QString m_detail;
};

/// Tolerant reader of one JSON object (sample data, stored records): missing
/// values and the text "null" in any case read as empty, unparsable numbers as
/// 0, booleans as true only for the text "true".
class JSONDecoder {
 public:
  /// An object becomes jsonObject.
  explicit JSONDecoder(const QJsonObject& object);
  /// A JSON text: an object becomes jsonObject, a list jsonList, anything else
  /// neither.
  explicit JSONDecoder(const QString& text);
  explicit JSONDecoder(const QByteArray& text);
  /// Any other value (a list included) sets neither field; a text is decoded
  /// as above.
  explicit JSONDecoder(const QJsonValue& value);

  [[nodiscard]] const std::optional<QJsonObject>& jsonObject() const { return m_object; }
  [[nodiscard]] const std::optional<QJsonArray>& jsonList() const { return m_list; }

  /// null for null and for a value whose text form is "null" in any case;
  /// otherwise the value's text form, case unchanged.
  [[nodiscard]] static std::optional<QString> validateString(const QJsonValue& value);

  // Every getter reads jsonObject and fails (JsonTypeError) when it is unset.
  [[nodiscard]] bool has(const QString& key) const;
  [[nodiscard]] QString getString(const QString& key) const;
  [[nodiscard]] std::optional<QString> getStringOrNull(const QString& key) const;
  [[nodiscard]] std::optional<qint64> getIntOrNull(const QString& key) const;
  [[nodiscard]] qint64 getInt(const QString& key) const;
  [[nodiscard]] qint64 getId() const { return getInt(QStringLiteral("id")); }
  [[nodiscard]] bool getBool(const QString& key) const;
  [[nodiscard]] double getDouble(const QString& key) const;
  /// Missing: now. Present: must be an ISO-8601 text; given in local time.
  [[nodiscard]] QDateTime getDateTime(const QString& key) const;

  /// T is QJsonObject, QJsonArray, QString, double, bool or QJsonValue (any).
  /// A list value: its items, each of which must be a T (JsonTypeError
  /// otherwise). A text value: decoded as a JSON list of T, or none when it
  /// cannot be. Anything else: none.
  template <typename T>
  [[nodiscard]] std::optional<QList<T>> getObjectListOrNull(const QString& key) const;

  /// The first value whose name equals getStringOrNull(key), exact case.
  template <typename E>
  [[nodiscard]] std::optional<E> getEnumOrNull(const QString& key, const QList<std::pair<QString, E>>& values) const;
  template <typename E>
  [[nodiscard]] E getEnum(const QString& key, const QList<std::pair<QString, E>>& values, E defaultValue) const {
    return getEnumOrNull(key, values).value_or(defaultValue);
  }

  /// ISO-8601 date-time text (a blank in place of the "T", any number of
  /// fraction digits, "Z", an offset or none for local time); none when it is
  /// not one.
  [[nodiscard]] static std::optional<QDateTime> parseIsoDateTime(const QString& text);
  /// As parseIsoDateTime, in the zone it was written in rather than in local
  /// time: for a date that is only checked (local time is costly to reach,
  /// and reached by one thread at a time).
  [[nodiscard]] static std::optional<QDateTime> parseIsoDateTimeAsWritten(const QString& text);

 private:
  void decodeText(const QByteArray& text);
  [[nodiscard]] const QJsonObject& object() const;
  [[nodiscard]] QJsonValue valueOf(const QString& key) const;

  template <typename T>
  static std::optional<T> itemAs(const QJsonValue& item);

  std::optional<QJsonObject> m_object;
  std::optional<QJsonArray> m_list;
};

template <typename T>
std::optional<T> JSONDecoder::itemAs(const QJsonValue& item) {
  if constexpr (std::is_same_v<T, QJsonValue>) {
    return item;
  } else if constexpr (std::is_same_v<T, QJsonObject>) {
    if (item.isObject()) return item.toObject();
  } else if constexpr (std::is_same_v<T, QJsonArray>) {
    if (item.isArray()) return item.toArray();
  } else if constexpr (std::is_same_v<T, QString>) {
    if (item.isString()) return item.toString();
  } else if constexpr (std::is_same_v<T, double>) {
    if (item.isDouble()) return item.toDouble();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (item.isBool()) return item.toBool();
  } else {
    static_assert(!sizeof(T*), "unsupported list item type");
  }
  return std::nullopt;
}

template <typename T>
std::optional<QList<T>> JSONDecoder::getObjectListOrNull(const QString& key) const {
  const QJsonValue value = valueOf(key);
  QJsonArray list;
  bool fromText = false;
  if (value.isArray()) {
    list = value.toArray();
  } else if (value.isString()) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    list = document.array();
    fromText = true;
  } else {
    return std::nullopt;
  }
  QList<T> items;
  items.reserve(list.size());
  for (const QJsonValue& item : list) {
    std::optional<T> converted = itemAs<T>(item);
    if (!converted) {
      if (fromText) return std::nullopt;
      throw JsonTypeError(QStringLiteral("Unexpected item type in \"") + key + QLatin1Char('"'));
    }
    items.append(std::move(*converted));
  }
  return items;
}

template <typename E>
std::optional<E> JSONDecoder::getEnumOrNull(const QString& key, const QList<std::pair<QString, E>>& values) const {
  const std::optional<QString> name = getStringOrNull(key);
  if (!name) return std::nullopt;
  for (const auto& [valueName, value] : values) {
    if (valueName == *name) return value;
  }
  return std::nullopt;
}

/// Strict readers for records: a missing or null value takes the default, a
/// value of another type fails with JsonTypeError (so a record is either read
/// whole or not at all).
namespace JsonField {
/// Fails with JsonTypeError: "Unexpected value for "<key>"".
[[noreturn]] void unexpected(const QString& key);
/// Whether a value is missing or null.
[[nodiscard]] bool absent(const QJsonValue& value);
[[nodiscard]] QString text(const QJsonObject& object, const QString& key, const QString& defaultValue = {});
[[nodiscard]] std::optional<QString> textOrNone(const QJsonObject& object, const QString& key);
[[nodiscard]] QString requiredText(const QJsonObject& object, const QString& key);
/// A whole JSON number (3.5 fails).
[[nodiscard]] qint64 integer(const QJsonObject& object, const QString& key, qint64 defaultValue = 0);
[[nodiscard]] std::optional<qint64> integerOrNone(const QJsonObject& object, const QString& key);
[[nodiscard]] qint64 requiredInteger(const QJsonObject& object, const QString& key);
[[nodiscard]] double number(const QJsonObject& object, const QString& key, double defaultValue = 0);
[[nodiscard]] bool boolean(const QJsonObject& object, const QString& key, bool defaultValue = false);
/// A list (empty when missing or null); fails when the value is no list.
[[nodiscard]] QJsonArray list(const QJsonObject& object, const QString& key);
/// An object; fails when missing, null or of another type.
[[nodiscard]] QJsonObject requiredObject(const QJsonValue& value, const QString& what);
}  // namespace JsonField
