#include "list_controller.h"

#include "helpers/utils/async.h"

ListController::ListController(QObject* parent) : ReactiveController(parent) {}

void ListController::reload() { fireAndForget(loadList(), &lcRecords); }

void ListController::pageOpened() {
  if (m_list.loading()) return;
  if (!m_list.loaded() || m_list.failed()) reload();
}
