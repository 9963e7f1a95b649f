#pragma once

#include "controller/kit/record_list_model.h"
#include "model/faq_model.h"

#include <QList>

/// The FAQ page's questions, in the gateway's order: the record's fields and
/// "expanded", whether the row's answer is open. Every answer starts closed.
class FaqListModel : public RecordListModel<FaqModel> {
 public:
  /// The roles, in the record's field order.
  enum Role {
    QuestionRole = Qt::UserRole + 1,  ///< the question
    AnswerRole,                       ///< its answer
    ExpandedRole,                     ///< whether the answer is open
  };

  explicit FaqListModel(QObject* parent = nullptr);

  /// Replaces every row, each answer closed.
  void setFaqs(QList<FaqModel> faqs);
  [[nodiscard]] bool isExpanded(int row) const { return m_expanded.value(row, false); }
  /// Opens a closed answer or closes an open one; false for a row out of range.
  bool toggle(int row);

 private:
  QList<bool> m_expanded;
};
