/*
 * Reads the service catalogue and the user's requests, submits a filled-in form and deletes a
 * request. Reads go through ListReader. A submission writes its JSON by hand in requestBody, sends
 * it as raw bytes, and reads the created request back from the answer. Listing, submission and
 * deletion of requests share the address from requestsUrl.
 */
#include "services_api.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/request_utils.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {


QString requestsUrl() { return AppConstant::serviceUrl() + QStringLiteral("user-mini-requests/"); }

/// One JSON value as text: Qt writes only documents, so the value is written
/// inside a list and the brackets are taken off.
QByteArray jsonText(const QJsonValue& value) {
  // The compact form adds no spaces or line breaks, so the brackets are exactly the first and last
  // byte: the text a becomes ["a"], 5 bytes, and the middle 3 are kept.
  const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return list.mid(1, list.size() - 2);
}

}  // namespace

namespace ServicesApi {

// Id 5 with the values a=1, b=2, a=3 gives {"mini_service":5,"a":3,"b":2}. The "mini_service"
// entry follows the same rule for repeated keys, as its place is recorded from the start.
QByteArray requestBody(qint64 miniServiceId, const RequestValues& values) {
  QList<std::pair<QString, QJsonValue>> entries{{QStringLiteral("mini_service"), QJsonValue(miniServiceId)}};
  // Each key's place, so that a form of thousands of fields is built in one pass.
  QHash<QString, qsizetype> placeOf{{entries.constFirst().first, 0}};
  entries.reserve(values.size() + 1);
  placeOf.reserve(values.size() + 1);
  for (const auto& [key, value] : values) {
    const auto same = placeOf.constFind(key);
    if (same != placeOf.cend()) {
      entries[*same].second = value;
    } else {
      // The size before the append is the index the new entry will get, so this must come before
      // the append.
      placeOf.insert(key, entries.size());
      entries.append({key, value});
    }
  }
  // The object is put together by hand because a QJsonObject sorts its keys and would lose the
  // order of entry.
  QByteArray body("{");
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (i > 0) body += ',';
    // Keys pass through jsonText too, which quotes them and escapes characters such as a quotation
    // mark.
    body += jsonText(QJsonValue(entries.at(i).first));
    body += ':';
    body += jsonText(entries.at(i).second);
  }
  body += '}';
  return body;
}

QCoro::Task<QList<MajorService>> fetchMajorServices() {
  return ListReader::fetchList<MajorService>(QUrl(AppConstant::serviceUrl() + QStringLiteral("major-services/")),
                                             translated("failed_to_fetch_services"), QStringLiteral("service"),
                                             &MajorService::fromJson);
}

QCoro::Task<QList<UserMiniServiceRequest>> fetchUserRequests() {
  return ListReader::fetchList<UserMiniServiceRequest>(QUrl(requestsUrl()), translated("failed_to_fetch_user_requests"),
                                                       QStringLiteral("request"), &UserMiniServiceRequest::fromJson);
}

QCoro::Task<SubmittedRequest> submitMiniService(qint64 miniServiceId, RequestValues values) {
  // The request is filled in by hand because the body is already finished JSON text.
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(requestsUrl());
  request.headers = co_await Utils::sessionHeaders();
  request.body = requestBody(miniServiceId, values);
  const HttpResponse response = co_await HttpClient::send(request);
  SubmittedRequest submitted;
  // The lambda reads the record and recordResult puts it in submitted.created. A fault thrown
  // while reading, such as the JsonTypeError below, turns the submission into a refusal with that
  // fault's words, even after a 200 or 201.
  submitted.result = Utils::recordResult(response, {200, 201}, translated("failed_to_submit_service_request"),
                                         submitted.created, [&response] {
                                           if (!response.isJsonObject()) {
                                             throw JsonTypeError(QStringLiteral("The created request is not an object"));
                                           }
                                           return UserMiniServiceRequest::fromJson(response.jsonObject());
                                         });
  co_return submitted;
}

QCoro::Task<Utils::ResultMap> deleteUserRequest(qint64 requestId) {
  const QUrl url(Utils::resourceUrl(requestsUrl(), requestId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  // The gateway's words are not read: the page says its own phrase.
  if (response.status != 204) co_return Utils::ResultMap::refused(QString(), response.status);
  // The phrase is left empty here as well, so a caller tells the outcome from the result itself,
  // not from its text.
  co_return Utils::ResultMap::deleted(QString());
}

}  // namespace ServicesApi
