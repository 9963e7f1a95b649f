#include "list_controller.h"

#include "helpers/utils/async.h"

ListController::ListController(QObject* parent) : ReactiveController(parent) {}

void ListController::reload() {
  for (const auto& [load, start] : m_companions) {
    if (load->failed()) start();
  }
  fireAndForget(loadList(), &lcRecords);
}

void ListController::reloadWithList(const SideLoad& load, std::function<void()> start) {
  m_companions.append({&load, std::move(start)});
}

void ListController::pageOpened() {
  if (m_list.loading()) return;
  if (!m_list.loaded() || m_list.failed()) reload();
}
