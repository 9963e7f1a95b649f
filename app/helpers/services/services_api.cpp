#include "services_api.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/long_list.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

namespace {


QString requestsUrl() { return AppConstant::serviceUrl() + QStringLiteral("user-mini-requests/"); }

/// One JSON value as text: Qt writes only documents, so the value is written
/// inside a list and the brackets are taken off.
QByteArray jsonText(const QJsonValue& value) {
  const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return list.mid(1, list.size() - 2);
}

/// Every item of a list through `read`.
template <typename T, typename Read>
QList<T> readItems(const QJsonArray& items, const QString& what, Read read) {
  QList<T> out;
  out.reserve(items.size());
  for (const QJsonValue& item : items) out.append(read(JsonField::requiredObject(item, what)));
  return out;
}

/// Every item of a 200 answer's list through `read`.
template <typename T, typename Read>
QList<T> readList(const HttpResponse& response, const QString& what, Read read) {
  return readItems<T>(Utils::listAnswer(response, QStringLiteral("The ") + what + QStringLiteral(" are not a list")),
                      what, read);
}

}  // namespace

namespace ServicesApi {

QByteArray requestBody(qint64 miniServiceId, const RequestValues& values) {
  QList<std::pair<QString, QJsonValue>> entries{{QStringLiteral("mini_service"), QJsonValue(miniServiceId)}};
  for (const auto& [key, value] : values) {
    auto same = std::find_if(entries.begin(), entries.end(), [&key](const auto& entry) { return entry.first == key; });
    if (same != entries.end()) {
      same->second = value;
    } else {
      entries.append({key, value});
    }
  }
  QByteArray body("{");
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (i > 0) body += ',';
    body += jsonText(QJsonValue(entries.at(i).first));
    body += ':';
    body += jsonText(entries.at(i).second);
  }
  body += '}';
  return body;
}

QCoro::Task<QList<MajorService>> fetchMajorServices() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response =
      co_await HttpClient::get(QUrl(AppConstant::serviceUrl() + QStringLiteral("major-services/")), headers);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_fetch_services"));
  // A long catalogue is read on a worker thread: the window goes on meanwhile.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<MajorService>>(response, [&unreadable](const HttpResponse& answer) {
    const QJsonValue decoded = Utils::decodedAnswer(answer, unreadable);
    if (!decoded.isArray()) throw JsonTypeError(QStringLiteral("The services are not a list"));
    return readItems<MajorService>(decoded.toArray(), QStringLiteral("services"), &MajorService::fromJson);
  });
}

QCoro::Task<QList<UserMiniServiceRequest>> fetchUserRequests() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(requestsUrl()), headers);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_fetch_user_requests"));
  // A long list of requests is read on a worker thread: the window goes on meanwhile.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<UserMiniServiceRequest>>(response, [&unreadable](const HttpResponse& answer) {
    const QJsonValue decoded = Utils::decodedAnswer(answer, unreadable);
    if (!decoded.isArray()) throw JsonTypeError(QStringLiteral("The requests are not a list"));
    return readItems<UserMiniServiceRequest>(decoded.toArray(), QStringLiteral("requests"), &UserMiniServiceRequest::fromJson);
  });
}

QCoro::Task<SubmittedRequest> submitMiniService(qint64 miniServiceId, RequestValues values) {
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(requestsUrl());
  request.headers = co_await Utils::sessionHeaders();
  request.body = requestBody(miniServiceId, values);
  const HttpResponse response = co_await HttpClient::send(request);
  SubmittedRequest submitted;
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
  co_return Utils::ResultMap::deleted(QString());
}

}  // namespace ServicesApi
