#pragma once

#include "helpers/utils/request_utils.h"
#include "model/service_catalogue.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// The service catalogue and the signed-in user's service requests. Every
/// call first obtains a valid access token and fails with the translation of
/// "session_expired" (sending nothing) when there is none. A refusal fails with
/// the call's own translated message, the answer unread; a lost connection or
/// an answer that breaks the records' rules fails with that fault itself.
namespace ServicesApi {

/// Values of a request form, in the order they were entered.
using RequestValues = QList<std::pair<QString, QJsonValue>>;

/// GET "services/major-services/": the whole catalogue; only 200 succeeds
/// ("failed_to_fetch_services").
[[nodiscard]] QCoro::Task<QList<MajorService>> fetchMajorServices();

/// GET "services/user-mini-requests/": the user's requests; only 200 succeeds
/// ("failed_to_fetch_user_requests").
[[nodiscard]] QCoro::Task<QList<UserMiniServiceRequest>> fetchUserRequests();

/// A request's submission: the write's result and, on success, the created request.
struct SubmittedRequest {
  Utils::ResultMap result;
  std::optional<UserMiniServiceRequest> created;
};

/// POST "services/user-mini-requests/" with requestBody(); 200 and 201 with a
/// request that reads succeed. Any other status is refused with
/// "failed_to_submit_service_request", an answer that does not read with the
/// reader's words.
[[nodiscard]] QCoro::Task<SubmittedRequest> submitMiniService(qint64 miniServiceId, RequestValues values);

/// DELETE "services/user-mini-requests/<id>/"; only 204 succeeds, anything
/// else is refused (without words: the page has its own).
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteUserRequest(qint64 requestId);

/// The JSON text of a request: "mini_service" first, then the values in their
/// order; a key given again keeps its first place and takes the later value.
[[nodiscard]] QByteArray requestBody(qint64 miniServiceId, const RequestValues& values);

}  // namespace ServicesApi
