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
  if (response.status != 200) throw AppException(Translator::translate(QStringLiteral("failed_to_load_faqs")));

  const std::optional<QJsonValue> answer = response.json();
  if (!answer || !answer->isArray()) throw JsonTypeError(QStringLiteral("The FAQ list is not a list"));
  const QJsonArray items = answer->toArray();
  QList<FaqModel> faqs;
  faqs.reserve(items.size());
  for (const QJsonValue& item : items) {
    faqs.append(FaqModel::fromJson(JsonField::requiredObject(item, QStringLiteral("faq"))));
  }
  co_return faqs;
}

}  // namespace FaqService
