#include "faq_list_model.h"

FaqListModel::FaqListModel(QObject* parent) : RecordListModel<FaqModel>(parent) {
  // Open answers are kept beside the records so that opening one redraws its
  // row alone: the list is not reset under a keyboard user's focus.
  addComputedRole("expanded", [this](int row) { return QVariant(isExpanded(row)); });
}

void FaqListModel::setFaqs(QList<FaqModel> faqs) {
  m_expanded = QList<bool>(faqs.size(), false);
  setRecords(std::move(faqs));
}

bool FaqListModel::toggle(int row) {
  if (row < 0 || row >= m_expanded.size()) return false;
  m_expanded[row] = !m_expanded[row];
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed, {roleOf("expanded")});
  return true;
}
