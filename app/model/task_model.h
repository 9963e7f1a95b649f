#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

/// One task of the user's to-do list. Decoding is strict: a required key
/// missing, null or of another type, or a date that is not ISO-8601, fails the
/// record (JsonTypeError) and with it the whole list. "created_at" must be a
/// date-time too, though the record keeps it not. A date-time with "Z" or an
/// offset is UTC, one without a zone local time.
struct TaskModel {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(bool isCompleted MEMBER isCompleted)

 public:
  qint64 id = 0;
  QString title;
  std::optional<QString> description;
  std::optional<QDateTime> dueAt;
  std::optional<QDateTime> reminderAt;
  bool isCompleted = false;

  [[nodiscard]] static TaskModel fromJson(const QJsonObject& json);
  friend bool operator==(const TaskModel&, const TaskModel&) = default;
};
