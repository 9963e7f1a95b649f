#pragma once

#include "helpers/utils/request_utils.h"
#include "model/models.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// The gateway's trained models ("/model-hub/"): the models of a scope, the
/// catalogues a training offers (supervised algorithms, model identifiers,
/// model tasks), deletion, and the three ways to train: an image model on a
/// project's images, a supervised model on a data file, and the retraining of
/// a model. Training and retraining are one request each.
///
/// Every call first obtains a valid access token and sends nothing without
/// one (the writes throw then too, as for a request that gets no answer): fetchModels and trainModel then fail with "Session expired. Please log
/// in again.", the others with the translation of "session_expired". A
/// request that gets no answer fails with NetworkException. Uploads announce
/// each file by its own name, never its folder; a picked file that no longer
/// exists stops the request, naming the file.
namespace ModelsService {

/// A retraining's text inputs (input name, text) or file inputs (input name,
/// the picked file or none), in the task's order.
using TextInputs = QList<std::pair<QString, QString>>;
using FileInputs = QList<std::pair<QString, std::optional<PickedFile>>>;

/// GET "models/" with "?scope=<scope>" unless the scope is empty (the models
/// pages send none, the public page "public", prediction screens "all"). Any
/// answer but 200 fails with the translation of "failed_to_fetch_models"; a
/// model that cannot be read fails the whole list (JsonTypeError).
[[nodiscard]] QCoro::Task<QList<Model>> fetchModels(QString scope);
/// As fetchModels, for the models pages: the list is read on a worker thread
/// (a long list never holds the window up) into small rows (ModelEntry).
[[nodiscard]] QCoro::Task<QList<ModelEntry>> fetchModelEntries(QString scope);
/// GET "supervised-model-algorithms/"; fails with "failed_to_fetch_sckit_model_algorithms".
[[nodiscard]] QCoro::Task<QList<SckitModelAlgorithm>> fetchSckitModelAlgorithms();
/// GET "model-identifiers/"; fails with "failed_to_fetch_model_identifiers".
[[nodiscard]] QCoro::Task<QList<ModelIdentifier>> fetchModelIdentifiers();
/// GET "tasks/": plain objects; fails with "failed_to_load_tasks".
[[nodiscard]] QCoro::Task<QList<QJsonObject>> fetchModelTasks();

/// DELETE "models/<id>/": 204 succeeds with "model_deleted_successfully";
/// never fails for an answer.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteModel(QString modelId);

/// POST "train-custom-model-on-images/" with {"project", "name", "input_shape"
/// (the typed text, as a string), "framework"} in that order. 2xx succeeds
/// with the answer's keys as extra fields; 400 or 403 with an object is
/// refused field by field (ResultMap::fieldRefusal, no "error"); anything else
/// is refused with the translation of "training_failed". An answer that is not
/// JSON is refused as Utils::unreadableText() reads it whatever its status, a
/// 2xx answer that is not an object as having the wrong shape.
[[nodiscard]] QCoro::Task<Utils::ResultMap> trainModel(QString framework, QString inputShape, QString name,
                                                  QString projectId);

/// Multipart POST "train-supervised-model/": "project", "algorithm" (the id as
/// decimal text), "target_column", "name", then the file as "file". Answers
/// as trainModel, except that anything else is refused with the translation
/// of "upload_failed", ": " and the answer's text.
[[nodiscard]] QCoro::Task<Utils::ResultMap> trainSckitModel(qint64 algorithmId, PickedFile file, QString name,
                                                            QString projectId, QString targetColumn);

/// Multipart POST "retrain/<model id>/": "task_key", "name", "project",
/// "task_application_key" (only when given), one field per text input, then
/// every picked file as a "training_file" part (inputs without a file send
/// nothing). Answers as trainSckitModel, with "retraining_failed".
[[nodiscard]] QCoro::Task<Utils::ResultMap> retrainModel(TextInputs textInputs, FileInputs fileInputs,
                                                         QString modelId, QString name, QString projectId,
                                                         std::optional<QString> taskApplicationKey, QString taskKey);

/// The image training's body, keys in the gateway's order.
[[nodiscard]] QByteArray trainModelBody(const QString& framework, const QString& inputShape, const QString& name,
                                        const QString& projectId);

}  // namespace ModelsService
