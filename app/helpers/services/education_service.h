#pragma once

#include "helpers/services/http_client.h"
#include "helpers/utils/request_utils.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>

#include <optional>

/// The study tools' one request: a multipart form to the gateway's education
/// endpoint ("/model-hub/education/"), answered with the produced text.
namespace EducationService {

/// What a study-tool request sends. The optional texts go out only when given.
struct EducationRequest {
  QString category;
  std::optional<QString> topic;
  std::optional<QString> level;
  std::optional<QString> question;
  int noOfParagraphs = 1;
  std::optional<QString> summaryType;
  std::optional<QString> questionType;
  std::optional<QString> difficultyLevel;
  int noOfQuestions = 5;
  QString answersProvided;
  std::optional<PickedFile> file;
};

/// The request's text parts, in the order they are sent (see submitEducationData).
[[nodiscard]] QList<HttpFormField> formFields(const EducationRequest& request);

/// POST the request: the text parts "category", "topic", "level",
/// "question", "no_of_paragraphs", "summary_type", "question_type",
/// "difficulty_level", "no_of_questions", "answers_provided" and "lang_code"
/// ("en") in this order, then the file as "document" under its own name
/// (never its folder). Without a valid session nothing is sent and the call
/// fails with the translation of "session_expired" (a request that gets no
/// answer fails too). 200 with an object succeeds with its keys as extra
/// fields; 403 is refused with the answer's "detail", any other status with
/// its "error", either with "failed_to_submit_data" when the answer has none;
/// an answer that is not JSON is refused as Utils::unreadableText() reads it,
/// a 200 that is not an object as having the wrong shape.
[[nodiscard]] QCoro::Task<Utils::ResultMap> submitEducationData(EducationRequest request);

}  // namespace EducationService
