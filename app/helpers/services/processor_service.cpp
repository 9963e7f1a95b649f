/*
 * Calls the gateway's processor endpoint and turns its answers into models, results or a message.
 * The writes share one path: session headers are awaited first, the request goes out with them,
 * and the answer becomes a ResultMap carrying a translated success phrase. Where an id is part of
 * the address, the URL is built before the headers are awaited. Listing is handed whole to
 * ListReader.
 */
#include "processor_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/list_reader.h"
#include "helpers/services/localizations/translator.h"

#include <QJsonArray>
#include <QUrl>

namespace {

QString processorText(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

}  // namespace

namespace ProcessorService {

// Not a coroutine itself: it passes on ListReader's task, so the failure text is translated at the
// call, before the answer is known.
QCoro::Task<QList<ProcessorModel>> fetchProcessors() {
  return ListReader::fetchList<ProcessorModel>(QUrl(AppConstant::processorsUrl()), processorText("failed_to_fetch_servers"),
                                               QStringLiteral("server"), &ProcessorModel::fromJson);
}

QCoro::Task<Utils::ResultMap> addProcessor(QJsonObject body) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::postJson(QUrl(AppConstant::processorsUrl()), headers, body);
  co_return Utils::writeResult(response, processorText("server_added_successfully"));
}

QCoro::Task<Utils::ResultMap> updateProcessor(QString processorId, QJsonObject body) {
  // An id that cannot name a processor sends nothing at all.
  const QUrl url(Utils::resourceUrl(AppConstant::processorsUrl(), processorId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::putJson(url, headers, body);
  co_return Utils::writeResult(response, processorText("server_updated_successfully"));
}

QCoro::Task<Utils::ResultMap> deleteProcessor(QString processorId) {
  // Comes first for the same reason as in updateProcessor: an id that resourceUrl refuses ends the
  // call before a token is asked for.
  const QUrl url(Utils::resourceUrl(AppConstant::processorsUrl(), processorId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, processorText("processor_deleted"));
}

QCoro::Task<QString> fetchConfigurationMessage() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  // Used for both ways the call can fail, through failingAs and on a wrong status, so the user
  // reads the same words.
  const QString failureText = processorText("failed_to_load_processor_configuration_message");
  const HttpResponse response = co_await Utils::failingAs(
      HttpClient::get(QUrl(AppConstant::processorsUrl() + QStringLiteral("configuration-message/")), headers),
      failureText);
  // Stricter than a 2xx check: a 204, for example, counts as a failure here.
  if (response.status != 200) Utils::failStatus(response, failureText);
  const QJsonValue message = response.jsonObject().value(QStringLiteral("message"));
  // A missing key and a JSON null read alike. An empty text is neither, so it is returned as it
  // stands.
  if (message.isNull() || message.isUndefined()) co_return processorText("no_conf_mes");
  co_return message.isString() ? message.toString() : Utils::jsonPlainText(message);
}

}  // namespace ProcessorService
