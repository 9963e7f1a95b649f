/*
 * Fetches the notifications by giving the shared list reader an address, a failure text and an
 * item reader.
 */
#include "notification_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>

namespace NotificationService {

QCoro::Task<QList<NotificationModel>> fetchNotifications() {
  // The task is returned and not awaited here, so the failure text is in the language current at
  // the call.
  return ListReader::fetchList<NotificationModel>(QUrl(AppConstant::notificationsUrl()),
                                                  translated("failed_to_load_notifications"),
                                                  QStringLiteral("notification"), &NotificationModel::fromJson);
}

}  // namespace NotificationService
