/*
 * Reads a tree of courses, topics, notes and exams from JSON and writes it back. Each level hands
 * its children to the next through objectsOrNone and listOrNull, and a bad required field at any
 * depth fails the whole read. Writing gives less than reading takes: a topic, note or exam written
 * by toJson lacks keys that its own fromJson requires, so the output is no copy to restore from.
 */
#include "course.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/formatters.h"

#include <QJsonArray>

namespace {

// Fails on a missing key, on a value that is no text and on text that does not parse. The last
// line relies on JsonField::unexpected not returning.
QDateTime requiredDateTimeInCourse(const QJsonObject& json, const char* key) {
  const QString name = QString::fromLatin1(key);
  const QJsonValue value = json.value(name);
  if (!value.isString()) JsonField::unexpected(name);
  const std::optional<QDateTime> parsed = Utils::parseIsoDateTime(value.toString());
  if (!parsed) JsonField::unexpected(name);
  return *parsed;
}

// Only a missing or null value counts as none. A number or an unreadable date under the key still
// fails, so a bad value is not mistaken for an absent one.
std::optional<QDateTime> dateTimeOrNone(const QJsonObject& json, const char* key) {
  const QString name = QString::fromLatin1(key);
  if (JsonField::absent(json.value(name))) return std::nullopt;
  return requiredDateTimeInCourse(json, key);
}

// Takes a real JSON boolean only: 1 and "true" both fail.
bool requiredBoolean(const QJsonObject& json, const char* key) {
  const QJsonValue value = json.value(QString::fromLatin1(key));
  if (!value.isBool()) JsonField::unexpected(QString::fromLatin1(key));
  return value.toBool();
}

// Gives the full 64-bit value, which ids keep; day numbers, durations and positions are narrowed
// to int by the callers.
qint64 requiredInteger(const QJsonObject& json, const char* key) {
  return JsonField::requiredInteger(json, QString::fromLatin1(key));
}

QString requiredText(const QJsonObject& json, const char* key) {
  return JsonField::requiredText(json, QString::fromLatin1(key));
}

/// A list of objects read by `read`; none when absentInCourse or null.
template <typename T, typename Read>
std::optional<QList<T>> objectsOrNone(const QJsonObject& json, const char* key, Read read) {
  const QString name = QString::fromLatin1(key);
  const QJsonValue value = json.value(name);
  // None and an empty list stay apart: null gives none, [] gives a list of no elements.
  if (JsonField::absent(value)) return std::nullopt;
  if (!value.isArray()) JsonField::unexpected(name);
  QList<T> out;
  // Keeps the order of the array. One bad element fails the whole list, and an element that is no
  // object is reported under the list's key.
  for (const QJsonValue& item : value.toArray()) out.append(read(JsonField::requiredObject(item, name)));
  return out;
}

// Writes milliseconds even when they are zero, as in 08:30:00.000. A UTC time ends in Z, while a
// local one carries no offset.
QString iso(const QDateTime& value) { return value.toString(Qt::ISODateWithMs); }
// None becomes an explicit null, so the key is still written, and dateTimeOrNone reads it as none
// again.
QJsonValue isoOrNull(const std::optional<QDateTime>& value) { return value ? QJsonValue(iso(*value)) : QJsonValue(); }

template <typename T>
QJsonValue listOrNull(const std::optional<QList<T>>& list) {
  // Mirrors objectsOrNone: none is written as null and an empty list as [], so the difference
  // survives.
  if (!list) return QJsonValue();
  QJsonArray out;
  for (const T& item : *list) out.append(item.toJson());
  return out;
}

}  // namespace

TopicNote TopicNote::fromJson(const QJsonObject& json) {
  TopicNote note;
  note.id = requiredInteger(json, "id");
  note.topic = requiredInteger(json, "topic");
  note.dayNumber = static_cast<int>(requiredInteger(json, "day_number"));
  // Both names go through JsonField::text, not the required reader used for the content; TopicExam
  // requires its two names.
  note.topicName = JsonField::text(json, QStringLiteral("topic_name"));
  note.courseName = JsonField::text(json, QStringLiteral("course_name"));
  note.content = requiredText(json, "content");
  note.isRead = requiredBoolean(json, "is_read");
  note.canBeRead = requiredBoolean(json, "can_be_read");
  note.generatedAt = requiredDateTimeInCourse(json, "generated_at");
  // Not compared with is_read, so a note may be marked read and have no time.
  note.readAt = dateTimeOrNone(json, "read_at");
  return note;
}

// Leaves out the topic's id, both names and can_be_read.
QJsonObject TopicNote::toJson() const {
  QJsonObject out;
  out.insert(QStringLiteral("id"), id);
  out.insert(QStringLiteral("day_number"), dayNumber);
  out.insert(QStringLiteral("content"), content);
  out.insert(QStringLiteral("is_read"), isRead);
  out.insert(QStringLiteral("generated_at"), iso(generatedAt));
  out.insert(QStringLiteral("read_at"), isoOrNull(readAt));
  return out;
}

