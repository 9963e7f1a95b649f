/*
 * Lists, creates, changes and deletes to-do tasks over HTTP. The three calls that carry a JSON
 * body share sendBody(), which adds the session headers; their answers then go to
 * Utils::writeResult() with the text to show on success. Listing goes through ListReader, and
 * deletion sends its own request.
 */
#include "task_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QUrl>

namespace {


QCoro::Task<HttpResponse> sendBody(QByteArray method, QString url, Utils::OrderedFields body) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  HttpRequest request;
  request.method = std::move(method);
  request.url = QUrl(url);
  request.headers = headers;
  // Written from an ordered list instead of a QJsonObject, which would sort the keys.
  request.body = Utils::orderedJsonText(body);
  co_return co_await HttpClient::send(std::move(request));
}

}  // namespace

namespace TaskService {

// Not a coroutine itself: it hands on ListReader's task, so the failure text is translated at the
// call, not when the request fails.
QCoro::Task<QList<TaskModel>> fetchTasks() {
  return ListReader::fetchList<TaskModel>(QUrl(AppConstant::todoTasksUrl()), translated("failed_to_load_tasks"),
                                          QStringLiteral("task"), &TaskModel::fromJson);
}

QCoro::Task<Utils::ResultMap> addTask(Utils::OrderedFields body) {
  const HttpResponse response = co_await sendBody("POST", AppConstant::todoTasksUrl(), std::move(body));
  co_return Utils::writeResult(response, translated("task_created_successfully"));
}

QCoro::Task<Utils::ResultMap> updateTask(qint64 taskId, Utils::OrderedFields body) {
  const HttpResponse response =
      co_await sendBody("PUT", Utils::resourceUrl(AppConstant::todoTasksUrl(), taskId), std::move(body));
  co_return Utils::writeResult(response, translated("task_updated_successfully"));
}

// Has no body to send, hence no sendBody(), and its answer is read by deleteResult() instead of
// writeResult().
QCoro::Task<Utils::ResultMap> deleteTask(qint64 taskId) {
  const QUrl url(Utils::resourceUrl(AppConstant::todoTasksUrl(), taskId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("task_deleted_successfully"));
}

// Sends the state it is given and flips nothing: true gives {"is_completed": true}, however often
// it is called. The caller passes the wanted state, not the current one.
QCoro::Task<Utils::ResultMap> toggleTaskCompletion(qint64 taskId, bool isCompleted) {
  Utils::OrderedFields body;
  body.append({QStringLiteral("is_completed"), isCompleted});
  const HttpResponse response =
      co_await sendBody("PATCH", Utils::resourceUrl(AppConstant::todoTasksUrl(), taskId), std::move(body));
  co_return Utils::writeResult(response, translated("task_status_updated"));
}

}  // namespace TaskService
