#include "json_utils.h"

#include <algorithm>
#include <array>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QStringList>

#include <climits>
#include <cmath>
#include <cstring>

// Reads the order of the keys out of a text that QJsonDocument has already
// accepted, so it only has to find where keys and values start and end; the
// values themselves are taken from the object QJsonDocument made. Every byte
// is looked at once and every key is placed through a hash, so the whole read
// is linear.
class OrderedJsonParser {
 public:
  explicit OrderedJsonParser(const QByteArray& text) : m_text(text) {}

  /// The elements of the array that is the whole text, as [begin, end) byte
  /// ranges; none when the text is not an array whose elements are separated
  /// by commas, with nothing but blanks after it.
  std::optional<QList<std::pair<qsizetype, qsizetype>>> arrayElements() {
    return arrayElements(m_text.startsWith("\xEF\xBB\xBF") ? 3 : 0, m_text.size());
  }

  /// The same for the array written at [begin, end) of the text, blanks
  /// around it allowed.
  std::optional<QList<std::pair<qsizetype, qsizetype>>> arrayElements(qsizetype begin, qsizetype end) {
    QList<std::pair<qsizetype, qsizetype>> elements;
    m_pos = begin;
    skipSpace();
    if (peek() != '[') return std::nullopt;
    ++m_pos;
    skipSpace();
    if (peek() == ']') {
      ++m_pos;
    } else {
      while (true) {
        skipSpace();
        const qsizetype from = m_pos;
        skipValue();
        if (m_pos == from || m_pos > end) return std::nullopt;
        elements.append({from, m_pos});
        skipSpace();
        const char separator = peek();
        if (separator != ',' && separator != ']') return std::nullopt;
        ++m_pos;
        if (separator == ']') break;
      }
    }
    while (m_pos < end && isSpace(m_text.at(m_pos))) ++m_pos;
    if (m_pos != end) return std::nullopt;
    return elements;
  }

  /// Where the value of the object's last member written `"key"` lies, the
  /// object being the one that starts at `begin` and ends by `end` (a key
  /// written with escapes is not found); none when there is none or the text
  /// there is no whole object.
  std::optional<std::pair<qsizetype, qsizetype>> memberValue(qsizetype begin, qsizetype end, const QByteArray& key) {
    std::optional<std::pair<qsizetype, qsizetype>> found;
    m_pos = begin;
    skipSpace();
    if (peek() != '{') return std::nullopt;
    ++m_pos;
    while (m_pos < end) {
      skipSpace();
      if (peek() == '}') return found;
      if (peek() != '"') return std::nullopt;
      const qsizetype keyBegin = m_pos + 1;
      skipString();
      const bool wanted = m_pos - 1 - keyBegin == key.size() &&
                          QByteArrayView(m_text.constData() + keyBegin, key.size()) == QByteArrayView(key);
      skipSpace();
      if (peek() != ':') return std::nullopt;
      ++m_pos;
      skipSpace();
      const qsizetype valueBegin = m_pos;
      skipValue();
      if (m_pos > end || m_pos == valueBegin) return std::nullopt;
      if (wanted) found = std::pair{valueBegin, m_pos};
      skipSpace();
      // A member is followed by another or by the object's end; anything
      // else (a text cut short) is no object.
      if (m_pos < end && peek() == '}') return found;
      if (m_pos >= end || peek() != ',') return std::nullopt;
      ++m_pos;
    }
    return std::nullopt;
  }

  /// The object starting at the current position; `object` is its decoded form.
  OrderedJsonObject parseObject(const QJsonObject& object) {
    OrderedJsonObject result;
    result.m_object = object;
    result.m_entries.reserve(object.size());
    skipSpace();
    ++m_pos;  // '{'
    skipSpace();
    if (peek() == '}') {
      ++m_pos;
      return result;
    }
    while (m_pos < m_text.size()) {
      skipSpace();
      const QString key = readString();
      skipSpace();
      ++m_pos;  // ':'
      skipSpace();
      std::shared_ptr<const OrderedJsonObject> nested;
      const QJsonValue value = object.value(key);
      if (peek() == '{') {
        // A repeated key's earlier object is read for its length only; its
        // order is kept only when it is the value that stays.
        nested = std::make_shared<OrderedJsonObject>(parseObject(value.toObject()));
      } else {
        skipValue();
      }
      place(result, key, value, std::move(nested));
      skipSpace();
      const char separator = peek();
      ++m_pos;
      if (separator != ',') break;
    }
    return result;
  }

