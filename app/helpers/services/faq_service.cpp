/*
 * Fetches the FAQ list by giving ListReader the URL, the failure phrase, the names and the element
 * reader.
 */
#include "faq_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/list_reader.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>

namespace FaqService {

QCoro::Task<QList<FaqModel>> fetchFaq() {
  // Hands on the reader's task without a coroutine of its own, so the phrase is translated at the
  // call.
  return ListReader::fetchList<FaqModel>(QUrl(AppConstant::faqUrl()), translated("failed_to_load_faqs"),
                                         ListReader::Names(QStringLiteral("FAQ"), QStringLiteral("faq")),
                                         &FaqModel::fromJson);
}

}  // namespace FaqService
