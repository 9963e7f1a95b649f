/*
 * Decodes exams, graded attempts and the form's choices from JSON, and encodes them again. The
 * records nest: an exam holds questions, and an attempt holds answers that each hold a question,
 * so every fromJson calls that of the record below it and a throw at the bottom fails the
 * outermost record. The helpers in the unnamed namespace add the type checks, since Qt's own
 * conversions turn a mistyped value into a default without an error.
 */
#include "exam.h"

#include "helpers/services/json_decoder.h"

#include <QJsonArray>

namespace {

/// A list of texts: empty when missing or null; any other item fails.
QStringList texts(const QJsonObject& json, const QString& key) {
  QStringList out;
  for (const QJsonValue& item : JsonField::list(json, key)) {
    // Without this check toString() would turn a number or null into an empty text, and the list
    // would gain a blank entry.
    if (!item.isString()) JsonField::unexpected(key);
    out.append(item.toString());
  }
  return out;
}

// Relies on unexpected() throwing: if it returned, the last line would dereference an empty
// optional.
QDateTime requiredDateTimeInExam(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isString()) JsonField::unexpected(key);
  const std::optional<QDateTime> parsed = JSONDecoder::parseIsoDateTime(value.toString());
  if (!parsed) JsonField::unexpected(key);
  return *parsed;
}

// toBool() gives false for anything that is not a boolean, so without the check a "true" sent as
// text or a 1 would be read as false.
bool requiredBoolean(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isBool()) JsonField::unexpected(key);
  return value.toBool();
}

/// A required list of objects, each read by `read`.
template <typename T, typename Read>
QList<T> objects(const QJsonObject& json, const QString& key, bool required, Read read) {
  const QJsonValue value = json.value(key);
  // `required` matters only here, for a missing or null list. An empty array passes either way:
  // "answers": [] gives an attempt without answers, while no "answers" key fails it.
  if (JsonField::absent(value)) {
    if (required) JsonField::unexpected(key);
    return {};
  }
  if (!value.isArray()) JsonField::unexpected(key);
  QList<T> out;
  // Items keep the order of the array. The list's key is passed along for each item, so an item
  // that is not an object is reported under the name of its list.
  for (const QJsonValue& item : value.toArray()) out.append(read(JsonField::requiredObject(item, key)));
  return out;
}

// A default QJsonValue is null, so an absent value is written as null while a present but empty
// text stays "".
QJsonValue orNull(const std::optional<QString>& value) { return value ? QJsonValue(*value) : QJsonValue(); }

}  // namespace

// Only "id" can fail by being absent. The type is stored as sent, without a check against the
// known kinds.
ExamQuestion ExamQuestion::fromJson(const QJsonObject& json) {
  ExamQuestion q;
  q.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  q.question = JsonField::text(json, QStringLiteral("question"));
  q.choices = texts(json, QStringLiteral("choices"));
  q.correctAnswer = JsonField::text(json, QStringLiteral("correct_answer"));
  q.type = JsonField::text(json, QStringLiteral("type"));
  return q;
}

// The choices are read from "choices" but written as "options", and "type" is left out. Passing
// this output to fromJson therefore gives a question with empty choices and an empty type.
QJsonObject ExamQuestion::toJson() const {
  return {{QStringLiteral("id"), id},
          {QStringLiteral("question"), question},
          {QStringLiteral("options"), QJsonArray::fromStringList(choices)},
          {QStringLiteral("correct_answer"), correctAnswer}};
}

Exam Exam::fromJson(const QJsonObject& json) {
  Exam exam;
  exam.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  exam.subject = JsonField::text(json, QStringLiteral("subject"));
  exam.topic = JsonField::text(json, QStringLiteral("topic"));
  // The OrNone readers keep "not sent" apart from an empty text or a zero, which toJson needs to
  // write null for the former.
  exam.educationLevel = JsonField::textOrNone(json, QStringLiteral("education_level"));
  exam.stageType = JsonField::textOrNone(json, QStringLiteral("stage_type"));
  exam.stageValue = JsonField::integerOrNone(json, QStringLiteral("stage_value"));
  exam.country = JsonField::textOrNone(json, QStringLiteral("country"));
  exam.questionType = JsonField::textOrNone(json, QStringLiteral("question_type"));
  exam.createdAt = requiredDateTimeInExam(json, QStringLiteral("created_at"));
  exam.questions = objects<ExamQuestion>(json, QStringLiteral("questions"), false, &ExamQuestion::fromJson);
  return exam;
}