 private:
  static void place(OrderedJsonObject& object, const QString& key, const QJsonValue& value,
                    std::shared_ptr<const OrderedJsonObject> nested) {
    if (const qsizetype at = object.indexOf(key); at >= 0) {
      OrderedJsonObject::Entry& entry = object.m_entries[at];
      entry.value = value;
      entry.nested = std::move(nested);
      return;
    }
    object.append({key, value, std::move(nested)});
  }

  [[nodiscard]] char peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : '\0'; }

  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

  void skipSpace() {
    const char* const data = m_text.constData();
    const qsizetype size = m_text.size();
    while (m_pos < size && isSpace(data[m_pos])) ++m_pos;
  }

  QString readString() {
    QString out;
    ++m_pos;  // opening quote
    qsizetype runStart = m_pos;
    while (m_pos < m_text.size()) {
      const char c = m_text.at(m_pos);
      if (c == '"') {
        out += QString::fromUtf8(m_text.constData() + runStart, m_pos - runStart);
        ++m_pos;
        return out;
      }
      if (c != '\\') {
        ++m_pos;
        continue;
      }
      out += QString::fromUtf8(m_text.constData() + runStart, m_pos - runStart);
      const char escaped = m_pos + 1 < m_text.size() ? m_text.at(m_pos + 1) : '\0';
      m_pos += 2;
      switch (escaped) {
        case 'b': out += QChar(u'\b'); break;
        case 'f': out += QChar(u'\f'); break;
        case 'n': out += QChar(u'\n'); break;
        case 'r': out += QChar(u'\r'); break;
        case 't': out += QChar(u'\t'); break;
        case 'u': {
          bool ok = false;
          const ushort unit = QByteArray(m_text.constData() + m_pos, 4).toUShort(&ok, 16);
          out += QChar(unit);  // a surrogate pair arrives as two escapes and joins up in the QString
          m_pos += 4;
          break;
        }
        default: out += QLatin1Char(escaped); break;
      }
      runStart = m_pos;
    }
    return out;
  }

  /// Past the string that starts at the current position. Most of a list's
  /// text lies in strings: each closing quote is found by memchr, and it
  /// ends the string unless an odd run of backslashes stands before it.
  void skipString() {
    const char* const data = m_text.constData();
    const qsizetype size = m_text.size();
    const qsizetype open = m_pos;
    qsizetype from = m_pos + 1;
    while (from < size) {
      const auto* quote = static_cast<const char*>(std::memchr(data + from, '"', static_cast<size_t>(size - from)));
      if (quote == nullptr) break;
      const qsizetype at = quote - data;
      qsizetype slashes = 0;
      while (at - slashes - 1 > open && data[at - slashes - 1] == '\\') ++slashes;
      if (slashes % 2 == 0) {
        m_pos = at + 1;
        return;
      }
      from = at + 1;
    }
    // Cut short: where a byte by byte walk ends.
    m_pos = open + 1;
    while (m_pos < size) m_pos += data[m_pos] == '\\' ? 2 : 1;
  }

  /// The bytes that open or close a value, or start a text, inside a list or
  /// an object; the others are passed over in one tight loop.
  static bool isStructural(char c) {
    static constexpr auto kStructural = [] {
      std::array<bool, 256> table{};
      for (const unsigned char byte : {'"', '[', ']', '{', '}'}) table[byte] = true;
      return table;
    }();
    return kStructural[static_cast<unsigned char>(c)];
  }

  void skipValue() {
    const char first = peek();
    if (first == '"') {
      skipString();
      return;
    }
    const char* const data = m_text.constData();
    const qsizetype size = m_text.size();
    if (first == '[' || first == '{') {
      int depth = 0;
      while (m_pos < size) {
        while (m_pos < size && !isStructural(data[m_pos])) ++m_pos;
        if (m_pos >= size) return;
        const char c = data[m_pos];
        if (c == '"') {
          skipString();
          continue;
        }
        depth += c == '[' || c == '{' ? 1 : -1;
        ++m_pos;
        if (depth == 0) return;
      }
      return;
    }
    while (m_pos < size) {
      const char c = data[m_pos];
      if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r') return;
      ++m_pos;
    }
  }

  const QByteArray& m_text;
  qsizetype m_pos = 0;
};

