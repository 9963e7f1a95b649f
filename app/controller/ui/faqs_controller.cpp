/*
 * Loads the questions into a model it owns and passes clicks on to that model, which redraws just
 * the affected row.
 */
#include "faqs_controller.h"

#include "helpers/services/faq_service.h"
#include "helpers/services/localizations/translator.h"

FaqsController::FaqsController(QObject* parent) : ListController(parent), m_faqs(new FaqListModel(this)) {
  watchRows(m_faqs);
}

void FaqsController::onInit() {
  ListController::onInit();
  reload();
}

// A position out of range changes nothing; the model's false is dropped.
void FaqsController::toggleExpand(int index) { m_faqs->toggle(index); }

QCoro::Task<> FaqsController::loadList() {
  co_await runLoad(
      FaqService::fetchFaq(), [this](QList<FaqModel> faqs) { m_faqs->setFaqs(std::move(faqs)); },
      Translator::translate(QStringLiteral("failed_to_fetch_faqs")));
}
