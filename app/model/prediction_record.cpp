/*
 * Reads a prediction's JSON object on demand: nothing is copied out of it into fields, so each
 * property is looked up and turned into text when asked for. Separately, spoken turns a text that
 * itself holds JSON into plain words, walking nested values recursively.
 */
#include "prediction_record.h"

#include "helpers/utils/json_utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>

namespace {

/// A JSON value's words without the signs of its writing (braces, brackets,
/// quotes): an object's members as "key: value", a list's entries, by ", ".
QString wordsOf(const QJsonValue& value) {
  // Nested values join with the same ", " as outer ones, so the depth cannot be told from the
  // result. QJsonObject keeps its members sorted by key, so they come in that order, not as
  // written.
  QStringList words;
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
      words << it.key() + QStringLiteral(": ") + wordsOf(it.value());
  } else if (value.isArray()) {
    for (const QJsonValue& entry : value.toArray()) words << wordsOf(entry);
  } else {
    return Utils::jsonPlainText(value);
  }
  return words.join(QStringLiteral(", "));
}

}  // namespace

QString PredictionRecord::spoken(const QString& text) {
  const QString trimmed = text.trimmed();
  // Spares ordinary texts a parse. The original is returned, blanks included; only the test and
  // the parse use the trimmed copy.
  if (!trimmed.startsWith(QLatin1Char('{')) && !trimmed.startsWith(QLatin1Char('['))) return text;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
  // A text that merely opens with a bracket, such as "[sic] fine", is no JSON and stays as it is.
  if (error.error != QJsonParseError::NoError) return text;
  return wordsOf(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
}

QString PredictionRecord::textOf(const char* key) const {
  const QJsonValue value = json.value(QLatin1String(key));
  switch (value.type()) {
    case QJsonValue::String:
      return value.toString();
    case QJsonValue::Double: {
      const double number = value.toDouble();
      // JSON numbers arrive as doubles. 5.0 survives the round trip and gives "5", while 2.5 is
      // cut to 2, differs, and gives "2.5". Without the whole-number branch 1234567 would read
      // "1.23457e+06", as QString::number keeps six digits of a double.
      const auto whole = static_cast<qint64>(number);
      return static_cast<double>(whole) == number ? QString::number(whole) : QString::number(number);
    }
    case QJsonValue::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
      return {};
  }
}

bool PredictionRecord::has(const char* key) const {
  // An empty text, a list or an object still counts as present, even though textOf gives an empty
  // text for each.
  const QJsonValue value = json.value(QLatin1String(key));
  return !value.isUndefined() && !value.isNull();
}
