/*
 * Fills the notifications page: opening it starts a load through the base controller, and loadList
 * hands the fetched records to the row model.
 */
#include "notifications_controller.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/services/notification_service.h"

NotificationsController::NotificationsController(QObject* parent)
    : ListController(parent), m_notifications(new NotificationListModel(this)) {
  watchRows(m_notifications);
}

void NotificationsController::onInit() {
  ListController::onInit();
  reload();
}

QCoro::Task<> NotificationsController::loadList() {
  // The rows are replaced only in the success callback, so a failed fetch leaves the earlier ones
  // in place.
  co_await runLoad(
      NotificationService::fetchNotifications(),
      [this](QList<NotificationModel> notifications) { m_notifications->setRecords(std::move(notifications)); },
      // The page names no cause: its phrase alone, whatever failed.
      FailureWords::phraseAlone(Translator::translate(QStringLiteral("error_occurred_while_fetching_notifications"))));
}
