/*
 * Starts list loads on request or on opening, and decides when a failure takes the list's place.
 */
#include "list_controller.h"

#include "helpers/utils/async.h"

ListController::ListController(QObject* parent) : ReactiveController(parent) {}

void ListController::reload() {
  for (const auto& [load, start] : m_companions) {
    if (load->failed()) start();
  }
  fireAndForget(loadList(), &lcRecords);
}

bool ListController::failed() const {
  if (!m_list.failed()) return false;
  // After an earlier success, rows still shown hide the failure: 3 rows give false, 0 give true.
  return !m_list.loaded() || (m_rows && m_rows->count() == 0);
}

void ListController::watchRows(RecordListModelBase* rows) {
  m_rows = rows;
  // A row removed after a failed reload may leave the list empty.
  connect(rows, &RecordListModelBase::countChanged, this, [this] {
    if (m_list.failed()) update();
  });
}

void ListController::reloadWithList(const SideLoad& load, std::function<void()> start) {
  // Only the address of `load` is kept, so it must outlive every later reload.
  m_companions.append({&load, std::move(start)});
}

void ListController::pageOpened() {
  if (m_list.loading()) return;
  if (!m_list.loaded() || m_list.failed()) reload();
}
