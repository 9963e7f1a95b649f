/*
 * Turns a camera prediction's JSON into a model and back, and makes two texts of its entries, one
 * to show and one to be spoken. The prediction is held as an object whichever way it arrived, and
 * toJson writes it as text, a form readPrediction also accepts. The written record leaves out the
 * id, the snapshot and created_at; fromJson requires the last, so it cannot read that record back.
 */
#include "camera_prediction_model.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/json_utils.h"

#include <QJsonDocument>

namespace {

// The flag picks the decoder's parser. Dereferencing the result relies on JsonField::unexpected
// not returning.
QDateTime requiredDateTime(const QJsonObject& json, const QString& key, bool local = true) {
  const QJsonValue value = json.value(key);
  if (!value.isString()) JsonField::unexpected(key);
  const std::optional<QDateTime> parsed = local ? JSONDecoder::parseIsoDateTime(value.toString())
                                                : JSONDecoder::parseIsoDateTimeAsWritten(value.toString());
  if (!parsed) JsonField::unexpected(key);
  return *parsed;
}

QJsonObject readPrediction(const QJsonObject& json) {
  const QString key = QStringLiteral("prediction");
  const QJsonValue value = json.value(key);
  // None becomes an empty object, which the model does not tell apart from a prediction sent as
  // {}.
  if (JsonField::absent(value)) return {};
  if (value.isObject()) return value.toObject();
  if (!value.isString()) JsonField::unexpected(key);
  QJsonParseError error{};
  const QJsonDocument decoded = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
  // Valid JSON is not enough: the text [1] parses but holds no object, so it fails too.
  if (error.error != QJsonParseError::NoError || !decoded.isObject()) JsonField::unexpected(key);
  return decoded.object();
}

/// The values inside a JSON value, in order, in their plain text forms.
void collectValues(const QJsonValue& value, QStringList& values) {
  // Goes down into nested objects and arrays and adds only the plain values. QJsonObject keeps its
  // keys sorted, so {"score": 0.93, "label": "person"} gives the label first, whatever order was
  // sent.
  if (value.isObject()) {
    for (const QJsonValue& inner : value.toObject()) collectValues(inner, values);
  } else if (value.isArray()) {
    for (const QJsonValue& inner : value.toArray()) collectValues(inner, values);
  } else if (value.isDouble()) {
    // Spoken in the language's form ("0,99").
    values << Utils::localDecimal(Utils::jsonPlainText(value));
  } else if (!value.isNull() && !value.isUndefined()) {
    // Texts and booleans come here; a null adds nothing, so the joined text has no empty place.
    values << Utils::jsonPlainText(value);
  }
}

}  // namespace

QString CameraPredictionModel::label() const { return Utils::jsonPlainText(prediction); }

QString CameraPredictionModel::spokenLabel() const {
  QStringList values;
  collectValues(prediction, values);
  return values.join(QStringLiteral(", "));
}

CameraPredictionModel CameraPredictionModel::fromJson(const QJsonObject& json) {
  CameraPredictionModel model;
  const QJsonValue id = json.value(QStringLiteral("id"));
  if (!JsonField::absent(id)) model.id = Utils::jsonPlainText(id);
  model.cameraId = JsonField::requiredText(json, QStringLiteral("camera_id"));
  model.timestamp = requiredDateTime(json, QStringLiteral("timestamp"));
  model.prediction = readPrediction(json);
  model.snapshot = JsonField::textOrNone(json, QStringLiteral("snapshot"));
  (void)requiredDateTime(json, QStringLiteral("created_at"), false);
  // The check of created_at just above discards its value, yet a record without a valid one fails.
  return model;
}

QJsonObject CameraPredictionModel::toJson() const {
  // An empty prediction is written as the text "{}", not as null.
  return {{QStringLiteral("camera_id"), cameraId},
          {QStringLiteral("timestamp"), timestamp.toString(Qt::ISODateWithMs)},
          {QStringLiteral("prediction"), QString::fromUtf8(QJsonDocument(prediction).toJson(QJsonDocument::Compact))}};
}
