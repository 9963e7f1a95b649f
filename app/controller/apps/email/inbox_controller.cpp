/*
 * Loads the sample messages into a row model and creates the compose editor when the page starts.
 * The load is a coroutine, so the rows may arrive after onInit() has returned. A tick changes the
 * record first and then replaces its row, which keeps the model in step with the records.
 */
#include "inbox_controller.h"

#include "compose_editor.h"
#include "helpers/utils/async.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QPointer>

InboxController::InboxController(QObject* parent)
    : MyController(parent), m_rows(new RecordListModel<EmailModel>(this)) {}

void InboxController::onInit() {
  fireAndForget(loadEmails());
  m_editor = ComposeEditor::create(this);
  MyController::onInit();
}

QCoro::Task<> InboxController::loadEmails() {
  QPointer<InboxController> guard(this);
  // A failed load leaves the list empty; the next visit tries again.
  SampleList<EmailModel> emails = co_await EmailModel::dummyList();
  // The controller may be destroyed during the wait, so its members are touched only after this
  // test.
  if (!guard) co_return;
  m_emails = std::move(emails);
  m_rows->setRecords(*m_emails);
  update();
}

void InboxController::onCheckMail(int row) {
  // A tick before the load has finished, or a row outside the list, is ignored.
  if (!m_emails || row < 0 || row >= m_emails->size()) return;
  EmailModel& email = (*m_emails)[row];
  email.isCheckMail = !email.isCheckMail;
  m_rows->replace(row, email);
  update();
}

void InboxController::gotoDetailScreen() { NavigationService::instance()->toNamed(RoutesName::emailReadEmail()); }
