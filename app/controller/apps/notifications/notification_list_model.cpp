#include "notification_list_model.h"

#include "helpers/utils/formatters.h"

NotificationListModel::NotificationListModel(QObject* parent) : RecordListModel<NotificationModel>(parent) {
  addRole("sentAtText", [](const NotificationModel& notification) {
    return Utils::formatDjangoDateTime(notification.sentAtText());
  });
}
