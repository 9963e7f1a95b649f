/*
 * Sends the requests for gallery images and prompt-generated images and turns the answers into a
 * page, a ResultMap or a result struct. Apart from the page read, the calls await their session
 * headers outside the try block, so a missing session leaves as an exception, while a
 * std::exception thrown later becomes the error text of a normal result. The page read leaves both
 * the request and its failures to ListReader. Small local helpers build the failure and deletion
 * results that the calls share.
 */
#include "image_service.h"

#include "app_constant.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>

namespace {


// Fills in only the error; success keeps the value a fresh ResultMap starts with.
Utils::ResultMap failure(const QString& text) {
  Utils::ResultMap result;
  result.error = text;
  return result;
}

/// The answer's text under the key; the fallback when it is absent or null.
QString answerText(const QJsonObject& answer, const QString& key, const QString& fallback) {
  const QJsonValue value = answer.value(key);
  // An empty string under the key is still an answer and does not bring in the fallback.
  if (value.isNull() || value.isUndefined()) return fallback;
  return Utils::jsonPlainText(value);
}

// Only 204 counts as deleted; a 200 is reported as a failure. An answer that is no JSON object
// becomes an empty one through toObject(), so the fallback is used. Callers run this inside their
// try block.
Utils::ResultMap deletion(const HttpResponse& response, const QString& fallback) {
  if (response.status == 204) return Utils::ResultMap::deleted(translated("image_deleted_successfully"));
  return failure(answerText(Utils::decodedAnswer(response).toObject(), QStringLiteral("error"), fallback));
}

// Relies on the slash that ends imageUrl().
QString generatedUrl() { return ImageService::imageUrl() + QStringLiteral("generated/"); }

}  // namespace

namespace ImageService {

QString imageUrl() { return AppConstant::imageUrl(); }

QCoro::Task<ImagePage> fetchImages(std::optional<QString> category, int page) {
  QUrlQuery query;
  // No category leaves the parameter out, but an empty one is still sent as "category=". With
  // "cats" and page 2 the query is "category=cats&page=2&page_size=20".
  if (category) query.addQueryItem(QStringLiteral("category"), *category);
  query.addQueryItem(QStringLiteral("page"), QString::number(page));
  query.addQueryItem(QStringLiteral("page_size"), QStringLiteral("20"));
  QUrl url(imageUrl());
  url.setQuery(query);

  // Awaited here rather than handed on, so that this frame, and the local url in it, lives until
  // the page is read.
  co_return co_await ListReader::fetchPage<ImageModel>(url, translated("failed_to_fetch_images"), QStringLiteral("image"),
                                                       &ImageModel::fromJson);
}

QCoro::Task<Utils::ResultMap> uploadImagesUniversal(QList<UploadFile> files, QString category) {
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  try {
    const QList<HttpFormField> fields{{QStringLiteral("category"), category}};
    QList<HttpFilePart> parts;
    parts.reserve(files.size());
    for (const UploadFile& file : files) {
      // Every file goes under the same field name, so the parts are told apart by order and upload
      // name only.
      parts.append(HttpFilePart{QStringLiteral("images"), file.path, file.uploadName(), QString()});
    }
    const HttpResponse response = co_await HttpClient::postMultipart(QUrl(imageUrl()), headers, fields, parts);
    if (response.isSuccess()) {
      // A 2xx status alone is not enough: if unreadableAnswer gives a result, that one is returned
      // in place of success.
      if (std::optional<Utils::ResultMap> refusal = Utils::unreadableAnswer(response)) co_return *refusal;
      Utils::ResultMap result;
      result.success = true;
      result.successMessage = translated("images_uploaded_successfully");
      co_return result;
    }
    const QString fallback = translated("failed_to_upload_images");
    const QString error = Utils::parseErrorResponse(response, fallback);
    // The parsed text can come back empty, and then the translated fallback stands in for it.
    co_return failure(error.isEmpty() ? fallback : error);
  } catch (const std::exception& error) {
    co_return failure(exceptionText(error));
  }
}

QCoro::Task<Utils::ResultMap> deleteImage(QString id) {
  const QUrl url(Utils::resourceUrl(imageUrl(), id));
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  try {
    const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
    co_return deletion(response, translated("delete_failed"));
  } catch (const std::exception& error) {
    co_return failure(exceptionText(error));
  }
}

QCoro::Task<GeneratedImagesResult> fetchAiImages() {
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  GeneratedImagesResult out;
  const QString failureText = translated("failed_to_fetch_ai_images");
  try {
    const HttpResponse response = co_await Utils::failingAs(ListReader::get(QUrl(generatedUrl()), headers), failureText);
    if (response.status != 200) {
      // The gateway's own words, where it gives them, say why; an answer
      // without any is said as every other failure of the list: what
      // failed, then its status.
      if (!Utils::saysWhy(response)) Utils::failStatus(response, failureText);
      out.result = Utils::parseErrors(response.orderedObject(), response.status, failureText);
      co_return out;
    }
    // Its "results" read element by element, off the window thread.
    ListReader::Page<UserGeneratedImage> read = co_await Utils::failingAs(
        ListReader::readPage<UserGeneratedImage>(response, QStringLiteral("generated image"), &UserGeneratedImage::fromJson),
        failureText);
    // The rows can be moved out because the page is not used again.
    out.images = std::move(read.rows);
    out.result.success = true;
  } catch (const std::exception& error) {
    // Keeps the rule that images are present only with a successful result.
    out.images.clear();
    out.result = failure(exceptionText(error));
  }
  co_return out;
}

QCoro::Task<GenerationResult> generateAiImage(QString prompt) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  GenerationResult out;
  try {
    const QJsonObject body{{QStringLiteral("prompt"), prompt}, {QStringLiteral("size"), QStringLiteral("1024x1024")}};
    const HttpResponse response = co_await HttpClient::postJson(QUrl(generatedUrl()), headers, body);
    // Decoded before the status is checked because both outcomes read the body: a 201 needs a
    // list, a refusal an object.
    const QJsonValue answer = Utils::decodedAnswer(response);
    out.result.status = response.status;
    if (response.status == 201) {
      if (!answer.isArray() || answer.toArray().isEmpty()) {
        // Caught below, so the caller sees a failed result and no exception. Both "{}" and "[]"
        // end up here.
        throw JsonTypeError(QStringLiteral("The generated image is missing from the answer"));
      }
      out.data = JsonField::requiredObject(answer.toArray().first(), QStringLiteral("generated image"));
      out.result.success = true;
      co_return out;
    }
    out.result.error = answerText(answer.toObject(), QStringLiteral("detail"), QStringLiteral("Error "));
  } catch (const std::exception& error) {
    // Starts afresh, so nothing set before the throw, such as the status, is reported with the
    // failure.
    out = GenerationResult{};
    out.result = failure(exceptionText(error));
  }
  co_return out;
}

QCoro::Task<Utils::ResultMap> deleteAiImage(QString id) {
  // Same steps as deleteImage, but under the generated images' address and with its own fallback
  // text.
  const QUrl url(Utils::resourceUrl(generatedUrl(), id));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  try {
    const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
    co_return deletion(response, translated("failed_to_delete_image"));
  } catch (const std::exception& error) {
    co_return failure(exceptionText(error));
  }
}

}  // namespace ImageService
