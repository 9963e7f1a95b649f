/*
 * Sends a contact message to the gateway: the message writes its own JSON body by hand, and the
 * sending function posts it with the session headers and turns the answer into a result map.
 */
#include "contact_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/localizations/translator.h"

#include <QJsonValue>
#include <QUrl>

#include <utility>

QByteArray ContactMessage::toJsonText() const {
  // QJsonObject would sort the keys; the gateway gets them in this order.
  const std::pair<const char*, const QString*> entries[] = {
      {"name", &name}, {"subject", &subject}, {"email", &email}, {"message", &message}};
  QByteArray text("{");
  for (const auto& [key, value] : entries) {
    // The brace alone has size 1, so the first entry gets no comma and each later one does.
    if (text.size() > 1) text.append(',');
    // Keys are fixed words that need no escaping; values go through encodeJson.
    text.append('"').append(key).append("\":").append(HttpClient::encodeJson(QJsonValue(*value)));
  }
  return text.append('}');
}

namespace ContactService {

QCoro::Task<Utils::ResultMap> sendContact(ContactMessage message) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(AppConstant::contactUsUrl());
  request.headers = headers;
  request.body = message.toJsonText();
  const HttpResponse response = co_await HttpClient::send(std::move(request));
  co_return Utils::writeResult(response, Translator::translate(QStringLiteral("inquiry_send")));
}

}  // namespace ContactService
