#include "list_controller.h"

#include "helpers/utils/async.h"

ListController::ListController(QObject* parent) : ReactiveController(parent) {}

void ListController::reload() { fireAndForget(loadList()); }

void ListController::pageOpened() {
  if (m_loads.busy()) return;
  if (!m_loaded || !m_failureText.isEmpty()) reload();
}
