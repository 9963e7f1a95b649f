#pragma once

#include "helpers/services/list_reader.h"
#include "helpers/utils/request_utils.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/// One page of the prediction history as the gateway pages it. The records
/// stay the gateway's JSON objects, untouched.
using PredictionPage = ListReader::Page<QJsonObject>;

/// The user's predictions ("/model-hub/predictions/"): a page of the history
/// (uploaded models, task applications and study tools all keep theirs there),
/// a prediction made with an uploaded model, and deletion (a write result).
///
/// Every call takes its headers from Utils::getAuthHeaders: without a valid
/// token it fails with "Session expired. Please log in again." and sends
/// nothing. A request that gets no answer fails with NetworkException.
namespace PredictionService {

/// The endpoint, AppConstant::modelsPredictionUrl().
[[nodiscard]] QString modelsPredictionUrl();

/// GET the endpoint with "model" (only when a model is given), "page",
/// "page_size" 20, "tai" (the task application's id, or empty) and
/// "is_education" ("true"/"false"), in that order. Any 2xx answer is read as
/// a page (ListReader's: "results" missing reads as none, null as the wrong
/// shape); another status fails with the translation of
/// "failed_to_fetch_prediction". A 2xx body that is not an object, or a
/// result that is not an object or has no "id" (a text or a number), fails
/// with JsonTypeError.
[[nodiscard]] QCoro::Task<PredictionPage> fetchModelPredictions(int page, std::optional<QString> modelId,
                                                                std::optional<QString> taskAppId = std::nullopt,
                                                                bool isEducation = false);

/// Multipart POST to the endpoint: "model", "task_key", "input_text", then
/// one "input_file" part per image in order, announced by the file's own name
/// (never its folder). Without a task key it fails before anything is sent
/// (AppException, "please_select_a_task"). A 2xx answer is the list of the
/// records made; another status fails with the translation of
/// "prediction_failed".
[[nodiscard]] QCoro::Task<QList<QJsonObject>> modelPrediction(QList<PickedFile> images, QString inputText,
                                                              std::optional<QString> taskKey, QString modelId);

/// DELETE the endpoint + id + "/"; any 2xx succeeds (with no message of its
/// own), another status is refused with the translation of
/// "failed_to_delete_prediction". An id that cannot stand as a path segment
/// fails before sending (InvalidPathSegment).
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteModelPrediction(QString id);

}  // namespace PredictionService
