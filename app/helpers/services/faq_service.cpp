#include "faq_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>

namespace FaqService {

QCoro::Task<QList<FaqModel>> fetchFaq() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::faqUrl()), headers);
  if (response.status != 200) Utils::failStatus(response, Translator::translate(QStringLiteral("failed_to_load_faqs")));

  const QJsonArray items = Utils::listAnswer(response, QStringLiteral("The FAQ list is not a list"));
  QList<FaqModel> faqs;
  faqs.reserve(items.size());
  for (const QJsonValue& item : items) {
    faqs.append(FaqModel::fromJson(JsonField::requiredObject(item, QStringLiteral("faq"))));
  }
  co_return faqs;
}

}  // namespace FaqService
