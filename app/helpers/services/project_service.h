#pragma once

#include "helpers/utils/request_utils.h"
#include "model/new_project_model.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

/// The gateway's projects: list, create, update, delete, and the upload of a
/// zip archive of images into a project. Every call first obtains a valid
/// access token and fails with the translation of "session_expired" (sending
/// nothing) when there is none; a request that gets no answer fails with
/// NetworkException.
namespace ProjectService {

/// GET "/projects/": the projects in the gateway's order. Any answer but 200
/// fails with the translation of "failed_to_fetch_projects"; a 200 that is not
/// a list of complete projects fails with JsonTypeError naming the fault.
[[nodiscard]] QCoro::Task<QList<NewProjectModel>> fetchProjects();

/// POST "/projects/" with {"name", "description"}; 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> addProject(QJsonObject body);
/// PUT "/projects/<id>/" with {"name", "description"}; 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> updateProject(QString projectId, QJsonObject body);
/// DELETE "/projects/<id>/"; only 204 succeeds.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteProject(QString projectId);

/// Multipart POST "/images/upload-zip/" with "project", "zip_url" (when a URL
/// is given) and the first picked file as "zip_file" (when there is one).
/// Never fails for an answer: a refusal with the answer's "error" (or, without
/// one, its status in words: "413 Content Too Large"); a 2xx that is not an
/// object is refused with the translated "an_error_occurred"; on 2xx a
/// success whose extra fields are "project_id" (the answer's "id") followed
/// by every key of the answer.
[[nodiscard]] QCoro::Task<Utils::ResultMap> addZippedImages(QString projectId, std::optional<PickedFiles> picked,
                                                            std::optional<QString> zipUrl);

}  // namespace ProjectService
