#pragma once

#include "helpers/services/list_reader.h"
#include "helpers/utils/request_utils.h"
#include "model/camera_prediction_model.h"

#include <QCoroTask>
#include <QString>

/// The predictions made for the user's cameras and the camera agent's set-up
/// text. Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) when there is none.
/// One page of camera predictions.
using CameraPredictionPage = ListReader::Page<CameraPredictionModel>;

namespace CameraService {

/// "cameras/predictions/" under the gateway's base.
[[nodiscard]] QString cameraPredictionUrl();

/// GET cameraPredictionUrl() with "page" and "page_size" 20. A 200 reads
/// "results" (none when missing; null is the wrong shape), "count" (0),
/// "next" and "previous" (none), as ListReader reads a page;
/// any other answer fails with "failed_to_fetch_camera_predictions".
[[nodiscard]] QCoro::Task<CameraPredictionPage> fetchCameraPredictions(int page);

/// DELETE cameraPredictionUrl() + id + "/". 204 succeeds with
/// "prediction_deleted_successfully"; another answer gives its "error" (or
/// "delete_failed"); a lost connection or an answer that is not JSON gives the
/// failure's text. Only the missing session (and an id that cannot be a path
/// segment) fails the call.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteCameraPrediction(QString id);

/// GET cameraPredictionUrl() + "configuration-message/": the answer's
/// "message" ("no_conf_mes" when there is none); any answer but 200 fails with
/// "failed_to_load_processor_configuration_message". The text may hold the
/// agent's credentials: it is never logged.
[[nodiscard]] QCoro::Task<QString> fetchConfigurationMessage();

}  // namespace CameraService
