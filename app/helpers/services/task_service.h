#pragma once

#include "helpers/utils/ordered_json.h"
#include "helpers/utils/request_utils.h"
#include "model/task_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

/// The user's to-do tasks under AppConstant::todoTasksUrl() ("/personal/tasks/").
/// Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) when there is none, then
/// sends exactly "Content-Type", "Authorization" and "Accept-Language". The
/// list fails with "failed_to_load_tasks" on any status but 200, and with
/// JsonTypeError when it does not decode; writes never fail for a status.
namespace TaskService {

[[nodiscard]] QCoro::Task<QList<TaskModel>> fetchTasks();
/// POST with the body's keys in the order given.
[[nodiscard]] QCoro::Task<Utils::ResultMap> addTask(Utils::OrderedFields body);
/// PUT "tasks/<id>/" with the body's keys in the order given.
[[nodiscard]] QCoro::Task<Utils::ResultMap> updateTask(qint64 taskId, Utils::OrderedFields body);
/// DELETE "tasks/<id>/": 204 succeeds without reading the body.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteTask(qint64 taskId);
/// PATCH "tasks/<id>/" with {"is_completed": value}.
[[nodiscard]] QCoro::Task<Utils::ResultMap> toggleTaskCompletion(qint64 taskId, bool isCompleted);

}  // namespace TaskService
