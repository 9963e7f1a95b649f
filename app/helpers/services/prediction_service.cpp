/*
 * Reads the prediction history page by page, runs a prediction and deletes one, all on the same
 * base address. Each call obtains the authorisation headers before it sends anything. The two
 * reading calls throw on a bad status, while a deletion reports the gateway's refusal in its
 * ResultMap. The "id" that historyRecord insists on is what lets a record of the history be
 * deleted later.
 */
#include "prediction_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/list_reader.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>

namespace PredictionService {

namespace {

QString predictionServiceText(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

/// A prediction of the history as the gateway keeps it. It must name itself:
/// its "id" (a text or a number) is what its deletion sends, and a record
/// without one (missing, null or anything else) is of the wrong shape, which
/// fails the page it stands in, as any other list's record does. On a worker
/// thread.
QJsonObject historyRecord(const QJsonObject& prediction) {
  // value() gives an undefined value for a missing key, which is neither text nor number, so one
  // test covers missing, null and wrong types.
  const QJsonValue id = prediction.value(QStringLiteral("id"));
  if (!id.isString() && !id.isDouble()) throw JsonTypeError(QStringLiteral("Unexpected value for \"id\""));
  return prediction;
}

}  // namespace

QString modelsPredictionUrl() { return AppConstant::modelsPredictionUrl(); }

QCoro::Task<PredictionPage> fetchModelPredictions(int page, std::optional<QString> modelId,
                                                  std::optional<QString> taskAppId, bool isEducation) {
  QUrl url(modelsPredictionUrl());
  QUrlQuery query;
  // Without a model the item is left out, whereas "tai" below is sent even when there is no value,
  // as an empty text.
  if (modelId) query.addQueryItem(QStringLiteral("model"), *modelId);
  query.addQueryItem(QStringLiteral("page"), QString::number(page));
  query.addQueryItem(QStringLiteral("page_size"), QStringLiteral("20"));
  query.addQueryItem(QStringLiteral("tai"), taskAppId.value_or(QString()));
  query.addQueryItem(QStringLiteral("is_education"), isEducation ? QStringLiteral("true") : QStringLiteral("false"));
  // Set last, because the url takes a copy of the query: items added afterwards would not reach
  // the address.
  url.setQuery(query);

  const Utils::Headers headers = co_await Utils::getAuthHeaders(false);
  const QString failureText = predictionServiceText("failed_to_fetch_prediction");
  const HttpResponse response = co_await Utils::failingAs(ListReader::get(url, headers), failureText);
  if (!response.isSuccess()) Utils::failStatus(response, failureText);
  // historyRecord throws for a single bad record, so a page is delivered whole or not at all.
  co_return co_await Utils::failingAs(ListReader::readPage<QJsonObject>(response, QStringLiteral("prediction"), &historyRecord),
                                      failureText);
}

QCoro::Task<QList<QJsonObject>> modelPrediction(QList<PickedFile> images, QString inputText,
                                                std::optional<QString> taskKey, QString modelId) {
  // Checked before the headers are asked for, so a missing task sends nothing. The exception
  // reaches the caller when the task is awaited.
  if (!taskKey) throw AppException(predictionServiceText("please_select_a_task"));
  const Utils::Headers headers = co_await Utils::getAuthHeaders(false);
  const QList<HttpFormField> fields{{QStringLiteral("model"), modelId},
                                    {QStringLiteral("task_key"), *taskKey},
                                    {QStringLiteral("input_text"), inputText}};
  QList<HttpFilePart> files;
  files.reserve(images.size());
  // Every image goes out under the same field name, in the order picked; an empty list sends the
  // text fields alone.
  for (const PickedFile& image : images) {
    files.append(HttpFilePart{QStringLiteral("input_file"), image.path, image.uploadName(),
                              QStringLiteral("application/octet-stream")});
  }
  const HttpResponse response =
      co_await HttpClient::postMultipart(QUrl(modelsPredictionUrl()), headers, fields, files);
  // failingAs is not used in this call, so "prediction_failed" covers a bad status only. A request
  // without an answer, or an answer that does not read, keeps its own error.
  if (!response.isSuccess()) Utils::failStatus(response, predictionServiceText("prediction_failed"));
  co_return co_await ListReader::readList<QJsonObject>(response, QStringLiteral("prediction"),
                                                      [](const QJsonObject& prediction) { return prediction; });
}

QCoro::Task<Utils::ResultMap> deleteModelPrediction(QString id) {
  const QUrl url(Utils::resourceUrl(modelsPredictionUrl(), id));
  const Utils::Headers headers = co_await Utils::getAuthHeaders(false);
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  // Any success status counts as deleted, and any other is refused with one fixed text plus the
  // status, whatever the answer's body says.
  if (!response.isSuccess()) {
    co_return Utils::ResultMap::refused(predictionServiceText("failed_to_delete_prediction"), response.status);
  }
  Utils::ResultMap deleted = Utils::ResultMap::deleted(QString());
  // deleted() is not told the status, so the one received is put in before the result is handed
  // back.
  deleted.status = response.status;
  co_return deleted;
}

}  // namespace PredictionService
