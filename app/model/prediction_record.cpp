#include "prediction_record.h"

#include <QJsonValue>

QString PredictionRecord::textOf(const char* key) const {
  const QJsonValue value = json.value(QLatin1String(key));
  switch (value.type()) {
    case QJsonValue::String:
      return value.toString();
    case QJsonValue::Double: {
      const double number = value.toDouble();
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
  const QJsonValue value = json.value(QLatin1String(key));
  return !value.isUndefined() && !value.isNull();
}
