#pragma once

#include "helpers/services/list_reader.h"
#include "helpers/utils/request_utils.h"
#include "model/image_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/// One page of the gallery as the gateway answered it.
using ImagePage = ListReader::Page<ImageModel>;

/// The generated images as the gateway answered them: "success", and the
/// list on success or the failure's "error" (and field "errors").
struct GeneratedImagesResult {
  Utils::ResultMap result;
  QList<UserGeneratedImage> images;
};

/// A generation's outcome: the write's result (success, or the failure's
/// "error" and the answer's status) and, on success, the generated image's
/// object.
struct GenerationResult {
  Utils::ResultMap result;
  QJsonObject data;
};

/// The gallery's images and the images generated from prompts. Every call
/// first obtains a valid access token and fails with the translation of
/// "session_expired" (sending nothing) when there is none. After that only
/// the gallery page read fails; the others report every failure in their
/// result ({"success": false, "error": the failure's text}).
namespace ImageService {

/// The endpoint: the API base URL followed by "/images/".
[[nodiscard]] QString imageUrl();

/// GET "/images/?category=…&page=…&page_size=20" (no "category" without
/// one), read as ListReader reads a page ("results" missing reads as none,
/// null as the wrong shape). Any answer but 200 fails with the translation of
/// "failed_to_fetch_images"; an answer that is not an object of complete
/// images fails with that fault.
[[nodiscard]] QCoro::Task<ImagePage> fetchImages(std::optional<QString> category, int page);

/// Multipart POST "/images/": "category", then one "images" part per file
/// (streamed from its path, announced under its base name). Any 2xx succeeds
/// with the translation of "images_uploaded_successfully"; a refusal's error
/// text is the answer's texts, or the translation of
/// "failed_to_upload_images" when it has none.
[[nodiscard]] QCoro::Task<Utils::ResultMap> uploadImagesUniversal(QList<UploadFile> files, QString category);

/// DELETE "/images/<id>/"; 204 succeeds with the translation of
/// "image_deleted_successfully"; a refusal's error is the answer's "error",
/// or the translation of "delete_failed".
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteImage(QString id);

/// GET "/images/generated/": the list in "results" of the first answer.
[[nodiscard]] QCoro::Task<GeneratedImagesResult> fetchAiImages();

/// POST "/images/generated/" {"prompt", "size": "1024x1024"}; only a 201
/// with a non-empty list succeeds (its first element). A refusal's error is
/// the answer's "detail", or "Error ".
[[nodiscard]] QCoro::Task<GenerationResult> generateAiImage(QString prompt);

/// DELETE "/images/generated/<id>/"; 204 succeeds with the translation of
/// "image_deleted_successfully"; a refusal's error is the answer's "error",
/// or the translation of "failed_to_delete_image".
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteAiImage(QString id);

}  // namespace ImageService