TopicExam TopicExam::fromJson(const QJsonObject& json) {
  TopicExam exam;
  exam.id = requiredInteger(json, "id");
  exam.exam = requiredInteger(json, "exam");
  exam.topicName = requiredText(json, "topic_name");
  exam.courseName = requiredText(json, "course_name");
  exam.dayNumber = static_cast<int>(requiredInteger(json, "day_number"));
  exam.examDate = requiredDateTimeInCourse(json, "exam_date");
  exam.isLocked = requiredBoolean(json, "is_locked");
  // Not compared with is_locked: an unlocked exam may come without a time.
  exam.unlockedAt = dateTimeOrNone(json, "unlocked_at");
  return exam;
}

// Leaves out the topic and course names but keeps both ids, the record's own and the exam's.
QJsonObject TopicExam::toJson() const {
  QJsonObject out;
  out.insert(QStringLiteral("id"), id);
  out.insert(QStringLiteral("exam"), exam);
  out.insert(QStringLiteral("day_number"), dayNumber);
  out.insert(QStringLiteral("exam_date"), iso(examDate));
  out.insert(QStringLiteral("is_locked"), isLocked);
  out.insert(QStringLiteral("unlocked_at"), isoOrNull(unlockedAt));
  return out;
}

Topic Topic::fromJson(const QJsonObject& json) {
  Topic topic;
  topic.id = requiredInteger(json, "id");
  topic.name = requiredText(json, "name");
  topic.courseName = requiredText(json, "course_name");
  topic.durationDays = static_cast<int>(requiredInteger(json, "duration_days"));
  // Kept as sent. Nothing here sorts by it, so the topics stay in the order of the array.
  topic.orderIndex = static_cast<int>(requiredInteger(json, "order_index"));
  topic.startDate = requiredDateTimeInCourse(json, "start_date");
  // The order of the two dates is not checked; an end before the start is accepted.
  topic.endDate = requiredDateTimeInCourse(json, "end_date");
  topic.createdAt = requiredDateTimeInCourse(json, "created_at");
  // A topic sent without this key holds none here, so test the optional before using the list.
  topic.notes = objectsOrNone<TopicNote>(json, "notes", &TopicNote::fromJson);
  topic.topicExams = objectsOrNone<TopicExam>(json, "topic_exams", &TopicExam::fromJson);
  return topic;
}

// Leaves out the course name. Notes and exams are written by their own toJson, with the keys those
// leave out.
QJsonObject Topic::toJson() const {
  QJsonObject out;
  out.insert(QStringLiteral("id"), id);
  out.insert(QStringLiteral("name"), name);
  out.insert(QStringLiteral("duration_days"), durationDays);
  out.insert(QStringLiteral("order_index"), orderIndex);
  out.insert(QStringLiteral("start_date"), iso(startDate));
  out.insert(QStringLiteral("end_date"), iso(endDate));
  out.insert(QStringLiteral("created_at"), iso(createdAt));
  out.insert(QStringLiteral("notes"), listOrNull(notes));
  out.insert(QStringLiteral("topic_exams"), listOrNull(topicExams));
  return out;
}

Course Course::fromJson(const QJsonObject& json) {
  Course course;
  course.id = requiredInteger(json, "id");
  course.name = requiredText(json, "name");
  course.startDate = requiredDateTimeInCourse(json, "start_date");
  course.endDate = requiredDateTimeInCourse(json, "end_date");
  course.createdAt = requiredDateTimeInCourse(json, "created_at");
  // Reads the whole tree below: one exam with a bad exam_date in one topic makes the entire course
  // fail.
  course.topics = objectsOrNone<Topic>(json, "topics", &Topic::fromJson);
  return course;
}

// The order of the inserts does not matter, because QJsonObject sorts its keys.
QJsonObject Course::toJson() const {
  QJsonObject out;
  out.insert(QStringLiteral("id"), id);
  out.insert(QStringLiteral("name"), name);
  out.insert(QStringLiteral("start_date"), iso(startDate));
  out.insert(QStringLiteral("end_date"), iso(endDate));
  out.insert(QStringLiteral("created_at"), iso(createdAt));
  out.insert(QStringLiteral("topics"), listOrNull(topics));
  return out;
}

TodayNotesExamResponse TodayNotesExamResponse::fromJson(const QJsonObject& json) {
  TodayNotesExamResponse today;
  // Unlike in Topic, a missing or null list becomes an empty one here, so callers can loop without
  // testing for none.
  today.notes = objectsOrNone<TopicNote>(json, "notes", &TopicNote::fromJson).value_or(QList<TopicNote>());
  // The key is singular but holds a list; a single object under it fails.
  today.exam = objectsOrNone<TopicExam>(json, "exam", &TopicExam::fromJson).value_or(QList<TopicExam>());
  return today;
}
