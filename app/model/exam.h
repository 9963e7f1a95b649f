#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// The records of generated exams. Decoding is strict: a value of another type
// than stated, or a required key missing or null, fails the record
// (JsonTypeError) and with it the whole answer.

/// One question of an exam. "type" is "multiple_choice" or "true_false" (pick
/// one of the choices), "short_answer" or "open_ended" (free text).
struct ExamQuestion {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString question MEMBER question)
  Q_PROPERTY(QStringList choices MEMBER choices)
  Q_PROPERTY(QString correctAnswer MEMBER correctAnswer)
  Q_PROPERTY(QString type MEMBER type)

 public:
  qint64 id = 0;
  QString question;
  QStringList choices;
  QString correctAnswer;
  QString type;

  /// "id" required; the texts and "choices" read as empty when missing or null.
  [[nodiscard]] static ExamQuestion fromJson(const QJsonObject& json);
  /// "id", "question", "options" (the choices) and "correct_answer"; no "type".
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const ExamQuestion&, const ExamQuestion&) = default;
};

/// One generated exam.
struct Exam {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString subject MEMBER subject)
  Q_PROPERTY(QString topic MEMBER topic)

 public:
  qint64 id = 0;
  QString subject;
  QString topic;
  std::optional<QString> educationLevel;
  std::optional<QString> stageType;
  std::optional<qint64> stageValue;
  std::optional<QString> country;
  std::optional<QString> questionType;
  QDateTime createdAt;
  QList<ExamQuestion> questions;

  /// "id" and "created_at" required; the optional keys stay absent when
  /// missing or null; "questions" reads as empty.
  [[nodiscard]] static Exam fromJson(const QJsonObject& json);
  /// The ten keys, absent optional values as null.
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const Exam&, const Exam&) = default;
};

/// One graded answer of an attempt; every key is required.
struct ExamAnswer {
  Q_GADGET
 public:
  ExamQuestion question;
  QString userAnswer;
  bool isCorrect = false;

  [[nodiscard]] static ExamAnswer fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const ExamAnswer&, const ExamAnswer&) = default;
};

/// One graded submission of an exam; every key is required.
struct ExamAttempt {
  Q_GADGET
 public:
  qint64 id = 0;
  qint64 score = 0;
  qint64 total = 0;
  QDateTime submittedAt;
  QList<ExamAnswer> answers;

  [[nodiscard]] static ExamAttempt fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const ExamAttempt&, const ExamAttempt&) = default;
};

/// The choices the generation form offers; each list holds texts only.
struct ExamMetaData {
  Q_GADGET
 public:
  QStringList educationLevels;
  QStringList countries;
  QStringList stages;
  QStringList questionTypes;

  [[nodiscard]] static ExamMetaData fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const ExamMetaData&, const ExamMetaData&) = default;
};

Q_DECLARE_METATYPE(ExamQuestion)
Q_DECLARE_METATYPE(Exam)
