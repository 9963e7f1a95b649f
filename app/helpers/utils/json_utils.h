#pragma once

#include <QByteArray>
#include <QHash>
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
///
/// Reading is linear in the size of the text (an answer of 80,000 keys reads
/// about as fast as QJsonDocument reads it): the values come from Qt's own
/// reader and only the order of the keys is taken from the text. A repeated
/// key keeps its first place and takes its last value, as QJsonDocument does.
/// A UTF-8 byte-order mark before the text is skipped.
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
  [[nodiscard]] QJsonObject toJsonObject() const { return m_object; }

 private:
  [[nodiscard]] const Entry* find(const QString& key) const;
  /// Where the key stands in m_entries; -1 when absent.
  [[nodiscard]] qsizetype indexOf(const QString& key) const;
  void append(Entry entry);

  QList<Entry> m_entries;
  /// Where each key stands in m_entries, once there are more than a few.
  QHash<QString, qsizetype> m_index;
  /// The same entries as Qt keeps them.
  QJsonObject m_object;
  friend class OrderedJsonParser;
};

namespace Utils {
/// The text without a UTF-8 byte-order mark in front.
[[nodiscard]] QByteArray withoutByteOrderMark(const QByteArray& text);

/// Where each element of the JSON array that is the whole text lies, as
/// [begin, end) byte ranges in order, found without decoding the elements (a
/// long list is then decoded one element at a time, which is also where a
/// broken element shows). None when the text (after a UTF-8 byte-order mark
/// and blanks) is no array, its elements are not separated by commas, or
/// anything but blanks follows it.
[[nodiscard]] std::optional<QList<std::pair<qsizetype, qsizetype>>> jsonArrayElements(const QByteArray& text);
/// The same for the array written at [begin, end) of the text (a member's
/// value, see jsonMemberValue), blanks around it allowed.
[[nodiscard]] std::optional<QList<std::pair<qsizetype, qsizetype>>> jsonArrayElements(const QByteArray& text,
                                                                                     qsizetype begin, qsizetype end);

/// Where the value of a member lies in the JSON object found at [begin, end)
/// of the text (an element of jsonArrayElements), as a [begin, end) byte
/// range, found without decoding the object: the last member whose key is
/// written exactly `"key"` (the one a decoder keeps). None when no member is
/// written so, or the text there is no object; the value itself is not checked.
[[nodiscard]] std::optional<std::pair<qsizetype, qsizetype>> jsonMemberValue(const QByteArray& text, qsizetype begin,
                                                                             qsizetype end, const QByteArray& key);
}  // namespace Utils

namespace Utils {
/// The plain text form of a JSON value as the messages show it: a text as it
/// is, a whole number without a fraction, true/false, "null", a list as
/// "[a, b]" and a map as "{key: value, other: value}".
[[nodiscard]] QString jsonPlainText(const QJsonValue& value);
}  // namespace Utils
