#pragma once

#include "helpers/utils/request_utils.h"
#include "model/exam.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// The gateway's generated exams under AppConstant::examsUrl(). Every call
/// first obtains a valid access token and fails with the translation of
/// "session_expired" (sending nothing) when there is none, then sends exactly
/// "Content-Type", "Authorization" and "Accept-Language". A reading call fails
/// with its own translated phrase on any status but its success status (the
/// body of such an answer is not read); an answer that does not decode fails
/// with JsonTypeError; a request without an answer with NetworkException.
namespace ExamService {

/// Texts sent in the order given (the gateway reads the generation form's
/// fields in order).
using OrderedTexts = QList<std::pair<QString, QString>>;

/// GET "exam/", with the query "examId" when an id other than 0 is given: a
/// JSON list of exams (200).
[[nodiscard]] QCoro::Task<QList<Exam>> fetchExams(std::optional<qint64> examId = std::nullopt);
/// GET "exam/metadata/": the generation form's choices (200).
[[nodiscard]] QCoro::Task<ExamMetaData> fetchExamMetaData();
/// A generation's outcome: the write's result and, on success, the new exam.
struct GeneratedExam {
  Utils::ResultMap result;
  std::optional<Exam> exam;
};

/// POST "exam/generate/" with the fields as a JSON object of texts, in their
/// order. Only 201 with an exam that reads succeeds; any other status is
/// refused with the translation of "failed_to_generate_exam", an exam that
/// does not read with the reader's words.
[[nodiscard]] QCoro::Task<GeneratedExam> generateExam(OrderedTexts fields);
/// GET "exam/<id>/questions/": the exam's questions (200).
[[nodiscard]] QCoro::Task<QList<ExamQuestion>> fetchExamQuestions(qint64 examId);
/// A submission's outcome: the write's result and, on success, the graded attempt.
struct SubmittedExam {
  Utils::ResultMap result;
  std::optional<ExamAttempt> attempt;
};
/// POST "exam/<id>/submit/" with {"answers": {"<question id>": text, ...}} in
/// the order given. Only 200 with an attempt that reads succeeds; any other
/// status is refused with the translation of "failed_to_submit_exam", an
/// attempt that does not read with the reader's words.
[[nodiscard]] QCoro::Task<SubmittedExam> submitExam(qint64 examId, QList<std::pair<qint64, QString>> answers);
/// GET "exam/<id>/attempts/": the exam's graded attempts (200).
[[nodiscard]] QCoro::Task<QList<ExamAttempt>> fetchExamAttempts(qint64 examId);
/// DELETE "exam/<id>/delete/": 204 is success with the translated
/// "exam_deleted_successfully"; any other answer through Utils::parseErrors.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteExam(qint64 examId);

/// The compact JSON text of an object of texts, keys in the order given.
[[nodiscard]] QByteArray orderedJson(const OrderedTexts& fields);

}  // namespace ExamService
