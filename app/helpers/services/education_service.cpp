/*
 * Sends a study tool's form as one multipart POST and turns the answer into a ResultMap.
 * formFields() settles the text parts and their order; submitEducationData() adds the picked file,
 * awaits the session headers, sends, then sorts the answer by whether it decodes, its status and
 * its shape. An answer the gateway refuses comes back as a refused result, while a missing file is
 * thrown.
 */
#include "education_service.h"

#include "app_constant.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/json_utils.h"
#include "helpers/utils/request_utils.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

namespace {

/// The answer's text under a key, or the translated "failed_to_submit_data"
/// when it has none (or an empty one).
QString educationFailureOf(const QJsonValue& answer, const char* key) {
  // toObject() gives an empty object for a list or a bare text, so such an answer ends in the
  // translated phrase as well.
  const QJsonValue value = answer.toObject().value(QLatin1String(key));
  if (value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty())) {
    return translated("failed_to_submit_data");
  }
  // toString() would give an empty text for a list or an object, so those go through
  // jsonPlainText().
  return value.isString() ? value.toString() : Utils::jsonPlainText(value);
}

}  // namespace

namespace EducationService {

QList<HttpFormField> formFields(const EducationRequest& request) {
  QList<HttpFormField> fields{{QStringLiteral("category"), request.category}};
  // Appends at the point of the call, so the order of the calls below is the order of the parts.
  // An unset value leaves no part; one set to an empty text still goes out, empty.
  const auto optional = [&fields](const char* name, const std::optional<QString>& value) {
    if (value) fields.append({QString::fromLatin1(name), *value});
  };
  optional("topic", request.topic);
  optional("level", request.level);
  optional("question", request.question);
  fields.append({QStringLiteral("no_of_paragraphs"), QString::number(request.noOfParagraphs)});
  optional("summary_type", request.summaryType);
  optional("question_type", request.questionType);
  optional("difficulty_level", request.difficultyLevel);
  fields.append({QStringLiteral("no_of_questions"), QString::number(request.noOfQuestions)});
  fields.append({QStringLiteral("answers_provided"), request.answersProvided});
  fields.append({QStringLiteral("lang_code"), QStringLiteral("en")});
  return fields;
}

QCoro::Task<Utils::ResultMap> submitEducationData(EducationRequest request) {
  const QList<HttpFormField> fields = formFields(request);

  QList<HttpFilePart> files;
  if (request.file) {
    // A file removed since it was picked stops the request instead of going out empty.
    if (!QFileInfo(request.file->path).isFile()) {
      throw AppException(translated("file_no_longer_there_named").arg(request.file->uploadName()));
    }
    // The type is given here, so multipartBody() does not work one out from the file.
    files.append(HttpFilePart{QStringLiteral("document"), request.file->path, request.file->uploadName(),
                              QStringLiteral("application/octet-stream")});
  }

  // The multipart body announces its own content type.
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response =
      co_await HttpClient::postMultipart(QUrl(AppConstant::educationUrl()), headers, fields, files);
  // Decoded whatever its status: an answer that is not JSON is refused as such.
  const std::optional<QJsonValue> decoded = response.json();
  // Comes before the status check: a 502 with an HTML page is refused as unreadable, not with
  // "failed_to_submit_data".
  if (!decoded) co_return Utils::ResultMap::refused(Utils::unreadableText(response), response.status);
  const QJsonValue& answer = *decoded;
  if (response.status == 200) {
    if (!answer.isObject()) {
      co_return Utils::ResultMap::refused(Utils::answerWrongShape(), response.status);
    }
    Utils::ResultMap result;
    result.success = true;
    result.status = response.status;
    result.extraFields = answer.toObject().toVariantMap();
    co_return result;
  }
  // Reached by each status but 200, a 201 included. One key is looked up, so a 403 that holds just
  // "error" gets the general phrase.
  co_return Utils::ResultMap::refused(educationFailureOf(answer, response.status == 403 ? "detail" : "error"),
                                      response.status);
}

}  // namespace EducationService
