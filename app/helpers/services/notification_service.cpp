#include "notification_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/long_list.h"
#include "helpers/utils/request_utils.h"

#include <QJsonArray>
#include <QUrl>

namespace NotificationService {

QCoro::Task<QList<NotificationModel>> fetchNotifications() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::notificationsUrl()), headers);
  if (response.status != 200) {
    Utils::failStatus(response, Translator::translate(QStringLiteral("failed_to_load_notifications")));
  }

  // A long list is read on a worker thread: the window goes on meanwhile.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<NotificationModel>>(response, [&unreadable](const HttpResponse& answer) {
    const QJsonValue decoded = Utils::decodedAnswer(answer, unreadable);
    if (!decoded.isArray()) throw JsonTypeError(QStringLiteral("The notification list is not a list"));
    const QJsonArray items = decoded.toArray();
    QList<NotificationModel> notifications;
    notifications.reserve(items.size());
    for (const QJsonValue& item : items) {
      notifications.append(NotificationModel::fromJson(JsonField::requiredObject(item, QStringLiteral("notification"))));
    }
    return notifications;
  });
}

}  // namespace NotificationService
