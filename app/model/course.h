#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The records of the course area. Decoding is strict: a required key missing,
// null or of another type, or a date that is not ISO-8601, fails the record
// (JsonTypeError) and with it the whole answer. A date text without a zone is
// local time ("2026-12-15" is local midnight), one with "Z" or an offset UTC.

/// The note of one day of a topic.
struct TopicNote {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(qint64 topic MEMBER topic)
  Q_PROPERTY(int dayNumber MEMBER dayNumber)
  Q_PROPERTY(QString topicName MEMBER topicName)
  Q_PROPERTY(QString courseName MEMBER courseName)
  Q_PROPERTY(QString content MEMBER content)
  Q_PROPERTY(bool isRead MEMBER isRead)
  Q_PROPERTY(bool canBeRead MEMBER canBeRead)

 public:
  qint64 id = 0;
  qint64 topic = 0;
  int dayNumber = 0;
  QString topicName;   ///< empty when the answer has none
  QString courseName;  ///< empty when the answer has none
  QString content;
  bool isRead = false;
  bool canBeRead = false;
  QDateTime generatedAt;
  std::optional<QDateTime> readAt;

  [[nodiscard]] static TopicNote fromJson(const QJsonObject& json);
  /// "id", "day_number", "content", "is_read", "generated_at", "read_at".
  [[nodiscard]] QJsonObject toJson() const;
  friend bool operator==(const TopicNote&, const TopicNote&) = default;
};

/// The link between a topic's day and a generated exam.
struct TopicExam {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(qint64 exam MEMBER exam)
  Q_PROPERTY(QString topicName MEMBER topicName)
  Q_PROPERTY(QString courseName MEMBER courseName)
  Q_PROPERTY(int dayNumber MEMBER dayNumber)
  Q_PROPERTY(bool isLocked MEMBER isLocked)

 public:
  qint64 id = 0;
  /// The exam the exam page loads (not the link's own id).
  qint64 exam = 0;
  QString topicName;
  QString courseName;
  int dayNumber = 0;
  QDateTime examDate;
  bool isLocked = true;
  std::optional<QDateTime> unlockedAt;

  [[nodiscard]] static TopicExam fromJson(const QJsonObject& json);
  /// "id", "exam", "day_number", "exam_date", "is_locked", "unlocked_at".
  [[nodiscard]] QJsonObject toJson() const;
  friend bool operator==(const TopicExam&, const TopicExam&) = default;
};

/// One part of a course.
struct Topic {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString courseName MEMBER courseName)
  Q_PROPERTY(int durationDays MEMBER durationDays)
  Q_PROPERTY(int orderIndex MEMBER orderIndex)

 public:
  qint64 id = 0;
  QString name;
  QString courseName;
  int durationDays = 0;
  int orderIndex = 0;
  QDateTime startDate;
  QDateTime endDate;
  QDateTime createdAt;
  std::optional<QList<TopicNote>> notes;
  std::optional<QList<TopicExam>> topicExams;

  [[nodiscard]] static Topic fromJson(const QJsonObject& json);
  /// Every key but "course_name"; absent lists as null.
  [[nodiscard]] QJsonObject toJson() const;
  friend bool operator==(const Topic&, const Topic&) = default;
};

/// One course of study.
struct Course {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)

 public:
  qint64 id = 0;
  QString name;
  QDateTime startDate;
  QDateTime endDate;
  QDateTime createdAt;
  std::optional<QList<Topic>> topics;

  [[nodiscard]] static Course fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;
  friend bool operator==(const Course&, const Course&) = default;
};

/// The current day's notes and exams across every course.
struct TodayNotesExamResponse {
  QList<TopicNote> notes;
  QList<TopicExam> exam;

  /// Either list absent or null reads as empty.
  [[nodiscard]] static TodayNotesExamResponse fromJson(const QJsonObject& json);
  friend bool operator==(const TodayNotesExamResponse&, const TodayNotesExamResponse&) = default;
};
