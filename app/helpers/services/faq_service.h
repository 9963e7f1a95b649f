#pragma once

#include "model/faq_model.h"

#include <QCoroTask>
#include <QList>

/// The questions and answers of the FAQ page.
namespace FaqService {

/// GET "/faq/" with the session headers: the questions in the gateway's order.
/// Without a valid token it fails with the translation of "session_expired"
/// and sends nothing; any answer but 200 fails with the translation of
/// "failed_to_load_faqs"; a 200 that is not a list of complete questions fails
/// with JsonTypeError; no answer at all with NetworkException.
[[nodiscard]] QCoro::Task<QList<FaqModel>> fetchFaq();

}  // namespace FaqService
