/*
 * Reads JSON at two levels of strictness. JSONDecoder keeps a decoded object or list and reads
 * fields leniently, mostly through the value's text form; the JsonField functions work on a
 * QJsonObject directly and throw JsonTypeError for a value of the wrong type. Text that does not
 * parse raises nothing at first: both fields of the decoder stay unset, and the getters throw once
 * they reach object(). Dates are matched against one ISO-8601 pattern, in the zone as written, and
 * converted to local time afterwards where wanted.
 */
#include "json_decoder.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/utils/json_utils.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <climits>
#include <cmath>

// The base class gets the translated text for the user, while the detail stays apart for
// developers. The lookup must work on any thread, since records may be read off the window thread.
JsonTypeError::JsonTypeError(QString detail)
    : AppException(Translator::translateOnAnyThread(QStringLiteral("answer_wrong_shape"),
                                                   QStringLiteral("The gateway's answer has the wrong shape"))),
      m_detail(std::move(detail)) {}

JSONDecoder::JSONDecoder(const QJsonObject& object) : m_object(object) {}

JSONDecoder::JSONDecoder(const QString& text) { decodeText(text.toUtf8()); }

JSONDecoder::JSONDecoder(const QByteArray& text) { decodeText(text); }

JSONDecoder::JSONDecoder(const QJsonValue& value) {
  if (value.isObject()) {
    m_object = value.toObject();
  } else if (value.isString()) {
    decodeText(value.toString().toUtf8());
  }
}

// At most one field is set, as a document is either an object or a list. A parse error returns
// early and leaves both unset.
void JSONDecoder::decodeText(const QByteArray& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) return;
  if (document.isObject()) m_object = document.object();
  if (document.isArray()) m_list = document.array();
}

// The one gate to the object for the getters; without it they would dereference an empty optional.
const QJsonObject& JSONDecoder::object() const {
  if (!m_object) throw JsonTypeError(QStringLiteral("Field 'jsonObject' has not been initialized."));
  return *m_object;
}

QJsonValue JSONDecoder::valueOf(const QString& key) const { return object().value(key); }

