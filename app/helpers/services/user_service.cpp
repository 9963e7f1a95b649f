/*
 * Turns each operation on users into one HTTP request and its answer into a list or a ResultMap.
 * The writes await the session headers before sending, so an exception there leaves before any
 * request goes out.
 */
#include "user_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QUrl>

namespace UserService {

QCoro::Task<QList<UserModel>> fetchUsers() {
  // This is no coroutine: it passes on fetchList's task, and the error text is looked up at the
  // call.
  return ListReader::fetchList<UserModel>(QUrl(AppConstant::usersUrl()), translated("failed_to_load_users"),
                                          QStringLiteral("user"), &UserModel::fromJson);
}

// The body is taken by value so that the coroutine's frame owns it across the awaits.
QCoro::Task<Utils::ResultMap> addUser(Utils::OrderedFields body) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::postJson(QUrl(AppConstant::usersUrl()), headers, body);
  co_return Utils::writeResult(response, translated("user_added_successfully"));
}

QCoro::Task<Utils::ResultMap> updateUser(int userId, Utils::OrderedFields body) {
  const QUrl url(Utils::resourceUrl(AppConstant::usersUrl(), userId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::putJson(url, headers, body);
  co_return Utils::writeResult(response, translated("user_updated_successfully"));
}

QCoro::Task<Utils::ResultMap> deleteUser(int userId) {
  const QUrl url(Utils::resourceUrl(AppConstant::usersUrl(), userId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  // deleteResult judges this answer because a deletion may succeed with 204.
  co_return Utils::deleteResult(response, translated("user_deleted_successfully"));
}

}  // namespace UserService
