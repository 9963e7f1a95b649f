/*
 * Builds the notification rows by adding one computed role, the sending time as formatted text, to
 * the record's own fields.
 */
#include "notification_list_model.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/utils/formatters.h"

NotificationListModel::NotificationListModel(QObject* parent) : RecordListModel<NotificationModel>(parent) {
  addRole("sentAtText", [](const NotificationModel& notification) {
    // In the language of the page's texts.
    return Utils::formatDjangoDateTime(notification.sentAtText());
  });
}
