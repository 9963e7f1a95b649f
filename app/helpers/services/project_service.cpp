/*
 * Keeps the gateway's projects: it lists, creates, changes and deletes them, and uploads an
 * archive of images into one. The JSON writes await session headers, send, and leave the reading
 * of the answer to Utils::writeResult or Utils::deleteResult. The archive upload reads its answer
 * itself, because it passes the answer's own keys back to the caller.
 */
#include "project_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QUrl>

namespace ProjectService {

// Returns ListReader's task directly instead of awaiting it; the failure text is already
// translated when the request starts.
QCoro::Task<QList<NewProjectModel>> fetchProjects() {
  return ListReader::fetchList<NewProjectModel>(QUrl(AppConstant::projectUrl()), translated("failed_to_fetch_projects"),
                                                QStringLiteral("project"), &NewProjectModel::fromJson);
}

QCoro::Task<Utils::ResultMap> addProject(QJsonObject body) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::postJson(QUrl(AppConstant::projectUrl()), headers, body);
  co_return Utils::writeResult(response, translated("project_added_successfully"));
}

QCoro::Task<Utils::ResultMap> updateProject(QString projectId, QJsonObject body) {
  // Built before the token is asked for: an id that cannot name a project
  // sends nothing at all.
  const QUrl url(Utils::resourceUrl(AppConstant::projectUrl(), projectId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::putJson(url, headers, body);
  co_return Utils::writeResult(response, translated("project_updated_successfully"));
}

QCoro::Task<Utils::ResultMap> deleteProject(QString projectId) {
  // As in updateProject, an id that cannot form an address stops the call before the session is
  // asked for.
  const QUrl url(Utils::resourceUrl(AppConstant::projectUrl(), projectId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("project_deleted_successfully"));
}

// The parameters are taken by value because the coroutine uses them after a suspension, when the
// caller's own variables may be gone.
QCoro::Task<Utils::ResultMap> addZippedImages(QString projectId, std::optional<PickedFiles> picked,
                                              std::optional<QString> zipUrl) {
  // The multipart body announces its own content type.
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);

  // "project" is sent on every upload. "zip_url" depends on whether the optional holds a value,
  // not on its text, so an empty text is still sent as a field.
  QList<HttpFormField> fields{{QStringLiteral("project"), projectId}};
  if (zipUrl) fields.append({QStringLiteral("zip_url"), *zipUrl});
  QList<HttpFilePart> files;
  // One archive goes up per call: with three files picked, the first is sent and the other two are
  // ignored. With neither a file nor a URL, the request still goes out with "project" alone.
  if (picked && !picked->isEmpty()) {
    const PickedFile& file = picked->first();
    files.append(HttpFilePart{QStringLiteral("zip_file"), file.path, file.name, QString()});
  }

  const HttpResponse response =
      co_await HttpClient::postMultipart(QUrl(AppConstant::imageUrl() + QStringLiteral("upload-zip/")), headers,
                                         fields, files);

  // Every answer becomes a result the caller can show. A refusal without the
  // gateway's own words (an archive too large for a proxy, a page answered in
  // the gateway's place) reads as its status.
  if (!response.isSuccess()) {
    const QJsonValue error = response.jsonObject().value(QStringLiteral("error"));
    // Tells a missing or null "error" from one that is present; an empty text counts as present
    // and is not replaced by the status words.
    const bool none = error.isNull() || error.isUndefined();
    co_return Utils::ResultMap::refused(none ? Utils::statusWords(response) : Utils::jsonPlainText(error),
                                        response.status);
  }
  // A 2xx is not enough for success, since the fields below are taken from an object.
  if (!response.isJsonObject()) co_return Utils::ResultMap::refused(translated("an_error_occurred"), response.status);
  const QJsonObject answer = response.jsonObject();
  Utils::ResultMap result;
  result.success = true;
  result.status = response.status;
  // For {"id": 7, "state": "ok"} the extra fields become "project_id" 7, "id" 7 and "state" "ok".
  // Without an "id" in the answer, "project_id" is still inserted, holding an invalid QVariant.
  result.extraFields.insert(QStringLiteral("project_id"), answer.value(QStringLiteral("id")).toVariant());
  for (auto it = answer.constBegin(); it != answer.constEnd(); ++it) {
    result.extraFields.insert(it.key(), it.value().toVariant());
  }
  co_return result;
}

}  // namespace ProjectService