OrderedJsonObject::OrderedJsonObject(const QJsonObject& object) : m_object(object) {
  m_entries.reserve(object.size());
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
    std::shared_ptr<const OrderedJsonObject> nested;
    if (it.value().isObject()) nested = std::make_shared<OrderedJsonObject>(it.value().toObject());
    append({it.key(), it.value(), std::move(nested)});
  }
}

// Small objects (nearly every answer) are searched in place; a large one gets
// an index once it grows past a handful of keys.
constexpr qsizetype kIndexFrom = 16;

qsizetype OrderedJsonObject::indexOf(const QString& key) const {
  if (!m_index.isEmpty()) return m_index.value(key, -1);
  for (qsizetype i = 0; i < m_entries.size(); ++i) {
    if (m_entries.at(i).key == key) return i;
  }
  return -1;
}

void OrderedJsonObject::append(Entry entry) {
  m_entries.append(std::move(entry));
  if (m_entries.size() == kIndexFrom) {
    m_index.reserve(qMax(m_object.size(), m_entries.size()));
    for (qsizetype i = 0; i < m_entries.size(); ++i) m_index.insert(m_entries.at(i).key, i);
  } else if (m_entries.size() > kIndexFrom) {
    m_index.insert(m_entries.last().key, m_entries.size() - 1);
  }
}

std::optional<OrderedJsonObject> OrderedJsonObject::parse(const QByteArray& text) {
  const QByteArray plain = Utils::withoutByteOrderMark(text);
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  OrderedJsonParser parser(plain);
  return parser.parseObject(document.object());
}

OrderedJsonObject OrderedJsonObject::parseOrEmpty(const QByteArray& text) {
  return parse(text).value_or(OrderedJsonObject());
}

const OrderedJsonObject::Entry* OrderedJsonObject::find(const QString& key) const {
  const qsizetype at = indexOf(key);
  return at < 0 ? nullptr : &m_entries.at(at);
}

bool OrderedJsonObject::contains(const QString& key) const { return indexOf(key) >= 0; }

QJsonValue OrderedJsonObject::value(const QString& key) const {
  const Entry* entry = find(key);
  return entry ? entry->value : QJsonValue(QJsonValue::Undefined);
}

OrderedJsonObject OrderedJsonObject::object(const QString& key) const {
  const Entry* entry = find(key);
  return entry && entry->nested ? *entry->nested : OrderedJsonObject();
}

void OrderedJsonObject::insert(const QString& key, const QJsonValue& value) {
  std::shared_ptr<const OrderedJsonObject> nested;
  if (value.isObject()) nested = std::make_shared<OrderedJsonObject>(value.toObject());
  m_object.insert(key, value);
  if (const qsizetype at = indexOf(key); at >= 0) {
    Entry& entry = m_entries[at];
    entry.value = value;
    entry.nested = std::move(nested);
    return;
  }
  append({key, value, std::move(nested)});
}

namespace Utils {
std::optional<QList<std::pair<qsizetype, qsizetype>>> jsonArrayElements(const QByteArray& text) {
  return OrderedJsonParser(text).arrayElements();
}

std::optional<QList<std::pair<qsizetype, qsizetype>>> jsonArrayElements(const QByteArray& text, qsizetype begin,
                                                                       qsizetype end) {
  if (begin < 0 || end > text.size() || begin > end) return std::nullopt;
  return OrderedJsonParser(text).arrayElements(begin, end);
}

std::optional<std::pair<qsizetype, qsizetype>> jsonMemberValue(const QByteArray& text, qsizetype begin, qsizetype end,
                                                               const QByteArray& key) {
  return OrderedJsonParser(text).memberValue(begin, std::min(end, text.size()), key);
}

QByteArray withoutByteOrderMark(const QByteArray& text) {
  return text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
}

QString jsonPlainText(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String:
      return value.toString();
    case QJsonValue::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
      const qint64 whole = value.toInteger(LLONG_MIN);
      if (whole != LLONG_MIN) return QString::number(whole);
      const double number = value.toDouble();
      if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15) {
        return QString::number(static_cast<qint64>(number));
      }
      return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array: {
      QStringList items;
      for (const QJsonValue& item : value.toArray()) items.append(jsonPlainText(item));
      return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QJsonValue::Object: {
      QStringList items;
      const QJsonObject object = value.toObject();
      for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        items.append(it.key() + QStringLiteral(": ") + jsonPlainText(it.value()));
      }
      return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
      break;
  }
  return QStringLiteral("null");
}
}  // namespace Utils
