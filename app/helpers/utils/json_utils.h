#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

/// A JSON object that keeps its entries in the order the gateway wrote them.
/// QJsonObject sorts its keys, but the order of an error answer's fields is
/// shown to the user (joined error texts, "the last field"), so error answers
/// are read through this type.
class OrderedJsonObject {
 public:
  struct Entry {
    QString key;
    QJsonValue value;
    /// The same value with its own entry order, when it is an object.
    std::shared_ptr<const OrderedJsonObject> nested;
  };

  OrderedJsonObject() = default;
  /// From an already decoded object: the entries follow QJsonObject's key order.
  OrderedJsonObject(const QJsonObject& object);  // NOLINT(google-explicit-constructor): any QJsonObject will do

  /// The text decoded as a JSON object; none when it is not JSON or not an object.
  [[nodiscard]] static std::optional<OrderedJsonObject> parse(const QByteArray& text);
  /// As parse, but an empty object in place of none (the services' reading of a
  /// write answer).
  [[nodiscard]] static OrderedJsonObject parseOrEmpty(const QByteArray& text);

  [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }
  [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
  [[nodiscard]] qsizetype size() const { return m_entries.size(); }
  [[nodiscard]] bool contains(const QString& key) const;
  /// The value under the key; undefined when missing.
  [[nodiscard]] QJsonValue value(const QString& key) const;
  /// The nested object under the key with its own order; empty when the value
  /// is missing or no object.
  [[nodiscard]] OrderedJsonObject object(const QString& key) const;
  /// Adds the entry, or replaces the value of an entry with the same key in place.
  void insert(const QString& key, const QJsonValue& value);
  [[nodiscard]] QJsonObject toJsonObject() const;

 private:
  QList<Entry> m_entries;
  friend class OrderedJsonParser;
};

namespace Utils {
/// The plain text form of a JSON value as the messages show it: a text as it
/// is, a whole number without a fraction, true/false, "null", a list as
/// "[a, b]" and a map as "{key: value, other: value}".
[[nodiscard]] QString jsonPlainText(const QJsonValue& value);
}  // namespace Utils
