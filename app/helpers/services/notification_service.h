#pragma once

#include "model/notification_model.h"

#include <QCoroTask>
#include <QList>

/// The signed-in user's notifications (read only).
namespace NotificationService {

/// GET "/notifications/" with the session headers: the notifications in the
/// gateway's order. Without a valid token it fails with the translation of
/// "session_expired" and sends nothing; any answer but 200 fails with the
/// translation of "failed_to_load_notifications"; a 200 that is not a list of
/// complete notifications fails with JsonTypeError; no answer at all with
/// NetworkException.
[[nodiscard]] QCoro::Task<QList<NotificationModel>> fetchNotifications();

}  // namespace NotificationService