// Each question is written by ExamQuestion::toJson, so its key names apply inside "questions" as
// well.
QJsonObject Exam::toJson() const {
  QJsonArray list;
  for (const ExamQuestion& q : questions) list.append(q.toJson());
  return {{QStringLiteral("id"), id},
          {QStringLiteral("subject"), subject},
          {QStringLiteral("topic"), topic},
          {QStringLiteral("education_level"), orNull(educationLevel)},
          {QStringLiteral("stage_type"), orNull(stageType)},
          {QStringLiteral("stage_value"), stageValue ? QJsonValue(*stageValue) : QJsonValue()},
          {QStringLiteral("country"), orNull(country)},
          {QStringLiteral("question_type"), orNull(questionType)},
          {QStringLiteral("created_at"), createdAt.toString(Qt::ISODateWithMs)},
          {QStringLiteral("questions"), list}};
}

ExamAnswer ExamAnswer::fromJson(const QJsonObject& json) {
  ExamAnswer answer;
  // A missing "question" arrives here as an undefined value, which requiredObject has to reject.
  answer.question = ExamQuestion::fromJson(JsonField::requiredObject(json.value(QStringLiteral("question")),
                                                                     QStringLiteral("question")));
  answer.userAnswer = JsonField::requiredText(json, QStringLiteral("user_answer"));
  answer.isCorrect = requiredBoolean(json, QStringLiteral("is_correct"));
  return answer;
}

QJsonObject ExamAnswer::toJson() const {
  return {{QStringLiteral("question"), question.toJson()},
          {QStringLiteral("user_answer"), userAnswer},
          {QStringLiteral("is_correct"), isCorrect}};
}

ExamAttempt ExamAttempt::fromJson(const QJsonObject& json) {
  ExamAttempt attempt;
  attempt.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  // Score and total are stored as sent; neither is compared with the other or with the number of
  // answers.
  attempt.score = JsonField::requiredInteger(json, QStringLiteral("score"));
  attempt.total = JsonField::requiredInteger(json, QStringLiteral("total"));
  attempt.submittedAt = requiredDateTimeInExam(json, QStringLiteral("submitted_at"));
  attempt.answers = objects<ExamAnswer>(json, QStringLiteral("answers"), true, &ExamAnswer::fromJson);
  return attempt;
}

QJsonObject ExamAttempt::toJson() const {
  QJsonArray list;
  for (const ExamAnswer& a : answers) list.append(a.toJson());
  return {{QStringLiteral("id"), id},
          {QStringLiteral("score"), score},
          {QStringLiteral("total"), total},
          {QStringLiteral("submitted_at"), submittedAt.toString(Qt::ISODateWithMs)},
          {QStringLiteral("answers"), list}};
}

// No list is required: an empty object decodes to four empty lists.
ExamMetaData ExamMetaData::fromJson(const QJsonObject& json) {
  ExamMetaData meta;
  meta.educationLevels = texts(json, QStringLiteral("education_levels"));
  meta.countries = texts(json, QStringLiteral("countries"));
  meta.stages = texts(json, QStringLiteral("stages"));
  meta.questionTypes = texts(json, QStringLiteral("question_types"));
  return meta;
}

QJsonObject ExamMetaData::toJson() const {
  return {{QStringLiteral("education_levels"), QJsonArray::fromStringList(educationLevels)},
          {QStringLiteral("question_types"), QJsonArray::fromStringList(questionTypes)},
          {QStringLiteral("stages"), QJsonArray::fromStringList(stages)},
          {QStringLiteral("countries"), QJsonArray::fromStringList(countries)}};
}
