#pragma once

#include "controller/apps/notifications/notification_list_model.h"
#include "controller/kit/list_controller.h"

#include <QCoroTask>

/// The notifications page: the signed-in user's notifications, loaded when the
/// page opens and again on each refresh. A failed load keeps the list shown.
class NotificationsController : public ListController {
  Q_OBJECT
  QML_ELEMENT

  /// The notifications, in the gateway's order (see NotificationListModel).
  Q_PROPERTY(RecordListModelBase* notifications READ notificationRows CONSTANT)

 public:
  Q_INVOKABLE explicit NotificationsController(QObject* parent = nullptr);

  [[nodiscard]] NotificationListModel* notifications() const { return m_notifications; }
  [[nodiscard]] RecordListModelBase* notificationRows() const { return m_notifications; }

  /// Starts loading the notifications.
  void onInit() override;

  /// The refresh button: loads the list again.
  Q_INVOKABLE void loadNotifications() { reload(); }

 protected:
  QCoro::Task<> loadList() override;

 private:
  NotificationListModel* m_notifications;
};