std::optional<QString> JSONDecoder::validateString(const QJsonValue& value) {
  if (value.isNull() || value.isUndefined()) return std::nullopt;
  const QString text = Utils::jsonPlainText(value);
  // The whole text must match: "NULL" gives none, while "nullable" is kept.
  if (text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return std::nullopt;
  return text;
}

bool JSONDecoder::has(const QString& key) const { return object().contains(key); }

QString JSONDecoder::getString(const QString& key) const { return getStringOrNull(key).value_or(QString()); }

std::optional<QString> JSONDecoder::getStringOrNull(const QString& key) const {
  const QJsonObject& data = object();
  if (!data.contains(key)) return std::nullopt;
  return validateString(data.value(key));
}

std::optional<qint64> JSONDecoder::getIntOrNull(const QString& key) const {
  const QJsonObject& data = object();
  if (!data.contains(key)) return std::nullopt;
  // Parsing the trimmed text lets a string such as " 42 " read as 42. The whole text must be an
  // integer, so "4.5" gives none and is not cut to 4.
  const QString text = Utils::jsonPlainText(data.value(key)).trimmed();
  bool ok = false;
  const qint64 number = text.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return number;
}

// A result of 0 can mean a real zero, a missing key or an unreadable value; use getIntOrNull to
// tell them apart.
qint64 JSONDecoder::getInt(const QString& key) const { return getIntOrNull(key).value_or(0); }

bool JSONDecoder::getBool(const QString& key) const {
  const std::optional<QString> text = getStringOrNull(key);
  // "TRUE" is true; "1", "yes" and a missing value are false.
  return text && text->toLower() == QLatin1String("true");
}

double JSONDecoder::getDouble(const QString& key) const {
  const QJsonObject& data = object();
  if (!data.contains(key)) return 0;
  bool ok = false;
  const double number = Utils::jsonPlainText(data.value(key)).trimmed().toDouble(&ok);
  return ok ? number : 0;
}

QDateTime JSONDecoder::getDateTime(const QString& key) const {
  const QJsonObject& data = object();
  if (!data.contains(key)) return QDateTime::currentDateTime();
  const QJsonValue value = data.value(key);
  // Only a missing key means now. A null that is present is no string and throws, unlike in
  // getString, which reads it as empty.
  if (!value.isString()) throw JsonTypeError(QStringLiteral("\"") + key + QStringLiteral("\" is not a date text"));
  const std::optional<QDateTime> parsed = parseIsoDateTime(value.toString());
  if (!parsed) throw JsonTypeError(QStringLiteral("Invalid date format: ") + value.toString());
  return *parsed;
}

std::optional<QDateTime> JSONDecoder::parseIsoDateTime(const QString& text) {
  const std::optional<QDateTime> written = parseIsoDateTimeAsWritten(text);
  if (!written) return std::nullopt;
  return written->toLocalTime();
}

std::optional<QDateTime> JSONDecoder::parseIsoDateTimeAsWritten(const QString& text) {
  // Compiled once and kept. The captures are read by number below: 1 to 3 date, 4 to 6 time, 7
  // fraction, 8 zone, so a new capturing group would shift them. Separators are optional:
  // "20240501T0930" reads like "2024-05-01T09:30".
  static const QRegularExpression pattern(QStringLiteral(
      R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)?\s*(Z|[+-]\d\d(?::?\d\d)?)?$)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  // The pattern checks digits only; this turns away dates such as 2023-02-30.
  if (!date.isValid()) return std::nullopt;
  // Parts that were not written are empty and convert to 0, so a bare date means midnight.
  int hour = match.captured(4).toInt();
  const int minute = match.captured(5).toInt();
  const int second = match.captured(6).toInt();
  // Fractions beyond milliseconds (the gateway sends microseconds) are cut.
  const int millis = match.captured(7).isEmpty() ? 0 : match.captured(7).left(3).leftJustified(3, u'0').toInt();
  bool nextDay = false;
  // ISO 8601 allows 24:00 for the end of a day, but QTime does not. It becomes 00:00 with a day
  // added at the end: 2024-12-31T24:00 gives 2025-01-01T00:00.
  if (hour == 24 && minute == 0 && second == 0 && millis == 0) {
    hour = 0;
    nextDay = true;
  }
  const QTime time(hour, minute, second, millis);
  if (!time.isValid()) return std::nullopt;
  const QString zone = match.captured(8);
  QDateTime result;
  if (zone.isEmpty()) {
    result = QDateTime(date, time, Qt::LocalTime);
  } else if (zone.compare(QLatin1String("z"), Qt::CaseInsensitive) == 0) {
    result = QDateTime(date, time, Qt::UTC);
  } else {
    const int sign = zone.startsWith(u'-') ? -1 : 1;
    const QString digits = QString(zone.mid(1)).remove(u':');
    // The offset in seconds: "-05:30" becomes "0530", then -(5 * 3600 + 30 * 60) = -19800. For
    // "+02" the minutes are empty and count as 0, giving 7200.
    const int offset = sign * (digits.left(2).toInt() * 3600 + digits.mid(2, 2).toInt() * 60);
    result = QDateTime(date, time, QTimeZone(offset));
  }
  if (nextDay) result = result.addDays(1);
  return result;
}

namespace JsonField {

void unexpected(const QString& key) {
  throw JsonTypeError(QStringLiteral("Unexpected value for \"") + key + QLatin1Char('"'));
}

// QJsonObject::value gives undefined for a missing key, so this one test covers both a missing and
// a null field.
bool absent(const QJsonValue& value) { return value.isNull() || value.isUndefined(); }

QString text(const QJsonObject& object, const QString& key, const QString& defaultValue) {
  return textOrNone(object, key).value_or(defaultValue);
}

std::optional<QString> textOrNone(const QJsonObject& object, const QString& key) {
  const QJsonValue value = object.value(key);
  if (absent(value)) return std::nullopt;
  if (!value.isString()) unexpected(key);
  return value.toString();
}

QString requiredText(const QJsonObject& object, const QString& key) {
  const std::optional<QString> value = textOrNone(object, key);
  // Only absence fails; an empty string is accepted. unexpected() does not return, so the
  // dereference below is reached only with a value.
  if (!value) unexpected(key);
  return *value;
}

std::optional<qint64> integerOrNone(const QJsonObject& object, const QString& key) {
  const QJsonValue value = object.value(key);
  if (absent(value)) return std::nullopt;
  if (!value.isDouble()) unexpected(key);
  // LLONG_MIN serves as the mark for "not read as an integer". Since it could also be the value
  // itself, the checks below decide: 3.5 differs from its truncation 3 and throws.
  const qint64 whole = value.toInteger(LLONG_MIN);
  if (whole != LLONG_MIN) return whole;
  const double number = value.toDouble();
  if (!std::isfinite(number) || std::trunc(number) != number) unexpected(key);
  return static_cast<qint64>(number);
}

qint64 integer(const QJsonObject& object, const QString& key, qint64 defaultValue) {
  // The default covers absence only; a value of the wrong type has already thrown.
  return integerOrNone(object, key).value_or(defaultValue);
}

qint64 requiredInteger(const QJsonObject& object, const QString& key) {
  const std::optional<qint64> value = integerOrNone(object, key);
  if (!value) unexpected(key);
  return *value;
}

double number(const QJsonObject& object, const QString& key, double defaultValue) {
  const QJsonValue value = object.value(key);
  if (absent(value)) return defaultValue;
  // Whole numbers pass too, as isDouble() is true for any JSON number; a number written as a
  // string fails.
  if (!value.isDouble()) unexpected(key);
  return value.toDouble();
}

bool boolean(const QJsonObject& object, const QString& key, bool defaultValue) {
  const QJsonValue value = object.value(key);
  if (absent(value)) return defaultValue;
  // No conversion: 1 or "true" throws here, whereas JSONDecoder::getBool accepts the text.
  if (!value.isBool()) unexpected(key);
  return value.toBool();
}

QJsonArray list(const QJsonObject& object, const QString& key) {
  const QJsonValue value = object.value(key);
  if (absent(value)) return {};
  // Only the container is checked; the items are left for the caller to check.
  if (!value.isArray()) unexpected(key);
  return value.toArray();
}

QJsonObject requiredObject(const QJsonValue& value, const QString& what) {
  // Takes the value itself, so list items can be checked as well; the second argument only names
  // it in the error.
  if (!value.isObject()) unexpected(what);
  return value.toObject();
}

}  // namespace JsonField
