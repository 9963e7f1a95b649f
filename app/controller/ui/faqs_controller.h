#pragma once

#include "controller/kit/list_controller.h"
#include "controller/ui/faq_list_model.h"

#include <QCoroTask>

/// The FAQ page: the questions the gateway serves, each answer opened and
/// closed on its own. A failed load says "Failed to fetch faqs: " and why.
class FaqsController : public ListController {
  Q_OBJECT
  QML_ELEMENT

  /// The questions, in the gateway's order (see FaqListModel).
  Q_PROPERTY(RecordListModelBase* faqs READ faqRows CONSTANT)

 public:
  Q_INVOKABLE explicit FaqsController(QObject* parent = nullptr);

  [[nodiscard]] FaqListModel* faqs() const { return m_faqs; }
  [[nodiscard]] RecordListModelBase* faqRows() const { return m_faqs; }

  /// Starts loading the questions.
  void onInit() override;

  /// Opens the answer at this position, or closes it when open.
  Q_INVOKABLE void toggleExpand(int index);

 protected:
  QCoro::Task<> loadList() override;

 private:
  FaqListModel* m_faqs;
};
