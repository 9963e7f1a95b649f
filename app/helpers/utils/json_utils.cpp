#include "json_utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QStringList>

#include <climits>
#include <cmath>

// Reads the key order out of a text that QJsonDocument has already accepted,
// so it only has to find where things start and end; every value but an object
// is handed back to QJsonDocument, which keeps the two readings identical.
class OrderedJsonParser {
 public:
  explicit OrderedJsonParser(const QByteArray& text) : m_text(text) {}

  OrderedJsonObject parseObject() {
    OrderedJsonObject result;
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
      if (peek() == '{') {
        auto nested = std::make_shared<OrderedJsonObject>(parseObject());
        insert(result, key, nested->toJsonObject(), nested);
      } else {
        const qsizetype start = m_pos;
        skipValue();
        const QByteArray wrapped = '[' + m_text.mid(start, m_pos - start) + ']';
        insert(result, key, QJsonDocument::fromJson(wrapped).array().at(0), nullptr);
      }
      skipSpace();
      const char separator = peek();
      ++m_pos;
      if (separator != ',') break;
    }
    return result;
  }

 private:
  static void insert(OrderedJsonObject& object, const QString& key, const QJsonValue& value,
                     std::shared_ptr<const OrderedJsonObject> nested) {
    for (OrderedJsonObject::Entry& entry : object.m_entries) {
      if (entry.key == key) {
        entry.value = value;
        entry.nested = std::move(nested);
        return;
      }
    }
    object.m_entries.append({key, value, std::move(nested)});
  }

  [[nodiscard]] char peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : '\0'; }

  void skipSpace() {
    while (m_pos < m_text.size()) {
      const char c = m_text.at(m_pos);
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++m_pos;
    }
  }

  QString readString() {
    QString out;
    ++m_pos;  // opening quote
    qsizetype runStart = m_pos;
    while (m_pos < m_text.size()) {
      const char c = m_text.at(m_pos);
      if (c == '"') {
        out += QString::fromUtf8(m_text.mid(runStart, m_pos - runStart));
        ++m_pos;
        return out;
      }
      if (c != '\\') {
        ++m_pos;
        continue;
      }
      out += QString::fromUtf8(m_text.mid(runStart, m_pos - runStart));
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
          const ushort unit = m_text.mid(m_pos, 4).toUShort(&ok, 16);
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

  void skipString() {
    ++m_pos;
    while (m_pos < m_text.size()) {
      const char c = m_text.at(m_pos);
      if (c == '\\') {
        m_pos += 2;
        continue;
      }
      ++m_pos;
      if (c == '"') return;
    }
  }

  void skipValue() {
    const char first = peek();
    if (first == '"') {
      skipString();
      return;
    }
    if (first == '[' || first == '{') {
      int depth = 0;
      while (m_pos < m_text.size()) {
        const char c = m_text.at(m_pos);
        if (c == '"') {
          skipString();
          continue;
        }
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        ++m_pos;
        if (depth == 0) return;
      }
      return;
    }
    while (m_pos < m_text.size()) {
      const char c = m_text.at(m_pos);
      if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r') return;
      ++m_pos;
    }
  }

  const QByteArray& m_text;
  qsizetype m_pos = 0;
};

OrderedJsonObject::OrderedJsonObject(const QJsonObject& object) {
  m_entries.reserve(object.size());
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
    std::shared_ptr<const OrderedJsonObject> nested;
    if (it.value().isObject()) nested = std::make_shared<OrderedJsonObject>(it.value().toObject());
    m_entries.append({it.key(), it.value(), std::move(nested)});
  }
}

std::optional<OrderedJsonObject> OrderedJsonObject::parse(const QByteArray& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  OrderedJsonParser parser(text);
  return parser.parseObject();
}

OrderedJsonObject OrderedJsonObject::parseOrEmpty(const QByteArray& text) {
  return parse(text).value_or(OrderedJsonObject());
}

bool OrderedJsonObject::contains(const QString& key) const {
  for (const Entry& entry : m_entries) {
    if (entry.key == key) return true;
  }
  return false;
}

QJsonValue OrderedJsonObject::value(const QString& key) const {
  for (const Entry& entry : m_entries) {
    if (entry.key == key) return entry.value;
  }
  return QJsonValue(QJsonValue::Undefined);
}

OrderedJsonObject OrderedJsonObject::object(const QString& key) const {
  for (const Entry& entry : m_entries) {
    if (entry.key == key) return entry.nested ? *entry.nested : OrderedJsonObject();
  }
  return {};
}

void OrderedJsonObject::insert(const QString& key, const QJsonValue& value) {
  std::shared_ptr<const OrderedJsonObject> nested;
  if (value.isObject()) nested = std::make_shared<OrderedJsonObject>(value.toObject());
  for (Entry& entry : m_entries) {
    if (entry.key == key) {
      entry.value = value;
      entry.nested = std::move(nested);
      return;
    }
  }
  m_entries.append({key, value, std::move(nested)});
}

QJsonObject OrderedJsonObject::toJsonObject() const {
  QJsonObject object;
  for (const Entry& entry : m_entries) object.insert(entry.key, entry.value);
  return object;
}

namespace Utils {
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
