/*
 * Lists, generates, changes and removes generated texts of whatever kind the given endpoint
 * describes. The two calls that send values share sendValues(), which keeps their order; listing
 * goes through ListReader. Failures known from the answer come back as refused results worded by
 * the endpoint or the gateway.
 */
#include "generated_service.h"

#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/ordered_json.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>

namespace {


// Holds its arguments by value, as they are used again after the wait for the headers.
QCoro::Task<HttpResponse> sendValues(QByteArray method, QString url, GeneratedService::Values values) {
  Utils::OrderedFields fields;
  for (const auto& [key, text] : values) fields.append({key, QJsonValue(text)});
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  HttpRequest request;
  request.method = std::move(method);
  request.url = QUrl(url);
  request.headers = headers;
  request.body = Utils::orderedJsonText(fields);
  co_return co_await HttpClient::send(std::move(request));
}

}  // namespace

namespace GeneratedService {

QCoro::Task<QList<GeneratedRecord>> fetch(GeneratedEndpoint endpoint) {
  // The keys are copied into the reader: this function is no coroutine, so its endpoint is gone
  // once the task is returned, and a reference would dangle.
  return ListReader::fetchList<GeneratedRecord>(
      QUrl(endpoint.url()), translated(endpoint.fetchFailed), QStringLiteral("record"),
      [keys = endpoint.keys](const QJsonObject& record) { return GeneratedRecord::fromJson(record, keys); });
}

QCoro::Task<Utils::ResultMap> generate(GeneratedEndpoint endpoint, Values values) {
  const HttpResponse response =
      co_await sendValues("POST", endpoint.url() + QStringLiteral("generate/"), std::move(values));
  // Starts as the endpoint's phrase and gives way to a "detail" text. A 500 with {"detail":"Busy"}
  // is refused with "Busy", one that is not JSON with the phrase.
  QString failure = translated(endpoint.generateFailed);
  QString text;
  const std::optional<QJsonValue> answer = response.json();
  if (answer && answer->isObject()) {
    const QJsonObject object = answer->toObject();
    const QJsonValue detail = object.value(QStringLiteral("detail"));
    if (detail.isString()) failure = detail.toString();
    const QJsonValue generated = object.value(endpoint.keys.text);
    // A missing or null value leaves the text empty, which is refused below even on a 2xx.
    if (!generated.isUndefined() && !generated.isNull()) text = Utils::jsonPlainText(generated);
  }
  if (!response.isSuccess()) co_return Utils::ResultMap::refused(failure, response.status);
  // A success that brings nothing to show is no generation the user can see.
  if (!answer) co_return Utils::ResultMap::refused(Utils::unreadableText(response), response.status);
  if (text.isEmpty()) co_return Utils::ResultMap::refused(translated(endpoint.nothingGenerated), response.status);
  Utils::ResultMap result;
  result.success = true;
  result.status = response.status;
  // Stored under "text" whatever key the endpoint uses, so generatedText() can read it without
  // knowing the endpoint.
  result.extraFields.insert(QStringLiteral("text"), text);
  co_return result;
}

// Gives an empty text for a refused result, which has no such field.
QString generatedText(const Utils::ResultMap& result) {
  return result.extraFields.value(QStringLiteral("text")).toString();
}

QCoro::Task<Utils::ResultMap> update(GeneratedEndpoint endpoint, qint64 id, Values values) {
  const HttpResponse response =
      co_await sendValues("PUT", Utils::resourceUrl(endpoint.url(), id), std::move(values));
  if (!response.isSuccess()) co_return Utils::ResultMap::refused(translated(endpoint.updateFailed), response.status);
  // Asked after the status, so a 2xx can still be refused here; that refusal is handed on as it
  // is.
  if (std::optional<Utils::ResultMap> refusal = Utils::unreadableAnswer(response)) co_return *refusal;
  Utils::ResultMap result;
  result.success = true;
  result.status = response.status;
  co_return result;
}

QCoro::Task<Utils::ResultMap> remove(GeneratedEndpoint endpoint, qint64 id) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(QUrl(Utils::resourceUrl(endpoint.url(), id)), headers);
  // Any other status is refused, a 200 included.
  if (response.status != 204) co_return Utils::ResultMap::refused(translated(endpoint.deleteFailed), response.status);
  // The endpoint has no phrase for a successful removal, so the text is empty.
  co_return Utils::ResultMap::deleted(QString());
}

}  // namespace GeneratedService
